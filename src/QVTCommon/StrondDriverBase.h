// The hardware-facing end of one remote I/O expander link: a driver the
// board link services, owning the link's net object, holding the settings
// the preamp and digital I/O drivers hand it per input or pair until an
// expander on the link takes them, and running the link's small transfer
// state machine (Ethernet headers, message exchange, local-status read).
// Each setting goes on to the link's device manager as a card message
// while a box is present. Without a device manager every query answers
// false.
//
// The bus calls USBSetup and USBReturn only while it has a device, which
// this program never opens: here only the stored settings and the net
// object are active. Whatever stands in for the link's hardware does so
// through a cStrondLinkEndpoint.
//
// Dispatch thread only; no locks are taken here.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PX40DigitalIO.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/USBManager.h"

class cNonVolatileStorageManager;
class cPortBSocketType;
class cStrondNetObject;

// The far side of a link's transfers: told the length and direction of
// each one, it fills the bytes of a read.
class cStrondLinkEndpoint
{
public:
    virtual ~cStrondLinkEndpoint() = default;
    // `bytes` holds `length` bytes: what is sent, or room for what is read
    // (cleared before the call).
    virtual void Transfer(UBYTE length, bool read, UBYTE *bytes) = 0;
};

class cStrondDriverBase : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_PAIRS = 64;
    static constexpr int NUMBER_OF_LINK_FLAGS = 5; // link ports 0-3, then the fifth
    static constexpr UBYTE STROND_PP_MASK = 0x01;
    static constexpr UBYTE STROND_PAD_MASK = 0x02;
    static constexpr UBYTE MAX_TRANSFER_LENGTH = 29;
    enum eUSBState : UBYTE
    {
        USB_ETHERNET_HEADERS = 0,
        USB_MESSAGES = 1,
        USB_LOCAL_STATUS = 2,
        USB_SEND = 3,
        USB_READ = 4
    };

    // Creates the link's net object under `name`; `socketTypes` (may be
    // null) is the option-card slot's socket-type object it keeps in step.
    cStrondDriverBase(cUSBManager *manager, const char *name, cNonVolatileStorageManager &storage, UBYTE number,
                      UWORD firstRegister, UWORD secondRegister, bool zorvaneCard, cPortBSocketType *socketTypes);
    ~cStrondDriverBase() override;

    void SetDeviceManager(cStrondDeviceManager *manager) { mDeviceManager = manager; }
    cStrondDeviceManager *GetDeviceManager() const { return mDeviceManager; }
    cStrondNetObject *GetNetObject() const { return mNetObject.get(); }
    void SetLinkEndpoint(cStrondLinkEndpoint *endpoint) { mEndpoint = endpoint; }

    // Inputs from 128 and pairs from 64 up are ignored.
    void SetMicPreData(UBYTE input, UBYTE code);
    void SetMicPreGain(UBYTE input, GAIN gain);
    void SetPad(UBYTE input, bool on);
    void SetPhPwr(UBYTE input, bool on);
    void SetSRCBypass(UBYTE pair, bool bypass);
    void SetSampleRate(UBYTE pair, eDigitalOutputSampleRate rate);
    bool IsDeluxeMixPre(UBYTE input) const;

    UBYTE GetMicPreData(UBYTE input) const { return input < NUMBER_OF_INPUTS ? mGainCodes[input] : 0; }
    GAIN GetMicPreGain(UBYTE input) const { return input < NUMBER_OF_INPUTS ? mGains[input] : 0; }
    bool GetPad(UBYTE input) const { return input < NUMBER_OF_INPUTS && mPads[input]; }
    bool GetPhPwr(UBYTE input) const { return input < NUMBER_OF_INPUTS && mPhantomPowers[input]; }
    bool GetSRCBypass(UBYTE pair) const { return pair < NUMBER_OF_PAIRS && mSRCBypasses[pair]; }
    eDigitalOutputSampleRate GetSampleRate(UBYTE pair) const
    {
        return pair < NUMBER_OF_PAIRS ? mSampleRates[pair] : DIGITAL_OUTPUT_96K;
    }
    // The net object's stereo link of an input pair.
    bool GetStereoLink(UBYTE pair) const;
    // A copy of the manager's slot; an empty record without one.
    cStrondDeviceManager::sDiscoveredStrondDevice GetDeviceDetails(UBYTE slot) const;
    void UpdateCompleteStateSent(UBYTE slot);
    bool IsLinkUp(UBYTE port) const { return port < NUMBER_OF_LINK_FLAGS && mLinkFlags[port]; }
    UBYTE GetPPAndPadData(UBYTE a, UBYTE b, UBYTE c, UBYTE d) const;

    // The transfer the bus makes next.
    void TriggerGetLocalStatus() { mLocalStatusTrigger = true; }
    bool IsLocalStatusTriggered() const { return mLocalStatusTrigger; }
    void CheckForNewMessage();
    void ReadStrondMessage(UBYTE length);
    bool ReadLocalStatus(UWORD reg, UBYTE length);
    UBYTE SendStrondMessage(const cStrondDeviceManager::sStrondMessage &message);
    bool ResetStrondRx();
    bool ResetStrondTx();
    UBYTE GetTransferLength() const { return mTransferLength; }
    bool IsReadTransfer() const { return mRead; }
    UBYTE GetUSBState() const { return mUSBState; }
    UBYTE GetNumber() const { return mNumber; }
    bool IsZorvaneCard() const { return mZorvaneCard; }

    bool USBSetup() override;
    void USBReturn() override;
    virtual bool IsZorvaneLinkUp(UBYTE) const { return false; }

protected:
    virtual bool SetEthernetHeaders() { return false; }
    virtual bool IsTransactionAllowed() const { return true; }
    // Where the link state machine begins, for a driver whose link is set
    // up by someone else (a card): the state and its local-status step.
    void StartLinkStateMachineAt(eUSBState state, UBYTE localStatusStep)
    {
        mUSBState = state;
        mLocalStatusStep = localStatusStep;
    }
    void SetTransfer(UBYTE length, bool read)
    {
        mTransferLength = length;
        mRead = read;
    }

private:
    // A setting changed: the box holding it hears of it while any box is
    // there.
    bool AnyDevicePresent() const;

    cStrondDeviceManager *mDeviceManager = nullptr;
    tNetObjectPtr<cStrondNetObject> mNetObject;
    cStrondLinkEndpoint *mEndpoint = nullptr;
    UBYTE mTransferLength = 0;
    bool mRead = false;
    UBYTE mUSBState = USB_ETHERNET_HEADERS;
    UBYTE mLocalStatusStep = 0;
    bool mLinkFlags[NUMBER_OF_LINK_FLAGS] = {};
    bool mLocalStatusTrigger = false;
    bool mResendHeaders = false;
    UBYTE mGainCodes[NUMBER_OF_INPUTS] = {};
    GAIN mGains[NUMBER_OF_INPUTS] = {};
    bool mPads[NUMBER_OF_INPUTS] = {};
    bool mPhantomPowers[NUMBER_OF_INPUTS] = {};
    bool mSRCBypasses[NUMBER_OF_PAIRS] = {};
    eDigitalOutputSampleRate mSampleRates[NUMBER_OF_PAIRS] = {};
    UBYTE mNumber;
    [[maybe_unused]] UWORD mRegisters[2];
    bool mZorvaneCard;
};
