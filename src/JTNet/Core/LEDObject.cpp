/*
 * Takes state messages for a lamp, passes changes on to the listeners and drives the lamp through
 * its driver. UpdateNewObject reports the stored state on request.
 */
#include "JTNet/Core/LEDObject.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/LEDBaseDriver.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

cLEDObject::cLEDObject(const char *name, cLEDBaseDriver *driver)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false), mDriver(driver)
{
}

void cLEDObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_LED_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    const UBYTE state = message.GetDataBufferUBYTE(0);
    // Repeats are not forwarded: after 0, the states 1, 1 inform the listeners once but write the
    // lamp twice.
    if (state != mState)
    {
        InformOtherObjects(message);
        mState = state;
    }
    // The lamp is driven every time: hardware may have lost its state.
    mDriver->WriteLed(state);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_LED_STATE)
    {
        TRACE("Method undefined at this level");
        return;
    }
    // The length comes first, because the writers write nothing past it.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mState, 0);
    SendReply(connectionId, handle, destinationMethod);
}
