// Follows one finger through touch events: the first finger put down is
// followed until it lifts; fingers added meanwhile are ignored until each of
// them lifts, even after the followed one has gone.
#pragma once

#include <QList>
#include <QPoint>

class QTouchEvent;

class cTouchPointTracker
{
public:
    struct sChoice
    {
        bool mChosen = false;   // the event carries the followed finger
        bool mReleased = false; // and that finger lifted in it
        QPoint mPoint;          // its position in whole pixels
    };

    // Once per event.
    sChoice Choose(const QTouchEvent *event);
    bool IsTracking() const { return mTrackedId != -2; }

private:
    int mTrackedId = -2;
    QList<int> mIgnoredIds;
};
