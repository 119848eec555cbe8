// The user interface's RTA control mirror taking the analysers' combined
// meter messages as they arrive from the metering repeater: each message
// is unpacked into the latest record and both analysers' peak histories
// and held peaks are updated, with the displays' signal emitted. The
// baseline in the same binary only unpacks the same message into a plain
// record. Target: each message under 0.1 ms, a small share of the 20 ms
// between meter frames, and at most 3 times the plain unpack.
#include "NetObjectShapeBench.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"

#include "Support/ComparingReporter.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace
{
using namespace NetObjectShapeBench;

constexpr double BUDGET_SECONDS = 0.0001;

cJTNetMessage MeterMessage(GAIN level)
{
    sRTACombinedMeterData data;
    for (int rta = 0; rta < sRTACombinedMeterData::NUMBER_OF_RTAS; ++rta)
    {
        data.mChannelStripKey[rta] = sChannelStripKey{INPUT_CHANNEL, UBYTE(rta)};
        for (int band = 0; band < sRTAProcessedMeterData::NUMBER_OF_BANDS; ++band)
            data.mRTAData[rta].mRMS[band] = data.mRTAData[rta].mCurrentPeak[band] = data.mRTAData[rta].mMax[band] =
                GAIN(level - band);
        data.mRTAData[rta].mSourceLevel = level;
    }
    cJTNetMessage message(sRTACombinedMeterData::SIZE_OF_DATA);
    message.mMethod = 0x1012;
    message.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    return message;
}

void BM_MirrorTakesAMeterMessage(benchmark::State &state)
{
    cBenchCore core;
    std::unique_ptr<cUIRTAControlManager> manager;
    {
        cSyscallPollLocker lock;
        manager = std::make_unique<cUIRTAControlManager>("Bench UI RTA Control Manager", "", "");
    }
    cJTNetMessage messages[2] = {MeterMessage(-2560), MeterMessage(-5120)};
    int which = 0;
    for (auto _ : state)
    {
        manager->EntrypointMessage(messages[which]);
        which = 1 - which;
    }
    benchmark::DoNotOptimize(manager->GetRTASourceMeterPeak(0));
    cSyscallPollLocker lock;
    manager.reset();
}
BENCHMARK(BM_MirrorTakesAMeterMessage)->Unit(benchmark::kMicrosecond);

void BM_BaselinePlainUnpack(benchmark::State &state)
{
    cJTNetMessage messages[2] = {MeterMessage(-2560), MeterMessage(-5120)};
    sRTACombinedMeterData data;
    int which = 0;
    for (auto _ : state)
    {
        UWORD cursor = 0;
        data.UnpackMessage(messages[which], cursor);
        which = 1 - which;
        benchmark::DoNotOptimize(&data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselinePlainUnpack)->Unit(benchmark::kMicrosecond);

class cRTAMeterReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BM_BaselinePlainUnpack"];
        const double seconds = mSeconds["BM_MirrorTakesAMeterMessage"];
        const double ratio = baseline > 0 ? seconds / baseline : 0.0;
        std::printf("BM_MirrorTakesAMeterMessage: %.2f us per message (budget %.0f us: %s), %.1fx the plain unpack "
                    "(at most 3x: %s)\n",
                    seconds * 1e6, BUDGET_SECONDS * 1e6, seconds <= BUDGET_SECONDS ? "met" : "MISSED", ratio,
                    ratio <= 3.0 ? "met" : "MISSED");
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cRTAMeterReporter>(&argc, argv);
}
