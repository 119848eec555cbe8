// A channel's audio routing: the points it owns, the lookups of its input
// source, virtual source and inserts, the patch tasks that change them,
// the reports of their changes and the stereo validation that keeps the
// right half of a pair on its left half's sources.
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "JTNet/Core/Trace.h"

namespace ChannelRoutingDetail
{
using tTask = cAudioSendReceivePointManager::sASRPMTask;

// The range test relies on the external input types being consecutive in the enum: a type added
// between its two ends would count as a channel start too.
bool IsChannelStartTarget(int type)
{
    return type == TARGET_INPUT_SOURCE_A || type == TARGET_FX_RETURN_INPUT ||
           (type >= TARGET_MONO_GROUP_EXTERNAL_INPUT && type <= TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT) ||
           type == TARGET_INPUT_SOURCE_B || type == TARGET_INPUT_SOURCE_C || type == TARGET_INPUT_SOURCE_D;
}
// A mix has one insert, which counts as insert A; only inputs have a separate B.
bool IsInsertASend(int type)
{
    return type == SOURCE_INPUT_INSERT_SEND_1 ||
           (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}
bool IsInsertBSend(int type)
{
    return type == SOURCE_INPUT_INSERT_SEND_2;
}
bool IsInsertSend(int type)
{
    return IsInsertASend(type) || IsInsertBSend(type);
}
bool IsInsertAReturn(int type)
{
    return type == TARGET_INPUT_INSERT_RETURN_1 ||
           (type >= TARGET_MONO_GROUP_INSERT_RETURN && type <= TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT);
}
bool IsInsertBReturn(int type)
{
    return type == TARGET_INPUT_INSERT_RETURN_2;
}
bool IsInsertReturn(int type)
{
    return IsInsertAReturn(type) || IsInsertBReturn(type);
}

// The target type of an input's source A to D (0 counts as A); -1 beyond D.
int InputStartType(eActiveInputSource source)
{
    switch (source)
    {
    case ACTIVE_INPUT_SOURCE_NONE:
    case ACTIVE_INPUT_SOURCE_A: return TARGET_INPUT_SOURCE_A;
    case ACTIVE_INPUT_SOURCE_B: return TARGET_INPUT_SOURCE_B;
    case ACTIVE_INPUT_SOURCE_C: return TARGET_INPUT_SOURCE_C;
    case ACTIVE_INPUT_SOURCE_D: return TARGET_INPUT_SOURCE_D;
    default: return -1;
    }
}
// Kept in the order A to D for the stereo validation, which compares the halves source by source.
const int INPUT_START_TYPES[4] = {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C,
                                  TARGET_INPUT_SOURCE_D};

// The right half of a channel start keeps the left's number for a mono
// mix, the unassigned source and the signal generators, else takes the
// next one; `generatorKeeps` says whether the type-42 generator counts.
bool ChannelStartKeepsNumber(const sAudioSource &left, bool generatorKeeps)
{
    // With the left on mono aux 5 the right stays on mono aux 5; with the left on stereo aux 6 the
    // right takes 7. A monitor source is kept at number 9 only, so 8 on the left gives 9 on the
    // right.
    const int type = left.mSourceType;
    return type == SOURCE_MONO_GROUP || type == SOURCE_MONO_AUX || type == SOURCE_MONO_MATRIX ||
           type == SOURCE_MUTED_CHANNEL || (type == SOURCE_MONITOR && left.mSourceNumber == 9) ||
           (generatorKeeps && type == SOURCE_SIGNAL_GENERATOR && left.mSourceNumber == 0);
}

// A null point gives an empty array, whose constData() is still a valid empty string for the %s of
// a trace.
QByteArray Describe(const cAudioPoint *point)
{
    return point == nullptr ? QByteArray() : point->GetDescription().toUtf8();
}
} // namespace ChannelRoutingDetail

// ------------------------------------------------------------ the unit seam

cInsertUnitOwner *cInsertUnitOwner::For(const cAudioReceivePoint *target, eAudioPointParent kind)
{
    // The kind is compared before the cast, so a caller asking for a dynamics unit never gets an
    // FX unit's owner, and the other way round.
    if (target == nullptr || target->GetParent() == nullptr || target->GetParentType() != kind)
        return nullptr;
    // The parent need not implement the interface; the cast then gives null, which callers take as
    // "no unit to free".
    return dynamic_cast<cInsertUnitOwner *>(target->GetParent());
}

// ------------------------------------------------------------- claiming

bool cChannel::IsRoutableMix() const
{
    // The four excluded types claim only sources in ClaimAudioParentage. They have no external
    // input and no insert return, so lookups of those would find nothing.
    const eChannelStripType type = mKey.mChannelStripType;
    return mKind == MIX_KIND && type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL &&
           type != MONO_WEDGE_CHANNEL && type != STEREO_IEM_CHANNEL;
}

bool cChannel::HasChannelTypeGotPreamp() const
{
    // Answers for the kind of channel only. Whether a preamp is patched at the moment is
    // HasPreamp()'s answer.
    return mKey.mChannelStripType != NO_CHANNEL_STRIP && (mKind == INPUT_KIND || IsRoutableMix());
}

// Takes the send and receive points that belong to this strip, by type and number. The numbering
// differs by type, and the lookups below search only what was claimed here, so a point left out is
// a point the channel cannot find.
void cChannel::ClaimAudioParentage()
{
    const UWORD n = mKey.mChannelStripNumber;
    const bool left = mLeftHandSide;
    const auto send = [this](int type, UWORD number) {
        ClaimChildSource(eAudioSourceType(type), number, mPoints, false);
    };
    const auto receive = [this](int type, UWORD number, bool validate) {
        ClaimChildTarget(eAudioTargetType(type), number, mPoints, validate);
    };
    // A stereo mix of two buses: sources 2n and 2n + 1, targets by side.
    const auto stereoMix = [&](int output, int insertSend, int externalLeft, int insertReturnLeft) {
        // Stereo strip 3 has source 6 on its left half and 7 on its right.
        const UWORD source = UWORD(2 * n + (left ? 0 : 1));
        send(output, source);
        send(insertSend, source);
        // Both halves use the strip number here and differ in the type. Adding 1 needs each
        // right-hand type to follow its left-hand one directly in the enum.
        receive(left ? externalLeft : externalLeft + 1, n, true);
        receive(left ? insertReturnLeft : insertReturnLeft + 1, n, true);
    };
    const auto monoMix = [&](int output, int insertSend, int external, int insertReturn) {
        send(output, n);
        send(insertSend, n);
        receive(external, n, false);
        receive(insertReturn, n, false);
    };
    if (mPoints != nullptr)
    {
        switch (mKey.mChannelStripType)
        {
        case INPUT_CHANNEL:
            send(SOURCE_INPUT_DIRECT_OUT, n);
            send(SOURCE_INPUT_INSERT_SEND_1, n);
            send(SOURCE_INPUT_INSERT_SEND_2, n);
            for (int type : {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C, TARGET_INPUT_SOURCE_D,
                             TARGET_INPUT_VIRTUAL_SOURCE, TARGET_INPUT_INSERT_RETURN_1, TARGET_INPUT_INSERT_RETURN_2})
                receive(type, n, true);
            break;
        case MONO_GROUP_CHANNEL:
            monoMix(SOURCE_MONO_GROUP, SOURCE_MONO_GROUP_INSERT_SEND, TARGET_MONO_GROUP_EXTERNAL_INPUT,
                    TARGET_MONO_GROUP_INSERT_RETURN);
            break;
        case STEREO_GROUP_CHANNEL:
            stereoMix(SOURCE_STEREO_GROUP, SOURCE_STEREO_GROUP_INSERT_SEND, TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT,
                      TARGET_STEREO_GROUP_INSERT_RETURN_LEFT);
            break;
        case MONO_AUX_CHANNEL:
            monoMix(SOURCE_MONO_AUX, SOURCE_MONO_AUX_INSERT_SEND, TARGET_MONO_AUX_EXTERNAL_INPUT,
                    TARGET_MONO_AUX_INSERT_RETURN);
            break;
        case STEREO_AUX_CHANNEL:
            stereoMix(SOURCE_STEREO_AUX, SOURCE_STEREO_AUX_INSERT_SEND, TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT,
                      TARGET_STEREO_AUX_INSERT_RETURN_LEFT);
            break;
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            // One source serves the whole send, numbered by its FX unit and not by its strip, so
            // the right half claims nothing.
            if (left)
                send(SOURCE_FX_SEND, GetFXUnitNumber());
            break;
        case MAIN_CHANNEL:
        {
            // Mains number their halves one after the other and use the same types for both: with
            // strip number 0 the left half takes 0 and the right half 1.
            const UWORD number = UWORD(left ? n : n + 1);
            send(SOURCE_MAIN, number);
            send(SOURCE_MAIN_INSERT_SEND, number);
            receive(TARGET_MAIN_EXTERNAL_INPUT, number, left ? mStereo : true);
            receive(TARGET_MAIN_INSERT_RETURN, number, left ? mStereo : true);
            break;
        }
        case MONO_MATRIX_CHANNEL:
            monoMix(SOURCE_MONO_MATRIX, SOURCE_MONO_MATRIX_INSERT_SEND, TARGET_MONO_MATRIX_EXTERNAL_INPUT,
                    TARGET_MONO_MATRIX_INSERT_RETURN);
            break;
        case STEREO_MATRIX_CHANNEL:
            stereoMix(SOURCE_STEREO_MATRIX, SOURCE_STEREO_MATRIX_INSERT_SEND,
                      TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT, TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT);
            break;
        case FX_RETURN_CHANNEL:
            // FX return 3 listens on inputs 6 and 7, left and right.
            receive(TARGET_FX_RETURN_INPUT, UWORD(2 * n + (left ? 0 : 1)), false);
            break;
        case MONO_WEDGE_CHANNEL:
            send(SOURCE_WEDGE, n);
            break;
        case STEREO_IEM_CHANNEL:
            send(SOURCE_IEM, UWORD(2 * n + (left ? 0 : 1)));
            break;
        case NO_CHANNEL_STRIP:
        case DCA_CHANNEL:
        case MIDI_STRIP_CHANNEL:
            break;
        default:
            ERR_TRACE("Unhandled Channel Type %d", int(mKey.mChannelStripType));
            break;
        }
    }
    // Set after the points are taken, and also when there is no manager or the type has no points.
    // Until then lookups answer with the unassigned points and validation leaves the pair alone.
    mClaimed = true;
}

void cChannel::ReleaseAllParentage()
{
    // Cleared before the points go, so a lookup made during the release gets the unassigned point
    // and does not search a half-emptied list.
    mClaimed = false;
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

// -------------------------------------------------------------- lookups

cAudioReceivePoint *cChannel::UnassignedReceivePoint() const
{
    // The shared point that stands for "nothing patched"; null without a manager. Lookups fall
    // back on it, so their callers have to handle both.
    return mPoints != nullptr ? mPoints->GetUnassignedReceivePoint() : nullptr;
}

cAudioSendPoint *cChannel::UnassignedSendPoint() const
{
    // Compared by address in the Has...Assigned methods: a source equal to this point counts as no
    // source.
    return mPoints != nullptr ? mPoints->GetUnassignedSendPoint() : nullptr;
}

cAudioReceivePoint *cChannel::ChildTarget(int targetType) const
{
    for (cAudioReceivePoint *point : GetClaimedReceivePoints())
        if (point->GetTargetType() == targetType)
            return point;
    return nullptr;
}

// Returns the first match in claiming order. An input has four points that match
// IsChannelStartTarget, so that test is used for mixes only, which have a single external input.
cAudioReceivePoint *cChannel::FirstChildTarget(bool (*matches)(int)) const
{
    for (cAudioReceivePoint *point : GetClaimedReceivePoints())
        if (matches(point->GetTargetType()))
            return point;
    return nullptr;
}

cAudioSendPoint *cChannel::FirstChildSource(bool (*matches)(int)) const
{
    for (cAudioSendPoint *point : GetClaimedSendPoints())
        if (matches(point->GetSourceType()))
            return point;
    return nullptr;
}

eActiveInputSource cChannel::GetActiveInputSource() const
{
    if (mKind != INPUT_KIND)
    {
        ERR_TRACE("GetActiveInputSource() called on non input channel: %d:%d", int(mKind), mChannelNumber);
        return ACTIVE_INPUT_SOURCE_NONE;
    }
    // Both halves of a pair share the left one's choice: channel 7 as a right half asks for the
    // active source of channel 6.
    const int left = mLeftHandSide ? mChannelNumber : mChannelNumber - 1;
    return mActive != nullptr ? mActive->GetActiveInputSource(UBYTE(left)) : ACTIVE_INPUT_SOURCE_NONE;
}

// Finds the point that feeds source A to D. An unclaimed channel gets the unassigned point
// silently; a failed search gets it with a trace.
cAudioReceivePoint *cChannel::GetInputChannelStart(eActiveInputSource source) const
{
    if (!mClaimed)
        return UnassignedReceivePoint();
    if (mKind == INPUT_KIND)
    {
        // Can be -1 for a source beyond D. It is tested before the comparison, so no point is
        // matched by accident.
        const int wanted = ChannelRoutingDetail::InputStartType(source);
        for (cAudioReceivePoint *point : GetClaimedReceivePoints())
        {
            if (wanted < 0)
                ERR_TRACE("Unhandled ActiveInputSource: %d", int(source));
            else if (point->GetTargetType() == wanted)
                return point;
        }
    }
    ERR_TRACE("no input channel start found: %d:%d", int(mKind), mChannelNumber);
    return UnassignedReceivePoint();
}

cAudioSendPoint *cChannel::GetInputChannelSource(eActiveInputSource source) const
{
    const cAudioReceivePoint *start = GetInputChannelStart(source);
    // The start can be null without a manager, and the send point can be null too, so callers test
    // the result.
    return start != nullptr ? start->GetSendPoint() : nullptr;
}

bool cChannel::HasActiveInputSourceAssigned(eActiveInputSource source) const
{
    const cAudioSendPoint *point = GetInputChannelSource(source);
    return point != nullptr && point != UnassignedSendPoint();
}

cAudioReceivePoint *cChannel::GetChannelVirtualStart() const
{
    // A channel that is no input, or has no such point, falls back on the unassigned point without
    // a trace.
    cAudioReceivePoint *point = (mClaimed && mKind == INPUT_KIND) ? ChildTarget(TARGET_INPUT_VIRTUAL_SOURCE) : nullptr;
    return point != nullptr ? point : UnassignedReceivePoint();
}

cAudioSendPoint *cChannel::GetVirtualInputSource() const
{
    const cAudioReceivePoint *start = GetChannelVirtualStart();
    return start != nullptr ? start->GetSendPoint() : nullptr;
}

// Like GetInputChannelStart, but for mixes. It traces when called on a channel without an external
// input, so GetInputSource does its own quiet search instead.
cAudioReceivePoint *cChannel::GetMixChannelStart() const
{
    if (!mClaimed)
        return UnassignedReceivePoint();
    if (IsRoutableMix())
        if (cAudioReceivePoint *point = FirstChildTarget(ChannelRoutingDetail::IsChannelStartTarget))
            return point;
    ERR_TRACE("no mix channel start found: %d:%d", int(mKind), mChannelNumber);
    return UnassignedReceivePoint();
}

cAudioSendPoint *cChannel::GetInsertSendPoint(eInsertPoint insert) const
{
    if (!mClaimed)
        return UnassignedSendPoint();
    // Anything other than INSERT_B is looked up as insert A. Asking a mix for B therefore ends in
    // the trace and the unassigned point.
    cAudioSendPoint *point = FirstChildSource(insert == INSERT_B ? ChannelRoutingDetail::IsInsertBSend
                                                                 : ChannelRoutingDetail::IsInsertASend);
    if (point != nullptr)
        return point;
    ERR_TRACE("no insert send point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d", int(mKind),
              mChannelNumber, int(mKey.mChannelStripType), int(mKey.mChannelStripNumber));
    return UnassignedSendPoint();
}

cAudioReceivePoint *cChannel::GetInsertReturnPoint(eInsertPoint insert) const
{
    if (!mClaimed)
        return UnassignedReceivePoint();
    // The return is a separate point from the send: the send's targets and the return's source are
    // patched independently, and SetInserts has to set both.
    cAudioReceivePoint *point = FirstChildTarget(insert == INSERT_B ? ChannelRoutingDetail::IsInsertBReturn
                                                                    : ChannelRoutingDetail::IsInsertAReturn);
    if (point != nullptr)
        return point;
    ERR_TRACE("no insert return point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
              int(mKind), mChannelNumber, int(mKey.mChannelStripType), int(mKey.mChannelStripNumber));
    return UnassignedReceivePoint();
}

cAudioSendPoint *cChannel::GetInputSource() const
{
    if (!mClaimed)
        return UnassignedSendPoint();
    // An input answers for its active source only; patches on its other sources do not count as
    // its input here.
    if (mKind == INPUT_KIND)
        return GetInputChannelSource(GetActiveInputSource());
    if (IsRoutableMix())
        if (const cAudioReceivePoint *start = FirstChildTarget(ChannelRoutingDetail::IsChannelStartTarget))
            return start->GetSendPoint();
    return UnassignedSendPoint();
}

bool cChannel::HasInputAssigned() const
{
    // Usable on any kind of channel. One that is neither an input nor a routable mix gets the
    // unassigned point from GetInputSource and so answers false.
    const cAudioSendPoint *source = GetInputSource();
    return source != nullptr && source != UnassignedSendPoint();
}

bool cChannel::HasVirtualInputAssigned() const
{
    if (mKind != INPUT_KIND)
        return false;
    const cAudioSendPoint *source = GetVirtualInputSource();
    return source != nullptr && source != UnassignedSendPoint();
}

// ----------------------------------------------------------------- tasks

void cChannel::Perform(const tTasks &tasks)
{
    // Setters collect the work for both halves first and hand it over in this one call. An empty
    // list, as from a failed lookup, never reaches the manager.
    if (mPoints != nullptr && !tasks.isEmpty())
        mPoints->PerformTasks(tasks);
}

// Builds the task without patching anything, so a caller can join it with the partner's. An empty
// list means this channel has no such point.
cChannel::tTasks cChannel::CreateSetInputChannelSourceTask(eActiveInputSource source, cAudioSendPoint *sendPoint) const
{
    const int wanted = ChannelRoutingDetail::InputStartType(source);
    if (cAudioReceivePoint *point = wanted < 0 ? nullptr : ChildTarget(wanted))
        return {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, point, sendPoint}};
    ERR_TRACE("Input %d source not set. %s", int(source), ChannelRoutingDetail::Describe(sendPoint).constData());
    return {};
}

void cChannel::SetInputChannelSource(eActiveInputSource source, cAudioSendPoint *left, cAudioSendPoint *right)
{
    if (mKind != INPUT_KIND)
        return;
    // `left` goes to this channel and `right` to its partner, whichever side this channel is on,
    // so a pair is set through its left half. Without a partner `right` is ignored.
    tTasks tasks = CreateSetInputChannelSourceTask(source, left);
    if (cChannel *partner = GetPairedChannel())
        tasks += partner->CreateSetInputChannelSourceTask(source, right);
    Perform(tasks);
}

cChannel::tTasks cChannel::CreateSetMixExternalInputTask(cAudioSendPoint *sendPoint) const
{
    if (cAudioReceivePoint *point = FirstChildTarget(ChannelRoutingDetail::IsChannelStartTarget))
        return {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, point, sendPoint}};
    ERR_TRACE("MixExternalInput source not set. %s", ChannelRoutingDetail::Describe(sendPoint).constData());
    return {};
}

void cChannel::SetMixExternalInputSource(cAudioSendPoint *left, cAudioSendPoint *right)
{
    // Needed because IsChannelStartTarget also matches an input's sources: without this test an
    // input would have its first source patched.
    if (!IsRoutableMix())
        return;
    tTasks tasks = CreateSetMixExternalInputTask(left);
    if (cChannel *partner = GetPairedChannel())
        tasks += partner->CreateSetMixExternalInputTask(right);
    Perform(tasks);
}

cChannel::tTasks cChannel::CreateSetVirtualInputTask(cAudioSendPoint *sendPoint) const
{
    // Only input channels claim this target type. On any other channel the search fails and the
    // result is an empty list with a trace.
    if (cAudioReceivePoint *point = ChildTarget(TARGET_INPUT_VIRTUAL_SOURCE))
        return {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, point, sendPoint}};
    ERR_TRACE("Virtual input source not set. %s", ChannelRoutingDetail::Describe(sendPoint).constData());
    return {};
}

void cChannel::SetVirtualInputSource(cAudioSendPoint *left, cAudioSendPoint *right)
{
    // There is no test of the channel kind here; the task creation itself yields nothing for a
    // channel that is no input.
    tTasks tasks = CreateSetVirtualInputTask(left);
    if (cChannel *partner = GetPairedChannel())
        tasks += partner->CreateSetVirtualInputTask(right);
    Perform(tasks);
}

// A send can feed several targets. With `unassignFirst` it is taken off its present ones, so that
// `target` becomes the only one; without it `target` is added to them.
cChannel::tTasks cChannel::CreateSetInsertSendTargetTask(cAudioReceivePoint *target, eInsertPoint insert,
                                                         bool unassignFirst) const
{
    cAudioSendPoint *send = FirstChildSource(insert == INSERT_B ? ChannelRoutingDetail::IsInsertBSend
                                                                : ChannelRoutingDetail::IsInsertASend);
    if (send == nullptr)
    {
        ERR_TRACE("Insert Send target not set. %s", ChannelRoutingDetail::Describe(target).constData());
        return {};
    }
    tTasks tasks;
    // Has to come before the new patch in the list, or it would undo it.
    if (unassignFirst)
        tasks.append({cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT, nullptr, send});
    tasks.append({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, target, send});
    return tasks;
}

cChannel::tTasks cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint *source, eInsertPoint insert) const
{
    // A return takes one source, so setting it replaces the old one and needs no unassign task as
    // the send does.
    cAudioReceivePoint *point = FirstChildTarget(insert == INSERT_B ? ChannelRoutingDetail::IsInsertBReturn
                                                                    : ChannelRoutingDetail::IsInsertAReturn);
    if (point == nullptr)
    {
        ERR_TRACE("Insert Return source not set. %s", ChannelRoutingDetail::Describe(source).constData());
        return {};
    }
    return {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, point, source}};
}

// Builds one list in a fixed order: free the returns fed by the units, move the sends, then set
// the new returns. Freeing the returns last would take away the patches just made.
void cChannel::SetInserts(const sChannelInsertTargetAndSourcePoints &points, eInsertPoint insert)
{
    cChannel *partner = GetPairedChannel();
    // Only traced; the patch goes ahead with what it was given. Two null targets count as equal
    // too.
    if (mStereo && points.mSendTargetLeft == points.mSendTargetRight)
        ERR_TRACE("Attempt to setup insert for %s :  %d,  with LHS == RHS", GetChannelTypeName(),
                  int(mKey.mChannelStripNumber) + 1);
    tTasks tasks;
    // Free the unit's returns first: an insert takes the whole unit.
    cInsertUnitOwner *dynamics = cInsertUnitOwner::For(points.mSendTargetLeft, AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    // A parent has one type, so at most one of the two owners is found.
    cInsertUnitOwner *fxUnit = cInsertUnitOwner::For(points.mSendTargetLeft, AUDIO_POINT_PARENT_FX_UNIT);
    if (dynamics != nullptr)
        tasks += dynamics->CreateUnassignInsertReturnTasks();
    else if (fxUnit != nullptr)
        tasks += fxUnit->CreateUnassignInsertReturnTasks();
    cInsertUnitOwner *rightDynamics =
        cInsertUnitOwner::For(points.mSendTargetRight, AUDIO_POINT_PARENT_DYNAMICS_UNIT);
    // A stereo insert may use two dynamics units. The comparison keeps a unit that serves both
    // sides from being freed twice.
    if (rightDynamics != nullptr && rightDynamics != dynamics)
        tasks += rightDynamics->CreateUnassignInsertReturnTasks();
    // Read from the parent type directly, so the answer does not depend on the parent implementing
    // cInsertUnitOwner.
    const bool leftOnFXUnit = points.mSendTargetLeft != nullptr &&
                              points.mSendTargetLeft->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT;
    tasks += CreateSetInsertSendTargetTask(points.mSendTargetLeft, insert, true);
    // A stereo right half has a send of its own. A mono channel has one send, which on an FX unit
    // feeds both inputs; unassigning it again there would drop the left input patched a moment
    // ago.
    if (mStereo && partner != nullptr)
        tasks += partner->CreateSetInsertSendTargetTask(points.mSendTargetRight, insert, true);
    else if (!mStereo && leftOnFXUnit)
        tasks += CreateSetInsertSendTargetTask(points.mSendTargetRight, insert, false); // one send feeds both
    // A mono channel takes back only the left return, even when its send feeds both inputs of an
    // FX unit.
    tasks += CreateSetInsertReturnSourceTask(points.mReturnSourceLeft, insert);
    if (mStereo && partner != nullptr)
        tasks += partner->CreateSetInsertReturnSourceTask(points.mReturnSourceRight, insert);
    // Called while the tasks are still waiting, so the unit is reset before the new patches are
    // made.
    if (dynamics != nullptr)
        dynamics->ResetUnit();
    Perform(tasks);
}

bool cChannel::HasInserts(eInsertPoint insert) const
{
    // Insert B exists on inputs only, matching the points claimed in ClaimAudioParentage.
    if (insert == INSERT_B)
        return mKind == INPUT_KIND;
    return mKind == INPUT_KIND || IsRoutableMix();
}

// True when the insert goes to a dynamics unit and comes back from the same one; a stereo pair
// needs two neighbouring units, the left half on an even number.
bool cChannel::IsDynamicsInsertValid(eInsertPoint insert) const
{
    if (!HasInserts(insert))
        return false;
    // Where one half's insert send goes and where its return comes from.
    const auto ends = [insert](const cChannel *half, sAudioTarget &sendsTo, sAudioSource &returnsFrom) {
        const cAudioSendPoint *send = half->GetInsertSendPoint(insert);
        const cAudioReceivePoint *back = half->GetInsertReturnPoint(insert);
        // Only the first target of the send is looked at. A send that goes nowhere, or a return
        // without a source, makes the insert invalid.
        const cAudioReceivePoint *first = send != nullptr ? send->GetFirstReceivePoint() : nullptr;
        if (first == nullptr || back == nullptr || back->GetSendPoint() == nullptr)
            return false;
        sendsTo = first->GetTarget();
        returnsFrom = back->GetSendPoint()->GetSource();
        return true;
    };
    const auto isUnit = [](const sAudioTarget &to, const sAudioSource &from, int k) {
        return to.mTargetType == TARGET_DYNAMICS_UNIT_INPUT && to.mTargetNumber == k &&
               from.mSourceType == SOURCE_DYNAMICS_UNIT && from.mSourceNumber == k;
    };
    sAudioTarget to{};
    sAudioSource from{};
    if (!mStereo)
        return ends(this, to, from) && isUnit(to, from, to.mTargetNumber);
    // Starts from the left half whichever half is asked, so both give the same answer.
    const cChannel *left = mLeftHandSide ? this : mPairedChannel.data();
    const cChannel *right = left != nullptr ? left->mPairedChannel.data() : nullptr;
    sAudioTarget rightTo{};
    sAudioSource rightFrom{};
    if (left == nullptr || right == nullptr || !ends(left, to, from) || !ends(right, rightTo, rightFrom))
        return false;
    const int k = to.mTargetNumber;
    // Left on unit 4 and right on unit 5 is valid. Left on 3 and right on 4 is not, because 3 is
    // odd, and neither is 4 with 6.
    return k % 2 == 0 && isUnit(to, from, k) && isUnit(rightTo, rightFrom, k + 1);
}

// ------------------------------------------------------------ validation

bool cChannel::AllowsStereoValidation() const
{
    // Other kinds of channel have no input or insert points for the right half to follow.
    return mStereo && (mKind == INPUT_KIND || IsRoutableMix());
}

// Lists the patches that bring the right half in line with the left one. The left half is the
// model and is never changed; a pair already in line gives an empty list.
cChannel::tTasks cChannel::CreateInputAndMixValidationTasks() const
{
    if (!AllowsStereoValidation() || mPoints == nullptr)
        return {};
    // A pair is checked once both halves hold their points.
    const cChannel *partner = mPairedChannel.data();
    if (partner == nullptr || !mClaimed || !partner->mClaimed)
        return {};
    // The right half hands the work to the left. Testing the partner's side first stops two halves
    // both marked as right from calling each other without end.
    if (!mLeftHandSide)
        return partner->mLeftHandSide ? partner->CreateInputAndMixValidationTasks() : tTasks();
    tTasks tasks;
    cAudioReceivePoint *unassigned = UnassignedReceivePoint();
    // Patches the right point to the source the left one implies.
    const auto follow = [&](const cAudioReceivePoint *left, cAudioReceivePoint *right, bool channelStart) {
        // The unassigned point is shared by all channels, so it must never be patched as if it
        // were this pair's right half.
        if (left == nullptr || right == nullptr || right == unassigned || left->GetSendPoint() == nullptr)
            return;
        const sAudioSource &source = left->GetSendPoint()->GetSource();
        // Insert returns share a number for the unassigned source only; any other source moves on
        // by one, so a left return from dynamics unit 4 expects 5 on the right.
        const bool keep = channelStart ? ChannelRoutingDetail::ChannelStartKeepsNumber(source, true)
                                       : source.mSourceType == SOURCE_MUTED_CHANNEL;
        cAudioSendPoint *expected = keep ? left->GetSendPoint()
                                         : mPoints->GetSendPoint(source.mSourceType, UWORD(source.mSourceNumber + 1));
        // Only a difference makes a task. ValidateAllChanges depends on this: an empty list tells
        // it that nothing was out of line.
        if (right->GetSendPoint() != expected)
            tasks.append({cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, right, expected});
    };
    // A missing input point is traced and replaced by the unassigned one, which `follow` then
    // skips when it is on the right.
    const auto orUnassigned = [&](cAudioReceivePoint *point, const cChannel *owner) {
        if (point == nullptr)
            ERR_TRACE("no input channel start found: %d:%d", int(owner->mKind), owner->mChannelNumber);
        return point != nullptr ? point : unassigned;
    };
    if (mKind == INPUT_KIND)
    {
        // All four sources are compared, not just the active one, so the halves still agree after
        // a switch to another source.
        for (int type : ChannelRoutingDetail::INPUT_START_TYPES)
            follow(orUnassigned(ChildTarget(type), this), orUnassigned(partner->ChildTarget(type), partner), true);
    }
    else
    {
        follow(FirstChildTarget(ChannelRoutingDetail::IsChannelStartTarget),
               partner->FirstChildTarget(ChannelRoutingDetail::IsChannelStartTarget), true);
    }
    follow(FirstChildTarget(ChannelRoutingDetail::IsInsertAReturn),
           partner->FirstChildTarget(ChannelRoutingDetail::IsInsertAReturn), false);
    // A mix has no insert B to compare.
    if (mKind == INPUT_KIND)
        follow(FirstChildTarget(ChannelRoutingDetail::IsInsertBReturn),
               partner->FirstChildTarget(ChannelRoutingDetail::IsInsertBReturn), false);
    return tasks;
}

// Does for the virtual source what CreateInputAndMixValidationTasks does for the others, with the
// same conditions and the same hand-over from right to left.
cChannel::tTasks cChannel::CreateVirtualSourceValidationTasks() const
{
    if (mKind != INPUT_KIND || !mStereo || mPoints == nullptr)
        return {};
    const cChannel *partner = mPairedChannel.data();
    if (partner == nullptr || !mClaimed || !partner->mClaimed)
        return {};
    if (!mLeftHandSide)
        return partner->mLeftHandSide ? partner->CreateVirtualSourceValidationTasks() : tTasks();
    const cAudioReceivePoint *left = ChildTarget(TARGET_INPUT_VIRTUAL_SOURCE);
    cAudioReceivePoint *right = partner->ChildTarget(TARGET_INPUT_VIRTUAL_SOURCE);
    if (left == nullptr || right == nullptr || left->GetSendPoint() == nullptr)
        return {};
    const sAudioSource &source = left->GetSendPoint()->GetSource();
    // Generator 0 is not kept here: with it on the left, the right half expects generator 1, while
    // a channel start would expect 0 on both.
    cAudioSendPoint *expected = ChannelRoutingDetail::ChannelStartKeepsNumber(source, false)
                                    ? left->GetSendPoint()
                                    : mPoints->GetSendPoint(source.mSourceType, UWORD(source.mSourceNumber + 1));
    if (right->GetSendPoint() == expected)
        return {};
    return {{cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, right, expected}};
}

void cChannel::ValidateAllChanges()
{
    tTasks tasks = CreateInputAndMixValidationTasks();
    // The virtual source is looked at only when inputs and inserts needed no patch. If both are
    // out of line, this call patches just the inputs and inserts.
    if (tasks.isEmpty())
        tasks = CreateVirtualSourceValidationTasks();
    Perform(tasks);
}

// ------------------------------------------------------------ updates

void cChannel::ReceivePointUpdated()
{
    // First gathers which groups of points have changed, then refreshes the preamp, then emits.
    // Each group gets one signal at most, however many of its points changed.
    bool sources[4] = {false, false, false, false};
    bool mixStart = false;
    bool insertReturn = false;
    bool virtualSource = false;
    const bool input = mKind == INPUT_KIND;
    const bool routableMix = IsRoutableMix();
    for (cAudioReceivePoint *point : GetClaimedReceivePoints())
    {
        const int type = point->GetTargetType();
        if (input && (type == TARGET_INPUT_SOURCE_A || type == TARGET_INPUT_SOURCE_B ||
                      type == TARGET_INPUT_SOURCE_C || type == TARGET_INPUT_SOURCE_D))
        {
            // Source A's type is handled apart from the others. B, C and D are consecutive, so the
            // subtraction gives them 1, 2 and 3.
            const int index = type == TARGET_INPUT_SOURCE_A ? 0 : type - TARGET_INPUT_SOURCE_B + 1;
            // IsUpdated stands before the || so that it is called for every matching point, even
            // when the flag is already set.
            sources[index] = point->IsUpdated(this) || sources[index];
        }
        else if (routableMix && ChannelRoutingDetail::IsChannelStartTarget(type))
            mixStart = point->IsUpdated(this) || mixStart;
        else if (ChannelRoutingDetail::IsInsertReturn(type))
            insertReturn = point->IsUpdated(this) || insertReturn;
        else if (type == TARGET_INPUT_VIRTUAL_SOURCE)
            virtualSource = point->IsUpdated(this) || virtualSource;
    }
    // Comes before the signals, so that a listener asking for the preamp socket gets the one of
    // the new patching.
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    // Sent on every update with the present answer, not only when the answer has changed.
    if (input || routableMix)
        emit HasInputAssignedChanged(HasInputAssigned());
    if (input)
        emit HasVirtualInputAssignedChanged(HasVirtualInputAssigned());
    for (int index = 0; index < 4; ++index)
        if (sources[index])
            emit InputChannelStartReceivePointUpdated(eActiveInputSource(index + 1), this);
    if (input)
    {
        // The active source has its own signal, sent only if that source's point changed. With C
        // active, index 2 decides; no active source counts as A, as in InputStartType.
        const eActiveInputSource active = GetActiveInputSource();
        if (active > ACTIVE_INPUT_SOURCE_D)
            ERR_TRACE("Unhandled eActiveInputSource: %d", int(active));
        else if (sources[active == ACTIVE_INPUT_SOURCE_NONE ? 0 : active - 1])
            emit ActiveInputChannelStartReceivePointUpdated(this);
    }
    if (mixStart)
        emit MixChannelStartReceivePointUpdated(this);
    if (insertReturn)
        emit InsertReturnReceivePointUpdated(this);
    if (virtualSource)
        emit VirtualSourceReceivePointUpdated(this);
}

void cChannel::SendPointUpdated()
{
    bool insertSend = false;
    // Direct outs and mix outputs lead only to the general signal; insert sends add one of their
    // own, once even if both A and B changed.
    for (cAudioSendPoint *point : GetClaimedSendPoints())
        if (ChannelRoutingDetail::IsInsertSend(point->GetSourceType()))
            insertSend = point->IsUpdated(this) || insertSend;
    emit SendPointUpdated(this);
    if (insertSend)
        emit InsertSendPointUpdated(this);
}

void cChannel::ActiveInputChannelUpdated(UBYTE channel, eActiveInputSource source)
{
    // The notice carries a channel number, and one meant for another channel is dropped here.
    if (mKind != INPUT_KIND || channel != mChannelNumber)
        return;
    // Another active source can mean another socket, so the preamp is looked up again before
    // anyone is told.
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    emit HasInputAssignedChanged(HasInputAssigned());
    emit ActiveInputChannelStartReceivePointUpdated(this);
    emit ActiveInputChannelChanged(UBYTE(source));
}

void cChannel::SetActiveInputChannel(UBYTE source)
{
    // Only passes the request on. Nothing is stored here, because GetActiveInputSource asks the
    // manager each time.
    if (mKind == INPUT_KIND && mActive != nullptr)
        mActive->UISetActiveInputSource(eActiveInputSource(source), UBYTE(mChannelNumber));
}

void cChannel::TopologyChanged()
{
    // The patching itself may be unchanged, but the proxy behind the source's socket can differ,
    // so it is looked up again.
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
}

// ------------------------------------------------------------- preamp

void cChannel::SetCurrentPreampProperties()
{
    // Read before the socket is replaced, to be compared with the new state at the end.
    const bool had = HasPreamp();
    // Without this the former socket would go on reporting preamp changes through this channel.
    if (mPreampSocket != nullptr)
        disconnect(mPreampSocket.data(), &cSocketProxy::HasPreampChanged, this, &cChannel::HasPreampChanged);
    mPreampSocket = nullptr;
    if (HasChannelTypeGotPreamp() && mPoints != nullptr)
    {
        // Unclaimed channels use the unassigned source, inputs their active source, and mixes
        // their external input.
        const cAudioSendPoint *source = !mClaimed ? UnassignedSendPoint()
                                        : mKind == INPUT_KIND
                                            ? GetInputChannelSource(GetActiveInputSource())
                                            : GetMixChannelStart()->GetSendPoint();
        cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
        // Only a source whose parent is a socket can lead to a preamp. A channel fed by a bus or
        // left unassigned ends up with no socket.
        if (source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET && proxies != nullptr)
            mPreampSocket = proxies->GetProxyForSocket(dynamic_cast<QObject *>(source->GetParent()));
        if (mPreampSocket != nullptr)
            connect(mPreampSocket.data(), &cSocketProxy::HasPreampChanged, this, &cChannel::HasPreampChanged,
                    Qt::UniqueConnection);
    }
    // Reports a preamp gained or lost. Moving from one socket with a preamp to another with one is
    // silent here; listeners learn of it from ReceivePointUpdated.
    if (HasPreamp() != had)
        emit HasPreampChanged();
}

void cChannel::SetInputSource(QObject *sendPoint)
{
    // A plain record: the stand-in's Qt parent is the socket.
    mPreampSocket = nullptr;
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    // Patches nothing and lasts only until SetCurrentPreampProperties next looks the socket up
    // from the real points. A null `sendPoint` leaves the channel without a socket.
    if (sendPoint != nullptr && proxies != nullptr && HasChannelTypeGotPreamp())
        mPreampSocket = proxies->GetProxyForSocket(sendPoint->parent());
    emit ReceivePointUpdated(this);
}

cSocketProxy *cChannel::GetPreampSocket() const
{
    return mPreampSocket.data();
}

bool cChannel::HasPreamp() const
{
    // Having a socket is not enough, since a socket may have no preamp.
    return mPreampSocket != nullptr && mPreampSocket->HasPreamp();
}

const char *cChannel::GetPreampName() const
{
    // Callers have to expect null, both without a preamp and when the proxy has no real socket
    // behind it.
    if (!HasPreamp() || mPreampSocket->GetRealSocket() == nullptr)
        return nullptr;
    return mPreampSocket->GetRealSocket()->GetPreampName().c_str();
}

void cChannel::PrintSendReceivePoints() const
{
    // The number is printed from 1, while the traces of the failed insert lookups print the strip
    // number from 0. The UTF-8 copy of the name lives until the end of this statement, long enough
    // for the trace.
    ERR_TRACE("%s,  Num: %d,  \"%s\"", GetChannelTypeShortName(), int(mKey.mChannelStripNumber) + 1,
              GetName().toUtf8().constData());
    PrintReceivePoints();
    PrintSendPoints();
    ERR_TRACE("----");
}
