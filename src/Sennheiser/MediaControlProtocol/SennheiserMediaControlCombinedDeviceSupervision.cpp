// Push subscription and supervision of a media control device: the "Push"
// command and its renewal, silence and lost cyclic data, type validity,
// the configuration index and the diagnostic dump.
//
// Supervision runs on the interface manager's timer thread and parsing on
// its tick thread, both under its device-list lock, so the two never meet
// on one device.
#include "SennheiserMediaControlCombinedDevice.h"

#include "SennheiserMediaControlInterfaceManager.h"

#include <iostream>
#include <limits>

namespace SennheiserMediaControlSupervisionDetail
{
// Values echoed by the device are read as 64-bit and kept as 32-bit, so they are checked against
// this first.
constexpr unsigned long long UINT32_LIMIT = std::numeric_limits<std::uint32_t>::max();
// The subscription is renewed after this share of its time-out (ms per s).
constexpr long long RENEWAL_MS_PER_TIMEOUT_S = 990;
// Tokens of a value-out-of-range reply that echoes a push request.
constexpr std::size_t PUSH_ECHO_TOKENS = 10;
// The echoed request begins at token 6 with "Push", followed by time-out, cycle time and flags in
// the order SendAttributeUpdate writes them. The flags are thus token 9, and ten tokens are
// needed.
constexpr std::size_t PUSH_ECHO_WORD = 6;
constexpr std::size_t PUSH_ECHO_FLAGS = 9;
// The same bit that ComputePushFlags sets for pilot or battery pushes. Flags run from 0 to 7, so a
// value of at least 4 has it set.
constexpr unsigned long long PILOT_OR_BATTERY_FLAG = 4;

const char *TrueFalse(bool value)
{
    return value ? "true" : "false";
}
} // namespace SennheiserMediaControlSupervisionDetail

// Lost cyclic data counts only when a push cycle was asked for. Both flags start out true, so a
// new device is not connected until it has been heard.
bool cSennheiserMediaControlCombinedDevice::IsConnected() const
{
    return !mNotResponding && (mPushCycleTime == 0 || !mCyclicDataLost);
}

// Builds the flag value of the "Push" command: 1 for attribute changes, 2 for warnings, 4 for
// pilot or battery. The last is for an EM receiver of valid type only, so an SR transmitter gets
// at most 3. An EM device with all three wanted gets 7 while its cyclic data arrives and 3 while
// it is lost.
std::uint32_t cSennheiserMediaControlCombinedDevice::ComputePushFlags(bool afterStateChange) const
{
    std::uint32_t flags = 0;
    if (mWantAttributeChange)
        flags |= 1;
    if (mWantWarningChange)
        flags |= 2;
    bool pilot = mWantPilotOrBattery && mDeviceType == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER && mTypeValid;
    // After a state change the device must be responding, and lost cyclic data matters only with a
    // push cycle. In the other case lost cyclic data rules the bit out whatever the cycle time is.
    if (afterStateChange)
        pilot = pilot && !mNotResponding && (mPushCycleTime == 0 || !mCyclicDataLost);
    else
        pilot = pilot && !mCyclicDataLost;
    if (pilot)
        flags |= 4;
    return flags;
}

// Stores the wanted settings and subscribes at once. The settings must be stored before the flags
// are computed, because ComputePushFlags reads them. On a new device the cyclic data still counts
// as lost, so this first request goes out without the pilot or battery bit.
void cSennheiserMediaControlCombinedDevice::SetAttributeUpdateSettings(unsigned pushTimeoutS, unsigned pushCycleTimeMs,
                                                                       bool sendOnAttributeChange,
                                                                       bool sendOnWarningChange,
                                                                       bool sendOnPilotOrBattery)
{
    mPushTimeout = pushTimeoutS;
    mPushCycleTime = pushCycleTimeMs;
    mWantAttributeChange = sendOnAttributeChange;
    mWantWarningChange = sendOnWarningChange;
    mWantPilotOrBattery = sendOnPilotOrBattery;
    mPushFlags = ComputePushFlags(false);
    SendAttributeUpdate();
}

// Sends the subscription with the stored flags, which are not computed anew here: whoever changes
// something they depend on must update mPushFlags first. A time-out of 60, a cycle time of 500 and
// flags 3 give "Push 60 500 3" and a carriage return.
void cSennheiserMediaControlCombinedDevice::SendAttributeUpdate()
{
    const std::string message = std::string(PUSH_COMMAND) + SPACE + ToString(mPushTimeout) + SPACE +
                                ToString(mPushCycleTime) + SPACE + ToString(static_cast<unsigned>(mPushFlags)) +
                                CARRIAGERETURN;
    // The renewal interval runs from here, and CheckAttributeTimeout copies this time into
    // mLastReportTime.
    mLastPushRequestTime = mClock();
    SendMessage(message);
}

// One supervision step: look for missing cyclic data and renew the subscription, then judge
// silence, then act on a change between responding and not responding. The manager hears only of
// changes, so calling this often costs little.
void cSennheiserMediaControlCombinedDevice::CheckAttributeTimeout()
{
    using namespace SennheiserMediaControlSupervisionDetail;
    const long long now = mClock();
    if (mPushTimeout != 0)
    {
        // A report is overdue after more than two cycles, so with a cycle of 500 ms from 1001 ms
        // on. The first check that finds this only sets mFirstCycleMiss; a later one declares the
        // data lost, so a single late report is tolerated.
        if (mPushCycleTime != 0 &&
            static_cast<double>(now - mLastReportTime) > 2.0 * static_cast<double>(mPushCycleTime))
        {
            if (mFirstCycleMiss)
                mCyclicDataLost = true;
            else
                mFirstCycleMiss = true;
        }
        // Renews at 99 percent of the time-out, before the device lets the subscription lapse: 60
        // s gives 59400 ms.
        if (now - mLastPushRequestTime >= static_cast<long long>(mPushTimeout) * RENEWAL_MS_PER_TIMEOUT_S)
        {
            SendAttributeUpdate();
            // The overdue check starts counting again from the renewal.
            mLastReportTime = mLastPushRequestTime;
        }
    }
    else if (mPushCycleTime != 0 && now - mLastReportTime > static_cast<long long>(mPushCycleTime))
    {
        // Without a time-out there is nothing to renew. The request is instead repeated whenever a
        // whole cycle has passed without a report, and moving the report time makes the next
        // repeat wait another cycle.
        SendAttributeUpdate();
        mLastReportTime = mLastPushRequestTime;
    }

    if (mPushAwaitingReply)
    {
        long long lastSend = 0;
        {
            // The send time belongs to the send mutex. It is copied in a short scope so that the
            // mutex is free again before the manager is called or anything is sent, since sending
            // takes it too.
            std::lock_guard<std::mutex> lock(mSendMutex);
            lastSend = mLastSendTime;
        }
        if (now - lastSend > NOT_RESPONDING_AFTER_MS)
            mNotResponding = true;
    }

    // Only a change goes further. Both flags start as not responding, so a device that has never
    // answered causes no report.
    const bool notResponding = mNotResponding;
    if (notResponding == mNotRespondingReported)
        return;
    mNotRespondingReported = notResponding;
    // Updated before anything is reported, because the pilot or battery bit depends on the
    // connection. The new flags go out with the next subscription request.
    mPushFlags = ComputePushFlags(true);
    // Passes IsConnected() and not the plain responding state: a device that answers again is
    // still reported as disconnected while its cyclic data is lost.
    if (mManager)
        mManager->HandleConnectionStateUpdateFromDevice(mInitId, IsConnected());
    if (notResponding)
    {
        // What is known of the type ends with the connection. It counts as right again until a
        // "Config" shows otherwise, so the next configuration request includes the type-specific
        // queries.
        mTypeValid = true;
        if (mManager)
            mManager->HandleValidTypeUpdateFromDevice(mInitId, true);
    }
    else
        RequestConfigurationAttributeStateUpdate();
}

void cSennheiserMediaControlCombinedDevice::RequestConfigurationAttributeStateUpdate()
{
    RequestConfigurationAttributeStateUpdate(mTypeValid);
}

// Hands the present records to the manager, then forgets which attributes were received, then asks
// the device for all of them. It takes the state mutex itself, so it must not be called with that
// mutex held.
void cSennheiserMediaControlCombinedDevice::RequestConfigurationAttributeStateUpdate(bool typeValid)
{
    if (mManager)
    {
        // Copies are made under the mutex and handed over after its release, so the manager is
        // free to read this device from within the call.
        sSennheiserMediaControlDeviceStateData state;
        sSennheiserMediaControlDeviceCyclicData cyclic;
        {
            std::lock_guard<std::mutex> lock(mStateMutex);
            state = mState;
            cyclic = mCyclic;
        }
        mManager->HandleStateDataUpdateFromDevice(mInitId, state, true);
        mManager->HandleCyclicDataUpdateFromDevice(mInitId, cyclic, true);
    }
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        // Done before the query is sent, so that each answer counts as a first reply: it is
        // reported even if unchanged and does not raise the expected configuration index.
        mReceived = sReceivedFlags();
    }
    if (mPushTimeout == 0)
    {
        // Without a subscription time-out no attributes are queried. A single request with
        // time-out 0, cycle 0 and flag 2, for warnings, is sent in place of the list.
        SendMessage(std::string(PUSH_COMMAND) + " 0 0 2" + CARRIAGERETURN);
        return;
    }
    // One datagram for either type: a list sent again as it grows would
    // count its repeated replies toward the configuration index.
    std::string query;
    // A command word without parameters asks for the current value. The common part is five such
    // lines, and a valid type adds three of its own.
    for (const char *word : {NAME_COMMAND, FREQUENCY_COMMAND, RF_CONFIG_COMMAND, MUTE_COMMAND,
                             FIRMWARE_REVISION_COMMAND})
        query += std::string(word) + CARRIAGERETURN;
    // With an invalid type the device would not know these words, so only the common queries are
    // sent.
    if (typeValid && mDeviceType == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER)
        for (const char *word : {EM_SQUELCH_COMMAND, EM_AF_OUT_COMMAND, EM_EQUALISER_COMMAND})
            query += std::string(word) + CARRIAGERETURN;
    if (typeValid && mDeviceType == SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER)
        for (const char *word : {SR_SENSITIVITY_COMMAND, SR_EQUALISER_COMMAND, SR_MODE_COMMAND})
            query += std::string(word) + CARRIAGERETURN;
    SendMessage(query);
}

// Handles "Push", "Msg" and "Config". It runs under the state mutex, so whatever needs the manager
// or a send is only noted in `deferred`. "Msg" and "Config" both show that cyclic data arrives,
// but only "Config" sets the time of the last report.
void cSennheiserMediaControlCombinedDevice::ParseSupervisionReply(const std::vector<std::string> &tokens,
                                                                  sDeferred &deferred)
{
    using namespace SennheiserMediaControlSupervisionDetail;
    const std::string &word = tokens.front();
    const std::vector<std::string> parameters(tokens.begin() + 1, tokens.end());
    mRecognised = true;
    if (word == PUSH_COMMAND)
    {
        if (parameters.size() != 3)
            return;
        // All three numbers are read before any is used, so a bad one leaves the known settings
        // untouched. A value above 32 bits keeps its old setting while the others are still taken.
        unsigned long long values[3] = {};
        for (std::size_t index = 0; index < 3; ++index)
            if (!ToUnsignedLong(parameters[index], values[index]))
                return;
        const std::uint32_t timeout =
            values[0] <= UINT32_LIMIT ? static_cast<std::uint32_t>(values[0]) : mDevicePushTimeout;
        const std::uint32_t cycle =
            values[1] <= UINT32_LIMIT ? static_cast<std::uint32_t>(values[1]) : mDevicePushCycleTime;
        if (timeout != mDevicePushTimeout || cycle != mDevicePushCycleTime)
        {
            mDevicePushTimeout = timeout;
            mDevicePushCycleTime = cycle;
        }
        const std::uint32_t flags =
            values[2] <= UINT32_LIMIT ? static_cast<std::uint32_t>(values[2]) : mDevicePushFlags;
        // Flags of 8 or more are no valid combination and are ignored. A value of 5 means
        // attribute changes and pilot or battery on, warnings off.
        if (flags < MAX_PUSH_ATTRIBUTES_COMBINATIONS && flags != mDevicePushFlags)
        {
            mDevicePushFlags = flags;
            mDeviceSendOnAttributeChange = (flags & 1) != 0;
            mDeviceSendOnWarningChange = (flags & 2) != 0;
            mDeviceSendOnPilotOrBattery = (flags & 4) != 0;
        }
        return;
    }
    if (word == MSG_COMMAND)
    {
        mCyclicDataLost = false;
        // The warnings are kept as one text, each ended by a carriage return, so "Msg OK" gives
        // "OK" and a carriage return. The comparison is on that text, so a mere change of order
        // also counts as a change.
        std::string warnings;
        for (const std::string &parameter : parameters)
            warnings += parameter + CARRIAGERETURN;
        if (warnings != mWarnings)
        {
            mWarnings = warnings;
            mWarningsChanged = true;
        }
        return;
    }
    // "Config"
    mCyclicDataLost = false;
    mLastReportTime = mClock();
    // Without exactly one parameter the index is left alone, but the type check below still runs.
    if (parameters.size() == 1)
    {
        int index = 0;
        if (!ToSignedInt(parameters[0], index))
            return;
        if (mPushTimeout != 0)
        {
            // The expected index has been raised by each counted attribute reply. A different one
            // means that the device changed more than was seen here: with 8 expected, "Config 9"
            // asks for the configuration again.
            if (index != mExpectedConfigIndex)
            {
                std::cerr << "SennheiserMediaControl:Config index updated:  " << index << " requesting new config."
                          << std::endl;
                // Only noted, because the request takes the state mutex, which is already held
                // here; a second lock by the same thread would hang.
                deferred.mRequestConfiguration = true;
                deferred.mRequestTypeValid = mTypeValid;
            }
            // The device's own index is adopted, so that the same index in the next "Config" does
            // not cause another request.
            mExpectedConfigIndex = index;
        }
    }
    // Each "Config" closes a cycle: the type is valid if a reply typical of the configured type
    // came since the previous one. Clearing both marks afterwards makes every cycle prove it anew,
    // so an SR device configured as EM becomes invalid.
    const bool valid = (mDeviceType == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER && mEmSeen) ||
                       (mDeviceType == SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER && mSrSeen);
    mEmSeen = false;
    mSrSeen = false;
    if (valid != mTypeValid)
    {
        mTypeValid = valid;
        // Type validity decides on the pilot or battery bit, so the flags must follow it. They are
        // sent with the next "Push".
        mPushFlags = ComputePushFlags(true);
        deferred.mReportTypeValid = true;
    }
}

// An EM receiver that rejects pilot or battery pushes is taken not to be a receiver at all. An
// echo with flags 7 is such a rejection, one with 3 is not and is traced as an ordinary error. The
// size test must come first, since tokens 6 and 9 are read after it.
bool cSennheiserMediaControlCombinedDevice::HandlePushRejection(const std::vector<std::string> &tokens)
{
    using namespace SennheiserMediaControlSupervisionDetail;
    if (tokens.size() < PUSH_ECHO_TOKENS || tokens[PUSH_ECHO_WORD] != PUSH_COMMAND ||
        mDeviceType != SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER)
        return false;
    unsigned long long flags = 0;
    if (!ToUnsignedLong(tokens[PUSH_ECHO_FLAGS], flags) || flags < PILOT_OR_BATTERY_FLAG)
        return false;
    // A rejection is still an answer, so the cyclic data no longer counts as lost, while the type
    // does count as wrong.
    mCyclicDataLost = false;
    mTypeValid = false;
    return true;
}

// The time-out, cycle time and three switches are those the device last confirmed in a "Push"
// reply, and may differ from the ones requested. The two times are from this side's clock.
void cSennheiserMediaControlCombinedDevice::GetAttributeUpdateStatus(
    unsigned &devicePushTimeout, long long &lastPushRequestTime, unsigned &devicePushCycleTime,
    long long &lastReportTime, bool &sendOnAttributeChange, bool &sendOnWarningChange,
    bool &sendOnPilotOrBattery) const
{
    devicePushTimeout = mDevicePushTimeout;
    lastPushRequestTime = mLastPushRequestTime;
    devicePushCycleTime = mDevicePushCycleTime;
    lastReportTime = mLastReportTime;
    sendOnAttributeChange = mDeviceSendOnAttributeChange;
    sendOnWarningChange = mDeviceSendOnWarningChange;
    sendOnPilotOrBattery = mDeviceSendOnPilotOrBattery;
}

void cSennheiserMediaControlCombinedDevice::LogDeviceState(std::ostream &out) const
{
    // Held for the whole dump so that all values belong together. The stream is written under the
    // lock, so it must not call back into this device.
    std::lock_guard<std::mutex> lock(mStateMutex);
    WriteStateDump(out, *this);
}

// Takes no lock itself; the caller must hold the state mutex.
void cSennheiserMediaControlCombinedDevice::WriteStateDump(std::ostream &out,
                                                           const cSennheiserMediaControlCombinedDevice &device)
{
    using SennheiserMediaControlSupervisionDetail::TrueFalse;
    const sSennheiserMediaControlDeviceStateData &state = device.mState;
    const sSennheiserMediaControlDeviceCyclicData &cyclic = device.mCyclic;
    out << "Device InitId: " << device.mInitId << '\n'
        << "Device Name: " << state.mDeviceName << '\n'
        << "Device Type: " << device.GetDeviceGenericTypeName() << '\n'
        << "Firmware Number: " << state.mFirmwareNumber << '\n'
        << "Mute: " << state.mMute << '\n';
    // These are the values confirmed by the device, not the wanted ones, so comparing them with
    // the request shows whether the subscription was accepted.
    out << "\nPush Settings\n" << '\n'
        << "timeout: " << device.mDevicePushTimeout << '\n'
        << "cycle time: " << device.mDevicePushCycleTime << '\n'
        << "send on attribute change: " << device.mDeviceSendOnAttributeChange << '\n'
        << "send on warning change: " << device.mDeviceSendOnWarningChange << '\n'
        << "send on pilot or battery: " << device.mDeviceSendOnPilotOrBattery << '\n';
    out << "\nFrequency Settings\n" << '\n'
        << "Frequency: " << state.mFrequency << '\n'
        << "Bank: " << state.mBank << '\n'
        << "Channel: " << state.mChannel << '\n';
    out << "\nBank\n" << '\n'
        << "Bank list requested: " << device.mBankListRequested << '\n'
        << "Bank list number: " << device.mBankListNumber << '\n';
    out << "\nAvailable Frequencies:\n" << '\n';
    for (const sFrequencyRange &range : device.mAvailableFrequencies)
        out << "Min " << range.mMinimum << ", Max " << range.mMaximum << ", Step size " << range.mStep << '\n';
    out << "\nBank Frequencies:\n" << '\n';
    // Banks are printed from 1 up, as the device numbers them. The initialised mark tells a bank
    // whose list was read to its end from one that is empty or was broken off.
    for (std::size_t bank = 0; bank < device.mBanks.size(); ++bank)
    {
        out << "Bank " << bank + 1 << " initialised " << device.mBanks[bank].mInitialised << '\n';
        for (const std::uint32_t frequency : device.mBanks[bank].mFrequencies)
            out << frequency << '\n';
    }
    out << "\nCurrent Warnings\n" << '\n' << device.mWarnings << '\n';
    // Only the part for the configured type is printed, even if its type has been found invalid.
    // Any other type gets neither part.
    if (device.mDeviceType == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER)
    {
        // The stream must go back to decimal after the mute mask, or the numbers that follow, such
        // as the RF level, would come out in hexadecimal.
        out << "\nEM Specific Features" << '\n'
            << "Squelch value: " << state.mSquelch << '\n'
            << "AF Out value: " << state.mAfOut << '\n'
            << "Equaliser value: " << state.mEmEqualiser << '\n'
            << "RF1 Min Output Power (%): " << cyclic.mRf1MinimumOutputPower << '\n'
            << "RF1 Max Output Power (%): " << cyclic.mRf1MaximumOutputPower << '\n'
            << "RF1 active: " << TrueFalse(cyclic.mRf1Active) << '\n'
            << "RF2 Min Output Power (%): " << cyclic.mRf2MinimumOutputPower << '\n'
            << "RF2 Max Output Power (%): " << cyclic.mRf2MaximumOutputPower << '\n'
            << "RF2 active: " << TrueFalse(cyclic.mRf2Active) << '\n'
            << "RF Mute bit flags: " << std::hex << device.mRfMuteBits << std::dec << '\n'
            << "RF Mute active for cycle: " << cyclic.mRfMuteActiveForCycle << '\n'
            << "RF Tx Mute: " << cyclic.mRfTxMute << '\n'
            << "RF Mute: " << cyclic.mRfMute << '\n'
            << "RF Rx Mute: " << cyclic.mRfRxMute << '\n'
            << "Pilot signal active: " << TrueFalse(cyclic.mPilotSignalActive != 0) << '\n'
            << "Current RF Level: " << cyclic.mRfLevel << '\n'
            << "Current Antenna status: " << cyclic.mAntennaStatus << '\n'
            << "Current Pilot signal state: " << TrueFalse(cyclic.mPilotSignalState) << '\n'
            << "Current Audio Peak: " << cyclic.mAudioPeak << '\n'
            << "Current Audio Peakhold: " << cyclic.mAudioPeakHold << '\n'
            << "Battery status: " << cyclic.mBatteryStatus << '\n';
    }
    else if (device.mDeviceType == SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER)
    {
        out << "\nSR Specific Features" << '\n'
            << "Sensitivity: " << state.mSensitivity << '\n'
            << "Equaliser: " << (state.mSrEqualiserOn ? "On" : "Off") << '\n'
            << "Low: " << state.mLow << '\n'
            << "Low Mid: " << state.mLowMid << '\n'
            << "Mid: " << state.mMid << '\n'
            << "Mid High: " << state.mMidHigh << '\n'
            << "High: " << state.mHigh << '\n'
            << "Mode: " << (state.mStereoMode ? "Stereo" : "Mono") << '\n'
            << "AF Peak 1: " << cyclic.mAfPeak1 << '\n'
            << "AF Peak 2: " << cyclic.mAfPeak2 << '\n'
            << "AF Peak hold 1: " << cyclic.mAfPeakHold1 << '\n'
            << "AF Peak hold 2: " << cyclic.mAfPeakHold2 << '\n'
            << "RF Mute Current State: " << cyclic.mRfMuteCurrentState << '\n'
            << "RF Mute State (for update cycle): " << cyclic.mRfMuteStateForUpdateCycle << '\n';
    }
    // The lines end in plain newlines, so one flush at the end is what pushes the dump out.
    out.flush();
}
