// What the wireless receiver manager reports to the rack's external device
// list, and the requests it passes on to it. The list implements it; the
// manager holds it and knows nothing else of the list.
//
// Threads: called from the manager's threads and the external device
// worker's, always with the ACN stack's lock held.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include <QString>

#include <string>

class cShureDeviceReports
{
public:
    using tDataModel = cShureDeviceManager::DeviceSimpleDataModel_t;

    virtual ~cShureDeviceReports() = default;

    // Categories are DevCategory_t values; channels 0-3.
    virtual bool DeviceDiscovered(const QString &name, ULONG category, bool connected, bool force) = 0;
    virtual void DeviceConnectionUpdated(const QString &name, bool connected, ULONG category) = 0;
    virtual void DeviceFullStatusUpdate(const QString &name, bool connected, tDataModel model) = 0;
    virtual void DeviceModelNameUpdated(const QString &name, ULONG category, const std::string &text) = 0;
    virtual void DeviceNameUpdated(const QString &name, ULONG category, const std::string &text) = 0;
    virtual void ChannelCountUpdated(const QString &name, ULONG category, UBYTE count) = 0;
    virtual void QuadversityModeUpdated(const QString &name, ULONG category, UBYTE mode) = 0;
    virtual void DeviceChannelNameUpdated(const QString &name, ULONG category, const std::string &text,
                                          UBYTE channel) = 0;
    virtual void DeviceBatteryBarsUpdated(const QString &name, ULONG category, UBYTE bars, UBYTE channel) = 0;
    virtual void DeviceRFLevelUpdated(const QString &name, ULONG category, SWORD level, UBYTE channel) = 0;
    virtual void DeviceRMSAudioLevelUpdated(const QString &name, ULONG category, SLONG level, UBYTE channel) = 0;
    virtual void DevicePeakAudioLevelUpdated(const QString &name, ULONG category, SLONG level, UBYTE channel) = 0;
    virtual void DeviceGainUpdated(const QString &name, ULONG category, SBYTE gain, UBYTE channel) = 0;
    virtual void DeviceMuteUpdated(const QString &name, ULONG category, UBYTE mute, UBYTE channel) = 0;
    virtual void DeviceFreqUpdated(const QString &name, ULONG category, ULONG frequency, UBYTE channel) = 0;
    virtual void DeviceBatteryTypeUpdated(const QString &name, ULONG category, UBYTE type, UBYTE channel) = 0;
    virtual void DeviceBatteryMinsUpdated(const QString &name, ULONG category, UWORD minutes, UBYTE channel) = 0;
    virtual void DevicePowerSourceUpdated(const QString &name, ULONG category, UBYTE source, UBYTE channel) = 0;

    // Requests of the worker, passed through.
    virtual void DeviceAudioSourceSet(const QString &name, sAudioSource source, UBYTE channel) = 0;
    virtual void DeviceAllAudioSourceSet(const QString &name, UBYTE category, UBYTE channelCount,
                                         UBYTE quadversityMode, sAudioSource s0, sAudioSource s1, sAudioSource s2,
                                         sAudioSource s3) = 0;
    virtual void ClearingAllUnconnectedAndMutedDevices() = 0;
    virtual void UnassigningAllUnconnectedChannels() = 0;
    virtual void UnassigningAllChannels() = 0;
};
