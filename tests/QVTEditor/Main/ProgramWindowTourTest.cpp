// A tour of the real window as a new user takes it: the program on a
// display of its own, in its own home, the touch screen's picture clicked
// to enlarge it, then one quick click (press and release together) on each
// key beside it and on the surface's home key. Each key must change what
// the touch screen shows; each tab of the screen a key opens is pressed
// once and must be chosen; the tabs that name no page of their own, those
// that cannot be reached again and the screens whose tabs are pressed must
// be those the case expects; last, the system page's offline set-up is
// opened by its tabs. The whole screen is kept as an image at every stop,
// in the case's output folder ($KV_TEST_OUTPUT, else WindowTour in the
// folder the case runs in).
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"
#include "ProgramVirtualDisplay.h"
#include "ProgramWindowTourStops.h"
#include "ProgramWindowTourTabs.h"
#include "ProgramWindowPointer.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QThread>

namespace ProgramFixture
{
namespace ProgramWindowTourTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// The display a new user met the window on.
const QSize TOUR_SCREEN(1600, 1000);
// Two looks this close together, with no more than this share apart, say
// the screen has finished drawing: before a key is clicked, since the
// screen it opens is told by how far it differs from that look.
constexpr int SETTLE_LOOK_MS = 400;
// A tab's page is known shown from the probe before its picture is taken;
// the looks that keep that picture may be closer.
constexpr int TAB_SETTLE_LOOK_MS = 150;
constexpr double SETTLED_SHARE = 0.002;

using namespace WindowTourStops;

// The share of pixels inside `area` in which two images of one size differ.
double DifferentShare(const QImage &one, const QImage &other, const QRect &area)
{
    const QRect inside = area.intersected(one.rect());
    if (inside.isEmpty() || one.size() != other.size())
        return 1.0;
    qint64 different = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        const QRgb *a = reinterpret_cast<const QRgb *>(one.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(other.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            different += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF) ? 1 : 0;
    }
    return double(different) / double(qint64(inside.width()) * inside.height());
}

QString OutputFolder()
{
    QString folder = qEnvironmentVariable("KV_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::current().filePath(QStringLiteral("WindowTour"));
    QDir().mkpath(folder);
    return folder;
}

// What the tour looks at on every screen it reaches: the touch screen and
// the surface view around it.
const char *const VIEWS[] = {"UserInterfaceDialog", "mainQmlWidget"};

// Called at every stop of the tour with the screen it reached: every text
// the views show fits its control, and every child its page. At a tab's
// stop only the texts are held to that; a child cut by its page is kept in
// `cut`.
void CheckScreenAtStop(cProgramProbe &probe, const QString &screen, QStringList *cut = nullptr)
{
    for (const char *view : VIEWS)
    {
        const QList<QByteArray> answer = probe.Ask({"fits", view, screen.toUtf8()});
        ASSERT_FALSE(answer.isEmpty()) << view << ": " << probe.LastAnswer().constData();
        QByteArray misfits;
        for (int i = 1; i < answer.size(); ++i)
        {
            // A child's misfit names no text: "<name> \"\" needs ... at x,y".
            if (cut != nullptr && answer[i].contains("\"\" needs"))
            {
                const QString line = QString::fromUtf8(answer[i].mid(answer[i].indexOf(": ") + 2));
                if (!cut->contains(line))
                    cut->append(line);
                continue;
            }
            misfits += answer[i] + '\n';
        }
        EXPECT_TRUE(misfits.isEmpty()) << view << " at " << screen.toStdString() << ":\n" << misfits.constData();
    }
}

// The tabs the tour expects to name no page of their own, as
// "<screen>: <tab>": each chooses what one page shows.
QStringList ExpectedWithoutPage()
{
    QStringList expected;
    // The ganging screen's gangs: one form shows the gang chosen.
    for (int gang = 1; gang <= 16; ++gang)
        expected.append(QStringLiteral("Ganging: %1").arg(gang));
    // The mute groups page's kinds of channel: one grid shows the channels
    // of the kind chosen.
    for (const char *kind : {"Input", "FX Return", "Group", "Aux", "FX Send", "Main", "Matrix"})
        expected.append(QStringLiteral("VodAzuv: ") + QLatin1String(kind));
    return expected;
}

// The screens whose tabs the tour presses, each at least one: a screen
// whose tabs go, or are covered where a finger would touch them, shows
// here. The effects rack shows its units, not tabs; the first round's
// routing and processing screens show no channel, and the Setup key's
// overlays lie over the home screen; the keys a chosen channel's page
// answers add no tabs of their own.
const char *const SCREENS_WITH_TABS[] = {"Meters",  "IO",      "Scenes", "Ganging", "VodAzuv",
                                         "Surface", "Utility", "Channel", "ChannelRouting"};

// The screens of `pressed` ("<screen>: <tab>"), each once, in order.
QStringList ScreensOf(const QStringList &pressed)
{
    QStringList screens;
    for (const QString &entry : pressed)
    {
        const QString screen = entry.left(entry.indexOf(QStringLiteral(": ")));
        if (!screens.contains(screen))
            screens.append(screen);
    }
    return screens;
}

// A tour's list of tabs against the list it expects: what it found that
// was not expected, and what was expected that it did not find. An entry
// may carry why after its tab, " (<why>)", which the comparison leaves out.
::testing::AssertionResult AsExpected(const QStringList &found, const QStringList &expected)
{
    QStringList named;
    for (const QString &entry : found)
    {
        const int why = entry.lastIndexOf(QStringLiteral(" ("));
        named.append(why < 0 || !entry.endsWith(QLatin1Char(')')) ? entry : entry.left(why));
    }
    QStringList unexpected;
    for (int i = 0; i < named.size(); ++i)
        if (!expected.contains(named[i]))
            unexpected.append(found[i]);
    QStringList missing;
    for (const QString &entry : expected)
        if (!named.contains(entry))
            missing.append(entry);
    if (unexpected.isEmpty() && missing.isEmpty())
        return ::testing::AssertionSuccess();
    auto lines = [](const QStringList &entries) {
        return entries.isEmpty() ? std::string(" none") : "\n  " + entries.join(QStringLiteral("\n  ")).toStdString();
    };
    return ::testing::AssertionFailure() << "not expected:" << lines(unexpected) << "\nexpected, not found:"
                                         << lines(missing);
}
} // namespace ProgramWindowTourTest

class KalixVantorWindowTour : public KalixVantorProgram
{
protected:
    quint16 mProbePort = FreeTcpPort();
    std::pair<quint16, quint16> mDiscoveryPorts = FreeDiscoveryPorts();
};

#ifdef KV_PROGRAM_X11
TEST_F(KalixVantorWindowTour, EveryKeyOpensItsScreenWithOneQuickClick)
{
    using namespace ProgramWindowTourTest;
    if (WindowPointer::Xdotool().isEmpty())
        GTEST_SKIP() << "no xdotool: the window cannot be clicked";
    ProgramVirtualDisplay::cVirtualDisplay server;
    const QString display = server.Start(TOUR_SCREEN);
    if (display.isEmpty())
        GTEST_SKIP() << "no Xvfb: the program cannot run on a display of its own";
    ProgramVirtualDisplay::cXlib xlib;
    ASSERT_TRUE(xlib.Loaded()) << "libX11 is needed to read the screen back";
    ASSERT_NE(mProbePort, 0);
    ASSERT_NE(mDiscoveryPorts.first, 0);

    ProgramVirtualDisplay::SkipInitialSetup(mHome.path());
    sProgramToRun run = Online::WithProbe(KalixVantor(), mProbePort, mDiscoveryPorts.first, mDiscoveryPorts.second);
    ProgramVirtualDisplay::PutOnDisplay(run.mEnvironment, display);
    cRunningProgram program(run);
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.WaitForOutput(INTERFACE_BUILT, START_LIMIT_MS));
    cProgramProbe probe(mProbePort, {&program});
    ASSERT_TRUE(xlib.Open(display));

    const QString folder = OutputFolder();
    const QSize size = TOUR_SCREEN;
    auto grab = [&] { return xlib.Screen(size.width(), size.height()); };
    // Looks until two looks `lookMs` apart agree: the screen has drawn.
    auto settled = [&](const QRect &area, int lookMs = SETTLE_LOOK_MS) {
        QImage last = grab();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < WaitLimits::ConditionMs())
        {
            probe.Drain();
            QThread::msleep(lookMs);
            QImage next = grab();
            const bool still = DifferentShare(last, next, area) <= SETTLED_SHARE;
            last = std::move(next);
            if (still)
                break;
        }
        return last;
    };

    // While its picture is small, the touch screen lies under the scene with
    // its updates blocked, so that its clock has the window composed no more
    // than the picture does; the picture still follows that clock.
    ASSERT_TRUE(probe.WaitFor("touchScreenOpener", "visible", "true"));
    EXPECT_TRUE(probe.WaitFor("UserInterfaceDialog", "updatesEnabled", "false", WaitLimits::ConditionMs()));
    {
        int pictureX = 0;
        int pictureY = 0;
        ASSERT_TRUE(WindowPointer::WhereShown(probe, "touchScreenPicture", pictureX, pictureY))
            << probe.LastAnswer().constData();
        const int pictureWidth = int(probe.Get("touchScreenPicture", "width").toDouble());
        const int pictureHeight = int(probe.Get("touchScreenPicture", "height").toDouble());
        ASSERT_GT(pictureWidth, 50);
        const QRect picture(pictureX - pictureWidth / 2, pictureY - pictureHeight / 2, pictureWidth, pictureHeight);
        const QImage first = grab();
        QElapsedTimer waited;
        waited.start();
        double share = 0;
        while (share == 0 && waited.elapsed() < WaitLimits::ConditionMs())
        {
            probe.Drain();
            QThread::msleep(100);
            share = DifferentShare(first, grab(), picture);
        }
        EXPECT_GT(share, 0) << "the picture never showed the clock's next second";
    }

    // The touch screen's picture, clicked, grows into the working screen.
    ASSERT_TRUE(WindowPointer::ClickShown(probe, display, "touchScreenOpener"));
    ASSERT_TRUE(probe.WaitFor("workingTouchScreen", "visible", "true", WaitLimits::ConditionMs()));
    EXPECT_TRUE(probe.WaitFor("UserInterfaceDialog", "updatesEnabled", "true", WaitLimits::ConditionMs()));
    int centreX = 0;
    int centreY = 0;
    ASSERT_TRUE(WindowPointer::WhereShown(probe, "workingTouchScreen", centreX, centreY)) << probe.LastAnswer().constData();
    const int width = int(probe.Get("workingTouchScreen", "width").toDouble());
    const int height = int(probe.Get("workingTouchScreen", "height").toDouble());
    ASSERT_GT(width, 100);
    ASSERT_GT(height, 100);
    const QRect touchScreen(centreX - width / 2, centreY - height / 2, width, height);
    QImage before = settled(touchScreen);
    EXPECT_TRUE(before.save(QDir(folder).filePath(QStringLiteral("00-Enlarged.png"))));
    CheckScreenAtStop(probe, QStringLiteral("Enlarged"));

    int number = 0;
    QStringList pressed;
    QStringList unreached;
    QStringList cut;
    QStringList noPage;
    // The tabs pressed on the screen looked at; a new screen of the first
    // round starts with none, the screens a chosen channel's keys open
    // share theirs, as they share the channel's own tabs.
    QSet<QString> done;
    // Looks at the screen a stop reached: kept as an image, its texts
    // checked, and with `tabs` every tab of it not yet pressed pressed once.
    // The first round holds every child of a stop's screen to its page; a
    // chosen channel's screens are the pages its tabs reach, whose cut
    // children are listed as theirs are.
    auto look = [&](const QString &screen, bool tabs, bool childrenHeld) {
        before = settled(touchScreen);
        EXPECT_TRUE(
            before.save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(screen))));
        CheckScreenAtStop(probe, screen, childrenHeld ? nullptr : &cut);
        ASSERT_FALSE(probe.WindowEnded()) << program.Output().right(4000).constData();
        if (!tabs)
            return;
        WindowTourTabs::PressEveryTab(
            probe, display, VIEWS[0], screen,
            [&](const QString &at) {
                ++number;
                before = settled(touchScreen, TAB_SETTLE_LOOK_MS);
                QString file = at;
                file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
                EXPECT_TRUE(before.save(
                    QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(number, 3, 10, QLatin1Char('0')).arg(file))));
                CheckScreenAtStop(probe, at, &cut);
            },
            pressed, unreached, noPage, done);
    };
    // Waits for the touch screen to differ from `from` by more than
    // `share`; the share it reached.
    auto changed = [&](const QImage &from, double share) {
        QElapsedTimer waited;
        waited.start();
        double reached = 0;
        while (waited.elapsed() < WaitLimits::ConditionMs())
        {
            reached = DifferentShare(from, grab(), touchScreen);
            if (reached > share)
                break;
            probe.Drain();
            QThread::msleep(100);
        }
        return reached;
    };
    // One stop: its key clicked once, the screen it opens looked at, and
    // every tab of that screen pressed.
    auto visit = [&](const sStop &stop, bool childrenHeld) {
        SCOPED_TRACE(stop.mScreen);
        ++number;
        for (const char *tab : stop.mTabsFirst)
            if (tab != nullptr)
            {
                ASSERT_TRUE(WindowTourTabs::ChooseByText(probe, display, VIEWS[0], QString::fromLatin1(tab))) << tab;
            }
        // What the key's screen is told from: the screen as the last stop
        // left it, once it has drawn.
        before = settled(touchScreen);
        ASSERT_TRUE(probe.WaitFor(stop.mKey, "visible", "true", WaitLimits::ConditionMs()));
        ASSERT_TRUE(WindowPointer::ClickShown(probe, display, stop.mKey));
        // One click must do it: the screen changes, and a mode key's LED lights.
        QElapsedTimer waited;
        waited.start();
        double share = 0;
        bool lit = !stop.mModeKey;
        while (stop.mChanges && waited.elapsed() < WaitLimits::ConditionMs())
        {
            share = DifferentShare(before, grab(), touchScreen);
            lit = lit || probe.Get(stop.mKey, "on") == "true";
            if (share > stop.mChangeShare && lit)
                break;
            probe.Drain();
            QThread::msleep(100);
        }
        if (stop.mChanges)
        {
            EXPECT_GT(share, stop.mChangeShare) << "the touch screen did not change";
            EXPECT_TRUE(lit) << "the key's LED did not light";
        }
        // Every tab of the screen the key opened, each pressed once.
        look(QString::fromLatin1(stop.mScreen), stop.mModeKey || stop.mTabs, childrenHeld);
    };
    for (const sStop &stop : STOPS)
    {
        done.clear();
        visit(stop, true);
        ASSERT_FALSE(HasFatalFailure());
    }

    // Listen and Help, left on by the round before, would take the taps
    // that follow: each clicked off again.
    for (const char *key : LATCHED_BY_FIRST_ROUND)
        if (probe.Get(key, "on") == "true")
        {
            ASSERT_TRUE(WindowPointer::ClickShown(probe, display, key));
            ASSERT_TRUE(probe.WaitFor(key, "on", "false", WaitLimits::ConditionMs())) << key;
        }
    // Processing, where a chosen channel shows its page; with none chosen
    // it shows the home screen.
    if (probe.Get(PROCESSING_KEY, "on") != "true")
    {
        ASSERT_TRUE(WindowPointer::ClickShown(probe, display, PROCESSING_KEY));
        ASSERT_TRUE(probe.WaitFor(PROCESSING_KEY, "on", "true", WaitLimits::ConditionMs()));
    }
    const QImage unchosen = settled(touchScreen);
    // A channel chosen as a user chooses it: a tap on the surface view
    // takes the touch screen back to its picture, a tap on the first
    // strip's upper part selects its channel, and the picture clicked
    // grows into the working screen again, which then shows the channel's
    // processing page.
    ASSERT_EQ(probe.Get(SELECTED_BOX, "typeName"), "") << "a channel was chosen before the tour chose one";
    ASSERT_TRUE(WindowPointer::ClickShown(probe, display, CHANNEL_STRIP));
    ASSERT_TRUE(probe.WaitFor("workingTouchScreen", "visible", "false", WaitLimits::ConditionMs()));
    ASSERT_TRUE(WindowPointer::ClickShown(probe, display, CHANNEL_STRIP));
    ASSERT_TRUE(probe.WaitFor("enlargedBank", "visible", "true", WaitLimits::ConditionMs()));
    QElapsedTimer choosing;
    choosing.start();
    while (probe.Get(SELECTED_BOX, "typeName").isEmpty() && choosing.elapsed() < WaitLimits::ConditionMs())
    {
        probe.Drain();
        QThread::msleep(100);
    }
    ASSERT_FALSE(probe.Get(SELECTED_BOX, "typeName").isEmpty()) << "the strip's tap chose no channel";
    ASSERT_TRUE(WindowPointer::ClickShown(probe, display, "touchScreenOpener"));
    ASSERT_TRUE(probe.WaitFor("workingTouchScreen", "visible", "true", WaitLimits::ConditionMs()));
    {
        SCOPED_TRACE("Channel");
        EXPECT_GT(changed(unchosen, SCREEN_CHANGE_SHARE), SCREEN_CHANGE_SHARE)
            << "the chosen channel's processing page did not replace the home screen";
        ++number;
        done.clear();
        look(QStringLiteral("Channel"), true, false);
    }
    ASSERT_FALSE(HasFatalFailure());
    for (const sStop &stop : CHANNEL_STOPS)
    {
        // A mode key opens a screen of its own, whose tabs are not the
        // channel page's.
        if (stop.mModeKey)
            done.clear();
        visit(stop, false);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The system page's offline set-up, reached by its tabs as a user
    // reaches it: shown, kept as an image, its texts fitting their controls,
    // and nothing to apply before a choice changes.
    {
        SCOPED_TRACE("System/Offline");
        ASSERT_TRUE(WindowPointer::ClickShown(probe, display, "tabTitle1"));
        ASSERT_TRUE(probe.WaitFor("systemTab", "visible", "true", WaitLimits::ConditionMs()));
        ASSERT_TRUE(WindowPointer::ClickShown(probe, display, "systemTab2"));
        ASSERT_TRUE(probe.WaitFor("offlineSetupPage", "visible", "true", WaitLimits::ConditionMs()));
        EXPECT_EQ(probe.Get("offlineRackModel", "displayText"), "HV40");
        EXPECT_EQ(probe.Get("offlineApply", "enabled"), "false");
        ++number;
        const QImage offline = settled(QRect(QPoint(0, 0), size));
        EXPECT_TRUE(offline.save(QDir(folder).filePath(QStringLiteral("%1-System-Offline.png").arg(number, 3, 10, QLatin1Char('0')))));
        CheckScreenAtStop(probe, QStringLiteral("System/Offline"));
    }
    std::cout << "[ tour     ] " << pressed.size() << " tabs pressed:\n  " << pressed.join(QStringLiteral("\n  ")).toStdString()
              << "\n";
    std::cout << "[ tour     ] tabs pressed by screen:";
    for (const QString &screen : ScreensOf(pressed))
        std::cout << "\n  " << screen.toStdString() << " "
                  << pressed.filter(QRegularExpression(QStringLiteral("^%1: ").arg(QRegularExpression::escape(screen))))
                         .size();
    std::cout << "\n";
    std::cout << "[ tour     ] no tab opens:";
    for (const char *page : WindowTourTabs::NO_TAB_OPENS)
        std::cout << "\n  " << page;
    std::cout << "\n";
    if (!cut.isEmpty())
        std::cout << "[ tour     ] children cut by their pages behind the tabs:\n  "
                  << cut.join(QStringLiteral("\n  ")).toStdString() << "\n";
    if (!noPage.isEmpty())
        std::cout << "[ tour     ] tabs that name no page of their own:\n  " << noPage.join(QStringLiteral("\n  ")).toStdString()
                  << "\n";
    if (!unreached.isEmpty())
        std::cout << "[ tour     ] seen but not reached when their turn came:\n  "
                  << unreached.join(QStringLiteral("\n  ")).toStdString() << "\n";
    // A tab that loses its page, or a page its tab, shows here; and every
    // tab seen is reached when its turn comes.
    EXPECT_TRUE(AsExpected(noPage, ExpectedWithoutPage())) << "the tabs that name no page of their own";
    EXPECT_TRUE(AsExpected(unreached, {})) << "the tabs seen but not reached when their turn came";
    QStringList withTabs;
    for (const char *screen : SCREENS_WITH_TABS)
        withTabs.append(QLatin1String(screen));
    EXPECT_TRUE(AsExpected(ScreensOf(pressed), withTabs)) << "the screens whose tabs were pressed";
}
#else
TEST_F(KalixVantorWindowTour, EveryKeyOpensItsScreenWithOneQuickClick)
{
    GTEST_SKIP() << "built without the X headers: the screen cannot be read back";
}
#endif
} // namespace ProgramFixture
