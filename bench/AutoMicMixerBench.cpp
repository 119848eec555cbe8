// One pass of the automatic mic mixer's hardware side (set-up, then return:
// two 770-byte meter blocks read and unpacked, 256 levels looked up, the
// calculation per AMM, the changed automix gains written) with 4 AMMs of 16
// active inputs each:
// - NOM with best mic on;
// - D-Classic with priorities;
// - a set-up pass that takes over a flushed change of all 128 fader gains.
// Baseline, in the same binary: one plain loop over the 128 inputs that
// reads and unpacks the same blocks, looks up the same levels and writes one
// coefficient per input through the same processor, with no member sets,
// gating or locks. Targets: NOM at most 3x the baseline, D-Classic at most
// 5x, every pass under 50 us (a tick is 20,000 us).
#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "RirizOdu/Core/AutoMicMixer.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace AutoMicMixerBenchDetail
{
namespace P = AutoMicMixerProtocol;
constexpr const char *BOARD = "/dev/amm_bench";
constexpr int BLOCK = cAutoMicMixer::AMM_METER_BUFFER_SIZE;

// Answers every read with the next of two pairs of meter blocks, so that
// levels move from pass to pass.
class cMeterBoard : public cBoardStream
{
public:
    cMeterBoard()
    {
        for (int set = 0; set < 2; ++set)
            for (int b = 0; b < 2; ++b)
            {
                std::vector<UBYTE> &block = mBlocks[set * 2 + b];
                block.assign(BLOCK, 0);
                for (int k = 0; k < P::NUMBER_OF_INPUTS; ++k)
                {
                    const ULONG level = ULONG((k * 977 + set * 5000 + b * 300) % 32000 + 200) << 6;
                    block[size_t(5 + 6 * k)] = UBYTE(level >> 16);
                    block[size_t(6 + 6 * k)] = UBYTE(level >> 8);
                    block[size_t(7 + 6 * k)] = UBYTE(level);
                }
            }
    }
    int Write(const UBYTE *, int length) override { return length; }
    int Read(UBYTE *data, int length) override
    {
        const std::vector<UBYTE> &block = mBlocks[mNext];
        mNext = (mNext + 1) % 4;
        const int n = std::min(length, int(block.size()));
        memcpy(data, block.data(), size_t(n));
        return n;
    }
    bool Flush() override { return true; }
    bool GetPinState(UBYTE) const override { return false; }
    const char *GetVersion() const override { return "Bench"; }

private:
    std::vector<UBYTE> mBlocks[4];
    int mNext = 0;
};

struct sRig
{
    sRig()
    {
        cUSBManager::SetBoardOpener([this](const char *, bool &missing) -> tBoardStreamPtr {
            missing = false;
            return mBoard;
        });
        mBus = std::make_unique<cUSBManager>(BOARD, "Bench");
        cUSBManager::SetBoardOpener({});
        mInputProc = std::make_unique<cFPGAInputProc>(&mDriver);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/store", 0x10000, true, true);
        cSyscallPollLocker lock;
        mAMM = std::make_unique<cAutoMicMixer>(*mStorage, sInputConfigurationSettings(), mInputProc.get(), mBus.get());
    }
    ~sRig()
    {
        cSyscallPollLocker lock;
        mAMM->Unregister();
        mAMM.reset();
    }
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mMethod = method;
        message.SetLength(UWORD(payload.size()));
        if (!payload.empty())
            memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        cSyscallPollLocker lock;
        mAMM->EntrypointMessage(message);
    }
    static std::vector<UBYTE> Word(UWORD value) { return {UBYTE(value >> 8), UBYTE(value)}; }
    // 4 AMMs of 16 channels, every channel holding an input.
    void FourFullAMMs(bool nom)
    {
        Send(P::RACK_NUMBER_OF_AMMS, {4});
        std::vector<UBYTE> table;
        for (int c = 0; c < P::NUMBER_OF_AMM_CHANNELS; ++c)
        {
            table.push_back(0);
            table.push_back(UBYTE(c * 2));
        }
        Send(P::RACK_INPUT_ASSIGN, table);
        Send(P::RACK_MODE, {UBYTE(nom ? 1 : 0)});
        for (int a = 0; a < 4; ++a)
            Send(UWORD(P::RACK_BMO + a), {1});
        if (!nom)
            for (int c = 0; c < P::NUMBER_OF_AMM_CHANNELS; ++c)
                Send(UWORD(P::RACK_PRIORITY + c * 2), Word(GainToUWORD(GAIN((c % 7) * 256 - 768))));
        mBus->KickerTick();
    }

    QTemporaryDir mDir;
    std::shared_ptr<cMeterBoard> mBoard = std::make_shared<cMeterBoard>();
    std::unique_ptr<cUSBManager> mBus;
    cUSBDriverFDSP mDriver;
    std::unique_ptr<cFPGAInputProc> mInputProc;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cAutoMicMixer> mAMM;
};

void BaselinePlainLoop(benchmark::State &state)
{
    sRig rig;
    UBYTE blocks[2][BLOCK];
    ULONG meters[2][P::NUMBER_OF_INPUTS];
    GAIN levels[2][P::NUMBER_OF_INPUTS];
    for (auto _ : state)
    {
        for (int b = 0; b < 2; ++b)
        {
            rig.mBoard->Read(blocks[b], BLOCK);
            for (int k = 0; k < P::NUMBER_OF_INPUTS; ++k)
            {
                const UBYTE *at = blocks[b] + 5 + 6 * k;
                meters[b][k] = (ULONG(at[0]) << 16) | (ULONG(at[1]) << 8) | at[2];
                levels[b][k] = gMeterTodBLookup->GetdBFromMeter(meters[b][k] >> 6);
            }
        }
        for (int k = 0; k < P::NUMBER_OF_INPUTS; ++k)
            rig.mInputProc->WriteCoefficientMemory(UWORD(k * 128 + 2), ULONG(levels[0][k] + levels[1][k]));
        benchmark::DoNotOptimize(levels);
    }
}

void NOMBestMic(benchmark::State &state)
{
    sRig rig;
    rig.FourFullAMMs(true);
    for (auto _ : state)
        rig.mBus->KickerTick();
}

void DClassicWithPriorities(benchmark::State &state)
{
    sRig rig;
    rig.FourFullAMMs(false);
    for (auto _ : state)
        rig.mBus->KickerTick();
}

void FlushedFaderGains(benchmark::State &state)
{
    sRig rig;
    rig.FourFullAMMs(true);
    GAIN gain = -256;
    for (auto _ : state)
    {
        state.PauseTiming();
        gain = GAIN(gain == -256 ? -512 : -256);
        for (int c = 0; c < P::NUMBER_OF_INPUTS; ++c)
            rig.Send(UWORD(P::RACK_FADER_GAIN + c), sRig::Word(GainToUWORD(gain)));
        state.ResumeTiming();
        rig.mBus->KickerTick();
    }
}

BENCHMARK(BaselinePlainLoop);
BENCHMARK(NOMBestMic);
BENCHMARK(DClassicWithPriorities);
BENCHMARK(FlushedFaderGains);

class cAutoMicMixerReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BaselinePlainLoop"];
        if (baseline <= 0.0)
            return;
        struct sRow
        {
            const char *mName;
            double mTarget;
        };
        for (const sRow &row : {sRow{"NOMBestMic", 3.0}, sRow{"DClassicWithPriorities", 5.0},
                                sRow{"FlushedFaderGains", 0.0}})
        {
            const double seconds = mSeconds[row.mName];
            if (seconds <= 0.0)
                continue;
            std::printf("%s: %.2f us per pass (target < 50), %.2f x the baseline's %.2f us", row.mName, seconds * 1e6,
                        seconds / baseline, baseline * 1e6);
            if (row.mTarget > 0.0)
                std::printf(" (target <= %.0f x)", row.mTarget);
            std::printf("\n");
        }
    }
};
} // namespace AutoMicMixerBenchDetail

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // With a builder, so the mixer's links queue quietly; nothing here
    // needs them made.
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
    cMeterLevelTodBConvertLookup lookup;
    gMeterTodBLookup = &lookup;
    RunComparingBenchmarks<AutoMicMixerBenchDetail::cAutoMicMixerReporter>(&argc, argv);
    gMeterTodBLookup = nullptr;
    UninitialiseSyscall();
    return 0;
}
