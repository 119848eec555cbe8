// The automatic mic mixer mirror's meter fan-out: a block of 128 channel
// meters from the rack, all changed, unpacked by "TouchScreen Auto Mic
// Mixer Manager" into one 2-byte message per channel for a listener on each
// of 0x1001-0x1080, and the router buffer drained - against a baseline in
// the same binary that informs one 256-byte message to 128 listeners of a
// single parameter and drains it. Target: at most 2 times the baseline per
// block, and a peak buffer depth far below the 4,999 messages at which
// ticks are skipped (at 50 blocks a second).
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A rack object or a meter on screen: takes what it is sent, answers no sync.
class cSilentObject : public cNetObject
{
public:
    cSilentObject(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cSilentObject() override { Unregister(); }
    // Parameter values are only counted, never read, so a listener adds little to the time
    // measured. Methods below PARAMETER_BASE stay with the base class and are not counted.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            ++mReceived;
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    long mReceived = 0;
};

// Both benchmarks share one rig: the mirror with a listener per channel, and a single source whose
// one parameter has all the baseline's listeners.
class cRig
{
public:
    cRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        gRegistryRouter->SetSyscallPollCanRun(true);
        cSyscallPollLocker lock;
        mRack.reset(new cSilentObject(AutoMicMixerProtocol::RACK_OBJECT_NAME, AutoMicMixerProtocol::RACK_PARAMETERS));
        mMetering.reset(new cSilentObject(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, 3));
        mManager.reset(new cUIAutoMicMixerManager);
        mSingle.reset(new cSilentObject("Bench Single Meter Source", 1));
        for (int ch = 0; ch < cUIAutoMicMixerManager::NUMBER_OF_INPUTS; ++ch)
        {
            const std::string meter = "Bench AMM Meter " + std::to_string(ch);
            const std::string single = "Bench Single Listener " + std::to_string(ch);
            mMeters.emplace_back(new cSilentObject(meter.c_str(), 1));
            mListeners.emplace_back(new cSilentObject(single.c_str(), 1));
            // Two fan-outs: channel 5 links the manager's P_METER + 5 to "Bench AMM Meter 5", a
            // parameter and listener of its own, while every single listener hangs on the same
            // parameter of one source.
            RequestParameterLink(cUIAutoMicMixerManager::OBJECT_NAME, UWORD(cUIAutoMicMixerManager::P_METER + ch),
                                 meter, PARAMETER_BASE, false, false);
            RequestParameterLink("Bench Single Meter Source", PARAMETER_BASE, single, PARAMETER_BASE, false, false);
        }
        // Waits for the builder and the buffer both, since link work left over from either would
        // be charged to the first measured blocks.
        while (gSystemBuilder->IsBusy() || gRegistryRouter->GetNumberOfMessagesInBuffer() > 0)
            gRegistryRouter->SyscallPoll();
        for (int b = 0; b < 2; ++b)
        {
            mBlocks[b].mMethod = cUIAutoMicMixerManager::P_METERS;
            mBlocks[b].mConnectionId = LOCAL_CONNECTION_ID;
            mBlocks[b].SetLength(256);
            // 128 signed words of 2 bytes fill the 256. Channel 5 gets -6405 in block 0 and -1285
            // in block 1, so swapping blocks changes every channel.
            for (int ch = 0; ch < 128; ++ch)
                mBlocks[b].SetDataBufferSWORD(SWORD(b == 0 ? -6400 - ch : -1280 - ch), 2 * ch);
        }
        // Same size as a meter block; only the length is set, as the baseline's listeners never
        // read the contents.
        mPayload.SetLength(256);
    }
    ~cRig()
    {
        {
            // The objects go under the lock and while the core still runs. Left to the members'
            // own destruction they would go after UninitialiseSyscall; the inner scope releases
            // the lock before that call.
            cSyscallPollLocker lock;
            mManager.reset();
            mMeters.clear();
            mListeners.clear();
            mSingle.reset();
            mRack.reset();
            mMetering.reset();
        }
        UninitialiseSyscall();
    }

    // One block in, every meter changed, then the buffer drained.
    void MeterBlock()
    {
        cSyscallPollLocker lock;
        // Starts at 0, so block 1 is sent first. Sending one block twice running would break the
        // rule that every meter changes.
        mNext ^= 1;
        mManager->EntrypointMessage(mBlocks[mNext]);
        // Read before the poll, while the whole fan-out is still queued; afterwards the buffer has
        // been drained.
        mPeak = std::max<ULONG>(mPeak, gRegistryRouter->GetNumberOfMessagesInBuffer());
        gRegistryRouter->SyscallPoll();
    }
    void Baseline()
    {
        cSyscallPollLocker lock;
        mSingle->Publish(PARAMETER_BASE, mPayload);
        mBaselinePeak = std::max<ULONG>(mBaselinePeak, gRegistryRouter->GetNumberOfMessagesInBuffer());
        gRegistryRouter->SyscallPoll();
    }
    long MetersReceived() const
    {
        long total = 0;
        for (const auto &meter : mMeters)
            total += meter->mReceived;
        return total;
    }

    ULONG mPeak = 0;
    ULONG mBaselinePeak = 0;

private:
    std::unique_ptr<cSilentObject> mRack;
    std::unique_ptr<cSilentObject> mMetering;
    std::unique_ptr<cUIAutoMicMixerManager> mManager;
    std::unique_ptr<cSilentObject> mSingle;
    std::vector<std::unique_ptr<cSilentObject>> mMeters;
    std::vector<std::unique_ptr<cSilentObject>> mListeners;
    cJTNetMessage mBlocks[2];
    cJTNetMessage mPayload;
    int mNext = 0;
};

// Benchmark functions and the reporter are handed no rig, so main sets this before the run and
// clears it after.
cRig *gRig = nullptr;

void BaselineOneMessageTo128Listeners(benchmark::State &state)
{
    for (auto _ : state)
        gRig->Baseline();
    state.SetItemsProcessed(state.iterations());
}

void AMMMeterBlockFanOut(benchmark::State &state)
{
    // The listeners' counts are never reset and the library may call this function several times,
    // so each call works from a difference: 10 blocks that bring 1280 messages give 128 per block.
    const long before = gRig->MetersReceived();
    for (auto _ : state)
        gRig->MeterBlock();
    state.counters["messages per block"] =
        double(gRig->MetersReceived() - before) / double(std::max<int64_t>(1, state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BaselineOneMessageTo128Listeners)->UseRealTime();
BENCHMARK(AMMMeterBlockFanOut)->UseRealTime();

class cAMMReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BaselineOneMessageTo128Listeners"];
        const double block = mSeconds["AMMMeterBlockFanOut"];
        if (baseline <= 0.0 || block <= 0.0)
            return;
        std::printf("AMM meter block: %.1f us, baseline %.1f us: %.2f x the baseline (target <= 2)\n", block * 1e6,
                    baseline * 1e6, block / baseline);
        // The last figure is the share of a 0.02 s tick that one block takes: 200 us gives 0.0002
        // / 0.02 * 100 = 1%.
        std::printf("Peak router buffer depth: %lu messages per block (baseline %lu; ticks are skipped above "
                    "4999), %.2f%% of a 20 ms tick at 50 blocks a second\n",
                    static_cast<unsigned long>(gRig->mPeak), static_cast<unsigned long>(gRig->mBaselinePeak),
                    block / 0.02 * 100.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Built after the application and so destroyed before it, once the run and its report are
    // over.
    cRig rig;
    gRig = &rig;
    const int result = RunComparingBenchmarks<cAMMReporter>(&argc, argv);
    gRig = nullptr;
    return result;
}
