/*
 * Owns the send and receive points of the patch bay, keeps which source feeds which target, and
 * exchanges that patch with the channel mapper. A change runs as an operation: it takes the patch
 * lock, gives receive points their send points, lets affected owners validate, and gathers what
 * changed. The outermost end marks the touched target kinds for the network, releases the lock,
 * then tells points and owners. ActionTick sends marked kinds as whole lists. Received lists go
 * through the same kind of operation. The recursive patch lock guards the patch and its change
 * lists, the send queue mutex the pending marks.
 */
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"

#include "Common/Qt/OnObjectThread.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AudioSendReceivePointProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include <QMutexLocker>

#include <algorithm>

namespace AudioSendReceivePointManagerDetail
{
namespace P = AudioSendReceivePointProtocol;
namespace M = ChannelMapperProtocol;

// One patch parameter: the manager's number, the mapper's and the target
// kind its list holds (the active sources and virtual patch have none).
struct sPatchLink
{
    UWORD mParameter;
    UWORD mMapperParameter;
    // LinkOfKind takes the first match, so a target kind may stand in one row only.
    eAudioTargetType mKind;
};

// Shares its value with the kind of the unassigned receive point, so a search by kind has to turn
// it away before it reaches the table.
constexpr eAudioTargetType NO_KIND = INVALID_TARGET;

// In the order the links are queued, the active sources last.
const sPatchLink PATCH_LINKS[] = {
    {P::P_INPUT_SOURCE_A, M::P_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_A},
    {P::P_INPUT_SOURCE_B, M::P_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_B},
    {P::P_INPUT_SOURCE_C, M::P_INPUT_SOURCE_C, TARGET_INPUT_SOURCE_C},
    {P::P_INPUT_SOURCE_D, M::P_INPUT_SOURCE_D, TARGET_INPUT_SOURCE_D},
    {P::P_VIRTUAL_SOUND_CHECK_PATCH, M::P_VIRTUAL_SOUND_CHECK_PATCH, TARGET_INPUT_VIRTUAL_SOURCE},
    {P::P_LOCAL_OUTPUTS, M::P_LOCAL_OUTPUT_PATCH, TARGET_LOCAL_OUTPUT},
    {P::P_INPUT_INSERT_RETURNS_A, M::P_INPUT_INSERT_RETURN_1_PATCH, TARGET_INPUT_INSERT_RETURN_1},
    {P::P_INPUT_INSERT_RETURNS_B, M::P_INPUT_INSERT_RETURN_2_PATCH, TARGET_INPUT_INSERT_RETURN_2},
    {P::P_IO_PORT_1_OUTPUTS, M::P_FIRST_IO_MODULE_OUTPUT_PATCH, TARGET_IO_MODULE_1_OUTPUT},
    {P::P_IO_PORT_2_OUTPUTS, UWORD(M::P_FIRST_IO_MODULE_OUTPUT_PATCH + 1), TARGET_IO_MODULE_2_OUTPUT},
    {P::P_IO_PORT_3_OUTPUTS, UWORD(M::P_FIRST_IO_MODULE_OUTPUT_PATCH + 2), TARGET_IO_MODULE_3_OUTPUT},
    {P::P_ZORVANE_OUTPUTS, M::P_ZORVANE_OUTPUT_PATCH, TARGET_ZORVANE_OUTPUT},
    {P::P_PX_12_OUTPUTS, M::P_STROND_1_OUTPUT_PATCH, TARGET_STROND_1_OUTPUT},
    {P::P_PX_34_OUTPUTS, M::P_STROND_2_OUTPUT_PATCH, TARGET_STROND_2_OUTPUT},
    {P::P_VJ_OUTPUTS, M::P_VJ_OUTPUT_PATCH, TARGET_VJ_OUTPUT},
    {P::P_MONO_GROUP_INSERT_RETURNS, M::P_MONO_GROUP_INSERT_RETURNS, TARGET_MONO_GROUP_INSERT_RETURN},
    {P::P_STEREO_GROUP_INSERT_RETURNS, M::P_STEREO_GROUP_INSERT_RETURNS, TARGET_STEREO_GROUP_INSERT_RETURN_LEFT},
    {P::P_MONO_AUX_INSERT_RETURNS, M::P_MONO_AUX_INSERT_RETURNS, TARGET_MONO_AUX_INSERT_RETURN},
    {P::P_STEREO_AUX_INSERT_RETURNS, M::P_STEREO_AUX_INSERT_RETURNS, TARGET_STEREO_AUX_INSERT_RETURN_LEFT},
    {P::P_MAIN_INSERT_RETURNS, M::P_MAIN_INSERT_RETURNS, TARGET_MAIN_INSERT_RETURN},
    {P::P_MONO_MATRIX_INSERT_RETURNS, M::P_MONO_MATRIX_INSERT_RETURNS, TARGET_MONO_MATRIX_INSERT_RETURN},
    {P::P_STEREO_MATRIX_INSERT_RETURNS, M::P_STEREO_MATRIX_INSERT_RETURNS, TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT},
    {P::P_MONO_GROUP_EXTERNAL_INPUTS, M::P_MONO_GROUP_EXTERNAL_INPUTS, TARGET_MONO_GROUP_EXTERNAL_INPUT},
    {P::P_STEREO_GROUP_EXTERNAL_INPUTS, M::P_STEREO_GROUP_EXTERNAL_INPUTS, TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT},
    {P::P_MONO_AUX_EXTERNAL_INPUTS, M::P_MONO_AUX_EXTERNAL_INPUTS, TARGET_MONO_AUX_EXTERNAL_INPUT},
    {P::P_STEREO_AUX_EXTERNAL_INPUTS, M::P_STEREO_AUX_EXTERNAL_INPUTS, TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT},
    {P::P_MAIN_EXTERNAL_INPUTS, M::P_MAIN_EXTERNAL_INPUTS, TARGET_MAIN_EXTERNAL_INPUT},
    {P::P_MONO_MATRIX_EXTERNAL_INPUTS, M::P_MONO_MATRIX_EXTERNAL_INPUTS, TARGET_MONO_MATRIX_EXTERNAL_INPUT},
    {P::P_STEREO_MATRIX_EXTERNAL_INPUTS, M::P_STEREO_MATRIX_EXTERNAL_INPUTS,
     TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT},
    {P::P_TALKBACK_INPUT, M::P_TALKBACK_PATCH, TARGET_TALKBACK_INPUT},
    {P::P_FX_UNIT_INPUTS, M::P_RACK_PATCH, TARGET_FX_UNIT_INPUT},
    {P::P_PAFL_EXTERNAL_INPUTS, M::P_EXTERNAL_TALK_TO_PAFL_PATCH, TARGET_PAFL_EXTERNAL_INPUT},
    {P::P_DYNAMICS_UNIT_INPUTS, M::P_DYNAMICS_UNIT_PATCH, TARGET_DYNAMICS_UNIT_INPUT},
    {P::P_ACTIVE_INPUT_SOURCES, M::P_ACTIVE_INPUT_SOURCES, NO_KIND},
};

// The patch link of a target kind; null for a kind never exchanged.
const sPatchLink *LinkOfKind(int kind)
{
    // Without this test INVALID_TARGET would match the active sources row, and a change to the
    // unassigned receive point could be published under that parameter.
    if (kind == NO_KIND)
        return nullptr;
    for (const sPatchLink &link : PATCH_LINKS)
        if (link.mKind == kind)
            return &link;
    return nullptr;
}

// Finds the row a received message belongs to; null means the parameter is no patch list. The
// active sources row is found too, with NO_KIND as its kind, so a caller must deal with that
// parameter first.
const sPatchLink *LinkOfParameter(UWORD parameter)
{
    for (const sPatchLink &link : PATCH_LINKS)
        if (link.mParameter == parameter)
            return &link;
    return nullptr;
}

// Parent kinds in validation order; dynamics units only outside a patch
// from the network.
constexpr eAudioPointParent VALIDATION_ORDER[] = {AUDIO_POINT_PARENT_CHANNEL, AUDIO_POINT_PARENT_PAFL,
                                                  AUDIO_POINT_PARENT_FX_UNIT, AUDIO_POINT_PARENT_SOCKET,
                                                  AUDIO_POINT_PARENT_DYNAMICS_UNIT};
// Validation calls of one pass before owners correcting each other without
// end are stopped.
constexpr int MAX_VALIDATIONS_PER_PASS = 100000;

// Channels covered by the active source bytes and by each half of the virtual patch. The point
// lists of the four input sources and the virtual source are indexed up to this number without a
// check, so each needs at least 128 points.
constexpr int INPUT_CHANNELS = 128;
// Size of one patch entry on the wire: the source type in the first byte, the source number from
// the second byte on. Entry i starts at i * ENTRY for reading and writing alike.
constexpr int ENTRY = AUDIO_SOURCE_WIRE_SIZE;

// Takes the first parent of `kind` off `list`; null when none is left.
template <class T> T *TakeFirstOfKind(QList<T *> &list, eAudioPointParent kind)
{
    // The parent leaves the list before it is validated, so its own validation can queue it again.
    // Searching from the front keeps parents of one kind in the order they asked.
    for (int i = 0; i < list.size(); ++i)
        if (list[i]->GetParentKind() == kind)
            return list.takeAt(i);
    return nullptr;
}
} // namespace AudioSendReceivePointManagerDetail

const char *const cAudioSendReceivePointManager::OBJECT_NAME = AudioSendReceivePointProtocol::OBJECT_NAME;

// Indexed by target type, so the numbers must follow the order of the enumeration. The entry of
// INVALID_TARGET has to be at least 1, because the constructor takes the unassigned receive point
// from its slot 0.
const UWORD cAudioSendReceivePointManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_TARGET_TYPES] = {
    1,  32, 512, 128, 128, 128, 32, 32, 128, 128, 128, 128, 32, 64, 32, 32, 64, 32, 32, 6, 64,
    32, 32, 64,  32,  32,  64,  32, 32, 6,   64,  32,  32,  32, 1,  16, 40, 64, 128, 128, 128};

// Builds the fixed set of points and leaves every target fed by the unassigned send point. Later
// operations change only the links between points, so a pointer from a lookup stays valid for as
// long as the manager lives.
cAudioSendReceivePointManager::cAudioSendReceivePointManager(const char *name, cUINameColourManager *names)
    : QObject(nullptr), cNetObject(name, AudioSendReceivePointProtocol::NUMBER_OF_PARAMETERS, true, false),
      mNames(names)
{
    // Points are added in rising number, so a point's place in its vector equals its number, which
    // the lookups rely on.
    for (int kind = 0; kind < NUMBER_OF_SOURCE_TYPES; ++kind)
    {
        mSendPoints[size_t(kind)].reserve(NUMBERS_OF_AUDIO_SEND_POINTS[kind]);
        for (UWORD n = 0; n < NUMBERS_OF_AUDIO_SEND_POINTS[kind]; ++n)
            mSendPoints[size_t(kind)].push_back(new cAudioSendPoint(UBYTE(kind), n, this));
    }
    for (int kind = 0; kind < NUMBER_OF_TARGET_TYPES; ++kind)
    {
        mReceivePoints[size_t(kind)].reserve(NUMBERS_OF_AUDIO_RECEIVE_POINTS[kind]);
        for (UWORD n = 0; n < NUMBERS_OF_AUDIO_RECEIVE_POINTS[kind]; ++n)
            mReceivePoints[size_t(kind)].push_back(new cAudioReceivePoint(UBYTE(kind), n, this));
    }
    // Both must be set before the steps below: ValidateList needs the unassigned receive point to
    // append, and the linking loop hands out the unassigned send point.
    mUnassignedSendPoint = mSendPoints[SOURCE_MUTED_CHANNEL][0];
    mUnassignedReceivePoint = mReceivePoints[INVALID_TARGET][0];
    // The unassigned send point is filled below, as it comes to feed every
    // receive point, the unassigned one among them.
    for (const std::vector<cAudioSendPoint *> &points : mSendPoints)
        for (cAudioSendPoint *point : points)
            if (point != mUnassignedSendPoint)
                point->ValidateList();
    QMutexLocker lock(&mPatchLock);
    for (const std::vector<cAudioReceivePoint *> &points : mReceivePoints)
        for (cAudioReceivePoint *point : points)
            point->SetSendPoint(mUnassignedSendPoint);
}

// Receive points go first, so none of them outlives the send point it refers to.
cAudioSendReceivePointManager::~cAudioSendReceivePointManager()
{
    for (std::vector<cAudioReceivePoint *> &points : mReceivePoints)
        for (cAudioReceivePoint *&point : points)
        {
            delete point;
            point = nullptr;
        }
    for (std::vector<cAudioSendPoint *> &points : mSendPoints)
        for (cAudioSendPoint *&point : points)
        {
            delete point;
            point = nullptr;
        }
}

// Asks for one link per table row, from the mapper's parameter to this object's own. The prefix is
// put before the mapper's name as it stands, so it must bring any separator with it.
void cAudioSendReceivePointManager::CreateAssignments(const std::string &rackPrefix)
{
    const std::string mapper = rackPrefix + ChannelMapperProtocol::OBJECT_NAME;
    const std::string self = cNetObject::GetName();
    for (const AudioSendReceivePointManagerDetail::sPatchLink &link :
         AudioSendReceivePointManagerDetail::PATCH_LINKS)
        RequestParameterLink(mapper, link.mMapperParameter, self, link.mParameter, true, true);
}

// ------------------------------------------------------------ lookups

bool cAudioSendReceivePointManager::IsSendPoint(const sAudioSource &source)
{
    // A type out of range has zero send points, so the comparison fails for every number and the
    // type needs no check of its own.
    return source.mSourceNumber < GetNumberOfSendPoints(source.mSourceType);
}

// Falls back on the unassigned send point instead of null, so callers use the result unchecked. A
// received entry with a bad source therefore leaves its target unassigned.
cAudioSendPoint *cAudioSendReceivePointManager::GetSendPoint(eAudioSourceType type, UWORD number) const
{
    if (int(type) < 0 || int(type) >= NUMBER_OF_SOURCE_TYPES)
    {
        ERR_TRACE("SourceType out of range: %d", int(type));
        return mUnassignedSendPoint;
    }
    // The type is checked first because it indexes this table. For a type with 32 points, number
    // 31 is the last one accepted and 32 gives the unassigned point.
    if (number >= NUMBERS_OF_AUDIO_SEND_POINTS[type])
    {
        ERR_TRACE("SourceType out of range: Type %d, Num: %d", int(type), int(number));
        return mUnassignedSendPoint;
    }
    return mSendPoints[size_t(type)][number];
}

cAudioSendPoint *cAudioSendReceivePointManager::GetSendPoint(const sAudioSource &source) const
{
    return GetSendPoint(source.mSourceType, source.mSourceNumber);
}

// Falls back on the unassigned receive point. Its type is INVALID_TARGET, by which RunTask
// recognises and refuses an unassign task built from bad numbers.
cAudioReceivePoint *cAudioSendReceivePointManager::GetReceivePoint(eAudioTargetType type, UWORD number) const
{
    if (int(type) < 0 || int(type) >= NUMBER_OF_TARGET_TYPES)
    {
        ERR_TRACE("TargetType out of range: %d", int(type));
        return mUnassignedReceivePoint;
    }
    if (number >= NUMBERS_OF_AUDIO_RECEIVE_POINTS[type])
    {
        ERR_TRACE("TargetNumber out of range: Type %d, Num: %d", int(type), int(number));
        return mUnassignedReceivePoint;
    }
    return mReceivePoints[size_t(type)][number];
}

cAudioReceivePoint *cAudioSendReceivePointManager::GetReceivePoint(const sAudioTarget &target) const
{
    return GetReceivePoint(target.mTargetType, target.mTargetNumber);
}

UWORD cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType type)
{
    return int(type) >= 0 && int(type) < NUMBER_OF_SOURCE_TYPES ? NUMBERS_OF_AUDIO_SEND_POINTS[type] : 0;
}

UWORD cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType type)
{
    return int(type) >= 0 && int(type) < NUMBER_OF_TARGET_TYPES ? NUMBERS_OF_AUDIO_RECEIVE_POINTS[type] : 0;
}

// -------------------------------------------------------------- tasks

cAudioSendReceivePointManager::sASRPMTask cAudioSendReceivePointManager::CreateTaskSetTargetToHaveSource(
    eAudioTargetType targetType, UWORD targetNumber, eAudioSourceType sourceType, UWORD sourceNumber) const
{
    // Numbers are turned into points when the task is created, not when it runs. An unknown source
    // becomes the unassigned send point, so the task then disconnects the target.
    return {TASK_SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(targetType, targetNumber),
            GetSendPoint(sourceType, sourceNumber)};
}

cAudioSendReceivePointManager::sASRPMTask
cAudioSendReceivePointManager::CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const
{
    // The send point may stay null, since RunTask reads only the side this kind of task needs.
    return {TASK_UNASSIGN_RECEIVE_POINT, GetReceivePoint(type, number), nullptr};
}

cAudioSendReceivePointManager::sASRPMTask
cAudioSendReceivePointManager::CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const
{
    return {TASK_UNASSIGN_SEND_POINT, nullptr, GetSendPoint(type, number)};
}

void cAudioSendReceivePointManager::PerformTask(const sASRPMTask &task)
{
    PerformTasks(QList<sASRPMTask>{task});
}

// Runs the tasks as one operation: owners validate after the last task, and the changes are
// reported together. Two targets that swap sources belong in one list, so that no owner checks or
// corrects the half-finished swap.
void cAudioSendReceivePointManager::PerformTasks(const QList<sASRPMTask> &tasks)
{
    BeginOperation();
    for (const sASRPMTask &task : tasks)
        RunTask(task);
    // Must come before EndOperation, so that corrections made by the owners join the same change
    // event and the same network update.
    AllowParentsToValidate();
    EndOperation();
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(eAudioTargetType targetType,
                                                                     UWORD targetNumber,
                                                                     eAudioSourceType sourceType,
                                                                     UWORD sourceNumber)
{
    PerformTask(CreateTaskSetTargetToHaveSource(targetType, targetNumber, sourceType, sourceNumber));
}

// Takes the points as given. If either is null no link changes, though the operation still runs
// with its validation.
void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(cAudioReceivePoint *receivePoint,
                                                                     cAudioSendPoint *sendPoint)
{
    PerformTask({TASK_SET_TARGET_TO_HAVE_SOURCE, receivePoint, sendPoint});
}

void cAudioSendReceivePointManager::PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number)
{
    PerformTask(CreateTaskUnassignReceivePoint(type, number));
}

void cAudioSendReceivePointManager::PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number)
{
    PerformTask(CreateTaskUnassignSendPoint(type, number));
}

// Lets one owner check its send points ahead of those already queued; corrections it makes are
// then validated and reported like any other patch change. With a null parent just the queued
// owners are validated.
void cAudioSendReceivePointManager::PerformInitialSendPointValidation(cAudioSendPointParent *parent)
{
    BeginOperation();
    if (parent != nullptr)
        parent->ValidateSendPointChanges();
    AllowParentsToValidate();
    EndOperation();
}

void cAudioSendReceivePointManager::PerformInitialReceivePointValidation(cAudioReceivePointParent *parent)
{
    BeginOperation();
    if (parent != nullptr)
        parent->ValidateReceivePointChanges();
    AllowParentsToValidate();
    EndOperation();
}

// Must run between BeginOperation and EndOperation, which provide the lock and the tracking of
// changes. Null points are passed over without a trace.
void cAudioSendReceivePointManager::RunTask(const sASRPMTask &task)
{
    switch (task.mTask)
    {
    case TASK_SET_TARGET_TO_HAVE_SOURCE:
        if (task.mReceivePoint != nullptr && task.mSendPoint != nullptr)
            task.mReceivePoint->SetSendPoint(task.mSendPoint);
        break;
    case TASK_UNASSIGN_RECEIVE_POINT:
        if (task.mReceivePoint == nullptr)
            break;
        // The unassigned receive point is also what a bad number was turned into: unassigning
        // number 128 of a kind with 128 points ends here.
        if (task.mReceivePoint->GetTargetType() == INVALID_TARGET)
        {
            ERR_TRACE("Attempt to unassign INVALID_TARGET");
            break;
        }
        task.mReceivePoint->SetSendPoint(mUnassignedSendPoint);
        break;
    case TASK_UNASSIGN_SEND_POINT:
        if (task.mSendPoint == nullptr)
            break;
        // Unassigning moves a source's targets to the unassigned send point, which is itself of
        // this type. A bad source number arrives here as that same point.
        if (task.mSendPoint->GetSourceType() == SOURCE_MUTED_CHANNEL)
        {
            ERR_TRACE("Attempt to unassign SOURCE_MUTED_CHANNEL");
            break;
        }
        task.mSendPoint->UnassignAll();
        break;
    }
}

// --------------------------------------------------------- operations

void cAudioSendReceivePointManager::BeginOperation()
{
    // Held until the matching EndOperation, so each call needs its partner on the same thread.
    // Owners may patch from their validation: the inner operation locks again and raises the depth
    // from 1 to 2, which only a recursive lock allows.
    mPatchLock.lock();
    ++mDepth;
    mTrackParents = true;
    mTrackScreens = true;
    mTrackNetwork = true;
}

void cAudioSendReceivePointManager::EndOperation()
{
    --mDepth;
    // Only the outermost end reports. An operation an owner started during validation brings the
    // depth from 2 to 1, gives back its own hold on the lock and leaves its changes in the lists
    // for the outer operation.
    if (mDepth > 0)
    {
        mPatchLock.unlock();
        return;
    }
    SignalChangesToNetwork();
    sASRPMChangeEvent event;
    // Swapping with the empty event takes the changes and empties the list in one step, so the
    // next operation starts with none.
    event.mReceivePoints.swap(mChangedReceivePointsForScreens);
    event.mSendPoints.swap(mChangedSendPoints);
    mTrackScreens = false;
    if (!mTrackParents)
        TRACE("Not tracking changes");
    event.mSendPointParents.swap(mChangedSendPointParents);
    event.mReceivePointParents.swap(mChangedReceivePointParents);
    mTrackParents = false;
    // Reset only at the outermost end, so operations nested in a network patch keep dynamics units
    // out of validation as well.
    mApplyingNetworkPatch = false;
    mPatchLock.unlock();
    // Runs after the lock is released, so points and owners can react without holding up other
    // patch changes and may start operations of their own.
    Flush(event);
}

// Screens and network have separate lists because they are tracked at different times: entries
// applied from the network must reach the screens but not go back to the network.
void cAudioSendReceivePointManager::ChangedReceivePoint(cAudioReceivePoint *point)
{
    if (mTrackScreens)
        AppendOnce(mChangedReceivePointsForScreens, point);
    if (mTrackNetwork)
        AppendOnce(mChangedReceivePointsForNetwork, point);
}

// Send points need no network list: a patch is sent as the source of each target, so changed
// receive points alone decide what goes out.
void cAudioSendReceivePointManager::ChangedSendPoint(cAudioSendPoint *point)
{
    if (mTrackScreens)
        AppendOnce(mChangedSendPoints, point);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioReceivePointParent *parent)
{
    if (mTrackParents)
        AppendOnce(mChangedReceivePointParents, parent);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioSendPointParent *parent)
{
    if (mTrackParents)
        AppendOnce(mChangedSendPointParents, parent);
}

bool cAudioSendReceivePointManager::ParentAllowedToValidate(int parentKind) const
{
    // Compares enumeration values, so a kind placed between CHANNEL and PAFL is allowed too.
    // Reordering the enumeration changes who may validate.
    if (parentKind >= AUDIO_POINT_PARENT_CHANNEL && parentKind <= AUDIO_POINT_PARENT_PAFL)
        return true;
    return parentKind == AUDIO_POINT_PARENT_DYNAMICS_UNIT && !mApplyingNetworkPatch;
}

// A request from a kind not allowed at the moment is dropped, not kept for later; this concerns
// dynamics units during a network patch.
void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioReceivePointParent *parent)
{
    if (ParentAllowedToValidate(parent->GetParentKind()))
        AppendOnce(mReceivePointParentsToValidate, parent);
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioSendPointParent *parent)
{
    if (ParentAllowedToValidate(parent->GetParentKind()))
        AppendOnce(mSendPointParentsToValidate, parent);
}

// Validates the queued owners kind by kind until none is left. Owners may patch while being
// validated, which puts further owners in the same lists.
void cAudioSendReceivePointManager::AllowParentsToValidate()
{
    using namespace AudioSendReceivePointManagerDetail;
    // Taken on top of the operation's own hold. As it is kept for the whole pass, mValidating can
    // be found true only by the thread running the pass, from inside an owner's validation.
    QMutexLocker lock(&mPatchLock);
    // An owner that patches from its validation runs an operation of its
    // own: the owners that patch puts in the lists are left to the pass
    // already running, so owners correcting each other never nest.
    if (mValidating)
        return;
    mValidating = true;
    int calls = 0;
    // A later kind may hand an earlier one more to check: sweep again
    // until a whole sweep finds nobody.
    bool found = true;
    // Suppose a socket's correction queues a channel. The first sweep validates the socket after
    // the channels, the second validates the channel, and the third finds nobody and ends the
    // loop.
    while (found && calls <= MAX_VALIDATIONS_PER_PASS)
    {
        found = false;
        for (eAudioPointParent kind : VALIDATION_ORDER)
        {
            // Owners of this kind still in the lists stay there and do not count as found, so the
            // sweeps can end without them.
            if (kind == AUDIO_POINT_PARENT_DYNAMICS_UNIT && mApplyingNetworkPatch)
                continue;
            while (cAudioSendPointParent *parent = TakeFirstOfKind(mSendPointParentsToValidate, kind))
            {
                found = true;
                // Call 100001 is not made: its owner is already off the list, the loops run out
                // and the lists are emptied below.
                if (++calls > MAX_VALIDATIONS_PER_PASS)
                    break;
                parent->ValidateSendPointChanges();
            }
            while (cAudioReceivePointParent *parent = TakeFirstOfKind(mReceivePointParentsToValidate, kind))
            {
                found = true;
                if (++calls > MAX_VALIDATIONS_PER_PASS)
                    break;
                parent->ValidateReceivePointChanges();
            }
        }
    }
    mValidating = false;
    // Owners left queued would take up the same dispute in the next operation, so both lists are
    // emptied. The patch stays as the last correction left it.
    if (calls > MAX_VALIDATIONS_PER_PASS)
    {
        ERR_TRACE("Point owners kept correcting each other; validation stopped");
        mSendPointParentsToValidate.clear();
        mReceivePointParentsToValidate.clear();
    }
}

// Reduces the changed points to one mark per target kind: ten changed outputs of one kind lead to
// a single full list. Runs with the patch lock held.
void cAudioSendReceivePointManager::SignalChangesToNetwork()
{
    // Here the queue mutex is taken after the patch lock, in ActionTick before it. That cannot
    // deadlock, because ActionTick only tries for the patch lock and gives up when it is busy.
    QMutexLocker lock(&mSendQueueMutex);
    if (!mChangedReceivePointsForNetwork.isEmpty())
        mAnyPending = true;
    for (cAudioReceivePoint *point : mChangedReceivePointsForNetwork)
        mPending[size_t(point->GetTargetType())] = true;
    mChangedReceivePointsForNetwork.clear();
    // Stays off until an operation turns it on, which lets NewAudioPatch apply a received list
    // without marking it for sending.
    mTrackNetwork = false;
}

void cAudioSendReceivePointManager::Flush(const sASRPMChangeEvent &event)
{
    // Points report before the owners do, so the receive lists are in display order by the time an
    // owner reads them.
    for (cAudioReceivePoint *point : event.mReceivePoints)
        point->SendPointChangesComplete();
    for (cAudioSendPoint *point : event.mSendPoints)
        point->ReceivePointChangesComplete();
    if (event.mSendPointParents.isEmpty() && event.mReceivePointParents.isEmpty())
        return;
    // The owners rewrite what their forms read: they are told on the
    // manager's own (GUI) thread, in order, and only while they exist.
    auto tellOwners = [sendParents = event.mSendPointParents, receiveParents = event.mReceivePointParents] {
        for (cAudioSendPointParent *parent : sendParents)
            if (cAudioSendPointParent::IsAlive(parent))
                parent->SendPointUpdated();
        for (cAudioReceivePointParent *parent : receiveParents)
            if (cAudioReceivePointParent::IsAlive(parent))
                parent->ReceivePointUpdated();
    };
    OnObjectThread(this, std::move(tellOwners));
}

// Needs an open operation around it. Both lookups give a point for any input, so target and source
// can come straight from a message.
void cAudioSendReceivePointManager::Update(const sAudioTarget &target, const sAudioSource &source)
{
    cAudioReceivePoint *receivePoint = GetReceivePoint(target);
    cAudioSendPoint *sendPoint = GetSendPoint(source);
    receivePoint->SetSendPoint(sendPoint);
}

// ------------------------------------------------------------ network

sAudioSource cAudioSendReceivePointManager::EntryAt(const cJTNetMessage &message, int index)
{
    // Entry 2 has its type at 2 * ENTRY and its number from the next byte on. The type is cast
    // unchecked; its range is tested later, in GetSendPoint.
    const int offset = index * AudioSendReceivePointManagerDetail::ENTRY;
    return {eAudioSourceType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUWORD(offset + 1), 0};
}

void cAudioSendReceivePointManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace AudioSendReceivePointManagerDetail;
    // Has to come before the table lookup: this message holds one byte per channel instead of
    // patch entries, and its row has NO_KIND, which would be taken for a target type.
    if (message.mMethod == P::P_ACTIVE_INPUT_SOURCES)
    {
        ActiveInputChannelSources(message);
        return;
    }
    if (message.mMethod == P::P_VIRTUAL_SOUND_CHECK_PATCH)
    {
        NewVirtualAudioPatch(message);
        return;
    }
    const sPatchLink *link = LinkOfParameter(message.mMethod);
    if (link == nullptr)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    NewAudioPatch(message, link->mKind);
}

// Applies a received source list as an operation. It opens the operation by hand, because
// BeginOperation would turn network tracking on before the entries are applied.
void cAudioSendReceivePointManager::NewAudioPatch(cJTNetMessage &message, eAudioTargetType type)
{
    const int count = std::max<int>(1, GetNumberOfReceivePoints(type));
    // The division drops an incomplete last entry. With 128 targets and 100 entries the shortfall
    // is traced, targets 0 to 99 are updated and 100 to 127 keep their sources; entries beyond the
    // last target are ignored.
    const int present = message.GetLength() / AudioSendReceivePointManagerDetail::ENTRY;
    if (present < count)
        ERR_TRACE("Patch of target type %d too short: %d of %d entries", int(type), present, count);
    mPatchLock.lock(); // released by EndOperation
    ++mDepth;
    mApplyingNetworkPatch = true;
    mTrackParents = true;
    mTrackScreens = true;
    for (int i = 0; i < count && i < present; ++i)
        Update(sAudioTarget{type, UWORD(i)}, EntryAt(message, i));
    // The list goes on whole: an entry naming no send point shows its target
    // unassigned here, and the patch bay, which checks each record it keeps,
    // refuses that entry alone.
    InformOtherObjects(message);
    // Turned on only after the received entries are in place, so they do not mark their kind for
    // sending, while corrections the owners make in the validation below do.
    mTrackNetwork = true;
    AllowParentsToValidate();
    EndOperation();
}

void cAudioSendReceivePointManager::NewVirtualAudioPatch(cJTNetMessage &message)
{
    NewAudioPatch(message, TARGET_INPUT_VIRTUAL_SOURCE);
}

// Takes one byte per input channel, naming which of its four sources is active. The sources' patch
// is left alone; only the active state of their receive points changes.
void cAudioSendReceivePointManager::ActiveInputChannelSources(cJTNetMessage &message)
{
    using namespace AudioSendReceivePointManagerDetail;
    const int present = std::min<int>(message.GetLength(), INPUT_CHANNELS);
    if (present < INPUT_CHANNELS)
        ERR_TRACE("Active input sources too short: %d of %d bytes", present, INPUT_CHANNELS);
    constexpr eAudioTargetType SOURCES[4] = {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C,
                                             TARGET_INPUT_SOURCE_D};
    {
        QMutexLocker lock(&mPatchLock);
        for (int channel = 0; channel < present; ++channel)
        {
            const int value = message.GetDataBufferUBYTE(channel);
            // 0 and 1 both select source A, 2 to 4 select B to D. A value of 3 gives active 2, so
            // C becomes active and A, B and D inactive; a value above 4 leaves the channel as it
            // was.
            if (value > 4)
                continue;
            const int active = value == 0 ? 0 : value - 1;
            for (int source = 0; source < 4; ++source)
                mReceivePoints[size_t(SOURCES[source])][size_t(channel)]->SetAssignmentActive(source == active);
        }
        InformOtherObjects(message);
    }
    // Comes after the message has been passed on and the lock released. It covers all 128
    // channels, also those a short message did not reach.
    for (int channel = 0; channel < INPUT_CHANNELS; ++channel)
        for (eAudioTargetType source : SOURCES)
            mReceivePoints[size_t(source)][size_t(channel)]->ClearAssignmentUpdated();
}

// Sends the lists that earlier operations marked. Both locks are only tried, so a tick does not
// wait for a long validation; if either is busy the marks stay set for a later tick.
void cAudioSendReceivePointManager::ActionTick()
{
    if (!mSendQueueMutex.tryLock())
        return;
    if (mAnyPending && mPatchLock.tryLock())
    {
        // No mark is lost by clearing before sending: setting one needs the queue mutex, which is
        // held here until the lists are out.
        mAnyPending = false;
        for (int kind = 0; kind < NUMBER_OF_TARGET_TYPES; ++kind)
        {
            if (!mPending[size_t(kind)])
                continue;
            mPending[size_t(kind)] = false;
            // This kind has a layout of its own, with a reverse list behind the plain one.
            if (kind == TARGET_INPUT_VIRTUAL_SOURCE)
                SendVirtualPatch();
            else
                SendPatchList(eAudioTargetType(kind));
        }
        mPatchLock.unlock();
    }
    mSendQueueMutex.unlock();
}

// Sends the whole list of a kind, even if one target changed. Called with both locks held, so the
// patch stands still while it is written and the shared mSendMessage has one user at a time.
void cAudioSendReceivePointManager::SendPatchList(eAudioTargetType type)
{
    const AudioSendReceivePointManagerDetail::sPatchLink *link = AudioSendReceivePointManagerDetail::LinkOfKind(type);
    // Marks for kinds without a row, such as that of the unassigned receive point, end here with
    // nothing sent.
    if (link == nullptr)
        return;
    const std::vector<cAudioReceivePoint *> &points = mReceivePoints[size_t(type)];
    mSendMessage.SetLength(UWORD(points.size() * AudioSendReceivePointManagerDetail::ENTRY));
    int offset = 0;
    for (const cAudioReceivePoint *point : points)
    {
        // Relies on each receive point having a send point; the constructor gives it the
        // unassigned one to start with.
        const sAudioSource &source = point->GetSendPoint()->GetSource();
        mSendMessage.SetDataBufferUBYTE(UBYTE(source.mSourceType), offset);
        mSendMessage.SetDataBufferUWORD(source.mSourceNumber, offset + 1);
        offset += AudioSendReceivePointManagerDetail::ENTRY;
    }
    Publish(link->mParameter, mSendMessage);
}

// Writes two lists into one message: first the source of each input, then, for each virtual port,
// the input it feeds. The protocol's length must hold 2 * 128 entries.
void cAudioSendReceivePointManager::SendVirtualPatch()
{
    using namespace AudioSendReceivePointManagerDetail;
    const std::vector<cAudioReceivePoint *> &points = mReceivePoints[TARGET_INPUT_VIRTUAL_SOURCE];
    mSendMessage.SetLength(UWORD(P::VIRTUAL_SOUND_CHECK_PATCH_LENGTH));
    const int half = INPUT_CHANNELS * ENTRY;
    // The second half is filled with muted entries first, so a port that feeds no input has a
    // defined entry and nothing of an earlier message remains in the reused buffer.
    for (int m = 0; m < INPUT_CHANNELS; ++m)
    {
        mSendMessage.SetDataBufferUBYTE(UBYTE(SOURCE_MUTED_CHANNEL), half + m * ENTRY);
        mSendMessage.SetDataBufferUWORD(0, half + m * ENTRY + 1);
    }
    for (int i = 0; i < INPUT_CHANNELS; ++i)
    {
        const sAudioSource &source = points[size_t(i)]->GetSendPoint()->GetSource();
        mSendMessage.SetDataBufferUBYTE(UBYTE(source.mSourceType), i * ENTRY);
        mSendMessage.SetDataBufferUWORD(source.mSourceNumber, i * ENTRY + 1);
        // Rising i: the highest input fed from a virtual input is kept.
        if (source.mSourceType == SOURCE_VIRTUAL_SOUND_CHECK_PORT && source.mSourceNumber < INPUT_CHANNELS)
        {
            // If inputs 5 and 9 are both fed from port 7, entry 7 of the second half is written
            // with 5 and then overwritten with 9. The number test above keeps the position inside
            // that half.
            const int at = half + source.mSourceNumber * ENTRY;
            mSendMessage.SetDataBufferUBYTE(UBYTE(SOURCE_VIRTUAL_SOUND_CHECK_CHANNEL), at);
            mSendMessage.SetDataBufferUWORD(UWORD(i), at + 1);
        }
    }
    Publish(P::P_VIRTUAL_SOUND_CHECK_PATCH, mSendMessage);
}

// ------------------------------------------------------ configuration

void cAudioSendReceivePointManager::NewMixerConfiguration()
{
    // Only the kinds listed here and below get their channel strip key set again; another kind
    // whose key depends on the mixer configuration has to be added.
    for (eAudioSourceType kind : {SOURCE_MAIN_INSERT_SEND, SOURCE_MAIN, SOURCE_FX_SEND})
        for (cAudioSendPoint *point : mSendPoints[size_t(kind)])
            point->SetChannelStripKey();
    for (eAudioTargetType kind : {TARGET_MAIN_INSERT_RETURN, TARGET_MAIN_EXTERNAL_INPUT})
        for (cAudioReceivePoint *point : mReceivePoints[size_t(kind)])
            point->SetChannelStripKey();
}

void cAudioSendReceivePointManager::NewInputConfiguration()
{
    // Covers the points of input channels on both sides: the outputs and sends they provide here,
    // the sources and insert returns they take below.
    for (eAudioSourceType kind : {SOURCE_INPUT_DIRECT_OUT, SOURCE_INPUT_INSERT_SEND_1, SOURCE_INPUT_INSERT_SEND_2})
        for (cAudioSendPoint *point : mSendPoints[size_t(kind)])
            point->UpdateAllDescriptions();
    for (eAudioTargetType kind : {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C,
                                  TARGET_INPUT_SOURCE_D, TARGET_INPUT_INSERT_RETURN_1, TARGET_INPUT_INSERT_RETURN_2})
        for (cAudioReceivePoint *point : mReceivePoints[size_t(kind)])
            point->UpdateAllDescriptions();
}

void cAudioSendReceivePointManager::SocketProxyManagerReady(cSocketProxyManager *proxies)
{
    // Stored before the descriptions are rebuilt, so that they can draw on it. The manager does
    // not delete it.
    mSocketProxies = proxies;
    for (const std::vector<cAudioSendPoint *> &points : mSendPoints)
        for (cAudioSendPoint *point : points)
            point->UpdateDescription();
    for (const std::vector<cAudioReceivePoint *> &points : mReceivePoints)
        for (cAudioReceivePoint *point : points)
            point->UpdateDescription();
}

void cAudioSendReceivePointManager::PrintAllPoints() const
{
    TRACE("PrintAllPoints() -- SendPoints:");
    for (const std::vector<cAudioSendPoint *> &points : mSendPoints)
    {
        TRACE("Number of Send Points: %d", int(points.size()));
        // Starts again for each kind, so the printed index is the point's number within its kind.
        // The kind itself is not printed; kinds follow in the order of their enumeration.
        int index = 0;
        for (const cAudioSendPoint *point : points)
        {
            TRACE("SendPoint %d, Desc: %s", index++, point->GetDescription().toUtf8().constData());
            point->PrintReceivePoints();
        }
    }
    TRACE("PrintAllPoints() -- ReceivePoints:");
    for (const std::vector<cAudioReceivePoint *> &points : mReceivePoints)
    {
        TRACE("Number of Receive Points: %d", int(points.size()));
        int index = 0;
        for (const cAudioReceivePoint *point : points)
        {
            TRACE("ReceivePoint %d, Desc: %s", index++, point->GetDescription().toUtf8().constData());
            point->PrintSendPoint();
        }
    }
}
