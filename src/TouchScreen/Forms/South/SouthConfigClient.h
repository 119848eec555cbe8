// A touch screen's end of its south view list: linked both ways to the
// configuration parameter of the surface's south configuration manager of
// its screen, it keeps the last list the manager published (announced by
// NewConfigMessage) and sends the user's new list back.
//
// Create and delete under the dispatch lock. Messages arrive on the dispatch
// thread, where NewConfigMessage is emitted: connect it queued and read the
// list with GetConfigMessage. The other calls run on the GUI thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <string>

class cSouthConfigBase;

class cSouthConfigClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    cSouthConfigClient(const char *name, eTouchScreenType screen, QObject *parent = nullptr);

    // The manager a screen keeps its list in: the processing screen's for
    // the processing and unified screens, the settings screen's for the
    // settings and external screens; without the surface's prefix.
    static const char *ManagerName(eTouchScreenType screen);

    // Queues the link from the manager's list parameter, synced, so that
    // the current list arrives at once, and both ways, so that SendConfig
    // reaches the manager. Under the dispatch lock.
    void Link();

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

    // Stores a copy as if it had arrived and announces it.
    void SetConfigMessage(const cJTNetMessage &message);
    // A copy of the last list; empty before the first. Blocks only for a
    // copy the dispatch thread is storing.
    cJTNetMessage GetConfigMessage() const;
    // Sends the entries' records, in order, as one list to the manager
    // (format byte 1, then the records). A list whose records do not fit
    // one message is refused (traced) and nothing is sent; false then.
    // Takes the dispatch lock while the message goes out.
    bool SendConfigMessage(const QList<cSouthConfigBase *> &entries);

signals:
    void NewConfigMessage();

private:
    void Store(const cJTNetMessage &message);

    mutable QMutex mLock;
    cJTNetMessage mConfigMessage; // guarded by mLock
    eTouchScreenType mScreen;
};
