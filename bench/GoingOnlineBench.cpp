// The editor going online as a user takes it there, against a rack of the
// rack's own software on a loopback address of its own: from the Connect
// press on the connection page to the page showing Connected, and then a
// fader's trip each way while connected (a gain set on the unit as a
// console sets it, until the editor's own mirror tells a listener linked
// to it; a gain set through the editor, until the unit tells one). Beside
// them, the plain loopback round trip of one link, as LinkBench measures
// it: a fader trip crosses three links one way (this process's peer to the
// side it sets, the link between unit and editor, the other side to the
// peer's listener), a round trip and a half.
//
// Beside the click to Connected, where its time goes: the share of each
// state the connection manager passed through, from the moment the
// editor's trace line of a state is seen until the next one's (within a
// look of the page, CONNECTED_LOOK_MS).
//
// The unit and the editor (with the probe in its window) start once,
// before any timing, and end with the program, also on SIGINT or SIGTERM.
// Each figure is the median of its iterations (median_ms, median_us).
#include "Support/LoopbackLink.h"

#include "../tests/QVTEditor/Main/ProgramOnlineSupport.h"

#include "QVTCommon/Protocol/InputMixerProtocol.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

namespace GoingOnlineBench
{
using namespace ProgramFixture;

constexpr char UNIT_NAME[] = "Bench Rack";
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// Two fader positions of input 1, as gain words; each trip moves the fader
// from one to the other, so that every set is a change the unit passes on.
const std::vector<UBYTE> FADER_POSITIONS[] = {{0x7A, 0x10}, {0x6C, 0x20}};
// Looks at the page this often while it connects: a look is a request the
// window's thread answers, so a shorter pause would slow what it times.
constexpr int CONNECTED_LOOK_MS = 20;
constexpr char LISTENER[] = "Going Online Bench Listener";

double gConnectMs = 0, gUnitToEditorUs = 0, gEditorToUnitUs = 0, gLoopbackUs = 0;
// Each state's time, summed over the timed connects, in the order the
// first connect entered them.
std::vector<std::pair<std::string, double>> gStateMs;
double gStatesTotalMs = 0;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The children's ids, for the signal handler: a benchmark broken off with
// Ctrl-C ends them too instead of leaving them running.
volatile sig_atomic_t gChildren[2] = {0, 0};

void EndChildrenAndLeave(int number)
{
    for (const sig_atomic_t child : gChildren)
        if (child > 0)
            ::kill(pid_t(child), SIGKILL);
    ::signal(number, SIG_DFL);
    ::raise(number);
}

// The unit and the editor, on ports, homes and a loopback address of their
// own, the editor's System tab open. Gone (both programs ended) with it.
class cOnlineRig
{
public:
    cOnlineRig() = default;
    ~cOnlineRig()
    {
        mProbe.reset();
        // The editor first: it leaves the unit as a user's editor would.
        for (std::unique_ptr<cRunningProgram> *program : {&mProgram, &mUnit})
        {
            if (*program && !(*program)->Stop())
                std::fprintf(stderr, "a program did not end cleanly: %s\n",
                             (*program)->Output().right(2000).constData());
            program->reset();
        }
        gChildren[0] = gChildren[1] = 0;
    }
    cOnlineRig(const cOnlineRig &) = delete;
    cOnlineRig &operator=(const cOnlineRig &) = delete;

    // Starts both and opens the System tab; what failed, or nothing.
    std::string Start()
    {
        if (!mHome.isValid() || !mTemp.isValid() || !mUnitHome.isValid() || mPort == 0 || mProbePort == 0 ||
            mDiscovery.first == 0 || mUnitAddress.isNull())
            return "no free home, port or loopback address";
        const sProgramToRun editor = KalixVantorAt(mHome.path(), mTemp.path(), mPort, false);
        mUnit = std::make_unique<cRunningProgram>(Online::TestUnit(editor.mEnvironment, mUnitHome.path(),
                                                                   mUnitAddress, QString::fromLatin1(UNIT_NAME), {},
                                                                   mDiscovery.first, mDiscovery.second));
        gChildren[0] = sig_atomic_t(mUnit->Process().processId());
        if (auto running = mUnit->Running(); !running)
            return std::string("the unit did not start: ") + running.message();
        mProgram = std::make_unique<cRunningProgram>(
            Online::WithProbe(editor, mProbePort, mDiscovery.first, mDiscovery.second));
        gChildren[1] = sig_atomic_t(mProgram->Process().processId());
        if (auto running = mProgram->Running(); !running)
            return std::string("the editor did not start: ") + running.message();
        if (auto built = mProgram->WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS); !built)
            return std::string("the editor built no interface: ") + built.message();
        mProbe = std::make_unique<cProgramProbe>(mProbePort, std::vector<cRunningProgram *>{mProgram.get(), mUnit.get()});
        if (auto offline = mProbe->WaitFor("connectionPage", "connection", "0"); !offline)
            return offline.message();
        if (auto open = Online::OpenSystemTab(*mProbe); !open)
            return open.message();
        return {};
    }

    // Back to Offline, once the page and the connection manager say so.
    ::testing::AssertionResult GoOffline()
    {
        if (mProbe->Get("connectionPage", "connection") != "0")
            if (auto pressed = mProbe->Call("connectionPage", "disconnectPressed"); !pressed)
                return pressed;
        if (auto offline = mProbe->WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS); !offline)
            return offline;
        return mProbe->WaitFor("connectionPage", "backEnd.connectionState", "0", ONLINE_LIMIT_MS);
    }

    // Online, however it was left.
    ::testing::AssertionResult GoOnline()
    {
        if (mProbe->Get("connectionPage", "connection") == "2")
            return ::testing::AssertionSuccess();
        if (auto offline = GoOffline(); !offline)
            return offline;
        return Online::ConnectTo(*mProbe, UNIT_NAME);
    }

    cProgramProbe &Probe() { return *mProbe; }
    cRunningProgram &Editor() { return *mProgram; }
    quint16 EditorPort() const { return mPort; }
    std::string UnitPrefix() const { return mUnitAddress.toString().toStdString() + "/"; }

private:
    QTemporaryDir mHome;
    QTemporaryDir mTemp;
    QTemporaryDir mUnitHome;
    quint16 mPort = FreeLoopbackPortForChild();
    quint16 mProbePort = FreeTcpPort();
    std::pair<quint16, quint16> mDiscovery = FreeDiscoveryPorts();
    QHostAddress mUnitAddress = FreeUnitAddress(2);
    std::unique_ptr<cRunningProgram> mUnit;
    std::unique_ptr<cRunningProgram> mProgram;
    std::unique_ptr<cProgramProbe> mProbe;
};

std::unique_ptr<cOnlineRig> gRig;
std::string gRigFailure;

// The rig, started by the first benchmark that needs it (outside its
// timing), or nothing once it could not start.
cOnlineRig *Rig(benchmark::State &state)
{
    if (!gRig && gRigFailure.empty())
    {
        auto rig = std::make_unique<cOnlineRig>();
        gRigFailure = rig->Start();
        if (gRigFailure.empty())
            gRig = std::move(rig);
        else
            std::fprintf(stderr, "going online is not timed: %s\n", gRigFailure.c_str());
    }
    if (!gRig)
        state.SkipWithError(gRigFailure.c_str());
    return gRig.get();
}

bool StartsWith(const std::vector<UBYTE> &payload, const std::vector<UBYTE> &start)
{
    return payload.size() >= start.size() && std::equal(start.begin(), start.end(), payload.begin());
}

// The states the editor's trace names from `from` on, each with when it was
// first seen; reads what the editor printed since the last look.
class cStateWatch
{
public:
    cStateWatch(cRunningProgram &editor, std::chrono::steady_clock::time_point start)
        : mEditor(editor), mStart(start), mScanned(editor.Output().size())
    {
    }
    void Look()
    {
        constexpr char STATE[] = "Remote connection: ";
        const QByteArray &output = mEditor.Output();
        const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mStart).count();
        int at = output.indexOf(STATE, mScanned);
        for (; at >= 0; at = output.indexOf(STATE, at + 1))
        {
            const int begin = at + int(sizeof STATE - 1);
            const int end = output.indexOf('\t', begin);
            if (end < 0)
                break;
            mEntered.emplace_back(output.mid(begin, end - begin).toStdString(), now);
            mScanned = end;
        }
    }
    // Each state's time until the next one was entered; the last (the
    // connected state) has none.
    void AddTo(std::vector<std::pair<std::string, double>> &total) const
    {
        auto add = [&](const std::string &name, double ms) {
            auto found = std::find_if(total.begin(), total.end(),
                                      [&](const std::pair<std::string, double> &known) { return known.first == name; });
            if (found == total.end())
                total.emplace_back(name, ms);
            else
                found->second += ms;
        };
        if (!mEntered.empty())
            add("(the press, until a state is seen)", mEntered.front().second);
        for (size_t i = 0; i + 1 < mEntered.size(); ++i)
            add(mEntered[i].first, mEntered[i + 1].second - mEntered[i].second);
    }

private:
    cRunningProgram &mEditor;
    std::chrono::steady_clock::time_point mStart;
    int mScanned;
    std::vector<std::pair<std::string, double>> mEntered;
};

void BM_ClickToConnected(benchmark::State &state)
{
    cOnlineRig *rig = Rig(state);
    if (!rig)
        return;
    cProgramProbe &probe = rig->Probe();
    probe.PauseBetweenLooks(CONNECTED_LOOK_MS);
    std::vector<double> times;
    for (auto _ : state)
    {
        ::testing::AssertionResult ready = rig->GoOffline();
        if (ready)
            ready = Online::Choose(probe, UNIT_NAME);
        if (!ready)
        {
            state.SkipWithError(ready.message());
            break;
        }
        probe.Drain();
        const auto start = std::chrono::steady_clock::now();
        cStateWatch watch(rig->Editor(), start);
        ::testing::AssertionResult connected = probe.Call("connectionPage", "connectPressed");
        if (connected)
            connected = probe.WaitFor("connectionPage", "connection", "2", ONLINE_LIMIT_MS, [&] {
                Online::AnswerPrompts(probe);
                probe.Drain();
                watch.Look();
            });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!connected)
        {
            state.SkipWithError(connected.message());
            break;
        }
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1e3);
        // The connected state's line may come a look after the page.
        probe.Drain();
        watch.Look();
        watch.AddTo(gStateMs);
        gStatesTotalMs += seconds * 1e3;
    }
    probe.PauseBetweenLooks(100);
    gConnectMs = Median(times);
    state.counters["median_ms"] = gConnectMs;
}

// One side's mixer found by a peer of this process, the other side's
// linked to a listener of the same peer: a fader set on the first, timed
// until the listener hears it.
struct sFaderTrip
{
    std::string mSetOn;   // "host/name" of the mixer the fader is set on
    quint16 mSetPort;     // its unit's message port
    std::string mHeardOn; // "host/name" of the mixer whose listener hears it
    quint16 mHeardPort;
};

void TimeFaderTrips(benchmark::State &state, cOnlineRig &rig, const sFaderTrip &trip, double &median)
{
    if (auto online = rig.GoOnline(); !online)
    {
        state.SkipWithError(online.message());
        return;
    }
    const UWORD gain = InputMixerProtocol::MainGain(0);
    std::vector<double> times;
    {
        // The peer's links take the message port that is set when each is
        // opened: the ear's to one unit, the finder's to the other.
        cPeerUnit peer(trip.mHeardPort);
        std::vector<UBYTE> now;
        cParameterEar ear(trip.mHeardOn, gain, LISTENER);
        if (!cPeerUnit::WaitUntil([&] { return ear.Heard([](const std::vector<UBYTE> &) { return true; }, now); }))
        {
            state.SkipWithError("the listener's link never brought the fader's value");
            return;
        }
        cNetworkConnection::SetRemoteTcpPort(trip.mSetPort);
        cNameFinder &finder = peer.Finder();
        const UWORD mixer = finder.Find(trip.mSetOn);
        if (mixer == INVALID_HANDLE)
        {
            state.SkipWithError("the mixer to set the fader on was not found");
            return;
        }
        // The first set must move the fader from where it stands.
        size_t next = StartsWith(now, FADER_POSITIONS[0]) ? 1 : 0;
        const auto limit = std::chrono::milliseconds(WaitLimits::ConditionMs());
        std::vector<UBYTE> last;
        for (auto _ : state)
        {
            const std::vector<UBYTE> &position = FADER_POSITIONS[next];
            next = 1 - next;
            auto arrived = [&](const std::vector<UBYTE> &heard) { return StartsWith(heard, position); };
            ear.Forget();
            const auto start = std::chrono::steady_clock::now();
            finder.Send(mixer, finder, gain, position);
            bool heard = false;
            while (!(heard = ear.Heard(arrived, last)) && std::chrono::steady_clock::now() - start < limit)
            {
                QCoreApplication::processEvents(QEventLoop::AllEvents);
                std::this_thread::yield();
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!heard)
            {
                state.SkipWithError("the fader's move was not heard on the other side");
                break;
            }
            state.SetIterationTime(seconds);
            times.push_back(seconds * 1e6);
            // Whatever the programs printed meanwhile, so that neither stops
            // on a full pipe.
            rig.Probe().Drain();
        }
    }
    median = Median(times);
    state.counters["median_us"] = median;
}

// From the unit to the editor's mirror, or from the editor to the unit.
void BM_Fader(benchmark::State &state, bool fromTheUnit)
{
    cOnlineRig *rig = Rig(state);
    if (!rig)
        return;
    const std::string unit = rig->UnitPrefix() + InputMixerProtocol::OBJECT_NAME;
    const std::string editor = std::string("127.0.0.1/") + InputMixerProtocol::OBJECT_NAME;
    const quint16 unitPort = cJTNetTCPServer::JTNET_TCP_PORT;
    if (fromTheUnit)
        TimeFaderTrips(state, *rig, {unit, unitPort, editor, rig->EditorPort()}, gUnitToEditorUs);
    else
        TimeFaderTrips(state, *rig, {editor, rig->EditorPort(), unit, unitPort}, gEditorToUnitUs);
}

// LinkBench's round trip, on a link of this process to itself: made and
// gone inside the benchmark, before any peer of the online ones runs.
void BM_LoopbackRoundTrip(benchmark::State &state)
{
    cLoopbackLink link;
    if (!link.Made())
    {
        state.SkipWithError("loopback link could not be made");
        return;
    }
    gLoopbackUs = link.TimeRoundTrips(state);
}
// In the order they run: the loopback link comes and goes before the peer
// of the fader trips makes a core of its own.
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ClickToConnected)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK_CAPTURE(BM_Fader, UnitToEditor, true)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Fader, EditorToUnit, false)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->UseManualTime();
} // namespace GoingOnlineBench

int main(int argc, char **argv)
{
    using namespace GoingOnlineBench;
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        ::signal(number, EndChildrenAndLeave);
    benchmark::RunSpecifiedBenchmarks();
    gRig.reset();
    benchmark::Shutdown();
    // Only what ran: a filter or a failure leaves the others out.
    if (gConnectMs > 0)
        std::printf("click to Connected (median): %.0f ms\n", gConnectMs);
    if (gStatesTotalMs > 0)
    {
        std::printf("where it goes (share of all timed connects):\n");
        for (const auto &[name, ms] : gStateMs)
            std::printf("  %-45s %5.1f %%\n", name.c_str(), 100.0 * ms / gStatesTotalMs);
    }
    if (gUnitToEditorUs > 0 && gEditorToUnitUs > 0)
        std::printf("fader (median): unit to editor %.0f us, editor to unit %.0f us\n", gUnitToEditorUs,
                    gEditorToUnitUs);
    if (gLoopbackUs > 0)
        std::printf("loopback round trip of one link (median): %.1f us\n", gLoopbackUs);
    if (gLoopbackUs > 0 && gUnitToEditorUs > 0 && gEditorToUnitUs > 0)
        std::printf("the fader trips are %.1fx and %.1fx of it\n", gUnitToEditorUs / gLoopbackUs,
                    gEditorToUnitUs / gLoopbackUs);
    return gRigFailure.empty() ? 0 : 1;
}
