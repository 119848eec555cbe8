/*
 * Keeps one selection among a group of latching keys and mirrors it to their states and to other
 * objects. Messages enter through EntrypointMessage, which checks their length and passes them to
 * Select, Blank or SwitchMessage. These update the shared mCurrent, mPrevious and mBlanked and
 * send key states out over the links queued at construction. The derived class puts a permission
 * test in front of the same path and turns a refused key off again.
 */
#include "Surface/Core/SwitchLED/RadioSwitchManager.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"

// The 4 covers the parameters 0x1000 to 0x1003 that lie below the first switch at 0x1004. A null
// format becomes an empty string, because a std::string must not be built from null.
cRadioSwitchManager::cRadioSwitchManager(const char *name, const char *switchFormat, UBYTE numberOfSwitches)
    : cNetObject(name, UWORD(numberOfSwitches + 4)), mNumberOfSwitches(numberOfSwitches),
      mSwitchFormat(switchFormat ? switchFormat : "")
{
    CreateAssignments();
}

cRadioSwitchManager::~cRadioSwitchManager() { Unregister(); }

std::string cRadioSwitchManager::GetSwitchName(UBYTE index) const
{
    // The format is one of the names' patterns with a single %02d.
    return SurfaceObjectNames::Name(mSwitchFormat.c_str(), index + 1);
}

void cRadioSwitchManager::CreateAssignments()
{
    for (UBYTE i = 0; i < mNumberOfSwitches; ++i)
        RequestParameterLink(GetName(), UWORD(PARAM_FIRST_SWITCH + i), GetSwitchName(i),
                             SurfaceObjectNames::SWITCH_VALUE, true, true);
}

// The index is not checked here: callers keep it below the number of switches, or the byte goes
// out on a parameter that no key is linked to.
void cRadioSwitchManager::SetSwitchState(UBYTE index, UBYTE state)
{
    ParameterInform::PublishByte(*this, UWORD(PARAM_FIRST_SWITCH + index), state);
}

void cRadioSwitchManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // With 5 switches this accepts 0x1004 to 0x1008. PARAM_PRESSED is only sent, so an incoming
    // one goes to the base class.
    const bool switchMessage = method >= PARAM_FIRST_SWITCH && method < PARAM_FIRST_SWITCH + mNumberOfSwitches;
    if (method != PARAM_SELECTION && method != PARAM_BLANK && !switchMessage)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A short message from a peer is refused before anything is read.
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (method == PARAM_SELECTION)
        Select(value, message);
    else if (method == PARAM_BLANK)
        Blank(value != 0, message);
    else
        SwitchMessage(UBYTE(method - PARAM_FIRST_SWITCH), value != 0, message);
}

void cRadioSwitchManager::Select(UBYTE selection, cJTNetMessage &message)
{
    if (selection >= mNumberOfSwitches)
    {
        ERR_TRACE("Radio Switch %s, Out-of-range, %d", GetName(), selection);
        return;
    }
    // Selecting the current key again changes no lights but is still passed on below. While
    // blanked only mCurrent moves, and Blank lights the new key later. mPrevious is left as it is.
    if (selection != mCurrent)
    {
        const UBYTE old = mCurrent;
        mCurrent = selection;
        if (!mBlanked)
        {
            InformSwitch(old, 0);
            InformSwitch(selection, 1);
        }
    }
    InformOtherObjects(message);
}

void cRadioSwitchManager::Blank(bool blanked, cJTNetMessage &message)
{
    mBlanked = blanked;
    // Only the current key needs a message, since the others are dark already. Unblanking lights
    // whatever is current by then, including a selection made while blanked.
    InformSwitch(mCurrent, blanked ? 0 : 1);
    InformOtherObjects(message);
}

void cRadioSwitchManager::SwitchMessage(UBYTE index, bool pressed, cJTNetMessage &)
{
    if (pressed)
    {
        // A pressed key has latched itself on, so while blanked it is sent 0 to go dark again.
        if (mBlanked)
            InformSwitch(index, 0);
        else if (index != mCurrent)
        {
            // The old key must be turned off before mCurrent moves. With key 0 current, a press of
            // key 2 sends 0 to key 0, leaves mPrevious at 0 and mCurrent at 2, then publishes 2.
            InformSwitch(mCurrent, 0);
            mPrevious = mCurrent;
            mCurrent = index;
            InformSwitch(index, 1);
            ParameterInform::PublishByte(*this, PARAM_SELECTION, mCurrent);
        }
        // Sent for each press, even when blanked or when the key was already selected, so
        // listeners can react to a repeated press.
        ParameterInform::PublishByte(*this, PARAM_PRESSED, index);
        return;
    }
    // Released: a latching key pressed a second time. The selection stays
    // unless it is the key just released, which hands back to the previous.
    if (mCurrent == mPrevious)
        InformSwitch(mCurrent, 1);
    else if (index == mCurrent)
    {
        // With mCurrent 2 and mPrevious 0, releasing key 2 makes key 0 current and key 2 previous,
        // so the two swap. When both are equal, as at the start, there is nothing to go back to
        // and the key is lit again.
        mCurrent = mPrevious;
        mPrevious = index;
        InformSwitch(mCurrent, 1);
        ParameterInform::PublishByte(*this, PARAM_SELECTION, mCurrent);
    }
}

// Answers a newly connected object with the present value of the parameter it linked to, as one
// byte. Parameters not kept here are left to the base class.
void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    UBYTE value = 0;
    if (sourceMethod == PARAM_BLANK)
        value = mBlanked ? 1 : 0;
    else if (sourceMethod == PARAM_SELECTION)
        value = mCurrent;
    else if (sourceMethod >= PARAM_FIRST_SWITCH && sourceMethod < PARAM_FIRST_SWITCH + mNumberOfSwitches)
        value = sourceMethod - PARAM_FIRST_SWITCH == mCurrent ? 1 : 0;
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SendReply(connectionId, handle, destinationMethod);
}

cRotaryFnRadioSwitchMgr::cRotaryFnRadioSwitchMgr(const char *name, const char *switchFormat,
                                                 UBYTE numberOfSwitches)
    : cRadioSwitchManager(name, switchFormat, numberOfSwitches)
{
}

cRotaryFnRadioSwitchMgr::~cRotaryFnRadioSwitchMgr() = default;

void cRotaryFnRadioSwitchMgr::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    const bool switchMessage =
        method >= PARAM_FIRST_SWITCH && method < PARAM_FIRST_SWITCH + GetNumberOfSwitches();
    // Asked anew for each message, so a change of user takes effect at once. The first test is
    // needed because calling an empty std::function throws.
    const bool permitted =
        mPermissions.mHasPermission && mPermissions.mHasPermission(ROTARY_FUNCTION_PERMISSION);
    // Only key messages need the permission; selections and blanking from other objects pass
    // without it.
    if (!switchMessage || permitted)
    {
        cRadioSwitchManager::EntrypointMessage(message);
        return;
    }
    if (mPermissions.mPermissionBlocked)
        mPermissions.mPermissionBlocked();
    // The key has already changed its own state, so it is sent 0 to match the refusal. The
    // selection is untouched.
    SetSwitchState(UBYTE(method - PARAM_FIRST_SWITCH), 0);
}
