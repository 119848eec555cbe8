// One frame of metering on a V8200's switch and LED board: each of the 36
// strip meters, the 3 main meters and the 36 gain-reduction ladders gets one
// new value through its net object (NewMeterValueLog, then SetMeterLEDs or
// SetGRMeterLEDs on the board's image). Levels alternate between two frames
// so every value changes. The baseline writes the same bytes into an image
// from precomputed words. Target: at most 3 times the baseline.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include "Support/ComparingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int STRIPS = 36;
// Index 0 or 1 is the frame number that both benchmarks toggle. The two entries of each array must
// differ, or repeated frames would write the same values.
constexpr SWORD LEVELS[2] = {-4608, -1536};
constexpr SWORD REDUCTIONS[2] = {-300, -3000};

// Owns a running syscall layer, one board and the prepared messages. The constructor releases its
// lock on return, so a user takes its own after creating the rig; declared later, that lock is
// released before the destructor takes its own.
struct sRig
{
    sRig()
    {
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        mHardware.SetUnitType(UNIT_TYPE_V8200);
        cSyscallPollLocker lock;
        mBoard = std::make_unique<cSwitchLEDUSBDriver>(mHardware, nullptr, false, nullptr);
        // Strips fill entries 0 to 35 and the main meters follow as 36 to 38, the order in which
        // the baseline walks its meter ids.
        for (UBYTE s = 0; s < STRIPS; ++s)
        {
            mMeters.push_back(mBoard->GetStripMeter(s)->GetMeterNet());
            mGRMeters.push_back(mBoard->GetGRMeter(s)->GetMeterNet());
        }
        for (int m = 0; m < 3; ++m)
            mMeters.push_back(mBoard->GetMainMeter(m)->GetMeterNet());
        for (int frame = 0; frame < 2; ++frame)
        {
            mLevel[frame] = Message(LEVELS[frame]);
            mReduction[frame] = Message(REDUCTIONS[frame]);
        }
    }
    ~sRig()
    {
        {
            // The board goes under the lock, and the inner block releases the lock before the
            // syscall layer is shut down.
            cSyscallPollLocker lock;
            mBoard.reset();
        }
        UninitialiseSyscall();
    }
    // Puts the same level in both 16-bit words, at byte offsets 0 and 2, which fills the four-byte
    // payload.
    static cJTNetMessage Message(SWORD level)
    {
        cJTNetMessage message(4);
        message.mMethod = cMeterNet::M_METER_VALUE_NO_BALLISTICS;
        message.SetLength(4);
        message.SetDataBufferSWORD(level, 0);
        message.SetDataBufferSWORD(level, 2);
        return message;
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cSwitchLEDUSBDriver> mBoard;
    // Borrowed from the board's meters; not to be used once mBoard is reset.
    std::vector<cMeterNet *> mMeters;
    std::vector<cMeterNet *> mGRMeters;
    cJTNetMessage mLevel[2];
    cJTNetMessage mReduction[2];
};

void BM_MeteringFrame(benchmark::State &state)
{
    sRig rig;
    // Taken once outside the loop, so locking is not part of the measured time.
    cSyscallPollLocker lock;
    int frame = 0;
    for (auto _ : state)
    {
        // The first iteration sends index 1, the next index 0, and so on.
        frame ^= 1;
        for (cMeterNet *meter : rig.mMeters)
            meter->EntrypointMessage(rig.mLevel[frame]);
        for (cMeterNet *meter : rig.mGRMeters)
            meter->EntrypointMessage(rig.mReduction[frame]);
        benchmark::DoNotOptimize(rig.mBoard->GetImage()[0]);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(rig.mMeters.size() + rig.mGRMeters.size()));
}

// The bytes one frame writes, prepared: per meter its first byte and four
// words, per ladder its byte and field.
void BM_PrecomputedBaseline(benchmark::State &state)
{
    // One masked write: mKeep selects the image bits that survive, mBits holds the bits to merge
    // in for each frame, and mBytes is how many bytes are touched.
    struct sWrite
    {
        int mAddress;
        UBYTE mKeep[4];
        UBYTE mBits[2][4];
        int mBytes;
    };
    std::vector<sWrite> writes;
    {
        sRig rig;
        cSyscallPollLocker lock;
        UBYTE *image = rig.mBoard->GetImage();
        for (int frame = 0; frame < 2; ++frame)
        {
            for (cMeterNet *meter : rig.mMeters)
                meter->EntrypointMessage(rig.mLevel[frame]);
            for (cMeterNet *meter : rig.mGRMeters)
                meter->EntrypointMessage(rig.mReduction[frame]);
            // Runs on through both loops: 0 to 38 are meters, 39 to 74 ladders. Frame 0 appends
            // the entries and frame 1 finds them again by the same index, so the order must not
            // differ.
            size_t w = 0;
            for (UBYTE id = 0; id < STRIPS + 3; ++id, ++w)
            {
                if (frame == 0)
                    writes.push_back(sWrite{int(rig.mBoard->GetMeterIndex(id)) + 1, {0x80, 0, 0, 0}, {}, 3});
                std::memcpy(writes[w].mBits[frame], image + writes[w].mAddress, 3);
                // The top bit belongs to the kept part. Left in here, it would be merged in and
                // then stay set. With 0xFF in the image and bits 0x25, the write gives (0xFF &
                // 0x80) | 0x25 = 0xA5.
                writes[w].mBits[frame][0] &= 0x7F;
            }
            for (UBYTE s = 0; s < STRIPS; ++s, ++w)
            {
                const int address = rig.mBoard->GetStripData(s)->mGRMeterAddress;
                if (frame == 0)
                    writes.push_back(sWrite{address, {0x80, 0, 0, 0}, {}, 1});
                writes[w].mBits[frame][0] = UBYTE(image[address] & 0x7F);
            }
        }
    }
    // The rig is gone by now; the recorded addresses index this local array instead.
    UBYTE image[cSwitchLEDUSBDriver::IMAGE_SIZE];
    std::memset(image, 0xFF, sizeof image);
    int frame = 0;
    for (auto _ : state)
    {
        frame ^= 1;
        for (const sWrite &write : writes)
            for (int b = 0; b < write.mBytes; ++b)
                image[write.mAddress + b] = UBYTE((image[write.mAddress + b] & write.mKeep[b]) | write.mBits[frame][b]);
        benchmark::DoNotOptimize(image[0]);
    }
    // 39 meters and 36 ladders make 75 items a frame, the same count as the metering benchmark, so
    // the item rates compare directly.
    state.SetItemsProcessed(state.iterations() * int64_t(writes.size()));
}

BENCHMARK(BM_MeteringFrame);
BENCHMARK(BM_PrecomputedBaseline);

class cMeteringReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        // The keys must match the names of the registered functions.
        const double frame = mSeconds["BM_MeteringFrame"];
        const double baseline = mSeconds["BM_PrecomputedBaseline"];
        // Without a positive time for both there is no ratio to print, and the division below is
        // never by zero.
        if (frame <= 0 || baseline <= 0)
            return;
        std::printf("metering frame %.1f ns, precomputed baseline %.1f ns, ratio %.2f (target <= 3.00)\n",
                    frame * 1e9, baseline * 1e9, frame / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    cMeteringReporter reporter;
    // The ratio is only printed: the exit code is 0 even when the target is missed.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
