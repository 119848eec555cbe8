// What the compressor and gate type watchers share: a net object with one
// parameter that keeps the type a peer (the surface's channel selector
// lite) last sent and reports a change. The type arrives on the dispatch
// thread and is read on the GUI thread, under the watcher's mutex.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

#include <mutex>

class cDynamicsTypeWatcher : public QObject, public cNetObject
{
    Q_OBJECT
public:
    // GUI thread, under the dispatch lock.
    cDynamicsTypeWatcher(const char *name, int initialType, QObject *parent);
    ~cDynamicsTypeWatcher() override;

    int GetType() const;
    // One link from the source's parameter to the watcher's type, one way.
    void Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, UBYTE sync);

    void EntrypointMessage(cJTNetMessage &message) override;

protected:
    // Dispatch thread, after a type that differs from the stored one.
    virtual void TypeChanged() = 0;

private:
    mutable std::mutex mMutex;
    int mType;
};
