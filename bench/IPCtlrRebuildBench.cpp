// The IP controllers' answer to a mixer configuration change: the rack's
// and the surface's holders, every NR5, NR9 and NR2 slot's current layer
// full of channel settings (aux mutes on the keys and LEDs, aux send levels
// on the controllers, all of which follow the mixer's configuration), through MixerConfigurationChanging / Changed and the ticks
// that rebuild every dirty control. The system builder is real and takes
// the links the rebuild asks for, but nothing polls it: they are queued,
// counted and dropped, not made.
// Beside it a baseline in the same binary: as many plain net objects
// deleted and created as the rebuild remade controls, and the rebuild's own
// link commands, prebuilt, queued again.
#include "NetObjectShapeBench.h"
#include "Support/ComparingReporter.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrManager.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrRebuildBench
{
namespace IPH = IPControllerHolderProtocol;

struct sKindCounts
{
    UWORD mKeys;
    UWORD mControllers;
};
constexpr sKindCounts KIND_COUNTS[3] = {
    {IPH::NR5_KEYS, IPH::NR5_CONTROLLERS}, {IPH::NR9_KEYS, IPH::NR9_CONTROLLERS}, {0, IPH::NR2_CONTROLLERS}};

// Both holders on stores of their own, every slot's current layer filled.
class cRig
{
public:
    cRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        gRegistryRouter->SetSyscallPollCanRun(true);
        Build();
        RebuildUntilClean();
    }
    ~cRig()
    {
        {
            cSyscallPollLocker lock;
            mSurface.reset();
            mRack.reset();
        }
        UninitialiseSyscall();
    }

    static constexpr int MAXIMUM_TICKS = 100;

    std::vector<cIPCtlrManagerHolderBase *> Holders() const { return {mRack.get(), mSurface.get()}; }

private:
    void Build()
    {
        cSyscallPollLocker lock;
        mRackStorage = std::make_unique<cNonVolatileStorageManager>(
            mTemp.filePath("Rack SRAM"), cNonVolatileStorageManager::RACK_STORE_SIZE, true, true);
        mSurfaceStorage = std::make_unique<cNonVolatileStorageManager>(
            mTemp.filePath("Surface SRAM"), cNonVolatileStorageManager::RACK_STORE_SIZE, true, true);
        mRack = MakeNetObject<cIPCtlrStageBoxManagerHolder>(IPH::RACK_HOLDER_NAME, mRackFilter, mRackFilter,
                                                             sIPCtlrHolderConfiguration());
        mRack->CreateManagers(*mRackStorage);
        mSurface = MakeNetObject<cIPCtlrSurfaceManagerHolder>(IPH::SURFACE_HOLDER_NAME, *mSurfaceStorage,
                                                              mSurfaceFilter, mSurfaceFilter, std::string(),
                                                              sIPCtlrHolderConfiguration());
        for (cIPCtlrManagerHolderBase *holder : Holders())
            for (int kind = 0; kind < 3; ++kind)
                for (int index = 0; index < IPH::SLOTS_PER_CONTROLLER_TYPE; ++index)
                    if (auto *manager = dynamic_cast<cIPCtlrManager *>(holder->GetIPCtlrManager(kind, index)))
                    {
                        Fill(*manager, KIND_COUNTS[kind]);
                        mManagers.push_back(manager);
                        mControls += 2 * KIND_COUNTS[kind].mKeys + KIND_COUNTS[kind].mControllers;
                    }
    }

public:

    // The change as the mixer's holders see it, then the ticks until no
    // control is dirty; the ticks it took. The links asked for on the way
    // are kept when `kept` is given.
    int Reconfigure(std::vector<sParameterLinkingCommand> *kept = nullptr)
    {
        {
            cSyscallPollLocker lock;
            for (cIPCtlrManagerHolderBase *holder : Holders())
                holder->MixerConfigurationChanging();
        }
        Settle(kept);
        return RebuildUntilClean(kept);
    }

    // The builder's queue let go as if it had been worked through: a
    // manager rebuilds nothing while the builder is busy. The router's
    // queue is delivered as the dispatch thread would between two ticks:
    // left to pile up, every search the builder gives up would walk all
    // that the run has queued so far, and the figure would grow with the
    // number of iterations.
    static void Settle(std::vector<sParameterLinkingCommand> *kept = nullptr)
    {
        if (!gSystemBuilder->IsBusy())
            return;
        if (kept)
        {
            kept->push_back(gSystemBuilder->GetHead());
            cSyscallPollLocker lock;
            gSystemBuilder->DropQueuedCommands([kept](const sParameterLinkingCommand &command) {
                kept->push_back(command);
                return true;
            });
        }
        gSystemBuilder->AbortAllLinksAndExitbusy();
        gRegistryRouter->SyscallPoll();
    }

    int GetManagers() const { return int(mManagers.size()); }
    int GetControls() const { return mControls; }

private:
    // The mixes the settings name: those a configuration change touches.
    static constexpr UBYTE MIX_CHANNELS = 4;

    static void Fill(cIPCtlrManager &manager, const sKindCounts &counts)
    {
        const UBYTE layer = manager.GetCurrentLayer();
        for (UWORD key = 0; key < counts.mKeys; ++key)
        {
            const cChannelBasedSoftSetting mute(
                SOFT_FUNCTION_MUTE, sChannelStripKey{MONO_AUX_CHANNEL, UBYTE(key % MIX_CHANNELS)}, RGB_LED_RED);
            manager.NewSoftSwitchSetting(mute, layer, key);
            manager.NewSoftLEDSetting(mute, layer, key);
        }
        for (UWORD controller = 0; controller < counts.mControllers; ++controller)
            manager.NewContinuousControllerSetting(
                cIPCtlrContinuousControllerSetting(
                    IPCTLR_CC_AUX_SEND_LEVEL, sChannelStripKey{INPUT_CHANNEL, UBYTE(controller)},
                    sChannelStripKey{MONO_AUX_CHANNEL, UBYTE(controller % MIX_CHANNELS)}, 0x4500, 0x8A00, true, 0,
                    true),
                layer, controller);
    }

    int RebuildUntilClean(std::vector<sParameterLinkingCommand> *kept = nullptr)
    {
        int ticks = 0;
        for (bool dirty = true; dirty && ticks < MAXIMUM_TICKS; ++ticks)
        {
            dirty = false;
            {
                cSyscallPollLocker lock;
                for (cIPCtlrManager *manager : mManagers)
                {
                    manager->ActionTick();
                    dirty = dirty || manager->GetControlsDirty();
                }
            }
            Settle(kept);
        }
        return ticks;
    }

    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mRackStorage;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    cStageBoxSceneSafesOrRecallFilter mRackFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    tNetObjectPtr<cIPCtlrStageBoxManagerHolder> mRack;
    tNetObjectPtr<cIPCtlrSurfaceManagerHolder> mSurface;
    std::vector<cIPCtlrManager *> mManagers;
    int mControls = 0;
};

cRig *gRig = nullptr;
int gTicks = 0;
int gLinks = 0;
std::vector<sParameterLinkingCommand> gCommands;

cRig &Rig()
{
    if (gRig == nullptr)
    {
        gRig = new cRig;
        gTicks = gRig->Reconfigure(&gCommands);
        gLinks = int(gCommands.size());
    }
    return *gRig;
}

void Rebuild(benchmark::State &state)
{
    cRig &rig = Rig();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(rig.Reconfigure());
    }
    state.counters["managers"] = rig.GetManagers();
    state.counters["controls"] = rig.GetControls();
    state.counters["links"] = gLinks;
    state.counters["ticks"] = gTicks;
}

// As many plain objects deleted and made as there are controls, and the
// rebuild's link commands queued again.
void Baseline(benchmark::State &state)
{
    const int controls = Rig().GetControls();
    std::vector<tNetObjectPtr<NetObjectShapeBench::cPlainObject>> objects;
    objects.resize(size_t(controls));
    std::vector<std::string> names;
    for (int i = 0; i < controls; ++i)
        names.push_back("IPCtlr Rebuild Baseline " + std::to_string(i));
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < controls; ++i)
            objects[size_t(i)] = MakeNetObject<NetObjectShapeBench::cPlainObject>(names[size_t(i)].c_str(), 8);
    }
    for (auto _ : state)
    {
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < controls; ++i)
            {
                objects[size_t(i)].reset();
                objects[size_t(i)] = MakeNetObject<NetObjectShapeBench::cPlainObject>(names[size_t(i)].c_str(), 8);
            }
            for (const sParameterLinkingCommand &command : gCommands)
                gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
        }
        cRig::Settle();
    }
    cSyscallPollLocker lock;
    objects.clear();
}

class cReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double rebuild = mSeconds["Rebuild"];
        const double baseline = mSeconds["Baseline"];
        if (gRig == nullptr || rebuild <= 0.0 || baseline <= 0.0)
            return;
        std::printf("%d managers, %d controls, %d links queued, %d ticks\n", gRig->GetManagers(),
                    gRig->GetControls(), gLinks, gTicks);
        std::printf("rebuild %.3f ms, baseline %.3f ms: %.2fx (target at most 2x)\n", rebuild * 1e3, baseline * 1e3,
                    rebuild / baseline);
    }
};

BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline)->Unit(benchmark::kMillisecond);
} // namespace IPCtlrRebuildBench

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int result = RunComparingBenchmarks<IPCtlrRebuildBench::cReporter>(&argc, argv);
    delete IPCtlrRebuildBench::gRig;
    return result;
}
