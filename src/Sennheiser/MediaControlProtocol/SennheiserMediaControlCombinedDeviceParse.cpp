// Reply parsing of a media control device: one tokenised message at a time,
// under the state mutex. A parameter that is no decimal number ends the
// message's parsing; what was stored before stays.
#include "SennheiserMediaControlCombinedDevice.h"

#include "ExternalProtocolTrace.h"

#include <cstring>
#include <limits>

namespace SennheiserMediaControlParseDetail
{
// Numbers are read as 64-bit and checked against this before a cast to 32 bits; unchecked,
// 4294967296 would be stored as 0.
constexpr unsigned long long UINT32_LIMIT = std::numeric_limits<std::uint32_t>::max();

// With a null `after` the words are joined by single blanks: "Vocal" and "1" give "Vocal 1".
// Otherwise `after` follows every word, the last one too, so a blank gives "Vocal 1 " with a
// trailing blank. An empty list gives an empty text in both cases.
std::string Joined(const std::vector<std::string> &parameters, const char *after)
{
    std::string text;
    for (std::size_t index = 0; index < parameters.size(); ++index)
    {
        if (!after && index > 0)
            text += ' ';
        text += parameters[index];
        if (after)
            text += after;
    }
    return text;
}

// Reads every parameter as unsigned; false when one is no number.
bool ReadAll(const std::vector<std::string> &parameters, std::vector<unsigned long long> &values)
{
    // Clearing first lets a caller reuse one vector for several reads, as the RfConfig loop does.
    // On failure the vector still holds the numbers before the bad one, so callers must not use it
    // then.
    values.clear();
    for (const std::string &parameter : parameters)
    {
        unsigned long long value = 0;
        if (!cSennheiserMediaControlCombinedDevice::ToUnsignedLong(parameter, value))
            return false;
        values.push_back(value);
    }
    return true;
}

// True for an empty list; callers check the count themselves.
bool Fit32(const std::vector<unsigned long long> &values)
{
    for (const unsigned long long value : values)
        if (value > UINT32_LIMIT)
            return false;
    return true;
}

// True with exactly one parameter; traces `trace` otherwise.
bool OneValue(const std::vector<std::string> &parameters, const char *trace)
{
    // Callers put this first in an && chain, so parameters[0] is read only once it is known to
    // exist.
    if (parameters.size() == 1)
        return true;
    ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__, "%s", trace);
    return false;
}

// Pairs the first word of an error reply with its trace text. mTrace is used as a printf format,
// so it must hold exactly one %s, which receives the whole reply.
struct sErrorCode
{
    const char *mCode;
    const char *mTrace;
};
// Codes are compared with the complete first token, so the colon is part of each code.
const sErrorCode ERROR_CODES[] = {
    {cSennheiserMediaControlCombinedDevice::INVALID_COMMAND_ERROR,
     "SennheiserMediaControlCombinedDevice: Received Invalid Command error: %s"},
    {cSennheiserMediaControlCombinedDevice::INVALID_PARAMETER_ERROR,
     "SennheiserMediaControlCombinedDevice: Received Invalid Parameter error: %s"},
    {cSennheiserMediaControlCombinedDevice::VALUE_OUT_OF_RANGE_ERROR,
     "SennheiserMediaControlCombinedDevice: Received Value out of range error: %s"},
    {cSennheiserMediaControlCombinedDevice::RELATIVE_PARAMETER_ERROR,
     "SennheiserMediaControlCombinedDevice: Received Relative Parameter Not Supported error: %s"},
    {cSennheiserMediaControlCombinedDevice::INVALID_NUMBER_OF_PARAMETERS_ERROR,
     "SennheiserMediaControlCombinedDevice: Received Invalid Number Of Parameters error: %s"},
    {cSennheiserMediaControlCombinedDevice::INCORRECT_MESSAGE_TERMINATION_ERROR,
     "SennheiserMediaControlCombinedDevice: Received Incorrect Message Termination error: %s"},
};
} // namespace SennheiserMediaControlParseDetail

// Stores one attribute and keeps the expected configuration index in step. The first reply after a
// configuration request is stored and reported even when the value is the same, but is not
// counted. Each later one raises the index while a push time-out is set, even when it repeats the
// value. With 7 expected, a first "Mute 1" leaves 7, and a following "Mute 0" makes it 8, which
// the next "Config 8" then matches.
template <typename T>
void cSennheiserMediaControlCombinedDevice::ApplyAttribute(T &field, const T &value, bool &received)
{
    if (field != value || !received)
    {
        field = value;
        mStateChanged = true;
    }
    if (!received)
        received = true;
    else if (mPushTimeout != 0)
        ++mExpectedConfigIndex;
}

// Dispatches on the first word: supervision replies, then error codes, then words common to both
// types, and last the EM and SR parsers. `tokens` must not be empty, since front() is taken
// unchecked. Some words are shared by both types and are told apart by parameter count or by the
// configured type, so the order and the count checks matter.
void cSennheiserMediaControlCombinedDevice::ParseDeviceSpecificMessage(const std::vector<std::string> &tokens,
                                                                       sDeferred &deferred)
{
    using namespace SennheiserMediaControlParseDetail;
    const std::string &word = tokens.front();
    const std::vector<std::string> parameters(tokens.begin() + 1, tokens.end());
    const std::size_t count = parameters.size();
    std::vector<unsigned long long> values;

    // Handled first because these replies feed supervision and need `deferred`, which the EM and
    // SR parsers do not receive.
    if (word == PUSH_COMMAND || word == CONFIG_COMMAND || word == MSG_COMMAND)
    {
        ParseSupervisionReply(tokens, deferred);
        return;
    }
    for (const sErrorCode &error : ERROR_CODES)
        if (word == error.mCode)
        {
            mRecognised = true;
            // A rejected push request that was taken as a sign of the wrong type is handled there
            // and not traced as an error.
            if (word == VALUE_OUT_OF_RANGE_ERROR && HandlePushRejection(tokens))
                return;
            ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__, error.mTrace, Joined(tokens, " ").c_str());
            return;
        }
    if (word == BANK_LIST_COMMAND)
    {
        mRecognised = true;
        if (count < 1)
            return;
        unsigned long long bank = 0;
        if (!ToUnsignedLong(parameters[0], bank))
            return;
        // Banks are numbered from 1 on the wire and from 0 in mBanks, so bank 26 is entry 25. The
        // check keeps both 0 and 27 from indexing outside the store, which must hold 26 entries.
        if (bank < 1 || bank > BANKLIST_MAX_NUMBER_OF_BANK_POSITIONS)
            return;
        sBank &store = mBanks[bank - 1];
        store.mFrequencies.clear();
        // Cleared before the list is read and set again only at its end. A list broken off by a
        // bad number therefore stays marked uninitialised, holding the frequencies read up to
        // there. A frequency that is a number but exceeds 32 bits is merely left out.
        store.mInitialised = false;
        for (std::size_t index = 1; index < count; ++index)
        {
            unsigned long long frequency = 0;
            if (!ToUnsignedLong(parameters[index], frequency))
                return;
            if (frequency <= UINT32_LIMIT)
                store.mFrequencies.push_back(static_cast<std::uint32_t>(frequency));
        }
        store.mInitialised = true;
        return;
    }
    if (word == FREQUENCY_COMMAND)
    {
        mRecognised = true;
        if (count != 3)
            return;
        if (!ReadAll(parameters, values))
            return;
        // Only bank and channel are cast to 32 bits below, so only they are checked here.
        if (values[1] > UINT32_LIMIT || values[2] > UINT32_LIMIT)
            return;
        const auto bank = static_cast<std::uint32_t>(values[1]);
        const auto channel = static_cast<std::uint32_t>(values[2]);
        // Follows the rule of ApplyAttribute, but for three fields as one attribute: a reply that
        // changes frequency, bank and channel together raises the expected index by one, not by
        // three.
        if (values[0] != mState.mFrequency || bank != mState.mBank || channel != mState.mChannel ||
            !mReceived.mFrequency)
        {
            mState.mFrequency = values[0];
            mState.mBank = bank;
            mState.mChannel = channel;
            mStateChanged = true;
        }
        if (!mReceived.mFrequency)
            mReceived.mFrequency = true;
        else if (mPushTimeout != 0)
            ++mExpectedConfigIndex;
        return;
    }
    if (word == RF_CONFIG_COMMAND)
    {
        mRecognised = true;
        // Ranges come as triples of minimum, maximum and step. Six parameters give two ranges;
        // four are ignored and the old list stays. Zero parameters pass the check and empty the
        // list.
        if (count % 3 != 0)
            return;
        mAvailableFrequencies.clear();
        for (std::size_t index = 0; index < count; index += 3)
        {
            // The old list is already gone here, so a bad number leaves just the ranges read
            // before it. A triple with a value above 32 bits is skipped as a whole, and reading
            // goes on.
            if (!ReadAll({parameters[index], parameters[index + 1], parameters[index + 2]}, values))
                return;
            if (Fit32(values))
                mAvailableFrequencies.push_back({static_cast<std::uint32_t>(values[0]),
                                                 static_cast<std::uint32_t>(values[1]),
                                                 static_cast<std::uint32_t>(values[2])});
        }
        return;
    }
    if (word == NAME_COMMAND)
    {
        mRecognised = true;
        // The tokeniser has split a name that contains blanks into several parameters, so any
        // count above zero is accepted and the words are joined again.
        if (count == 0)
            ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__,
                                                 "SennheiserMediaControl:Name update non-matching attributes");
        else
            ApplyAttribute(mState.mDeviceName, Joined(parameters, nullptr), mReceived.mName);
        return;
    }
    if (word == MUTE_COMMAND)
    {
        mRecognised = true;
        if (count == 0)
        {
            ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__,
                                                 "SennheiserMediaControl:Mute update non-matching attributes");
            return;
        }
        unsigned long long muted = 0;
        if (!ToUnsignedLong(parameters[0], muted))
            return;
        // Any number other than 0 means muted. Parameters after the first are ignored.
        ApplyAttribute(mState.mMute, muted != 0, mReceived.mMute);
        return;
    }
    if (word == FIRMWARE_REVISION_COMMAND)
    {
        mRecognised = true;
        if (count == 0)
            ExternalProtocolTrace::DebugErrTrace(
                __FILE__, __LINE__, "SennheiserMediaControl:Firmware revision details non-matching attributes");
        else
        {
            // Bypasses ApplyAttribute: each firmware reply marks the state changed, even with the
            // same text, and none counts toward the expected configuration index.
            mState.mFirmwareNumber = Joined(parameters, nullptr);
            mStateChanged = true;
        }
        return;
    }
    // Both types use the word "Equalizer", and the parameter count tells them apart: one setting
    // number is the EM form, six values are the SR form taken in ParseSrReply. With another count
    // neither parser takes it.
    if (word == EM_EQUALISER_COMMAND && count == 1)
    {
        mRecognised = true;
        unsigned long long setting = 0;
        if (!ToUnsignedLong(parameters[0], setting))
            return;
        if (setting <= UINT32_LIMIT)
            ApplyAttribute(mState.mEmEqualiser, static_cast<std::uint32_t>(setting), mReceived.mEmEqualiser);
        return;
    }
    // The SR parser sees only what the EM parser did not claim. Its result is not needed: a word
    // that neither knows simply leaves mRecognised as it was.
    if (!ParseEmReply(word, parameters))
        ParseSrReply(word, parameters);
}

// Takes EM replies whatever the configured type, except "States", which both types send. RF1, RF2,
// RF and Bat also set mEmSeen, the evidence from which the next "Config" decides whether the
// device really is a receiver. RF, AF and Bat with an unexpected count return false and go on to
// the SR parser.
bool cSennheiserMediaControlCombinedDevice::ParseEmReply(const std::string &word,
                                                         const std::vector<std::string> &parameters)
{
    using namespace SennheiserMediaControlParseDetail;
    const std::size_t count = parameters.size();
    std::vector<unsigned long long> values;
    if (word == EM_SQUELCH_COMMAND)
    {
        mRecognised = true;
        unsigned long long value = 0;
        // The order of the tests matters: count first, then the number, then its range, so that
        // the cast cannot lose bits.
        if (OneValue(parameters, "SennheiserMediaControlWirelessMic: Squelch update non-matching attributes") &&
            ToUnsignedLong(parameters[0], value) && value <= UINT32_LIMIT)
            ApplyAttribute(mState.mSquelch, static_cast<std::uint32_t>(value), mReceived.mSquelch);
        return true;
    }
    if (word == EM_AF_OUT_COMMAND)
    {
        mRecognised = true;
        int value = 0;
        if (OneValue(parameters, "SennheiserMediaControlWirelessMic: AF Out update non-matching attributes") &&
            ToSignedInt(parameters[0], value))
            ApplyAttribute(mState.mAfOut, static_cast<std::int32_t>(value), mReceived.mAfOut);
        return true;
    }
    if (word == EM_RF1_COMMAND || word == EM_RF2_COMMAND)
    {
        const bool first = word == EM_RF1_COMMAND;
        // With a wrong count the word is still claimed, so the SR parser does not see it, but it
        // counts neither as recognised nor as evidence of a receiver.
        if (count != 3)
        {
            ExternalProtocolTrace::DebugErrTrace(
                __FILE__, __LINE__, first ? "SennheiserMediaControlWirelessMic: RF1 update non-matching attributes"
                                          : "SennheiserMediaControlWirelessMic: RF2 update non-matching attributes");
            return true;
        }
        mRecognised = true;
        // Set before the numbers are read: the arrival of the reply is the evidence, not its
        // content.
        mEmSeen = true;
        if (!ReadAll(parameters, values) || values[0] > UINT32_LIMIT || values[1] > UINT32_LIMIT)
            return true;
        // The references choose the fields of RF1 or RF2 once, so that comparing and storing need
        // only one copy of the code. The third parameter is a flag, tested only against 0, and
        // needs no range check.
        std::uint32_t &minimum = first ? mCyclic.mRf1MinimumOutputPower : mCyclic.mRf2MinimumOutputPower;
        std::uint32_t &maximum = first ? mCyclic.mRf1MaximumOutputPower : mCyclic.mRf2MaximumOutputPower;
        bool &active = first ? mCyclic.mRf1Active : mCyclic.mRf2Active;
        if (minimum != values[0] || maximum != values[1] || active != (values[2] != 0))
        {
            minimum = static_cast<std::uint32_t>(values[0]);
            maximum = static_cast<std::uint32_t>(values[1]);
            active = values[2] != 0;
            mCyclicChanged = true;
        }
        return true;
    }
    if (word == EM_STATES_COMMAND && mDeviceType == SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER)
    {
        mRecognised = true;
        // While the type is held invalid the reply is claimed and recognised, but its content is
        // not used.
        if (count != 2 || !mTypeValid)
            return true;
        unsigned long long bits = 0;
        if (!ToUnsignedLong(parameters[0], bits))
            return true;
        // The complete mask is compared and kept for the dump, while only bit 0 reaches the cyclic
        // record. A mask of 5 sets mRfMuteActiveForCycle; going from 5 to 1 leaves it set but
        // still reports a cyclic change.
        if (bits <= UINT32_LIMIT && bits != mRfMuteBits)
        {
            mRfMuteBits = static_cast<std::uint32_t>(bits);
            mCyclic.mRfMuteActiveForCycle = (bits & 1) != 0;
            mCyclicChanged = true;
        }
        unsigned long long pilot = 0;
        if (!ToUnsignedLong(parameters[1], pilot))
            return true;
        if (static_cast<std::uint32_t>(pilot) != mCyclic.mPilotSignalActive)
        {
            mCyclic.mPilotSignalActive = static_cast<std::uint32_t>(pilot);
            mCyclicChanged = true;
        }
        return true;
    }
    // Three values: level, antenna status and a pilot flag. The flag is compared as a boolean, so
    // a change from 1 to 2 is no change.
    if (word == EM_RF_COMMAND && count == 3)
    {
        mRecognised = true;
        mEmSeen = true;
        if (!ReadAll(parameters, values) || values[0] > UINT32_LIMIT || values[1] > UINT32_LIMIT)
            return true;
        if (mCyclic.mRfLevel != values[0] || mCyclic.mAntennaStatus != values[1] ||
            mCyclic.mPilotSignalState != (values[2] != 0))
        {
            mCyclic.mRfLevel = static_cast<std::uint32_t>(values[0]);
            mCyclic.mAntennaStatus = static_cast<std::uint32_t>(values[1]);
            mCyclic.mPilotSignalState = values[2] != 0;
            mCyclicChanged = true;
        }
        return true;
    }
    // Three parameters are the EM form of "AF"; the SR form has four. This reply does not set
    // mEmSeen, so audio levels alone do not prove a receiver.
    if (word == EM_AF_COMMAND && count == 3)
    {
        mRecognised = true;
        if (!ReadAll(parameters, values) || !Fit32(values))
            return true;
        if (mCyclic.mAudioPeak != values[0] || mCyclic.mAudioPeakHold != values[1] || mAfMuteBits != values[2])
        {
            mCyclic.mAudioPeak = static_cast<std::uint32_t>(values[0]);
            mCyclic.mAudioPeakHold = static_cast<std::uint32_t>(values[1]);
            mAfMuteBits = static_cast<std::uint32_t>(values[2]);
            // The third value is a bit mask split into four flags: 10 is 8 + 2, which sets
            // mRfRxMute and mRfTxMute and clears the other two.
            mCyclic.mCycleMute = (mAfMuteBits & MUTE_BIT_MASK_CYCLE_MUTE) != 0;
            mCyclic.mRfTxMute = (mAfMuteBits & MUTE_BIT_MASK_TX_MUTE) != 0;
            mCyclic.mRfMute = (mAfMuteBits & MUTE_BIT_MASK_RF_MUTE) != 0;
            mCyclic.mRfRxMute = (mAfMuteBits & MUTE_BIT_MASK_RX_MUTE) != 0;
            mCyclicChanged = true;
        }
        return true;
    }
    if (word == EM_BAT_COMMAND && count == 1)
    {
        mRecognised = true;
        mEmSeen = true;
        // "?" is a normal reply and keeps this preset. Any other text must be a number, or the
        // last known status stays.
        int battery = sSennheiserMediaControlDeviceCyclicData::BATTERY_STATUS_NONE;
        if (parameters[0] != EM_BAT_NO_STATUS && !ToSignedInt(parameters[0], battery))
            return true;
        if (battery != mCyclic.mBatteryStatus)
        {
            mCyclic.mBatteryStatus = battery;
            mCyclicChanged = true;
        }
        return true;
    }
    return false;
}

// Called after ParseEmReply has declined the word. AF and "States" set mSrSeen, the evidence for a
// transmitter that the next "Config" uses.
bool cSennheiserMediaControlCombinedDevice::ParseSrReply(const std::string &word,
                                                         const std::vector<std::string> &parameters)
{
    using namespace SennheiserMediaControlParseDetail;
    const std::size_t count = parameters.size();
    std::vector<unsigned long long> values;
    if (word == SR_SENSITIVITY_COMMAND)
    {
        mRecognised = true;
        int value = 0;
        if (OneValue(parameters, "SennheiserMediaControlCombinedDevice: Sensitivity update non-matching attributes") &&
            ToSignedInt(parameters[0], value))
            ApplyAttribute(mState.mSensitivity, static_cast<std::int32_t>(value), mReceived.mSensitivity);
        return true;
    }
    if (word == SR_MODE_COMMAND)
    {
        mRecognised = true;
        unsigned long long value = 0;
        if (OneValue(parameters, "SennheiserMediaControlCombinedDevice: Stereo Mode update non-matching attributes") &&
            ToUnsignedLong(parameters[0], value))
            ApplyAttribute(mState.mStereoMode, value != 0, mReceived.mStereoMode);
        return true;
    }
    if (word == SR_EQUALISER_COMMAND && count == 6)
    {
        mRecognised = true;
        unsigned long long on = 0;
        int bands[5] = {};
        if (!ToUnsignedLong(parameters[0], on))
            return true;
        // All six values are read before the first is stored, so a bad band leaves the whole
        // equaliser as it was. "Equalizer 1 0 2 0 -1 3" means on, low 0, low mid 2, mid 0, mid
        // high -1 and high 3.
        for (int index = 0; index < 5; ++index)
            if (!ToSignedInt(parameters[static_cast<std::size_t>(index) + 1], bands[index]))
                return true;
        const bool changed = mState.mSrEqualiserOn != (on != 0) || mState.mLow != bands[0] ||
                             mState.mLowMid != bands[1] || mState.mMid != bands[2] || mState.mMidHigh != bands[3] ||
                             mState.mHigh != bands[4];
        // As with the frequency, the six values form one attribute and raise the expected index by
        // at most one per reply.
        if (changed || !mReceived.mSrEqualiser)
        {
            mState.mSrEqualiserOn = on != 0;
            mState.mLow = bands[0];
            mState.mLowMid = bands[1];
            mState.mMid = bands[2];
            mState.mMidHigh = bands[3];
            mState.mHigh = bands[4];
            mStateChanged = true;
        }
        if (!mReceived.mSrEqualiser)
            mReceived.mSrEqualiser = true;
        else if (mPushTimeout != 0)
            ++mExpectedConfigIndex;
        return true;
    }
    if (word == SR_AF_COMMAND && count == 4)
    {
        mRecognised = true;
        mSrSeen = true;
        if (!ReadAll(parameters, values) || !Fit32(values))
            return true;
        // The order on the wire is both peaks first, then both hold values, not the two values of
        // one channel together.
        if (mCyclic.mAfPeak1 != values[0] || mCyclic.mAfPeak2 != values[1] || mCyclic.mAfPeakHold1 != values[2] ||
            mCyclic.mAfPeakHold2 != values[3])
        {
            mCyclic.mAfPeak1 = static_cast<std::uint32_t>(values[0]);
            mCyclic.mAfPeak2 = static_cast<std::uint32_t>(values[1]);
            mCyclic.mAfPeakHold1 = static_cast<std::uint32_t>(values[2]);
            mCyclic.mAfPeakHold2 = static_cast<std::uint32_t>(values[3]);
            mCyclicChanged = true;
        }
        return true;
    }
    // Taken only while the type is held valid. Once it has been found invalid this reply no longer
    // sets mSrSeen, and only a four-value "AF" can show the type to be right again.
    if (word == SR_STATES_COMMAND && mDeviceType == SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER && count == 2 &&
        mTypeValid)
    {
        mRecognised = true;
        mSrSeen = true;
        if (!ReadAll(parameters, values))
            return true;
        // The first value is only a flag and is kept as a boolean, so the 32-bit limit is checked
        // just for the second.
        const bool current = values[0] != 0;
        if (values[1] > UINT32_LIMIT)
            return true;
        if (mCyclic.mRfMuteCurrentState != current || mCyclic.mRfMuteStateForUpdateCycle != values[1])
        {
            mCyclic.mRfMuteCurrentState = current;
            mCyclic.mRfMuteStateForUpdateCycle = static_cast<std::uint32_t>(values[1]);
            mCyclicChanged = true;
        }
        return true;
    }
    return false;
}
