// The user interface's view of one of the rack's 64 multiband dynamics
// (Kiv6) units: its number and the patch-bay points it owns, the input
// (dynamics unit input target n) and the output (dynamics unit source n).
// When a channel's insert is patched onto the unit its output is freed
// first and the unit is reset. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include <QObject>

class cDynamicsUnitClient : public QObject,
                            public cAudioReceivePointParent,
                            public cAudioSendPointParent,
                            public cInsertUnitOwner
{
    Q_OBJECT
public:
    // `points` may be null: the unit then owns no points.
    cDynamicsUnitClient(UBYTE number, cAudioSendReceivePointManager *points, QObject *parent = nullptr);
    ~cDynamicsUnitClient() override;

    UBYTE GetUnitNumber() const { return mNumber; }
    cAudioReceivePoint *GetInputPoint() const;
    cAudioSendPoint *GetOutputPoint() const;
    // Whether anything but the none source feeds the unit's input.
    bool IsInputFed() const;
    int GetResetCount() const { return mResets; }

    void ReceivePointUpdated() override {}
    void SendPointUpdated() override {}
    QList<cAudioSendReceivePointManager::sASRPMTask> CreateUnassignInsertReturnTasks() override;
    void ResetUnit() override;

signals:
    // The unit goes back to its defaults before it takes an insert.
    void UnitReset(cDynamicsUnitClient *Unit);

private:
    UBYTE mNumber;
    cAudioSendReceivePointManager *mPoints;
    int mResets = 0;
};
