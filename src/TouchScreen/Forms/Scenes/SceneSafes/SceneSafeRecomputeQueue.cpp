#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeRecomputeQueue.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QCoreApplication>
#include <QPointer>

namespace SceneSafeRecomputeQueue
{
const QEvent::Type RUN = QEvent::Type(QEvent::User + 100);

QPointer<cSceneSafeRecomputeQueue> gInstance;
} // namespace SceneSafeRecomputeQueue

cSceneSafeRecomputeQueue::cSceneSafeRecomputeQueue(QObject *parent) : QObject(parent) {}

cSceneSafeRecomputeQueue *cSceneSafeRecomputeQueue::Existing()
{
    return SceneSafeRecomputeQueue::gInstance.data();
}

cSceneSafeRecomputeQueue *cSceneSafeRecomputeQueue::Instance()
{
    QPointer<cSceneSafeRecomputeQueue> &instance = SceneSafeRecomputeQueue::gInstance;
    if (instance.isNull())
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (application == nullptr)
            return nullptr;
        instance = new cSceneSafeRecomputeQueue(application);
    }
    return instance.data();
}

int cSceneSafeRecomputeQueue::Add(cSceneSafeNode *node, QEvent::Type type)
{
    mEntries.push_back(sEntry{node, type});
    ++mWaiting;
    if (!mPosted && !mRunning)
    {
        mPosted = true;
        QCoreApplication::postEvent(this, new QEvent(SceneSafeRecomputeQueue::RUN));
    }
    return int(mEntries.size() - 1);
}

void cSceneSafeRecomputeQueue::Drop(int place)
{
    if (place < 0 || size_t(place) >= mEntries.size() || mEntries[size_t(place)].mNode == nullptr)
        return;
    mEntries[size_t(place)].mNode = nullptr;
    --mWaiting;
}

void cSceneSafeRecomputeQueue::customEvent(QEvent *event)
{
    if (event->type() != SceneSafeRecomputeQueue::RUN)
    {
        QObject::customEvent(event);
        return;
    }
    mPosted = false;
    if (mRunning)
        return;
    mRunning = true;
    // Entries added meanwhile (parents told of a change) are run in this
    // turn, as events posted while the loop delivers are.
    for (size_t i = 0; i < mEntries.size(); ++i)
    {
        const sEntry entry = mEntries[i];
        if (entry.mNode == nullptr)
            continue;
        mEntries[i].mNode = nullptr;
        --mWaiting;
        entry.mNode->RecomputeTaken(entry.mType);
        QEvent recompute(entry.mType);
        QCoreApplication::sendEvent(entry.mNode, &recompute);
    }
    mEntries.clear();
    // A rebuild's burst leaves no block behind.
    if (mEntries.capacity() > 4096)
        std::vector<sEntry>().swap(mEntries);
    mRunning = false;
}
