/*
 * Turns the bookmark state reported for one key into the colour of its LED. The setting decides at
 * construction whether the key counts as configured; state messages then pass from
 * EntrypointMessage through UpdateState to UpdateStateForLED, which picks the colour. A control
 * built without the LED role makes no link and paints nothing in its constructor.
 */
#include "Surface/SoftControls/BookmarkSoftControl.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"

cBookmarkSoftControl::cBookmarkSoftControl(const char *name, const cBookmarkSoftSetting &setting, UWORD index,
                                           bool ledRole, cSoftLEDCallback *callback)
    : cSoftControl(name, 1, setting, index, ledRole, callback), mConfigured(!setting.IsUnconfigured())
{
    mState = mConfigured ? cBookmarkSoftSetting::BOOKMARK_CONFIGURED : cBookmarkSoftSetting::BOOKMARK_NOT_CONFIGURED;
    if (!ledRole)
        return;
    RequestOptionalParameterLink(SurfaceSoftControlsProtocol::OBJECT_NAME, SurfaceSoftControlsProtocol::P_BOOKMARK_STATE,
                                 GetName(), PARAMETER_BASE, 0, false);
    mLinksMade = true;
    UpdateStateForLED();
}

void cBookmarkSoftControl::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, SurfaceSoftControlsProtocol::BOOKMARK_STATE_LENGTH))
        return;
    // Bytes 0 and 1 carry the key number and byte 2 the state, so a message of the wrong length
    // has to be turned away before this read.
    UpdateState(message.GetDataBufferUWORD(0), message.GetDataBufferUBYTE(2));
}

void cBookmarkSoftControl::UpdateState(UWORD key, int state)
{
    // Reports for different keys arrive on the same parameter: one for key 5 must not repaint key
    // 4.
    if (key != mControlIndex)
        return;
    mState = mConfigured ? state : cBookmarkSoftSetting::BOOKMARK_NOT_CONFIGURED;
    UpdateStateForLED();
}

void cBookmarkSoftControl::UpdateStateForLED()
{
    switch (mState)
    {
    case cBookmarkSoftSetting::BOOKMARK_OFF: SetLEDColour(RGB_LED_OFF); break;
    case cBookmarkSoftSetting::BOOKMARK_NOT_CONFIGURED:
        SetLEDState(true);
        SetLEDColour(RGB_LED_BLUE);
        break;
    case cBookmarkSoftSetting::BOOKMARK_CONFIGURED:
        SetLEDState(true);
        SetLEDColour(RGB_LED_WHITE);
        break;
    case cBookmarkSoftSetting::BOOKMARK_PAGE_SHOWN:
        SetLEDColour(RGB_LED_MAGENTA);
        SetLEDState(true);
        break;
    // An unlisted state leaves the LED as it was, although mState already holds the new value.
    default: break;
    }
}
