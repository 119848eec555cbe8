// The touch screen's start once the units have answered: from the holder's
// InitialEnquiryComplete until the name and colour store has made its 1,056
// links to the units' per-type name and colour objects (stand-ins here) and
// every stand-in has answered its link with a value. Beside it a baseline of
// 1,056 answered links between two bare net objects through the same system
// builder.
#include "NetObjectShapeBench.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QApplication>

#include <atomic>

namespace
{
using namespace NetObjectShapeBench;

constexpr int LINKS = cUINameColourManager::NUMBER_OF_PARAMETERS;

std::atomic<int> gAnswered{0};

// A unit's per-type object: answers every sync link at once with a value
// that reads both as a one-character name and as a valid colour.
class cAnsweringObject : public cNetObject
{
public:
    cAnsweringObject(const char *name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cAnsweringObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(3, 0);
        mMessage.SetDataBufferUBYTE(0, 1);
        SendReply(connectionId, handle, destinationMethod);
        gAnswered.fetch_add(1, std::memory_order_release);
    }
};

// Until every link is answered and every answer handled.
void WaitUntilAnswered()
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (gAnswered.load(std::memory_order_acquire) < LINKS || SyscallGetNumberOfMessagesInBuffer() != 0)
    {
        if (std::chrono::steady_clock::now() > limit)
        {
            cSyscallPollLocker lock;
            const sParameterLinkingCommand head = gSystemBuilder->GetHead();
            std::fprintf(stderr, "Only %d of %d links answered; the builder waits on \"%s\" to \"%s\"\n",
                         gAnswered.load(), LINKS, head.mSourcePath, head.mDestinationPath);
            std::abort();
        }
        std::this_thread::yield();
    }
}

template <class tWork> void TimeUntilAnswered(benchmark::State &state, tWork work)
{
    gAnswered = 0;
    const auto start = std::chrono::steady_clock::now();
    work();
    WaitUntilAnswered();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_HolderNameColourLinks(benchmark::State &state)
{
    using namespace ChannelNameColourProtocol;
    cBenchCore core;
    std::vector<std::unique_ptr<cAnsweringObject>> standIns;
    std::vector<std::unique_ptr<cPlainObject>> peers;
    {
        cSyscallPollLocker lock;
        for (const char *name : {INPUT_OBJECT, MONO_GROUP_OBJECT, STEREO_GROUP_OBJECT, MONO_AUX_OBJECT,
                                 STEREO_AUX_OBJECT, MONO_FX_SEND_OBJECT, STEREO_FX_SEND_OBJECT, MAIN_OBJECT,
                                 MONO_MATRIX_OBJECT, STEREO_MATRIX_OBJECT, FX_RETURN_OBJECT, DCA_OBJECT,
                                 MONITOR_OBJECT, MIDI_STRIP_OBJECT})
            standIns.push_back(std::make_unique<cAnsweringObject>(name, 256));
    }
    // The other peers the holder's objects link to (the units' date and
    // time, profile, role and preferences objects and the like).
    StandInForMissingPeers([] { cUIManagerHolder::Instance()->InitialEnquiryComplete(); },
                           [] { cUIManagerHolder::DeleteInstance(); }, peers);
    state.counters["peers"] = double(peers.size());
    for (auto _ : state)
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        TimeUntilAnswered(state, [&] { holder->InitialEnquiryComplete(); });
        cUIManagerHolder::DeleteInstance();
        WaitUntilBuilderIdle();
    }
    cSyscallPollLocker lock;
    standIns.clear();
    peers.clear();
}

void BM_BareLinksBaseline(benchmark::State &state)
{
    cBenchCore core;
    std::unique_ptr<cAnsweringObject> source;
    std::unique_ptr<cPlainObject> sink;
    for (auto _ : state)
    {
        TimeUntilAnswered(state, [&] {
            cSyscallPollLocker lock;
            source = std::make_unique<cAnsweringObject>("Bare Source", LINKS);
            sink = std::make_unique<cPlainObject>("Bare Sink", LINKS);
            for (UWORD p = 0; p < LINKS; ++p)
                RequestParameterLink("Bare Source", UWORD(PARAMETER_BASE + p), "Bare Sink",
                                     UWORD(PARAMETER_BASE + p), true, false);
        });
        cSyscallPollLocker lock;
        source.reset();
        sink.reset();
    }
}

BENCHMARK(BM_HolderNameColourLinks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLinksBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

class cHolderReporter : public cComparingReporter
{
protected:
    void PrintComparisons() override
    {
        const double holder = mSeconds["BM_HolderNameColourLinks"];
        const double baseline = mSeconds["BM_BareLinksBaseline"];
        if (baseline > 0)
            printf("%d name/colour links: holder %.3f ms, baseline %.3f ms; ratio %.2fx (target at most 1.5x and "
                   "under 1 s)\n",
                   LINKS, holder * 1e3, baseline * 1e3, holder / baseline);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // No sockets' switch drivers: the touch screen's socket switches are not
    // part of this start.
    cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    cHolderReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
