// cFXUnit: what its patch-bay points say (inserted, dual mono, primary
// destination, names), the stereo rules, the insert and repair task lists
// and the library type.
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"

#include "Constants/FXTypes.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"

#include <QMutex>
#include <QMutexLocker>

namespace FXUnitRouting
{
// Keeps the name of what feeds one of the unit's inputs; true when it changed.
bool TakeFeedName(const cAudioSendPoint *feed, QString &stored)
{
    // An input without a feed has an empty name, so losing the feed counts as a change and clears
    // the name on the screens.
    const QString name = feed != nullptr ? feed->GetParentBasedName() : QString();
    if (name == stored)
        return false;
    stored = name;
    return true;
}

using tTask = cAudioSendReceivePointManager::sASRPMTask;

// The rack's input pairing and mixer configuration, as its discovery
// object held them when last taken in; all mono before the rack is known.
// A copy under a mutex of its own: the routing updates that read it may run
// under the point manager's patch lock, which the dispatch thread takes
// inside the dispatch lock, so they must never wait for the dispatch lock.
struct sRackConfiguration
{
    bool mPresent = false;
    cStageBoxDiscoveryObjectBase::tInputConfiguration mPairs{};
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
};

QMutex &SnapshotMutex()
{
    // A function-local static is built on first use, in a thread-safe way, so the lock exists
    // however early the first caller comes.
    static QMutex mutex;
    return mutex;
}

sRackConfiguration &Snapshot() // SnapshotMutex()
{
    static sRackConfiguration snapshot;
    return snapshot;
}

sRackConfiguration RackConfiguration()
{
    // Returns a copy, so the mutex is held only while copying. A caller that tests two channels
    // should take one copy for both, or the configuration could change between the tests.
    QMutexLocker lock(&SnapshotMutex());
    return Snapshot();
}

// A channel whose pair lies past the table is mono.
bool IsInputPairStereo(const sRackConfiguration &rack, UWORD channel)
{
    // Channels 6 and 7 both fall in pair 3, and a nonzero entry marks the pair as stereo.
    const size_t pair = channel / 2;
    return rack.mPresent && pair < rack.mPairs.size() && rack.mPairs[pair] != 0;
}

// A main without a mix is mono.
bool IsMainStereo(const sRackConfiguration &rack, UWORD main)
{
    // The lookup takes a UBYTE: without this limit main 256 would wrap to 0 and be given main 0's
    // answer.
    if (!rack.mPresent || main > 0xFF)
        return false;
    const UBYTE mix = rack.mMixer.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(main));
    return mix != sMixerConfigurationSettings::NO_MIX && rack.mMixer.IsMixChannelStereo(mix);
}

bool IsInsertReturn(eAudioTargetType type)
{
    // Relies on the enum order: every target type from the mono group's return to the right stereo
    // matrix return counts as an insert return, so a type added between them would count too.
    return type == TARGET_INPUT_INSERT_RETURN_1 || type == TARGET_INPUT_INSERT_RETURN_2 ||
           (type >= TARGET_MONO_GROUP_INSERT_RETURN && type <= TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT);
}

// An insert return of insert point A or B: the mixes' returns count as A.
bool IsInsertReturnOf(eAudioTargetType type, cChannel::eInsertPoint point)
{
    // The input returns are settled first because IsInsertReturn accepts them as well; without the
    // second test an INSERT_RETURN_2 target would be taken for insert point A.
    if (type == TARGET_INPUT_INSERT_RETURN_1)
        return point == cChannel::INSERT_A;
    if (type == TARGET_INPUT_INSERT_RETURN_2)
        return point == cChannel::INSERT_B;
    return point == cChannel::INSERT_A && IsInsertReturn(type);
}

// An insert send of insert point A or B: the mixes' sends count as A.
bool IsInsertSendOf(const cAudioSendPoint *point, cChannel::eInsertPoint insert)
{
    if (point == nullptr)
        return false;
    // Same order as for the returns: the two input sends decide for themselves, then the range of
    // mix sends answers for A only. Asked about B, any mix send gives false.
    const eAudioSourceType type = point->GetSourceType();
    if (type == SOURCE_INPUT_INSERT_SEND_1)
        return insert == cChannel::INSERT_A;
    if (type == SOURCE_INPUT_INSERT_SEND_2)
        return insert == cChannel::INSERT_B;
    return insert == cChannel::INSERT_A && type >= SOURCE_MONO_GROUP_INSERT_SEND &&
           type <= SOURCE_STEREO_MATRIX_INSERT_SEND;
}

// No send point at all counts as muted here, so a caller for whom "unfed" and "muted" differ has
// to test for null first.
bool IsMuted(const cAudioSendPoint *point) { return point == nullptr || point->GetSourceType() == SOURCE_MUTED_CHANNEL; }

cChannel *ChannelOf(const cAudioSendPoint *point)
{
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return nullptr;
    // The cast gives null if the parent is not a cChannel after all, so callers have only null to
    // handle.
    return dynamic_cast<cChannel *>(point->GetParent());
}

cChannel *ChannelOf(const cAudioReceivePoint *point)
{
    if (point == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel *>(point->GetParent());
}

// A task names its receive point before its send point, and unassigning fills in just one of them.
// These helpers only describe a step; the patching changes when the manager performs the list.
tTask UnassignSend(cAudioSendPoint *point) { return {cAudioSendReceivePointManager::TASK_UNASSIGN_SEND_POINT, nullptr, point}; }
tTask UnassignReceive(cAudioReceivePoint *point)
{
    return {cAudioSendReceivePointManager::TASK_UNASSIGN_RECEIVE_POINT, point, nullptr};
}
tTask Set(cAudioReceivePoint *target, cAudioSendPoint *source)
{
    return {cAudioSendReceivePointManager::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source};
}

// Receive points fed by `point` whose assignment is active, leaving out
// targets 0 and 12 (none and the FX returns).
QList<cAudioReceivePoint *> ActiveTargets(const cAudioSendPoint *point)
{
    QList<cAudioReceivePoint *> targets;
    if (point == nullptr)
        return targets;
    // The send point's own order is kept, which matters because CalculatePrimaryReceivePoint takes
    // the first entry as the primary destination.
    for (cAudioReceivePoint *target : point->GetReceivePoints())
    {
        const eAudioTargetType type = target->GetTargetType();
        if (target->IsAssignmentActive() && type != INVALID_TARGET && type != TARGET_FX_RETURN_INPUT)
            targets.append(target);
    }
    return targets;
}

} // namespace FXUnitRouting

// ------------------------------------------------------------- rack configuration

void cFXUnit::TakeRackConfiguration()
{
    // Starts as "no rack, all mono", so when the discovery object is gone the old snapshot is
    // replaced by that and not kept.
    FXUnitRouting::sRackConfiguration configuration;
    {
        cSyscallPollLocker lock;
        if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
        {
            configuration.mPresent = true;
            configuration.mPairs = rack->GetInputConfiguration();
            configuration.mMixer = rack->GetMixerConfiguration();
        }
    }
    // Taken only after the dispatch lock is released, so the two locks are never held together and
    // readers of the snapshot cannot end up waiting for the dispatch lock.
    QMutexLocker lock(&FXUnitRouting::SnapshotMutex());
    FXUnitRouting::Snapshot() = configuration;
}

// ------------------------------------------------------------- points

cAudioReceivePoint *cFXUnit::Input(int k) const
{
    const QList<cAudioReceivePoint *> &points = GetClaimedReceivePoints();
    // Null for a position that is not claimed, as in a unit made without a manager. Unlike
    // GetAudioReceivePoint it leaves no trace, because the routing code treats a missing point as
    // normal.
    return k >= 0 && k < points.size() ? points[k] : nullptr;
}

cAudioSendPoint *cFXUnit::Output(int k) const
{
    const QList<cAudioSendPoint *> &points = GetClaimedSendPoints();
    return k >= 0 && k < points.size() ? points[k] : nullptr;
}

cAudioSendPoint *cFXUnit::FeedOf(int input) const
{
    const cAudioReceivePoint *point = Input(input);
    return point != nullptr ? point->GetSendPoint() : nullptr;
}

cAudioReceivePoint *cFXUnit::GetAudioReceivePoint(UBYTE input) const
{
    if (input >= GetClaimedReceivePoints().size())
    {
        ERR_TRACE("GetAudioReceivePoint(FXInputNumber:%d) out of range", int(input));
        return nullptr;
    }
    return Input(input);
}

cAudioSendPoint *cFXUnit::GetAudioSendPoint(UBYTE output) const
{
    if (output >= GetClaimedSendPoints().size())
    {
        ERR_TRACE("GecAudioSendPoint(FXOutputNumber:%d) out of range", int(output));
        return nullptr;
    }
    return Output(output);
}

cAudioSendPoint *cFXUnit::GetSendPointForFirstAudioReceivePoint() const { return FeedOf(0); }

sAudioSource cFXUnit::GetAudioSourceForFirstAudioReceivePoint() const
{
    const cAudioSendPoint *feed = FeedOf(0);
    return feed != nullptr ? feed->GetSource() : NO_AUDIO_SOURCE;
}

sAudioTarget cFXUnit::GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint() const
{
    return mPrimaryReceivePoint != nullptr ? mPrimaryReceivePoint->GetTarget() : sAudioTarget{INVALID_TARGET, 0};
}

// ------------------------------------------------------------- derived states

bool cFXUnit::CheckIfFXIsInserted() const
{
    // Input 0 alone decides: an insert send that feeds only input 1 does not make the unit
    // inserted.
    const cAudioSendPoint *feed = FeedOf(0);
    return feed != nullptr && feed->GetSource().IsInsertSend();
}

bool cFXUnit::CheckIfFXIsDualMonoInsert() const
{
    using namespace FXUnitRouting;
    const cAudioSendPoint *first = FeedOf(0);
    const cAudioSendPoint *second = FeedOf(1);
    if (first == nullptr || second == nullptr)
        return false;
    const sAudioSource s1 = first->GetSource();
    const sAudioSource s2 = second->GetSource();
    // Both feeds must be insert sends of the same kind. Insert send 1 of one input channel with
    // insert send 2 of another is therefore not a dual-mono insert.
    if (s1.mSourceType != s2.mSourceType || !s1.IsInsertSend())
        return false;
    const bool different = s1.mSourceNumber != s2.mSourceNumber;
    switch (s1.mSourceType)
    {
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
    {
        // One copy serves both channels. With channels 0 and 3 the pairs are 0 and 1: if either is
        // stereo the answer is false, if both are mono it is true. One mono channel feeding both
        // inputs has equal numbers and gives false.
        const sRackConfiguration rack = RackConfiguration();
        if (IsInputPairStereo(rack, s1.mSourceNumber) || IsInputPairStereo(rack, s2.mSourceNumber))
            return false;
        return different;
    }
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return false;
    case SOURCE_MAIN_INSERT_SEND:
        // A mono main that feeds both inputs is an ordinary mono insert, so the two numbers must
        // differ here too.
        return !IsMainStereo(RackConfiguration(), s1.mSourceNumber) && different;
    default:
        return different;
    }
}

bool cFXUnit::CheckIfMultipleTargets() const
{
    // The outputs are counted separately: one target on each gives false, two on the same output
    // give true. FX returns do not count, since ActiveTargets leaves them out.
    for (int output = 0; output < NUMBER_OF_POINTS; ++output)
        if (FXUnitRouting::ActiveTargets(Output(output)).size() > 1)
            return true;
    return false;
}

void cFXUnit::CalculatePrimaryReceivePoint()
{
    // The default left return is the answer while the return is in use as a short cut, whatever
    // else output 0 feeds, and also when output 0 has no other active target.
    cAudioReceivePoint *primary = mDefaultReturnLeft;
    if (!mReturnShort)
    {
        const QList<cAudioReceivePoint *> targets = FXUnitRouting::ActiveTargets(Output(0));
        if (!targets.isEmpty())
            primary = targets.first();
    }
    if (primary == mPrimaryReceivePoint)
        return;
    // Without this, a renamed former destination would still call the slot, and each change of
    // destination would leave one more connection behind.
    if (mPrimaryReceivePoint != nullptr)
        disconnect(mPrimaryReceivePoint, &cAudioReceivePoint::ParentBasedNameChanged, this,
                   &cFXUnit::PrimaryReceivePointsParentBasedNameChanged);
    mPrimaryReceivePoint = primary;
    if (mPrimaryReceivePoint != nullptr)
        connect(mPrimaryReceivePoint, &cAudioReceivePoint::ParentBasedNameChanged, this,
                &cFXUnit::PrimaryReceivePointsParentBasedNameChanged);
    // The name is brought up to date before the signal, so a slot that reads
    // GetPrimaryDestinationName gets the new destination's name.
    PrimaryReceivePointsParentBasedNameChanged();
    emit PrimaryReceivePointForFirstAudioSendPointUpdated(this);
}

void cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged()
{
    // The feed is looked up again at each call, so the slot does not depend on which send point
    // caused the signal.
    if (FXUnitRouting::TakeFeedName(FeedOf(0), mFirstSourceName))
        emit FirstReceivePointNameChanged(mFirstSourceName);
}

void cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged()
{
    if (FXUnitRouting::TakeFeedName(FeedOf(1), mSecondSourceName))
        emit SecondReceivePointNameChanged(mSecondSourceName);
}

void cFXUnit::PrimaryReceivePointsParentBasedNameChanged()
{
    const QString name = mPrimaryReceivePoint != nullptr ? mPrimaryReceivePoint->GetParentBasedName() : QString();
    if (name == mPrimaryDestinationName)
        return;
    mPrimaryDestinationName = name;
    emit FirstSendPointsPrimaryRecievePointsParentBasedNameChanged(name);
}

void cFXUnit::ReceivePointUpdated()
{
    const bool inserted = CheckIfFXIsInserted();
    if (inserted != mInserted)
    {
        // Stored before publishing, because PublishInserted sends the member's value.
        mInserted = inserted;
        PublishInserted();
    }
    const bool dualMono = CheckIfFXIsDualMonoInsert();
    if (dualMono != mDualMonoInsert)
    {
        mDualMonoInsert = dualMono;
        // Like the inserted state, announced only when it differs from the stored one, so repeated
        // reports of the same patching stay quiet.
        emit FXIsDualMonoInsert(dualMono);
    }
    CalculatePrimaryReceivePoint();
    // The overload with an argument is the signal, not a call back into this method. It comes last
    // and is emitted for every report, when all derived states are already current.
    emit ReceivePointUpdated(this);
}

void cFXUnit::SendPointUpdated()
{
    // The inserted and dual-mono states depend on what feeds the inputs, so a change at the
    // outputs leaves them alone.
    CalculatePrimaryReceivePoint();
    emit SendPointUpdated(this);
}

void cFXUnit::ReCheckIfDualMonoInsert()
{
    // Only this state is worked out again: it reads the rack configuration, while the inserted
    // state depends on the type of the feed alone. Call TakeRackConfiguration first, or the old
    // pairing is judged once more.
    const bool dualMono = CheckIfFXIsDualMonoInsert();
    if (dualMono == mDualMonoInsert)
        return;
    mDualMonoInsert = dualMono;
    emit FXIsDualMonoInsert(dualMono);
}

// ------------------------------------------------------------- stereo rules

bool cFXUnit::TreatSourceAsStereo(const sAudioSource &source)
{
    using namespace FXUnitRouting;
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_1:
    case SOURCE_INPUT_INSERT_SEND_2:
        // Either channel of a pair gives the same answer, since the pair is looked up and not the
        // single channel.
        return IsInputPairStereo(RackConfiguration(), source.mSourceNumber);
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_FX_RETURN:
        return true;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return IsMainStereo(RackConfiguration(), source.mSourceNumber);
    case SOURCE_FX_SEND:
    {
        const sRackConfiguration rack = RackConfiguration();
        const int mono = rack.mMixer.mNumberOfMonoFXSends;
        const int stereo = rack.mMixer.mNumberOfStereoFXSends;
        // FX sends are numbered with the mono ones first. With 4 mono and 2 stereo sends, 0 to 3
        // are mono, 4 and 5 stereo, and 6 is past the end and treated as mono. Without a rack all
        // are mono.
        return rack.mPresent && source.mSourceNumber >= mono && source.mSourceNumber < mono + stereo;
    }
    default:
        return false;
    }
}

bool cFXUnit::TreatTargetAsStereo(const sAudioTarget &target)
{
    using namespace FXUnitRouting;
    switch (target.mTargetType)
    {
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_INSERT_RETURN_1:
    case TARGET_INPUT_INSERT_RETURN_2:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
        // The input sources A to D follow the same pair setting as the insert returns, so every
        // target of a channel agrees.
        return IsInputPairStereo(RackConfiguration(), target.mTargetNumber);
    case TARGET_MAIN_INSERT_RETURN:
    case TARGET_MAIN_EXTERNAL_INPUT:
        return IsMainStereo(RackConfiguration(), target.mTargetNumber);
    // From here on the type alone decides, and the left and right targets of a stereo mix both
    // count as stereo. No configuration is read, so these hold before a rack is known.
    case TARGET_FX_RETURN_INPUT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_GROUP_EXTERNAL_INPUT_RIGHT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_AUX_EXTERNAL_INPUT_RIGHT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT:
    case TARGET_STEREO_MATRIX_EXTERNAL_INPUT_RIGHT:
    case TARGET_FX_UNIT_INPUT:
        return true;
    default:
        return false;
    }
}

bool cFXUnit::IsAudioSourceStereoMixSend(const sAudioSource &source)
{
    // Narrower than TreatSourceAsStereo: input channels, FX sends and FX returns give false here
    // even when they are stereo, because they are not mixes.
    switch (source.mSourceType)
    {
    case SOURCE_STEREO_GROUP:
    case SOURCE_STEREO_AUX:
    case SOURCE_STEREO_MATRIX:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    case SOURCE_MAIN:
    case SOURCE_MAIN_INSERT_SEND:
        return FXUnitRouting::IsMainStereo(FXUnitRouting::RackConfiguration(), source.mSourceNumber);
    default:
        return false;
    }
}

bool cFXUnit::IsSourceAvailable(const cAudioSendPoint *sendPoint)
{
    if (sendPoint == nullptr)
        return false;
    // The kind of owner decides, not whether the point is patched: one without a channel, FX unit
    // or socket behind it is unavailable.
    const int kind = sendPoint->GetParentType();
    return kind == AUDIO_POINT_PARENT_CHANNEL || kind == AUDIO_POINT_PARENT_FX_UNIT || kind == AUDIO_POINT_PARENT_SOCKET;
}

cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioSourceType(eAudioSourceType type)
{
    // Everything except insert send 2 maps to A, including types that are no insert send, so the
    // result does not prove that the source is an insert.
    return type == SOURCE_INPUT_INSERT_SEND_2 ? cChannel::INSERT_B : cChannel::INSERT_A;
}

cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioTargetType(eAudioTargetType type)
{
    return type == TARGET_INPUT_INSERT_RETURN_2 ? cChannel::INSERT_B : cChannel::INSERT_A;
}

// ------------------------------------------------------------- tasks

cFXUnit::tTasks cFXUnit::CreateStandardChannelInsertTasks(cChannel *channel, cChannel::eInsertPoint point) const
{
    if (channel == nullptr)
        return {};
    // A stereo channel whose partner cannot be found is handled as mono.
    cChannel *partner = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    // Makes the left channel come first whichever side was passed in, so that input 0 and output 0
    // carry left. Asking for the right channel of a pair gives the same tasks as asking for the
    // left.
    if (partner != nullptr && !channel->IsLeftHandSide())
        std::swap(channel, partner);
    cAudioSendPoint *sendL = channel->GetInsertSendPoint(point);
    cAudioReceivePoint *returnL = channel->GetInsertReturnPoint(point);
    // A mono channel feeds both inputs from its one send but takes back only output 0; the null
    // right return leaves output 1 out of the insert.
    cAudioSendPoint *sendR = partner != nullptr ? partner->GetInsertSendPoint(point) : sendL;
    cAudioReceivePoint *returnR = partner != nullptr ? partner->GetInsertReturnPoint(point) : nullptr;
    return CreateInsertTasks(sendL, sendR, returnL, returnR);
}

// The unit's two inputs fed from the two sends and its outputs into the
// two returns, after everything they were patched to is unassigned. A mono
// channel gives one send for both inputs, unassigned once.
cFXUnit::tTasks cFXUnit::CreateInsertTasks(cAudioSendPoint *sendL, cAudioSendPoint *sendR,
                                           cAudioReceivePoint *returnL, cAudioReceivePoint *returnR) const
{
    using namespace FXUnitRouting;
    tTasks tasks;
    // The removals come before the new assignments in the list. The other way round, they would
    // take away the patches just made.
    if (sendL != nullptr)
        tasks.append(UnassignSend(sendL));
    if (sendR != nullptr && sendR != sendL)
        tasks.append(UnassignSend(sendR));
    tasks += CreateUnassignReceivePointTasks();
    // Of what the outputs feed, only insert returns are released; patches to other targets stay.
    // The cast is needed because the overridden method is not const, though it only builds a list.
    tasks += const_cast<cFXUnit *>(this)->CreateUnassignInsertReturnTasks();
    // Each connection is added only when both its ends exist, so a missing point drops one patch
    // and not the whole insert.
    if (Input(0) != nullptr && sendL != nullptr)
        tasks.append(Set(Input(0), sendL));
    if (Input(1) != nullptr && sendR != nullptr)
        tasks.append(Set(Input(1), sendR));
    if (returnL != nullptr && Output(0) != nullptr)
        tasks.append(Set(returnL, Output(0)));
    if (returnR != nullptr && Output(1) != nullptr)
        tasks.append(Set(returnR, Output(1)));
    return tasks;
}

cFXUnit::tTasks cFXUnit::CreateDualMonoChannelInsertTasks(cChannel *first, cChannel *second,
                                                          cChannel::eInsertPoint point) const
{
    // Two different mono channels are required. Otherwise the first channel gets a standard insert
    // and the second is ignored; a null first channel gives an empty list. The null tests stand
    // first because IsStereo is called on both.
    if (first == nullptr || second == nullptr || first->IsStereo() || second->IsStereo() || first == second)
        return CreateStandardChannelInsertTasks(first, point);
    // With mono channels 2 and 7, channel 2 runs through input 0 and output 0 and channel 7
    // through input 1 and output 1, each back to its own return.
    return CreateInsertTasks(first->GetInsertSendPoint(point), second->GetInsertSendPoint(point),
                             first->GetInsertReturnPoint(point), second->GetInsertReturnPoint(point));
}

cFXUnit::tTasks cFXUnit::CreateUnassignInsertReturnTasks()
{
    tTasks tasks;
    // Collecting tasks leaves the receive point lists untouched while they are being walked; the
    // patches are removed later, when the manager performs the tasks.
    for (const cAudioSendPoint *output : GetClaimedSendPoints())
        for (cAudioReceivePoint *target : output->GetReceivePoints())
            if (FXUnitRouting::IsInsertReturn(target->GetTargetType()))
                tasks.append(FXUnitRouting::UnassignReceive(target));
    return tasks;
}

cFXUnit::tTasks cFXUnit::CreateFullyUnassignTasks() const
{
    // Unlike CreateUnassignInsertReturnTasks, the output side is not limited to insert returns.
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

// ------------------------------------------------------------- validation

void cFXUnit::ValidateAllChanges()
{
    const cChannel::eInsertPoint A = cChannel::INSERT_A;
    const cChannel::eInsertPoint B = cChannel::INSERT_B;
    // Only the first check that finds something is acted on. Each list is built from the present
    // patching, which an earlier repair would change, so lists from two checks are not joined.
    // Insert point A goes before B, sends before returns, and the default returns come last.
    tTasks tasks = DualMonoInsertSendValidation(A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertSendValidation(B);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(B);
    if (tasks.isEmpty())
        tasks = FXShortReturnValidation();
    if (!tasks.isEmpty() && mManager != nullptr)
        mManager->PerformTasks(tasks);
}

cFXUnit::tTasks cFXUnit::StandardInsertOfOwner(const cAudioSendPoint *sendPoint, cChannel::eInsertPoint point) const
{
    cChannel *channel = FXUnitRouting::ChannelOf(sendPoint);
    // A send point that no channel owns has no insert to restore, so the result is an empty list
    // and the caller moves on to its next check.
    return channel != nullptr ? CreateStandardChannelInsertTasks(channel, point) : tTasks();
}

cFXUnit::tTasks cFXUnit::DualMonoInsertSendValidation(cChannel::eInsertPoint point) const
{
    using namespace FXUnitRouting;
    const cAudioSendPoint *first = FeedOf(0);
    const cAudioSendPoint *second = FeedOf(1);
    // An input with no send point at all is left alone; the repair is for an input whose source
    // has become the muted channel.
    if (first == nullptr || second == nullptr)
        return tTasks();
    // One half of a dual-mono insert is gone, so the remaining channel gets the whole unit. If
    // mono channel 2 still feeds input 0 and input 1 is muted, channel 2's send is set on both
    // inputs.
    if (IsMuted(second) && IsInsertSendOf(first, point))
        return StandardInsertOfOwner(first, point);
    // The mirror case: the survivor sits on input 1, and the standard insert moves it to input 0
    // and output 0.
    if (IsMuted(first) && IsInsertSendOf(second, point))
        return StandardInsertOfOwner(second, point);
    return tTasks();
}

cFXUnit::tTasks cFXUnit::DualMonoInsertReturnValidation(cChannel::eInsertPoint point) const
{
    using namespace FXUnitRouting;
    QList<cAudioReceivePoint *> returns[NUMBER_OF_POINTS];
    for (int output = 0; output < NUMBER_OF_POINTS; ++output)
    {
        const cAudioSendPoint *source = Output(output);
        if (source == nullptr)
            return tTasks();
        // Only returns of the insert point asked for are collected, so a return of point B does
        // not hide a gap at A.
        for (cAudioReceivePoint *target : source->GetReceivePoints())
            if (IsInsertReturnOf(target->GetTargetType(), point))
                returns[output].append(target);
    }
    // Acts only when output 1 still feeds an insert return and output 0 feeds none. The opposite
    // state is what a standard mono insert looks like and must not be touched.
    if (!returns[0].isEmpty() || returns[1].isEmpty())
        return tTasks();
    // The first return owned by a channel decides which channel gets the standard insert; returns
    // with another owner are passed over.
    for (const cAudioReceivePoint *target : returns[1])
        if (cChannel *channel = ChannelOf(target))
            return CreateStandardChannelInsertTasks(channel, point);
    return tTasks();
}

cFXUnit::tTasks cFXUnit::FXShortReturnValidation() const
{
    using namespace FXUnitRouting;
    tTasks tasks;
    cAudioSendPoint *first = Output(0);
    cAudioSendPoint *second = Output(1);
    // A return that already has the right source adds no task, so a correct patching gives an
    // empty list and ValidateAllChanges does nothing. The test does not look at the short flag.
    if (mDefaultReturnLeft != nullptr && first != nullptr && mDefaultReturnLeft->GetSendPoint() != first)
        tasks.append(Set(mDefaultReturnLeft, first));
    if (mDefaultReturnRight != nullptr && second != nullptr && mDefaultReturnRight->GetSendPoint() != second)
        tasks.append(Set(mDefaultReturnRight, second));
    return tasks;
}

// ------------------------------------------------------------- library

const sFXUnitType &cFXUnit::GetFXUnitTypeFromLibrary(const sLibraryKey &key, const QList<QList<UBYTE>> &data)
{
    if (data.isEmpty())
    {
        ERR_TRACE("LibraryData missing: %s", key.mName.toLocal8Bit().constData());
        return ::GetFXUnitType(FX_UNIT_TYPE_EMPTY_RACK);
    }
    const QList<UBYTE> &record = data.first();
    // The program is read from index 2, so a record needs at least three bytes; bytes after the
    // third are not looked at.
    if (record.size() < 3)
    {
        ERR_TRACE("LibraryData invalid: %s", key.mName.toLocal8Bit().constData());
        return ::GetFXUnitType(FX_UNIT_TYPE_EMPTY_RACK);
    }
    return ::GetFXUnitType(GetFXUnitTypeOfProgram(record[2]));
}

// Goes through the unit type lookup, so missing or short library data ends up in the class of
// "Empty Rack" and still gives a usable index.
int cFXUnit::GetFXClassTypeIndex(const sLibraryKey &key, const QList<QList<UBYTE>> &data)
{
    // A class without a place (the delays') takes that of "Empty Rack".
    return GetFXClassIndex(GetFXUnitTypeFromLibrary(key, data).mCategory);
}
