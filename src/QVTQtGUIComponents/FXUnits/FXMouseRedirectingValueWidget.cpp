/*
 * Passes left-button input from one value widget to another through signals. The three mouse
 * overrides choose on each event between the base class's handling and a Redirecting signal, and
 * EventRedirectTo ties those signals to the partner's Redirected slots. The slots call the base
 * class directly, so the partner handles the input whatever its own flag says. Redirecting needs
 * both steps, the flag and a partner: with the flag on and no partner connected, the input moves
 * nothing.
 */
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"

#include "JTNet/Core/Trace.h"

#include <QMouseEvent>

namespace FXMouseRedirectingValueWidgetDetail
{
// Used only by the constructor that takes one font and a display style.
const QSize ONE_FONT_SIZE(80, 40);
} // namespace FXMouseRedirectingValueWidgetDetail

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle &style, int controlFlags,
                                                               eDisplayStyle displayStyle, QWidget *parent)
    : cValueWidget(style, FXMouseRedirectingValueWidgetDetail::ONE_FONT_SIZE, controlFlags, displayStyle, parent)
{
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle &valueStyle,
                                                               const sFontStyle &unitsStyle, int controlFlags,
                                                               eDisplayStyle displayStyle, QWidget *parent)
    : cValueWidget(valueStyle, unitsStyle, controlFlags, displayStyle, parent)
{
}

cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle &valueStyle,
                                                               const sFontStyle &unitsStyle,
                                                               const sValueWidgetImages *images, int controlFlags,
                                                               QWidget *parent)
    : cValueWidget(valueStyle, unitsStyle, images, controlFlags, parent)
{
}

// Chooses the base constructor without a size and passes the one style for both value and units.
cFXMouseRedirectingValueWidget::cFXMouseRedirectingValueWidget(const sFontStyle &style, int controlFlags,
                                                               QWidget *parent)
    : cValueWidget(style, style, controlFlags, TEXT_ONLY, parent)
{
}

void cFXMouseRedirectingValueWidget::EventRedirectTo(cFXMouseRedirectingValueWidget *partner, bool connect)
{
    if (partner == nullptr || partner == this)
    {
        ERR_TRACE("cFXMouseRedirectingValueWidget::EventRedirectTo refused %s for \"%s\"",
                  partner == nullptr ? "no partner" : "the widget itself", qPrintable(objectName()));
        return;
    }
    using W = cFXMouseRedirectingValueWidget;
    if (connect)
    {
        // Unique, so connecting the same partner twice does not deliver each event twice, which
        // would apply every movement double.
        const auto type = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
        QObject::connect(this, &W::RedirectingMousePressEvent, partner, &W::RedirectedMousePressEvent, type);
        QObject::connect(this, &W::RedirectingMouseReleaseEvent, partner, &W::RedirectedMouseReleaseEvent, type);
        QObject::connect(this, &W::RedirectingMouseMoveEvent, partner, &W::RedirectedMouseMoveEvent, type);
        return;
    }
    // Removes just the three links to this partner; other partners and other receivers of the
    // signals stay connected.
    QObject::disconnect(this, &W::RedirectingMousePressEvent, partner, &W::RedirectedMousePressEvent);
    QObject::disconnect(this, &W::RedirectingMouseReleaseEvent, partner, &W::RedirectedMouseReleaseEvent);
    QObject::disconnect(this, &W::RedirectingMouseMoveEvent, partner, &W::RedirectedMouseMoveEvent);
}

// The qualified call skips this class's override, so two widgets that redirect to each other
// cannot bounce an event back and forth. The event's local position is still relative to the
// widget that was touched.
void cFXMouseRedirectingValueWidget::RedirectedMousePressEvent(QMouseEvent *event)
{
    if (event != nullptr)
        cValueWidget::mousePressEvent(event);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent(QMouseEvent *event)
{
    if (event != nullptr)
        cValueWidget::mouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent(QMouseEvent *event)
{
    if (event != nullptr)
        cValueWidget::mouseMoveEvent(event);
}

// The flag is read anew for press, move and release, so it should not change during a drag: the
// press would go to one widget and the release to another.
void cFXMouseRedirectingValueWidget::mousePressEvent(QMouseEvent *event)
{
    if (!mRedirectingEnabled)
    {
        cValueWidget::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    emit RedirectingMousePressEvent(event);
    // The connections are direct, so a partner on this thread has already handled the press when
    // Pressed goes out.
    emit Pressed();
}

void cFXMouseRedirectingValueWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!mRedirectingEnabled)
    {
        cValueWidget::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit RedirectingMouseReleaseEvent(event);
}

void cFXMouseRedirectingValueWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!mRedirectingEnabled)
    {
        cValueWidget::mouseMoveEvent(event);
        return;
    }
    // Tests buttons(), the set held down, because Qt reports no button in button() for a move.
    if ((event->buttons() & Qt::LeftButton) != 0)
        emit RedirectingMouseMoveEvent(event);
}
