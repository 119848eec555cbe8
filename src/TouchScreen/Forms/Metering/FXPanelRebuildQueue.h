// The FX front panels waiting to follow a new program of their unit. The
// old panel's links may still wait in the system builder's queue, and
// deleting the panel under them would leave them pointing at a deleted
// driver, so a replacement waits for the builder to be idle. It never
// blocks the GUI thread: it looks again every few milliseconds and after a
// second goes ahead anyway, traced, the builder keeping a late removal ahead
// of the new links. Shared by the FX rack screen and the processing screen's
// FX unit tab. GUI thread, all of it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class cFXUnit;
class cFormBase;
class cSystemBuilderIdleWait;

class cFXPanelRebuildQueue : public QObject
{
    Q_OBJECT
public:
    // Called once per queued unit when its turn comes.
    using tReplace = std::function<void(cFXUnit *unit)>;

    cFXPanelRebuildQueue(tReplace replace, QObject *parent);

    // Queues the unit once; with the builder idle the queue is worked at once.
    void Add(cFXUnit *unit);
    bool IsPending() const { return !mPending.isEmpty(); }

    // A panel built for the unit's current effect type is reset in place
    // (false). Otherwise it is taken from `host` and deleted under the
    // dispatch lock and `panel` cleared (true): the caller builds the new one.
    static bool DiscardIfTypeChanged(cFormBase &host, cFormBase *&panel, cFXUnit &unit);

private:
    void Work();

    tReplace mReplace;
    QList<QPointer<cFXUnit>> mPending;
    cSystemBuilderIdleWait *mWait;
};
