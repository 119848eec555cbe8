/*
 * Holds a delay and its bypass in non-volatile storage and brings changes to the driver in steps.
 * Messages, recalled status and defaults all go through SetDelay and SetBypass, which store the
 * value at once and call Schedule; ActionTick later mutes, waits, writes the delay and unmutes.
 * Listeners are told separately, from the stored values rather than from what the driver has
 * reached.
 */
#include "RirizOdu/Core/Delay.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DelayDriver.h"
#include "RirizOdu/Core/StorageRegion.h"
#include "RirizOdu/Core/StoredValueCheck.h"

cDelay::cDelay(const char *name, cNonVolatileStorageManager &storage, cDelayDriver &driver, bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    mBeginSentinel = AllocateStorageRegion<UWORD>(storage);
    mDelay = AllocateStorageRegion<UWORD>(storage);
    mBypass = AllocateStorageRegion<UBYTE>(storage);
    mEndSentinel = AllocateStorageRegion<UWORD>(storage);
    if (!storage.AreSentinelsCorrect(mBeginSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, GetName()) ||
        forceDefaults)
    {
        // The values come before the sentinels: if a first start is cut short in between, the
        // sentinels are still wrong and the next start loads the defaults again.
        LoadDefaults();
        *mBeginSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    SetChanged(false);
}

cDelay::~cDelay() = default;

// Puts 0 in place of a stored delay above the driver's maximum. Bypass needs no such check, since
// IsBypassed takes any nonzero byte as on.
void cDelay::RepairStoredDelay()
{
    const UWORD maximum = mDriver.MaximumDelay();
    StoredValueCheck::cRepair(GetName()).Check("delay", *mDelay, [maximum](UWORD d) { return d <= maximum; },
                                               UWORD(0));
}

UWORD cDelay::GetDelay() const { return *mDelay; }
bool cDelay::IsBypassed() const { return *mBypass != 0; }

// Restarts the muting phase in full, so several changes in quick succession are applied once,
// after the last. WakeTicks undoes the RestFromTicks of an idle ActionTick.
void cDelay::Schedule()
{
    mApplyState = APPLY_PENDING;
    mMuteCountdown = NUMBER_OF_FRAMES_FOR_MUTING_PHASE;
    WakeTicks();
}

void cDelay::SetDelay(UWORD samples)
{
    // An unchanged value must not schedule anything, or the audio would be muted for no change.
    if (samples == *mDelay)
        return;
    *mDelay = samples;
    mDelayChangePending = true;
    Schedule();
}

void cDelay::SetBypass(bool bypass)
{
    if (bypass == IsBypassed())
        return;
    *mBypass = BoolToUBYTE(bypass);
    mBypassChangePending = true;
    Schedule();
}

void cDelay::SetDelayAndInformOthers(UWORD samples)
{
    SetDelay(samples);
    InformParameter(P_DELAY);
}

void cDelay::SetBypassAndInformOthers(bool bypass)
{
    SetBypass(bypass);
    InformParameter(P_BYPASS);
}

void cDelay::LoadDefaults()
{
    SetBypassAndInformOthers(false);
    SetDelayAndInformOthers(0);
}

void cDelay::ActionTick()
{
    // Nothing to apply until the next change is scheduled.
    if (!IsChangePending())
    {
        RestFromTicks();
        return;
    }
    if (mApplyState == APPLY_PENDING)
    {
        // Without muting, this tick only moves the state on and the next one writes the delay.
        if (!mMuteOnDelayChange)
        {
            mApplyState = APPLY_READY;
            return;
        }
        // True only on the first tick of the phase, so the mute is sent once. With a phase of 3
        // frames, tick 1 mutes, tick 3 brings the count to 0 and tick 4 writes the delay.
        if (mMuteCountdown == NUMBER_OF_FRAMES_FOR_MUTING_PHASE)
            mDriver.MuteDelay(MUTE_GAIN);
        if (--mMuteCountdown <= 0)
            mApplyState = APPLY_READY;
        return;
    }
    if (mApplyState == APPLY_READY)
    {
        mDelayChangePending = false;
        mBypassChangePending = false;
        mApplyState = APPLY_IDLE;
        // Bypass is a delay of 0 in the driver; the stored delay is untouched and returns when
        // bypass goes off.
        mDriver.SetDelay(IsBypassed() ? 0 : GetDelay());
        // Comes after the new delay is set, so the change itself stays muted. It runs whether or
        // not a mute was sent, so turning the mute option off halfway through a phase cannot leave
        // the delay muted.
        mDriver.UnMuteDelay();
    }
}

// Two bytes for the delay, one for either flag. Anything other than P_DELAY and P_BYPASS is packed
// as the mute option, so callers must pass one of the three parameters.
void cDelay::PackageParameter(UWORD parameter)
{
    if (parameter == P_DELAY)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(*mDelay, 0);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(parameter == P_BYPASS ? *mBypass : BoolToUBYTE(mMuteOnDelayChange), 0);
}

void cDelay::InformParameter(UWORD parameter)
{
    PackageParameter(parameter);
    InformAll(parameter);
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_DELAY || sourceMethod > P_MUTE_ON_DELAY_CHANGE)
    {
        cAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    PackageParameter(sourceMethod);
    SendReply(connectionId, handle, destinationMethod);
}

// Byte 0 is the version, bytes 1 and 2 the delay, byte 3 the bypass; SetStatus reads the same
// offsets. The mute option is not part of the status.
void cDelay::PackageStatus()
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    mMessage.SetDataBufferUWORD(*mDelay, 1);
    mMessage.SetDataBufferUBYTE(*mBypass, 3);
}

void cDelay::SetStatus(const cJTNetMessage &message)
{
    // The length test comes first, so the version byte of an empty message is never read. Older
    // versions pass, newer ones are refused.
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) > CURRENT_VERSION)
    {
        ERR_TRACE("%s - Invalid version number", GetName());
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        ERR_TRACE("%s - status too short (%d bytes)", GetName(), message.GetLength());
        return;
    }
    // Only a delay the channel cannot take is refused: the scene's bypass
    // is recalled beside the delay the unit keeps.
    const UWORD delay = message.GetDataBufferUWORD(1);
    if (StoredValueCheck::Accept(delay <= mDriver.MaximumDelay(), GetName(), "status delay", delay))
        SetDelay(delay);
    SetBypass(message.GetDataBufferUBYTE(3) != 0);
    // Both are sent even if the delay was refused, so listeners end up with the values the unit
    // really holds.
    InformParameter(P_DELAY);
    InformParameter(P_BYPASS);
}

void cDelay::EntrypointMessage(cJTNetMessage &message)
{
    if (HandleStoreMethod(message))
        return;
    const UWORD method = message.mMethod;
    // The switch below reads the payload without further checks, so it depends on this test.
    // Methods outside the range go to the base class with their length unchecked.
    if (method >= P_DELAY && method <= P_MUTE_ON_DELAY_CHANGE &&
        message.GetLength() < (method == P_DELAY ? 2 : 1))
    {
        ERR_TRACE("%s - message 0x%X too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    switch (method)
    {
    case P_DELAY:
        if (!StoredValueCheck::Accept(message.GetDataBufferUWORD(0) <= mDriver.MaximumDelay(), GetName(), "delay",
                                      message.GetDataBufferUWORD(0)))
        {
            // The relay and the screens passed the refused delay on already:
            // they take back the one the unit keeps.
            InformParameter(P_DELAY);
            break;
        }
        SetDelay(message.GetDataBufferUWORD(0));
        MarkChanged();
        // Passes on the message as it came, which leaves out its sender; a refused delay goes
        // through InformParameter instead so that the sender is corrected too.
        InformOtherObjects(message);
        break;
    case P_BYPASS:
        SetBypass(message.GetDataBufferUBYTE(0) != 0);
        MarkChanged();
        InformOtherObjects(message);
        break;
    case P_MUTE_ON_DELAY_CHANGE:
        // Kept in memory only: it is neither stored nor marked as a change, and it schedules
        // nothing.
        mMuteOnDelayChange = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        break;
    default:
        cAudioObject::EntrypointMessage(message);
        break;
    }
}
