// The status panel of a networked Sennheiser receiver that feeds the shown
// channel's source: channel name, mute icon, battery bars, RF meter, audio
// meter and clip LED. It follows the receiver slot of the holder's receiver
// manager whose audio source is the channel's, and passes on that slot's
// connection and device-type news. A press anywhere opens the detailed
// popup on the owning form's local layer, with its help pushed while it is
// shown. GUI thread.
#pragma once

#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class cAudioSendPoint;
class cColouredWidget;
class cExternalDeviceBatteryForm;
class cFormBase;
class cImageWidget;
class cMeterWidget;
class cTextDisplay;

class cSennheiserMediaControlDevicePreampPanel : public QWidget
{
    Q_OBJECT
public:
    cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form);
    ~cSennheiserMediaControlDevicePreampPanel() override;

    // Follows the receiver fed from the source; none for null, for no
    // source, or when no receiver manager is held. The popup, when there
    // is one, follows first.
    void SetChannelSource(cAudioSendPoint *source);
    cAudioSendPoint *GetChannelSource() const { return mSource; }
    cUISennheiserMediaControlDevice *GetDevice() const { return mDevice; }
    bool IsAssociated() const { return mDevice != nullptr; }
    // False without a device and for a device whose type is not valid.
    bool IsDeviceTypeValid() const;
    bool IsDeviceConnected() const { return mDevice != nullptr && mDevice->GetConnected(); }
    bool IsDetailedPopupDisplayed() const;
    bool IsDetailedPopupVisible() const;
    void SetDetailedPopupVisible(bool visible);
    void CloseDetailedPopup();
    cSennheiserMediaControlDevicePreampPopupForm *GetDetailedPopup() const { return mPopup; }

    // The detailed popup's help on the user interface dialog: pushed, and
    // popped again.
    void SetHelp();
    void UnSetHelp();

    void ConfigControls(bool enabled);
    void UpdateControls();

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

signals:
    void DeviceConnectedChangedSignal();
    void DeviceTypeValidChangedSignal();

public slots:
    // Only with a followed device.
    void DisplayDetailedPopup();
    void ChannelNameChanged(UBYTE channel, QString name);
    void BatteryPercentageChanged();
    void RFLevelChanged(SWORD level);
    void AudioPeakLevelChanged(short level);
    void AudioPeakholdChanged(short level);
    void SetMuteDisplayState(UBYTE mute);
    void ClipChanged(UBYTE clip);
    void DeviceTypeChanged();
    void DeviceTypeValidChanged(UBYTE deviceIndex);
    void ConnectedChanged(UBYTE deviceIndex, bool connected);
    void DetailedPopupClosed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void Build();
    void Follow(cUISennheiserMediaControlDevice *device);
    void Unfollow();
    void EnableDisplay(bool enabled);
    void DisplayChannelName();
    void UpdateAudioMeter();

    cFormBase *mForm;
    cAudioSendPoint *mSource = nullptr;
    QPointer<cUISennheiserMediaControlDevice> mDevice;
    UBYTE mChannelIndex = 255;
    short mPeak = -90;
    short mPeakhold = -90;
    QString mTypeLabel = QStringLiteral("Rx");
    QString mSourceChannelName;
    // The layers take the popup over while it is shown and hand it back
    // afterwards, so it may go before the panel does.
    QPointer<cSennheiserMediaControlDevicePreampPopupForm> mPopup;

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
