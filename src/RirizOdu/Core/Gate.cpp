/*
 * Keeps one channel's gate settings in non-volatile storage, takes changes from messages and
 * passes them to the driver. Single parameters go through SetParameter, whole status blocks
 * through ApplyStatus; both check and store the values, flush the driver and tell other objects.
 * In stereo the left unit is master: it writes its values straight into its partner, while the
 * right unit ignores changes sent to it. Stored type, timing selection and release type index
 * tables, so they are range-checked before they are used.
 */
#include "RirizOdu/Core/Gate.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "RirizOdu/Core/GateDriver.h"
#include "RirizOdu/Core/StorageRegion.h"

namespace GateDetail
{
// In each row the threshold equals the upper threshold and the lower one lies 4096 below it:
// 0xDC00 is -9216 as a signed gain and 0xCC00 is -13312. Rows are indexed by the gate type, so
// their order must follow the type numbers.
struct sGateDefaults
{
    GAIN mThreshold;
    GAIN mUpper;
    GAIN mLower;
    UWORD mAttack;
    UWORD mHold;
    UWORD mRelease;
};
// By type: gate, ducker, dual expander, source expander.
const sGateDefaults GATE_DEFAULTS[NUMBER_OF_GATE_TYPES] = {
    {GAIN(0xDC00), GAIN(0xDC00), GAIN(0xCC00), 12072, 31374, 28852},
    {GAIN(0xF900), GAIN(0xF900), GAIN(0xE900), 25625, 30428, 28714},
    {GAIN(0xDC00), GAIN(0xDC00), GAIN(0xCC00), 20717, 31374, 29790},
    {GAIN(0xDC00), GAIN(0xDC00), GAIN(0xDC00 - 4096), 20717, 31374, 29790},
};
constexpr GAIN DEFAULT_DEPTH = 5120;

// The order in which the settings are told to listeners.
const UWORD INFORM_ORDER[] = {cGate::P_ENABLE, cGate::P_THRESHOLD, cGate::P_UPPER_THRESHOLD,
                              cGate::P_LOWER_THRESHOLD, cGate::P_DEPTH, cGate::P_ATTACK,
                              cGate::P_RELEASE_TYPE, cGate::P_RELEASE, cGate::P_TIMING_SELECTION,
                              cGate::P_HOLD};

// Any version other than 1 and 2 gets the version 3 length, so the caller must have refused
// unknown versions first.
int StatusLength(UBYTE version)
{
    return version == cGate::GATE_VERSION1   ? cGate::STATUS_LENGTH_V1
           : version == cGate::GATE_VERSION2 ? cGate::STATUS_LENGTH_V2
                                             : cGate::STATUS_LENGTH_V3;
}

// The least number of data bytes a message must carry. Two is the default, so a new one-byte
// parameter has to be listed here or its messages are refused as too short. For a status only the
// version byte is asked for; ApplyStatus checks the rest.
int ParameterLength(UWORD parameter)
{
    switch (parameter)
    {
    case cGate::P_RELEASE_TYPE:
    case cGate::P_TIMING_SELECTION:
    case cGate::P_ENABLE:
    case cGate::P_TYPE:
        return 1;
    case cGate::P_STATUS:
        return 1;
    default:
        return 2;
    }
}
} // namespace GateDetail

using namespace GateDetail;

// The division is done in single precision and only then widened, so the value carries the float's
// rounding and differs slightly from 1.0 / 96000.0.
const double cGate::DSP_SIDECHAIN_SAMPLE_INTERVAL = double(1.0f / 96000.0f);

// Even channel indexes become the left hand of a possible pair, odd ones the right. The partner
// itself is given later through SetPairedUnit.
cGate::cGate(UBYTE channelIndex, const char *name, cNonVolatileStorageManager &storage, cGateDriver &driver)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver),
      mLeftHand(channelIndex % 2 == 0)
{
    // The begin sentinel is taken first and the end sentinel last, with the settings between them.
    // Stored data is read back through these same calls, so their order and types describe the
    // stored layout.
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mType = AllocateStorageRegion<ULONG>(storage);
    mThreshold = AllocateStorageRegion<GAIN>(storage);
    mUpper = AllocateStorageRegion<GAIN>(storage);
    mLower = AllocateStorageRegion<GAIN>(storage);
    mDepth = AllocateStorageRegion<GAIN>(storage);
    mHold = AllocateStorageRegion<UWORD>(storage);
    mReleaseType = AllocateStorageRegion<UBYTE>(storage);
    mRelease = AllocateStorageRegion<UWORD>(storage);
    mAttack = AllocateStorageRegion<UWORD>(storage);
    mTimingSelection = AllocateStorageRegion<ULONG>(storage);
    // Two bytes, the first in use.
    mEnable = AllocateStorageRegion<UBYTE>(storage, 2);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);

    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()))
    {
        *mType = GATE_TYPE_GATE;
        // LoadDefaults does not write the type, which is why it is set just before. The sentinels
        // follow last, so a start broken off halfway is not taken for a valid store.
        LoadDefaults(GATE_TYPE_GATE);
        WriteSentinels();
    }
    else if (*mType >= NUMBER_OF_GATE_TYPES)
    {
        // No peer or scene can set such a type: a store that holds one is
        // damaged, and the gate comes back with its defaults.
        InitalizeAndValidateAllValuesByCurrentType();
    }
    else
    {
        // A damaged store must not leave choices the tables do not hold.
        if (*mTimingSelection >= NUMBER_OF_GATE_TIMING_SELECTIONS)
        {
            ERR_TRACE("%s - stored timing selection %u out of range", GetName(), unsigned(*mTimingSelection));
            *mTimingSelection = GATE_TIMING_ATTACK_3_RELEASE_100;
        }
        if (*mReleaseType >= NUMBER_OF_RELEASE_TYPES)
        {
            ERR_TRACE("%s - stored release type %u out of range", GetName(), unsigned(*mReleaseType));
            *mReleaseType = RELEASE_TYPE_0;
        }
        // The stored pair is checked against the limits of its type, which the branch above has
        // already found to be in range.
        cGateExpanderLimits::ValidateThresholdValues(*mType, *mUpper, *mLower);
    }
    // Comes last because restoring the defaults for a bad type marks the object as changed, and a
    // fresh start must not count as a change.
    SetRecallFilter(false);
    SetChanged(false);
}

cGate::~cGate() = default;

void cGate::WriteSentinels()
{
    *mBeginSentinel = SENTINEL_BEGINNING;
    *mEndSentinel = SENTINEL_END;
}

// Takes the values of the given type without storing the type itself; a type outside the table
// falls back to the first row. Neither the driver nor other objects are told.
void cGate::LoadDefaults(ULONG type)
{
    const sGateDefaults &d = GATE_DEFAULTS[type < NUMBER_OF_GATE_TYPES ? type : 0];
    *mThreshold = d.mThreshold;
    *mUpper = d.mUpper;
    *mLower = d.mLower;
    *mAttack = d.mAttack;
    *mHold = d.mHold;
    *mRelease = d.mRelease;
    *mDepth = DEFAULT_DEPTH;
    *mReleaseType = RELEASE_TYPE_0;
    *mTimingSelection = GATE_TIMING_ATTACK_3_RELEASE_100;
    *mEnable = 0;
}

// Keeps a valid type, so a ducker gets ducker defaults, and turns an unknown one into a gate. Only
// the store is changed; callers on a running unit follow with PushAllUnitSettings and
// InformObjectsOfNewSettings.
void cGate::InitalizeAndValidateAllValuesByCurrentType()
{
    if (*mType >= NUMBER_OF_GATE_TYPES)
    {
        TRACE("Unhandled Gate Type: %d", int(*mType));
        *mType = GATE_TYPE_GATE;
    }
    LoadDefaults(*mType);
    cGateExpanderLimits::ValidateThresholdValues(*mType, *mUpper, *mLower);
    MarkChanged();
}

void cGate::InitalizeAndValidateAllValues()
{
    *mType = GATE_TYPE_GATE;
    InitalizeAndValidateAllValuesByCurrentType();
}

// A copy by value, so ApplyStatus can alter one snapshot and compare it with another before
// anything is stored.
cGate::sSettings cGate::GetSettings() const
{
    sSettings s;
    s.mType = *mType;
    s.mThreshold = *mThreshold;
    s.mUpper = *mUpper;
    s.mLower = *mLower;
    s.mDepth = *mDepth;
    s.mHold = *mHold;
    s.mReleaseType = *mReleaseType;
    s.mRelease = *mRelease;
    s.mAttack = *mAttack;
    s.mTimingSelection = *mTimingSelection;
    s.mEnable = *mEnable;
    return s;
}

// Stores without checking, so the values must have been validated already, and PushAllUnitSettings
// has to follow for the driver to take them.
void cGate::StoreSettings(const sSettings &s)
{
    *mType = s.mType;
    *mThreshold = s.mThreshold;
    *mUpper = s.mUpper;
    *mLower = s.mLower;
    *mDepth = s.mDepth;
    *mHold = s.mHold;
    *mReleaseType = s.mReleaseType;
    *mRelease = s.mRelease;
    *mAttack = s.mAttack;
    *mTimingSelection = s.mTimingSelection;
    *mEnable = s.mEnable;
}

// ------------------------------------------------------------ pairing

void cGate::SetPairedUnit(cGate *partner)
{
    // The partner can be set once; a later call is traced and leaves the first one in place.
    if (mPartner)
    {
        ERR_TRACE("Paired Unit already set! %s", mPartner->GetName());
        return;
    }
    mPartner = partner;
}

// Sets this unit's flags only; the partner needs its own call to become the right hand. Asking for
// the mode already in force does nothing, not even a push. On return to mono the right unit keeps
// the values last copied to it and takes changes again.
void cGate::SetStereoMode(bool stereo, bool push)
{
    if (mStereo == stereo)
        return;
    mStereo = stereo;
    if (!stereo)
    {
        mRightHand = false;
        mLeftHandMaster = false;
        return;
    }
    mRightHand = !mLeftHand;
    mLeftHandMaster = mLeftHand;
    // Only the partner is written and flushed, because the left unit's own settings do not change
    // by pairing.
    if (mLeftHand && push && mPartner)
    {
        mPartner->GateTypeLHSSetRHSAndPushToDriver(*mType);
        mPartner->ThresholdLHSSetRHSAndPushToDriver(*mThreshold, *mUpper, *mLower);
        mPartner->DepthLHSSetRHSAndPushToDriver(*mDepth);
        mPartner->HoldLHSSetRHSAndPushToDriver(*mHold);
        mPartner->AttackReleaseLHSSetRHSAndPushToDriver(*mTimingSelection, *mAttack, *mReleaseType, *mRelease);
        mPartner->EnableLHSSetRHSAndPushToDriver(*mEnable);
    }
}

// This and the five functions after it are called by the left unit on its partner. They store and
// flush without range checks, change marks or messages, because the left unit has already
// validated the values.
void cGate::GateTypeLHSSetRHSAndPushToDriver(ULONG type)
{
    *mType = type;
    GateTypeFinalDriverFlush();
}

// The three thresholds share one driver flush, so they are stored together before it.
void cGate::ThresholdLHSSetRHSAndPushToDriver(GAIN threshold, GAIN upper, GAIN lower)
{
    *mThreshold = threshold;
    *mUpper = upper;
    *mLower = lower;
    ThresholdFinalDriverFlush();
}

void cGate::DepthLHSSetRHSAndPushToDriver(GAIN depth)
{
    *mDepth = depth;
    DepthFinalDriverFlush();
}

void cGate::HoldLHSSetRHSAndPushToDriver(UWORD hold)
{
    *mHold = hold;
    HoldFinalDriverFlush();
}

// Timing selection, attack, release type and release reach the driver in one flush, so a change to
// any of them hands over all four.
void cGate::AttackReleaseLHSSetRHSAndPushToDriver(ULONG timingSelection, UWORD attack, UBYTE releaseType,
                                                  UWORD release)
{
    *mTimingSelection = timingSelection;
    *mAttack = attack;
    *mReleaseType = releaseType;
    *mRelease = release;
    AttackReleaseFinalDriverFlush();
}

void cGate::EnableLHSSetRHSAndPushToDriver(UBYTE enable)
{
    *mEnable = enable;
    BypassFinalDriverFlush();
}

// Does nothing in mono, on a right unit or without a partner, so callers need not test for a pair.
void cGate::CopyThresholdsToPartner()
{
    if (mLeftHandMaster && mPartner)
        mPartner->ThresholdLHSSetRHSAndPushToDriver(*mThreshold, *mUpper, *mLower);
}

void cGate::CopyTimingToPartner()
{
    if (mLeftHandMaster && mPartner)
        mPartner->AttackReleaseLHSSetRHSAndPushToDriver(*mTimingSelection, *mAttack, *mReleaseType, *mRelease);
}

// Flushes the stored settings group by group, type first, and in stereo gives the partner each
// group just before this unit's own flush. Nothing is compared, so it suits callers that replaced
// many values at once.
void cGate::PushAllUnitSettings()
{
    cGate *partner = mLeftHandMaster ? mPartner : nullptr;
    if (partner)
        partner->GateTypeLHSSetRHSAndPushToDriver(*mType);
    GateTypeFinalDriverFlush();
    CopyThresholdsToPartner();
    ThresholdFinalDriverFlush();
    if (partner)
        partner->DepthLHSSetRHSAndPushToDriver(*mDepth);
    DepthFinalDriverFlush();
    if (partner)
        partner->HoldLHSSetRHSAndPushToDriver(*mHold);
    HoldFinalDriverFlush();
    CopyTimingToPartner();
    AttackReleaseFinalDriverFlush();
    if (partner)
        partner->EnableLHSSetRHSAndPushToDriver(*mEnable);
    BypassFinalDriverFlush();
    // The ticks' condition changed: each looks once more.
    mHoldOff = false;
    // The hold-off is cleared before the wake on both units, so that the ticks do not start with
    // the old flag.
    WakeTicks();
    if (partner)
    {
        partner->mHoldOff = false;
        partner->WakeTicks();
    }
}

// Returns to the gate type whatever was set, unlike CopyDefaultToCurrentStore, which keeps a valid
// type.
void cGate::Reset()
{
    if (mRightHand)
        return;
    // Remembered before it is overwritten: after a reset from ducker the status and type are sent
    // as well, after a reset from gate only the single parameters are.
    const ULONG previous = *mType;
    *mType = GATE_TYPE_GATE;
    InitalizeAndValidateAllValuesByCurrentType();
    PushAllUnitSettings();
    InformObjectsOfNewSettings(previous);
}

void cGate::CopyDefaultToCurrentStore()
{
    if (mRightHand)
        return;
    // The type normally stays as it is, so comparing against it sends the status and type only if
    // an invalid type had to be replaced.
    const ULONG type = *mType;
    InitalizeAndValidateAllValuesByCurrentType();
    PushAllUnitSettings();
    InformObjectsOfNewSettings(type);
}

// ------------------------------------------------------------ messages

void cGate::PackageParameter(UWORD parameter)
{
    // Fills the shared mMessage with the value in force: one byte for the four choices and
    // switches, the full block for the status, two bytes for the rest.
    switch (parameter)
    {
    case P_RELEASE_TYPE:
    case P_TIMING_SELECTION:
    case P_ENABLE:
    case P_TYPE: {
        const UBYTE value = parameter == P_RELEASE_TYPE       ? *mReleaseType
                            : parameter == P_TIMING_SELECTION ? UBYTE(*mTimingSelection)
                            : parameter == P_ENABLE           ? BoolToUBYTE(*mEnable != 0)
                                                              : UBYTE(*mType);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
        break;
    }
    case P_STATUS:
        PackageStatus();
        break;
    default: {
        UWORD value = 0;
        switch (parameter)
        {
        case P_THRESHOLD:
            value = GainToUWORD(*mThreshold);
            break;
        case P_UPPER_THRESHOLD:
            value = GainToUWORD(*mUpper);
            break;
        case P_LOWER_THRESHOLD:
            value = GainToUWORD(*mLower);
            break;
        case P_DEPTH:
            value = GainToUWORD(*mDepth);
            break;
        case P_ATTACK:
            value = *mAttack;
            break;
        case P_HOLD:
            value = *mHold;
            break;
        // Release has no case of its own, so any two-byte parameter added later must get one or it
        // would be reported with the release value.
        default:
            value = *mRelease;
            break;
        }
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(value, 0);
        break;
    }
    }
}

// The connection and source name the writer on whose behalf the value is sent; the invalid ones
// stand for a change that no single writer made. The message is built in mMessage, so its earlier
// content is lost.
void cGate::InformParameter(UWORD parameter, UWORD connectionId, UWORD source)
{
    PackageParameter(parameter);
    mMessage.mConnectionId = connectionId;
    mMessage.mSource = source;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mMethod = parameter;
    InformOtherObjects(mMessage);
}

// The status and type go first, so receivers know the new type before its values arrive. The ten
// parameters are then sent whether or not they differ from before.
void cGate::InformObjectsOfNewSettings(ULONG previousType)
{
    if (*mType != previousType)
    {
        InformParameter(P_STATUS, INVALID_CONNECTION_ID, INVALID_HANDLE);
        InformParameter(P_TYPE, INVALID_CONNECTION_ID, INVALID_HANDLE);
    }
    for (UWORD parameter : INFORM_ORDER)
        InformParameter(parameter, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Relies on the release type having the lowest parameter number and the type the highest;
    // requests outside that range belong to the base class.
    if (sourceMethod < P_RELEASE_TYPE || sourceMethod > P_TYPE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

// Fixed layout with no padding, so the words after the release type sit at odd offsets 13 and 15
// and the last byte used is 18. The version 3 branch of ApplyStatus reads the same offsets, and
// the two must change together.
void cGate::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH_V3);
    mMessage.SetDataBufferUBYTE(CURRENT_GATE_VERSION, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(*mType), 1);
    mMessage.SetDataBufferSWORD(*mThreshold, 2);
    mMessage.SetDataBufferSWORD(*mUpper, 4);
    mMessage.SetDataBufferSWORD(*mLower, 6);
    mMessage.SetDataBufferSWORD(*mDepth, 8);
    mMessage.SetDataBufferUWORD(*mHold, 10);
    mMessage.SetDataBufferUBYTE(*mReleaseType, 12);
    mMessage.SetDataBufferUWORD(*mRelease, 13);
    mMessage.SetDataBufferUWORD(*mAttack, 15);
    mMessage.SetDataBufferUBYTE(UBYTE(*mTimingSelection), 17);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(*mEnable != 0), 18);
}

void cGate::SetStatus(const cJTNetMessage &message)
{
    ApplyStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

// Works in stages: check version and length, read into a copy of the current settings, settle what
// is out of range, compare, and only then store, push and tell. A block refused early therefore
// leaves no half-applied settings.
void cGate::ApplyStatus(const cJTNetMessage &message, UWORD connectionId, UWORD source)
{
    // An empty message counts as version 0 and is refused by the same test as an unknown version.
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version < GATE_VERSION1 || version > GATE_VERSION3)
    {
        ERR_TRACE("Mismatched version numbers: %d", int(version));
        return;
    }
    if (message.GetLength() < StatusLength(version))
    {
        ERR_TRACE("%s - status version %d too short (%d bytes)", GetName(), int(version), message.GetLength());
        return;
    }
    // Starting from the current settings lets fields that an older version does not carry keep
    // their values: upper and lower threshold, release type and timing selection for versions 1
    // and 2.
    sSettings in = GetSettings();
    if (version == GATE_VERSION1)
    {
        // Version 1 has no type byte and means a gate. Its fields sit one byte earlier than in
        // version 2: hold at 5 instead of 6, enable at 23 instead of 24.
        in.mType = GATE_TYPE_GATE;
        in.mThreshold = message.GetDataBufferSWORD(1);
        in.mDepth = message.GetDataBufferSWORD(3);
        in.mHold = message.GetDataBufferUWORD(5);
        in.mRelease = message.GetDataBufferUWORD(11);
        in.mAttack = message.GetDataBufferUWORD(17);
        in.mEnable = BoolToUBYTE(message.GetDataBufferUBYTE(23) != 0);
    }
    else if (version == GATE_VERSION2)
    {
        in.mType = message.GetDataBufferUBYTE(1);
        in.mThreshold = message.GetDataBufferSWORD(2);
        in.mDepth = message.GetDataBufferSWORD(4);
        in.mHold = message.GetDataBufferUWORD(6);
        in.mRelease = message.GetDataBufferUWORD(12);
        in.mAttack = message.GetDataBufferUWORD(18);
        in.mEnable = BoolToUBYTE(message.GetDataBufferUBYTE(24) != 0);
    }
    else
    {
        in.mType = message.GetDataBufferUBYTE(1);
        in.mThreshold = message.GetDataBufferSWORD(2);
        in.mUpper = message.GetDataBufferSWORD(4);
        in.mLower = message.GetDataBufferSWORD(6);
        in.mDepth = message.GetDataBufferSWORD(8);
        in.mHold = message.GetDataBufferUWORD(10);
        in.mReleaseType = message.GetDataBufferUBYTE(12);
        in.mRelease = message.GetDataBufferUWORD(13);
        in.mAttack = message.GetDataBufferUWORD(15);
        in.mTimingSelection = message.GetDataBufferUBYTE(17);
        in.mEnable = BoolToUBYTE(message.GetDataBufferUBYTE(18) != 0);
    }
    // A choice outside its table is replaced by the one in force, while the rest of the block is
    // still taken.
    if (in.mType >= NUMBER_OF_GATE_TYPES)
    {
        ERR_TRACE("%s - gate type %d refused, %d kept", GetName(), int(in.mType), int(*mType));
        in.mType = *mType;
    }
    if (in.mTimingSelection >= NUMBER_OF_GATE_TIMING_SELECTIONS)
    {
        ERR_TRACE("%s - timing selection %d refused, %d kept", GetName(), int(in.mTimingSelection),
                  int(*mTimingSelection));
        in.mTimingSelection = *mTimingSelection;
    }
    if (in.mReleaseType >= NUMBER_OF_RELEASE_TYPES)
    {
        ERR_TRACE("%s - release type %d refused, %d kept", GetName(), int(in.mReleaseType), int(*mReleaseType));
        in.mReleaseType = *mReleaseType;
    }
    // Uses the type from the block, not the stored one, so it must follow the type check. It comes
    // before the comparison so that the corrected thresholds are what is compared and stored.
    cGateExpanderLimits::ValidateThresholdValues(in.mType, in.mUpper, in.mLower);
    MarkChanged();

    const sSettings old = GetSettings();
    // Entry i here belongs to entry i of parameters below; adding a setting means extending both
    // lists at the same place.
    const bool changed[] = {
        in.mType != old.mType,           in.mEnable != old.mEnable,         in.mThreshold != old.mThreshold,
        in.mUpper != old.mUpper,         in.mLower != old.mLower,           in.mDepth != old.mDepth,
        in.mAttack != old.mAttack,       in.mReleaseType != old.mReleaseType, in.mRelease != old.mRelease,
        in.mTimingSelection != old.mTimingSelection, in.mHold != old.mHold,
    };
    const UWORD parameters[] = {P_TYPE,   P_ENABLE,       P_THRESHOLD, P_UPPER_THRESHOLD,  P_LOWER_THRESHOLD, P_DEPTH,
                                P_ATTACK, P_RELEASE_TYPE, P_RELEASE,   P_TIMING_SELECTION, P_HOLD};
    bool any = false;
    for (bool c : changed)
        any = any || c;
    // A block that matches the stored settings ends here, without a driver flush or a message from
    // this function.
    if (!any)
        return;
    StoreSettings(in);
    PushAllUnitSettings();

    // Passes on the block as received, with new addressing; the changed parameters follow one by
    // one with the values actually stored, which may have been corrected.
    cJTNetMessage relay = message;
    relay.mConnectionId = connectionId;
    relay.mSource = source;
    relay.mDestination = INVALID_HANDLE;
    relay.mMethod = P_STATUS;
    InformOtherObjects(relay);
    for (size_t i = 0; i < sizeof(parameters) / sizeof(parameters[0]); ++i)
        if (changed[i])
            InformParameter(parameters[i], connectionId, source);
}

// Tells which settings the current type takes; SetParameter silently drops the others. A hold time
// sent to a source expander is ignored, for example, while its timing selection is accepted. Depth
// and enable fall to the default and are taken by every type.
bool cGate::ParameterUsed(UWORD parameter) const
{
    const ULONG type = *mType;
    switch (parameter)
    {
    case P_RELEASE_TYPE:
    case P_LOWER_THRESHOLD:
        return type == GATE_TYPE_DUAL_EXPANDER;
    case P_THRESHOLD:
    case P_HOLD:
        return type == GATE_TYPE_GATE || type == GATE_TYPE_DUCKER;
    case P_UPPER_THRESHOLD:
        return type == GATE_TYPE_DUAL_EXPANDER || type == GATE_TYPE_SOURCE_EXPANDER;
    case P_ATTACK:
    case P_RELEASE:
        return type == GATE_TYPE_GATE || type == GATE_TYPE_DUCKER || type == GATE_TYPE_DUAL_EXPANDER;
    case P_TIMING_SELECTION:
        return type == GATE_TYPE_SOURCE_EXPANDER;
    default:
        return true;
    }
}

// Overwrites the written value with the one in force and drops the writer's connection from the
// message, since the writer too has to learn that its value was replaced.
void cGate::ForcedReply(cJTNetMessage &message, UWORD value)
{
    message.SetDataBufferUWORD(value, 0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    InformOtherObjects(message);
}

// Handles the two expander thresholds, which limit each other. The dual expander helpers take both
// by reference, so a write to one may also move the other. The work is done on local copies, and
// the store is touched only once the result is known.
void cGate::SetClampedThreshold(cJTNetMessage &message)
{
    const bool upperWrite = message.mMethod == P_UPPER_THRESHOLD;
    GAIN upper = *mUpper;
    GAIN lower = *mLower;
    bool clamped = false;
    if (upperWrite)
    {
        upper = UWORDToGain(message.GetDataBufferUWORD(0));
        // A source expander has only the upper threshold in use, so it is clamped alone and the
        // lower one stays as stored.
        clamped = *mType == GATE_TYPE_SOURCE_EXPANDER
                      ? cGateExpanderLimits::ClampSourceExpanderUpperThreshold(upper)
                      : cGateExpanderLimits::ChangeUpperThresholdForDualExpanderAndForceToRange(upper, lower);
    }
    else
    {
        lower = UWORDToGain(message.GetDataBufferUWORD(0));
        clamped = cGateExpanderLimits::ChangeLowerThresholdForDualExpanderAndForceToRange(upper, lower);
    }
    GAIN &own = upperWrite ? *mUpper : *mLower;
    const GAIN taken = upperWrite ? upper : lower;
    // The write may have been pulled back to the value already stored. The writer still shows what
    // it sent, so it is told the stored value although nothing changed here.
    if (taken == own)
    {
        if (clamped)
            ForcedReply(message, GainToUWORD(own));
        return;
    }
    MarkChanged();
    own = taken;
    // The incoming message speaks only of the threshold that was written, so a moved neighbour is
    // announced by a message of its own. It is stored before the copy below, so that partner and
    // driver get the pair together.
    GAIN &other = upperWrite ? *mLower : *mUpper;
    const GAIN otherTaken = upperWrite ? lower : upper;
    if (otherTaken != other)
    {
        other = otherTaken;
        InformParameter(upperWrite ? P_LOWER_THRESHOLD : P_UPPER_THRESHOLD, INVALID_CONNECTION_ID, INVALID_HANDLE);
    }
    CopyThresholdsToPartner();
    ThresholdFinalDriverFlush();
    if (clamped)
        ForcedReply(message, GainToUWORD(own));
    else
        InformOtherObjects(message);
}

// Passes through the gates in order: right unit, use by the current type, length, then range. A
// value equal to the stored one returns before the relay at the end, so repeats cost no driver
// flush and are not sent on.
void cGate::SetParameter(cJTNetMessage &message)
{
    const UWORD parameter = message.mMethod;
    if (mRightHand || !ParameterUsed(parameter))
        return;
    if (message.GetLength() < ParameterLength(parameter))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), parameter, message.GetLength());
        return;
    }
    if (parameter == P_UPPER_THRESHOLD || parameter == P_LOWER_THRESHOLD)
    {
        SetClampedThreshold(message);
        return;
    }
    // The word is read only for two-byte parameters, whose length was checked above; the first
    // byte is there for both kinds.
    const UWORD word = ParameterLength(parameter) == 2 ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // Null unless this unit is the master of a pair, so one test covers mono and a missing
    // partner.
    cGate *partner = mLeftHandMaster ? mPartner : nullptr;
    switch (parameter)
    {
    case P_RELEASE_TYPE:
    case P_TIMING_SELECTION: {
        const bool release = parameter == P_RELEASE_TYPE;
        if (byte >= (release ? NUMBER_OF_RELEASE_TYPES : NUMBER_OF_GATE_TIMING_SELECTIONS))
        {
            ERR_TRACE("%s - %s %d refused", GetName(), release ? "release type" : "timing selection", int(byte));
            // The relay and the writer's screen keep what they sent until
            // told the choice in force.
            InformParameter(parameter, INVALID_CONNECTION_ID, INVALID_HANDLE);
            return;
        }
        if (release ? byte == *mReleaseType : byte == *mTimingSelection)
            return;
        MarkChanged();
        if (release)
            *mReleaseType = byte;
        else
            *mTimingSelection = byte;
        // The release type and timing selection belong to the attack and release group, so the
        // partner gets the whole group and not just the changed byte.
        CopyTimingToPartner();
        AttackReleaseFinalDriverFlush();
        break;
    }
    case P_THRESHOLD: {
        const GAIN threshold = UWORDToGain(word);
        if (threshold == *mThreshold)
            return;
        MarkChanged();
        *mThreshold = threshold;
        CopyThresholdsToPartner();
        ThresholdFinalDriverFlush();
        break;
    }
    case P_ATTACK:
    case P_RELEASE: {
        // A reference into the store lets attack and release share the compare, store and flush
        // steps.
        UWORD &stored = parameter == P_ATTACK ? *mAttack : *mRelease;
        if (word == stored)
            return;
        MarkChanged();
        stored = word;
        CopyTimingToPartner();
        AttackReleaseFinalDriverFlush();
        break;
    }
    case P_HOLD:
        MarkChanged();
        if (word == *mHold)
            return;
        *mHold = word;
        if (partner)
            partner->HoldLHSSetRHSAndPushToDriver(word);
        HoldFinalDriverFlush();
        break;
    case P_DEPTH: {
        const GAIN depth = UWORDToGain(word);
        if (depth == *mDepth)
            return;
        MarkChanged();
        *mDepth = depth;
        if (partner)
            partner->DepthLHSSetRHSAndPushToDriver(depth);
        DepthFinalDriverFlush();
        break;
    }
    // The thresholds were handled above and the callers' range ends below the status, so only
    // enable is left here. Any non-zero byte is stored as on, so 5 and 1 are the same setting.
    default: { // P_ENABLE
        const UBYTE enable = BoolToUBYTE(byte != 0);
        if (enable == *mEnable)
            return;
        MarkChanged();
        *mEnable = enable;
        if (partner)
            partner->EnableLHSSetRHSAndPushToDriver(enable);
        BypassFinalDriverFlush();
        break;
    }
    }
    // Reached only after a change was stored and flushed, so others hear of a value once it is in
    // force.
    InformOtherObjects(message);
}

// Recall methods come first, then the base class's store methods, then this object's parameters;
// what is left goes to the base class.
void cGate::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        if (!mRightHand)
            ApplyStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
        return;
    // A safed unit keeps its settings during this recall. In stereo the recall would also
    // overwrite the right unit, so a safe on either side blocks it for both.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: {
        const bool partnerSafe = mLeftHandMaster && mPartner && mPartner->GetRecallFilter();
        if (!mRightHand && !GetRecallFilter() && !partnerSafe)
            ApplyStatus(message, INVALID_CONNECTION_ID, INVALID_HANDLE);
        return;
    }
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        CopyDefaultToCurrentStore();
        return;
    default:
        break;
    }
    if (HandleStoreMethod(message))
        return;
    // The type sets the threshold limits and which parameters count, so it is accepted only in a
    // status block, where thresholds and type are checked together.
    if (method == P_TYPE)
    {
        ERR_TRACE("Gate Type can only be set by SetStatus");
        return;
    }
    if (method == P_STATUS)
    {
        if (mRightHand)
            return;
        // Unlike the recalls above, a status from a peer keeps its connection and source, and the
        // changes told by ApplyStatus carry them.
        ApplyStatus(message, message.mConnectionId, message.mSource);
        cJTNetMessage relay = message;
        InformOtherObjects(relay);
        return;
    }
    // Relies on the single parameters being numbered from the release type up to just below the
    // status.
    if (method >= P_RELEASE_TYPE && method < P_STATUS)
    {
        SetParameter(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}
