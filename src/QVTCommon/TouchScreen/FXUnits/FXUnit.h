// The user interface's view of one of the rack's 16 FX units: its number,
// its program type, whether an insert uses it as two mono halves, and the
// patch-bay points it owns (inputs 0 and 1 are FX unit input targets 2n and
// 2n + 1, outputs 0 and 1 FX return sources 2n and 2n + 1). When a channel's
// insert is patched onto the unit, the unit's outputs are freed first.
// GUI thread; the points are claimed under the point manager's lock.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include <QObject>

struct sFXUnitType;

class cFXUnit : public QObject,
                public cAudioReceivePointParent,
                public cAudioSendPointParent,
                public cInsertUnitOwner
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort NOTIFY FXReturnIsShort)
public:
    static constexpr int NUMBER_OF_POINTS = 2;

    // `points` may be null: the unit then owns no points.
    cFXUnit(UBYTE number, cAudioSendReceivePointManager *points, QObject *parent = nullptr);
    ~cFXUnit() override;

    UBYTE GetNumber() const { return mNumber; }
    bool IsDualMonoInsert() const { return mDualMonoInsert; }
    void SetDualMonoInsert(bool dualMono) { mDualMonoInsert = dualMono; }
    // Whether the unit's FX send or FX return is in use as a channel: the
    // touch screens then treat that channel as a short cut to the FX
    // screen. Both false until the rack reports them.
    bool IsFXSendShort() const { return mFXSendShort; }
    bool IsFXReturnShort() const { return mFXReturnShort; }

    // The type record of the unit's program; the empty rack's until set.
    const sFXUnitType &GetSFXUnitType() const;
    int GetFXUnitType() const { return mType; }
    // A new type (0 to 35; others are traced and ignored) is announced.
    void SetFXUnitType(int type);

    // Input or output 0 or 1; null otherwise.
    cAudioReceivePoint *GetAudioReceivePoint(UBYTE n) const;
    cAudioSendPoint *GetAudioSendPoint(UBYTE n) const;

    // Whether a source feeding the unit is one half of a stereo pair: a
    // stereo mix or its insert send, the stereo PAFL mix or the in-ears.
    static bool TreatSourceAsStereo(const sAudioSource &source);

    void ReceivePointUpdated() override {}
    void SendPointUpdated() override {}
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignInsertReturnTasks() override;

signals:
    void EFXUnitTypeChanged(cFXUnit *FXUnit);
    void FXSendIsShort(bool isShort);
    void FXReturnIsShort(bool isShort);

public slots:
    // The rack's flags; a change is announced.
    void NetworkFXSendIsShort(bool isShort);
    void NetworkFXReturnIsShort(bool isShort);

private:
    UBYTE mNumber;
    int mType = 0;
    bool mDualMonoInsert = false;
    bool mFXSendShort = false;
    bool mFXReturnShort = false;
    cAudioSendReceivePointManager *mPoints;
};
