// The program's side of one networked Sennheiser device, an EM receiver or
// an SR in-ear transmitter, spoken to with text commands over UDP.
//
// The interface manager creates one per configured device and calls every
// operation under its device-list lock: set operations and state requests on
// its caller's thread, message handling and sends on its tick thread,
// supervision on its timer thread. Within the device the state mutex guards
// parsing and the records, the send mutex the send buffer; the manager is
// told of changes after the state mutex is released, with copies.
#pragma once

#include "SennheiserMCDeviceType.h"
#include "SennheiserMediaControlClock.h"
#include "SennheiserMediaControlDeviceData.h"

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <vector>

class cExternalProtocolInterfaceNetworkBase;
class cSennheiserMediaControlInterfaceManager;

class cSennheiserMediaControlCombinedDevice
{
public:
    enum eEqualiserSettings : int
    {
        EQUALISER_FLAT = 0,
        EQUALISER_LOW_CUT = 1,
        EQUALISER_LOW_CUT_HIGH_BOOST = 2,
        EQUALISER_HIGH_BOOST = 3,
    };
    static const char *const EQUALISER_SETTING_NAMES[4];

    static constexpr const char *PUSH_COMMAND = "Push";
    static constexpr const char *BANK_LIST_COMMAND = "BankList";
    static constexpr const char *FREQUENCY_COMMAND = "Frequency";
    static constexpr const char *RF_CONFIG_COMMAND = "RfConfig";
    static constexpr const char *NAME_COMMAND = "Name";
    static constexpr const char *MUTE_COMMAND = "Mute";
    static constexpr const char *FIRMWARE_REVISION_COMMAND = "FirmwareRevision";
    static constexpr const char *MSG_COMMAND = "Msg";
    static constexpr const char *CONFIG_COMMAND = "Config";
    static constexpr const char *EM_SQUELCH_COMMAND = "Squelch";
    static constexpr const char *EM_AF_OUT_COMMAND = "AfOut";
    static constexpr const char *EM_EQUALISER_COMMAND = "Equalizer";
    static constexpr const char *EM_RF1_COMMAND = "RF1";
    static constexpr const char *EM_RF2_COMMAND = "RF2";
    static constexpr const char *EM_STATES_COMMAND = "States";
    static constexpr const char *EM_RF_COMMAND = "RF";
    static constexpr const char *EM_AF_COMMAND = "AF";
    static constexpr const char *EM_BAT_COMMAND = "Bat";
    static constexpr const char *EM_BAT_NO_STATUS = "?";
    static constexpr const char *SR_SENSITIVITY_COMMAND = "Sensitivity";
    static constexpr const char *SR_EQUALISER_COMMAND = "Equalizer";
    static constexpr const char *SR_MODE_COMMAND = "Mode";
    static constexpr const char *SR_AF_COMMAND = "AF";
    static constexpr const char *SR_STATES_COMMAND = "States";

    static constexpr const char *INVALID_COMMAND_ERROR = "1000:";
    static constexpr const char *INVALID_PARAMETER_ERROR = "1010:";
    static constexpr const char *VALUE_OUT_OF_RANGE_ERROR = "1020:";
    static constexpr const char *RELATIVE_PARAMETER_ERROR = "1030:";
    static constexpr const char *INVALID_NUMBER_OF_PARAMETERS_ERROR = "1040:";
    static constexpr const char *INCORRECT_MESSAGE_TERMINATION_ERROR = "1050:";

    static constexpr const char *AF_PEAK_WARNING = "AF_Peak";
    static constexpr const char *LOW_BATTERY_WARNING = "Low_Battery";
    static constexpr const char *TX_MUTE_WARNING = "TX_Mute";
    static constexpr const char *LOW_RF_SIGNAL_WARNING = "Low_RF_Signal";
    static constexpr const char *RF_MUTE_WARNING = "RF_Mute";
    static constexpr const char *RX_MUTE_WARNING = "RX_Mute";
    static constexpr const char *OK_WARNING = "OK";

    static constexpr const char *CARRIAGERETURN = "\r";
    static constexpr const char *SPACE = " ";
    static constexpr const char *HASH = "#";
    static constexpr unsigned BANKLIST_MAX_NUMBER_OF_BANK_POSITIONS = 26;
    static constexpr unsigned BANKLIST_USER_BANK_POSITION_START = 20;
    static constexpr unsigned FREQUENCY_MAX_CHANNEL_NUMBER = 64;
    static constexpr unsigned MAX_PUSH_ATTRIBUTES_COMBINATIONS = 8;
    static constexpr unsigned MAX_PUSH_TIMEOUT_SEC = 300;
    static constexpr unsigned MAX_PUSH_CYCLE_TIME_MILLISEC = 60000;
    static constexpr unsigned PUSH_CYCLE_RESOLUTION_MILLISEC = 100;
    static constexpr unsigned MAX_CONFIGURATION_INDEX = 999;
    static constexpr double RF_OUTPUT_AT_0_PERCENT = 0.0;
    static constexpr double RF_OUTPUT_AT_100_PERCENT = 40.0;
    static constexpr std::uint32_t MUTE_BIT_MASK_CYCLE_MUTE = 1;
    static constexpr std::uint32_t MUTE_BIT_MASK_TX_MUTE = 2;
    static constexpr std::uint32_t MUTE_BIT_MASK_RF_MUTE = 4;
    static constexpr std::uint32_t MUTE_BIT_MASK_RX_MUTE = 8;

    // The largest send buffer kept after a send attempt.
    static constexpr std::size_t SEND_BUFFER_LIMIT = 1500;
    // A push request unanswered this long marks the device not responding.
    static constexpr long long NOT_RESPONDING_AFTER_MS = 2000;

    struct sBank
    {
        bool mInitialised = false;
        std::vector<std::uint32_t> mFrequencies;
    };
    struct sFrequencyRange
    {
        std::uint32_t mMinimum;
        std::uint32_t mMaximum;
        std::uint32_t mStep;
    };

    // `network` is shared and `manager` may be null; neither is owned.
    cSennheiserMediaControlCombinedDevice(eSennheiserMCDeviceType type, std::string initId,
                                          cExternalProtocolInterfaceNetworkBase *network,
                                          cSennheiserMediaControlInterfaceManager *manager);
    ~cSennheiserMediaControlCombinedDevice();

    cSennheiserMediaControlCombinedDevice(const cSennheiserMediaControlCombinedDevice &) = delete;
    cSennheiserMediaControlCombinedDevice &operator=(const cSennheiserMediaControlCombinedDevice &) = delete;

    // Supervision reads this clock; the system clock unless replaced. Before
    // any other call.
    void SetClock(tSennheiserMediaControlClock clock) { mClock = std::move(clock); }

    // Peer address. A length above the room of the address is refused.
    void StoreDeviceNetworkAddress(const std::string &host, const std::string &service,
                                   const sockaddr_storage *address, unsigned addressLength,
                                   const std::string &numericAddress, int family);
    void GetDeviceNetworkAddress(const sockaddr_storage **address, const unsigned **addressLength) const;
    int GetDeviceNetworkAddressString(std::string &numericAddress) const;
    bool HasNetworkAddress() const { return mAddressLength != 0; }

    // Set operations: one message each. Type-restricted ones return false
    // and send nothing on the other type.
    // A name with control characters would carry further commands: refused.
    void SetDeviceName(const std::string &name);
    void SetMute(bool muted);
    bool SetEMSquelch(unsigned value);
    bool SetEMAudioGain(int value);
    bool SetEMRelativeGain(int step);
    bool SetEMEqualiserSetting(eEqualiserSettings setting);
    bool SetSRSensitivity(int value);
    bool SetSRRelativeSensitivity(int step);
    bool SetSREqualiserSetting(bool on, int low, int lowMid, int mid, int midHigh, int high);
    bool SetSREqualiser(bool on);
    bool SetSRStereoMode(bool stereo);

    // Queues `message` (a "\r" is added when missing) and sends the buffer.
    void SendMessage(const std::string &message);
    // Sends what the buffer still holds; true when bytes remain.
    bool ProcessMessageForNetwork();
    void SetSuppressSennheiserUpdates(bool suppress) { mSuppressUpdates = suppress; }

    // One datagram from this device's address.
    void HandleSennheiserMessage(const std::vector<unsigned char> &datagram, long long receiveTime);
    static std::vector<std::string> AsciiTokeniser(const char *begin, const char *end, char separator,
                                                   bool skipLeadingBlanks);

    void ResetState();

    sSennheiserMediaControlDeviceStateData GetDeviceState() const;
    sSennheiserMediaControlDeviceCyclicData GetDeviceCyclicData() const;
    std::string GetDeviceGenericTypeName() const { return SennheiserMCDeviceTypeText(mDeviceType); }
    eSennheiserMCDeviceType GetDeviceType() const { return mDeviceType; }
    const std::string &GetInitId() const { return mInitId; }
    std::string GetWarnings() const;
    std::vector<sBank> GetBanks() const;
    std::vector<sFrequencyRange> GetAvailableFrequencies() const;
    std::size_t SendBufferSize() const;
    bool IsTypeValid() const { return mTypeValid; }
    int GetExpectedConfigurationIndex() const { return mExpectedConfigIndex; }
    // Not marked not responding and, with a push cycle, cyclic data not lost.
    bool IsConnected() const;

    // Push subscription and supervision.
    void SetAttributeUpdateSettings(unsigned pushTimeoutS, unsigned pushCycleTimeMs, bool sendOnAttributeChange,
                                    bool sendOnWarningChange, bool sendOnPilotOrBattery);
    void SendAttributeUpdate();
    void CheckAttributeTimeout();
    void RequestConfigurationAttributeStateUpdate();
    void GetAttributeUpdateStatus(unsigned &devicePushTimeout, long long &lastPushRequestTime,
                                  unsigned &devicePushCycleTime, long long &lastReportTime,
                                  bool &sendOnAttributeChange, bool &sendOnWarningChange,
                                  bool &sendOnPilotOrBattery) const;
    void LogDeviceState(std::ostream &out) const;

    static std::string ToString(int value);
    static std::string ToString(unsigned value);
    // Strict decimal: false for an empty text, any other character or a
    // value outside the type.
    static bool ToUnsignedLong(const std::string &text, unsigned long long &value);
    static bool ToSignedInt(const std::string &text, int &value);

private:
    struct sReceivedFlags
    {
        bool mSquelch = false;
        bool mAfOut = false;
        bool mEmEqualiser = false;
        bool mFrequency = false;
        bool mName = false;
        bool mMute = false;
        bool mSensitivity = false;
        bool mSrEqualiser = false;
        bool mStereoMode = false;
    };
    // What parsing leaves to be done once the state mutex is released.
    struct sDeferred
    {
        bool mRequestConfiguration = false;
        // The validity the configuration request is built with: the one
        // before this line's type check.
        bool mRequestTypeValid = false;
        bool mReportTypeValid = false;
    };

    // The configuration request, its query list built for `typeValid`.
    void RequestConfigurationAttributeStateUpdate(bool typeValid);
    void InitialiseBankFrequencyStore();
    // Sends `command` with `value` when the device is of `type`.
    bool SendFor(eSennheiserMCDeviceType type, const char *command, const std::string &value);
    // Under the state mutex.
    void ParseDeviceSpecificMessage(const std::vector<std::string> &tokens, sDeferred &deferred);
    // Each: true when the word is one of its replies, recognised or not.
    bool ParseEmReply(const std::string &word, const std::vector<std::string> &parameters);
    bool ParseSrReply(const std::string &word, const std::vector<std::string> &parameters);
    void ParseSupervisionReply(const std::vector<std::string> &tokens, sDeferred &deferred);
    // A value-out-of-range reply that rejects pilot or battery pushes of an
    // EM receiver; true when it was one and was taken.
    bool HandlePushRejection(const std::vector<std::string> &tokens);
    template <typename T> void ApplyAttribute(T &field, const T &value, bool &received);
    // Under the send mutex: one send of the whole buffer, then the limit.
    void SendBufferLocked(bool traceFailure);
    void ReportChanges();
    std::uint32_t ComputePushFlags(bool afterStateChange) const;
    static void WriteStateDump(std::ostream &out, const cSennheiserMediaControlCombinedDevice &device);

    const eSennheiserMCDeviceType mDeviceType;
    const std::string mInitId;
    cExternalProtocolInterfaceNetworkBase *const mNetwork;
    cSennheiserMediaControlInterfaceManager *const mManager;
    tSennheiserMediaControlClock mClock;

    std::atomic<bool> mTypeValid{true};
    sSennheiserMediaControlDeviceStateData mState;
    sSennheiserMediaControlDeviceCyclicData mCyclic;
    std::string mWarnings;
    std::uint32_t mRfMuteBits = 0;
    std::uint32_t mAfMuteBits = 0;
    std::vector<sFrequencyRange> mAvailableFrequencies;
    std::vector<sBank> mBanks;
    bool mStateChanged = false;
    bool mCyclicChanged = false;
    bool mWarningsChanged = false;
    sReceivedFlags mReceived;
    bool mEmSeen = false;
    bool mSrSeen = false;
    bool mRecognised = false;

    std::string mHost;
    std::string mService;
    sockaddr_storage mAddress{};
    unsigned mAddressLength = 0;
    std::string mNumericAddress;
    int mFamily = 0;

    std::vector<unsigned char> mSendBuffer;
    std::atomic<bool> mSuppressUpdates{false};
    mutable std::mutex mStateMutex;
    mutable std::mutex mSendMutex;

    // Supervision.
    unsigned mPushTimeout = 0;
    unsigned mPushCycleTime = 0;
    bool mWantAttributeChange = true;
    bool mWantWarningChange = true;
    bool mWantPilotOrBattery = true;
    std::uint32_t mPushFlags = 0;
    std::uint32_t mDevicePushTimeout = 0;
    std::uint32_t mDevicePushCycleTime = 0;
    std::uint32_t mDevicePushFlags = 0;
    bool mDeviceSendOnAttributeChange = false;
    bool mDeviceSendOnWarningChange = false;
    bool mDeviceSendOnPilotOrBattery = false;
    int mExpectedConfigIndex = 0;
    long long mLastReportTime = 0;
    long long mLastPushRequestTime = 0;
    long long mLastSendTime = 0;
    std::atomic<bool> mPushAwaitingReply{false};
    std::atomic<bool> mNotResponding{true};
    bool mNotRespondingReported = true;
    bool mFirstCycleMiss = false;
    std::atomic<bool> mCyclicDataLost{true};
    bool mBankListRequested = false;
    unsigned mBankListNumber = 0;
};
