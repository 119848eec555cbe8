// The status panel of a Shure receiver channel beside a preamp: the device
// channel (of the "UI External Device Manager") that feeds the shown
// channel's source, with its name, mute, battery, RF level, clip and audio
// level. A press opens the channel's detailed popup on the parent form's
// local layer, with its help pushed while it is shown. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include <QPointer>
#include <QWidget>

class cColouredWidget;

class cExternalDevicePreampPanel : public QWidget
{
    Q_OBJECT
public:
    cExternalDevicePreampPanel(QWidget *parent, cFormBase *form);
    ~cExternalDevicePreampPanel() override;

    // Follows the device channel fed by the source (none for null); the
    // popup, when there is one, follows first.
    void SetChannelSource(cAudioSendPoint *source);
    cUIExternalDevice *GetDevice() const { return mDevice; }
    // 255 without a device.
    UBYTE GetDeviceChannel() const { return mDeviceChannel; }
    // A device is followed and its channel is valid.
    bool HasValidDeviceChannel() const;
    bool IsAssociated() const { return HasValidDeviceChannel(); }

    void CloseDetailedPopup();
    void SetDetailedPopupVisible(bool visible);
    bool IsDetailedPopupVisible() const;
    bool IsDetailedPopupDisplayed() const;
    cExternalDevicePreampPopupForm *GetDetailedPopup() const { return mPopup; }
    // The detailed popup's help on the user interface dialog: pushed, and
    // popped again.
    void SetHelp();
    void UnSetHelp();

    void UpdateControls();
    void UpdateAudioMeter();
    void UpdateBattery(UBYTE channel);
    void DisplayChannelName(const QString &name);
    // Follows each display widget's enabled state; the argument is not read.
    void ConfigControls(bool connected = true);
    void Subscribe(bool subscribe, cUIExternalDevice *device);

    // What a test or a tool may read.
    cTextDisplay *GetChannelName() const { return mChannelName; }
    cImageWidget *GetMuteIcon() const { return mMuteIcon; }
    cExternalDeviceBatteryForm *GetBattery() const { return mBattery; }
    cMeterWidget *GetRFMeter() const { return mRFMeter; }
    cMeterWidget *GetAudioMeter() const { return mAudioMeter; }
    cImageWidget *GetClip() const { return mClip; }
    cColouredWidget *GetPressArea() const { return mPressArea; }
    // The eight display widgets, in a fixed order.
    QList<QWidget *> DisplayWidgets() const;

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
    void DetailedPopupClosed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Build();
    void EnableDisplay(bool enabled);
    bool Ours(UBYTE channel) const { return mDevice != nullptr && channel == mDeviceChannel; }

    cFormBase *mForm;
    // The layers take the popup over while it is shown and hand it to the
    // form afterwards, so it may go before the panel does.
    QPointer<cExternalDevicePreampPopupForm> mPopup;
    cAudioSendPoint *mSource = nullptr;
    cUIExternalDevice *mDevice = nullptr;
    UBYTE mDeviceChannel = 255;
    SLONG mRMS = -90;
    SLONG mPeak = -90;

    cTextDisplay *mChannelName = nullptr;
    cImageWidget *mMuteIcon = nullptr;
    cExternalDeviceBatteryForm *mBattery = nullptr;
    cTextDisplay *mRFLabel = nullptr;
    cMeterWidget *mRFMeter = nullptr;
    cImageWidget *mClip = nullptr;
    cTextDisplay *mPeakLabel = nullptr;
    cMeterWidget *mAudioMeter = nullptr;
    cColouredWidget *mPressArea = nullptr;
};
