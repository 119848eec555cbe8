// The expander boxes on one remote I/O link: the table of up to ten boxes
// found on the link, the mapping of the audio drivers' flat input and
// output ports to boxes and card slots, the link messages built for them,
// the message ids, and the service cycle the link driver runs on each call
// of its bus. One exists per link driver: the rack's own links, each rack
// option-card port, the surface's own links and each surface option-card
// port.
//
// Transfers happen only while the bus has a device; this program opens
// none, so the service cycle never runs here and the table stays empty:
// the offline boxes come from the settings through the link's net object.
//
// Dispatch thread only (the driver's service and the setters called from
// net-object handlers). Each container has a recursive lock of its own,
// which serves that one thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <vector>

struct sAudioRackDevice;
struct sAudioRackFirmware;
class cPortBPlusManager;
class cStrondDriverBase;

// Where the settings that the boxes behind a link card share arrive: the
// option-card port's gain-sharing object registers itself here.
class cStrondShareReceiver
{
public:
    virtual ~cStrondShareReceiver() = default;
    virtual void ReceiveGainShareMessage1(UBYTE channel, UWORD gain) = 0;
    virtual void ReceiveGainShareMessage2(UBYTE channel, UWORD gain) = 0;
    virtual void ReceiveHasMicPreMessage(UBYTE channel, bool value) = 0;
    virtual void ReceivePadShareMessage1(UBYTE channel, bool value) = 0;
    virtual void ReceivePadShareMessage2(UBYTE channel, bool value) = 0;
    virtual void ReceivePPShareMessage1(UBYTE channel, bool value) = 0;
    virtual void ReceivePPShareMessage2(UBYTE channel, bool value) = 0;
};

class cStrondDeviceManager
{
public:
    static constexpr int NUMBER_OF_SLOTS = 10;
    static constexpr int CARDS_PER_BOX = 4;
    static constexpr int FRAME_LENGTH = 26;
    static constexpr size_t MESSAGE_QUEUE_LIMIT = 8192;
    static constexpr size_t AWAITING_REPLY_LIMIT = 16384;
    static constexpr int NUMBER_OF_MESSAGE_IDS = 255; // 0 to 254; 0xFF is none
    static constexpr UBYTE NO_MESSAGE_ID = 0xFF;
    static constexpr UBYTE EVERY_DEVICE = 0xFF;
    static constexpr UBYTE NO_POSITION = 0xFF;
    static constexpr ULONG KICK_MS = 20;
    // One service cycle sends at most this many bytes of frames, and
    // confirmations go first up to two thirds of them.
    static constexpr int CYCLE_BYTES = 256;
    static constexpr int CONFIRMATION_BYTES = 170;
    static constexpr int MAX_TRANSFERS_IN_A_ROW = 80;

    // Link commands (the command byte of a frame).
    enum eCommand : UBYTE
    {
        CMD_SOFT_RESET = 1,
        CMD_DISCOVERY = 2,
        CMD_ASSIGN_ID = 3,
        CMD_ENTER_UPDATE_MODE = 5,
        CMD_UPDATE_DATA = 6,
        CMD_SET_DEVICE_CONFIG = 7,
        CMD_GET_DEVICE_STATUS = 8,
        CMD_MIC_PRE_SETTINGS = 9,
        CMD_DISCOVERY_REPLY = 12,
        CMD_CONFIRMATION = 14,
        CMD_DEVICE_POKE = 16,
        CMD_DEVICE_STATUS = 17,
        CMD_SET_MAC_ADDRESS = 19,
        CMD_SET_SRC_BYPASS = 20,
        CMD_SET_DIGITAL_OUTPUT_RATE = 21,
        CMD_CONFIGURE_LINE_OUT = 22,
        CMD_DELUXE_MIC_PRE_SETTINGS = 23,
        CMD_PX_HUB_STATUS = 26,
        CMD_LCD_BRIGHTNESS = 28,
        CMD_WK_STATUS = 29,
        CMD_GAIN_SHARE_1 = 31,
        CMD_GAIN_SHARE_2 = 32,
        CMD_HAS_MIC_PRE = 33,
        CMD_PAD_SHARE_1 = 34,
        CMD_PAD_SHARE_2 = 35,
        CMD_PP_SHARE_1 = 36,
        CMD_PP_SHARE_2 = 37,
        CMD_SET_IO_CARD_TYPE = 38,
        CMD_POLL = 0xFF // in a queued record: a read of a waiting message
    };

    enum eDisconnectReason : UBYTE
    {
        REASON_LOST_LINK = 0,
        REASON_LOST_REDUNDANT_LINK = 1,
        REASON_CASCADED_DEVICE = 2,
        REASON_TIMED_OUT = 3,
        REASON_SOFT_RESET = 4,
        REASON_UPDATE_COMPLETE = 5,
        REASON_REDUNDANT_MODE_ENABLED = 6,
        REASON_LOST_UPSTREAM_HUB = 7,
        REASON_LOST_LINK_ON_HUB = 8,
        REASON_UPDATE_TIMED_OUT = 9,
        REASON_LOST_LINK_TO_HUB = 10,
        REASON_ASSIGN_ID_TIMED_OUT = 11,
        REASON_SAME_MAC_ADDRESS = 12
    };

    enum eDeviceState : ULONG
    {
        DEVICE_EMPTY = 0,
        DEVICE_ID_ASSIGNED = 1,
        DEVICE_PRESENT = 2
    };
    enum eUpdateState : ULONG
    {
        UPDATE_NONE = 0,
        UPDATE_REQUESTED = 1,
        UPDATE_UPDATING = 2,
        UPDATE_COMPLETE = 3,
        UPDATE_FAILED = 4
    };

    // A link frame and its bookkeeping, copied by value into queues.
    struct sStrondMessage
    {
        // 0 frame length (bytes after it), 1 device id, 2 message id, 3
        // command, 4 on the payload.
        UBYTE mFrame[FRAME_LENGTH] = {};
        UBYTE mBytesToTransfer = 0;
        bool mExpectsReply = true;
        bool mNeedsMessageId = true;
        ULONG mWaited = 0;
        UBYTE mRetries = 0;
        ULONG mTimeout = 400;
        UBYTE mMaximumRetries = 7;

        UBYTE Command() const { return mFrame[3]; }
        UBYTE DeviceId() const { return mFrame[1]; }
        UBYTE MessageId() const { return mFrame[2]; }
    };

    // One box slot.
    struct sDiscoveredStrondDevice
    {
        unsigned long long mMacAddress = 0;
        const sAudioRackDevice *mType = nullptr;
        ULONG mState = DEVICE_EMPTY;
        UBYTE mDeviceId = 0;
        UBYTE mLinkPort = 0;
        UBYTE mPosition = NO_POSITION;
        ULONG mMillisecondsSinceLastMessage = 0;
        ULONG mUpdateState = UPDATE_NONE;
        bool mLocked = false;
        bool mPSU1Good = false;
        bool mPSU2Good = false;
        bool mRedundant = false;
        bool mLinkA = false;
        bool mLinkB = false;
        bool mLinkC = false;
        bool mLinkD = false;
        UBYTE mCardIds[CARDS_PER_BOX] = {};
        bool mHubPortLinks[4] = {};
        bool mEnteringUpdate = false;
        bool mThruMode = false;
        bool mNeedsUpdate = false;
        bool mSecondOfPair = false;
        UBYTE mHubStatusPending = 0;
        UBYTE mStatusReplies = 0;
        UBYTE mRow = 0;
        UBYTE mAdditionalStatus = 0;
        UBYTE mInputStart = 0;
        UBYTE mOutputStart = 0;
    };

    // Sees every record that passes the admission check, for whoever
    // follows the link's traffic.
    using tAdmissionObserver = std::function<void(const sStrondMessage &)>;

    cStrondDeviceManager(cStrondDriverBase *driver = nullptr, bool optionCardPort = false, UBYTE optionCardSlot = 0,
                         cPortBPlusManager *optionCards = nullptr, bool zorvaneCard = false);
    virtual ~cStrondDeviceManager();
    cStrondDeviceManager(const cStrondDeviceManager &) = delete;
    cStrondDeviceManager &operator=(const cStrondDeviceManager &) = delete;

    // What the link's boxes report of their inputs.
    virtual bool IsDeluxeMixPre(UBYTE port) const;
    // The port's card trims its gain digitally on the unit's side.
    virtual bool PortHasDigitalAssistance(UBYTE port) const;
    virtual bool IsAnalogueInput(UBYTE port) const;
    bool IsDigitalInput(UBYTE port) const;

    bool IsOptionCardPort() const { return mOptionCardPort; }
    UBYTE GetOptionCardSlot() const { return mOptionCardSlot; }
    // The option-port manager asked for the slot's redundant mode; null
    // before the manager goes.
    void SetOptionCards(cPortBPlusManager *cards) { mOptionCards = cards; }
    // The boxes are supervised as pairs on redundant links.
    bool IsRedundantMode() const { return mRedundantMode; }
    // The link runs over a Zorvane or Ostrena card's high-capacity link,
    // with its hubs in slots 8 and 9.
    bool IsOnZorvaneCard() const { return mZorvaneCard; }

    // The bus's call: true when a transfer was set up on the driver. `kick`
    // marks the first call of a service cycle after each 20 ms tick.
    bool SetupUSBMessageIfRequired(bool kick);
    // Bytes read back from the link: after a poll the length of the message
    // waiting, after a message read the message from byte 4 on. Short reads
    // and slots out of range are traced and dropped.
    void ProcessStrondReturnBytes(const UBYTE *bytes, UBYTE length);
    // A sent record that expects a reply waits for it here, with an id
    // (taken when it has none) and its spread time-out; the id, or
    // NO_MESSAGE_ID when none was free or the list is full.
    UBYTE AwaitReply(sStrondMessage message);
    void SetShareReceiver(cStrondShareReceiver *receiver) { mShareReceiver = receiver; }
    cStrondShareReceiver *GetShareReceiver() const { return mShareReceiver; }

    // Box records: the first slot, in order, whose state is not empty and
    // whose range holds the port; null when none.
    const sDiscoveredStrondDevice *GetDeviceForInputPortNumber(UBYTE port) const;
    const sDiscoveredStrondDevice *GetDeviceForOutputPortNumber(UBYTE port) const;
    UBYTE GetStartInputPortNumberForDeviceID(UBYTE slot) const;
    UBYTE GetStartOutputPortNumberForDeviceID(UBYTE slot) const;
    // A copy of slot 0-9; an empty record otherwise.
    sDiscoveredStrondDevice GetDeviceDetails(UBYTE slot) const;
    bool GetDevicePresent(UBYTE slot) const;
    bool AreAnyDevicesPresent() const;
    bool IsWK3612Present() const;
    // What box set-up puts in a slot once a box is confirmed there.
    void PlaceDevice(UBYTE slot, const sDiscoveredStrondDevice &device);
    // Drops a box: its slot empty again, its net object told.
    void DisconnectDevice(int slot, eDisconnectReason reason, bool notify);

    // Card messages for the card that holds a port.
    void AddMicPreMessage(UBYTE port);
    void AddSRCBypassMessage(UBYTE port);
    void AddDigitalOutputSampleRateMessage(UBYTE port);
    void AddLineOutMessage(UBYTE port);
    // Other builders.
    void AddGetDeviceStatusMessage(UBYTE slot);
    void AddConfirmationMessage(UBYTE messageId, UBYTE command);
    void AddDiscoveryMessage();
    void AddDevicePokeMessage();
    void AddAssignIDMessage(unsigned long long macAddress, UBYTE slot);
    void AddDeviceResetMessage(UBYTE slot);
    void AddSetMACMessage(unsigned long long macAddress);
    void AddLCDBrightnessMessage(UBYTE slot, UBYTE lcd, UBYTE brightness);
    void AddPollForReceivedMessage(bool front);
    void AddConfigMessage(UBYTE deviceId, UBYTE cardSlot, UBYTE value);
    void AddIOCardTypeMessage(UBYTE slot, bool front);
    void AddEnterUpdateMessage(UBYTE slot);
    // The next 16 bytes of the image, or the last message once every chunk
    // is confirmed. The argument has no effect.
    void AddUpdateDataMessage(bool);
    // Ends the running update as failed.
    void CancelUpdate();
    static const sAudioRackFirmware *GetFirmware(const sAudioRackDevice *device);
    ULONG GetManagerUpdateState() const { return mManagerUpdateState; }
    UBYTE GetUpdateSlot() const { return mUpdateSlot; }
    ULONG GetUpdateTimeout() const { return mUpdateTimeout; }
    // A completed update state goes back to none once it has been
    // published; any other state is traced and kept.
    void ResetUpdateState(UBYTE slot);
    // Settings shared with the boxes behind a link card.
    void SendGainShareMessage1(UBYTE channel, UWORD gain);
    void SendGainShareMessage2(UBYTE channel, UWORD gain);
    void SendHasMicPreMessage(UBYTE channel, bool value);
    void SendPadShareMessage1(UBYTE channel, bool value);
    void SendPadShareMessage2(UBYTE channel, bool value);
    void SendPPShareMessage1(UBYTE channel, bool value);
    void SendPPShareMessage2(UBYTE channel, bool value);

    // Admission: a record with the same command, device id and card slot
    // already queued is overwritten (keeping its id); otherwise its waiting
    // twins lose their retries and it is admitted.
    void AddOrReplaceCardMessage(sStrondMessage &message, bool front);
    void AddMessageToQueue(sStrondMessage &message, bool front);
    size_t GetMessageQueueLength() const;
    size_t GetConfirmationQueueLength() const;
    size_t GetAwaitingReplyLength() const;
    // Waiting records, oldest first: (command, message id, time-out).
    struct sAwaiting
    {
        UBYTE mCommand;
        UBYTE mMessageId;
        ULONG mTimeout;
        ULONG mWaited;
    };
    std::vector<sAwaiting> GetAwaitingReplies() const;
    void SetAdmissionObserver(tAdmissionObserver observer) { mAdmissionObserver = std::move(observer); }

    // How long a sent record with `messageId` waits for its reply: the
    // ids spread over five 20 ms steps, so that retries do not bunch.
    static ULONG ReplyTimeout(ULONG timeout, UBYTE messageId) { return timeout + KICK_MS * (messageId % 5) - KICK_MS; }

    UBYTE TakeMessageID();
    void ReturnMessageID(UBYTE id);

    // Offline boxes: the net object publishes the slot from the settings on
    // its next tick. Slots from 10 up are traced.
    void LoadOfflineStrondDevice(UBYTE slot);

    // The firmware table (StrondFirmware.cpp) and the images it names,
    // generated with the build.
    static const sAudioRackFirmware mAudioRackFirmware[];
    static const UBYTE mPX40Firmware[];
    static const UBYTE mPX2440Firmware[];
    static const UBYTE mPXHubFirmware[];
    static const UBYTE mPX2660Firmware[];
    static const UBYTE mY2440Firmware[];
    static const UBYTE mY2660Firmware[];
    static const UBYTE mY2660WLCDFirmware[];
    static const UBYTE mY2660FLCDFirmware[];
    static const UBYTE mYKrelFirmware[];
    static const UBYTE mPX036Firmware[];
    static const UBYTE mWK3612Firmware[];
    static const UBYTE mPX2440LEFirmware[];
    static const UBYTE mPX66LEFirmware[];

    // Names of the vocabulary, copied NUL-terminated into `buffer` of
    // `size` bytes (at most size - 1 characters).
    static void GetCommandString(UBYTE command, char *buffer, size_t size);
    static void GetCardDescriptionString(UBYTE cardId, char *buffer, size_t size);
    static void GetDisconnectReasonString(eDisconnectReason reason, char *buffer, size_t size);
    // Per product type.
    int GetNumberOfInputsPerCard(ULONG productType) const;
    int GetNumberOfOutputsPerCard(ULONG productType) const;
    static bool HasLocalIO(ULONG productType);
    static bool IsHubDevice(ULONG productType);
    static bool IsCascadableDevice(ULONG productType);
    static bool IsStrondMessageDevice(ULONG productType);
    static bool IsWKMessageDevice(ULONG productType);
    static bool HasLCDs(ULONG productType);
    static bool IsOtherMakerDevice(ULONG productType);
    static UBYTE GetDigitalOutputRateUBYTEFromEnum(ULONG rate);

    // A box's LCD data; built by the rack's own-link manager only.
    virtual void AddLCDDataMessage(UBYTE, bool, UBYTE, const char *, const char *, UBYTE, UBYTE) {}

protected:
    // Channel names of the rack's own links; empty here.
    virtual void SendVJNames() {}

private:
    // Replies (StrondDeviceManagerReplies.cpp).
    void ProcessMessage(const sStrondMessage &message, UBYTE available);
    void ProcessDiscoveryReply(const sStrondMessage &message);
    // The recently seen boxes: the newest moves into the history, which
    // drops its oldest, and `mac` (0 once a second) becomes the newest. Every
    // reply taken moves the list on, so boxes that answer the same discovery
    // all stay in it.
    void PushDiscoveredMac(unsigned long long mac);
    bool PassesLinkCheck(const sAudioRackDevice &row, UBYTE port, bool paired, UBYTE &linkPort,
                         unsigned long long mac);
    bool PairPortUp(UBYTE pair) const;
    int ChooseSlot(const sAudioRackDevice &row, UBYTE pair, bool paired) const;
    void AcceptDevice(int slot, const sStrondMessage &message, const sAudioRackDevice &row, UBYTE linkPort,
                      unsigned long long mac);
    void ProcessConfirmation(const sStrondMessage &confirmed);
    void ProcessDeviceStatus(const sStrondMessage &message);
    void ProcessPXHubStatus(const sStrondMessage &message);
    void ProcessWKStatus(const sStrondMessage &message);
    void ProcessShare(const sStrondMessage &message);
    void SetupDeviceAtPosition(UBYTE slot);
    bool ValidateUnitCardConfiguration(UBYTE slot) const;
    void ConfigureNewCard(UBYTE slot, UBYTE cardSlot, UBYTE cardId);
    void SetInputPortNumberStart(UBYTE slot);
    void SetOutputPortNumberStart(UBYTE slot);
    void FlagChanged(UBYTE slot);
    // Update (StrondDeviceManagerUpdate.cpp).
    void StartRequestedUpdate();
    void UpdateModeConfirmed();
    void UpdateDataConfirmed(const sStrondMessage &confirmed);
    void FailUpdate(bool dropping);
    bool UpdateRuns() const { return mManagerUpdateState != 0; }
    void SuperviseZorvaneLinks();

    struct sCardOfPort
    {
        const sDiscoveredStrondDevice *mDevice = nullptr;
        int mCardSlot = 0;
    };
    // The present box with local I/O holding `port` and the card slot of
    // the port on it; no device when the box has no cards (hubs, YKrel, no
    // inputs per card), so nothing divides by zero.
    sCardOfPort CardOfInputPort(UBYTE port) const;
    sCardOfPort CardOfOutputPort(UBYTE port) const;
    static sStrondMessage NewMessage(UBYTE frameLength, UBYTE command, UBYTE deviceId);
    void AdmitShare(UBYTE command, UBYTE channel, const UBYTE *value, int valueLength);
    void RunKick();
    void SuperviseLinks();
    bool SetUpTransfer();
    bool LinkIsUp() const;

    cStrondDriverBase *mDriver;
    bool mOptionCardPort;
    UBYTE mOptionCardSlot;
    cPortBPlusManager *mOptionCards;
    bool mZorvaneCard;
    bool mRedundantMode;

    sDiscoveredStrondDevice mDevices[NUMBER_OF_SLOTS];

    mutable std::recursive_mutex mQueueLock;
    std::deque<sStrondMessage> mStrondMessageQueue;
    mutable std::recursive_mutex mConfirmationLock;
    std::deque<sStrondMessage> mConfirmationQueue;
    mutable std::recursive_mutex mIdLock;
    std::deque<UBYTE> mFreeMessageIds;
    mutable std::recursive_mutex mAwaitingLock;
    std::list<sStrondMessage> mStrondMessagesAwaitingReply;
    tAdmissionObserver mAdmissionObserver;

    int mDiscoveryCounter = 1;
    int mPollCounter = 0;
    UBYTE mPollSlot = 0;
    int mSendIntervalCounter = 2;
    int mSendInterval = 1;
    int mConsecutiveTransfers = 0;
    int mBytesSentThisCycle = 0;
    bool mForceSend = false;
    UBYTE mPendingReadLength = 0;
    bool mReadingMessage = false;
    bool mLocalStatusReadPending = false;
    unsigned long long mLastDiscoveredMac = 0;
    unsigned long long mMacHistory[9] = {};
    ULONG mManagerUpdateState = 0; // 0 none, 1 entering update mode, 2 sending data, 3 finishing
    UBYTE mUpdateSlot = 0;
    ULONG mUpdateTimer = 0;
    ULONG mUpdateTimeout = 0;
    const UBYTE *mImage = nullptr;
    ULONG mImageSize = 0;
    ULONG mFlashAddress = 0;
    ULONG mBytesRemaining = 0;
    bool mUpdateDone[NUMBER_OF_SLOTS] = {};
    bool mUpdateFailing = false;
    cStrondShareReceiver *mShareReceiver = nullptr;
    bool mBothZorvaneLinksLost = false;
    bool mZorvaneLinkWasUp[2] = {};
};
