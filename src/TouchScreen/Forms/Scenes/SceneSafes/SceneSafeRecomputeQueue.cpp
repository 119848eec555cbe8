/*
 * Collects recompute requests from nodes in one list and delivers them from a single posted event.
 * Add stores an entry and posts that event when the list asks for a turn, customEvent sends the
 * waiting entries, and Drop withdraws one by the place Add returned.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeRecomputeQueue.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QCoreApplication>
#include <QPointer>

namespace SceneSafeRecomputeQueue
{
const QEvent::Type RUN = QEvent::Type(QEvent::User + 100);

// The application owns the queue as its child; this pointer clears itself when the queue is
// destroyed, so Existing then gives null.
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
    bool postTurn = false;
    const size_t place = mEntries.Add(sEntry{node, type}, postTurn);
    if (postTurn)
        QCoreApplication::postEvent(this, new QEvent(SceneSafeRecomputeQueue::RUN));
    return int(place);
}

void cSceneSafeRecomputeQueue::Drop(int place)
{
    // A node marks "nothing queued" with -1, which the cast to size_t would turn into a huge
    // index.
    if (place >= 0)
        mEntries.Drop(size_t(place));
}

void cSceneSafeRecomputeQueue::customEvent(QEvent *event)
{
    if (event->type() != SceneSafeRecomputeQueue::RUN)
    {
        QObject::customEvent(event);
        return;
    }
    // Entries added meanwhile (parents told of a change) are run in this
    // turn, as events posted while the loop delivers are.
    tOneTurnQueue<sEntry>::sNoLock noLock;
    mEntries.Run(noLock, [](const sEntry &entry) {
        entry.mNode->RecomputeTaken(entry.mType);
        // sendEvent delivers synchronously and does not take ownership, so the event can live on
        // the stack.
        QEvent recompute(entry.mType);
        QCoreApplication::sendEvent(entry.mNode, &recompute);
    });
}
