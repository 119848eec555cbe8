// The detailed popup of a Shure receiver channel on the processing screens:
// the device's node, model, name and connection with "Locate", and the
// channel's name, socket, frequency, RF and audio levels, gain, mute, clip
// and battery, with gain steps, mute and the removal of the channel's tie
// to the socket. It follows the device channel that feeds the screen's send
// point and is shown on its parent form's local layer. GUI thread.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cAudioSendPoint;
class cExternalDeviceBatteryForm;
class cFormBase;
class cImageWidget;
class cMeterWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

class cExternalDevicePreampPopupForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    cExternalDevicePreampPopupForm(QWidget *parent, cFormBase *parentForm);
    ~cExternalDevicePreampPopupForm() override;

    // A null point is ignored.
    void SetChannelSource(cAudioSendPoint *point);
    // Centred on the set-up area and shown on the parent form's layer.
    void Display();
    bool IsAssociated() const;
    bool IsDisplayed() const { return mDisplayed; }
    void SetDisplayed(bool displayed) { mDisplayed = displayed; }
    QRect GetPopupRect() const { return mPopupRect; }
    void SetPopupRect(const QRect &rect) { mPopupRect = rect; }
    // The rectangle of a popup of this size centred on the set-up area.
    QRect CentredRect() const;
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
    void DisplayRFLevel(SLONG level);
    void DisplayRMSAudioLevel(SLONG level);
    void DisplayPeakAudioLevel(SLONG level);
    void DisplayGain(SBYTE gain);
    void DisplayMute(UBYTE mute);
    void DisplayClip(UBYTE clip);
    void DisplayFreq(ULONG frequency);
    void DisplayLocate(bool on);

    // What a test or a tool may read; texts and buttons by their object
    // names (which drop the leading "m" they are given).
    cTextDisplay *GetTitle() const { return mTitle; }
    cTextDisplay *GetValue(const char *name) const;
    cSwitchWidget *GetButton(const char *name) const;
    cMeterWidget *GetRFMeter() const { return mRFMeter; }
    cMeterWidget *GetAudioMeter() const { return mAudioMeter; }
    cImageWidget *GetClip() const { return mClip; }
    cExternalDeviceBatteryForm *GetBattery() const { return mBattery; }
    cPopupMessage *GetUnassignQuestion() const { return mUnassignQuestion; }

signals:
    void PopupClosed();

public slots:
    void PopupResult(cPopupMessage *source, eMessageResult result);
    void ExternalCloseRequest(QPoint point);
    void CloseButtonPressed();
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
    cSwitchWidget *AddButton(QWidget *panel, const char *name, const char *style, const QString &text,
                             const QRect &geometry);
    void SetFonts(bool connected);
    void Close();
    bool Ours(UBYTE channel) const { return mDevice != nullptr && channel == mChannel; }

    cFormBase *mParentForm;
    cAudioSendPoint *mPoint = nullptr;
    QRect mPopupRect;
    bool mDisplayed = false;
    cUIExternalDevice *mDevice = nullptr;
    UBYTE mChannel = 255;
    cPopupMessage *mUnassignQuestion = nullptr;
    SLONG mRMS = cUIExternalDevice::NO_AUDIO_LEVEL;
    SLONG mPeak = cUIExternalDevice::NO_AUDIO_LEVEL;

    cStyledPanel *mBackground = nullptr;
    cTextDisplay *mTitle = nullptr;
    cSwitchWidget *mClose = nullptr;
    cStyledPanel *mDevicePanel = nullptr;
    cStyledPanel *mChannelPanel = nullptr;
    cImageWidget *mLogo = nullptr;
    cTextDisplay *mNodeName = nullptr;
    cTextDisplay *mModelName = nullptr;
    cTextDisplay *mDeviceName = nullptr;
    cTextDisplay *mConnected = nullptr;
    cTextDisplay *mChannelName = nullptr;
    cTextDisplay *mAssigned = nullptr;
    cTextDisplay *mFreq = nullptr;
    cTextDisplay *mGain = nullptr;
    cTextDisplay *mRFLabel = nullptr;
    cTextDisplay *mAudioLabel = nullptr;
    cTextDisplay *mPeakLabel = nullptr;
    cSwitchWidget *mLocate = nullptr;
    cSwitchWidget *mUnassign = nullptr;
    cSwitchWidget *mGainUp = nullptr;
    cSwitchWidget *mGainDown = nullptr;
    cSwitchWidget *mMute = nullptr;
    cMeterWidget *mRFMeter = nullptr;
    cMeterWidget *mAudioMeter = nullptr;
    cImageWidget *mClip = nullptr;
    cExternalDeviceBatteryForm *mBattery = nullptr;
    // The channel panel's labels, shown and dimmed together.
    QList<cTextDisplay *> mChannelLabels;
    QList<cTextDisplay *> mDeviceLabels;
};
