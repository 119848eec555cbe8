// The status panel of a Shure receiver channel beside a preamp: the device
// channel (of the "UI External Device Manager") that feeds the shown
// channel's source, with its name, mute, battery, RF level, clip and audio
// level. A press opens the channel's detailed popup on the parent form's
// local layer, with its help pushed while it is shown. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/PreampStatusPanel.h"

class cExternalDevicePreampPanel : public tPreampStatusPanel<cExternalDevicePreampPopupForm>
{
    Q_OBJECT
public:
    cExternalDevicePreampPanel(QWidget *parent, cFormBase *form);

    // Follows the device channel fed by the source (none for null); the
    // popup, when there is one, follows first.
    void SetChannelSource(cAudioSendPoint *source);
    cUIExternalDevice *GetDevice() const { return mDevice; }
    // 255 without a device.
    UBYTE GetDeviceChannel() const { return mDeviceChannel; }
    // A device is followed and its channel is valid.
    bool HasValidDeviceChannel() const;
    bool IsAssociated() const { return HasValidDeviceChannel(); }

    void UpdateControls();
    void UpdateAudioMeter();
    void UpdateBattery(UBYTE channel);
    void DisplayChannelName(const QString &name);
    // Follows each display widget's enabled state; the argument is not read.
    void ConfigControls(bool connected = true);
    void Subscribe(bool subscribe, cUIExternalDevice *device);

public slots:
    // Only with a valid device channel, and once while it is displayed.
    void DisplayDetailedPopup();
    void ConnectedChanged(UBYTE deviceIndex, bool connected);
    void ChannelValidityChanged(UBYTE channel, bool valid);
    void ChannelNameChanged(UBYTE channel, QString name);
    void RFLevelChanged(UBYTE channel, SWORD level);
    void RMSAudioLevelChanged(UBYTE channel, SLONG level);
    void PeakAudioLevelChanged(UBYTE channel, SLONG level);
    void MuteChanged(UBYTE channel, UBYTE mute);
    void ClipChanged(UBYTE channel, UBYTE clip);

protected:
    void changeEvent(QEvent *event) override;

private:
    bool Ours(UBYTE channel) const { return mDevice != nullptr && channel == mDeviceChannel; }

    cAudioSendPoint *mSource = nullptr;
    cUIExternalDevice *mDevice = nullptr;
    UBYTE mDeviceChannel = 255;
    SLONG mRMS = -90;
    SLONG mPeak = -90;
};
