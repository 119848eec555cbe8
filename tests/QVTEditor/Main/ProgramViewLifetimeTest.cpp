// No net object outlives its view: the real program, booted once, opens and
// closes every screen of the window's tour as a user does, and after each
// close the program's registry holds the net objects it held before the
// screen was opened, by count and by name.
//
// A menu handler builds its form the first time the form is shown and keeps
// it from then on, until the handler itself goes; a screen's first opening
// may therefore leave its form's objects behind by design. So each screen is
// opened and closed twice, and what the registry holds after the second
// close must be what it held after the first. A last lap over every screen
// then ends on the starting screen with the registry as it was before the
// lap, which also catches a screen that leaves objects only when it is left
// for another.
//
// What a configuration change rebuilds (the strips, their mirrors and the
// pages made for them) is rebuilt again when the configuration goes back:
// the registry then holds what it held before the first change.
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramPeerMessages.h"
#include "ProgramSafesPeer.h"
#include "ProgramVirtualDisplay.h"
#include "ProgramWindowTourStops.h"

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMap>
#include <QThread>

namespace ProgramFixture
{
namespace ProgramViewLifetimeTest
{
constexpr char VIEW_LIFETIME_INTERFACE_BUILT[] = "UID Complete in:";
// Looks at the registry this far apart, and this many equal looks in a row
// say that what a close deletes (later, from the event loop or the dispatch
// thread) has gone.
constexpr int VIEW_LIFETIME_LOOK_MS = 200;
constexpr int VIEW_LIFETIME_STABLE_LOOKS = 5;

// The registered net objects by name, with how many of each name (objects
// without a name share the empty one).
struct sRegistry
{
    bool mRead = false;
    int mObjects = 0;
    QMap<QByteArray, int> mNames;
};

sRegistry ReadRegistry(cProgramProbe &probe)
{
    sRegistry registry;
    const QList<QByteArray> answer = probe.Ask({"registry", "names"});
    if (answer.isEmpty())
        return registry;
    registry.mRead = true;
    registry.mObjects = answer[0].toInt();
    for (int i = 1; i < answer.size(); ++i)
        ++registry.mNames[answer[i]];
    return registry;
}

// What `now` holds beyond `before`, one line a name.
QByteArray Beyond(const sRegistry &now, const sRegistry &before)
{
    QByteArray lines;
    for (auto name = now.mNames.cbegin(); name != now.mNames.cend(); ++name)
    {
        const int more = name.value() - before.mNames.value(name.key());
        if (more > 0)
            lines += "  \"" + name.key() + "\" x" + QByteArray::number(more) + '\n';
    }
    return lines.isEmpty() ? QByteArray("  (none)\n") : lines;
}

// How many objects the registry holds, or -1 when it could not be read: a
// look that needs no names asks for none, as the program gathers every name
// of its registry for a look that does.
int RegistryCount(cProgramProbe &probe)
{
    const QList<QByteArray> answer = probe.Ask({"registry"});
    bool ok = false;
    const int objects = answer.value(0).toInt(&ok);
    return ok ? objects : -1;
}

// The registry once it has held one count for several looks in a row.
sRegistry SettledRegistry(cProgramProbe &probe)
{
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        int last = RegistryCount(probe);
        int equal = 0;
        while (last >= 0 && equal < VIEW_LIFETIME_STABLE_LOOKS && waited.elapsed() < WaitLimits::ConditionMs())
        {
            probe.Drain();
            QThread::msleep(VIEW_LIFETIME_LOOK_MS);
            const int next = RegistryCount(probe);
            equal = next >= 0 && next == last ? equal + 1 : 0;
            last = next;
        }
        // The names, read once the count has held; a count that moved
        // meanwhile is waited for again.
        sRegistry settled = ReadRegistry(probe);
        if (!settled.mRead || settled.mObjects == last || waited.elapsed() >= WaitLimits::ConditionMs())
            return settled;
    }
}

// Waits until the registry holds as many objects as `expected`, then until
// it stays so; fails naming what it holds beyond `expected`, and what it
// lacks, when it never does.
::testing::AssertionResult RegistryReturnsTo(cProgramProbe &probe, const sRegistry &expected, const char *after)
{
    sRegistry now = ReadRegistry(probe);
    QElapsedTimer waited;
    waited.start();
    while (now.mRead && waited.elapsed() < WaitLimits::ConditionMs())
    {
        if (now.mObjects == expected.mObjects)
        {
            now = SettledRegistry(probe);
            if (now.mObjects == expected.mObjects)
                break;
        }
        probe.Drain();
        QThread::msleep(VIEW_LIFETIME_LOOK_MS);
        now = ReadRegistry(probe);
    }
    if (!now.mRead)
        return ::testing::AssertionFailure() << "registry not read: " << probe.LastAnswer().constData();
    if (now.mObjects == expected.mObjects && now.mNames == expected.mNames)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << after << ": " << now.mObjects << " net objects, not "
                                         << expected.mObjects << "\nleft over:\n"
                                         << Beyond(now, expected).constData() << "gone:\n"
                                         << Beyond(expected, now).constData();
}

// Opens the stop's screen with one click on its key, then closes it as a
// user does: a latched key is clicked again, and Home brings the starting
// screen back.
::testing::AssertionResult OpenAndClose(cProgramProbe &probe, const WindowTourStops::sStop &stop)
{
    for (const QByteArray &key : {stop.mKey, QByteArray("homeButton")})
        if (::testing::AssertionResult shown = probe.WaitFor(key, "visible", "true", WaitLimits::ConditionMs()); !shown)
            return shown;
    if (::testing::AssertionResult clicked = probe.Click(stop.mKey); !clicked)
        return clicked;
    // A mode key lights once its area shows; a latching key that opens
    // something stays down until clicked again (one that finds nothing to
    // act on springs back by itself).
    if (stop.mModeKey)
    {
        if (::testing::AssertionResult lit = probe.WaitFor(stop.mKey, "on", "true", WaitLimits::ConditionMs()); !lit)
            return lit;
    }
    else if (probe.Get(stop.mKey, "latching") == "true")
    {
        if (stop.mChanges)
            if (::testing::AssertionResult down = probe.WaitFor(stop.mKey, "on", "true", WaitLimits::ConditionMs()); !down)
                return down;
        if (probe.Get(stop.mKey, "on") == "true")
        {
            if (::testing::AssertionResult clicked = probe.Click(stop.mKey); !clicked)
                return clicked;
            if (::testing::AssertionResult up = probe.WaitFor(stop.mKey, "on", "false", WaitLimits::ConditionMs()); !up)
                return up;
        }
    }
    return probe.Click("homeButton");
}
} // namespace ProgramViewLifetimeTest

class KalixVantorViewLifetime : public KalixVantorProgram
{
protected:
    // The program's own window once it has grown the touch screen's picture
    // into the working screen: where every case starts.
    ::testing::AssertionResult OnTheWorkingScreen(cRunningProgram &program, cProgramProbe &probe)
    {
        if (!program.Running())
            return ::testing::AssertionFailure() << "the program did not start";
        if (!program.WaitForOutput(ProgramViewLifetimeTest::VIEW_LIFETIME_INTERFACE_BUILT, START_LIMIT_MS))
            return ::testing::AssertionFailure() << "the interface was never built";
        if (::testing::AssertionResult opener = probe.WaitFor("touchScreenOpener", "visible", "true"); !opener)
            return opener;
        if (::testing::AssertionResult clicked = probe.Click("touchScreenOpener"); !clicked)
            return clicked;
        return probe.WaitFor("workingTouchScreen", "visible", "true", WaitLimits::ConditionMs());
    }

    quint16 mProbePort = FreeTcpPort();
};

TEST_F(KalixVantorViewLifetime, EveryScreenClosedLeavesTheRegistryAsItWas)
{
    using namespace ProgramViewLifetimeTest;
    ASSERT_NE(mProbePort, 0);
    ProgramVirtualDisplay::SkipInitialSetup(mHome.path());
    cRunningProgram program(Online::WithProbe(KalixVantor(), mProbePort));
    cProgramProbe probe(mProbePort, {&program});
    // The working screen is the starting screen of every lap.
    ASSERT_TRUE(OnTheWorkingScreen(program, probe));
    const sRegistry booted = SettledRegistry(probe);
    ASSERT_TRUE(booted.mRead) << probe.LastAnswer().constData();
    ASSERT_GT(booted.mObjects, 0);
    int named = 0;
    for (int objects : booted.mNames)
        named += objects;
    ASSERT_EQ(named, booted.mObjects) << "every registered object is answered with its name";

    for (const WindowTourStops::sStop &stop : WindowTourStops::STOPS)
    {
        SCOPED_TRACE(stop.mScreen);
        ASSERT_TRUE(OpenAndClose(probe, stop));
        const sRegistry firstClosed = SettledRegistry(probe);
        ASSERT_TRUE(firstClosed.mRead) << probe.LastAnswer().constData();
        ASSERT_TRUE(OpenAndClose(probe, stop));
        EXPECT_TRUE(RegistryReturnsTo(probe, firstClosed, "second close"));
        ASSERT_FALSE(probe.WindowEnded()) << program.Output().right(4000).constData();
    }

    const sRegistry beforeLap = SettledRegistry(probe);
    ASSERT_TRUE(beforeLap.mRead) << probe.LastAnswer().constData();
    for (const WindowTourStops::sStop &stop : WindowTourStops::STOPS)
    {
        SCOPED_TRACE(stop.mScreen);
        ASSERT_TRUE(OpenAndClose(probe, stop));
    }
    EXPECT_TRUE(RegistryReturnsTo(probe, beforeLap, "a lap over every screen"));
    ASSERT_FALSE(probe.WindowEnded()) << program.Output().right(4000).constData();
}

TEST_F(KalixVantorViewLifetime, AConfigurationChangedAndChangedBackLeavesTheRegistryAsItWas)
{
    using namespace ProgramViewLifetimeTest;
    ASSERT_NE(mProbePort, 0);
    ProgramVirtualDisplay::SkipInitialSetup(mHome.path());
    cRunningProgram program(Online::WithProbe(KalixVantor(), mProbePort));
    cProgramProbe probe(mProbePort, {&program});
    ASSERT_TRUE(OnTheWorkingScreen(program, probe));
    {
        cPeerUnit peer(mPort);
        cNameFinder &finder = peer.Finder();
        const UWORD rack =
            finder.Find(std::string(ProgramPeerMessages::PEER) + IdentificationProtocol::RACK_IDENTIFICATION_NAME);
        ASSERT_NE(rack, INVALID_HANDLE);
        std::unique_ptr<cListener> sender;
        {
            cSyscallPollLocker lock;
            sender = std::make_unique<cListener>("View Lifetime Configurer", 1);
        }
        // Two more auxes, then back: two more of every per-mix object, and
        // then as many as before.
        sMixerConfigurationSettings more = sMixerConfigurationSettings::Default();
        more.mNumberOfMonoAuxes = UBYTE(more.mNumberOfMonoAuxes + 2);
        ASSERT_TRUE(more.IsValid());
        auto send = [&](const sMixerConfigurationSettings &configuration) {
            cSyscallPollLocker lock;
            ProgramSafesPeer::SetMixerConfiguration(finder, rack, *sender, configuration, false);
        };
        // Sends `configuration` and waits until the registry has changed
        // from `from` and then held still.
        auto change = [&](const sMixerConfigurationSettings &configuration, const sRegistry &from) {
            send(configuration);
            EXPECT_TRUE(cPeerUnit::WaitUntil([&] {
                const sRegistry now = ReadRegistry(probe);
                return now.mRead && now.mNames != from.mNames;
            })) << "the configuration never changed";
            sRegistry settled = SettledRegistry(probe);
            for (sRegistry again = SettledRegistry(probe); again.mNames != settled.mNames;
                 again = SettledRegistry(probe))
                settled = again;
            return settled;
        };
        // The first change drops the DCA member drivers that boot makes for
        // every DCA at once; from then on a DCA's are made when a view asks
        // for them. So the first way back is the measure of the second.
        const sRegistry booted = SettledRegistry(probe);
        ASSERT_TRUE(booted.mRead) << probe.LastAnswer().constData();
        const sRegistry back = change(sMixerConfigurationSettings::Default(), change(more, booted));
        ASSERT_TRUE(back.mRead) << probe.LastAnswer().constData();
        ASSERT_TRUE(change(more, back).mRead) << probe.LastAnswer().constData();
        send(sMixerConfigurationSettings::Default());
        EXPECT_TRUE(RegistryReturnsTo(probe, back, "the configuration changed back a second time"));
        ASSERT_FALSE(probe.WindowEnded()) << program.Output().right(4000).constData();
        cSyscallPollLocker lock;
        sender.reset();
    }
}
} // namespace ProgramFixture
