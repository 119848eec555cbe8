/*
 * Stores preamp and digital I/O settings by input or pair, and has the device manager queue a
 * message for each change while a box is present. On the bus side, USBSetup picks the next
 * transfer from the current state and USBReturn carries it out through the endpoint, then chooses
 * the following state. The two share the transfer length and direction, so each USBReturn relies
 * on the USBSetup before it. After the headers, the link rests in the message state and leaves it
 * for a local-status read when one is triggered.
 */
#include "QVTCommon/StrondDriverBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/StrondNetObject.h"

#include <cstring>

cStrondDriverBase::cStrondDriverBase(cUSBManager *manager, const char *name, cNonVolatileStorageManager &storage,
                                     UBYTE number, UWORD firstRegister, UWORD secondRegister, bool zorvaneCard,
                                     cPortBSocketType *socketTypes)
    : cUSBDriverBase(manager)
    , mNumber(number)
    , mRegisters{firstRegister, secondRegister}
    , mZorvaneCard(zorvaneCard)
{
    // Value initialisation would leave each pair at the enum's zero value; this sets the rate
    // GetSampleRate also answers for a pair out of range.
    for (eDigitalOutputSampleRate &rate : mSampleRates)
        rate = DIGITAL_OUTPUT_96K;
    mNetObject = MakeNetObject<cStrondNetObject>(storage, this, name, socketTypes);
}

// Released here, while the other members still exist, because the net object was given a pointer
// to this driver.
cStrondDriverBase::~cStrondDriverBase() { mNetObject.reset(); }

bool cStrondDriverBase::AnyDevicePresent() const
{
    return mDeviceManager != nullptr && mDeviceManager->AreAnyDevicesPresent();
}

void cStrondDriverBase::SetMicPreData(UBYTE input, UBYTE code)
{
    if (input >= NUMBER_OF_INPUTS)
        return;
    // Stored before the presence test, so the value is kept even when no box is there to be told.
    mGainCodes[input] = code;
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(input);
}

void cStrondDriverBase::SetMicPreGain(UBYTE input, GAIN gain)
{
    if (input >= NUMBER_OF_INPUTS)
        return;
    mGains[input] = gain;
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(input);
}

void cStrondDriverBase::SetPad(UBYTE input, bool on)
{
    if (input >= NUMBER_OF_INPUTS)
        return;
    mPads[input] = on;
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(input);
}

void cStrondDriverBase::SetPhPwr(UBYTE input, bool on)
{
    if (input >= NUMBER_OF_INPUTS)
        return;
    mPhantomPowers[input] = on;
    if (AnyDevicePresent())
        mDeviceManager->AddMicPreMessage(input);
}

void cStrondDriverBase::SetSRCBypass(UBYTE pair, bool bypass)
{
    if (pair >= NUMBER_OF_PAIRS)
        return;
    mSRCBypasses[pair] = bypass;
    // The message is addressed by the pair's first input: pair 5 goes out as 10, and the last
    // pair, 63, as 126, which still fits a UBYTE.
    if (AnyDevicePresent())
        mDeviceManager->AddSRCBypassMessage(UBYTE(2 * pair));
}

void cStrondDriverBase::SetSampleRate(UBYTE pair, eDigitalOutputSampleRate rate)
{
    if (pair >= NUMBER_OF_PAIRS)
        return;
    mSampleRates[pair] = rate;
    if (AnyDevicePresent())
        mDeviceManager->AddDigitalOutputSampleRateMessage(UBYTE(2 * pair));
}

bool cStrondDriverBase::IsDeluxeMixPre(UBYTE input) const
{
    return mDeviceManager != nullptr && mDeviceManager->IsDeluxeMixPre(input);
}

bool cStrondDriverBase::GetStereoLink(UBYTE pair) const
{
    if (!mNetObject)
    {
        ERR_TRACE("mStrondNetObject not set");
        return false;
    }
    return mNetObject->GetStereoLink(pair);
}

cStrondDeviceManager::sDiscoveredStrondDevice cStrondDriverBase::GetDeviceDetails(UBYTE slot) const
{
    if (mDeviceManager == nullptr)
        return cStrondDeviceManager::sDiscoveredStrondDevice();
    return mDeviceManager->GetDeviceDetails(slot);
}

void cStrondDriverBase::UpdateCompleteStateSent(UBYTE slot)
{
    if (mDeviceManager != nullptr)
        mDeviceManager->ResetUpdateState(slot);
}

// Packs four inputs into one byte, two bits each with `a` lowest: phantom power in the lower bit,
// pad in the upper. Phantom on `a` and both on `b` give 0x01 | 0x0C = 0x0D. An input from 128 up
// reads as off.
UBYTE cStrondDriverBase::GetPPAndPadData(UBYTE a, UBYTE b, UBYTE c, UBYTE d) const
{
    UBYTE packed = 0;
    const UBYTE inputs[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k)
    {
        if (GetPhPwr(inputs[k]))
            packed |= UBYTE(STROND_PP_MASK << (2 * k));
        if (GetPad(inputs[k]))
            packed |= UBYTE(STROND_PAD_MASK << (2 * k));
    }
    return packed;
}

void cStrondDriverBase::CheckForNewMessage() { SetTransfer(4, true); }

void cStrondDriverBase::ReadStrondMessage(UBYTE length) { SetTransfer(UBYTE(length + 5), true); }

bool cStrondDriverBase::ReadLocalStatus(UWORD, UBYTE length)
{
    SetTransfer(UBYTE(length + 4), true);
    return true;
}

UBYTE cStrondDriverBase::SendStrondMessage(const cStrondDeviceManager::sStrondMessage &message)
{
    // Added up as an int, so the cap is tested before narrowing: 20 bytes make a transfer of 24,
    // while 30 would make 34 and are cut to 29.
    const int length = int(message.mBytesToTransfer) + 4;
    SetTransfer(UBYTE(length > MAX_TRANSFER_LENGTH ? MAX_TRANSFER_LENGTH : length), false);
    return mTransferLength;
}

bool cStrondDriverBase::ResetStrondRx()
{
    mRead = false;
    return true;
}

bool cStrondDriverBase::ResetStrondTx()
{
    mRead = true;
    return true;
}

bool cStrondDriverBase::USBSetup()
{
    if (!IsTransactionAllowed())
        return false;
    switch (mUSBState)
    {
    case USB_ETHERNET_HEADERS: return SetEthernetHeaders();
    case USB_MESSAGES:
    {
        // Taken before the manager is tested, so the kick is used up even when there is no manager
        // to act on it.
        const bool kick = TakeKick();
        return mDeviceManager != nullptr && mDeviceManager->SetupUSBMessageIfRequired(kick);
    }
    case USB_LOCAL_STATUS:
        // Step 0 reads 5 bytes and steps 1 and 2 read 7; USBReturn looks at bytes 4 and 5 of the
        // last one, so that read must be at least 6 long.
        SetTransfer(mLocalStatusStep == 0 ? 5 : mLocalStatusStep <= 2 ? 7 : 4, true);
        return true;
    case USB_SEND: mRead = false; return true;
    case USB_READ: mRead = true; return true;
    default: return false;
    }
}

void cStrondDriverBase::USBReturn()
{
    // Large enough for any UBYTE length. Without an endpoint the bytes stay zero and the state
    // machine still advances.
    UBYTE bytes[256] = {};
    if (mEndpoint != nullptr)
        mEndpoint->Transfer(mTransferLength, mRead, bytes);
    switch (mUSBState)
    {
    case USB_ETHERNET_HEADERS: mUSBState = mZorvaneCard ? USB_MESSAGES : USB_READ; break;
    case USB_MESSAGES:
        if (mDeviceManager != nullptr && mRead)
            mDeviceManager->ProcessStrondReturnBytes(bytes, mTransferLength);
        if (mResendHeaders)
        {
            mResendHeaders = false;
            mUSBState = USB_ETHERNET_HEADERS;
        }
        else if (mLocalStatusTrigger)
        {
            // Cleared on entry, so one trigger starts one status read; a trigger set during the
            // read waits for the next message transfer.
            mLocalStatusTrigger = false;
            mUSBState = USB_LOCAL_STATUS;
        }
        break;
    case USB_LOCAL_STATUS:
        if (mLocalStatusStep == 0)
            mLocalStatusStep = 1;
        else if (mLocalStatusStep == 1)
        {
            // A card finishes after two transfers and its flags are left alone; otherwise a third
            // follows, whose bytes are used.
            if (mZorvaneCard)
            {
                mUSBState = USB_MESSAGES;
                mLocalStatusStep = 0;
            }
            else
                mLocalStatusStep = 2;
        }
        else
        {
            mLocalStatusStep = 0;
            // With any of the low three bits set, the flags keep their old values and the link
            // passes through USB_SEND back to messages.
            if ((bytes[4] & 0x07) != 0)
                mUSBState = USB_SEND;
            else
            {
                bool changed = false;
                for (int flag = 0; flag < NUMBER_OF_LINK_FLAGS; ++flag)
                {
                    // Bit n of byte 5 is link flag n: 0x05 means flags 0 and 2 are up. Differences
                    // are gathered over all the flags, so the net object is told at most once per
                    // read.
                    const bool up = (bytes[5] & (1 << flag)) != 0;
                    changed = changed || up != mLinkFlags[flag];
                    mLinkFlags[flag] = up;
                }
                if (changed && mNetObject)
                    mNetObject->StrondLocalStatusChanged();
                mUSBState = USB_MESSAGES;
            }
        }
        break;
    case USB_SEND:
    case USB_READ: mUSBState = USB_MESSAGES; break;
    default: mUSBState = USB_MESSAGES; break;
    }
}
