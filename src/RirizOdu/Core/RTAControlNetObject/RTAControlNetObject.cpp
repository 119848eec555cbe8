/*
 * Keeps the settings of the two analysers, decides with CalculateCurrentChannel what each one
 * measures, and answers the messages that change or query them. EntrypointMessage splits traffic
 * into store methods and parameters. An accepted change goes to the live record first, then to its
 * non-volatile slot, sets mChanged and is told to the listeners; source, selection and PAFL
 * changes end in a new choice of channel. Linked controls share the master's record, which
 * GetControlRTANumber resolves on each access. Meter resets are only flagged here, in mFlags.
 */
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/RTAControlMessage.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <cstring>

namespace RTAControlNetObjectDetail
{
using RTAControlMessage::KeyAt;
using RTAControlMessage::LongEnough;
using RTAControlProtocol::AnalyserOf;
namespace P = RTAControlProtocol;
// HandlePerRTA uses the class's count to turn a method number into an index of mPAFLActive, while
// the method range belongs to the protocol, so the two counts must agree.
static_assert(cRTAControlNetObject::NUMBER_OF_PAFL_BUSES == P::NUMBER_OF_PAFL_ACTIVE, "one PAFL table");

constexpr UWORD KEY_LENGTH = 2;

// The stored slots: a source as locked, strip type, strip number, PAFL
// override and PAFL number; a control record as its three words (high
// byte first) and the damping switch.
void WriteSource(UBYTE *slot, const sRTASourceData &source)
{
    // Clears the bytes beyond the five used, so that a slot's content depends on the record alone.
    std::memset(slot, 0, cRTAControlNetObject::SOURCE_SLOT_SIZE);
    slot[0] = BoolToUBYTE(source.mChannelLocked);
    slot[1] = UBYTE(source.mLockedChannel.mChannelStripType);
    slot[2] = source.mLockedChannel.mChannelStripNumber;
    slot[3] = BoolToUBYTE(source.mPAFLOverride);
    slot[4] = source.mPAFLNumber;
}

// The type byte is taken over as stored. A type CheckChannelValidity has no case for fails there
// later, and the analyser falls back to the unused key.
sRTASourceData ReadSource(const UBYTE *slot)
{
    return sRTASourceData(slot[0] != 0, {eChannelStripType(slot[1]), slot[2]}, slot[3] != 0, slot[4]);
}

// 0x1234 is stored as 0x12, 0x34, whatever the byte order of the processor. ReadWord is the exact
// reverse, so the two must change together.
void WriteWord(UBYTE *at, UWORD value)
{
    at[0] = UBYTE(value >> 8);
    at[1] = UBYTE(value);
}

UWORD ReadWord(const UBYTE *at) { return UWORD((at[0] << 8) | at[1]); }

void WriteControl(UBYTE *slot, const sRTAControlData &control)
{
    std::memset(slot, 0, cRTAControlNetObject::CONTROL_SLOT_SIZE);
    WriteWord(slot, control.mRMSAttackAlpha);
    WriteWord(slot + 2, control.mRMSDecayAlpha);
    WriteWord(slot + 4, control.mPeakAlpha);
    slot[6] = BoolToUBYTE(control.mLFDamping);
}

sRTAControlData ReadControl(const UBYTE *slot)
{
    sRTAControlData control;
    control.SetRMSAttackAlpha(ReadWord(slot));
    control.SetRMSDecayAlpha(ReadWord(slot + 2));
    control.SetPeakAlpha(ReadWord(slot + 4));
    control.mLFDamping = slot[6] != 0;
    return control;
}

// Handed to the object as a function and not as a value: the configuration is looked up at each
// query, and the default serves while there is no identification object.
sMixerConfigurationSettings RackMixers()
{
    return gZKIdentification ? gZKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
}

sInputConfigurationSettings RackInputs()
{
    return gZKIdentification ? gZKIdentification->GetInputConfiguration() : sInputConfigurationSettings();
}
} // namespace RTAControlNetObjectDetail

// One weight per band, rising from 0.1 at index 0 to 1.0 at index 30 and staying there, so the
// upper half of the bands is left at full level.
const double cRTAControlNetObject::RTA_FREQUENCY_WEIGHTS[NUMBER_OF_BANDS] = {
    0.1,  0.11, 0.12, 0.135, 0.15, 0.16,  0.17, 0.185, 0.2,  0.225, 0.25, 0.28, 0.31, 0.34, 0.37, 0.41,
    0.45, 0.49, 0.54, 0.59,  0.65, 0.71,  0.78, 0.84,  0.9,  0.925, 0.95, 0.96, 0.97, 0.98, 1.0,  1.0,
    1.0,  1.0,  1.0,  1.0,   1.0,  1.0,   1.0,  1.0,   1.0,  1.0,   1.0,  1.0,  1.0,  1.0,  1.0,  1.0,
    1.0,  1.0,  1.0,  1.0,   1.0,  1.0,   1.0,  1.0,   1.0,  1.0,   1.0,  1.0,  1.0};

cRTAControlNetObject::cRTAControlNetObject(const char *name, tPatchInputs patch, cNonVolatileStorageManager &storage)
    : cRTAControlNetObject(name, std::move(patch), storage, &RTAControlNetObjectDetail::RackMixers,
                           &RTAControlNetObjectDetail::RackInputs)
{
}

cRTAControlNetObject::cRTAControlNetObject(const char *name, tPatchInputs patch, cNonVolatileStorageManager &storage,
                                           tMixerConfiguration mixers, tInputConfiguration inputs)
    : cNetObject(name, RTAControlProtocol::RACK_RTA_CONTROL_PARAMETERS), mPatch(std::move(patch)),
      mMixerConfiguration(std::move(mixers)), mInputConfiguration(std::move(inputs))
{
    namespace P = RTAControlProtocol;
    // Must come first: it sets the sentinel pointers that the next check reads and the block
    // pointers that loading and saving use.
    AllocateStore(storage);
    if (storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        LoadStore();
    }
    else
    {
        // The sentinels are written after the defaults. If the start is cut short in between, they
        // still do not match and the next start writes the defaults again.
        WriteDefaults();
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
        // Counts as a change, so a client that tracks changes is sent the status and not a
        // refusal.
        mChanged = true;
    }
    mSonogramData.ResetData();
    mMeterData.ResetData();
    // Forced, because the first channel has to be patched and announced even if it equals the key
    // the object starts with.
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        ClearLastChannel(rta, true);
    // Optional: a rack built without its mixers must not hold up every
    // later link.
    for (int k = 0; k < NUMBER_OF_PAFL_BUSES; ++k)
        RequestOptionalParameterLink(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::PAFLActive(k),
                                     GetName(), P::PAFLActive(k), 1, false);
}

cRTAControlNetObject::~cRTAControlNetObject() = default;

// ------------------------------------------------------------ the store

void cRTAControlNetObject::AllocateStore(cNonVolatileStorageManager &storage)
{
    // One region, carved in the order of its blocks: it takes its 86 bytes
    // and no rounding between them.
    UBYTE *region = static_cast<UBYTE *>(storage.AllocateBBSRAM(REGION_SIZE));
    // The order and sizes below are the layout of the stored data. Swapping two blocks without
    // changing the total leaves both sentinels in place, so LoadStore would accept an older store
    // and read it wrongly.
    int offset = 0;
    const auto take = [&](int size) {
        UBYTE *block = region + offset;
        offset += size;
        return block;
    };
    mSentinelBeginning = reinterpret_cast<UWORD *>(take(sizeof(UWORD)));
    mStoredLinked = take(1);
    mStoredMaster = take(1);
    mStoredSources = take(NUMBER_OF_RTAS * SOURCE_SLOT_SIZE);
    mStoredControls = take(NUMBER_OF_RTAS * CONTROL_SLOT_SIZE);
    mSentinelEnd = reinterpret_cast<UWORD *>(take(sizeof(UWORD)));
}

void cRTAControlNetObject::LoadStore()
{
    using namespace RTAControlNetObjectDetail;
    mControlsLinked = *mStoredLinked != 0;
    mControlsMaster = *mStoredMaster;
    // A stored master of 7, say, becomes no master, because GetControlRTANumber hands this number
    // out as an index into mControl. The store itself keeps the old byte until the next
    // SaveLinking.
    if (!Valid(mControlsMaster) && mControlsMaster != NO_RTA)
        mControlsMaster = NO_RTA;
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        mSource[n] = ReadSource(mStoredSources + n * SOURCE_SLOT_SIZE);
        mControl[n] = ReadControl(mStoredControls + n * CONTROL_SLOT_SIZE);
    }
}

// Call after changing mSource[rta]; the slot is written from the live record, and a change not
// saved here is gone after a restart.
void cRTAControlNetObject::SaveSource(int rta)
{
    RTAControlNetObjectDetail::WriteSource(mStoredSources + rta * SOURCE_SLOT_SIZE, mSource[rta]);
}

void cRTAControlNetObject::SaveControl(int rta)
{
    RTAControlNetObjectDetail::WriteControl(mStoredControls + rta * CONTROL_SLOT_SIZE, mControl[rta]);
}

void cRTAControlNetObject::SaveLinking()
{
    *mStoredLinked = BoolToUBYTE(mControlsLinked);
    *mStoredMaster = mControlsMaster;
}

// Sets the live records and the store alike, but neither marks a change nor tells anyone; the
// callers do that.
void cRTAControlNetObject::WriteDefaults()
{
    mControlsLinked = false;
    mControlsMaster = NO_RTA;
    // Analyser 1 stays on the main mix and watches the second PAFL bus.
    mSource[0] = sRTASourceData(false, {MAIN_CHANNEL, 0}, true, 0);
    // The lock outranks the PAFL override, so the second bus takes this analyser over only once
    // the lock is released.
    mSource[1] = sRTASourceData(true, {MAIN_CHANNEL, 0}, true, 1);
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        mControl[n].Reset();
        SaveSource(n);
        SaveControl(n);
    }
    SaveLinking();
}

void cRTAControlNetObject::ResetBBSRAM()
{
    WriteDefaults();
    mChanged = true;
}

void cRTAControlNetObject::Reset()
{
    namespace P = RTAControlProtocol;
    ResetBBSRAM();
    // During editor suppression the whole state goes out as one status message; otherwise linking,
    // sources and controls are announced separately.
    if (mEditorSuppression)
    {
        PackageStatus(mInformMessage);
        Announce(P::P_STATUS, mInformMessage.GetLength());
    }
    else
    {
        AnnounceLinking(INVALID_CONNECTION_ID, INVALID_HANDLE);
        IOOOfSourceDataSettings(INVALID_CONNECTION_ID, INVALID_HANDLE);
        IOOOfControlDataSettings(INVALID_CONNECTION_ID, INVALID_HANDLE);
    }
    // Runs after the defaults are in force, since the new choice depends on them. Analyser 1 then
    // measures main 0; analyser 0 has no selection left and measures PAFL bus 0 if that is active.
    // During suppression only the selection is emptied.
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        ClearLastChannel(rta, true);
}

// ------------------------------------------------------------ operations

void cRTAControlNetObject::NewMixerConfiguration()
{
    // The selection is dropped because its strip may not exist in the new configuration. A locked
    // channel stays locked and is checked again.
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        ClearLastChannel(rta, true);
}

void cRTAControlNetObject::NewInputStereoConfiguration()
{
    // Forcing matters for a locked input: input 4 keeps its key when pair 2 becomes stereo, but
    // its right side must move from input 4 to input 5.
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        ClearLastChannel(rta, true);
}

void cRTAControlNetObject::ClearLastChannel(UBYTE rta, bool force)
{
    if (!Valid(rta))
        return;
    mLastSelected[rta] = UNUSED_CHANNEL_KEY;
    CalculateCurrentChannel(rta, force);
}

// Does the work of NewLastChannel for callers inside the rack, without announcing the stored
// selection.
void cRTAControlNetObject::SetLastSel(UBYTE rta, eChannelStripType type, UBYTE number)
{
    if (!Valid(rta))
        return;
    mLastSelected[rta] = StoredSelection({type, number});
    CalculateCurrentChannel(rta, false);
}

sChannelStripKey cRTAControlNetObject::StoredSelection(const sChannelStripKey &key) const
{
    // Selecting either half of a stereo input pair measures the pair.
    sChannelStripKey stored = key;
    // With pair 2 stereo, input 5 is kept as 4. The fold has to come before the validity check,
    // which refuses the right half of a stereo pair.
    if (key.mChannelStripType == INPUT_CHANNEL && key.mChannelStripNumber % 2 == 1 &&
        IsInputPairStereo(key.mChannelStripNumber / 2))
        stored.mChannelStripNumber = UBYTE(key.mChannelStripNumber - 1);
    // A strip that does not exist replaces the former selection with the unused key; the old one
    // is not kept.
    return CheckChannelValidity(stored) ? stored : UNUSED_CHANNEL_KEY;
}

void cRTAControlNetObject::ResetRTAMeterData(UBYTE rta, bool reset, bool resetSonogram)
{
    // With reset false nothing happens, even if resetSonogram is true.
    if (!Valid(rta) || !reset)
        return;
    // Only flags the request. A later plain reset does not withdraw a sonogram reset that is still
    // pending.
    mFlags[rta].mReset = true;
    if (resetSonogram)
        mFlags[rta].mResetSonogram = true;
}

void cRTAControlNetObject::SetEditorSuppressionActive(bool active)
{
    if (active == mEditorSuppression)
        return;
    // The flag goes first, because it decides whether GetControlRTANumber lets the linking count
    // and so which control record stands for an analyser. The settings are then told again.
    mEditorSuppression = active;
    IOOOfControlDataSettings(INVALID_CONNECTION_ID, INVALID_HANDLE);
}

// Gives the analyser whose record holds the controls of `rta`. Linked with master 0, both 0 and 1
// give 0; unlinked, without a master or during suppression, each gives itself.
UBYTE cRTAControlNetObject::GetControlRTANumber(UBYTE rta) const
{
    if (mControlsLinked && !mEditorSuppression && mControlsMaster != NO_RTA)
        return mControlsMaster;
    return rta;
}

// Gives the other analyser that a control change also touches: 1 for 0 and 0 for 1 while linked,
// none otherwise. The subtraction holds for exactly two analysers.
UBYTE cRTAControlNetObject::GetControlAlternativeRTANumber(UBYTE rta) const
{
    if (!(mControlsLinked && !mEditorSuppression && mControlsMaster != NO_RTA))
        return NO_RTA;
    if (!Valid(rta))
    {
        ERR_TRACE("Unhandled RTA Number: %d", int(rta));
        return NO_RTA;
    }
    return UBYTE(1 - rta);
}

// ------------------------------------------------------------ messages

void cRTAControlNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // Methods below PARAMETER_BASE act on the store. Parameters are tried per analyser, then
    // shared, and what neither handler knows goes to the base class.
    if (message.mMethod < PARAMETER_BASE)
        HandleStoreMethod(message);
    else if (!HandlePerRTA(message) && !HandleShared(message))
        cNetObject::EntrypointMessage(message);
}

bool cRTAControlNetObject::HandlePerRTA(cJTNetMessage &message)
{
    using namespace RTAControlNetObjectDetail;
    const UWORD method = message.mMethod;
    // AnalyserOf gives a negative number when the method is outside the group asked for, so the
    // chain stops at the first group that matches and leaves the analyser in rta.
    int rta = -1;
    if ((rta = AnalyserOf(method, P::P_SOURCE_DATA)) >= 0)
        NewSourceData(message, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_LAST_CHANNEL)) >= 0)
        NewLastChannel(message, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_CURRENT_CHANNEL_SOURCE)) >= 0)
        ERR_TRACE("EPM M_RTA_ACTIVE_CHANNEL_START called for RTANumber: %d", rta);
    else if ((rta = AnalyserOf(method, P::P_PEAK_ALPHA)) >= 0)
        NewControlValue(message, P::P_PEAK_ALPHA, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_RMS_ATTACK_ALPHA)) >= 0)
        NewControlValue(message, P::P_RMS_ATTACK_ALPHA, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_RMS_DECAY_ALPHA)) >= 0)
        NewControlValue(message, P::P_RMS_DECAY_ALPHA, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_LF_DAMPING)) >= 0)
        NewControlValue(message, P::P_LF_DAMPING, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_CONTROL_RESET)) >= 0)
        NewReset(message, UBYTE(rta));
    else if ((rta = AnalyserOf(method, P::P_ACTIVE_CHANNEL_MIRROR)) >= 0)
    {
        // Takes over and announces the key without patching. A later CalculateCurrentChannel
        // compares its candidate with this key.
        if (LongEnough(message, KEY_LENGTH, GetName()))
        {
            mActiveChannel[rta] = KeyAt(message, 0);
            AnnounceKey(UWORD(P::P_CURRENT_CHANNEL_SOURCE + rta), mActiveChannel[rta]);
        }
    }
    else if (method >= P::P_PAFL_ACTIVE && method < P::P_PAFL_ACTIVE + NUMBER_OF_PAFL_BUSES)
        NewPAFLActive(message, method - P::P_PAFL_ACTIVE);
    else
        return false;
    // True means the method is known, not that its content was accepted: a message that is too
    // short ends here too and does not reach the base class.
    return true;
}

bool cRTAControlNetObject::HandleShared(cJTNetMessage &message)
{
    using namespace RTAControlNetObjectDetail;
    switch (message.mMethod)
    {
    case P::P_CONTROLS_LINKED: NewControlsLinked(message); return true;
    case P::P_CONTROL_RESET_ALL:
        if (LongEnough(message, 1, GetName()) && UBYTEToBool(message.GetDataBufferUBYTE(0)))
            for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
                NewReset(message, rta);
        return true;
    case P::P_STATUS: SetStatus(message, 0, message.mConnectionId, message.mSource); return true;
    default: return false;
    }
}

void cRTAControlNetObject::HandleStoreMethod(cJTNetMessage &message)
{
    using namespace RTAControlNetObjectDetail;
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // The object is excluded from recalls, so this recall leaves it alone; the plain set
        // method below takes no notice of the filter.
        if (mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        if (mEditorSuppression)
            ForwardStatus(message);
        else
            SetStatus(message, 0, message.mConnectionId, message.mSource);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: Reset(); return;
    case M_ALL_GET_CURRENT_STORE: SendStatus(message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // A tracking client gets an empty failure reply when nothing changed since tracking was
        // set, which spares it the full status.
        if (mTrackingChanges && !mChanged)
        {
            mMessage.SetLength(0);
            mMessage.mSource = GetHandle();
            SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
            return;
        }
        SendStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!LongEnough(message, 1, GetName()))
            return;
        // Setting tracking either way clears the mark, so changes count from this moment on.
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    case P::M_SET_RTA_STATUS:
        if (!LongEnough(message, P::RTA_SELECTION_LENGTH, GetName()))
            return;
        // The choice comes before the status is handled, and the status proper starts behind the
        // selection bytes, hence the offset passed on.
        ChooseRTA(message);
        SetStatus(message, P::RTA_SELECTION_LENGTH, message.mConnectionId, message.mSource);
        return;
    case P::M_GET_RTA_STATUS:
        if (!LongEnough(message, P::RTA_SELECTION_LENGTH, GetName()))
            return;
        ChooseRTA(message);
        SendStatus(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cRTAControlNetObject::ChooseRTA(const cJTNetMessage &message)
{
    // With both bytes set the second analyser is chosen; with neither the earlier choice stands.
    if (message.GetDataBufferUBYTE(0) != 0)
        mSpecificRTA = 0;
    if (message.GetDataBufferUBYTE(1) != 0)
        mSpecificRTA = 1;
}

void cRTAControlNetObject::NewSourceData(cJTNetMessage &message, UBYTE rta)
{
    int cursor = 0;
    // A record that cannot be unpacked ends the call before anything is saved or announced. An
    // accepted one is saved and announced even if it equals the old.
    if (!mSource[rta].UnpackMessage(message, cursor))
        return;
    mChanged = true;
    SaveSource(rta);
    // The listeners hear what was kept, not a field the record refused.
    cursor = 0;
    mSource[rta].PackMessage(message, cursor);
    InformOtherObjects(message);
    CalculateCurrentChannel(rta, false);
}

void cRTAControlNetObject::NewLastChannel(const cJTNetMessage &message, UBYTE rta)
{
    namespace P = RTAControlProtocol;
    if (!RTAControlNetObjectDetail::LongEnough(message, RTAControlNetObjectDetail::KEY_LENGTH, GetName()))
        return;
    // The selection is kept even while a lock or a PAFL bus takes precedence, and is measured once
    // that is released.
    mLastSelected[rta] = StoredSelection(RTAControlNetObjectDetail::KeyAt(message, 0));
    CalculateCurrentChannel(rta, false);
    // Tells the key as kept: for input 5 of a stereo pair the listeners hear 4.
    AnnounceKey(UWORD(P::P_STORED_LAST_CHANNEL + rta), mLastSelected[rta]);
}

void cRTAControlNetObject::NewControlsLinked(cJTNetMessage &message)
{
    namespace P = RTAControlProtocol;
    if (!RTAControlNetObjectDetail::LongEnough(message, P::CONTROLS_LINKED_LENGTH, GetName()))
        return;
    const bool linked = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UBYTE master = message.GetDataBufferUBYTE(1);
    // No master is a permitted value; linking then has no effect, as GetControlRTANumber needs
    // both.
    if (!Valid(master) && master != NO_RTA)
    {
        ERR_TRACE("%s: linking with master %d refused", GetName(), int(master));
        return;
    }
    if (linked == mControlsLinked && master == mControlsMaster)
        return;
    // Linking copies no control values. The other analyser's own record stays as it was and counts
    // again after unlinking.
    mControlsLinked = linked;
    mControlsMaster = master;
    SaveLinking();
    mChanged = true;
    InformOtherObjects(message);
    // During suppression linking does not count, so the controls in force have not changed and
    // need not be told.
    if (!mEditorSuppression)
        IOOOfControlDataSettings(message.mConnectionId, message.mSource);
}

void cRTAControlNetObject::NewControlValue(cJTNetMessage &message, UWORD base, UBYTE rta)
{
    namespace P = RTAControlProtocol;
    const bool isBool = base == P::P_LF_DAMPING;
    if (!RTAControlNetObjectDetail::LongEnough(message, isBool ? 1 : 2, GetName()))
        return;
    // With master 0, a peak value sent for analyser 1 is compared with and written to record 0.
    const UBYTE owner = GetControlRTANumber(rta);
    if (!Valid(owner))
        return;
    sRTAControlData &control = mControl[owner];
    if (isBool)
    {
        const bool damping = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (damping == control.mLFDamping)
            return;
        control.mLFDamping = damping;
    }
    else
    {
        const UWORD value = message.GetDataBufferUWORD(0);
        // The reference serves only the comparison; the new value goes in through the setter of
        // its field.
        UWORD &stored = base == P::P_PEAK_ALPHA         ? control.mPeakAlpha
                        : base == P::P_RMS_ATTACK_ALPHA ? control.mRMSAttackAlpha
                                                        : control.mRMSDecayAlpha;
        if (value == stored)
            return;
        if (base == P::P_PEAK_ALPHA)
            control.SetPeakAlpha(value);
        else if (base == P::P_RMS_ATTACK_ALPHA)
            control.SetRMSAttackAlpha(value);
        else
            control.SetRMSDecayAlpha(value);
    }
    SaveControl(owner);
    mChanged = true;
    InformOtherObjects(message);
    // In the same example the listeners of analyser 1 hear the message itself, and those of
    // analyser 0 are told here, from the record of the owner.
    const UBYTE alternative = GetControlAlternativeRTANumber(rta);
    if (Valid(alternative))
        AnnounceControl(base, alternative, owner, INVALID_CONNECTION_ID, INVALID_HANDLE);
    if (isBool)
    {
        // The views restart from the raw levels with the new weights.
        ResetRTAMeterData(rta, true, false);
        if (Valid(alternative))
            ResetRTAMeterData(alternative, true, false);
    }
}

void cRTAControlNetObject::NewReset(const cJTNetMessage &message, UBYTE rta)
{
    namespace P = RTAControlProtocol;
    if (!RTAControlNetObjectDetail::LongEnough(message, 1, GetName()) ||
        !UBYTEToBool(message.GetDataBufferUBYTE(0)))
        return;
    ResetRTAMeterData(rta, true, true);
    // Says that the request was taken; the levels are still to be cleared when the flags are acted
    // on.
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(1, 0);
    Announce(UWORD(P::P_RESET_DONE + rta), 1);
}

void cRTAControlNetObject::NewPAFLActive(const cJTNetMessage &message, int pafl)
{
    if (!RTAControlNetObjectDetail::LongEnough(message, 1, GetName()))
        return;
    const bool active = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (active == mPAFLActive[pafl])
        return;
    // Set before the loop, because the choice of channel reads this table. An analyser that does
    // not follow this bus, or is locked, arrives at the same key and changes nothing.
    mPAFLActive[pafl] = active;
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        CalculateCurrentChannel(rta, false);
}
