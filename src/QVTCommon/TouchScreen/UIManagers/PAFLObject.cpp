/*
 * Claims the patch points of each PAFL side from the shared point manager and turns patching
 * changes into Qt signals. A side claims its points while it is constructed and releases them in
 * its destructor, so the point manager has to outlive it. The point owners call the plain update
 * overrides, which emit a general signal and then the recomputed assigned state. cPAFLManager
 * creates all the sides up front, and a new bus count only changes which of them are valid.
 */
#include "QVTCommon/TouchScreen/UIManagers/PAFLObject.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

cPAFLObject::cPAFLObject(QObject *parent, UBYTE side, cAudioSendReceivePointManager *points)
    : QObject(parent), cAudioReceivePointParent(AUDIO_POINT_PARENT_PAFL),
      cAudioSendPointParent(AUDIO_POINT_PARENT_PAFL), mSide(side), mPoints(points),
      mLeftHandSide(side % 2 == 0)
{
    ClaimParentage();
    // Two neighbouring sides share a bus number: sides 0 and 1 give 1, sides 18 and 19 give 10.
    const int bus = side / 2 + 1;
    mName = QStringLiteral("PAFL %1").arg(bus);
    mShortName = QStringLiteral("%1").arg(bus);
    mColour = cUINameColourManager::DisplayColour(eLCDBacklightColours(1));
}

cPAFLObject::~cPAFLObject()
{
    ReleaseAllSendPoints();
    ReleaseAllReceivePoints();
}

void cPAFLObject::ClaimParentage()
{
    if (mPoints == nullptr)
        return;
    if (mSide < SIDES_WITH_INPUT)
    {
        ClaimChildTarget(TARGET_PAFL_EXTERNAL_INPUT, mSide, mPoints, false);
        mPoints->PerformInitialReceivePointValidation(this);
    }
    ClaimChildSource(SOURCE_PAFL, mSide, mPoints, false);
    mPoints->PerformInitialSendPointValidation(this);
}

void cPAFLObject::AssignIsValid(UBYTE numberOfPAFLBuses)
{
    // With 3 buses, sides 0 to 5 are valid and side 6 is not.
    mValid = mSide < 2 * int(numberOfPAFLBuses);
    emit IsValidChanged(mValid);
}

cAudioSendPoint *cPAFLObject::GetExtInputSendPoint() const
{
    for (cAudioReceivePoint *point : GetClaimedReceivePoints())
    {
        if (point->GetTargetType() == TARGET_PAFL_EXTERNAL_INPUT)
            return point->GetSendPoint();
    }
    // Sides from 16 up claim no external input, so for them a query ends here, trace included.
    ERR_TRACE("no input source found");
    return mPoints != nullptr ? mPoints->GetUnassignedSendPoint() : nullptr;
}

QList<cAudioReceivePoint *> cPAFLObject::GetOutputReceivePoints() const
{
    QList<cAudioReceivePoint *> targets;
    for (cAudioSendPoint *point : GetClaimedSendPoints())
    {
        if (point->GetSourceType() == SOURCE_PAFL)
            targets += point->GetReceivePoints();
    }
    return targets;
}

bool cPAFLObject::HasExtInputAssigned() const
{
    const cAudioSendPoint *source = GetExtInputSendPoint();
    return source != nullptr && mPoints != nullptr && source != mPoints->GetUnassignedSendPoint();
}

bool cPAFLObject::IsAssignedToOutput() const
{
    const QList<cAudioReceivePoint *> targets = GetOutputReceivePoints();
    // Only the first target is compared with the unassigned placeholder; later ones do not affect
    // the answer.
    return !targets.isEmpty() && mPoints != nullptr && targets.first() != mPoints->GetUnassignedReceivePoint();
}

void cPAFLObject::ReceivePointUpdated()
{
    // The argument selects the signal overload, so this does not call the override again.
    emit ReceivePointUpdated(this);
    emit HasExtInputAssignedChanged(HasExtInputAssigned());
}

void cPAFLObject::SendPointUpdated()
{
    emit SendPointUpdated(this);
    emit IsAssignedToOutputChanged(IsAssignedToOutput());
}

cPAFLManager::cPAFLManager(cAudioSendReceivePointManager *points, UBYTE numberOfPAFLBuses)
{
    for (int side = 0; side < cPAFLObject::NUMBER_OF_SIDES; ++side)
    {
        auto *object = new cPAFLObject(this, UBYTE(side), points);
        object->AssignIsValid(numberOfPAFLBuses);
        // Appended in side order, because GetPAFLObject uses the side as the list index.
        mObjects.append(object);
    }
}

cPAFLObject *cPAFLManager::GetPAFLObject(UBYTE side) const
{
    return side < mObjects.size() ? mObjects.at(side) : nullptr;
}

void cPAFLManager::NewMixerConfiguration(UBYTE numberOfPAFLBuses)
{
    for (cPAFLObject *object : qAsConst(mObjects))
        object->AssignIsValid(numberOfPAFLBuses);
}
