// The rack's manager of Shure receivers on the network: it reports devices
// to the external device list through cShureDeviceReports and carries the
// list's requests to the devices.
//
// It runs its own ACN stack: an address watcher starts the stack once the
// interface has an IPv4 address and netmask and restarts it when either
// changes; while it runs, a timer thread ticks it and a receive thread
// polls its sockets. Discovery finds the devices of known classes, each
// gets a record and an SDT session, and connections and expiries are
// reported. A connected device is subscribed, read and subscribed again as
// its class asks; every value it reports is decoded into its data model and
// passed on when it changed. Gain, mute and locate go to the device as one
// DMP Set Property each.
//
// Threads: the external device worker constructs and destroys the manager
// and calls every request; WakeLibStartedWait may come from any thread.
// The requests take the stack's lock, which lives as long as the manager.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/RepeatedFailureTrace.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"

#include <QString>

#include "RirizOdu/Core/Shure/Acn/AcnStack.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/DcidInfoList.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class cShureDeviceReports;

class cShureDeviceManager
{
public:
    // What the manager knows of one device: its identity, names and the
    // last reported value of every followed property on each of its four
    // channels. A plain value: copies are independent. A made model holds
    // the starting values.
    struct DeviceSimpleDataModel_t
    {
        static constexpr int CHANNELS = ExternalDeviceProtocol::NUMBER_OF_CHANNELS;
        static constexpr int ANTENNAS = 4;

        UBYTE mCid[16] = {};
        UBYTE mDcid[16] = {};
        ExternalDeviceProtocol::DevCategory_t mCategory = ExternalDeviceProtocol::CATEGORY_NONE;
        std::string mModelName;
        std::string mDeviceName;
        UBYTE mChannelCount = 0; // 0: not reported yet
        UBYTE mQuadversityMode = 0;
        std::string mChannelName[CHANNELS];
        std::string mGroupAndChannel[CHANNELS];
        SBYTE mGain[CHANNELS];
        UBYTE mMute[CHANNELS];
        ULONG mFrequency[CHANNELS]; // kHz; 0xFFFFFFFF: none
        SWORD mRFLevel[CHANNELS][ANTENNAS];
        SLONG mRMSAudioLevel[CHANNELS];
        SLONG mPeakAudioLevel[CHANNELS];
        UBYTE mBatteryBars[CHANNELS]; // 255: invalid
        UBYTE mBatteryType[CHANNELS];
        UWORD mBatteryMins[CHANNELS];
        UBYTE mPowerSource[CHANNELS];
        UBYTE mMarcad[CHANNELS]; // bit k: antenna k active

        DeviceSimpleDataModel_t() { ResetAssociatedData(); }
        // Sets the identity from 16 bytes each, then every value to its start.
        void Initialise(const UBYTE *cid, const UBYTE *dcid, ExternalDeviceProtocol::DevCategory_t category);
        // Every field but the identity back to its starting value.
        void ResetAssociatedData();
        // Only the running readings: mute, meters, battery, RF, antenna
        // status and the group-and-channel text.
        void ResetTransientData();
    };

    // One device class: its family and the property ids asked of it.
    struct DeviceReqInfo_t
    {
        ExternalDeviceProtocol::DevCategory_t mCategory = ExternalDeviceProtocol::CATEGORY_NONE;
        std::set<uint32_t> mGetProperties;
        std::set<uint32_t> mSubscribeProperties;
        std::set<uint32_t> mLateSubscribeProperties;
    };

    // Where the session to a device stands; 2 is not used.
    enum eDeviceSessionState : int32_t
    {
        DEVICE_SESSION_NEW = 0,
        DEVICE_SESSION_REFUSED = 1,
        DEVICE_SESSION_CONNECTED = 3,
        DEVICE_SESSION_DISCONNECTED = 4,
        DEVICE_SESSION_LOST = 5,
    };

    // One discovered device of a known class. A record is connected exactly
    // when its state is DEVICE_SESSION_CONNECTED. mSession belongs to the
    // running stack: every record is dropped when the stack stops.
    struct DeviceEntry_t
    {
        DeviceReqInfo_t mReqInfo; // working copies, emptied as the device answers
        bool mJoinPending = false; // a JOIN went out and no session event came since
        eDeviceSessionState mSessionState = DEVICE_SESSION_NEW;
        bool mGetsDone = false;
        bool mSubscribeDone = false;
        bool mLateSubscribeDone = false;
        DeviceSimpleDataModel_t mModel;
        sdt_session_s *mSession = nullptr; // the stack's, not owned

        bool IsConnected() const { return mSessionState == DEVICE_SESSION_CONNECTED; }
    };

    // The first four bytes of the CID as eight upper-case hexadecimal digits:
    // the name by which the external device list knows the device.
    static std::string NodeNameFromCID(CCid cid);

    // Name in; the interface's IPv4 address and netmask (network order) out,
    // false when it has none.
    using tInterfaceQuery = std::function<bool(const std::string &name, uint32_t &address, uint32_t &netmask)>;
    // Runs SIOCGIFADDR and SIOCGIFNETMASK; only IPv4 answers count.
    static bool QueryInterface(const std::string &name, uint32_t &address, uint32_t &netmask);

    struct sLibOptions
    {
        std::unique_ptr<cAcnStack> mStack;
        std::string mInterface = "en0";
        tInterfaceQuery mQuery = &cShureDeviceManager::QueryInterface;
        std::chrono::milliseconds mFirstCheck{1000};
        std::chrono::milliseconds mCheckPeriod{1000};
        std::chrono::milliseconds mRestartPause{200};
        std::chrono::milliseconds mTickPeriod{100};
        std::chrono::milliseconds mPollPause{5};
        // A start that keeps failing is traced once, then counted this often.
        std::chrono::milliseconds mStartFailureCountPeriod{cRepeatedFailureTrace::DEFAULT_COUNT_PERIOD};
    };
    // The stack and interface of the environment's network configuration.
    static sLibOptions OptionsFromEnvironment();

    static constexpr const char *OWN_DCID_TEXT = "EE9D7AC0-22F9-11E8-9785-0015C5F3F612";
    static constexpr const char *OWN_COMPONENT_NAME = "Test Console";

    explicit cShureDeviceManager(cShureDeviceReports *manager);
    cShureDeviceManager(cShureDeviceReports *manager, sLibOptions options);
    virtual ~cShureDeviceManager();
    cShureDeviceManager(const cShureDeviceManager &) = delete;
    cShureDeviceManager &operator=(const cShureDeviceManager &) = delete;

    // Blocks until the library reports that it has started, or until
    // WakeLibStartedWait (which also lets every later wait return).
    void WaitForLibStarted();
    void WakeLibStartedWait();

    virtual void SetLocate(const std::string &nodeName, bool on);
    virtual void SetGain(const std::string &nodeName, UBYTE channel, SBYTE gain);
    virtual void SetMute(const std::string &nodeName, UBYTE channel, UBYTE mute);

    // The library's own operations, each under the port lock.
    void DeviceSetAudioSourceRequested(const QString &name, UBYTE channel, sAudioSource source);
    void DeviceSetAllAudioSourceRequested(const QString &name, UBYTE category, UBYTE channelCount,
                                          UBYTE quadversityMode, sAudioSource s0, sAudioSource s1, sAudioSource s2,
                                          sAudioSource s3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();

    bool IsLibStarted() const { return mLibStarted.load(); }
    const uint8_t *OwnCid() const { return mOwnCid; }
    const uint8_t *OwnDcid() const { return mOwnDcid; }
    // The stack's record of this controller; null while the stack is stopped.
    component_s *OwnComponent() const { return mOwnComponent.load(); }

    void InsertDCID(const char *dcid, DeviceReqInfo_t info);
    const DcidInfoList<DeviceReqInfo_t> &DcidInfo() const { return mDcidInfoList; }

    // The stack's call-backs; the context is the manager.
    static void DiscoverCallback(void *context, DiscoverCbEvent_t event, const component_s *component);
    static void SdtCallback(void *context, sdt_event_type event, const component_s *local,
                            const component_s *foreign, sdt_session_s *session);
    static void DmpCallback(void *context, dmp_command_type type, const component_s *local,
                            const component_s *remote, sdt_session_s *session, unsigned int address,
                            unsigned char *value, unsigned int size);
    static unsigned short GetDataSize(void *context, unsigned int address, const unsigned char *cid,
                                      const unsigned char *dcid);

    // Hands the library the whole state of the device with that node name,
    // under the port lock; nothing for a name the stack does not know.
    void RequestingFullStatusUpdate(const std::string &nodeName);

    // The value size of a property id: 1, 2, 4 or 8 octets, 0xFFFF for a
    // value with its own 16-bit length, 0 for an id without a size.
    static unsigned short DataSize(unsigned int address);
    // A reading in whole units: AXT and AD report RF levels in tenths.
    static short StandardiseRFLevel(short level, ExternalDeviceProtocol::DevCategory_t category);
    static bool IsAntennaActive(const DeviceSimpleDataModel_t &model, unsigned char channel, unsigned char antenna);

protected:
    // For a stack that reports its start later (LibStarted).
    cShureDeviceManager(cShureDeviceReports *manager, bool startedAtOnce);
    void LibStarted();

    // The stack's lock while there is a stack, mPortLock otherwise.
    class cPortGuard
    {
    public:
        explicit cPortGuard(cShureDeviceManager &manager);
        ~cPortGuard();
        cPortGuard(const cPortGuard &) = delete;
        cPortGuard &operator=(const cPortGuard &) = delete;

    private:
        cShureDeviceManager &mManager;
    };

    // One reported value of the device whose model it is: decoded, stored,
    // and passed on when it changed. Addresses outside the followed set,
    // and fixed-size values shorter than their width, change nothing.
    void OnDeviceDataUpdated(DeviceSimpleDataModel_t &model, unsigned int address, const unsigned char *value,
                             unsigned int size);
    // A Subscribe Accept or Reject: the sequence's subscription steps.
    void SubscribeResponseHandler(dmp_command_type type, cShureDeviceManager *manager, unsigned int address,
                                  const component_s *remote);

    void RMSAudioMeterMessageHandler(const unsigned char *value, DeviceSimpleDataModel_t &model, unsigned char channel);
    void PeakAudioMeterMessageHandler(const unsigned char *value, DeviceSimpleDataModel_t &model,
                                      unsigned char channel);
    void AntennaUpdateHandler(const unsigned char *value, DeviceSimpleDataModel_t &model, unsigned char channel,
                              unsigned char antenna);
    void MarcadUpdateHandler(const unsigned char *value, DeviceSimpleDataModel_t &model, unsigned char channel);
    void UpdateBatteryBars(DeviceSimpleDataModel_t &model, const unsigned char *value, unsigned char channel);
    void UpdateBatteryType(DeviceSimpleDataModel_t &model, const unsigned char *value, unsigned char channel);
    void UpdateBatteryMins(DeviceSimpleDataModel_t &model, const unsigned char *value, unsigned char channel);
    void UpdatePowerSource(DeviceSimpleDataModel_t &model, const unsigned char *value, unsigned char channel);
    void UpdateGroupAndChannel(DeviceSimpleDataModel_t &model, unsigned int size, const unsigned char *value,
                               unsigned char channel);

    cShureDeviceReports *const mExternalDeviceManager; // not owned
    std::recursive_mutex mPortLock;
    std::map<CCid, DeviceEntry_t> mDevices; // guarded by the port lock

private:
    void SetupUlxdProperties();
    void SetupQlxdProperties();
    void SetupAxtProperties();
    void SetupP10TProperties();
    void SetupADProperties();
    void MakeOwnIdentity();

    bool StartLib();
    bool StopLib();
    // The device records' part of a stop, under the stack's lock once the
    // call-backs are withdrawn: connected devices are reported disconnected
    // and every record goes, its session dying with the stack.
    void StopDevices();
    // The re-join pass, on the timer thread; takes the stack's lock.
    void ReconnectDevices();
    void DeviceFound(const component_s &component);
    void DeviceExpired(const component_s &component);
    void SessionEvent(sdt_event_type event, const component_s &foreign, sdt_session_s *session);
    // Queues one subscribe per id, in ascending order, then flushes once.
    void SubscribeProperties(const std::set<uint32_t> &ids, component_s *foreign, sdt_session_s *session);
    // The same with Get Property.
    void GetProperties(const std::set<uint32_t> &ids, component_s *foreign, sdt_session_s *session);
    void SendBatch(const std::set<uint32_t> &ids, component_s *foreign, sdt_session_s *session, bool subscribe);
    // Whether `remote` has a record whose session is `session`; the caller
    // holds the stack's lock.
    bool IsRecordSession(const component_s &remote, const sdt_session_s *session) const;
    // A Get Property Reply or Fail, and an Event, of the device `remote`.
    void ReadAnswered(dmp_command_type type, unsigned int address, const unsigned char *value, unsigned int size,
                      const component_s &remote);
    void EventReceived(unsigned int address, const unsigned char *value, unsigned int size, const component_s &remote);
    void DeviceLevelUpdated(DeviceSimpleDataModel_t &model, unsigned int address, const unsigned char *value,
                            unsigned int size);
    void ChannelUpdated(DeviceSimpleDataModel_t &model, unsigned int property, unsigned char channel,
                        const unsigned char *value, unsigned int size);
    // The first record in CID order whose node name is `nodeName`; the
    // caller holds the port lock.
    std::map<CCid, DeviceEntry_t>::iterator FindByNodeName(const std::string &nodeName);
    // A gain or mute request's common part: the channel, then the
    // connection; false (traced) when nothing may be sent.
    bool MaySendToChannel(const DeviceEntry_t &device, const std::string &nodeName, UBYTE channel);
    // One DMP Set Property of one byte in the device's session, sent at once.
    void SetOneByte(const CCid &cid, DeviceEntry_t &device, uint32_t address, uint8_t byte);
    // Reports a session that ended: transient readings reset, then
    // not connected and the full status.
    void ReportSessionEnded(const CCid &cid, DeviceEntry_t &device);
    void MarkStarted(bool started);
    void EndFirstCheck();
    // Sleeps up to `period`; false once the watcher is asked to stop.
    bool WatcherSleep(std::chrono::milliseconds period);
    static bool StartThread(pthread_t &thread, void *(*entry)(void *), void *argument);

    static void *IpChangeThread(void *argument);
    static void *TimerThread(void *argument);
    static void *ReceiveThread(void *argument);
    void RunWatcher();

    std::unique_ptr<cAcnStack> mStack; // null for a manager without a stack
    std::string mInterface;
    tInterfaceQuery mQuery;
    std::chrono::milliseconds mFirstCheck{1000}, mCheckPeriod{1000}, mRestartPause{200}, mTickPeriod{100},
        mPollPause{5};

    pthread_t mIpChangeThread{};
    pthread_t mTimerThread{};
    pthread_t mReceiveThread{};
    bool mWatcherRunning = false;

    std::mutex mLibStartedMutex;
    std::condition_variable mLibStartedCondition;
    std::atomic<bool> mLibStarted{false};
    bool mWoken = false;          // guarded by mLibStartedMutex
    bool mFirstCheckDone = false; // guarded by mLibStartedMutex

    std::mutex mStartStopMutex;
    bool mLibEnabled = true; // guarded by mStartStopMutex
    std::atomic<bool> mThreadsRunning{false};
    cRepeatedFailureTrace mStartFailures; // the watcher's own

    std::mutex mWatcherMutex;
    std::condition_variable mWatcherWake;
    bool mWatcherStop = false; // guarded by mWatcherMutex

    std::string mUacn;
    std::string mFctn;
    uint8_t mOwnCid[16] = {};
    uint8_t mOwnDcid[16] = {};
    std::atomic<component_s *> mOwnComponent{nullptr};
    DcidInfoList<DeviceReqInfo_t> mDcidInfoList;
};
