// Carries a meter's dirty rectangles to the thread that owns it. A rectangle
// given on the owner's thread is handed on at once; rectangles from another
// thread (the message-dispatch thread) are united until the owner's thread
// takes them, with at most one queued call outstanding, however fast the
// values come. The owner's thread then receives one rectangle covering all
// of them.
#pragma once

#include <QMutex>
#include <QRect>

#include <functional>

class QObject;

class cGatheredRepaint
{
public:
    using tDeliver = std::function<void(const QRect &)>;

    // The owner outlives this object (it is normally the owner's member);
    // a queued call still pending when the owner goes is dropped with it.
    cGatheredRepaint(QObject *owner, tDeliver deliver);

    // Any thread. Invalid rectangles are ignored.
    void Add(const QRect &rect);

    // The band between lo and hi pixels along a meter of the given size,
    // counted from the bottom (vertical) or the left (horizontal).
    static QRect Band(bool horizontal, int lo, int hi, int width, int height);

private:
    void Send();

    QObject *mOwner;
    tDeliver mDeliver;
    QMutex mMutex;
    QRect mPending;      // under mMutex
    bool mPosted = false; // under mMutex
};
