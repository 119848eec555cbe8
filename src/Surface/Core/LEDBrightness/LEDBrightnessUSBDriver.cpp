/*
 * Sends the PWM enable state and the channel duty cycles to the LED board. The setters only store
 * a value and mark it pending; USBSetup later writes the marked records and clears the marks, so
 * several changes to one channel between two transfers go out as one record with the last value.
 */
#include "Surface/Core/LEDBrightness/LEDBrightnessUSBDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "Surface/Core/LEDBrightness/LEDBrightnessNetObject.h"

namespace LEDBrightnessUSBDriverDetail
{
constexpr UBYTE PWM_ENABLE_COMMAND = 0x13;
constexpr UBYTE DUTY_CYCLE_COMMAND = 0x0D;
} // namespace LEDBrightnessUSBDriverDetail

// Channel 1, which carries the strip LCD value, goes dark below 9: 8 is stored as 0, while 9 stays
// 9.
const UWORD cLEDBrightnessUSBDriver::mLINE_BRIGHTNESS_MINIMUMS[NUMBER_OF_CHANNELS] = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager *link, cNonVolatileStorageManager &storage)
    : cUSBDriverBase(link)
{
    {
        cSyscallPollLocker lock;
        // The object's constructor already calls SetGenBrightness on this driver, so the first
        // duty cycles are pending before AddDriver. mNetObject is not yet set during that call.
        mNetObject = MakeNetObject<cLEDBrightnessNetObject>(*this, storage);
    }
    LEDPWMEnable(true);
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    if (mPWMEnabled)
    {
        // The switch-off is only marked here, so the transfer has to be started before
        // RemoveDriver.
        LEDPWMEnable(false);
        USBStart();
    }
    // The object holds a reference to this driver and so has to go first.
    mNetObject.reset();
    RemoveDriver();
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE channel, UWORD value)
{
    if (channel >= NUMBER_OF_CHANNELS || value == mDutyCycles[channel])
        return;
    UWORD stored = value > MAX_DUTY_CYCLE ? MAX_DUTY_CYCLE : value;
    if (stored < mLINE_BRIGHTNESS_MINIMUMS[channel])
        stored = 0;
    mDutyCycles[channel] = stored;
    // One bit per channel: channels 1 and 5 pending give 0x22.
    mDutyCyclesPending = UWORD(mDutyCyclesPending | (1u << channel));
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool on)
{
    if (on == mPWMEnabled)
        return;
    mPWMEnabled = on;
    mPWMEnablePending = true;
}

// Brings back the user's values after something else has set the channels; those that differ
// become pending again.
void cLEDBrightnessUSBDriver::ResetBrightnessFromNetObject()
{
    if (mNetObject != nullptr)
        mNetObject->SetBrightnessArray();
}

void cLEDBrightnessUSBDriver::SetRecallFilter(bool filter)
{
    if (mNetObject != nullptr)
        mNetObject->SetRecallFilter(filter);
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    // Without a board the records are not sent; only the marks go.
    if (GetFile())
    {
        // The enable record goes ahead of the duty cycles of the same transfer.
        if (mPWMEnablePending)
            USBWritePWMEnable();
        for (UBYTE channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
            if (mDutyCyclesPending & (1u << channel))
                USBWriteDutyCycle(channel);
    }
    mPWMEnablePending = false;
    mDutyCyclesPending = 0;
    return false;
}

void cLEDBrightnessUSBDriver::WriteRecord(const UBYTE *record, int length)
{
    const tBoardStreamPtr &file = GetFile();
    if (!file)
        return;
    // A short write is traced and not repeated; USBSetup clears the mark all the same.
    if (file->Write(record, length) != length)
        ERR_TRACE("Error Tx File");
}

void cLEDBrightnessUSBDriver::USBWritePWMEnable()
{
    const UBYTE record[] = {0x00, 0x04, LEDBrightnessUSBDriverDetail::PWM_ENABLE_COMMAND, UBYTE(mPWMEnabled ? 1 : 0)};
    WriteRecord(record, int(sizeof record));
}

void cLEDBrightnessUSBDriver::USBWriteDutyCycle(UBYTE channel)
{
    if (channel >= NUMBER_OF_CHANNELS)
        return;
    // Sent high byte first: 512 goes out as 0x02, 0x00.
    const UWORD duty = mDutyCycles[channel];
    const UBYTE record[] = {0x00, 0x06, LEDBrightnessUSBDriverDetail::DUTY_CYCLE_COMMAND, channel, UBYTE(duty >> 8),
                            UBYTE(duty)};
    WriteRecord(record, int(sizeof record));
}
