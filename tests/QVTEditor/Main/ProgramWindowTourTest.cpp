// A tour of the real window as a new user takes it: the program on a
// display of its own, in its own home, the touch screen's picture clicked
// to enlarge it, then one quick click (press and release together) on each
// key beside it and on the surface's home key. Each key must change what
// the touch screen shows; each tab of the screen a key opens is pressed
// once and must be chosen; the whole screen is kept as an image at every
// stop, in the case's output folder ($KV_TEST_OUTPUT, else WindowTour in
// the folder the case runs in).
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
#include <QThread>

namespace ProgramFixture
{
namespace ProgramWindowTourTest
{
constexpr char INTERFACE_BUILT[] = "UID Complete in:";
// The display a new user met the window on.
const QSize TOUR_SCREEN(1600, 1000);
// Two looks this close together, with no more than this share apart, say
// the screen has finished drawing.
constexpr int SETTLE_LOOK_MS = 400;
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
    // Looks until two looks a moment apart agree: the screen has drawn.
    auto settled = [&](const QRect &area) {
        QImage last = grab();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < WaitLimits::ConditionMs())
        {
            probe.Drain();
            QThread::msleep(SETTLE_LOOK_MS);
            QImage next = grab();
            const bool still = DifferentShare(last, next, area) <= SETTLED_SHARE;
            last = std::move(next);
            if (still)
                break;
        }
        return last;
    };

    // The touch screen's picture, clicked, grows into the working screen.
    ASSERT_TRUE(probe.WaitFor("touchScreenOpener", "visible", "true"));
    ASSERT_TRUE(WindowPointer::ClickShown(probe, display, "touchScreenOpener"));
    ASSERT_TRUE(probe.WaitFor("workingTouchScreen", "visible", "true", WaitLimits::ConditionMs()));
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
    for (const sStop &stop : STOPS)
    {
        SCOPED_TRACE(stop.mScreen);
        ++number;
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
        before = settled(touchScreen);
        EXPECT_TRUE(before.save(
            QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(stop.mScreen))));
        CheckScreenAtStop(probe, QString::fromLatin1(stop.mScreen));
        ASSERT_FALSE(probe.WindowEnded()) << program.Output().right(4000).constData();
        if (!stop.mModeKey && !stop.mTabs)
            continue;
        // Every tab of the screen the key opened, each pressed once.
        WindowTourTabs::PressEveryTab(
            probe, display, VIEWS[0], QString::fromLatin1(stop.mScreen),
            [&](const QString &at) {
                ++number;
                before = settled(touchScreen);
                QString file = at;
                file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
                EXPECT_TRUE(before.save(
                    QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(number, 3, 10, QLatin1Char('0')).arg(file))));
                CheckScreenAtStop(probe, at, &cut);
            },
            pressed, unreached, noPage);
        ASSERT_FALSE(HasFatalFailure());
    }
    std::cout << "[ tour     ] " << pressed.size() << " tabs pressed:\n  " << pressed.join(QStringLiteral("\n  ")).toStdString()
              << "\n";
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
}
#else
TEST_F(KalixVantorWindowTour, EveryKeyOpensItsScreenWithOneQuickClick)
{
    GTEST_SKIP() << "built without the X headers: the screen cannot be read back";
}
#endif
} // namespace ProgramFixture
