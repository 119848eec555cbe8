// The status panel of a networked Sennheiser receiver that feeds the shown
// channel's source: channel name, mute icon, battery bars, RF meter, audio
// meter and clip LED. It follows the receiver slot of the holder's receiver
// manager whose audio source is the channel's, and passes on that slot's
// connection and device-type news. A press anywhere opens the detailed
// popup on the owning form's local layer, with its help pushed while it is
// shown. GUI thread.
#pragma once

#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/PreampStatusPanel.h"

#include <QPointer>
#include <QString>

class cSennheiserMediaControlDevicePreampPanel
    : public tPreampStatusPanel<cSennheiserMediaControlDevicePreampPopupForm>
{
    Q_OBJECT
public:
    cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form);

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

    void ConfigControls(bool enabled);
    void UpdateControls();

signals:
    void DeviceConnectedChangedSignal();
    void DeviceTypeValidChangedSignal();

public slots:
    // Also without a followed device; not while it is open.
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

protected:
    void changeEvent(QEvent *event) override;

private:
    void Follow(cUISennheiserMediaControlDevice *device);
    void Unfollow();
    void DisplayChannelName();
    void UpdateAudioMeter();

    cAudioSendPoint *mSource = nullptr;
    QPointer<cUISennheiserMediaControlDevice> mDevice;
    UBYTE mChannelIndex = 255;
    short mPeak = -90;
    short mPeakhold = -90;
    QString mTypeLabel = QStringLiteral("Rx");
    QString mSourceChannelName;
};
