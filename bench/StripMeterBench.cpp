// Meter fan-out through the strips: every 20 ms frame, 128 input strip
// controls each take a left and a right meter message; three 12-strip banks
// show 36 of them (inputs 0-11 on the left and middle banks at once, inputs
// 12-23 on the right) with a listener linked on every strip's meter. The
// time per frame until the core is idle and the router's peak depth, against
// a baseline in the same binary: bare net objects that store and inform the
// same number of 4-byte messages. Also a layer change of a 12-strip bank
// pushing every value of its strips. Prints both figures and the ratio.
#include "NetObjectShapeBench.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/BankSwitcher/BankSwitcher.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <QCoreApplication>
#include <cstdio>

namespace
{
using namespace NetObjectShapeBench;

constexpr int INPUT_STRIPS = 128;
constexpr UBYTE BANK_STRIPS = 12;
constexpr const char *SINK = "Strip Meter Bench Sink";

// Mean seconds per frame, written at the end of the two meter benchmarks and read by main. A
// benchmark that is filtered out leaves its figure at 0.
double gStripFrameSeconds = 0;
double gBaselineFrameSeconds = 0;

// Counts what reaches it.
class cCountingSink : public cPlainObject
{
public:
    cCountingSink() : cPlainObject(SINK, 0x600) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // Methods below PARAMETER_BASE go to cNetObject, so the object's own protocol, linking
        // included, keeps working; the rest are only counted and their data is ignored.
        if (message.mMethod >= PARAMETER_BASE)
            ++mCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mCount = 0;
};

// Stores a 4-byte value and informs its one listener, as a strip's meter does.
class cBareMeter : public cPlainObject
{
public:
    explicit cBareMeter(const char *name) : cPlainObject(name, 2) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod < PARAMETER_BASE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // A message shorter than 4 bytes leaves the stored value as it was but is still published.
        if (message.GetLength() >= 4)
            mValue = message.GetDataBufferULONG(0);
        Publish(PARAMETER_BASE, message);
    }
    ULONG mValue = 0;
};

// Posts two messages per handle in either mode, so 128 handles give 256 messages a frame and the
// two meter benchmarks carry equal input. With pairs false both go to the single parameter of a
// cBareMeter.
void PostMeters(const std::vector<UWORD> &handles, bool pairs)
{
    cJTNetMessage message(4);
    message.SetLength(4);
    // The two words fill bytes 0-1 and 2-3, the four bytes that cBareMeter reads back as one
    // ULONG.
    message.SetDataBufferUWORD(0x1200, 0);
    message.SetDataBufferUWORD(0x1100, 2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    for (UWORD handle : handles)
    {
        message.mDestination = handle;
        message.mMethod = pairs ? cChannelStripControl::P_METER_LEFT : PARAMETER_BASE;
        SyscallSendMessage(message);
        message.mMethod = pairs ? cChannelStripControl::P_METER_RIGHT : PARAMETER_BASE;
        SyscallSendMessage(message);
    }
}

// Waits for the core to go idle; the deepest buffer seen on the way.
ULONG DrainAndPeak()
{
    // Polls without sleeping, so the peak is the highest sampled depth and a short spike between
    // two reads can be missed. A buffer that is already empty gives 0.
    ULONG peak = 0;
    for (ULONG depth; (depth = SyscallGetNumberOfMessagesInBuffer()) != 0;)
        peak = std::max(peak, depth);
    return peak;
}

// Channels, three banks and the sink, wired for the strip benchmarks. It needs a running core, so
// declare it after the cBenchCore; it is then destroyed first.
struct sStripRig
{
    std::unique_ptr<cSurfaceChannels> mChannels;
    std::unique_ptr<cBankSwitcher> mBanks[3];
    std::unique_ptr<cCountingSink> mSink;
    std::vector<UWORD> mHandles;

    sStripRig()
    {
        // Held for the whole constructor, so no message is dispatched to a half-built rig.
        cSyscallPollLocker lock;
        mChannels = std::make_unique<cSurfaceChannels>([] { return sSurfaceChannelsConfiguration(); }, 0);
        mChannels->InitialEnquiryComplete();
        mSink = std::make_unique<cCountingSink>();
        // Banks 0 and 1 both start at input 0 and bank 2 at input 12, so 24 different inputs fill
        // the 36 strips.
        const UBYTE firstInput[3] = {0, 0, 12};
        for (int b = 0; b < 3; ++b)
        {
            cBankSwitcher::sSetup setup;
            setup.mName = std::string("Strip Meter Bench Bank ") + char('1' + b);
            setup.mBank = eBank(b);
            setup.mStrips = BANK_STRIPS;
            setup.mStripOffset = UBYTE(b * BANK_STRIPS);
            // A raw pointer: the channels must outlive the banks.
            setup.mChannels = mChannels.get();
            setup.mMakeLinks = false;
            mBanks[b] = std::make_unique<cBankSwitcher>(setup);
            mBanks[b]->InitialEnquiryComplete();
            // Layer 0 shows 12 inputs; layer 1 the next 12.
            cJTNetMessage status(UWORD(2 + 2 * 6 * BANK_STRIPS));
            // Two header bytes, then a type and number pair for each of 12 strips on 6 layers: 2 +
            // 2 * 72 = 146 bytes.
            status.SetLength(UWORD(2 + 2 * 6 * BANK_STRIPS));
            status.SetDataBufferUBYTE(cBankSwitcher::VERSION, 0);
            status.SetDataBufferUBYTE(BANK_STRIPS, 1);
            for (int i = 0; i < 6 * BANK_STRIPS; ++i)
            {
                // Entries 0-23, the first two layers, are inputs; the other four layers get type
                // 0. Entry i sits at bytes 2 + 2i and 3 + 2i, so the last, 71, ends at byte 145.
                status.SetDataBufferUBYTE(i < 2 * BANK_STRIPS ? UBYTE(INPUT_CHANNEL) : 0, 2 + 2 * i);
                status.SetDataBufferUBYTE(UBYTE(firstInput[b] + i), 3 + 2 * i);
            }
            status.mMethod = M_ALL_SET_CURRENT_STORE;
            // Called directly rather than sent, so the bank has handled the layout before its
            // links are requested below.
            mBanks[b]->EntrypointMessage(status);
            // Strip s of each bank links to the same sink parameter, so the three banks share 12
            // parameters. That is enough because the sink only counts.
            for (UBYTE s = 0; s < BANK_STRIPS; ++s)
                RequestParameterLink(setup.mName, UWORD(0x1251 + s), SINK, UWORD(PARAMETER_BASE + s), false, false);
        }
        // Every input gets messages, shown or not, so a frame also includes the cost of strips on
        // no bank.
        for (int i = 0; i < INPUT_STRIPS; ++i)
            mHandles.push_back(mChannels->GetChannel(INPUT_CHANNEL, UBYTE(i))->GetHandle());
    }
    ~sStripRig()
    {
        cSyscallPollLocker lock;
        // The banks go before the channels they point to.
        for (auto &bank : mBanks)
            bank.reset();
        mChannels.reset();
        mSink.reset();
    }
};

void BM_StripMeterFrame(benchmark::State &state)
{
    cBenchCore core;
    sStripRig rig;
    // Lets the links finish first, so their setup is not timed as part of the first frame.
    WaitUntilBuilderIdle();
    ULONG peak = 0;
    double total = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        // Posted without the lock, so dispatch can start while messages are still being queued;
        // the depth is sampled only after the last post.
        PostMeters(rig.mHandles, true);
        peak = std::max(peak, DrainAndPeak());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // The library may run this function several times to settle the iteration count; the last
    // run's mean is the one kept.
    gStripFrameSeconds = total / double(state.iterations());
    state.counters["peak_depth"] = double(peak);
    // A running total over all frames of this run, not a count per frame.
    state.counters["informed"] = double(rig.mSink->mCount);
}

void BM_BareMeterBaseline(benchmark::State &state)
{
    cBenchCore core;
    std::vector<std::unique_ptr<cBareMeter>> meters;
    std::unique_ptr<cCountingSink> sink;
    std::vector<UWORD> handles;
    {
        cSyscallPollLocker lock;
        sink = std::make_unique<cCountingSink>();
        char name[64];
        for (int i = 0; i < INPUT_STRIPS; ++i)
        {
            // Links are requested by name, so each meter needs its own.
            std::snprintf(name, sizeof name, "Strip Meter Bench Bare %03d", i);
            meters.push_back(std::make_unique<cBareMeter>(name));
            handles.push_back(meters.back()->GetHandle());
            // As many informs as the shown strips make: 36 listeners.
            if (i < 3 * BANK_STRIPS)
                RequestParameterLink(name, PARAMETER_BASE, SINK, PARAMETER_BASE, false, false);
        }
    }
    WaitUntilBuilderIdle();
    ULONG peak = 0;
    double total = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        PostMeters(handles, false);
        peak = std::max(peak, DrainAndPeak());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    gBaselineFrameSeconds = total / double(state.iterations());
    state.counters["peak_depth"] = double(peak);
    // Declared last, this lock is released before the other locals are destroyed. The explicit
    // clear and reset therefore make the objects go while it is still held.
    cSyscallPollLocker lock;
    meters.clear();
    sink.reset();
}

double gLayerChangeSeconds = 0;

void BM_BankLayerChange(benchmark::State &state)
{
    cBenchCore core;
    sStripRig rig;
    WaitUntilBuilderIdle();
    UBYTE layer = 0;
    double total = 0;
    for (auto _ : state)
    {
        // Alternates 1, 0, 1 and so on, so each iteration is a real change: bank 0 moves between
        // inputs 0-11 and 12-23.
        layer = UBYTE(1 - layer);
        const auto start = std::chrono::steady_clock::now();
        {
            cSyscallPollLocker lock;
            rig.mBanks[0]->SetCurrentLayer(layer);
        }
        // Runs after the lock is released, since the queue cannot drain while dispatch is held.
        // The wait for the lock and the drain both count in the time.
        DrainAndPeak();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    gLayerChangeSeconds = total / double(state.iterations());
}
} // namespace

// Manual time makes the library report the seconds given to SetIterationTime instead of its own
// loop timing.
BENCHMARK(BM_StripMeterFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareMeterBaseline)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BankLayerChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Skips the ratio when the baseline did not run, which also avoids dividing by zero.
    if (gBaselineFrameSeconds > 0)
        std::printf("meter frame %.1f us, baseline %.1f us, ratio %.2f (target <= 1.5)\n", gStripFrameSeconds * 1e6,
                    gBaselineFrameSeconds * 1e6, gStripFrameSeconds / gBaselineFrameSeconds);
    std::printf("12-strip layer change %.3f ms (target < 2 ms)\n", gLayerChangeSeconds * 1e3);
    return 0;
}
