// The top of the media control stack: owns the UDP interface, the tick
// manager and the device objects, creates devices from init strings, hands
// every datagram to the devices at its sender's IP address and reports
// everything to one call-back.
//
// Threads: the creating thread calls every public operation but the tick
// receiver's; the tick manager's tick thread and timer thread call those.
// The device-list lock (not recursive) guards the list and every call into
// a device; reports triggered by replies, time-outs and state requests run
// under it, so a call-back must never call back into this manager.
#pragma once

#include "ExternalProtocolTick.h"
#include "SennheiserMCDeviceType.h"
#include "SennheiserMediaControlCombinedDevice.h"
#include "SennheiserMediaControlDeviceData.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class cExternalProtocolInterfaceNetworkBase;
class cExternalProtocolPolledConnectionHandlerPosix;
class cSennheiserMediaControlInterfaceBase;

class cSennheiserMediaControlInterfaceManager : public cExternalProtocolTick
{
public:
    static constexpr const char *NEW_DEVICE_ASSIGNED = "DeviceAdded";
    static constexpr const char *NEW_DEVICE_ASSIGNED_FAILED = "DeviceAddFailed";
    static constexpr unsigned DEFAULT_TICK_INTERVAL_MS = 50;
    static constexpr unsigned DEFAULT_PUSH_TIMEOUT_S = 0;
    static constexpr unsigned DEFAULT_PUSH_CYCLE_TIME_MS = 100;
    static constexpr unsigned DEFAULT_TIMER_INTERVAL_MS = 100;
    static constexpr unsigned RECEIVE_BUFFER_SIZE = 1500;
    static constexpr unsigned ADDRESS_ROOM = 128;

    // `callBack` may be null and is never deleted. `loopbackOnly`: the
    // socket binds 127.0.0.1 and only devices in 127.0.0.0/8 are accepted.
    // Starts the tick thread and then the timer thread.
    cSennheiserMediaControlInterfaceManager(cSennheiserMediaControlInterfaceBase *callBack, unsigned maximumDevices,
                                            bool loopbackOnly);
    // Stops both threads, closes the interface and deletes every device.
    ~cSennheiserMediaControlInterfaceManager() override;

    cSennheiserMediaControlInterfaceManager(const cSennheiserMediaControlInterfaceManager &) = delete;
    cSennheiserMediaControlInterfaceManager &operator=(const cSennheiserMediaControlInterfaceManager &) = delete;

    void Initialise(const std::string &port, const std::string &name);
    bool OpenNetworkInterface(const std::string &port);
    void CloseNetworkInterface();
    void CleanUp() { CloseNetworkInterface(); }
    void SetUpdateIntervals(unsigned tickIntervalMs, unsigned pushTimeoutS, unsigned pushCycleTimeMs);
    // Suppressing stops both threads; resuming starts them again. Blocks
    // for up to one timer interval.
    void SetSuppressSennheiserUpdates(bool suppress);

    void AssignDevice(const std::string &initString);
    bool AddNewMediaControlDevice(const std::string &initId, eSennheiserMCDeviceType type, const std::string &address,
                                  const std::string &port);
    // `id`: an init id or a numeric address; every device that has it goes.
    void UnassignDevice(const std::string &id);
    void UnassignAllDevices();
    void RequestDeviceState(const std::string &id);

    // Per-device operations, by init id only: the result of the last device
    // called, false when none has the id.
    void SetDeviceName(const std::string &initId, const std::string &name);
    void SetMute(const std::string &initId, bool muted);
    bool SetEMSquelch(const std::string &initId, unsigned value);
    bool SetEMAudioGain(const std::string &initId, int value);
    bool SetEMRelativeGain(const std::string &initId, int step);
    bool SetEMEqualiserSetting(const std::string &initId,
                               cSennheiserMediaControlCombinedDevice::eEqualiserSettings setting);
    bool SetSRSensitivity(const std::string &initId, int value);
    bool SetSRRelativeSensitivity(const std::string &initId, int step);
    bool SetSREqualiserSetting(const std::string &initId, bool on, int low, int lowMid, int mid, int midHigh,
                               int high);
    bool SetSREqualiser(const std::string &initId, bool on);
    bool SetSRStereoMode(const std::string &initId, bool stereo);
    void ProcessUIMessage(const std::string &initId, const std::string &command);
    // To standard output.
    void LogDeviceState(const std::string &initId);
    void SendMessage(const std::string &initId, const std::string &command);

    // Tick receiver.
    void TickEvent() override;
    void TimerEvent() override;
    void SendBufferReadyEvent(int descriptor) override;
    void ReadBufferMessageReceivedEvent(int descriptor, long long receiveTime) override;
    void TickPollErrorEvent(int descriptor, int returnedEvents, std::string description) override;

    // Device call-ins.
    void HandleStatusMessageUpdateFromDevice(const std::string &initId, const std::string &text);
    void HandleConnectionStateUpdateFromDevice(const std::string &initId, bool connected);
    void HandleValidTypeUpdateFromDevice(const std::string &initId, bool valid);
    void HandleStateDataUpdateFromDevice(const std::string &initId, const sSennheiserMediaControlDeviceStateData &state,
                                         bool sendAll);
    void HandleCyclicDataUpdateFromDevice(const std::string &initId,
                                          const sSennheiserMediaControlDeviceCyclicData &cyclic, bool sendAll);

    const std::string &GetAvailableDeviceTypes() const { return mAvailableDeviceTypes; }
    unsigned GetTimerInterval() const { return mTimerInterval; }
    std::size_t DeviceCount() const;
    std::vector<std::string> DeviceInitIds() const;
    // The local port the interface is bound to, 0 while closed.
    unsigned short LocalPort() const;

private:
    bool Reporting() const { return !mSuppressUpdates && mCallBack; }
    // Whether the tick thread runs afterwards (the timer thread may not).
    bool StartThreads();
    // Puts the open endpoint into the poll set once the tick thread runs;
    // whether the stack is open, that is, its datagrams are read.
    bool PollNetworkInterface();
    void StopThreads();
    template <typename tResult, typename tOperation> tResult ForEachWithInitId(const std::string &initId,
                                                                               tOperation operation);
    // Under the lock: re-sends the push settings and asks for the configuration.
    void RefreshDevice(cSennheiserMediaControlCombinedDevice &device);
    // Under the lock: closes and forgets the interface.
    void RetireNetworkInterface();

    cSennheiserMediaControlInterfaceBase *const mCallBack;
    const bool mLoopbackOnly;
    mutable std::mutex mDeviceListMutex;
    std::vector<std::unique_ptr<cSennheiserMediaControlCombinedDevice>> mDevices;
    std::unique_ptr<cExternalProtocolPolledConnectionHandlerPosix> mTickManager;
    const unsigned mMaximumDevices;
    unsigned mTickInterval = DEFAULT_TICK_INTERVAL_MS;
    unsigned mPushTimeout = DEFAULT_PUSH_TIMEOUT_S;
    unsigned mPushCycleTime = DEFAULT_PUSH_CYCLE_TIME_MS;
    unsigned mTimerInterval = DEFAULT_TIMER_INTERVAL_MS;
    std::atomic<bool> mSuppressUpdates{false};
    std::unique_ptr<cExternalProtocolInterfaceNetworkBase> mNetworkInterface;
    std::vector<std::unique_ptr<cExternalProtocolInterfaceNetworkBase>> mRetiredInterfaces;
    std::atomic<int> mNetworkHandle{-1};
    // Creating thread: the last start of the tick thread succeeded (a stop
    // while suppressed keeps it) / the endpoint is in the poll set.
    bool mTickThreadRunning = false;
    bool mHandlePolled = false;
    std::string mInterfacePort;
    std::string mInitialisePort;
    std::string mInitialiseName;
    std::vector<unsigned char> mSendBuffer;
    const std::string mAvailableDeviceTypes;
};
