// The user interface's model of one audio source of the rack's patch bay
// (an input socket, a direct output or insert send, a mix output, an FX
// unit output, the signal generator...). It lists the receive points it
// feeds (exactly the manager's unassigned receive point when it feeds
// nothing), keeps its description, short description and parent-based name
// current, and joins its targets' descriptions for the patching screens.
// Created and owned by the point manager; claimed by one owner at most.
// The receive list is guarded by the point's own mutex; changes happen
// inside the manager's operations. Texts are recomputed on the point's own
// (GUI) thread through queued requests.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPoint.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPointParent;
class cAudioSendReceivePointManager;

class cAudioSendPoint : public cAudioPoint
{
    Q_OBJECT
public:
    cAudioSendPoint(UBYTE sourceType, UWORD number, cAudioSendReceivePointManager *manager);

    const sAudioSource &GetSource() const { return mSource; }
    eAudioSourceType GetSourceType() const { return mSource.mSourceType; }
    UWORD GetSourceNumber() const { return mSource.mSourceNumber; }
    cAudioSendPointParent *GetParent() const { return mParent; }
    int GetParentType() const;

    QString Describe(bool shortForm) const override;
    QString CreateParentBasedName() const override;

    void SetParent(cAudioSendPointParent *parent, bool validate);
    // The receive list, changed by the receive points' SetSendPoint.
    void AddReceivePoint(cAudioReceivePoint *point);
    void RemoveReceivePoint(cAudioReceivePoint *point);
    QList<cAudioReceivePoint *> GetReceivePoints() const;
    cAudioReceivePoint *GetFirstReceivePoint() const;
    QString GetReceivePointsParentBasedName() const;
    QString GetConcatenatedReceivePointDescriptions() const;
    // The flush's report: the list is sorted into display order.
    void ReceivePointChangesComplete();
    // Appends the unassigned receive point to an empty list.
    void ValidateList();
    // Every target of this source is fed by the unassigned send point.
    void UnassignAll();
    bool IsUpdated(const cAudioSendPointParent *parent);
    bool IsStereoRightHandSide() const;
    bool Equals(const cAudioSendPoint *other) const { return other != nullptr && other == this; }
    void PrintReceivePoints() const;
    // A receive point of the list has a new description.
    void ReceivePointDescriptionChanged();

signals:
    void ParentBasedNameChanged(cAudioSendPoint *AudioSendPoint);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint *AudioSendPoint);
    void ReceivePointHasChanged(cAudioSendPoint *AudioSendPoint);

private:
    sChannelStripKey LookUpChannelStripKey() const override;
    void EmitParentBasedNameChanged() override;
    void TellDescriptionChanged() override {}
    QString JoinedDescriptionsLocked() const;
    void ReportListChange();

    bool mReceivePointsChanged = false;
    QList<cAudioReceivePoint *> mReceivePoints;
    mutable QMutex mMutex;
    cAudioSendPointParent *mParent = nullptr;
    sAudioSource mSource;
};
