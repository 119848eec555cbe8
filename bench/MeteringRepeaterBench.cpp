// One metering pass as the rack runs it on every 20 ms tick: a changing
// meter store, "Metering Sources" converting and publishing its seven
// blocks (6,528 bytes), a touch-screen metering repeater turning them into
// one message per meter point, every point into one listener, timed on
// connection 0 until the router's buffer is empty. The baseline in the same
// binary is a plain net object sending the same messages (the seven blocks
// and as many points of the same sizes) to the same listener. Target: at
// most 1.5 times the baseline, under 5 ms per pass, no block skipped.
//
// The same pass with the analysers: the rack's RTA control takes the two
// raw frames as the metering sources' processor and publishes its
// processed data (747 bytes) and sonogram frame (249 bytes), which the
// rack's and the touch screen's repeaters both relay to a listener
// standing for "UI RTA Control Manager". Its baseline is the plain sender
// with the same two messages through each of the two hops. Target: at most
// 1.5 times that baseline.
#include "NetObjectShapeBench.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/TouchScreenMeteringRepeater.h"
#include "RirizOdu/Core/MeterLevelTodBConvertLookup.h"
#include "RirizOdu/Core/MeteringDriver.h"
#include "RirizOdu/Core/MeteringSources.h"
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/MeteringRepeaterBase.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"

#include "Support/ComparingReporter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
using namespace NetObjectShapeBench;

constexpr double BUDGET_SECONDS = 0.005;
constexpr double TICK_SECONDS = 0.020;
constexpr double TARGET_RATIO = 1.5;
constexpr const char *REPEATER = "Bench Metering Repeater";
constexpr const char *SINK = "Bench Meter Listener";
constexpr const char *PLAIN = "Bench Plain Meter Sender";
constexpr const char *RTA_SINK = "Bench UI RTA Control Manager";

// Written at the end of every MeteringPass run, because the repeater and the rig are gone by the
// time the reporter prints. A later run overwrites the figures of an earlier one.
ULONG gSkipped = 0;
int gPoints = 0;

// Every meter point a meter type reaches, and the monitor DSP meters.
std::vector<UWORD> MeterPoints()
{
    std::vector<UWORD> points;
    // The number just below the first dynamics point is a gap in the range and is left out, as it
    // also is from the FX outputs in PointLength.
    for (UWORD point = MeteringProtocol::FIRST_INPUT_POINT; point <= MeteringProtocol::LAST_METER_POINT; ++point)
        if (point != MeteringProtocol::FIRST_DYNAMICS_POINT - 1)
            points.push_back(point);
    points.push_back(MeteringProtocol::P_SILENCE_METER);
    points.push_back(MeteringProtocol::P_SILENCE_FLAG);
    return points;
}

// Gain reductions and FX outputs travel as 3 bytes, the silence flag as 1.
UWORD PointLength(UWORD point)
{
    using namespace MeteringProtocol;
    if (point == P_SILENCE_FLAG)
        return FLAG_POINT_LENGTH;
    const bool inputReduction = point >= FIRST_INPUT_POINT + 7 * INPUTS && point < FIRST_MIX_POINT;
    const bool mixReduction = point >= FIRST_MIX_POINT + 8 * MIXES && point < FIRST_MONITOR_DSP_POINT;
    const bool fxOutput = point >= FIRST_FX_OUTPUT_POINT && point < FIRST_DYNAMICS_POINT - 1;
    const bool dynamicsReduction =
        (point >= FIRST_DYNAMICS_POINT + 4 * DYNAMICS_UNITS && point < FIRST_DYNAMICS_POINT + 8 * DYNAMICS_UNITS) ||
        (point >= FIRST_DYNAMICS_POINT + 12 * DYNAMICS_UNITS && point < FIRST_DYNAMICS_POINT + 16 * DYNAMICS_UNITS);
    return inputReduction || mixReduction || fxOutput || dynamicsReduction ? RAW_POINT_LENGTH : RAMPED_POINT_LENGTH;
}

// Links each point of the source to the same point number of the sink. The lock is held for the
// requests and released before the wait, and the return means the builder is idle, so link
// building stays out of the timed loop.
void LinkPointsToSink(const char *source, const std::vector<UWORD> &points)
{
    {
        cSyscallPollLocker lock;
        for (UWORD point : points)
            RequestParameterLink(source, point, SINK, point, false, false);
    }
    WaitUntilBuilderIdle();
}

void WaitUntilBufferEmpty()
{
    // Yields instead of sleeping, so that the end of a pass is seen without a sleep interval being
    // added to the measured time. Both callers have released the poll lock by then.
    while (SyscallGetNumberOfMessagesInBuffer() != 0)
        std::this_thread::yield();
}

class cPlainSender : public cNetObject
{
public:
    cPlainSender() : cNetObject(PLAIN, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS) {}
    ~cPlainSender() override
    {
        // BaselinePlainSender already holds this lock when it destroys the sender, so the lock is
        // taken nested here.
        cSyscallPollLocker lock;
        Unregister();
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    // Call with the poll lock held and, for the parts that use them, with the sink handles set.
    // The analyser messages and blocks are addressed straight to a handle; the points go out
    // through the links, so LinkPointsToSink must have run first.
    void Send(const std::vector<UWORD> &points, SWORD level, bool analysers = false)
    {
        // Each analyser message on each of its two hops.
        for (int hop = 0; analysers && hop < 2; ++hop)
            for (UWORD length : {RTAControlProtocol::METER_DATA_LENGTH, RTAControlProtocol::SONOGRAM_FRAME_LENGTH})
            {
                cJTNetMessage message(length);
                message.SetLength(length);
                message.mConnectionId = LOCAL_CONNECTION_ID;
                message.mDestination = mRTASinkHandle;
                message.mSource = GetHandle();
                // The length tells the two messages apart, which works as long as the two protocol
                // lengths differ.
                message.mMethod = length == RTAControlProtocol::METER_DATA_LENGTH
                                      ? RTAControlProtocol::REPEATER_P_METER_DATA
                                      : RTAControlProtocol::REPEATER_P_SONOGRAM_FRAME;
                SyscallSendMessage(message);
            }
        // The seven blocks go through the buffer as the sources send them.
        for (int block = 0; block < MeteringProtocol::NUMBER_OF_BLOCKS; ++block)
        {
            cJTNetMessage message(MeteringProtocol::BlockLength(block));
            message.SetLength(MeteringProtocol::BlockLength(block));
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = mSinkHandle;
            message.mSource = GetHandle();
            message.mMethod = UWORD(PARAMETER_BASE + block);
            SyscallSendMessage(message);
        }
        for (UWORD point : points)
        {
            // One message object is reused for all points, so its length has to be set anew for
            // each; the level is the same throughout a pass.
            mInformMessage.SetLength(PointLength(point));
            mInformMessage.SetDataBufferSWORD(level, 0);
            Publish(point, mInformMessage);
        }
    }
    UWORD mSinkHandle = INVALID_HANDLE;
    UWORD mRTASinkHandle = INVALID_HANDLE;
};

// What both kinds of run share. The core is the first member, so it is built before the lookup and
// the sinks and destroyed after them.
struct sRig
{
    cBenchCore mCore;
    cMeterLevelTodBConvertLookup mLookup;
    std::unique_ptr<cPlainObject> mSink;
    std::unique_ptr<cPlainObject> mRTASink;
    std::vector<UWORD> mPoints = MeterPoints();

    sRig()
    {
        gMeterTodBLookup = &mLookup;
        cSyscallPollLocker lock;
        mSink = std::make_unique<cPlainObject>(SINK, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        mRTASink = std::make_unique<cPlainObject>(RTA_SINK, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
    }
    ~sRig()
    {
        {
            // Reset here by hand because members are otherwise destroyed after the destructor's
            // body, when the lock is no longer held. The global pointer is cleared after that,
            // before the lookup it points to goes away.
            cSyscallPollLocker lock;
            mRTASink.reset();
            mSink.reset();
        }
        gMeterTodBLookup = nullptr;
    }
};

// The pass, with the analysers' control attached when `analysers`.
void MeteringPass(benchmark::State &state, bool analysers)
{
    sRig rig;
    std::unique_ptr<cMeteringDriver> driver;
    tNetObjectPtr<cTouchScreenMeteringRepeater> repeater;
    QTemporaryDir folder;
    std::unique_ptr<cNonVolatileStorageManager> storage;
    tNetObjectPtr<cRTAControlNetObject> control;
    tNetObjectPtr<cMeteringRepeaterBase> rackRepeater;
    {
        cSyscallPollLocker lock;
        driver = std::make_unique<cMeteringDriver>(MeteringProtocol::METERING_SOURCES_NAME, nullptr);
        repeater = MakeNetObject<cTouchScreenMeteringRepeater>(REPEATER, true,
                                                                MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS);
        repeater->CreateAssignments(MeteringProtocol::METERING_SOURCES_NAME, 0, false);
        if (analysers)
        {
            storage = std::make_unique<cNonVolatileStorageManager>(folder.filePath("RTA SRAM"), 0x1000, false, true);
            control = MakeNetObject<cRTAControlNetObject>(
                RTAControlProtocol::RACK_RTA_CONTROL_NAME,
                [](UBYTE, const sAudioSource &, const sAudioSource &) {}, *storage);
            // The driver holds a plain pointer to the control, which is why it is set back to null
            // before the control is destroyed.
            driver->SetRTAMeterDataProcessor(control.get());
            rackRepeater = MakeNetObject<cMeteringRepeaterBase>(MeteringProtocol::RACK_METERING_REPEATER_NAME, true,
                                                                MeteringProtocol::REPEATER_PARAMETERS);
            // The cast gives both list entries the same type, which the braced list needs. Each
            // relay links its two analyser parameters to the one listener.
            for (cMeteringRepeaterBase *relay : {static_cast<cMeteringRepeaterBase *>(repeater.get()),
                                                 rackRepeater.get()})
            {
                relay->CreateRTAAssignments(RTAControlProtocol::RACK_RTA_CONTROL_NAME, 0, false);
                for (UWORD parameter :
                     {RTAControlProtocol::REPEATER_P_METER_DATA, RTAControlProtocol::REPEATER_P_SONOGRAM_FRAME})
                    RequestParameterLink(relay->GetName(), parameter, RTA_SINK, parameter, false, false);
            }
        }
    }
    // Called outside the locked block, as it takes the lock itself and then waits. That wait comes
    // after the analyser links were requested too.
    LinkPointsToSink(REPEATER, rig.mPoints);
    cMeteringSources *sources = driver->GetMeteringSources();
    {
        cSyscallPollLocker lock;
        cJTNetMessage on(1);
        on.SetLength(1);
        on.SetDataBufferUBYTE(1, 0);
        // Publishing is switched on by a single byte of 1, handed directly to the sources once the
        // links have been set up.
        on.mMethod = MeteringProtocol::SOURCES_P_PUBLISH;
        sources->EntrypointMessage(on);
    }
    ULONG level = 0;
    for (auto _ : state)
    {
        {
            cSyscallPollLocker lock;
            // The mask keeps 21 bits. The level runs 0x12345, 0x2468A and so on, and wraps for the
            // first time on the 29th pass, to 0xFED1, so consecutive passes differ.
            level = (level + 0x12345) & 0x1FFFFF;
            // Words 0, 7, 14 and so on are rewritten; the others keep their contents. The
            // exclusive or with the index varies the value between words: with level 0x12345, word
            // 7 gets 0x12342.
            for (int word = 0; word < cMeteringDriver::STORE_WORDS; word += 7)
                driver->SetStoreWord(word, level ^ ULONG(word));
            sources->ActionTick();
        }
        // Part of the timed iteration, so the figure covers the store writes, the conversion and
        // publishing, and the delivery of the resulting messages.
        WaitUntilBufferEmpty();
    }
    // Has to be read before the repeater is reset below.
    gSkipped = repeater->GetSkippedBlocks();
    gPoints = int(rig.mPoints.size());
    cSyscallPollLocker lock;
    // The order follows the references: the driver lets go of the control, then the control goes
    // before the storage it was given by reference. The lock is declared last in this scope, so it
    // is still held for each reset.
    driver->SetRTAMeterDataProcessor(nullptr);
    rackRepeater.reset();
    control.reset();
    storage.reset();
    repeater.reset();
    driver.reset();
}

// The reporter looks its results up by the names of these benchmark functions, so a renamed
// function needs its string in PrintComparisons changed as well.
void BM_MeteringPass(benchmark::State &state) { MeteringPass(state, false); }
BENCHMARK(BM_MeteringPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MeteringPassWithAnalysers(benchmark::State &state) { MeteringPass(state, true); }
BENCHMARK(BM_MeteringPassWithAnalysers)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Same rig, same points and same wait as MeteringPass, with one plain object in place of driver,
// repeaters and control, so the ratio shows what those add to bare message traffic.
void BaselinePlainSender(benchmark::State &state, bool analysers)
{
    sRig rig;
    std::unique_ptr<cPlainSender> plain;
    {
        cSyscallPollLocker lock;
        plain = std::make_unique<cPlainSender>();
        plain->mSinkHandle = rig.mSink->GetHandle();
        plain->mRTASinkHandle = rig.mRTASink->GetHandle();
    }
    LinkPointsToSink(PLAIN, rig.mPoints);
    SWORD level = -32767;
    for (auto _ : state)
    {
        {
            cSyscallPollLocker lock;
            // Steps from -32767 to -32670 and on; past the top of the range the cast wraps, so
            // 32708 is followed by -32731.
            level = SWORD(level + 97);
            plain->Send(rig.mPoints, level, analysers);
        }
        WaitUntilBufferEmpty();
    }
    cSyscallPollLocker lock;
    plain.reset();
}

void BM_BaselinePlainSender(benchmark::State &state) { BaselinePlainSender(state, false); }
BENCHMARK(BM_BaselinePlainSender)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BaselinePlainSenderWithAnalysers(benchmark::State &state) { BaselinePlainSender(state, true); }
BENCHMARK(BM_BaselinePlainSenderWithAnalysers)->Unit(benchmark::kMicrosecond)->UseRealTime();

class cMeteringReporter : public cComparingReporter
{
    void PrintComparisons() override
    {
        const double baseline = mSeconds["BM_BaselinePlainSender"];
        const double seconds = mSeconds["BM_MeteringPass"];
        // A baseline without a time gives ratio 0 here instead of a division by zero.
        const double ratio = baseline > 0 ? seconds / baseline : 0.0;
        // For example, 0.002 s prints as 2000 us, within the 5000 us budget and 10.0% of a tick.
        std::printf("Metering pass: %.0f us (budget %.0f us: %s), %d points, %.1f%% of a 20 ms tick\n", seconds * 1e6,
                    BUDGET_SECONDS * 1e6, seconds <= BUDGET_SECONDS ? "met" : "MISSED", gPoints,
                    100.0 * seconds / TICK_SECONDS);
        std::printf("Baseline plain sender: %.0f us; ratio %.2f (at most %.1f: %s); skipped blocks %lu\n",
                    baseline * 1e6, ratio, TARGET_RATIO, ratio <= TARGET_RATIO ? "met" : "MISSED",
                    (unsigned long)gSkipped);
        const double rtaBaseline = mSeconds["BM_BaselinePlainSenderWithAnalysers"];
        const double rtaSeconds = mSeconds["BM_MeteringPassWithAnalysers"];
        const double rtaRatio = rtaBaseline > 0 ? rtaSeconds / rtaBaseline : 0.0;
        std::printf("With the analysers: %.0f us, baseline %.0f us; ratio %.2f (at most %.1f: %s)\n",
                    rtaSeconds * 1e6, rtaBaseline * 1e6, rtaRatio, TARGET_RATIO,
                    rtaRatio <= TARGET_RATIO ? "met" : "MISSED");
    }
};
} // namespace

int main(int argc, char **argv)
{
    // No event loop is run: the benchmarks execute on the main thread and wait by polling the
    // router's buffer.
    QCoreApplication application(argc, argv);
    return RunComparingBenchmarks<cMeteringReporter>(&argc, argv);
}
