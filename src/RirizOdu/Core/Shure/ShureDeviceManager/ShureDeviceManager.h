// The rack's manager of Shure receivers on the network: it reports devices
// to the external device library through the library's device API and
// carries the library's requests to the devices.
//
// This form runs no ACN library yet: construction starts nothing on the
// network and the library counts as started at once, the device settings
// (locate, gain, mute) are logged and dropped, and its device list stays
// empty. The five library wrappers already take the port lock the stack's
// own threads will share.
//
// Threads: the external device worker calls every public operation;
// WakeLibStartedWait may come from any thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

class cExternalDeviceManager;

class cShureDeviceManager
{
public:
    struct DeviceSimpleDataModel_t
    {
        struct sChannel
        {
            std::string mName;
            UBYTE mBatteryBars = 255;
            UBYTE mBatteryType = 255;
            UWORD mBatteryMinutes = 0xFFFF;
            UBYTE mPowerSource = 255;
            SWORD mRFLevel = -120;
            ULONG mFrequency = 0xFFFFFFFF;
            SLONG mRMSLevel = -90;
            SLONG mPeakLevel = -90;
            SBYTE mGain = -18;
            UBYTE mMute = 0;
        };
        ExternalDeviceProtocol::DevCategory_t mCategory = ExternalDeviceProtocol::CATEGORY_NONE;
        UBYTE mChannelCount = 0;
        UBYTE mQuadversityMode = 0;
        std::string mModelName;
        std::string mDeviceName;
        sChannel mChannels[ExternalDeviceProtocol::NUMBER_OF_CHANNELS];
    };

    explicit cShureDeviceManager(cExternalDeviceManager *manager);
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

    // Hands the library the whole state of the device with that node name,
    // under the port lock; nothing for a name the stack does not know.
    void RequestingFullStatusUpdate(const std::string &nodeName);

protected:
    // For a stack that reports its start later (LibStarted).
    cShureDeviceManager(cExternalDeviceManager *manager, bool startedAtOnce);
    void LibStarted();

    struct sKnownDevice
    {
        std::string mNodeName;
        bool mConnected = false;
        DeviceSimpleDataModel_t mModel;
    };

    cExternalDeviceManager *const mManager;
    std::recursive_mutex mPortLock;
    std::vector<sKnownDevice> mDevices; // guarded by mPortLock

private:
    std::mutex mStartMutex;
    std::condition_variable mStartChanged;
    bool mLibStarted = false; // guarded by mStartMutex
    bool mWoken = false;      // guarded by mStartMutex
};
