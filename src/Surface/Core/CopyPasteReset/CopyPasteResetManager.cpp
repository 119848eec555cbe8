/*
 * Turns copy, paste and reset requests into a queue of commands, most of which look up a net
 * object by name and then read, write or reset it. A request handler checks the request, works out
 * the data types, queues one command per object plus a completing step, and starts the queue if it
 * is idle. From then on FoundObject and the status replies drive the state machine through
 * ProcessEvent, and the front command stays in the queue until its step is done. A copy waits for
 * a reply from each object and fills mStored, one slot per data type, from which a later paste
 * takes its payloads. Paste and reset send their message and move on without waiting.
 */
#include "Surface/Core/CopyPasteReset/CopyPasteResetManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "Surface/Core/CopyPasteReset/MixAssignmentsCopyPasteResetManager.h"

#include <algorithm>

namespace CopyPasteResetManagerDetail
{
constexpr UWORD ZERO_DB = 0x8000;

// Permission areas (the user permission numbers).
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_EQ = 12;
constexpr int PERMISSION_DYNAMICS = 13;
constexpr int PERMISSION_DELAY = 14;
constexpr int PERMISSION_EXT_IN = 17;
constexpr int PERMISSION_PEQ = 18;
constexpr int PERMISSION_NEQ = 19;
constexpr int PERMISSION_COMPRESSOR = 20;
constexpr int PERMISSION_MIX_DELAY = 21;
constexpr int PERMISSION_PARAMETERS = 26;
constexpr int PERMISSION_MIDI_STRIP = 36;
// Negative, so it cannot equal one of the areas above. RemoveUnpermittedDataTypesFromList keeps
// such a type without asking the permission query.
constexpr int NEVER_REMOVED = -1;

bool IsInput(eChannelStripType type) { return type == INPUT_CHANNEL; }
// FX sends are not included and have their own test below, because GetDataTypesForTarget gives
// them trim but no preamp, EQ or compressor.
bool IsMixes(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL || type == MONO_AUX_CHANNEL ||
           type == STEREO_AUX_CHANNEL || type == MAIN_CHANNEL || type == MONO_MATRIX_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL;
}
bool IsFXSend(eChannelStripType type) { return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL; }
// Both ends are included.
bool InRange(int value, int first, int last) { return value >= first && value <= last; }

// The permission area a data type needs on a strip type, or NEVER_REMOVED.
int PermissionFor(eCopyPasteResetDataType data, eChannelStripType strip)
{
    // Groups count with the inputs here, although IsMixes puts them with the mixes for data types.
    // A compressor on a mono group therefore needs area 13, while one on a main needs area 20.
    const bool inputKind = strip == INPUT_CHANNEL || strip == MONO_GROUP_CHANNEL || strip == STEREO_GROUP_CHANNEL;
    const bool mixKind = strip == MONO_AUX_CHANNEL || strip == STEREO_AUX_CHANNEL || strip == MAIN_CHANNEL ||
                         strip == MONO_MATRIX_CHANNEL || strip == STEREO_MATRIX_CHANNEL;
    auto byKind = [&](int input, int mix) { return inputKind ? input : mixKind ? mix : NEVER_REMOVED; };
    switch (data)
    {
    case CPR_DATA_PREAMP: return byKind(PERMISSION_PREAMP, PERMISSION_EXT_IN);
    // No strip test is needed for the filters, the gate or the graphic EQ: GetDataTypesForTarget
    // lists filters and gate for inputs only, and the graphic EQ for mixes only.
    case CPR_DATA_HPF:
    case CPR_DATA_LPF: return PERMISSION_EQ;
    case CPR_DATA_GATE:
    case CPR_DATA_GATE_SCF: return PERMISSION_DYNAMICS;
    case CPR_DATA_PEQ: return byKind(PERMISSION_EQ, PERMISSION_PEQ);
    case CPR_DATA_GEQ: return PERMISSION_NEQ;
    case CPR_DATA_COMPRESSOR: return byKind(PERMISSION_DYNAMICS, PERMISSION_COMPRESSOR);
    case CPR_DATA_DELAY: return byKind(PERMISSION_DELAY, PERMISSION_MIX_DELAY);
    case CPR_DATA_FX_RETURN_PEQ: return strip == FX_RETURN_CHANNEL ? PERMISSION_PARAMETERS : NEVER_REMOVED;
    case CPR_DATA_MIDI_STRIP: return strip == MIDI_STRIP_CHANNEL ? PERMISSION_MIDI_STRIP : NEVER_REMOVED;
    // Types without an area stay in the list whatever the user may do; trim is one of them.
    default: return NEVER_REMOVED;
    }
}

// Arithmetic on enumerators gives an int, which needs this cast before it can go into a data type
// list.
eCopyPasteResetDataType Data(int value) { return eCopyPasteResetDataType(value); }
} // namespace CopyPasteResetManagerDetail

// Either query may be empty. Without a permission query, each data type that has an area is
// removed; without an undo query, a scene store undo is refused.
cCopyPasteResetManager::cCopyPasteResetManager(tPermissionQuery permission, tUndoQuery undoAvailable)
    : cSeekObject(CopyPasteResetProtocol::MANAGER_NAME, CopyPasteResetProtocol::MANAGER_PARAMETERS, false, 0)
    , mPermission(std::move(permission))
    , mUndoAvailable(std::move(undoAvailable))
{
}

cCopyPasteResetManager::~cCopyPasteResetManager() = default;

// An empty list means that the target does not apply to this strip type. Copy and reset queue
// their commands in the order given here, whereas paste sorts the list first. Whether the channel
// exists is not looked at; the request handlers check that.
cCopyPasteResetManager::tDataTypeList cCopyPasteResetManager::GetDataTypesForTarget(eCopyPasteResetTarget target,
                                                                                    const sChannelStripKey &key)
{
    using namespace CopyPasteResetManagerDetail;
    const eChannelStripType strip = key.mChannelStripType;
    const bool input = IsInput(strip);
    const bool mixes = IsMixes(strip);
    const bool inputOrMixes = input || mixes;
    const int t = int(target);
    auto when = [](bool condition, tDataTypeList list) { return condition ? list : tDataTypeList(); };
    // These targets run parallel to the data types, so an offset is enough. Target 16 gives 11 +
    // 16 - 15 = 12, a band between the LF and HF enumerators that has no name of its own. Both
    // sets of numbers must stay in the same order.
    if (InRange(t, 15, 18))
        return when(inputOrMixes, {Data(CPR_DATA_PEQ_LF_GAIN + t - 15)});
    // The same mapping for the FX return bands: target 25 gives 23 + 25 - 22 = 26, the HF gain.
    if (InRange(t, 22, 25))
        return when(strip == FX_RETURN_CHANNEL, {Data(CPR_DATA_FX_PEQ_LF_GAIN + t - 22)});
    // Target 31 gives data type 32, the first graphic EQ band, and target 42 gives 43, the
    // twelfth.
    if (InRange(t, 31, 42))
        return when(mixes, {Data(CPR_DATA_GEQ_BAND_1_GAIN + t - 31)});
    switch (target)
    {
    // A whole channel leaves out the preamp, the mix assignments and the direct out, which have
    // targets of their own. GetPasteableDataTypes can add the preamp again for a paste.
    case CPR_TARGET_CHANNEL:
        if (input)
            return {CPR_DATA_TRIM,  CPR_DATA_STEREO_IMAGE, CPR_DATA_PREAMP_MODEL, CPR_DATA_HPF,
                    CPR_DATA_LPF,   CPR_DATA_GATE,         CPR_DATA_GATE_SCF,     CPR_DATA_PEQ,
                    CPR_DATA_COMPRESSOR, CPR_DATA_DELAY};
        if (mixes)
            return {CPR_DATA_TRIM, CPR_DATA_PEQ, CPR_DATA_GEQ, CPR_DATA_COMPRESSOR, CPR_DATA_DELAY};
        if (strip == FX_RETURN_CHANNEL)
            return {CPR_DATA_FX_RETURN_PEQ};
        if (strip == MIDI_STRIP_CHANNEL)
            return {CPR_DATA_MIDI_STRIP};
        return {};
    // The strip type is not tested here, since IsCPRChannelCommandAllowed has already asked the
    // mix assignments manager about it before a request gets this far.
    case CPR_TARGET_MIX_ASSIGNMENTS:
        if (input)
            return {CPR_DATA_MIX_ASSIGNMENTS, CPR_DATA_DIRECT_OUT};
        return {CPR_DATA_MIX_ASSIGNMENTS};
    case CPR_TARGET_IP_DIRECT_OUT: return when(input, {CPR_DATA_DIRECT_OUT});
    case CPR_TARGET_PREAMP_AND_TRIM:
        if (inputOrMixes)
            return {CPR_DATA_PREAMP, CPR_DATA_TRIM};
        return when(IsFXSend(strip), {CPR_DATA_TRIM});
    case CPR_TARGET_PREAMP: return when(inputOrMixes, {CPR_DATA_PREAMP});
    case CPR_TARGET_TRIM: return when(inputOrMixes || IsFXSend(strip), {CPR_DATA_TRIM});
    case CPR_TARGET_STEREO_IMAGE: return when(input, {CPR_DATA_STEREO_IMAGE});
    case CPR_TARGET_PREAMP_MODEL: return when(input, {CPR_DATA_PREAMP_MODEL});
    case CPR_TARGET_FILTER: return when(input, {CPR_DATA_HPF, CPR_DATA_LPF});
    case CPR_TARGET_HPF: return when(input, {CPR_DATA_HPF});
    case CPR_TARGET_LPF: return when(input, {CPR_DATA_LPF});
    case CPR_TARGET_GATE: return when(input, {CPR_DATA_GATE, CPR_DATA_GATE_SCF});
    case CPR_TARGET_GATE_SCF: return when(input, {CPR_DATA_GATE_SCF});
    case CPR_TARGET_PEQ: return when(inputOrMixes, {CPR_DATA_PEQ});
    case CPR_TARGET_NEQ: return when(mixes, {CPR_DATA_GEQ});
    case CPR_TARGET_COMPRESSOR: return when(inputOrMixes, {CPR_DATA_COMPRESSOR});
    case CPR_TARGET_FX_PEQ: return when(strip == FX_RETURN_CHANNEL, {CPR_DATA_FX_RETURN_PEQ});
    // This target and the scene store undo apply whatever the strip is, and ResetMessage skips the
    // channel check for the same two.
    case CPR_TARGET_METERING_BALLISTICS: return {CPR_DATA_METERING_BALLISTICS};
    case CPR_TARGET_DYNAMICS_INSERT_A:
        // The result depends on the present insert as well as on the strip type, so the same key
        // can give a different list later. The helper is asked only for inputs and mixes, because
        // && stops before it for other strips.
        return when(inputOrMixes && cCopyPasteResetHelpers::Instance()->ChannelHasDynamicsInsertATarget(key),
                    {CPR_DATA_DYNAMICS_INSERT_A});
    case CPR_TARGET_DYNAMICS_INSERT_B:
        return when(inputOrMixes && cCopyPasteResetHelpers::Instance()->ChannelHasDynamicsInsertBTarget(key),
                    {CPR_DATA_DYNAMICS_INSERT_B});
    case CPR_TARGET_AMM_PRIORITY: return when(input, {CPR_DATA_AMM});
    case CPR_TARGET_SCENE_STORE_UNDO: return {CPR_DATA_SCENE_STORE_UNDO};
    default: return {};
    }
}

// Judges only the target, the strip type and the task. Channel existence and user permissions are
// separate checks made later by the request handlers.
bool cCopyPasteResetManager::IsCPRChannelCommandAllowed(eCopyPasteResetTarget target, const sChannelStripKey &key,
                                                        eCopyPasteResetTask task, bool undoAvailable)
{
    using namespace CopyPasteResetManagerDetail;
    const int t = int(target);
    const int strip = int(key.mChannelStripType);
    const bool reset = task == CPR_TASK_RESET;
    // These targets can be reset but neither copied nor pasted. They include the single EQ bands,
    // for which a reset sends one gain value instead of moving a stored status.
    if (!reset && (InRange(t, 15, 18) || InRange(t, 22, 25) || InRange(t, 30, 42)))
        return false;
    // This comes before the strip tests, so the key plays no part in an undo. Copy and paste pass
    // false and are therefore refused for this target.
    if (target == CPR_TARGET_SCENE_STORE_UNDO)
        return undoAvailable;
    if (target == CPR_TARGET_MIX_ASSIGNMENTS)
        return reset ? cMixAssignmentsCopyPasteResetManager::CanResetChannelType(key.mChannelStripType)
                     : cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(key.mChannelStripType);
    // A whole channel is barred for more strip types than a single section: types 13 to 15 are
    // refused here but pass the last test.
    if (target == CPR_TARGET_CHANNEL)
        return !(strip == 6 || strip == 7 || strip == 13 || strip == 14 || strip == 15);
    return !(strip == 6 || strip == 7);
}

// Reads target, strip type and strip number from bytes 0, 1 and 2. When it returns false, target
// and key have not been filled in, so the caller must stop at once.
bool cCopyPasteResetManager::GetCPRMessageDetails(const cJTNetMessage &message, eCopyPasteResetTarget &target,
                                                  sChannelStripKey &key)
{
    if (message.GetLength() < CopyPasteResetProtocol::REQUEST_LENGTH)
    {
        ERR_TRACE("Copy/paste/reset request too short: %d bytes", int(message.GetLength()));
        return false;
    }
    target = eCopyPasteResetTarget(message.GetDataBufferUBYTE(0));
    key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(1));
    key.mChannelStripNumber = message.GetDataBufferUBYTE(2);
    return true;
}

// Makes both sides of a stereo input or main lead to the same objects by choosing the even number.
// With inputs 4 and 5 paired, a request for 5 becomes 4, while an unpaired 5 stays 5. Other strip
// types are returned unchanged.
sChannelStripKey cCopyPasteResetManager::AdjustChannel(const sChannelStripKey &key) const
{
    sChannelStripKey adjusted = key;
    if ((key.mChannelStripType == INPUT_CHANNEL || key.mChannelStripType == MAIN_CHANNEL) &&
        (key.mChannelStripNumber & 1) != 0 && cCopyPasteResetHelpers::Instance()->ChannelIsStereo(key))
        adjusted.mChannelStripNumber = UBYTE(key.mChannelStripNumber - 1);
    return adjusted;
}

// Lets a copied insert A be pasted to insert B and the other way round. Only the list of types
// grows; no status is fetched for the added type, and SendSetStatus takes the data from the slot
// that was filled.
cCopyPasteResetManager::tDataTypeList
cCopyPasteResetManager::GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target, const sChannelStripKey &key) const
{
    tDataTypeList list = GetDataTypesForTarget(target, key);
    const bool hasA = std::find(list.begin(), list.end(), CPR_DATA_DYNAMICS_INSERT_A) != list.end();
    const bool hasB = std::find(list.begin(), list.end(), CPR_DATA_DYNAMICS_INSERT_B) != list.end();
    if (hasA && !hasB)
        list.push_back(CPR_DATA_DYNAMICS_INSERT_B);
    if (hasB && !hasA)
        list.push_back(CPR_DATA_DYNAMICS_INSERT_A);
    return list;
}

// Gives the types that the destination accepts and the last copy holds. PasteMessage treats an
// empty result as a refusal.
cCopyPasteResetManager::tDataTypeList cCopyPasteResetManager::GetPasteableDataTypes(eCopyPasteResetTarget target,
                                                                                    const sChannelStripKey &key) const
{
    using namespace CopyPasteResetManagerDetail;
    tDataTypeList result;
    if (mCopiedTarget == CPR_TARGET_NONE)
        return result;
    const eChannelStripType from = mCopiedChannel.mChannelStripType;
    const eChannelStripType to = key.mChannelStripType;
    // Whole-channel pastes stay within mixes or within non-mixes. The test applies only when both
    // targets are the whole channel, so the PEQ of a copied input channel can still be pasted to a
    // mix through the PEQ target.
    if (mCopiedTarget == CPR_TARGET_CHANNEL && target == CPR_TARGET_CHANNEL &&
        cCopyPasteResetHelpers::IsMixChannel(mCopiedChannel) != cCopyPasteResetHelpers::IsMixChannel(key))
        return result;
    // Strip types above 18 are turned away first and so never reach the compatibility check.
    if (mCopiedTarget == CPR_TARGET_MIX_ASSIGNMENTS && target == CPR_TARGET_MIX_ASSIGNMENTS &&
        (int(from) > 18 || int(to) > 18 || !cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(from, to)))
        return result;
    // The destination's channel list has no preamp, so the match below would lose a copied one.
    // After copying preamp and trim from an input, a paste to the channel of an input with a
    // preamp gives preamp first, then trim.
    if ((mCopiedTarget == CPR_TARGET_PREAMP_AND_TRIM || mCopiedTarget == CPR_TARGET_PREAMP) &&
        target == CPR_TARGET_CHANNEL && cCopyPasteResetHelpers::Instance()->ChannelHasPreamp(key))
        result.push_back(CPR_DATA_PREAMP);
    tDataTypeList destination = GetDataTypesForTarget(target, key);
    // Paste commands thus follow the data type numbers: for an input's mix assignments, direct out
    // (19) is sent before the assignments (20), the reverse of the reset order.
    std::sort(destination.begin(), destination.end());
    for (eCopyPasteResetDataType type : destination)
        if (std::find(mCopiedDataTypes.begin(), mCopiedDataTypes.end(), type) != mCopiedDataTypes.end() &&
            std::find(result.begin(), result.end(), type) == result.end())
            result.push_back(type);
    return result;
}

// Edits the list in place. A type with an area survives only if there is a permission query and it
// grants that area.
void cCopyPasteResetManager::RemoveUnpermittedDataTypesFromList(tDataTypeList &list, const sChannelStripKey &key) const
{
    using namespace CopyPasteResetManagerDetail;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](eCopyPasteResetDataType type) {
                                  const int area = PermissionFor(type, key.mChannelStripType);
                                  return area != NEVER_REMOVED && !(mPermission && mPermission(area));
                              }),
               list.end());
}

void cCopyPasteResetManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    // The handlers check and queue the work, which may then go on over many later messages, so
    // returning from here does not mean that the request is finished.
    case CopyPasteResetProtocol::P_COPY_REQUEST: CopyMessage(message); return;
    case CopyPasteResetProtocol::P_PASTE_REQUEST: PasteMessage(message); return;
    case CopyPasteResetProtocol::P_RESET_REQUEST: ResetMessage(message); return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // Replies are either the awaited status or the answer to a name
        // search; a status reply that comes after a reset of the state
        // machine is dropped rather than taken for a search result.
        if (mState == STATE_WAIT_FOR_STATUS)
            ProcessEvent(message.mMethod == M_REPLY_OK ? EVENT_SUCCESS : EVENT_FAILURE, &message);
        else if (mFoundHandle != INVALID_HANDLE && message.mSource == mFoundHandle &&
                 message.mConnectionId == mFoundConnection)
            TRACE("Copy/paste/reset: late status reply from handle %d dropped", message.mSource);
        else
            cSeekObject::EntrypointMessage(message);
        return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

void cCopyPasteResetManager::CopyMessage(const cJTNetMessage &message)
{
    eCopyPasteResetTarget target;
    sChannelStripKey key;
    if (!GetCPRMessageDetails(message, target, key))
        return;
    // A refusal is published, but a request that is too short or names a channel that does not
    // exist is only traced and gets no message.
    if (!IsCPRChannelCommandAllowed(target, key, CPR_TASK_COPY, false))
    {
        SendStatusMessage(CPR_STATUS_COPY_REFUSED, target);
        return;
    }
    cCopyPasteResetHelpers *helpers = cCopyPasteResetHelpers::Instance();
    if (!helpers->ChannelExists(key))
    {
        ERR_TRACE("Requested channel does not exist. Type: %d Number: %d", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        return;
    }
    const sChannelStripKey channel = AdjustChannel(key);
    // The old statuses are cleared by a queued command and not here, because a paste still in the
    // queue reads them when its turn comes.
    AddCommand(COMMAND_BEGIN_COPY, target, channel);
    // Only the left object is read. A paste to a stereo channel writes that one status to both
    // sides.
    AddCommandsForTarget(GetDataTypesForTarget(target, channel), channel, target, COMMAND_GET_STATUS, false);
    AddCommand(COMMAND_END_COPY, target, channel);
    AddCommand(COMMAND_COPY_COMPLETE, target, channel);
    // Set at once, without waiting for the replies. A paste request that comes right after is
    // checked against this copy, and its commands line up behind the ones that fetch the data.
    mCopiedTarget = target;
    mCopiedChannel = channel;
    mCopiedDataTypes = GetExpandedCopiedDataTypeList(target, channel);
    StartProcessingCommands();
}

void cCopyPasteResetManager::PasteMessage(const cJTNetMessage &message)
{
    eCopyPasteResetTarget target;
    sChannelStripKey key;
    if (!GetCPRMessageDetails(message, target, key))
        return;
    if (!IsCPRChannelCommandAllowed(target, key, CPR_TASK_PASTE, false))
    {
        SendStatusMessage(CPR_STATUS_PASTE_REFUSED, target);
        return;
    }
    if (!cCopyPasteResetHelpers::Instance()->ChannelExists(key))
    {
        ERR_TRACE("Requested channel does not exist. Type: %d Number: %d", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        return;
    }
    const sChannelStripKey channel = AdjustChannel(key);
    tDataTypeList types = GetPasteableDataTypes(target, channel);
    if (types.empty())
    {
        SendStatusMessage(CPR_STATUS_PASTE_REFUSED, target);
        return;
    }
    // Runs after the refusal test. If permissions empty the list, no refusal is sent: the
    // completing step is queued alone.
    RemoveUnpermittedDataTypesFromList(types, channel);
    AddCommandsForTarget(types, channel, target, COMMAND_SET_STATUS, true);
    AddCommand(COMMAND_PASTE_COMPLETE, target, channel);
    StartProcessingCommands();
}

void cCopyPasteResetManager::ResetMessage(const cJTNetMessage &message)
{
    eCopyPasteResetTarget target;
    sChannelStripKey key;
    if (!GetCPRMessageDetails(message, target, key))
        return;
    // The undo query is called only for the undo target, as && stops before it otherwise.
    const bool undo = target == CPR_TARGET_SCENE_STORE_UNDO && mUndoAvailable && mUndoAvailable();
    if (!IsCPRChannelCommandAllowed(target, key, CPR_TASK_RESET, undo))
    {
        SendStatusMessage(CPR_STATUS_RESET_REFUSED, target);
        return;
    }
    // Metering ballistics and undo do not belong to a channel, so the key in their request need
    // not name one that exists.
    if (target != CPR_TARGET_METERING_BALLISTICS && target != CPR_TARGET_SCENE_STORE_UNDO &&
        !cCopyPasteResetHelpers::Instance()->ChannelExists(key))
    {
        ERR_TRACE("Requested channel does not exist. Type: %d Number: %d", int(key.mChannelStripType),
                  key.mChannelStripNumber);
        return;
    }
    const sChannelStripKey channel = AdjustChannel(key);
    tDataTypeList types = GetDataTypesForTarget(target, channel);
    RemoveUnpermittedDataTypesFromList(types, channel);
    AddCommandsForTarget(types, channel, target, COMMAND_RESET_STATUS, true);
    AddCommand(COMMAND_RESET_COMPLETE, target, channel);
    StartProcessingCommands();
}

// Queues a step that has no net object. ProcessCommand runs such a step without a search as soon
// as it reaches the front.
void cCopyPasteResetManager::AddCommand(eCommandType type, eCopyPasteResetTarget target, const sChannelStripKey &key)
{
    sCommand command;
    command.mType = type;
    command.mTarget = target;
    command.mChannel = key;
    mCommands.push_back(command);
}

// Queues one command per data type, and a second for the right side where that has an object of
// its own. A type without an object name is traced and skipped, and the rest still go in.
void cCopyPasteResetManager::AddCommandsForTarget(const tDataTypeList &types, const sChannelStripKey &key,
                                                  eCopyPasteResetTarget target, eCommandType type, bool bothSides)
{
    const cCopyPasteResetHelpers *helpers = cCopyPasteResetHelpers::Instance();
    bool stereoKnown = false;
    bool stereo = false;
    for (eCopyPasteResetDataType data : types)
    {
        sCommand command;
        command.mType = type;
        command.mTarget = target;
        command.mDataType = data;
        command.mChannel = key;
        if (!helpers->GetDataNetObjectName(data, key, false, command.mObjectName))
        {
            ERR_TRACE("Could not get object name for target");
            continue;
        }
        const std::string left = command.mObjectName;
        mCommands.push_back(command);
        // Preamp and trim are the only types looked up separately for the right side.
        if (!bothSides || (data != CPR_DATA_PREAMP && data != CPR_DATA_TRIM))
            continue;
        // Looked up at most once per call, and only if a preamp or trim is in the list, since the
        // answer is the same for the whole key.
        if (!stereoKnown)
        {
            stereo = helpers->ChannelIsStereo(key);
            stereoKnown = true;
        }
        if (!stereo)
            continue;
        // If both sides share one object, the names match and the second command is dropped, so
        // the object is not written twice.
        if (helpers->GetDataNetObjectName(data, key, true, command.mObjectName) && command.mObjectName != left)
            mCommands.push_back(command);
    }
}

// While a step is waiting, a new request only joins the queue and ProcessNextCommand reaches it in
// turn. Starting here regardless would overwrite the state that the waiting step depends on.
void cCopyPasteResetManager::StartProcessingCommands()
{
    if (mState == STATE_IDLE)
        ProcessCommand();
}

void cCopyPasteResetManager::ProcessCommand()
{
    // Steps without an object run at once; a step with one starts the name
    // search and waits for FoundObject.
    while (!mCommands.empty())
    {
        const sCommand &command = mCommands.front();
        switch (command.mType)
        {
        case COMMAND_GET_STATUS:
        case COMMAND_SET_STATUS:
        case COMMAND_RESET_STATUS:
            // Set before the search starts, because FoundObject ignores an answer unless one of
            // the three find states is in force. The command stays at the front so that its name
            // can be compared with the answer.
            mState = command.mType == COMMAND_GET_STATUS   ? STATE_FIND_FOR_GET
                     : command.mType == COMMAND_SET_STATUS ? STATE_FIND_FOR_SET
                                                           : STATE_FIND_FOR_RESET;
            SeekObject(command.mObjectName.c_str());
            return;
        // Drops the slots of all types, so the store holds only the latest copy and a type missing
        // from it has no data.
        case COMMAND_BEGIN_COPY: ClearStoredStatuses(); break;
        case COMMAND_END_COPY: break;
        case COMMAND_COPY_COMPLETE: SendStatusCompleteMessage(CPR_TASK_COPY, command.mTarget, command.mChannel); break;
        case COMMAND_PASTE_COMPLETE:
            SendStatusCompleteMessage(CPR_TASK_PASTE, command.mTarget, command.mChannel);
            break;
        case COMMAND_RESET_COMPLETE:
            SendStatusCompleteMessage(CPR_TASK_RESET, command.mTarget, command.mChannel);
            break;
        default: ERR_TRACE("Unknown command type: %d", int(command.mType)); break;
        }
        // An unknown command is removed too, so it cannot block the queue.
        mCommands.pop_front();
    }
    mState = STATE_IDLE;
}

// Ends the step at the front, whether it succeeded or failed, and carries on with the rest of the
// queue.
void cCopyPasteResetManager::ProcessNextCommand()
{
    if (!mCommands.empty())
        mCommands.pop_front();
    mState = STATE_IDLE;
    ProcessCommand();
}

void cCopyPasteResetManager::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    if (mState != STATE_FIND_FOR_GET && mState != STATE_FIND_FOR_SET && mState != STATE_FIND_FOR_RESET)
        return;
    if (mCommands.empty())
        return;
    if (name == nullptr || mCommands.front().mObjectName != name)
    {
        // The answer to a search from before a reset: ask for this one now.
        SeekObject(mCommands.front().mObjectName.c_str());
        return;
    }
    // Kept after the step as well: EntrypointMessage uses handle and connection to recognise a
    // late status reply.
    mFoundConnection = connectionId;
    mFoundHandle = handle;
    // 0xFFFF in either value means that the object was not found. The step then fails and the
    // queue goes on.
    ProcessEvent(connectionId == 0xFFFF || handle == 0xFFFF ? EVENT_FAILURE : EVENT_SUCCESS, nullptr);
}

void cCopyPasteResetManager::ProcessEvent(eEvent event, const cJTNetMessage *message)
{
    if (mState == STATE_IDLE || mCommands.empty())
        return;
    // A copy, so that the name behind object stays valid whatever happens to the queue.
    const sCommand command = mCommands.front();
    const char *object = command.mObjectName.c_str();
    const bool success = event == EVENT_SUCCESS;
    switch (mState)
    {
    // The only step with two waits: after the object is found, the command stays at the front
    // until the status reply arrives. In the other cases control reaches ProcessNextCommand, so
    // one missing object does not stop the commands behind it.
    case STATE_FIND_FOR_GET:
        if (success)
        {
            mState = STATE_WAIT_FOR_STATUS;
            SendGetStatus(command);
            return;
        }
        ERR_TRACE("Failed to find object: %s", object);
        break;
    case STATE_WAIT_FOR_STATUS:
        if (success)
            StoreStatus(command, message);
        else
            ERR_TRACE("Failed to find object for get status: %s", object);
        break;
    case STATE_FIND_FOR_SET:
        if (success)
            SendSetStatus(command);
        else
            ERR_TRACE("Failed to find object for set status: %s", object);
        break;
    case STATE_FIND_FOR_RESET:
        if (success)
            SendResetStatus(command);
        else
            ERR_TRACE("Failed to find object for reset status: %s", object);
        break;
    default: ERR_TRACE("Unknown action: %d", int(mState)); break;
    }
    ProcessNextCommand();
}

// The outgoing message is reused, so length, addresses and method are all set again each time. The
// length is 16 bits wide, and the payload must not exceed 0xFFFF bytes; SendSetStatus checks this
// for stored data.
void cCopyPasteResetManager::SendToFoundObject(UWORD method, const std::vector<UBYTE> &payload)
{
    mOutgoing.SetLength(UWORD(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        mOutgoing.SetDataBufferUBYTE(payload[i], int(i));
    mOutgoing.mConnectionId = mFoundConnection;
    mOutgoing.mDestination = mFoundHandle;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = method;
    SyscallSendMessage(mOutgoing);
}

// Mix assignments are asked for by strip, so type and number go along as two bytes. The other
// requests have no payload.
void cCopyPasteResetManager::SendGetStatus(const sCommand &command)
{
    if (command.mDataType == CPR_DATA_MIX_ASSIGNMENTS)
        SendToFoundObject(M_ALL_GET_CURRENT_STORE,
                          {UBYTE(command.mChannel.mChannelStripType), command.mChannel.mChannelStripNumber});
    else
        SendToFoundObject(M_ALL_GET_CURRENT_STORE, {});
}

void cCopyPasteResetManager::StoreStatus(const sCommand &command, const cJTNetMessage *message)
{
    sStoredStatus &stored = mStored[size_t(command.mDataType)];
    // Emptied first, so an empty reply leaves a slot without data. A reply of five bytes is kept
    // as a first byte and four data bytes; a reply of one byte counts as no data and cannot be
    // pasted.
    stored = sStoredStatus();
    if (message == nullptr || message->GetLength() == 0)
        return;
    // The data is what follows the first byte.
    stored.mHasData = message->GetLength() > 1;
    stored.mFirstByte = message->GetDataBufferUBYTE(0);
    stored.mData.assign(message->GetDataBuffer() + 1, message->GetDataBuffer() + message->GetLength());
}

void cCopyPasteResetManager::SendSetStatus(const sCommand &command)
{
    const sStoredStatus *stored = &mStored[size_t(command.mDataType)];
    // The type's own slot comes first. The other insert's slot is used only if that insert was the
    // copied target, which is the case GetExpandedCopiedDataTypeList prepares for.
    if (!stored->mHasData)
    {
        if (command.mDataType == CPR_DATA_DYNAMICS_INSERT_B && mCopiedTarget == CPR_TARGET_DYNAMICS_INSERT_A)
            stored = &mStored[CPR_DATA_DYNAMICS_INSERT_A];
        else if (command.mDataType == CPR_DATA_DYNAMICS_INSERT_A && mCopiedTarget == CPR_TARGET_DYNAMICS_INSERT_B)
            stored = &mStored[CPR_DATA_DYNAMICS_INSERT_B];
    }
    // Happens, for example, when the object could not be found during the copy. Nothing is sent,
    // and ProcessEvent still moves on to the next command.
    if (!stored->mHasData)
    {
        ERR_TRACE("Trying to set status with no data for %d", int(command.mDataType));
        return;
    }
    std::vector<UBYTE> payload{stored->mFirstByte};
    // The destination's type and number go between the first byte and the data. A stored status F,
    // d1, d2 is sent as F, type, number, d1, d2, where the key is that of the paste and not of the
    // copied channel.
    if (command.mDataType == CPR_DATA_MIX_ASSIGNMENTS)
    {
        payload.push_back(UBYTE(command.mChannel.mChannelStripType));
        payload.push_back(command.mChannel.mChannelStripNumber);
    }
    if (payload.size() + stored->mData.size() > 0xFFFF)
    {
        ERR_TRACE("Stored status too long for %d", int(command.mDataType));
        return;
    }
    payload.insert(payload.end(), stored->mData.begin(), stored->mData.end());
    SendToFoundObject(command.mDataType == CPR_DATA_PREAMP ? CopyPasteResetProtocol::M_PREAMP_SET_STATUS
                                                           : UWORD(M_ALL_SET_CURRENT_STORE),
                      payload);
}

// Single gains and the AMM priority are set to zero dB through one parameter. Everything else is
// told to copy its default store to the current one, with the strip added for mix assignments.
void cCopyPasteResetManager::SendResetStatus(const sCommand &command)
{
    using namespace CopyPasteResetManagerDetail;
    // High byte first: 0x8000 becomes 0x80, 0x00.
    const std::vector<UBYTE> zeroDB{UBYTE(ZERO_DB >> 8), UBYTE(ZERO_DB & 0xFF)};
    const int data = int(command.mDataType);
    namespace PEQ = ParametricEQProtocol;
    // The offset within each range picks the band: data type 14 is 14 - 11 = band 3, and graphic
    // EQ type 35 uses I_PEQ_GAIN + 3. The AMM method is offset by the strip number instead, so
    // input 5 uses RACK_PRIORITY + 5.
    if (InRange(data, CPR_DATA_PEQ_LF_GAIN, CPR_DATA_PEQ_HF_GAIN))
        SendToFoundObject(PEQ::IntermediateBandParameter(PEQ::FIELD_GAIN, PEQ::CHANNEL_BANDS,
                                                         UBYTE(data - CPR_DATA_PEQ_LF_GAIN)),
                          zeroDB);
    else if (InRange(data, CPR_DATA_FX_PEQ_LF_GAIN, CPR_DATA_FX_PEQ_HF_GAIN))
        SendToFoundObject(PEQ::FXReturnIntermediateParameter(PEQ::FIELD_GAIN, UBYTE(data - CPR_DATA_FX_PEQ_LF_GAIN)),
                          zeroDB);
    else if (InRange(data, CPR_DATA_GEQ_BAND_1_GAIN, CPR_DATA_GEQ_BAND_12_GAIN))
        SendToFoundObject(UWORD(GraphicEQProtocol::I_PEQ_GAIN + data - CPR_DATA_GEQ_BAND_1_GAIN), zeroDB);
    else if (command.mDataType == CPR_DATA_AMM)
        SendToFoundObject(UWORD(AutoMicMixerProtocol::RACK_PRIORITY + command.mChannel.mChannelStripNumber), zeroDB);
    else if (command.mDataType == CPR_DATA_MIX_ASSIGNMENTS)
        SendToFoundObject(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE,
                          {UBYTE(command.mChannel.mChannelStripType), command.mChannel.mChannelStripNumber});
    else
        SendToFoundObject(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
}

// Publishes a refusal as two bytes, status then target. It does not name the channel.
void cCopyPasteResetManager::SendStatusMessage(eCopyPasteResetStatus status, eCopyPasteResetTarget target)
{
    cJTNetMessage message(2);
    message.SetLength(2);
    message.SetDataBufferUBYTE(UBYTE(status), 0);
    message.SetDataBufferUBYTE(UBYTE(target), 1);
    Publish(CopyPasteResetProtocol::P_CANNOT_DO, message);
}

// Reports the channel after AdjustChannel, so a request for the odd side of a stereo pair is
// answered with the even number.
void cCopyPasteResetManager::SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target,
                                                       const sChannelStripKey &key)
{
    cJTNetMessage message(4);
    message.SetLength(4);
    message.SetDataBufferUBYTE(UBYTE(task), 0);
    message.SetDataBufferUBYTE(UBYTE(target), 1);
    message.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 2);
    message.SetDataBufferUBYTE(key.mChannelStripNumber, 3);
    Publish(CopyPasteResetProtocol::P_TASK_COMPLETE, message);
}

void cCopyPasteResetManager::ClearStoredStatuses()
{
    for (sStoredStatus &stored : mStored)
        stored = sStoredStatus();
}

// Drops queued work without publishing completion, and forgets the copy, so a paste is refused
// until something is copied again. The found handle and connection are left alone, which lets
// EntrypointMessage recognise and drop a status reply still on its way.
void cCopyPasteResetManager::ResetStateMachine()
{
    mCommands.clear();
    mCopiedTarget = CPR_TARGET_NONE;
    mCopiedChannel = UNUSED_CHANNEL_KEY;
    mCopiedDataTypes.clear();
    ClearStoredStatuses();
    mState = STATE_IDLE;
}
