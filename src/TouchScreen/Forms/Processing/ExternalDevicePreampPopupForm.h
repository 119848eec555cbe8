// The detailed popup of a Shure receiver channel on the processing screens:
// the device's node, model, name and connection with "Locate", and the
// channel's name, socket, frequency, RF and audio levels, gain, mute, clip
// and battery, with gain steps, mute and the removal of the channel's tie
// to the socket. It follows the device channel that feeds the screen's send
// point and is shown on its parent form's local layer. GUI thread.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/PreampDevicePopupBase.h"

#include <QString>

class cAudioSendPoint;
class cExternalDeviceBatteryForm;
class cImageWidget;
class cMeterWidget;

class cExternalDevicePreampPopupForm : public cPreampDevicePopupBase
{
    Q_OBJECT
public:
    cExternalDevicePreampPopupForm(QWidget *parent, cFormBase *parentForm);

    // A null point is ignored.
    void SetChannelSource(cAudioSendPoint *point);
    bool IsAssociated() const;
    cUIExternalDevice *GetDevice() const { return mDevice; }
    UBYTE GetChannel() const { return mChannel; }

    void ConfigControls(bool connected);
    void UpdateControls();
    void Subscribe(bool subscribe, cUIExternalDevice *device);
    void UpdateBattery(UBYTE channel);
    void UpdateAudioMeter();
    void SetRelativeGain(cUIExternalDevice::eGainDelta delta);
    void ToggleLocate();
    void ToggleMute();

    void DisplayNodeName(const QString &name);
    void DisplayModelName(const QString &name);
    void DisplayDeviceName(const QString &name);
    void DisplayChannelName(const QString &name);
    void DisplayAssigned(const sAudioSource &source);
    void DisplayConnected(bool connected);

    // What a test or a tool may read; texts and buttons by their object
    // names (which drop the leading "m" they are given).
    cTextDisplay *GetValue(const char *name) const;
    cSwitchWidget *GetButton(const char *name) const;

public slots:
    void MuteButtonPressed();
    void GainUpButtonPressed();
    void GainDownButtonPressed();

    void ClipChanged(UBYTE channel, UBYTE clip);
    void MuteChanged(UBYTE channel, UBYTE mute);
    void RFLevelChanged(UBYTE channel, SWORD level);
    void ConnectedChanged(UBYTE deviceIndex, bool connected);
    void DeviceNameChanged(QString name);
    void ChannelValidityChanged(UBYTE channel, bool valid);
    void AudioSourceChanged(UBYTE deviceIndex, UBYTE channel, sAudioSource source);
    void ChannelNameChanged(UBYTE channel, QString name);
    void RMSAudioLevelChanged(UBYTE channel, SLONG level);
    void PeakAudioLevelChanged(UBYTE channel, SLONG level);
    void GainChanged(UBYTE channel, SBYTE gain);
    void FreqChanged(UBYTE channel, ULONG frequency);
    void LocateChanged(bool on);

private slots:
    void LocateButtonPressed();
    void UnassignButtonPressed();

private:
    void Build();
    cTextDisplay *AddPair(QWidget *panel, const char *label, const QString &labelText, const char *value,
                          const QString &valueText, int y, int valueWidth);
    void SetFonts(bool connected);
    void Unassign() override;
    bool Ours(UBYTE channel) const { return mDevice != nullptr && channel == mChannel; }

    cAudioSendPoint *mPoint = nullptr;
    cUIExternalDevice *mDevice = nullptr;
    UBYTE mChannel = 255;
    SLONG mRMS = cUIExternalDevice::NO_AUDIO_LEVEL;
    SLONG mPeak = cUIExternalDevice::NO_AUDIO_LEVEL;

    cTextDisplay *mModelName = nullptr;
    cTextDisplay *mRFLabel = nullptr;
    cTextDisplay *mAudioLabel = nullptr;
    // The channel panel's labels, shown and dimmed together.
    QList<cTextDisplay *> mChannelLabels;
    QList<cTextDisplay *> mDeviceLabels;
};
