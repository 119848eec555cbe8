// The next frame a QQuickWidget draws. The widget polishes its items (lays
// out rows, columns and fitted texts) only as it renders, so a look at an
// item's place or a grab of the picture after a change waits for a frame
// drawn after it. Header-only.
#pragma once

#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Asks the widget for a frame and waits until it is drawn, then runs what
// the frame posted; false when none came within the limit. A widget not
// shown draws nothing: then only the posted work runs.
inline bool DrawNextFrame(QQuickWidget &widget)
{
    QCoreApplication::processEvents();
    if (!widget.isVisible())
        return true;
    QSignalSpy rendered(widget.quickWindow(), &QQuickWindow::afterRendering);
    widget.quickWindow()->update();
    const bool drawn = QTest::qWaitFor([&] { return rendered.count() > 0; }, WaitLimits::ConditionMs());
    QCoreApplication::processEvents();
    return drawn;
}
