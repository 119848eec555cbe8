/*
 * Keeps a preamp's gain, pad and phantom power in storage and carries each change to the driver
 * and to listening objects. Messages enter through EntrypointMessage, which either sets one
 * parameter or handles a whole status record. Gain reaches the driver at once, while pad and
 * phantom power changes from messages and MIDI calls only store the value and start a muted
 * sequence that ActionTick carries out. The setters write the stored value first, because the
 * announcements and the ticks read it from there. mGainTrackingReference remembers the
 * whole-decibel gain that the next delta is measured from.
 */
#include "QVTCommon/AnalogueInput.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

namespace AnalogueInputDetail
{
template <typename T> T *AllocatePreampBlock(cNonVolatileStorageManager &storage)
{
    return static_cast<T *>(storage.AllocateBBSRAM(qint64(sizeof(T))));
}
// The gain in whole decibels, times 256.
UWORD WholeDecibels(GAIN gain) { return UWORD(UWORD(gain) & 0xFF00); }
} // namespace AnalogueInputDetail

// ------------------------------------------------------------ driver base

void cAnalogueInputDriverBase::SetRecallFilter(UWORD input, bool filter)
{
    if (cAnalogueInput *object = GetAnalogueInput(input))
        object->SetRecallFilter(filter);
}

// The const covers the driver only; the input it looks up is changed.
void cAnalogueInputDriverBase::MIDISetGain(UWORD input, GAIN gain) const
{
    if (cAnalogueInput *object = GetAnalogueInput(input))
        object->MIDISetGain(gain);
}

void cAnalogueInputDriverBase::MIDISetPad(UWORD input, bool on) const
{
    if (cAnalogueInput *object = GetAnalogueInput(input))
        object->MIDISetPad(on);
}

void cAnalogueInputDriverBase::MIDISetPhantomPower(UWORD input, bool on) const
{
    if (cAnalogueInput *object = GetAnalogueInput(input))
        object->MIDISetPhantomPower(on);
}

GAIN cAnalogueInputDriverBase::MIDIGetGain(UWORD input) const
{
    const cAnalogueInput *object = GetAnalogueInput(input);
    return object != nullptr ? object->GetGain() : GAIN(0);
}

bool cAnalogueInputDriverBase::MIDIGetPad(UWORD input) const
{
    const cAnalogueInput *object = GetAnalogueInput(input);
    return object != nullptr && object->GetPad();
}

bool cAnalogueInputDriverBase::MIDIGetPhantomPower(UWORD input) const
{
    const cAnalogueInput *object = GetAnalogueInput(input);
    return object != nullptr && object->GetPhantomPower();
}

// ------------------------------------------------------------ input

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager &storage, cAnalogueInputDriverBase *driver, UWORD number,
                               const char *name)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true)
    , mInputNumber(number)
    , mDriver(driver)
{
    using namespace AnalogueInputDetail;
    // The sentinels are taken first and last, so that they bracket the three values in the order
    // of allocation.
    mSentinelBeginning = AllocatePreampBlock<UWORD>(storage);
    mGain = AllocatePreampBlock<GAIN>(storage);
    mPad = AllocatePreampBlock<UBYTE>(storage);
    mPhantomPower = AllocatePreampBlock<UBYTE>(storage);
    mSentinelEnd = AllocatePreampBlock<UWORD>(storage);
    // When the sentinels don't match, the stored values can't be relied on and are replaced: gain
    // 0x1B00 is 27 dB, pad and phantom power are off. The sentinels are written after the values
    // they vouch for.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name))
    {
        *mGain = DEFAULT_GAIN;
        *mPad = 0;
        *mPhantomPower = 0;
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
    }
    // Starting from the restored gain keeps the first small change from announcing a false delta.
    // The mask rounds down: 0x1B80 (27.5 dB) becomes 0x1B00.
    mGainTrackingReference = WholeDecibels(*mGain);
    // These calls run inside the constructor, so the driver's setters must work before it can hold
    // a pointer to this input.
    mDriver->SetGain(mInputNumber, *mGain);
    mDriver->SetPad(mInputNumber, GetPad());
    mDriver->SetPhPwr(mInputNumber, GetPhantomPower());
}

cAnalogueInput::~cAnalogueInput()
{
    // Also safe when its driver deletes it: leave the router first.
    cSyscallPollLocker lock;
    Unregister();
}

GAIN cAnalogueInput::AddRelativeGain(GAIN first, GAIN second, int current)
{
    // Worked out in int so that 16-bit values can't overflow before the clamp. With first 20 dB,
    // second 25 dB and current 30 dB the result is 35 dB; with current 58 dB the sum of 63 dB is
    // held at 60 dB.
    int gain = current + int(second) - int(first);
    if (gain < MINIMUM_GAIN)
        gain = MINIMUM_GAIN;
    if (gain > MAXIMUM_GAIN)
        gain = MAXIMUM_GAIN;
    return GAIN(gain);
}

// Sends the stored gain, so *mGain must be written before the call.
void cAnalogueInput::AnnounceGain(UWORD parameter)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(GainToUWORD(*mGain), 0);
    Publish(parameter, mInformMessage);
}

// Both parameters carry the same gain, so a listener on either one has to hear of the change.
void cAnalogueInput::AnnounceBothGains()
{
    AnnounceGain(P_GAIN);
    AnnounceGain(P_GAIN_WITHOUT_DELTA);
}

void cAnalogueInput::AnnounceByte(UWORD parameter, bool value)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    Publish(parameter, mInformMessage);
}

void cAnalogueInput::DoGainTrackingDelta()
{
    // Only a change of whole decibels counts: moving from 0x1B00 to 0x1BFF stays at 27 dB and
    // announces nothing.
    const UWORD whole = AnalogueInputDetail::WholeDecibels(*mGain);
    if (whole == mGainTrackingReference)
        return;
    mInformMessage.SetLength(2);
    // Old minus new, so a rise gives a negative delta that a trim can add to keep the level. From
    // 0x1B00 to 0x1E80 the whole part is 0x1E00 and the delta is -0x0300, or -3 dB. The casts to
    // SWORD keep gains below 0 dB signed.
    mInformMessage.SetDataBufferSWORD(SWORD(int(SWORD(mGainTrackingReference)) - int(SWORD(whole))), 0);
    mGainTrackingReference = whole;
    Publish(P_GAIN_DELTA, mInformMessage);
}

void cAnalogueInput::SetGain(UWORD value, bool withoutDelta)
{
    // Set even when the value equals the stored one.
    mChanged = true;
    *mGain = UWORDToGain(value);
    // Without a delta the reference stays as it was, and the caller has to move it.
    if (!withoutDelta)
        DoGainTrackingDelta();
    mDriver->SetGain(mInputNumber, *mGain);
}

void cAnalogueInput::StartSwitching()
{
    // A change during a running sequence starts again from muting, so the latest switch also gets
    // its full mute and hold times. Two calls before the next tick make a single sequence.
    mSwitchPhase = SWITCH_MUTING;
    mSwitchFrames = NUMBER_OF_FRAMES_FOR_MUTING_PHASE;
    WakeTicks();
}

void cAnalogueInput::ActionTick()
{
    // One phase step for each tick. After StartSwitching the first tick mutes, the fifth ends the
    // muting phase, the sixth switches, and the twenty-sixth unmutes and lets the ticks rest.
    switch (mSwitchPhase)
    {
    case SWITCH_MUTING:
        // The count is still full only on the first tick of the phase, so the driver is muted once
        // for each start.
        if (mSwitchFrames == NUMBER_OF_FRAMES_FOR_MUTING_PHASE)
            mDriver->MuteInput(mInputNumber);
        if (--mSwitchFrames == 0)
            mSwitchPhase = SWITCH_SWITCHING;
        break;
    case SWITCH_SWITCHING:
        // The stored values are read now, not when the change was asked for, so later changes are
        // included. Both are sent even if only one of them differs.
        mDriver->SetPhPwr(mInputNumber, GetPhantomPower());
        mDriver->SetPad(mInputNumber, GetPad());
        mSwitchFrames = NUMBER_OF_FRAMES_FOR_HOLD_PHASE;
        mSwitchPhase = SWITCH_HOLDING;
        break;
    case SWITCH_HOLDING:
        if (--mSwitchFrames == 0)
        {
            mDriver->UnMuteInput(mInputNumber);
            mSwitchPhase = SWITCH_IDLE;
        }
        break;
    default: break;
    }
    // Idle until the next switching starts.
    if (mSwitchPhase == SWITCH_IDLE)
        RestFromTicks();
}

bool cAnalogueInput::ParseStatus(const cJTNetMessage &message, int offset, sStatus &status)
{
    // Checked before any byte is read. The record holds the version at byte 0, gain at 1 and 2,
    // pad at 3 and phantom power at 4, all relative to offset. On refusal status is left
    // untouched.
    if (message.GetLength() < offset + STATUS_LENGTH)
    {
        ERR_TRACE("Preamp status of %d bytes at %d refused", int(message.GetLength()), offset);
        return false;
    }
    if (message.GetDataBufferUBYTE(offset) != ANALOGUE_INPUT_VERSION1)
    {
        ERR_TRACE("Mismatched version numbers");
        return false;
    }
    status.mGain = message.GetDataBufferSWORD(offset + 1);
    status.mPad = UBYTEToBool(message.GetDataBufferUBYTE(offset + 3));
    status.mPhantomPower = UBYTEToBool(message.GetDataBufferUBYTE(offset + 4));
    return true;
}

bool cAnalogueInput::ApplyStatus(const cJTNetMessage &message)
{
    sStatus status{};
    if (!ParseStatus(message, 0, status))
        return false;
    // Fields that match the stored ones cause no driver call, muting or announcement. The
    // gain-tracking reference is left to the caller, which either realigns it or announces the
    // delta.
    if (status.mGain != *mGain)
    {
        *mGain = status.mGain;
        mDriver->SetGain(mInputNumber, *mGain);
        AnnounceBothGains();
    }
    if (status.mPad != GetPad())
    {
        *mPad = BoolToUBYTE(status.mPad);
        StartSwitching();
        AnnounceByte(P_PAD, status.mPad);
    }
    // If the pad changed too, this restarts the sequence before a tick has run, so both are
    // switched under one mute.
    if (status.mPhantomPower != GetPhantomPower())
    {
        *mPhantomPower = BoolToUBYTE(status.mPhantomPower);
        StartSwitching();
        AnnounceByte(P_PHANTOM_POWER, status.mPhantomPower);
    }
    // A record that was read counts as a change even when all its values match.
    mChanged = true;
    return true;
}

void cAnalogueInput::SendStatus(const sStatus &status, const cJTNetMessage &request)
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(ANALOGUE_INPUT_VERSION1, 0);
    mMessage.SetDataBufferSWORD(status.mGain, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(status.mPad), 3);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(status.mPhantomPower), 4);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cAnalogueInput::ReplyFail(const cJTNetMessage &request)
{
    mMessage.SetLength(0);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
}

void cAnalogueInput::UpdateAbsoluteStatus(const cJTNetMessage &request)
{
    // With tracking off the status is sent every time; with tracking on, only if something changed
    // since tracking was last set.
    if (!mTrackingChanges || mChanged)
        SendStatus(Current(), request);
    else
        ReplyFail(request);
}

void cAnalogueInput::UpdateRelativeStatus(const cJTNetMessage &request)
{
    if (mTrackingChanges && !mChanged)
    {
        ReplyFail(request);
        return;
    }
    // Reading the two records changes nothing here; records that cannot be
    // read leave the scene its own value.
    sStatus first{};
    sStatus second{};
    // The request carries two records back to back, the second starting at STATUS_LENGTH. Both
    // must be readable, as the gain needs their difference.
    if (!ParseStatus(request, 0, first) || !ParseStatus(request, STATUS_LENGTH, second))
    {
        ReplyFail(request);
        return;
    }
    sStatus status = Current();
    // Only the gain is adjusted relatively; pad and phantom power are answered as they stand now.
    status.mGain = AddRelativeGain(first.mGain, second.mGain, *mGain);
    SendStatus(status, request);
}

void cAnalogueInput::ResetStatus()
{
    mChanged = true;
    *mGain = DEFAULT_GAIN;
    *mPad = 0;
    *mPhantomPower = 0;
    mDriver->SetGain(mInputNumber, *mGain);
    mDriver->SetPad(mInputNumber, false);
    mDriver->SetPhPwr(mInputNumber, false);
    AnnounceBothGains();
    AnnounceByte(P_PAD, false);
    AnnounceByte(P_PHANTOM_POWER, false);
    // Measured against the old reference: a reset from 30 dB to 27 dB announces +3 dB, and the
    // reference then follows.
    DoGainTrackingDelta();
}

// Call with true first: the offline copies start as zero and off, and false writes back whatever
// they hold.
void cAnalogueInput::SetOffline(bool offline)
{
    if (offline)
    {
        mOfflineGain = *mGain;
        mOfflinePad = GetPad();
        mOfflinePhantomPower = GetPhantomPower();
        return;
    }
    *mGain = mOfflineGain;
    *mPad = BoolToUBYTE(mOfflinePad);
    *mPhantomPower = BoolToUBYTE(mOfflinePhantomPower);
    AnnounceBothGains();
    AnnounceByte(P_PAD, mOfflinePad);
    AnnounceByte(P_PHANTOM_POWER, mOfflinePhantomPower);
}

// As the reference stays behind, the next gain set with a delta includes this change: with the
// reference at 27 dB, 30 dB set here and then 31 dB by message announces -4 dB.
void cAnalogueInput::MIDISetGain(GAIN gain)
{
    *mGain = gain;
    mDriver->SetGain(mInputNumber, gain);
    AnnounceBothGains();
}

// Mutes and switches even when the value is unchanged, unlike the parameter message.
void cAnalogueInput::MIDISetPad(bool on)
{
    *mPad = BoolToUBYTE(on);
    StartSwitching();
    AnnounceByte(P_PAD, on);
}

void cAnalogueInput::MIDISetPhantomPower(bool on)
{
    *mPhantomPower = BoolToUBYTE(on);
    StartSwitching();
    AnnounceByte(P_PHANTOM_POWER, on);
}

void cAnalogueInput::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        const int needed = method == P_GAIN || method == P_GAIN_WITHOUT_DELTA ? 2 : 1;
        if (method == PARAMETER_BASE || method == P_GAIN_DELTA)
            return; // not used, or only announced
        // A short message is refused before its data is read, so the stored value and the driver
        // stay as they were.
        if (message.GetLength() < needed)
        {
            ERR_TRACE("%s: parameter 0x%04X of %d bytes refused", GetName(), int(method), int(message.GetLength()));
            return;
        }
        switch (method)
        {
        case P_GAIN:
            SetGain(message.GetDataBufferUWORD(0), false);
            InformOtherObjects(message);
            // The twin parameter is announced separately, since the message concerns only the one
            // it was sent to.
            AnnounceGain(P_GAIN_WITHOUT_DELTA);
            break;
        case P_GAIN_WITHOUT_DELTA:
            SetGain(message.GetDataBufferUWORD(0), true);
            // Moving the reference along keeps this change out of the next delta: after 27 to 30
            // dB here, a later P_GAIN of 31 dB announces -1 dB, not -4 dB.
            mGainTrackingReference = AnalogueInputDetail::WholeDecibels(*mGain);
            InformOtherObjects(message);
            AnnounceGain(P_GAIN);
            break;
        default:
        {
            // Whatever gets here and isn't P_PAD is taken as phantom power, so a new parameter
            // needs its own case above.
            UBYTE *stored = method == P_PAD ? mPad : mPhantomPower;
            const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
            // Repeating the present value must not mute the input, but the other objects are still
            // informed.
            if (on != (*stored != 0))
            {
                mChanged = true;
                *stored = BoolToUBYTE(on);
                StartSwitching();
            }
            InformOtherObjects(message);
            break;
        }
        }
        return;
    }
    switch (method)
    {
    case M_ALL_GET_CURRENT_STORE: SendStatus(Current(), message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ResetStatus(); return;
    // The recall filter blocks this method alone; the other two that apply a status ignore it.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFilter)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        // Takes the recalled gain as the new reference without announcing a delta.
        if (ApplyStatus(message))
            mGainTrackingReference = AnalogueInputDetail::WholeDecibels(*mGain);
        return;
    case M_SET_STATUS_WITH_GAIN_COMPENSATION:
        // Here the reference is still the old one, so the gain difference goes out as a delta.
        if (ApplyStatus(message))
            DoGainTrackingDelta();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateAbsoluteStatus(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty message turns tracking off. The changed flag is cleared either way, so changes
        // count from this moment.
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE: UpdateRelativeStatus(message); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Answers one object with the present value of a single parameter. The delta has no stored
    // value and goes to the base class.
    switch (sourceMethod)
    {
    case P_GAIN:
    case P_GAIN_WITHOUT_DELTA:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(*mGain), 0);
        break;
    case P_PHANTOM_POWER:
    case P_PAD:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(*(sourceMethod == P_PAD ? mPad : mPhantomPower) != 0 ? 1 : 0, 0);
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
