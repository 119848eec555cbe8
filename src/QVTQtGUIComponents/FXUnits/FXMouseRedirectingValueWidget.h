// A value box of the FX and dynamics panels that takes the presses and
// releases landing just beside it, so that a narrow box in a crowded column
// is still easy to hit. While its redirecting is enabled it hands its left-
// button input to a partner (a hidden joint control) instead of dragging
// itself, so one touch moves every band at once. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/ValueWidget.h"

class cFXMouseRedirectingValueWidget : public cValueWidget
{
    Q_OBJECT
public:
    // A value box of 80 x 40 with one font for both texts.
    cFXMouseRedirectingValueWidget(const sFontStyle &style, int controlFlags, eDisplayStyle displayStyle,
                                   QWidget *parent);
    cFXMouseRedirectingValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int controlFlags,
                                   eDisplayStyle displayStyle, QWidget *parent);
    // A value box drawn from the images (not owned).
    cFXMouseRedirectingValueWidget(const sFontStyle &valueStyle, const sFontStyle &unitsStyle,
                                   const sValueWidgetImages *images, int controlFlags, QWidget *parent);
    // Texts only, at no fixed size: a hidden joint control.
    cFXMouseRedirectingValueWidget(const sFontStyle &style, int controlFlags, QWidget *parent);

    // Off at creation; connecting a partner does not switch it on.
    void SetMouseRedirectingEnabled(bool enabled) { mRedirectingEnabled = enabled; }
    bool IsMouseRedirectingEnabled() const { return mRedirectingEnabled; }
    // Connects (or disconnects) this widget's passed-on input to the
    // partner's own handling. The partner gets the very event object, which
    // lives only while it is handled, so the connections are direct: the
    // partner must live on this thread. Refused, with a trace, for no
    // partner or the widget itself.
    void EventRedirectTo(cFXMouseRedirectingValueWidget *partner, bool connect);

signals:
    void RedirectingMousePressEvent(QMouseEvent *event);
    void RedirectingMouseReleaseEvent(QMouseEvent *event);
    void RedirectingMouseMoveEvent(QMouseEvent *event);

public slots:
    // Handled as if the event had arrived here, even while this widget's own
    // redirecting is on, so an event is never passed on twice.
    void RedirectedMousePressEvent(QMouseEvent *event);
    void RedirectedMouseReleaseEvent(QMouseEvent *event);
    void RedirectedMouseMoveEvent(QMouseEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool mRedirectingEnabled = false;
};
