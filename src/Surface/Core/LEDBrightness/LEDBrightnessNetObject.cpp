/*
 * Keeps the user's brightness values in the store and turns them into channel values for the PWM
 * driver. Values come in singly as parameters or together as a status; both paths write the store,
 * mark the change for tracking and recompute the channels through SetBrightnessArray. The driver
 * must outlive this object, which calls it from the constructor onwards.
 */
#include "Surface/Core/LEDBrightness/LEDBrightnessNetObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessUSBDriver.h"

#include <algorithm>

// In the order of eValue, which is also the order in the store, in the status and in the parameter
// numbers; the 20 belongs to the switch backlights.
const UWORD cLEDBrightnessNetObject::DEFAULTS[NUMBER_OF_VALUES] = {512, 20, 512, 512, 512, 512};

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cLEDBrightnessUSBDriver &driver, cNonVolatileStorageManager &storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDriver(driver)
{
    // The order of these allocations sets the stored layout, so moving or inserting one changes
    // where saved values are found.
    mSentinelBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    for (UWORD *&value : mValues)
        value = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSentinelEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // If the sentinels do not match, none of the stored values is kept: all are replaced by the
    // defaults and the sentinels written anew.
    if (!storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, OBJECT_NAME))
    {
        *mSentinelBeginning = SENTINEL_BEGINNING;
        *mSentinelEnd = SENTINEL_END;
        for (int i = 0; i < NUMBER_OF_VALUES; ++i)
            *mValues[i] = DEFAULTS[i];
    }
    SetBrightnessArray();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cLEDBrightnessNetObject::SetBrightnessArray()
{
    // Worked out in int so that a difference can go below zero before it is cut down to 16 bits.
    const int leds = *mValues[LEDS];
    const int strip = *mValues[LED_STRIP];
    const int balance = *mValues[LED_STRIP_BALANCE];
    // The LED strip is driven inverted (1024 dark); the balance dims one
    // side as it moves away from the middle.
    const int left = 1024 - std::max(0, strip - (balance > 1024 ? 0 : 1024 - balance));
    // Strip 512 with balance 768 takes 256 off the left: left is 1024 - 256 = 768 and right is
    // 1024 - 512 = 512, the brighter side.
    const int right = 1024 - std::max(0, strip + (balance < 1024 ? 0 : 1025 - balance));
    const int values[NUMBER_OF_CHANNELS] = {
        leds, *mValues[STRIP_LCDS], leds, leds, *mValues[SWITCH_BACKLIGHTS], left, right, 0,
        *mValues[TOUCH_SCREEN], *mValues[TOUCH_SCREEN]};
    for (int channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
    {
        // A value gone negative counts as above the top, as in 16 bits.
        mBrightness[channel] = UWORD(values[channel]);
        // mBrightness keeps the value before the driver's limits. Strip 2000 with balance 1500
        // makes left -976, kept as 64560, and the driver caps it.
        mDriver.SetGenBrightness(UBYTE(channel), mBrightness[channel]);
    }
}

// A status with the wrong version or too few bytes is refused whole, so no value is half applied;
// a longer one is accepted. Value i starts at byte 1 + 2 * i, so the LED strip (4) is in bytes 9
// and 10.
void cLEDBrightnessNetObject::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != LED_BRIGHTNESS_VERSION)
        ERR_TRACE("Version mismatch");
    else if (message.GetLength() < STATUS_LENGTH)
        ERR_TRACE("%s: status of %d bytes refused", GetName(), int(message.GetLength()));
    else
    {
        for (int i = 0; i < NUMBER_OF_VALUES; ++i)
        {
            const UWORD value = message.GetDataBufferUWORD(1 + 2 * i);
            // Listeners hear only of values that differ, each under its own parameter number.
            if (value == *mValues[i])
                continue;
            *mValues[i] = value;
            mInformMessage.SetLength(2);
            mInformMessage.SetDataBufferUWORD(value, 0);
            Publish(UWORD(FIRST_VALUE + i), mInformMessage);
        }
        // Set for every accepted status, even one that repeats the present values.
        mChangedSinceTracking = true;
    }
    SetBrightnessArray();
}

void cLEDBrightnessNetObject::GetStatus(const cJTNetMessage &request)
{
    mMessage.SetLength(STATUS_LENGTH);
    mMessage.SetDataBufferUBYTE(LED_BRIGHTNESS_VERSION, 0);
    for (int i = 0; i < NUMBER_OF_VALUES; ++i)
        mMessage.SetDataBufferUWORD(*mValues[i], 1 + 2 * i);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

// While changes are tracked and none has come, the answer is an empty failure reply; otherwise it
// is the full status. Reading does not clear the mark, so after one change the status keeps being
// sent until SetTrackingChanges is called again.
void cLEDBrightnessNetObject::UpdateCurrentStore(const cJTNetMessage &request)
{
    if (mTrackingChanges && !mChangedSinceTracking)
    {
        mMessage.SetLength(0);
        mMessage.mSource = GetHandle();
        SendReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(request);
}

void cLEDBrightnessNetObject::SetTrackingChanges(const cJTNetMessage &message)
{
    if (!ControlMessageHasLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceTracking = false;
}

void cLEDBrightnessNetObject::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    // The recall filter holds back only this message; M_ALL_SET_CURRENT_STORE is applied whatever
    // the filter says.
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    default: break;
    }
    if (message.mMethod < FIRST_VALUE || message.mMethod >= FIRST_VALUE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    *mValues[message.mMethod - FIRST_VALUE] = message.GetDataBufferUWORD(0);
    mChangedSinceTracking = true;
    SetBrightnessArray();
    InformOtherObjects(message);
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod < FIRST_VALUE || sourceMethod >= FIRST_VALUE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The newcomer gets the present value under the method number it asked for, not under this
    // object's own.
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(*mValues[sourceMethod - FIRST_VALUE], 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
