#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

cFXUnit::cFXUnit(UBYTE number, cAudioSendReceivePointManager *points, QObject *parent)
    : QObject(parent), cAudioReceivePointParent(AUDIO_POINT_PARENT_FX_UNIT),
      cAudioSendPointParent(AUDIO_POINT_PARENT_FX_UNIT), mNumber(number), mPoints(points)
{
    setObjectName(QStringLiteral("FX Unit %1").arg(int(number) + 1));
    for (UWORD n = 0; n < NUMBER_OF_POINTS; ++n)
    {
        ClaimChildTarget(TARGET_FX_UNIT_INPUT, UWORD(number * NUMBER_OF_POINTS + n), points, false);
        ClaimChildSource(SOURCE_FX_RETURN, UWORD(number * NUMBER_OF_POINTS + n), points, false);
    }
}

cFXUnit::~cFXUnit()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

const sFXUnitType &cFXUnit::GetSFXUnitType() const { return ::GetFXUnitType(mType); }

void cFXUnit::SetFXUnitType(int type)
{
    if (type < 0 || type >= NUMBER_OF_FX_UNIT_TYPES)
    {
        ERR_TRACE("FX unit %d: no type %d", int(mNumber) + 1, type);
        return;
    }
    if (type == mType)
        return;
    mType = type;
    emit EFXUnitTypeChanged(this);
}

void cFXUnit::NetworkFXSendIsShort(bool isShort)
{
    if (isShort == mFXSendShort)
        return;
    mFXSendShort = isShort;
    emit FXSendIsShort(isShort);
}

void cFXUnit::NetworkFXReturnIsShort(bool isShort)
{
    if (isShort == mFXReturnShort)
        return;
    mFXReturnShort = isShort;
    emit FXReturnIsShort(isShort);
}

cAudioReceivePoint *cFXUnit::GetAudioReceivePoint(UBYTE n) const
{
    if (mPoints == nullptr || n >= NUMBER_OF_POINTS)
        return nullptr;
    return mPoints->GetReceivePoint(TARGET_FX_UNIT_INPUT, UWORD(mNumber * NUMBER_OF_POINTS + n));
}

cAudioSendPoint *cFXUnit::GetAudioSendPoint(UBYTE n) const
{
    if (mPoints == nullptr || n >= NUMBER_OF_POINTS)
        return nullptr;
    return mPoints->GetSendPoint(SOURCE_FX_RETURN, UWORD(mNumber * NUMBER_OF_POINTS + n));
}

bool cFXUnit::TreatSourceAsStereo(const sAudioSource &source)
{
    switch (source.mSourceType)
    {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_IEM:
    case SOURCE_STEREO_PAFL_MIX:
        return true;
    default:
        return false;
    }
}

QList<cAudioSendReceivePointManager::sASRPMTask> cFXUnit::CreateUnassignInsertReturnTasks()
{
    return CreateUnassignSendPointTasks();
}
