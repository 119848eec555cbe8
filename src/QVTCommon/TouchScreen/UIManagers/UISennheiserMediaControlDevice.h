// The user interface's mirror of one networked receiver slot of the rack,
// "UI Sennheiser Media Control Device %d" (slot 1-50): it follows, through
// sync links, everything the rack's "Sennheiser Media Control Device %03d"
// publishes - identity, type, connection, name, frequency, mute, gain,
// battery, RF level, stereo mode, the three meters and the source and
// targets - and sends the screens' requests (state, mute, gain step) to it.
//
// An EM receiver feeds one audio source; an SR transmitter is fed by two
// audio targets, labelled "L" and "R" in stereo mode and "1" and "2"
// otherwise.
//
// Threads: messages arrive on the dispatch thread and only emit private
// signals, which reach the setters on the GUI thread (queued or, across the
// threads, automatic), so every field is written and read on the GUI
// thread. Requests are posted to the object itself through the router
// buffer and forwarded from its handler.
#pragma once

#include "JTNet/Core/HeldRequests.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"

#include <QObject>
#include <QString>

#include <array>
#include <string>

class cUISennheiserMediaControlDevice : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eGainDelta
    {
        GAIN_DELTA_NONE = 0,
        GAIN_DELTA_UP = 1,
        GAIN_DELTA_DOWN = 2
    };
    // Values before the first update.
    static constexpr UBYTE NO_BATTERY = 255;
    static constexpr SWORD NO_RF_LEVEL = -120;
    static constexpr SBYTE START_GAIN = -24;
    static constexpr ULONG NO_FREQUENCY = 0xFFFFFFFF;
    static constexpr SLONG NO_AUDIO_LEVEL = -90;

    // Registers `name` and queues the links to the rack's device of slot
    // index + 1 behind `rackPrefix`. Caller holds the dispatch lock.
    cUISennheiserMediaControlDevice(const QString &name, UBYTE index, const std::string &rackPrefix = std::string());
    ~cUISennheiserMediaControlDevice() override;

    UBYTE GetIndex() const { return mIndex; }
    const QString &GetInitId() const { return mInitId; }
    const QString &NodeName() const { return mNodeName; }
    const QString &DeviceName() const { return mDeviceName; }
    const QString &SourceChannelName() const { return mSourceChannelName; }
    // Channel 0 (left) or 1 (right); any other gives an empty text.
    QString TargetChannelName(UBYTE channel) const;
    UWORD GetDeviceType() const { return mDeviceType; }
    bool GetDeviceTypeValid() const { return mDeviceTypeValid; }
    bool IsReceiver() const { return mReceiver; }
    bool GetConnected() const { return mConnected; }
    const sAudioSource &GetAudioSource() const { return mAudioSource; }
    // Whether the slot feeds a source (kind 20 is none).
    bool HasAudioSource() const { return mAudioSource.mSourceType != SOURCE_MUTED_CHANNEL; }
    const sAudioTarget &GetAudioTargetLeft() const { return mTargets[0]; }
    const sAudioTarget &GetAudioTargetRight() const { return mTargets[1]; }
    UBYTE GetBatteryPercentage() const { return mBatteryPercentage; }
    SWORD GetRFLevel() const { return mRFLevel; }
    SBYTE GetGain() const { return mGain; }
    UBYTE GetMute() const { return mMute; }
    ULONG GetFreq() const { return mFrequency; }
    UBYTE GetStereoMode() const { return mStereoMode; }
    SLONG GetAudioSourcePeak() const { return mSourceMeter.mPeak; }
    SLONG GetAudioSourcePeakhold() const { return mSourceMeter.mPeakhold; }
    UBYTE GetAudioSourceClip() const { return mSourceMeter.mClip; }
    SLONG GetAudioTargetLeftPeak() const { return mTargetMeters[0].mPeak; }
    SLONG GetAudioTargetLeftPeakhold() const { return mTargetMeters[0].mPeakhold; }
    UBYTE GetAudioTargetLeftClip() const { return mTargetMeters[0].mClip; }
    SLONG GetAudioTargetRightPeak() const { return mTargetMeters[1].mPeak; }
    SLONG GetAudioTargetRightPeakhold() const { return mTargetMeters[1].mPeakhold; }
    UBYTE GetAudioTargetRightClip() const { return mTargetMeters[1].mClip; }

    // GUI thread: the requests, sent through the rack's device.
    void PostRequestState();
    void PostMute(UBYTE mute);
    void PostGainDelta(eGainDelta delta);
    void PostLocateOn(bool) {}
    void PrintDiagnostics() const {}

    // A received meter byte as the level the screens show.
    static SLONG PeakLevel(UBYTE value);

    void EntrypointMessage(cJTNetMessage &message) override;

public slots:
    void SetInitId(QString initId);
    void SetDeviceType(UWORD type);
    void SetDeviceTypeValid(UBYTE valid);
    void SetConnected(bool connected);
    void SetDeviceName(QString name);
    void SetSourceChannelName(QString name);
    void SetTargetChannelName(UBYTE channel, QString name);
    void SetFreq(ULONG frequency);
    void SetMute(UBYTE mute);
    void SetGain(SBYTE gain);
    void SetBatteryPercentage(UBYTE percentage);
    void SetRFLevel(UBYTE level);
    void SetStereoMode(UBYTE mode);
    void SetAudioSourcePeakLevel(UBYTE value);
    void SetAudioSourcePeakholdLevel(UBYTE value);
    void SetAudioSourceClip(UBYTE clip);
    void SetAudioTargetLeftPeakLevel(UBYTE value);
    void SetAudioTargetLeftPeakholdLevel(UBYTE value);
    void SetAudioTargetLeftClip(UBYTE clip);
    void SetAudioTargetRightPeakLevel(UBYTE value);
    void SetAudioTargetRightPeakholdLevel(UBYTE value);
    void SetAudioTargetRightClip(UBYTE clip);
    void SetAudioSource(sAudioSource source);
    void SetAudioTargetLeft(sAudioTarget target);
    void SetAudioTargetRight(sAudioTarget target);

signals:
    void PrivateInitIdUpdated(QString initId);
    void PrivateDeviceTypeUpdated(UWORD type);
    void PrivateDeviceTypeValidUpdated(UBYTE valid);
    void PrivateConnectedUpdated(bool connected);
    void PrivateDeviceNameUpdated(QString name);
    void PrivateFrequencyUpdated(ULONG frequency);
    void PrivateMuteUpdated(UBYTE mute);
    void PrivateGainUpdated(SBYTE gain);
    void PrivateBatteryPercentageUpdated(UBYTE percentage);
    void PrivateRFLevelUpdated(UBYTE level);
    void PrivateStereoModeUpdate(UBYTE mode);
    void PrivateSourceAudioPeakLevelUpdated(UBYTE value);
    void PrivateSourceAudioPeakholdLevelUpdated(UBYTE value);
    void PrivateSourceAudioClip(UBYTE clip);
    void PrivateTargetLeftAudioPeakLevelUpdated(UBYTE value);
    void PrivateTargetLeftAudioPeakholdLevelUpdated(UBYTE value);
    void PrivateTargetLeftAudioClip(UBYTE clip);
    void PrivateTargetRightAudioPeakLevelUpdated(UBYTE value);
    void PrivateTargetRightAudioPeakholdLevelUpdated(UBYTE value);
    void PrivateTargetRightAudioClip(UBYTE clip);
    void PrivateAudioSourceUpdated(sAudioSource source);
    void PrivateAudioTargetLeftUpdated(sAudioTarget target);
    void PrivateAudioTargetRightUpdated(sAudioTarget target);

    void InitIdChangedSignal(UBYTE index, QString initId);
    void NodeNameChanged(QString nodeName);
    void ConnectedChanged(UBYTE index, bool connected);
    void DeviceTypeChanged();
    void DeviceTypeValidChanged(UBYTE index);
    void DeviceNameChanged(QString name);
    void SourceChannelNameChanged(UBYTE channel, QString name);
    void TargetChannelNameChanged(UBYTE channel, QString name);
    void AudioSourceChanged(UBYTE index, UBYTE channel, sAudioSource source);
    void AudioTargetLeftChanged(UBYTE index, sAudioTarget target);
    void AudioTargetRightChanged(UBYTE index, sAudioTarget target);
    void AudioTargetStereoModeChanged(UBYTE mode);
    void BatteryPercentageChanged(UBYTE percentage);
    void RFLevelChanged(short level);
    void AudioSourcePeakChanged(int level);
    void AudioSourcePeakholdChanged(int level);
    void AudioSourceClipChanged(UBYTE clip);
    void AudioTargetLeftPeakChanged(int level);
    void AudioTargetLeftPeakholdChanged(int level);
    void AudioTargetLeftClipChanged(UBYTE clip);
    void AudioTargetRightPeakChanged(int level);
    void AudioTargetRightPeakholdChanged(int level);
    void AudioTargetRightClipChanged(UBYTE clip);
    void GainChanged(SBYTE gain);
    void MuteChangedSignal(UBYTE mute);
    // ClipChanged and LocateChanged are for listeners; the mirror never
    // emits them.
    void ClipChanged(UBYTE clip);
    void FreqChanged(ULONG frequency);
    void LocateChanged(bool on);

private:
    struct sMeter
    {
        SLONG mPeak = NO_AUDIO_LEVEL;
        SLONG mPeakhold = NO_AUDIO_LEVEL;
        UBYTE mClip = 0;
    };

    void ConnectPrivateSignals();
    void CreateLinks(const std::string &rackPrefix);
    // Dispatch thread: decodes one received parameter; false when the
    // payload is too short.
    bool Receive(const cJTNetMessage &message);
    void PostToSelf(UWORD method, const UBYTE *payload, UWORD length);
    // A meter value: a peak or peak hold converted, a clip byte as is.
    void SetLevel(SLONG &held, UBYTE value, void (cUISennheiserMediaControlDevice::*changed)(int));
    void SetClip(UBYTE &held, UBYTE clip, void (cUISennheiserMediaControlDevice::*changed)(UBYTE));
    // Stores a value; true on a change.
    template <class T> static bool Store(T &held, const T &value)
    {
        if (held == value)
            return false;
        held = value;
        return true;
    }

    const UBYTE mIndex;
    QString mInitId;
    QString mNodeName;
    UWORD mDeviceType = 0;
    bool mDeviceTypeValid = true;
    bool mReceiver = true;
    bool mConnected = false;
    QString mDeviceName;
    QString mSourceChannelName;
    std::array<QString, 2> mTargetChannelNames;
    sAudioSource mAudioSource = NO_AUDIO_SOURCE;
    std::array<sAudioTarget, 2> mTargets{{{INVALID_TARGET, 0}, {INVALID_TARGET, 0}}};
    UBYTE mBatteryPercentage = NO_BATTERY;
    SWORD mRFLevel = NO_RF_LEVEL;
    SBYTE mGain = START_GAIN;
    UBYTE mMute = 0;
    ULONG mFrequency = NO_FREQUENCY;
    UBYTE mStereoMode = 0;
    sMeter mSourceMeter;
    std::array<sMeter, 2> mTargetMeters;
    // The user's requests, held until the rack's end of their link is there.
    cHeldRequests mHeldRequests;
};
