// One single-channel patch on the rack's patch bay, as a peer sends it
// (0x1183: channel 7 switched between sources A and B), through the
// translation, the compare-before-write and the router driver's set-up pass
// that takes only the changed entries; against a naive pass in the same
// binary that re-translates every block of the router image (3,688
// destinations) and hands every entry to the driver. Prints both times and
// the ratio after the table (the patch should be at least 50 times faster).
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{
constexpr UBYTE CHANNEL = 7;
constexpr int USED_DESTINATIONS = 3688;

// A rack store, its identification and the router link with its patch bay;
// channel 7's source B is a Zorvane input, so every switch re-patches.
class cPatchBayRig
{
public:
    cPatchBayRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mDir.path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, true, true);
        mIdentification = std::make_unique<cZKIdentification>(*mStorage);
        mDriver = std::make_unique<cChannelMapperUSBDriver>(&mUSB, *mStorage, nullptr, nullptr, nullptr, mFilter);
        mMapper = mDriver->GetChannelMapper();
        cJTNetMessage table(ChannelMapperProtocol::INPUT_SOURCE_TABLE_LENGTH);
        table.SetLength(ChannelMapperProtocol::INPUT_SOURCE_TABLE_LENGTH);
        for (int i = 0; i < 128; ++i)
            cChannelMapperBase::WriteAudioSource(table, 3 * i, {SOURCE_ZORVANE_INPUT, UWORD(i), 0});
        table.mMethod = ChannelMapperProtocol::P_INPUT_SOURCE_B;
        mMapper->EntrypointMessage(table);
        mDriver->USBSetup();
    }
    ~cPatchBayRig()
    {
        mDriver.reset();
        mIdentification.reset();
        mStorage.reset();
        UninitialiseSyscall();
    }

    QTemporaryDir mDir;
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cZKIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    cChannelMapper *mMapper = nullptr;
};

void BM_SingleChannelPatch(benchmark::State &state)
{
    cPatchBayRig rig;
    cJTNetMessage request(2);
    request.SetLength(2);
    request.mMethod = ChannelMapperProtocol::P_SET_CHANNEL_ACTIVE_INPUT_SOURCE;
    request.SetDataBufferUBYTE(CHANNEL, 0);
    UBYTE source = ACTIVE_INPUT_SOURCE_B;
    for (auto _ : state)
    {
        request.SetDataBufferUBYTE(source, 1);
        rig.mMapper->EntrypointMessage(request);
        rig.mDriver->USBSetup();
        source = source == ACTIVE_INPUT_SOURCE_B ? ACTIVE_INPUT_SOURCE_A : ACTIVE_INPUT_SOURCE_B;
    }
    if (rig.mMapper->GetActiveInputSourceValue(CHANNEL) == 0 && state.iterations() > 0)
        state.SkipWithError("the patch never changed");
}

// Every block translated again, every entry written to the board.
void NaiveFullPass(cChannelMapper &mapper, cChannelMapperUSBDriver &driver)
{
    mapper.ConfigureInputPatchBay();
    mapper.ConfigureInputInsertReturn1PatchBay();
    mapper.ConfigureInputInsertReturn2PatchBay();
    mapper.ConfigureStageBoxOutputPatchBay();
    mapper.ConfigureIOModule1OutputPatchBay();
    mapper.ConfigureIOModule2OutputPatchBay();
    mapper.ConfigureIOModule3OutputPatchBay();
    mapper.ConfigureZorvaneOutputPatchBay();
    mapper.ConfigureStrond1OutputPatchBay();
    mapper.ConfigureStrond2OutputPatchBay();
    mapper.ConfigureVJOutputPatchBay();
    mapper.ConfigureMixExternalInputPatchBay();
    mapper.ConfigureMixInsertReturnPatchBay();
    mapper.ConfigureRackInputPatchBay();
    mapper.ConfigureFixedRouting();
    mapper.ConfigureMonitorProcessorInputs();
    mapper.ConfigureRTAInputs(0, NO_AUDIO_SOURCE, NO_AUDIO_SOURCE);
    mapper.ConfigureRTAInputs(4, NO_AUDIO_SOURCE, NO_AUDIO_SOURCE);
    mapper.ConfigureStageBoxHeadphoneOutput();
    mapper.ConfigureiMX6PatchBay();
    mapper.ConfigureDynamicsInputs();
    for (int index = 0; index < USED_DESTINATIONS; ++index)
    {
        benchmark::DoNotOptimize(mapper.GetChannelMap(UWORD(index)));
        driver.WriteChannelMap(UWORD(index));
    }
}

void BM_NaiveFullRetranslation(benchmark::State &state)
{
    cPatchBayRig rig;
    SLONG source = ACTIVE_INPUT_SOURCE_B;
    for (auto _ : state)
    {
        rig.mMapper->SetChannelActiveInputSource(CHANNEL, source);
        NaiveFullPass(*rig.mMapper, *rig.mDriver);
        source = source == ACTIVE_INPUT_SOURCE_B ? ACTIVE_INPUT_SOURCE_A : ACTIVE_INPUT_SOURCE_B;
    }
}

BENCHMARK(BM_SingleChannelPatch);
BENCHMARK(BM_NaiveFullRetranslation);

class cPatchRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double patch = mSeconds["BM_SingleChannelPatch"];
        const double naive = mSeconds["BM_NaiveFullRetranslation"];
        printf("single-channel patch %.2f us, full re-translation %.2f us: %.0f times as fast\n", patch * 1e6,
               naive * 1e6, patch > 0 ? naive / patch : 0.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cPatchRatioReporter>(&argc, argv);
}
