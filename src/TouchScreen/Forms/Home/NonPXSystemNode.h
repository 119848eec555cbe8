// A node of the home screen's system tree that follows a unit's own status
// objects (the rack, the surface, an I/O port) rather than a remote I/O
// box: a net object whose parameters the units' status sources link to.
// Messages arrive on the dispatch thread and reach the statuses only by
// queued invocations, so the statuses change on the GUI thread alone.
//
// Create and delete under the dispatch lock; the net object leaves the
// router before the node's QObject part goes.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

class cNonPXSystemNode : public cSystemNode, public cNetObject
{
    Q_OBJECT
public:
    cNonPXSystemNode(const QString &name, const QString &subtitle, const char *netObjectName, QObject *parent);
    ~cNonPXSystemNode() override;

    void AddErrorNotification(eScreenState state);
    cStatus *GetLinkStatus() const { return mLinkStatus; }
    cStatus *GetPowerStatus() const { return mPowerStatus; }
    cStatus *GetInternalErrorStatus() const { return mInternalError; }

public slots:
    void clearError();
    void UpdateDiagnostics();

protected:
    // The first payload byte as a bool to `slot` of `status`, queued; an
    // empty payload is traced and dropped. Dispatch thread.
    void QueueBool(cStatus *status, const char *slot, const cJTNetMessage &message);
    // A unit's report (supplies, links, audio sync) to its status; false
    // for any other method. Dispatch thread.
    bool DispatchUnitReport(const cJTNetMessage &message, cStatus *audioSync);
    // Offline the link and power lines go; online they come back with the
    // link sides unknown, and the node's messages go.
    void SetUnitOffline(bool offline);
    // The unit's messages go; the expander boxes' stay.
    void ClearOwnMessages();

    cStatus *mLinkStatus;
    cStatus *mPowerStatus;
    cStatus *mInternalError;
};
