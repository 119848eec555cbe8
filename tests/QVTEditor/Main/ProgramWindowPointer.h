// The X server's own pointer on a program's window on a display of its own:
// an item, found by its object name through the probe, clicked where it
// shows on the screen, as a user clicks it. xdotool's click sends press
// and release together, as a touchpad's tap does. Header-only.
#pragma once

#include "ProgramOnlineSupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

namespace ProgramFixture
{
namespace WindowPointer
{
// Empty when xdotool is not installed.
inline QString Xdotool()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// A left click at `x`, `y` of the screen of `display`, press and release at once.
inline ::testing::AssertionResult ClickAt(const QString &display, int x, int y)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
    tool.start(Xdotool(), {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
    if (!tool.waitForFinished(START_LIMIT_MS) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return ::testing::AssertionFailure() << "xdotool: " << tool.readAllStandardError().constData();
    return ::testing::AssertionSuccess();
}

// The item's centre on the screen, from the probe in the program.
inline bool WhereShown(cProgramProbe &probe, const QByteArray &object, int &x, int &y)
{
    const QList<QByteArray> where = probe.Ask({"where", object});
    if (where.size() != 2)
        return false;
    bool xOk = false;
    bool yOk = false;
    x = where[0].toInt(&xOk);
    y = where[1].toInt(&yOk);
    return xOk && yOk;
}

// Clicks the middle of the item where the program shows it.
inline ::testing::AssertionResult ClickShown(cProgramProbe &probe, const QString &display, const QByteArray &object)
{
    int x = 0;
    int y = 0;
    if (!WhereShown(probe, object, x, y))
        return ::testing::AssertionFailure() << object.constData() << ": " << probe.LastAnswer().constData();
    return ClickAt(display, x, y);
}
} // namespace WindowPointer
} // namespace ProgramFixture
