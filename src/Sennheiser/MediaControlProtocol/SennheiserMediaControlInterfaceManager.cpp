/*
 * Keeps the list of devices that share one UDP socket and carries their traffic and reports
 * between the network and the owner's callback. Ticks let the devices send, timer events let them
 * check their timeouts, and a received datagram goes to the devices whose IP address matches its
 * sender. What a device reports comes back through the Handle...FromDevice methods and is
 * forwarded while Reporting() holds. One non-recursive mutex guards the device list and the send
 * buffer, and the network endpoint is swapped under it. An endpoint has to exist before a device
 * can be added, because the address lookup goes through it.
 */
#include "SennheiserMediaControlInterfaceManager.h"

#include "ExternalProtocolPolledConnectionHandlerPosix.h"
#include "ExternalProtocolTrace.h"
#include "ExternalProtocolUDPSocketPosixServer.h"
#include "SennheiserMediaControlInitString.h"
#include "SennheiserMediaControlInterfaceBase.h"

#include <cstring>
#include <iostream>
#include <netinet/in.h>

namespace SennheiserMediaControlInterfaceManagerDetail
{
// Traced for a string with too few fields and for a device whose name or address is refused; the
// %s takes the text concerned.
constexpr const char *DECODE_ERROR =
    "CSennheiserMediaControlDeviceManager: Error decoding initialisation string to create new device: %s";

// The same IP address: the 4-byte one when both are IPv4, else the 16-byte one.
bool SameIpAddress(const sockaddr_storage &device, unsigned deviceLength, const sockaddr_storage &sender,
                   unsigned senderLength)
{
    // Ports are not compared, so a datagram sent from another port of the same host still matches.
    // The lengths are checked first so that only address bytes which were really filled in are
    // read.
    if (device.ss_family == AF_INET && sender.ss_family == AF_INET && deviceLength >= sizeof(sockaddr_in) &&
        senderLength >= sizeof(sockaddr_in))
        return reinterpret_cast<const sockaddr_in &>(device).sin_addr.s_addr ==
               reinterpret_cast<const sockaddr_in &>(sender).sin_addr.s_addr;
    if (device.ss_family == AF_INET6 && sender.ss_family == AF_INET6 && deviceLength >= sizeof(sockaddr_in6) &&
        senderLength >= sizeof(sockaddr_in6))
        return std::memcmp(&reinterpret_cast<const sockaddr_in6 &>(device).sin6_addr,
                           &reinterpret_cast<const sockaddr_in6 &>(sender).sin6_addr, sizeof(in6_addr)) == 0;
    // Mixed families end here: an IPv4 address does not match its IPv4-mapped IPv6 form.
    return false;
}
} // namespace SennheiserMediaControlInterfaceManagerDetail

// The threads start in the body, when every member has been initialised, because their events call
// back into this object. No socket exists yet; Initialise or OpenNetworkInterface opens one.
cSennheiserMediaControlInterfaceManager::cSennheiserMediaControlInterfaceManager(
    cSennheiserMediaControlInterfaceBase *callBack, unsigned maximumDevices, bool loopbackOnly)
    : mCallBack(callBack), mLoopbackOnly(loopbackOnly),
      mTickManager(new cExternalProtocolPolledConnectionHandlerPosix(this, DEFAULT_TICK_INTERVAL_MS)),
      mMaximumDevices(maximumDevices),
      mAvailableDeviceTypes(SennheiserMCDeviceTypeText(SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER) + "," +
                            SennheiserMCDeviceTypeText(SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER))
{
    mTickManager->SetTickInterval(static_cast<int>(mTickInterval));
    mTickManager->SetTimerInterval(static_cast<int>(mTimerInterval));
    StartThreads();
}

// Both threads stop first, so that no tick, timer or socket event runs while the members are taken
// apart. The closed state is reported even when no interface was ever opened.
cSennheiserMediaControlInterfaceManager::~cSennheiserMediaControlInterfaceManager()
{
    mTickManager->StopTimerThread();
    mTickManager->StopTickThread();
    if (mNetworkInterface)
    {
        mTickManager->RemoveResourceHandleFromReadReadyMonitorList(mNetworkHandle);
        mTickManager->RemoveResourceHandleFromSendReadyMonitorList(mNetworkHandle);
        mNetworkInterface->CloseInterface();
        mNetworkHandle = -1;
    }
    if (Reporting())
        mCallBack->HandleManagerConnectionStateUpdate(false);
    // The order matters: the tick manager was given a pointer to this object, and the devices keep
    // plain pointers to their endpoints, so the devices go before the current and the retired
    // interfaces.
    mTickManager.reset();
    mDevices.clear();
    mNetworkInterface.reset();
    mRetiredInterfaces.clear();
}

// A tick thread that already runs counts as success, even if RunTickThread returns false. The
// outcome for the timer thread is not part of the result, since only the tick thread matters for
// reading the socket.
bool cSennheiserMediaControlInterfaceManager::StartThreads()
{
    mTickThreadRunning = mTickManager->RunTickThread() || mTickManager->IsTickThreadRunning();
    mTickManager->RunTimerThread();
    return mTickThreadRunning;
}

// Returns true only when the socket is in the poll set and the loop runs. `mHandlePolled` keeps
// one handle from being added twice; RetireNetworkInterface clears it so that the next socket is
// added afresh. Calling this again after a later start of the threads is therefore harmless.
bool cSennheiserMediaControlInterfaceManager::PollNetworkInterface()
{
    // A socket in the poll set of a loop that does not run is never read:
    // it waits there until a start of the tick thread succeeds.
    if (!mHandlePolled && mTickThreadRunning && mNetworkHandle >= 0)
    {
        mTickManager->AddResourceHandleToReadReadyMonitorList(mNetworkHandle);
        mHandlePolled = true;
    }
    return mHandlePolled && mTickThreadRunning;
}

void cSennheiserMediaControlInterfaceManager::StopThreads()
{
    mTickManager->StopTickThread();
    mTickManager->StopTimerThread();
}

// The result of the opening is not returned here; the owner learns it from
// HandleManagerConnectionStateUpdate.
void cSennheiserMediaControlInterfaceManager::Initialise(const std::string &port, const std::string &name)
{
    mInitialisePort = port;
    mInitialiseName = name;
    OpenNetworkInterface(port);
}

// Replaces the current endpoint, even when the new one fails to open: the handle is then -1 and
// false is reported. A socket that opened while the tick thread does not run also gives false,
// since nothing would read it.
bool cSennheiserMediaControlInterfaceManager::OpenNetworkInterface(const std::string &port)
{
    mInterfacePort = port;
    std::unique_ptr<cExternalProtocolUDPSocketPosixServer> server(
        new cExternalProtocolUDPSocketPosixServer(std::vector<std::string>{port}));
    server->SetLoopbackOnly(mLoopbackOnly);
    const int handle = server->OpenInterface(true);
    const bool opened = handle != -1;
    {
        // Sending and receiving use the endpoint under this lock, so they see either the old one
        // or the new one, never a half-made swap. The block ends before the owner is called.
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        RetireNetworkInterface();
        mNetworkInterface = std::move(server);
        mNetworkHandle = opened ? handle : -1;
    }
    const bool open = PollNetworkInterface();
    if (Reporting())
        mCallBack->HandleManagerConnectionStateUpdate(open);
    return open;
}

// The caller must hold mDeviceListMutex, as the device list is read here. Afterwards
// mNetworkInterface is null on both paths, and the handle of -1 makes socket events for the old
// descriptor fail their check.
void cSennheiserMediaControlInterfaceManager::RetireNetworkInterface()
{
    if (!mNetworkInterface)
        return;
    mNetworkInterface->CloseInterface();
    mNetworkHandle = -1;
    mHandlePolled = false;
    // Devices keep a plain pointer to the endpoint they were made with: a
    // closed one stays until they have gone.
    if (mDevices.empty())
        mNetworkInterface.reset();
    else
        mRetiredInterfaces.push_back(std::move(mNetworkInterface));
}

// The handle leaves both poll lists before the socket is closed, because the system may give a
// closed descriptor's number to something else. The closed state is reported even if there was
// nothing to close.
void cSennheiserMediaControlInterfaceManager::CloseNetworkInterface()
{
    if (mNetworkInterface)
    {
        const int handle = mNetworkHandle;
        mTickManager->RemoveResourceHandleFromReadReadyMonitorList(handle);
        mTickManager->RemoveResourceHandleFromSendReadyMonitorList(handle);
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        RetireNetworkInterface();
    }
    if (Reporting())
        mCallBack->HandleManagerConnectionStateUpdate(false);
}

// The push timeout is in seconds, the other two in milliseconds. With a push timeout, the timer
// runs four times per push cycle: a timeout of 10 and a cycle of 1000 give a timer interval of
// 250. A cycle below 4 would divide to 0, so the default tick interval is used instead. Without a
// timeout the timer takes the whole cycle time, or its own default when that is 0.
void cSennheiserMediaControlInterfaceManager::SetUpdateIntervals(unsigned tickIntervalMs, unsigned pushTimeoutS,
                                                                 unsigned pushCycleTimeMs)
{
    mTickInterval = tickIntervalMs;
    mPushTimeout = pushTimeoutS;
    mPushCycleTime = pushCycleTimeMs;
    if (pushTimeoutS == 0)
        mTimerInterval = pushCycleTimeMs != 0 ? pushCycleTimeMs : DEFAULT_TIMER_INTERVAL_MS;
    else
        mTimerInterval = pushCycleTimeMs / 4 != 0 ? pushCycleTimeMs / 4 : DEFAULT_TICK_INTERVAL_MS;
    mTickManager->SetTickInterval(static_cast<int>(mTickInterval));
    {
        // Devices already in the list get the new settings here; one added later gets them from
        // RefreshDevice.
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        for (const auto &device : mDevices)
            device->SetAttributeUpdateSettings(mPushTimeout, mPushCycleTime, true, true, true);
    }
    mTickManager->SetTimerInterval(static_cast<int>(mTimerInterval));
}

// Sets the flag before anything else, so that AssignDevice and SendMessage turn calls away from
// then on. The lock is released before StopThreads, because a tick or timer event under way needs
// it to finish.
void cSennheiserMediaControlInterfaceManager::SetSuppressSennheiserUpdates(bool suppress)
{
    mSuppressUpdates = suppress;
    {
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        for (const auto &device : mDevices)
            device->SetSuppressSennheiserUpdates(suppress);
    }
    if (suppress)
    {
        StopThreads();
        return;
    }
    // StopThreads leaves mTickThreadRunning as it was, so this is the state from before the pause.
    // A socket that was polled then and is again now causes no report; one that waited for a tick
    // thread which only now starts is reported as open.
    const bool wasOpen = mHandlePolled && mTickThreadRunning;
    StartThreads();
    const bool open = PollNetworkInterface();
    if (open != wasOpen && mNetworkInterface && Reporting())
        mCallBack->HandleManagerConnectionStateUpdate(open);
}

// The device is stored under the canonical init id from the decoding, not under the text given
// here, so later calls must use that id. While updates are suppressed, or when the string does not
// decode, the owner gets no assigned report; only a malformed string is traced.
void cSennheiserMediaControlInterfaceManager::AssignDevice(const std::string &initString)
{
    if (mSuppressUpdates)
        return;
    sSennheiserMediaControlInitString decoded;
    const eSennheiserMediaControlInitStringResult result = DecodeSennheiserMediaControlInitString(initString, decoded);
    if (result == SENNHEISER_MC_INIT_STRING_MALFORMED)
    {
        ExternalProtocolTrace::DebugErrTrace(
            __FILE__, __LINE__, SennheiserMediaControlInterfaceManagerDetail::DECODE_ERROR, initString.c_str());
        return;
    }
    if (result != SENNHEISER_MC_INIT_STRING_DECODED)
        return;
    AddNewMediaControlDevice(decoded.mInitId, decoded.mType, decoded.mAddress, decoded.mPort);
}

// The caller must hold mDeviceListMutex. The zero timeout and cycle time last just for the
// request; the second call then puts the manager's current values in force, which is also how a
// new device first gets them.
void cSennheiserMediaControlInterfaceManager::RefreshDevice(cSennheiserMediaControlCombinedDevice &device)
{
    device.SetAttributeUpdateSettings(0, 0, true, true, true);
    device.RequestConfigurationAttributeStateUpdate();
    device.SetAttributeUpdateSettings(mPushTimeout, mPushCycleTime, true, true, true);
}

// Returns true when a device with this init id is in the list afterwards. One that is there
// already is only refreshed, and the type, address and port given are not applied to it. The lock
// is taken twice, with the lookup in between, so a slow name lookup does not hold up ticks and
// received messages.
bool cSennheiserMediaControlInterfaceManager::AddNewMediaControlDevice(const std::string &initId,
                                                                       eSennheiserMCDeviceType type,
                                                                       const std::string &address,
                                                                       const std::string &port)
{
    bool result = false;
    bool connected = false;
    bool found = false;
    bool room = false;
    {
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        for (const auto &device : mDevices)
            if (device->GetInitId() == initId)
            {
                found = true;
                connected = device->IsConnected();
                RefreshDevice(*device);
                result = true;
            }
        room = mDevices.size() < mMaximumDevices;
    }
    // A full list takes no device, and nothing is looked up for it.
    if (!found && room)
    {
        sSennheiserMediaControlInitString peer;
        peer.mType = type;
        peer.mInitId = initId;
        peer.mAddress = address;
        peer.mPort = port;
        // The address is looked up first, outside the list's lock, so a
        // host name resolves; the checks then hold for the address it gave.
        sockaddr_storage resolved{};
        unsigned length = 0;
        std::string numeric;
        int family = 0;
        // Checked ahead of the lookup, so that a text which can't be a host is not passed to it.
        bool acceptable = SennheiserMediaControlPeerNameAcceptable(peer);
        bool lookedUp = false;
        if (acceptable && mNetworkInterface)
        {
            lookedUp = mNetworkInterface->LookupDeviceNetworkAddress(address, port, &resolved, &length, numeric,
                                                                     family, true);
            // A failed lookup keeps `acceptable` true, so it leaves no decode error in the trace,
            // but the test of `lookedUp` below still stops the device from being made. The same
            // holds when there is no network interface.
            acceptable = !lookedUp || SennheiserMediaControlPeerAddressAcceptable(numeric, mLoopbackOnly);
        }
        if (!acceptable)
            ExternalProtocolTrace::DebugErrTrace(__FILE__, __LINE__,
                                                 SennheiserMediaControlInterfaceManagerDetail::DECODE_ERROR,
                                                 initId.c_str());
        if (acceptable && lookedUp)
        {
            std::unique_ptr<cSennheiserMediaControlCombinedDevice> device(
                new cSennheiserMediaControlCombinedDevice(type, initId, mNetworkInterface.get(), this));
            device->StoreDeviceNetworkAddress(address, port, &resolved, length, numeric, family);
            device->SetSuppressSennheiserUpdates(mSuppressUpdates);
            std::lock_guard<std::mutex> lock(mDeviceListMutex);
            // Counted again, because another thread may have filled the list during the lookup. If
            // so, the new device is destroyed at the end of this scope and the result stays false.
            if (mDevices.size() < mMaximumDevices)
            {
                // Read before the move, which leaves `device` null.
                connected = device->IsConnected();
                mDevices.push_back(std::move(device));
                RefreshDevice(*mDevices.back());
                result = true;
            }
        }
    }
    // Outside the lock, since RequestDeviceState takes the same mutex and would block on it for
    // good. The owner hears of the assignment first, failed ones included, and the state request
    // follows; with no matching device it does nothing.
    if (Reporting())
    {
        mCallBack->HandleDeviceAssignedUpdate(initId, type, connected, result);
        RequestDeviceState(initId);
    }
    return result;
}

// A numeric address may fit several devices, for example two on one host with different ports; all
// of them are removed, with a single report that carries the id as given.
void cSennheiserMediaControlInterfaceManager::UnassignDevice(const std::string &id)
{
    bool removed = false;
    {
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        for (auto at = mDevices.begin(); at != mDevices.end();)
        {
            std::string numeric;
            (*at)->GetDeviceNetworkAddressString(numeric);
            if ((*at)->GetInitId() == id || numeric == id)
            {
                // erase returns the element after the removed one, so the iterator moves on only
                // in the other branch.
                at = mDevices.erase(at);
                removed = true;
            }
            else
                ++at;
        }
    }
    if (Reporting())
        mCallBack->HandleDeviceRemovedUpdate(id, removed);
}

// The ids are copied before the list is cleared, because they are needed for the reports, which
// are made one per device after the lock is released.
void cSennheiserMediaControlInterfaceManager::UnassignAllDevices()
{
    std::vector<std::string> initIds;
    {
        std::lock_guard<std::mutex> lock(mDeviceListMutex);
        for (const auto &device : mDevices)
            initIds.push_back(device->GetInitId());
        mDevices.clear();
    }
    if (!Reporting())
        return;
    for (const std::string &initId : initIds)
        mCallBack->HandleDeviceRemovedUpdate(initId, true);
}

// Like the removal, takes an init id or a numeric address and serves each device that matches. An
// id that fits none is passed over without a report.
void cSennheiserMediaControlInterfaceManager::RequestDeviceState(const std::string &id)
{
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    for (const auto &device : mDevices)
    {
        std::string numeric;
        device->GetDeviceNetworkAddressString(numeric);
        if (device->GetInitId() == id || numeric == id)
            device->RequestConfigurationAttributeStateUpdate();
    }
}

// Runs `operation` on each device with this init id, under the list's lock, so the operation must
// not call a method of this class that takes the lock again. Without a match the result is the
// value-initialised one, false for bool; with several, the last one counts.
template <typename tResult, typename tOperation>
tResult cSennheiserMediaControlInterfaceManager::ForEachWithInitId(const std::string &initId, tOperation operation)
{
    tResult result{};
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    for (const auto &device : mDevices)
        if (device->GetInitId() == initId)
            result = operation(*device);
    return result;
}

// The true returned by the operation only satisfies the template and is dropped, so an unknown
// init id goes unnoticed by the caller.
void cSennheiserMediaControlInterfaceManager::SetDeviceName(const std::string &initId, const std::string &name)
{
    ForEachWithInitId<bool>(initId, [&](cSennheiserMediaControlCombinedDevice &device) {
        device.SetDeviceName(name);
        return true;
    });
}

void cSennheiserMediaControlInterfaceManager::SetMute(const std::string &initId, bool muted)
{
    ForEachWithInitId<bool>(initId, [&](cSennheiserMediaControlCombinedDevice &device) {
        device.SetMute(muted);
        return true;
    });
}

// False means either that no device has this init id or that the device itself returned false; the
// caller can't tell which. The other setters that return bool work the same way.
bool cSennheiserMediaControlInterfaceManager::SetEMSquelch(const std::string &initId, unsigned value)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetEMSquelch(value); });
}

bool cSennheiserMediaControlInterfaceManager::SetEMAudioGain(const std::string &initId, int value)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetEMAudioGain(value); });
}

bool cSennheiserMediaControlInterfaceManager::SetEMRelativeGain(const std::string &initId, int step)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetEMRelativeGain(step); });
}

bool cSennheiserMediaControlInterfaceManager::SetEMEqualiserSetting(
    const std::string &initId, cSennheiserMediaControlCombinedDevice::eEqualiserSettings setting)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetEMEqualiserSetting(setting); });
}

bool cSennheiserMediaControlInterfaceManager::SetSRSensitivity(const std::string &initId, int value)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetSRSensitivity(value); });
}

bool cSennheiserMediaControlInterfaceManager::SetSRRelativeSensitivity(const std::string &initId, int step)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetSRRelativeSensitivity(step); });
}

// The switch and the five bands go to the device in one call under one lock, so no tick can run
// between them. SetSREqualiser passes the switch alone.
bool cSennheiserMediaControlInterfaceManager::SetSREqualiserSetting(const std::string &initId, bool on, int low,
                                                                    int lowMid, int mid, int midHigh, int high)
{
    return ForEachWithInitId<bool>(initId, [&](cSennheiserMediaControlCombinedDevice &device) {
        return device.SetSREqualiserSetting(on, low, lowMid, mid, midHigh, high);
    });
}

bool cSennheiserMediaControlInterfaceManager::SetSREqualiser(const std::string &initId, bool on)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetSREqualiser(on); });
}

bool cSennheiserMediaControlInterfaceManager::SetSRStereoMode(const std::string &initId, bool stereo)
{
    return ForEachWithInitId<bool>(
        initId, [&](cSennheiserMediaControlCombinedDevice &device) { return device.SetSRStereoMode(stereo); });
}

// Hands the command to the device's own SendMessage, whereas SendMessage of this class writes to
// the socket directly.
void cSennheiserMediaControlInterfaceManager::ProcessUIMessage(const std::string &initId, const std::string &command)
{
    ForEachWithInitId<bool>(initId, [&](cSennheiserMediaControlCombinedDevice &device) {
        device.SendMessage(command);
        return true;
    });
}

// The lock is held while the text is written, so ticks and received messages wait for the output.
void cSennheiserMediaControlInterfaceManager::LogDeviceState(const std::string &initId)
{
    ForEachWithInitId<bool>(initId, [&](cSennheiserMediaControlCombinedDevice &device) {
        device.LogDeviceState(std::cout);
        return true;
    });
}

void cSennheiserMediaControlInterfaceManager::SendMessage(const std::string &initId, const std::string &command)
{
    if (mSuppressUpdates)
        return;
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    // Tested before anything is put into the buffer, so a command given while the socket is closed
    // is dropped, not kept for later.
    if (!mNetworkInterface || !mNetworkInterface->IsOpen())
        return;
    for (const auto &device : mDevices)
    {
        if (device->GetInitId() != initId || !device->HasNetworkAddress())
            continue;
        mSendBuffer.insert(mSendBuffer.end(), command.begin(), command.end());
        // Ends the command with one carriage return: "Mute 1" gets it added, "Mute 1\r" stays as
        // it is. An empty command on an empty buffer becomes a lone carriage return.
        if (mSendBuffer.empty() || mSendBuffer.back() != '\r')
            mSendBuffer.push_back('\r');
        const sockaddr_storage *address = nullptr;
        const unsigned *length = nullptr;
        device->GetDeviceNetworkAddress(&address, &length);
        const int sent = mNetworkInterface->SendMessageWithDestination(
            mSendBuffer.data(), static_cast<unsigned>(mSendBuffer.size()), reinterpret_cast<const sockaddr *>(address),
            *length);
        // An error or nothing sent drops the buffered text; there is no retry.
        if (sent <= 0)
            mSendBuffer.clear();
        else
        {
            // The count is capped at the buffer's size, which keeps the end of the erased range
            // inside it.
            mSendBuffer.erase(mSendBuffer.begin(),
                              mSendBuffer.begin() +
                                  static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(sent),
                                                                                    mSendBuffer.size())));
            if (mSendBuffer.size() > cSennheiserMediaControlCombinedDevice::SEND_BUFFER_LIMIT)
                mSendBuffer.clear();
        }
    }
}

// The result of each device is ignored here, as the next tick calls it again anyway;
// SendBufferReadyEvent does use it.
void cSennheiserMediaControlInterfaceManager::TickEvent()
{
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    for (const auto &device : mDevices)
        device->ProcessMessageForNetwork();
}

// How often this runs follows from SetUpdateIntervals, so timeouts are noticed with the precision
// of the timer interval.
void cSennheiserMediaControlInterfaceManager::TimerEvent()
{
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    for (const auto &device : mDevices)
        device->CheckAttributeTimeout();
}

// An event for a socket that has since been replaced or closed fails the comparison, and the test
// for negative values keeps a handle of -1 from matching. Each device that returns true has the
// descriptor put back on the send-ready list for another round.
void cSennheiserMediaControlInterfaceManager::SendBufferReadyEvent(int descriptor)
{
    if (descriptor < 0 || descriptor != mNetworkHandle)
        return;
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    for (const auto &device : mDevices)
        if (device->ProcessMessageForNetwork())
            mTickManager->AddResourceHandleToSendReadyMonitorList(descriptor);
}

// Reads one datagram and gives it to each device at the sender's IP address. Devices on one host
// all receive it, since ports are not compared, and a datagram from an unknown sender is read and
// dropped.
void cSennheiserMediaControlInterfaceManager::ReadBufferMessageReceivedEvent(int descriptor, long long receiveTime)
{
    if (descriptor < 0 || descriptor != mNetworkHandle)
        return;
    unsigned char buffer[RECEIVE_BUFFER_SIZE];
    sockaddr_storage sender{};
    static_assert(sizeof(sockaddr_storage) >= ADDRESS_ROOM, "the sender's address needs its room");
    // Goes in as the room for the address and comes back as the length in use, which SameIpAddress
    // then checks.
    unsigned senderLength = ADDRESS_ROOM;
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    // The descriptor was compared before the lock was taken, so the endpoint may have been retired
    // in between.
    if (!mNetworkInterface)
        return;
    const int received = mNetworkInterface->GetMessageWithSenderInfo(buffer, sizeof(buffer),
                                                                     reinterpret_cast<sockaddr *>(&sender),
                                                                     &senderLength);
    // A datagram that fills the whole buffer may have been cut short, so it is dropped; the
    // longest one accepted is a byte shorter than the buffer.
    if (received < 1 || received >= static_cast<int>(RECEIVE_BUFFER_SIZE))
        return;
    for (const auto &device : mDevices)
    {
        if (!device->HasNetworkAddress())
            continue;
        const sockaddr_storage *address = nullptr;
        const unsigned *length = nullptr;
        device->GetDeviceNetworkAddress(&address, &length);
        if (!SennheiserMediaControlInterfaceManagerDetail::SameIpAddress(*address, *length, sender, senderLength))
            continue;
        // Each device gets its own copy, holding only the bytes received.
        device->HandleSennheiserMessage(std::vector<unsigned char>(buffer, buffer + received), receiveTime);
    }
}

// Only writes to the error stream: the descriptor stays in the poll set and the owner is not told.
void cSennheiserMediaControlInterfaceManager::TickPollErrorEvent(int descriptor, int returnedEvents,
                                                                 std::string description)
{
    std::cerr << "SennheiserMediaControlDeviceManager: Received error [" << description << ", " << returnedEvents
              << "] for Resource Id [" << descriptor << "]" << std::endl;
}

// This and the following forwarders take no lock, because a device may report from within a tick
// or a received message, when the list's mutex is already held by the same thread.
void cSennheiserMediaControlInterfaceManager::HandleStatusMessageUpdateFromDevice(const std::string &initId,
                                                                                  const std::string &text)
{
    if (Reporting())
        mCallBack->HandleStatusMessageUpdate(initId, text);
}

void cSennheiserMediaControlInterfaceManager::HandleConnectionStateUpdateFromDevice(const std::string &initId,
                                                                                    bool connected)
{
    if (Reporting())
        mCallBack->HandleDeviceConnectionStateUpdate(initId, connected);
}

void cSennheiserMediaControlInterfaceManager::HandleValidTypeUpdateFromDevice(const std::string &initId, bool valid)
{
    if (Reporting())
        mCallBack->HandleDeviceTypeValidUpdate(initId, valid);
}

// The record comes by reference but the owner's handler takes it by value, so what the owner gets
// is a copy made during this call.
void cSennheiserMediaControlInterfaceManager::HandleStateDataUpdateFromDevice(
    const std::string &initId, const sSennheiserMediaControlDeviceStateData &state, bool sendAll)
{
    if (Reporting())
        mCallBack->HandleStateDataUpdate(initId, state, sendAll);
}

void cSennheiserMediaControlInterfaceManager::HandleCyclicDataUpdateFromDevice(
    const std::string &initId, const sSennheiserMediaControlDeviceCyclicData &cyclic, bool sendAll)
{
    if (Reporting())
        mCallBack->HandleCyclicDataUpdate(initId, cyclic, sendAll);
}

// The count holds only for the moment of the call; another thread may add or remove devices as
// soon as the lock is released.
std::size_t cSennheiserMediaControlInterfaceManager::DeviceCount() const
{
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    return mDevices.size();
}

std::vector<std::string> cSennheiserMediaControlInterfaceManager::DeviceInitIds() const
{
    std::vector<std::string> initIds;
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    for (const auto &device : mDevices)
        initIds.push_back(device->GetInitId());
    return initIds;
}

// Asks the system for the port the socket is bound to, so opening with port "0" gives the one
// really chosen. A result of 0 means no open socket, a failed query or an address family other
// than IPv4 and IPv6.
unsigned short cSennheiserMediaControlInterfaceManager::LocalPort() const
{
    std::lock_guard<std::mutex> lock(mDeviceListMutex);
    if (!mNetworkInterface || mNetworkHandle < 0)
        return 0;
    sockaddr_storage local{};
    socklen_t length = sizeof(local);
    if (getsockname(mNetworkHandle, reinterpret_cast<sockaddr *>(&local), &length) != 0)
        return 0;
    if (local.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(local).sin_port);
    if (local.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(local).sin6_port);
    return 0;
}
