/*
 * Holds back a piece of work by polling the system builder from a timer until it is idle or has
 * stopped making links. Request opens a turn and looks at once; Poll either returns and leaves the
 * timer running, or stops it and runs the work. The running timer is itself the record that a turn
 * is open.
 */
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

cSystemBuilderIdleWait::cSystemBuilderIdleWait(std::function<void()> work, std::string late, bool lateIsError,
                                               QObject *parent)
    : QObject(parent), mWork(std::move(work)), mLateText(std::move(late)), mLateIsError(lateIsError),
      mTimer(new QTimer(this))
{
    mTimer->setInterval(POLL_MS);
    connect(mTimer, &QTimer::timeout, this, &cSystemBuilderIdleWait::Poll);
}

bool cSystemBuilderIdleWait::IsWaiting() const
{
    return mTimer->isActive();
}

void cSystemBuilderIdleWait::Request()
{
    if (!mTimer->isActive())
    {
        // Set only when a turn opens, so a second request does not start the quiet time afresh.
        mSinceLook.start();
        mQuietMs = 0;
        mLinksMade = gSystemBuilder != nullptr ? gSystemBuilder->GetLinksMade() : 0;
        mTimer->start();
    }
    // Nothing in the builder's way: at once, as the user expects it now.
    Poll();
}

void cSystemBuilderIdleWait::Cancel()
{
    mTimer->stop();
}

void cSystemBuilderIdleWait::RunNow()
{
    mTimer->stop();
    if (mWork)
        mWork();
}

void cSystemBuilderIdleWait::Poll()
{
    cSystemBuilder *builder = gSystemBuilder;
    const bool busy = builder != nullptr && builder->IsBusy();
    if (busy)
    {
        const unsigned long made = builder->GetLinksMade();
        // A look that comes 3000 ms late adds only 250, so giving up takes at least 80 looks
        // without a new link.
        const qint64 step = std::min<qint64>(mSinceLook.restart(), LARGEST_STEP_MS);
        if (made != mLinksMade)
        {
            mLinksMade = made;
            mQuietMs = 0;
        }
        else
            mQuietMs += step;
        if (mQuietMs < LIMIT_MS)
            return;
        const unsigned long queued = builder->GetLinksQueued();
        if (mLateIsError)
            ERR_TRACE("%s (the system builder stayed busy, no link made for %d ms, %lu queued)", mLateText.c_str(),
                      LIMIT_MS, queued);
        else
            TRACE("%s (the system builder stayed busy, no link made for %d ms, %lu queued)", mLateText.c_str(),
                  LIMIT_MS, queued);
    }
    // Stopped before the work runs, so work that calls Request opens a new turn instead of joining
    // this finished one.
    mTimer->stop();
    if (!mWork)
        return;
    // The work may take its owner, and this wait with it.
    const QPointer<cSystemBuilderIdleWait> self(this);
    mLate = busy;
    mWork();
    if (!self.isNull())
        mLate = false;
}
