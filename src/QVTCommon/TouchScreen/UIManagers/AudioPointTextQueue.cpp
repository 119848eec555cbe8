#include "QVTCommon/TouchScreen/UIManagers/AudioPointTextQueue.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioPoint.h"

#include <QMetaObject>
#include <QMutexLocker>

cAudioPointTextQueue::cAudioPointTextQueue(QObject *parent) : QObject(parent) {}

void cAudioPointTextQueue::Add(cAudioPoint *point, unsigned texts)
{
    if (point == nullptr || texts == 0)
        return;
    QMutexLocker lock(&mLock);
    const auto place = mPlaces.find(point);
    if (place != mPlaces.end())
    {
        if (sEntry *waiting = mEntries.At(place->second))
        {
            waiting->mTexts |= texts;
            return;
        }
    }
    bool postTurn = false;
    mPlaces[point] = mEntries.Add(sEntry{point, texts}, postTurn);
    if (postTurn)
        QMetaObject::invokeMethod(this, [this] { MakeWaiting(); }, Qt::QueuedConnection);
}

void cAudioPointTextQueue::Drop(cAudioPoint *point)
{
    QMutexLocker lock(&mLock);
    const auto place = mPlaces.find(point);
    if (place == mPlaces.end())
        return;
    mEntries.Drop(place->second);
    mPlaces.erase(place);
}

void cAudioPointTextQueue::MakeWaiting()
{
    QMutexLocker lock(&mLock);
    // The texts read other managers and tell the screens: not under the
    // lock, which a point asking again from there takes. A point's place
    // stays known until the turn ends, pointing at an entry already made:
    // a request meanwhile queues a new one.
    mEntries.Run(lock, [](const sEntry &entry) { entry.mPoint->MakeTexts(entry.mTexts); });
    // Held again: every entry is made, no place is left to look up.
    mPlaces.clear();
}
