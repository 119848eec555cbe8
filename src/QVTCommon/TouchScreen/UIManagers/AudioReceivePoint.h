// The user interface's model of one audio target of the rack's patch bay:
// a place that takes exactly one source (an output socket, an input's
// source A, an insert return, an FX unit input, the talkback input...). It
// knows the send point that feeds it (the manager's unassigned send point
// when nothing does), keeps its description, short description and
// parent-based name current, and tells the screens when its feed changes.
// Created and owned by the point manager; claimed by one owner at most.
// Feed and flags change under the manager's patch lock; the texts are
// recomputed on the point's own (GUI) thread through queued requests.
#pragma once

#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPoint.h"

#include <QObject>
#include <QString>

#include <atomic>

class cAudioReceivePointParent;
class cAudioSendPoint;
class cAudioSendReceivePointManager;

class cAudioReceivePoint : public cAudioPoint
{
    Q_OBJECT
public:
    cAudioReceivePoint(UBYTE targetType, UWORD number, cAudioSendReceivePointManager *manager);

    const sAudioTarget &GetTarget() const { return mTarget; }
    eAudioTargetType GetTargetType() const { return mTarget.mTargetType; }
    UWORD GetTargetNumber() const { return mTarget.mTargetNumber; }
    cAudioSendPoint *GetSendPoint() const { return mSendPoint.load(); }
    cAudioReceivePointParent *GetParent() const { return mParent; }
    int GetParentType() const;
    bool IsAssignmentActive() const { return mAssignmentActive; }

    QString Describe(bool shortForm) const override;
    QString CreateParentBasedName() const override;

    // A null parent clears the parent. A second parent is traced and wins.
    void SetParent(cAudioReceivePointParent *parent, bool validate);
    // Under the manager's patch lock.
    void SetSendPoint(cAudioSendPoint *sendPoint);
    void Unassign();
    QString GetSendPointsParentBasedName() const;
    // The flush's report of a feed change.
    void SendPointChangesComplete();
    // Whether the feed changed since `parent` last asked; cleared when it is
    // this point's parent.
    bool IsUpdated(const cAudioReceivePointParent *parent);
    void SetAssignmentActive(bool active);
    void ClearAssignmentUpdated();
    bool Equals(const cAudioReceivePoint *other) const { return other == this; }
    // Display order: true when a sorts before b.
    static bool AudioTargetCompare(const cAudioReceivePoint *a, const cAudioReceivePoint *b);
    void PrintSendPoint() const;
    // The feeding send point's parent-based name changed; `sendPoint` is
    // the one that told, ignored when it no longer feeds this point.
    void UpdateSendPointsParentBasedName(cAudioSendPoint *sendPoint);

signals:
    void ParentBasedNameChanged(cAudioReceivePoint *cAudioReceivePoint);
    void SendPointsParentBasedNameChanged(cAudioReceivePoint *cAudioReceivePoint);
    void SendPointHasChanged(cAudioReceivePoint *AudioReceivePoint);

private:
    sChannelStripKey LookUpChannelStripKey() const override;
    void EmitParentBasedNameChanged() override;
    void TellDescriptionChanged() override;
    // The insert returns and external inputs of the mix buses.
    QString DescribeBusInput(bool insertReturn, bool shortForm) const;

    bool mSendPointChanged = false;
    // Set under the manager's patch lock (the dispatch thread's patch
    // lists), read by the texts on the point's own thread.
    std::atomic<cAudioSendPoint *> mSendPoint{nullptr};
    cAudioReceivePointParent *mParent = nullptr;
    sAudioTarget mTarget;
    bool mAssignmentActive = true;
    bool mAssignmentUpdated = true;
};
