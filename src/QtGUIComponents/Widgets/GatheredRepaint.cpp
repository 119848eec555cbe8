#include "QtGUIComponents/Widgets/GatheredRepaint.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <utility>

cGatheredRepaint::cGatheredRepaint(QObject *owner, tDeliver deliver) : mOwner(owner), mDeliver(std::move(deliver))
{
}

void cGatheredRepaint::Add(const QRect &rect)
{
    if (!rect.isValid())
        return;
    if (QThread::currentThread() == mOwner->thread())
    {
        mDeliver(rect);
        return;
    }
    {
        QMutexLocker lock(&mMutex);
        mPending = mPending.united(rect);
        if (mPosted)
            return;
        mPosted = true;
    }
    QMetaObject::invokeMethod(mOwner, [this]() { Send(); }, Qt::QueuedConnection);
}

void cGatheredRepaint::Send()
{
    QRect rect;
    {
        QMutexLocker lock(&mMutex);
        rect = mPending;
        mPending = QRect();
        mPosted = false;
    }
    if (rect.isValid())
        mDeliver(rect);
}

QRect cGatheredRepaint::Band(bool horizontal, int lo, int hi, int width, int height)
{
    if (horizontal)
        return QRect(QPoint(lo, 0), QPoint(hi, height - 1));
    return QRect(QPoint(0, height - hi), QPoint(width - 1, height - lo));
}
