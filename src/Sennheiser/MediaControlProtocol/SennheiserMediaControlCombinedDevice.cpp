#include "SennheiserMediaControlCombinedDevice.h"

#include "ExternalProtocolInterfaceNetworkBase.h"
#include "SennheiserMediaControlInterfaceManager.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits>

const char *const cSennheiserMediaControlCombinedDevice::EQUALISER_SETTING_NAMES[4] = {
    "Flat", "Low cut", "Low cut and high boost", "High boost"};

namespace SennheiserMediaControlCombinedDeviceDetail
{
// Builds a complete message with its terminator.
std::string Word(const char *command, const std::string &value)
{
    std::string message(command);
    message += cSennheiserMediaControlCombinedDevice::SPACE;
    message += value;
    message += cSennheiserMediaControlCombinedDevice::CARRIAGERETURN;
    return message;
}

const char *OnOff(bool on)
{
    return on ? "1" : "0";
}
} // namespace SennheiserMediaControlCombinedDeviceDetail

// The network and the manager are held as plain pointers that this class does not delete. Either
// may be null: sending then does nothing and changes go unreported.
cSennheiserMediaControlCombinedDevice::cSennheiserMediaControlCombinedDevice(
    eSennheiserMCDeviceType type, std::string initId, cExternalProtocolInterfaceNetworkBase *network,
    cSennheiserMediaControlInterfaceManager *manager)
    : mDeviceType(type), mInitId(std::move(initId)), mNetwork(network), mManager(manager),
      mClock(&SennheiserMediaControlSystemClockMs)
{
    InitialiseBankFrequencyStore();
}

cSennheiserMediaControlCombinedDevice::~cSennheiserMediaControlCombinedDevice() = default;

void cSennheiserMediaControlCombinedDevice::InitialiseBankFrequencyStore()
{
    // This appends to the store, so a second call would add a further set of empty banks instead
    // of resetting the first.
    mBanks.insert(mBanks.end(), BANKLIST_MAX_NUMBER_OF_BANK_POSITIONS, sBank());
}

void cSennheiserMediaControlCombinedDevice::StoreDeviceNetworkAddress(const std::string &host,
                                                                      const std::string &service,
                                                                      const sockaddr_storage *address,
                                                                      unsigned addressLength,
                                                                      const std::string &numericAddress, int family)
{
    // Sending reads the address under the same mutex, so a send cannot see a half-written address.
    std::lock_guard<std::mutex> lock(mSendMutex);
    mHost = host;
    mService = service;
    mNumericAddress = numericAddress;
    mFamily = family;
    std::memset(&mAddress, 0, sizeof(mAddress));
    // A length of 0 marks that there is no address. SendBufferLocked then sends nothing, and
    // commands wait in the buffer until an address is stored or the buffer passes its limit.
    if (!address || addressLength > sizeof(mAddress))
    {
        mAddressLength = 0;
        return;
    }
    std::memcpy(&mAddress, address, addressLength);
    mAddressLength = addressLength;
}

// The pointers refer to the device's own members: they hold while the device lives, and a later
// StoreDeviceNetworkAddress changes what they point at.
void cSennheiserMediaControlCombinedDevice::GetDeviceNetworkAddress(const sockaddr_storage **address,
                                                                    const unsigned **addressLength) const
{
    if (address)
        *address = &mAddress;
    if (addressLength)
        *addressLength = &mAddressLength;
}

int cSennheiserMediaControlCombinedDevice::GetDeviceNetworkAddressString(std::string &numericAddress) const
{
    numericAddress = mNumericAddress;
    return mFamily;
}

void cSennheiserMediaControlCombinedDevice::SetDeviceName(const std::string &name)
{
    // A carriage return inside the name would end the command early and turn the rest into a
    // message of its own, so a name with any control character is dropped without notice. The
    // unsigned type matters: the UTF-8 bytes 195 and 188 pass, while as signed characters they
    // would be negative and fail the test.
    for (const unsigned char character : name)
        if (character < 32 || character == 127)
            return;
    SendMessage(SennheiserMediaControlCombinedDeviceDetail::Word(NAME_COMMAND, name));
}

void cSennheiserMediaControlCombinedDevice::SetMute(bool muted)
{
    SendMessage(SennheiserMediaControlCombinedDeviceDetail::Word(
        MUTE_COMMAND, SennheiserMediaControlCombinedDeviceDetail::OnOff(muted)));
}

// Guards commands that suit one kind of device. The result true means that the type matched and
// the command was handed to SendMessage, not that it reached the device.
bool cSennheiserMediaControlCombinedDevice::SendFor(eSennheiserMCDeviceType type, const char *command,
                                                    const std::string &value)
{
    if (mDeviceType != type)
        return false;
    SendMessage(SennheiserMediaControlCombinedDeviceDetail::Word(command, value));
    return true;
}

bool cSennheiserMediaControlCombinedDevice::SetEMSquelch(unsigned value)
{
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, EM_SQUELCH_COMMAND, ToString(value));
}

bool cSennheiserMediaControlCombinedDevice::SetEMAudioGain(int value)
{
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, EM_AF_OUT_COMMAND, ToString(value));
}

bool cSennheiserMediaControlCombinedDevice::SetEMRelativeGain(int step)
{
    // HASH sets a relative step apart from the absolute gain, which goes out under the same
    // command. A step of -2 becomes HASH followed by -2.
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, EM_AF_OUT_COMMAND, HASH + ToString(step));
}

bool cSennheiserMediaControlCombinedDevice::SetEMEqualiserSetting(eEqualiserSettings setting)
{
    // A number cast to the enumeration can lie outside it, so the range is checked before anything
    // is sent.
    if (setting < EQUALISER_FLAT || setting > EQUALISER_HIGH_BOOST)
        return false;
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER, EM_EQUALISER_COMMAND,
                   ToString(static_cast<int>(setting)));
}

bool cSennheiserMediaControlCombinedDevice::SetSRSensitivity(int value)
{
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER, SR_SENSITIVITY_COMMAND, ToString(value));
}

bool cSennheiserMediaControlCombinedDevice::SetSRRelativeSensitivity(int step)
{
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER, SR_SENSITIVITY_COMMAND, HASH + ToString(step));
}

bool cSennheiserMediaControlCombinedDevice::SetSREqualiserSetting(bool on, int low, int lowMid, int mid, int midHigh,
                                                                  int high)
{
    // The switch value comes first, then the bands from low to high: on with 1, 2, 3, 4 and 5
    // gives the values 1 1 2 3 4 5, with SPACE between them.
    std::string values = SennheiserMediaControlCombinedDeviceDetail::OnOff(on);
    for (const int band : {low, lowMid, mid, midHigh, high})
        values += SPACE + ToString(band);
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER, SR_EQUALISER_COMMAND, values);
}

// Uses the same command as the full setting but sends the switch value alone, without band values.
bool cSennheiserMediaControlCombinedDevice::SetSREqualiser(bool on)
{
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER, SR_EQUALISER_COMMAND,
                   SennheiserMediaControlCombinedDeviceDetail::OnOff(on));
}

bool cSennheiserMediaControlCombinedDevice::SetSRStereoMode(bool stereo)
{
    return SendFor(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER, SR_MODE_COMMAND,
                   SennheiserMediaControlCombinedDeviceDetail::OnOff(stereo));
}

// The caller must hold mSendMutex and have checked that the network exists and is open. Both
// callers do so.
void cSennheiserMediaControlCombinedDevice::SendBufferLocked(bool traceFailure)
{
    if (mAddressLength != 0 && !mSendBuffer.empty())
    {
        const int sent = mNetwork->SendMessageWithDestination(mSendBuffer.data(),
                                                              static_cast<unsigned>(mSendBuffer.size()),
                                                              reinterpret_cast<const sockaddr *>(&mAddress),
                                                              mAddressLength);
        // After a failed send the whole buffer is dropped, including older leftovers, so stale
        // commands are not sent later.
        if (sent < 1)
        {
            if (traceFailure)
                std::cerr << "SennheiserMediaControl: Error sending data to device" << std::endl;
            mSendBuffer.clear();
        }
        else
        {
            // If 10 of 25 bytes went out, the last 15 stay at the front for the next attempt. The
            // minimum keeps the erase within the buffer whatever count the network returns.
            const std::size_t removed = std::min<std::size_t>(static_cast<std::size_t>(sent), mSendBuffer.size());
            mSendBuffer.erase(mSendBuffer.begin(), mSendBuffer.begin() + static_cast<std::ptrdiff_t>(removed));
            // While a push awaits its reply the time stays where it was, so further commands do
            // not make the wait look shorter.
            if (!mPushAwaitingReply)
                mLastSendTime = mClock();
        }
    }
    // Text piles up while no address is stored or sends fall short. Past the limit everything
    // goes, since cutting at a byte count could leave half a command.
    if (mSendBuffer.size() > SEND_BUFFER_LIMIT)
        mSendBuffer.clear();
}

void cSennheiserMediaControlCombinedDevice::SendMessage(const std::string &message)
{
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        if (mSuppressUpdates)
        {
            // Suppression also discards what was queued earlier, so old commands do not go out
            // when it ends.
            mSendBuffer.clear();
            return;
        }
        // With the network closed the new message is lost, not queued. Text already in the buffer
        // stays.
        if (!mNetwork || !mNetwork->IsOpen())
            return;
        // New text goes behind any leftover, which keeps the commands in order and completes a
        // partly sent one first.
        mSendBuffer.insert(mSendBuffer.end(), message.begin(), message.end());
        if (mSendBuffer.empty() || mSendBuffer.back() != '\r')
            mSendBuffer.push_back('\r');
        SendBufferLocked(true);
    }
    // Set after the send, so that the push itself still stamps mLastSendTime when no earlier push
    // is waiting. The early returns above skip this, so a push that was not queued is not awaited.
    if (message.find(PUSH_COMMAND) != std::string::npos)
        mPushAwaitingReply = true;
}

// Offers leftover bytes again without tracing a failure. The result true means that bytes remain
// and another call is needed; false covers an emptied buffer, suppression and a closed network.
bool cSennheiserMediaControlCombinedDevice::ProcessMessageForNetwork()
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    if (mSendBuffer.empty() || !mNetwork || !mNetwork->IsOpen())
        return false;
    if (mSuppressUpdates)
    {
        mSendBuffer.clear();
        return false;
    }
    SendBufferLocked(false);
    return !mSendBuffer.empty();
}

std::size_t cSennheiserMediaControlCombinedDevice::SendBufferSize() const
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    return mSendBuffer.size();
}

// Splits at every separator, so two in a row give an empty token: "A  B" becomes "A", "" and "B".
// The last token is added even when empty, so the result holds at least one token for any input.
std::vector<std::string> cSennheiserMediaControlCombinedDevice::AsciiTokeniser(const char *begin, const char *end,
                                                                              char separator,
                                                                              bool skipLeadingBlanks)
{
    std::vector<std::string> tokens;
    const char *at = begin;
    // Bytes below 33 include blanks and line feeds, so a line feed left after the previous
    // carriage return does not end up in the first token.
    if (skipLeadingBlanks)
        while (at < end && static_cast<unsigned char>(*at) < 33)
            ++at;
    std::string current;
    for (; at < end; ++at)
    {
        if (*at == separator)
        {
            tokens.push_back(current);
            current.clear();
        }
        else
            current += *at;
    }
    tokens.push_back(current);
    return tokens;
}

// Handles a datagram message by message. "A 1", "B 2" and "C" with a carriage return after the
// first two gives two parsed messages; the unfinished "C" is dropped and not joined to the next
// datagram.
void cSennheiserMediaControlCombinedDevice::HandleSennheiserMessage(const std::vector<unsigned char> &datagram,
                                                                    long long)
{
    const char *const data = reinterpret_cast<const char *>(datagram.data());
    const char *const end = data + datagram.size();
    const char *start = data;
    while (start < end)
    {
        const char *terminator =
            static_cast<const char *>(std::memchr(start, '\r', static_cast<std::size_t>(end - start)));
        if (!terminator)
            return;
        const std::vector<std::string> tokens = AsciiTokeniser(start, terminator, ' ', true);
        mRecognised = false;
        // Parsing runs under the lock and notes here what must follow. Those steps run after the
        // unlock, as they send or call the manager.
        sDeferred deferred;
        {
            std::lock_guard<std::mutex> lock(mStateMutex);
            ParseDeviceSpecificMessage(tokens, deferred);
        }
        // Any terminated message shows that the device is alive, even one that is not recognised,
        // so the supervision flags are cleared without regard to its content.
        mPushAwaitingReply = false;
        mNotResponding = false;
        mFirstCycleMiss = false;
        ReportChanges();
        // The request first, built as the device stood before the type check.
        if (deferred.mRequestConfiguration)
            RequestConfigurationAttributeStateUpdate(deferred.mRequestTypeValid);
        if (deferred.mReportTypeValid && mManager)
            mManager->HandleValidTypeUpdateFromDevice(mInitId, mTypeValid);
        if (!mRecognised)
        {
            std::string line = "SennheiserMediaControlDeviceCombined: Received unrecognised message: ";
            for (const std::string &token : tokens)
                line += token + " ";
            std::cerr << line << std::endl;
        }
        start = terminator + 1;
    }
}

void cSennheiserMediaControlCombinedDevice::ReportChanges()
{
    bool stateChanged = false;
    bool cyclicChanged = false;
    bool warningsChanged = false;
    sSennheiserMediaControlDeviceStateData state;
    sSennheiserMediaControlDeviceCyclicData cyclic;
    std::string warnings;
    {
        // The swap takes and clears the flags in the same locked step as the copies, so one change
        // is reported once, and a change parsed later raises its flag again. The manager is called
        // on the copies without the lock, so it may use this device's getters, which lock the same
        // mutex.
        std::lock_guard<std::mutex> lock(mStateMutex);
        std::swap(stateChanged, mStateChanged);
        std::swap(cyclicChanged, mCyclicChanged);
        std::swap(warningsChanged, mWarningsChanged);
        state = mState;
        cyclic = mCyclic;
        warnings = mWarnings;
    }
    if (!mManager)
        return;
    if (stateChanged)
        mManager->HandleStateDataUpdateFromDevice(mInitId, state, false);
    if (cyclicChanged)
        mManager->HandleCyclicDataUpdateFromDevice(mInitId, cyclic, false);
    if (warningsChanged)
        mManager->HandleStatusMessageUpdateFromDevice(mInitId, warnings);
}

// Forgets what has been received so that it counts as new again. Apart from mFlag, the stored
// state values stay, and the type is taken as valid until a check says otherwise.
void cSennheiserMediaControlCombinedDevice::ResetState()
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    mState.mFlag = false;
    mReceived = sReceivedFlags();
    mEmSeen = false;
    mSrSeen = false;
    mTypeValid = true;
}

// Returns a copy made under the lock, so the caller sees one consistent state that later messages
// do not change.
sSennheiserMediaControlDeviceStateData cSennheiserMediaControlCombinedDevice::GetDeviceState() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mState;
}

sSennheiserMediaControlDeviceCyclicData cSennheiserMediaControlCombinedDevice::GetDeviceCyclicData() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mCyclic;
}

std::string cSennheiserMediaControlCombinedDevice::GetWarnings() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mWarnings;
}

std::vector<cSennheiserMediaControlCombinedDevice::sBank> cSennheiserMediaControlCombinedDevice::GetBanks() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mBanks;
}

std::vector<cSennheiserMediaControlCombinedDevice::sFrequencyRange>
cSennheiserMediaControlCombinedDevice::GetAvailableFrequencies() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mAvailableFrequencies;
}

std::string cSennheiserMediaControlCombinedDevice::ToString(int value)
{
    return std::to_string(value);
}

std::string cSennheiserMediaControlCombinedDevice::ToString(unsigned value)
{
    return std::to_string(value);
}

bool cSennheiserMediaControlCombinedDevice::ToUnsignedLong(const std::string &text, unsigned long long &value)
{
    // The largest 64-bit value has 20 digits, so longer text is refused, even if it is only padded
    // with zeros. `value` is written on success alone.
    if (text.empty() || text.size() > 20)
        return false;
    unsigned long long result = 0;
    for (const char character : text)
    {
        if (character < '0' || character > '9')
            return false;
        const unsigned digit = static_cast<unsigned>(character - '0');
        // Tests before multiplying, because unsigned overflow would wrap unnoticed. After
        // 1844674407370955161 a final 5 gives the exact maximum and passes, while a final 6 lowers
        // the bound to 1844674407370955160 and is refused.
        if (result > (std::numeric_limits<unsigned long long>::max() - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    value = result;
    return true;
}

// Accepts one leading sign. A sign alone leaves empty text and a second sign is no digit, so "-"
// and "+-5" both fail in ToUnsignedLong.
bool cSennheiserMediaControlCombinedDevice::ToSignedInt(const std::string &text, int &value)
{
    const bool negative = !text.empty() && text[0] == '-';
    const bool signedText = !text.empty() && (text[0] == '-' || text[0] == '+');
    unsigned long long magnitude = 0;
    if (!ToUnsignedLong(signedText ? text.substr(1) : text, magnitude))
        return false;
    // The negative range reaches one further: with a 32-bit int, -2147483648 passes and 2147483648
    // does not.
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(std::numeric_limits<int>::max()) + 1
                 : static_cast<unsigned long long>(std::numeric_limits<int>::max());
    if (magnitude > limit)
        return false;
    // Negated in the wider type, because the magnitude of the lowest int does not fit into an int.
    value = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    return true;
}
