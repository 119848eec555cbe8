// The recomputes the GUI thread's safes nodes ask for, run in the order they
// were asked behind one posted event. A safes tree holds some hundred
// thousand nodes: a rebuild would otherwise put an event per node and flag
// in the thread's queue, where every event posted after them, and every
// object that is destroyed with events waiting, walks past all of them.
// Each recompute still reaches its node as an event of its own type (an
// event filter on a node sees it), sent when the queue's event comes round.
// GUI thread only.
#pragma once

#include "Common/Qt/OneTurnQueue.h"

#include <QEvent>
#include <QObject>

class cSceneSafeNode;

class cSceneSafeRecomputeQueue : public QObject
{
public:
    // The queue of the application's thread, made on first use and gone
    // with the application; null when there is no application.
    static cSceneSafeRecomputeQueue *Instance();
    // The queue when there is one; never makes it.
    static cSceneSafeRecomputeQueue *Existing();

    // Queues a recompute of the node; returns its place, for Drop.
    int Add(cSceneSafeNode *node, QEvent::Type type);
    // The recompute at the place is not sent (its node goes or moves).
    void Drop(int place);
    // How many recomputes wait.
    int Waiting() const { return int(mEntries.Waiting()); }

protected:
    void customEvent(QEvent *event) override;

private:
    explicit cSceneSafeRecomputeQueue(QObject *parent);

    struct sEntry
    {
        cSceneSafeNode *mNode;
        QEvent::Type mType;
    };
    tOneTurnQueue<sEntry> mEntries;
};
