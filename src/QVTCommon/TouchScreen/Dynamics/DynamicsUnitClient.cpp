#include "QVTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE number, cAudioSendReceivePointManager *points, QObject *parent)
    : QObject(parent), cAudioReceivePointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT),
      cAudioSendPointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT), mNumber(number), mPoints(points)
{
    setObjectName(QStringLiteral("Kiv6 %1").arg(int(number) + 1));
    ClaimChildTarget(TARGET_DYNAMICS_UNIT_INPUT, number, points, false);
    ClaimChildSource(SOURCE_DYNAMICS_UNIT, number, points, false);
}

cDynamicsUnitClient::~cDynamicsUnitClient()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

cAudioReceivePoint *cDynamicsUnitClient::GetInputPoint() const
{
    return mPoints != nullptr ? mPoints->GetReceivePoint(TARGET_DYNAMICS_UNIT_INPUT, mNumber) : nullptr;
}

cAudioSendPoint *cDynamicsUnitClient::GetOutputPoint() const
{
    return mPoints != nullptr ? mPoints->GetSendPoint(SOURCE_DYNAMICS_UNIT, mNumber) : nullptr;
}

bool cDynamicsUnitClient::IsInputFed() const
{
    const cAudioReceivePoint *input = GetInputPoint();
    const cAudioSendPoint *feed = input != nullptr ? input->GetSendPoint() : nullptr;
    return feed != nullptr && feed->GetSourceType() != SOURCE_MUTED_CHANNEL;
}

QList<cAudioSendReceivePointManager::sASRPMTask> cDynamicsUnitClient::CreateUnassignInsertReturnTasks()
{
    return CreateUnassignSendPointTasks();
}

void cDynamicsUnitClient::ResetUnit()
{
    ++mResets;
    emit UnitReset(this);
}
