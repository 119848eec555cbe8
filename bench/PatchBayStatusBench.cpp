// A full scene recall of the rack's patch bay (method 10 on "Channel
// Mapper" with a 10,332-byte status), with the router driver's set-up pass
// after it: a status that differs from the current state in every part
// (every table, the sound-check range and port, the talkback block),
// beside the recall of a status equal to the current state, which compares
// before it writes and marks nothing. Prints both times and the ratio after
// the table (the equal recall should be at least 5 times faster, the full
// one under 20 ms).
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
#include <memory>

namespace
{
// Status offsets of the parts that hold source records.
constexpr int CHANNEL_BLOCKS = 1;
constexpr int VIRTUAL_PATCH = 1665;
constexpr int ENABLES = 2433;
constexpr int PORT = 2561;
constexpr int TABLES = 2564;
constexpr int TALKBACK = 8543;

class cStatusRig
{
public:
    cStatusRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
        mStorage = std::make_unique<cNonVolatileStorageManager>(
            mDir.path() + "/Audio Core SRAM", cNonVolatileStorageManager::RACK_STORE_SIZE, true, true);
        mIdentification = std::make_unique<cZKIdentification>(*mStorage);
        mDriver = std::make_unique<cChannelMapperUSBDriver>(&mUSB, *mStorage, nullptr, nullptr, nullptr, mFilter);
        mMapper = mDriver->GetChannelMapper();
        mCurrent = mMapper->MakeStatus();
        mCurrent.mMethod = M_ALL_SET_CURRENT_STORE;
        mOther = OtherStatus(mCurrent);
        mDriver->USBSetup();
    }
    ~cStatusRig()
    {
        mDriver.reset();
        mIdentification.reset();
        mStorage.reset();
        UninitialiseSyscall();
    }

    // Every record a Zorvane input, every flag and byte flipped.
    static cJTNetMessage OtherStatus(const cJTNetMessage &current)
    {
        cJTNetMessage other = current;
        auto record = [&](int offset, int n) {
            cChannelMapperBase::WriteAudioSource(other, offset, {SOURCE_ZORVANE_INPUT, UWORD(n % 256), 0});
        };
        for (int i = 0; i < 128; ++i)
        {
            const int block = CHANNEL_BLOCKS + 13 * i;
            other.SetDataBufferUBYTE(ACTIVE_INPUT_SOURCE_B, block);
            for (int t = 0; t < 4; ++t)
                record(block + 1 + 3 * t, i + 1 + t);
        }
        for (int k = 0; k < 256; ++k)
            record(VIRTUAL_PATCH + 3 * k, k + 1);
        for (int k = ENABLES; k < PORT; ++k)
            other.SetDataBufferUBYTE(0, k);
        other.SetDataBufferUBYTE(4, PORT);
        other.SetDataBufferUBYTE(10, PORT + 1);
        other.SetDataBufferUBYTE(100, PORT + 2);
        for (int offset = TABLES, n = 1; offset + 3 <= TALKBACK; offset += 3, ++n)
            record(offset, n);
        for (int g = 0; g < 12; ++g)
            other.SetDataBufferUBYTE(g == 3 ? 1 : 0, TALKBACK + g);
        other.SetDataBufferUBYTE(1, TALKBACK + 12);
        for (int g = 0; g < 12; ++g)
        {
            const int block = TALKBACK + 13 + cChannelMapper::TALKBACK_BLOCK_LENGTH * g;
            other.SetDataBufferUBYTE(UBYTE(5 + g), block);
            other.SetDataBufferUBYTE('Q', block + 1);
            other.SetDataBufferUBYTE(MONO_GROUP_CHANNEL, block + 20);
            other.SetDataBufferUBYTE(UBYTE(g % 10), block + 21);
        }
        return other;
    }

    QTemporaryDir mDir;
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cZKIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    cChannelMapper *mMapper = nullptr;
    cJTNetMessage mCurrent;
    cJTNetMessage mOther;
};

void BM_FullRecallEveryPartDiffers(benchmark::State &state)
{
    cStatusRig rig;
    bool other = true;
    for (auto _ : state)
    {
        cJTNetMessage &status = other ? rig.mOther : rig.mCurrent;
        status.mMethod = M_ALL_SET_CURRENT_STORE;
        rig.mMapper->EntrypointMessage(status);
        rig.mDriver->USBSetup();
        other = !other;
    }
    if (rig.mMapper->CountDirty() == 0 && state.iterations() > 0)
        state.SkipWithError("the recall changed nothing");
}

void BM_FullRecallEqualStatus(benchmark::State &state)
{
    cStatusRig rig;
    for (auto _ : state)
    {
        rig.mCurrent.mMethod = M_ALL_SET_CURRENT_STORE;
        rig.mMapper->EntrypointMessage(rig.mCurrent);
        rig.mDriver->USBSetup();
    }
    if (rig.mMapper->CountDirty() != 0)
        state.SkipWithError("an equal recall marked a change");
}

BENCHMARK(BM_FullRecallEveryPartDiffers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRecallEqualStatus)->Unit(benchmark::kMicrosecond);

class cStatusRatioReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double full = mSeconds["BM_FullRecallEveryPartDiffers"];
        const double equal = mSeconds["BM_FullRecallEqualStatus"];
        printf("recall changing every part %.3f ms, equal recall %.3f ms: %.1f times as fast\n", full * 1e3,
               equal * 1e3, equal > 0 ? full / equal : 0.0);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cStatusRatioReporter>(&argc, argv);
}
