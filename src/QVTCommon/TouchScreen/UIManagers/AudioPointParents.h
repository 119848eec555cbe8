// The two mix-in bases of every user-interface object that owns audio
// targets or sources (a channel, an FX unit, a socket, a PAFL bus, a
// dynamics unit): the owner claims its points from the point manager, is
// told when their feeds change, may correct the patch in its validation,
// and releases its points when it goes. The manager calls owners only
// through these bases.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include <QList>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;

enum eAudioPointParent : SLONG
{
    AUDIO_POINT_PARENT_NONE = 0,
    AUDIO_POINT_PARENT_CHANNEL = 1,
    AUDIO_POINT_PARENT_FX_UNIT = 2,
    AUDIO_POINT_PARENT_SOCKET = 3,
    AUDIO_POINT_PARENT_PAFL = 4,
    AUDIO_POINT_PARENT_DYNAMICS_UNIT = 5
};

class cAudioReceivePointParent
{
public:
    explicit cAudioReceivePointParent(eAudioPointParent kind);
    virtual ~cAudioReceivePointParent();
    cAudioReceivePointParent(const cAudioReceivePointParent &) = delete;
    cAudioReceivePointParent &operator=(const cAudioReceivePointParent &) = delete;

    // A flushed change of one of this owner's points.
    virtual void ReceivePointUpdated() = 0;
    virtual void ClaimChildTarget(eAudioTargetType type, UWORD number, cAudioSendReceivePointManager *manager,
                                  bool validate);
    virtual void ReleaseAllReceivePoints();
    // Inside the manager's operation, under its lock: may run more tasks.
    virtual void ValidateReceivePointChanges() {}
    // The owner's own name where its points take it (a socket's), else "".
    virtual QString GetOwnerName() const { return QString(); }

    eAudioPointParent GetParentKind() const { return mParentKind; }
    const QList<cAudioReceivePoint *> &GetClaimedReceivePoints() const { return mReceivePoints; }
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignReceivePointTasks() const;
    void PrintReceivePoints() const;

    // Whether the owner still exists (owners' updates may be queued).
    static bool IsAlive(const cAudioReceivePointParent *parent);

private:
    eAudioPointParent mParentKind;
    QList<cAudioReceivePoint *> mReceivePoints;
    cAudioSendReceivePointManager *mManager = nullptr; // of the last claim
};

class cAudioSendPointParent
{
public:
    explicit cAudioSendPointParent(eAudioPointParent kind);
    virtual ~cAudioSendPointParent();
    cAudioSendPointParent(const cAudioSendPointParent &) = delete;
    cAudioSendPointParent &operator=(const cAudioSendPointParent &) = delete;

    virtual void SendPointUpdated() = 0;
    virtual void ClaimChildSource(eAudioSourceType type, UWORD number, cAudioSendReceivePointManager *manager,
                                  bool validate);
    virtual void ReleaseAllSendPoints();
    virtual void ValidateSendPointChanges() {}
    virtual QString GetOwnerName() const { return QString(); }

    eAudioPointParent GetParentKind() const { return mParentKind; }
    const QList<cAudioSendPoint *> &GetClaimedSendPoints() const { return mSendPoints; }
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignSendPointTasks() const;
    void PrintSendPoints() const;

    static bool IsAlive(const cAudioSendPointParent *parent);

private:
    eAudioPointParent mParentKind;
    QList<cAudioSendPoint *> mSendPoints;
    cAudioSendReceivePointManager *mManager = nullptr; // of the last claim
};
