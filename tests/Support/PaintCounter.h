// Counts the paint events a widget gets while installed as its event filter.
#pragma once

#include <QEvent>
#include <QObject>

class cPaintCounter : public QObject
{
public:
    int mPaints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
};
