// Which finger a dynamics graph follows: among an event's touch points the
// last one with the followed id, or the last of all while none is
// followed; a touch end, or an event without that id, lets go. It also tells the graph's event handler
// which events are touch events. GUI thread.
#pragma once

#include <QEvent>
#include <QTouchEvent>

class cDynamicsGraphTouchFollower
{
public:
    static bool IsTouchEvent(const QEvent *event)
    {
        switch (event->type())
        {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return true;
        default:
            return false;
        }
    }

    // The point to act on, or null (and following ends) when none qualifies.
    const QTouchEvent::TouchPoint *Follow(const QTouchEvent &event)
    {
        const QTouchEvent::TouchPoint *followed = nullptr;
        for (const QTouchEvent::TouchPoint &point : event.touchPoints())
            if (!mActive || point.id() == mId)
                followed = &point;
        mActive = followed != nullptr;
        if (followed != nullptr)
            mId = followed->id();
        return followed;
    }
    void End()
    {
        mActive = false;
        mId = NONE;
    }
    bool IsActive() const { return mActive; }

    // Accepts the event and, for the followed point, runs begin or update
    // (only while `gestures`) at the point's position to the nearest pixel;
    // a touch end lets go. A cancel is scanned like any other event, and
    // comes without points, so it lets go too; it runs nothing.
    template <typename tBegin, typename tUpdate>
    void Handle(QTouchEvent &event, bool gestures, tBegin begin, tUpdate update)
    {
        event.accept();
        const QTouchEvent::TouchPoint *followed = Follow(event);
        if (event.type() == QEvent::TouchCancel || followed == nullptr)
            return;
        const QPoint position = followed->pos().toPoint();
        if (event.type() == QEvent::TouchBegin && gestures)
            begin(position);
        else if (event.type() == QEvent::TouchUpdate && gestures)
            update(position);
        else if (event.type() == QEvent::TouchEnd)
            End();
    }

private:
    static constexpr int NONE = -2;
    bool mActive = false;
    int mId = NONE;
};
