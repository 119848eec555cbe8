// The user interface's model of one external wireless device (a networked
// wireless-microphone receiver or in-ear transmitter of up to four
// channels) in one device slot of the rack: "UI External Device %d" (slot
// 1-50). It mirrors, through sync links, everything the rack's "External
// Device %03d" publishes - identity, connection, locate and per channel the
// audio source, validity, name, battery, power source, levels, gain, mute,
// clip and frequency - and lets the screens locate the device, step a
// channel's gain and mute a channel.
//
// Threads: messages arrive on the dispatch thread and only emit private
// signals, connected queued to the setters, so every field is written and
// read on the GUI thread. Commands are posted to the object itself through
// the router buffer and forwarded from its handler.
#pragma once

#include "JTNet/Core/HeldRequests.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"

#include <QObject>
#include <QString>

#include <array>
#include <string>

// The wireless kit's device family: 1-5 have default display names, 0 is
// none.
typedef UBYTE DevCategory_t;

class cUIExternalDevice : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eGainDelta
    {
        GAIN_DELTA_NONE = 0,
        GAIN_DELTA_UP = 1,
        GAIN_DELTA_DOWN = 2
    };
    static constexpr int NUMBER_OF_CHANNELS = ExternalDeviceProtocol::NUMBER_OF_CHANNELS;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 71;
    // This object's parameters ("+ c": one per channel).
    static constexpr UWORD P_NODE_NAME = 0x1000;
    static constexpr UWORD P_CATEGORY = 0x1001;
    static constexpr UWORD P_CONNECTED = 0x1002;
    static constexpr UWORD P_LOCATE = 0x1003;
    static constexpr UWORD P_MODEL_NAME = 0x1004;
    static constexpr UWORD P_DEVICE_NAME = 0x1005;
    static constexpr UWORD P_QUADVERSITY = 0x1006;
    static constexpr UWORD P_AUDIO_SOURCE = 0x1007;
    static constexpr UWORD P_VALID = 0x100B;
    static constexpr UWORD P_CHANNEL_NAME = 0x100F;
    static constexpr UWORD P_BATTERY_BARS = 0x1013;
    static constexpr UWORD P_RF_LEVEL = 0x1017;
    static constexpr UWORD P_RMS_LEVEL = 0x101B;
    static constexpr UWORD P_PEAK_LEVEL = 0x101F;
    static constexpr UWORD P_GAIN = 0x1023;
    static constexpr UWORD P_MUTE = 0x1027;
    static constexpr UWORD P_CLIP = 0x102B;
    static constexpr UWORD P_FREQUENCY = 0x102F;
    static constexpr UWORD P_SET_GAIN = 0x1033;
    static constexpr UWORD P_SET_MUTE = 0x1037;
    static constexpr UWORD P_BATTERY_TYPE = 0x103B;
    static constexpr UWORD P_BATTERY_MINUTES = 0x103F;
    static constexpr UWORD P_POWER_SOURCE = 0x1043;

    // Start values.
    static constexpr UBYTE UNKNOWN_BYTE = 255;
    static constexpr UWORD UNKNOWN_MINUTES = 0xFFFF;
    static constexpr SWORD NO_RF_LEVEL = -120;
    static constexpr SLONG NO_AUDIO_LEVEL = -90;
    static constexpr SBYTE START_GAIN = -18;
    static constexpr ULONG UNKNOWN_FREQUENCY = 0xFFFFFFFF;

    // The default display name of a category; empty for none.
    static QString CategoryDefaultName(DevCategory_t category);

    // Links (optional: a slot's rack object may not exist) to the rack's
    // device object of the slot. Caller holds the dispatch lock.
    cUIExternalDevice(UBYTE deviceIndex, const std::string &rackPrefix = std::string());
    ~cUIExternalDevice() override;

    UBYTE GetDeviceIndex() const { return mDeviceIndex; }
    QString NodeName() const { return mNodeName; }
    DevCategory_t DeviceCategory() const { return mCategory; }
    QString ModelName() const { return mModelName; }
    // The received device name, or the category's default.
    QString DeviceName() const { return mDisplayName; }
    bool Connected() const { return mConnected; }
    UBYTE QuadversityMode() const { return mQuadversity; }
    bool LocateOn() const { return mLocateOn; }
    bool MuteSupported() const { return mCategory != 0 && mCategory != 4; }

    // By channel; a channel above 3 gives the start value.
    QString ChannelName(UBYTE channel) const;
    bool IsChannelValid(UBYTE channel) const;
    UBYTE BatteryBars(UBYTE channel) const;
    UBYTE BatteryType(UBYTE channel) const;
    UWORD BatteryMins(UBYTE channel) const;
    UBYTE PowerSource(UBYTE channel) const;
    SWORD RFLevel(UBYTE channel) const;
    SLONG RMSAudioLevel(UBYTE channel) const;
    SLONG PeakAudioLevel(UBYTE channel) const;
    SBYTE Gain(UBYTE channel) const;
    UBYTE Mute(UBYTE channel) const;
    UBYTE Clip(UBYTE channel) const;
    ULONG Freq(UBYTE channel) const;
    sAudioSource AudioSource(UBYTE channel) const;

    // GUI thread: the commands, sent through the rack.
    void PostGainDelta(UBYTE channel, eGainDelta delta);
    void PostMute(UBYTE channel, UBYTE mute);
    void PostLocateOn(bool on);

    void PrintDiagnostics() const {}

    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void SetNodeName(QString name);
    void SetDeviceCategory(DevCategory_t category);
    void SetAudioSource(UBYTE channel, sAudioSource source);
    void SetModelName(QString name);
    void SetDeviceName(QString name);
    void SetConnected(bool connected);
    void SetLocateOn(bool on);
    void SetQuadversityMode(UBYTE mode);
    void SetChannelValidity(UBYTE channel, bool valid);
    void SetChannelName(UBYTE channel, QString name);
    void SetBatteryBars(UBYTE channel, UBYTE bars);
    void SetBatteryType(UBYTE channel, UBYTE type);
    void SetBatteryMins(UBYTE channel, UWORD minutes);
    void SetPowerSource(UBYTE channel, UBYTE source);
    void SetRFLevel(UBYTE channel, SWORD level);
    void SetRMSAudioLevel(UBYTE channel, SLONG level);
    void SetPeakAudioLevel(UBYTE channel, SLONG level);
    void SetGain(UBYTE channel, SBYTE gain);
    void SetMute(UBYTE channel, UBYTE mute);
    void SetClip(UBYTE channel, UBYTE clip);
    void SetFreq(UBYTE channel, ULONG frequency);
    void UpdateDeviceName();

signals:
    void PrivateNodeNameUpdated(QString name);
    void PrivateDeviceCategoryUpdated(DevCategory_t category);
    void PrivateAudioSourceUpdated(UBYTE ChannelIndex, sAudioSource source);
    void PrivateModelNameUpdated(QString name);
    void PrivateDeviceNameUpdated(QString name);
    void PrivateConnectedUpdated(bool connected);
    void PrivateQuadversityModeUpdated(UBYTE mode);
    void PrivateChannelNameUpdated(UBYTE channel, QString name);
    void PrivateChannelValidityUpdated(UBYTE channel, bool valid);
    void PrivateBatteryBarsUpdated(UBYTE channel, UBYTE bars);
    void PrivateBatteryTypeUpdated(UBYTE channel, UBYTE type);
    void PrivateBatteryMinsUpdated(UBYTE channel, UWORD minutes);
    void PrivatePowerSourceUpdated(UBYTE channel, UBYTE source);
    void PrivateGainUpdated(UBYTE channel, SBYTE gain);
    void PrivateMuteUpdated(UBYTE channel, UBYTE mute);
    void PrivateRFLevelUpdated(UBYTE channel, SWORD level);
    void PrivateRMSAudioLevelUpdated(UBYTE channel, SLONG level);
    void PrivatePeakAudioLevelUpdated(UBYTE channel, SLONG level);
    void PrivateClipUpdated(UBYTE channel, UBYTE clip);
    void PrivateFreqUpdated(UBYTE channel, ULONG frequency);
    void PrivateLocateUpdated(bool on);

    void NodeNameChanged(QString name);
    void DeviceCategoryChanged(DevCategory_t category);
    void ModelNameChanged(QString name);
    void DeviceNameChanged(QString name);
    void ConnectedChanged(UBYTE ExternalDeviceIndex, bool connected);
    void QuadversityModeChanged(UWORD ExternalDeviceIndex, UBYTE mode);
    void AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource source);
    void ChannelNameChanged(UBYTE channel, QString name);
    void ChannelValidityChanged(UBYTE channel, bool valid);
    void BatteryBarsChanged(UBYTE channel, UBYTE bars);
    void BatteryTypeChanged(UBYTE channel, UBYTE type);
    void BatteryMinsChanged(UBYTE channel, UWORD minutes);
    void PowerSourceChanged(UBYTE channel, UBYTE source);
    void RFLevelChanged(UBYTE channel, SWORD level);
    void RMSAudioLevelChanged(UBYTE channel, SLONG level);
    void PeakAudioLevelChanged(UBYTE channel, SLONG level);
    void GainChanged(UBYTE channel, SBYTE gain);
    void MuteChanged(UBYTE channel, UBYTE mute);
    void ClipChanged(UBYTE channel, UBYTE clip);
    void FreqChanged(UBYTE channel, ULONG frequency);
    void LocateChanged(bool on);

private:
    struct sChannel
    {
        sAudioSource mSource = NO_AUDIO_SOURCE;
        bool mValid = false;
        QString mName;
        UBYTE mBatteryBars = UNKNOWN_BYTE;
        UBYTE mBatteryType = UNKNOWN_BYTE;
        UWORD mBatteryMinutes = UNKNOWN_MINUTES;
        UBYTE mPowerSource = UNKNOWN_BYTE;
        SWORD mRFLevel = NO_RF_LEVEL;
        SLONG mRMSLevel = NO_AUDIO_LEVEL;
        SLONG mPeakLevel = NO_AUDIO_LEVEL;
        SBYTE mGain = START_GAIN;
        UBYTE mMute = 0;
        UBYTE mClip = 0;
        ULONG mFrequency = UNKNOWN_FREQUENCY;
    };

    void CreateAssignments(const std::string &rackPrefix);
    void ConnectPrivateSignals();
    // Dispatch thread: decodes one received parameter; false when the
    // payload is too short.
    bool Receive(const cJTNetMessage &message);
    void PostToSelf(UWORD method, const UBYTE *payload, UWORD length);
    static bool ValidChannel(UBYTE channel) { return channel < NUMBER_OF_CHANNELS; }

    const UBYTE mDeviceIndex;
    QString mNodeName;
    DevCategory_t mCategory = 0;
    QString mModelName;
    QString mReceivedName;
    QString mDisplayName;
    bool mConnected = false;
    UBYTE mQuadversity = 0;
    bool mLocateOn = false;
    std::array<sChannel, NUMBER_OF_CHANNELS> mChannels;
    // The user's requests, held until the rack's end of their link is there.
    cHeldRequests mHeldRequests;
};
