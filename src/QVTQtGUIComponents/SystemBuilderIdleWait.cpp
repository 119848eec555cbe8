#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"

#include <QTimer>

#include <utility>

cSystemBuilderIdleWait::cSystemBuilderIdleWait(std::function<void()> work, const char *late, bool lateIsError,
                                               QObject *parent)
    : QObject(parent), mWork(std::move(work)), mLate(late), mLateIsError(lateIsError), mTimer(new QTimer(this))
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
        mWaited.start();
        mTimer->start();
    }
    // Nothing in the builder's way: at once, as the user expects it now.
    Poll();
}

void cSystemBuilderIdleWait::Poll()
{
    const bool busy = gSystemBuilder != nullptr && gSystemBuilder->IsBusy();
    if (busy && mWaited.elapsed() < LIMIT_MS)
        return;
    if (busy && mLateIsError)
        ERR_TRACE("%s", mLate);
    else if (busy)
        TRACE("%s", mLate);
    mTimer->stop();
    if (mWork)
        mWork();
}
