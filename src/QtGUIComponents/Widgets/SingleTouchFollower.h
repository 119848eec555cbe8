// The single-touch rule of the widget library: the first touch point put on
// an idle widget owns the gesture; fingers added later are ignored until
// each of them is lifted. One follower per widget turns the touch events it
// is given into begin, update and end steps at whole-pixel positions.
#pragma once

#include <QList>
#include <QPoint>

class QTouchEvent;
class cSingleTouchFollower;

// What follows one finger: the three steps of its gesture, in the widget's
// coordinates.
class cSingleTouchGestures
{
protected:
    ~cSingleTouchGestures() = default;
    virtual void BeginGesture(QPoint point) = 0;
    virtual void UpdateGesture(QPoint point) = 0;
    virtual void EndGesture(QPoint point) = 0;

    friend class cSingleTouchFollower;
};

class cSingleTouchFollower
{
public:
    enum eStep
    {
        STEP_NONE,
        STEP_BEGIN,
        STEP_UPDATE,
        STEP_END
    };

    struct sStep
    {
        eStep mStep = STEP_NONE;
        QPoint mPoint;
    };

    // GUI thread. Accepts the event, except a TouchEnd of the followed
    // finger (the caller's handler has then the last word). TouchCancel
    // and events without the followed finger give STEP_NONE.
    sStep Follow(QTouchEvent *event);
    // Follow, then hands the step to the gestures; true (the event is
    // handled).
    bool Handle(QTouchEvent *event, cSingleTouchGestures &gestures);
    bool IsTracking() const
    {
        return mTracking;
    }

private:
    bool mTracking = false;
    int mFollowedPointId = -2;
    QList<int> mIgnoredPointIds;
};
