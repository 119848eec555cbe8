// What the connection page says about how a connection ended, in the real
// window against test units: nothing after the user's own Disconnect; the
// wait notice while a unit is silent, gone when it speaks again; the loss,
// naming the unit and its address, once its time has run out, there for a
// user who was on the Main tab meanwhile; and nothing of it on the next
// connection. A unit falls silent as one whose cable is pulled: its process
// is stopped (SIGSTOP), its links stay open and only the keep-alives stop.
#include "ProgramOnline.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace ProgramFixture
{
namespace ProgramOnlineNoticesTest
{
constexpr char LOSS[] = "Connection to the VodAzuv lost at ";
constexpr char WAIT_NOTICE[] = "The network is slow: please wait";

// A unit and the editor, booted, and the probe in the editor's window.
// The unit a case stops goes on again whatever fails, so that it can end.
class cNoticesRig
{
public:
    cNoticesRig(const sProgramToRun &unit, const sProgramToRun &program, quint16 probePort)
        : mUnit(unit), mProgram(program), mProbe(probePort, {&mProgram, &mUnit})
    {
    }
    ~cNoticesRig() { mUnit.Signal(SIGCONT); }
    cNoticesRig(const cNoticesRig &) = delete;
    cNoticesRig &operator=(const cNoticesRig &) = delete;

    // Both up, and the user on the System tab.
    ::testing::AssertionResult Ready()
    {
        if (auto running = mUnit.Running(); !running)
            return running;
        if (auto built = InterfaceBuilt(mProgram); !built)
            return built;
        return Online::OpenSystemTab(mProbe);
    }
    cRunningProgram &Unit() { return mUnit; }
    cRunningProgram &Program() { return mProgram; }
    cProgramProbe &Probe() { return mProbe; }

private:
    cRunningProgram mUnit;
    cRunningProgram mProgram;
    cProgramProbe mProbe; // gone before the programs
};

// Nothing a connection reported is left on the connected page.
::testing::AssertionResult NoNoticeOfAnEarlierConnection(cProgramProbe &probe)
{
    for (const char *notice : {"connectionLossNotice", "connectionSurfaceLost", "connectionTTLNotice"})
        if (probe.Get(notice, "visible") != "false")
            return ::testing::AssertionFailure() << notice << " shows: " << probe.LastAnswer().constData();
    if (probe.Get("connectionPage", "lossNotice") != "")
        return ::testing::AssertionFailure() << "loss notice " << probe.LastAnswer().constData();
    return ::testing::AssertionSuccess();
}

using Online::DisconnectedWithoutANotice;

// The loss on the offline page as the user finds it on the System tab:
// the unit's name and address, then the loss and its time.
::testing::AssertionResult TellsOfTheLoss(cProgramProbe &probe, const QByteArray &unit, const QHostAddress &address)
{
    if (auto shown = probe.WaitFor("connectionFailure", "visible", "true"); !shown)
        return shown;
    const QByteArray text = probe.Get("connectionFailureText", "text");
    // The probe answers a line a time: a line break comes as "\n".
    const QByteArray named = unit + " (" + address.toString().toLatin1() + ")\\n" + LOSS;
    if (!text.startsWith(named) || text.size() != named.size() + int(std::strlen("hh:mm:ss")))
        return ::testing::AssertionFailure() << "the notice reads \"" << text.constData() << "\", not \""
                                             << named.constData() << "hh:mm:ss\"";
    return ::testing::AssertionSuccess();
}

// Seconds since `timer` started, for the trace of a case.
double Seconds(const QElapsedTimer &timer)
{
    return double(timer.elapsed()) / 1000.0;
}

// A rack alone. Disconnect shows nothing. Connected again, the user goes
// to the Main tab and the rack falls silent: the wait notice is on the
// connected page when the user comes to it, and goes when the rack speaks
// again. Silent once more, the rack is lost after its time to live: the
// user, on the Main tab again, finds the loss on the System tab, and the
// connection that follows starts with none of the notices.
TEST_F(KalixVantorOnline, ARackThatFallsSilentIsWaitedForThenLostAndNothingOfItStays)
{
    cNoticesRig rig(TestUnit(QStringLiteral("Stage Rack")), OnlineKalixVantor(), mProbePort);
    ASSERT_TRUE(rig.Ready());
    cRunningProgram &unit = rig.Unit();
    cRunningProgram &program = rig.Program();
    cProgramProbe &probe = rig.Probe();
    const int from = program.Output().size();

    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    EXPECT_TRUE(DisconnectedWithoutANotice(probe));

    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.WaitFor("systemTab", "visible", "false"));

    // Silent: warned about five seconds after the last keep-alive, still
    // connected.
    QElapsedTimer silent;
    ASSERT_TRUE(unit.Signal(SIGSTOP));
    silent.start();
    ASSERT_TRUE(probe.WaitFor("connectionPage", "ttlWarning", "true", ONLINE_LIMIT_MS));
    const double warnedAfter = Seconds(silent);
    EXPECT_GE(warnedAfter, 2.5) << "warned before five keep-alives were missed";
    EXPECT_EQ(probe.Get("connectionPage", "connection"), "2");
    ASSERT_TRUE(OpenSystemTab(probe));
    EXPECT_EQ(probe.Get("connectionTTLNotice", "visible"), "true");
    EXPECT_EQ(probe.Get("connectionTTLNotice", "text"), WAIT_NOTICE);
    // Speaking again before its time ran out: the notice goes, the
    // connection stays.
    ASSERT_TRUE(unit.Signal(SIGCONT));
    EXPECT_TRUE(probe.WaitFor("connectionTTLNotice", "visible", "false", ONLINE_LIMIT_MS));
    EXPECT_EQ(probe.Get("connectionPage", "connection"), "2");
    EXPECT_EQ(probe.Get("connectionFailure", "visible"), "false");

    // Silent for good, with the user on the Main tab.
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.WaitFor("systemTab", "visible", "false"));
    ASSERT_TRUE(unit.Signal(SIGSTOP));
    silent.restart();
    ASSERT_TRUE(probe.WaitFor("connectionPage", "ttlWarning", "true", ONLINE_LIMIT_MS));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    const double lostAfter = Seconds(silent);
    EXPECT_GE(lostAfter, 24.0) << "lost before its thirty seconds to live";
    printf("warned after %.1f s, lost after %.1f s of silence\n", warnedAfter, lostAfter);
    fflush(stdout);
    EXPECT_EQ(probe.Get("systemTab", "visible"), "false") << "the loss took the user to the System tab";
    ASSERT_TRUE(OpenSystemTab(probe));
    EXPECT_TRUE(TellsOfTheLoss(probe, "Stage Rack", mRackAddress));

    // The unit speaks again and is connected anew: nothing of the loss.
    ASSERT_TRUE(unit.Signal(SIGCONT));
    ASSERT_TRUE(ConnectTo(probe, "Stage Rack")) << program.Output().right(4000).constData();
    EXPECT_TRUE(NoNoticeOfAnEarlierConnection(probe));
    EXPECT_TRUE(DisconnectedWithoutANotice(probe));
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}

// A console, surface and rack in one unit, falls silent while the user is
// on the Main tab: both links run out of time, the loss names the surface
// the user connected to, and the next connection shows neither the loss nor
// the surface's.
TEST_F(KalixVantorOnline, AConsoleThatFallsSilentIsLostAndTheNextConnectionStartsClear)
{
    const QHostAddress surfaceAddress = FreeUnitAddress(3);
    ASSERT_FALSE(surfaceAddress.isNull());
    cNoticesRig rig(ConsoleUnit(surfaceAddress), OnlineKalixVantor(), mProbePort);
    ASSERT_TRUE(rig.Ready());
    cRunningProgram &unit = rig.Unit();
    cRunningProgram &program = rig.Program();
    cProgramProbe &probe = rig.Probe();
    const int from = program.Output().size();

    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();
    ASSERT_TRUE(probe.Click("tabTitle0"));
    ASSERT_TRUE(probe.WaitFor("systemTab", "visible", "false"));
    ASSERT_TRUE(unit.Signal(SIGSTOP));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "ttlWarning", "true", ONLINE_LIMIT_MS));
    ASSERT_TRUE(probe.WaitFor("connectionPage", "connection", "0", ONLINE_LIMIT_MS));
    ASSERT_TRUE(OpenSystemTab(probe));
    EXPECT_TRUE(TellsOfTheLoss(probe, "Stage Surface", surfaceAddress));

    ASSERT_TRUE(unit.Signal(SIGCONT));
    ASSERT_TRUE(ConnectTo(probe, "Stage Surface")) << program.Output().right(4000).constData();
    EXPECT_TRUE(NoNoticeOfAnEarlierConnection(probe));
    EXPECT_TRUE(DisconnectedWithoutANotice(probe));
    probe.Drain();
    EXPECT_TRUE(NoErrorsBeyond(program.Output(), from));
}
} // namespace ProgramOnlineNoticesTest
} // namespace ProgramFixture
