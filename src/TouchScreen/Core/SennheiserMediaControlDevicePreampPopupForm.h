// The detailed popup of a networked Sennheiser receiver on the preamp
// pages: the device's node, name and status, and the channel's name,
// socket, frequency, gain with "Up" and "Down", "Mute", RF and audio
// meters, clip and battery, with "Unassign" that frees the socket after a
// Yes/No question. It follows the receiver mirror that feeds the page's
// send point and is shown on its owning form's local layer. GUI thread.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"
#include "TouchScreen/Forms/Processing/PreampDevicePopupBase.h"

#include <QPointer>
#include <QString>

class cAudioSendPoint;
class cExternalDeviceBatteryForm;
class cImageWidget;
class cMeterWidget;
class cUISennheiserMediaControlManager;

// What the receiver panel and its popup show alike.
namespace SennheiserMediaControlDeviceView
{
constexpr short RF_MIN = 0;
constexpr short RF_MAX = 25600;
constexpr short AUDIO_MIN = -11520;
constexpr short AUDIO_MAX = 0;
constexpr short METER_SCALE_OFFSET = 4608;

cUISennheiserMediaControlManager *Manager();
// The receiver mirror fed from the point's source; null for a null point,
// a source of kind 20, no held manager or a mirror of index 255.
cUISennheiserMediaControlDevice *FindDevice(const cAudioSendPoint *point);
// "Tx" for an in-ear transmitter (type 2), else "Rx".
QString TypeLabel(const cUISennheiserMediaControlDevice *device);
// The received RF byte taken as signed, in 1/256 steps.
short RFMeterLevel(SWORD level);
short AudioMeterLevel(SLONG level);
void InitRFMeter(cMeterWidget *meter, bool active);
void InitAudioMeter(cMeterWidget *meter, bool active);
void ShowRFLevel(cMeterWidget *meter, SWORD level);
void ShowBattery(cExternalDeviceBatteryForm *battery, const cUISennheiserMediaControlDevice *device, bool shown);
// The touch screen's font of a style, as the Shure views take it.
using ExternalDeviceChannelView::Font;
} // namespace SennheiserMediaControlDeviceView

class cSennheiserMediaControlDevicePreampPopupForm : public cPreampDevicePopupBase
{
    Q_OBJECT
public:
    cSennheiserMediaControlDevicePreampPopupForm(QWidget *parent, cFormBase *form);

    // A null point changes nothing.
    void SetChannelSource(cAudioSendPoint *point);
    bool IsAssociated() const { return mDevice != nullptr; }
    bool IsValid() const { return mDevice != nullptr && mDevice->GetDeviceTypeValid(); }
    cUISennheiserMediaControlDevice *GetDevice() const { return mDevice; }

    void ConfigControls(bool connected);
    void UpdateControls();
    void SetRelativeGain(cUISennheiserMediaControlDevice::eGainDelta delta);
    void ToggleMute();
    void ToggleLocate() {}
    void DisplayUnitType(QString) {}

    // What a test or a tool may read.
    cTextDisplay *GetText(const char *name) const;
    cSwitchWidget *GetButton(const char *name) const;
    cImageWidget *GetLogo() const { return mLogo; }

public slots:
    void MuteButtonPressed();
    void GainUpButtonPressed();
    void GainDownButtonPressed();
    void LocateButtonPressed() {}
    void UnassignButtonPressed();

    void ClipChanged(UBYTE clip);
    void MuteChanged(UBYTE mute);
    void BatteryPercentageChanged(UBYTE bars);
    void RFLevelChanged(SWORD level);
    void ConnectedChanged(UBYTE deviceIndex, bool connected);
    void DeviceTypeChanged();
    void DeviceValidChanged(UBYTE deviceIndex);
    void DeviceNameChanged(QString name);
    void AudioSourceChanged(UBYTE deviceIndex, UBYTE channel, sAudioSource source);
    void ChannelNameChanged(UBYTE channel, QString name);
    void AudioPeakLevelChanged(short level);
    void AudioPeakholdChanged(short level);
    void GainChanged(SBYTE gain);
    void FreqChanged(ULONG frequency);
    void LocateChanged(bool on);

private:
    void Build();
    cTextDisplay *AddText(QWidget *panel, const char *name, const QString &text, const QRect &geometry);
    void Subscribe(cUISennheiserMediaControlDevice *device);
    void Unsubscribe();
    void Unassign() override;
    void DisplayChannelName();
    void DisplayConnected(bool connected);
    void DisplayAssigned(const sAudioSource &source);
    void UpdateAudioMeter();
    void UpdateBattery();

    cAudioSendPoint *mPoint = nullptr;
    QPointer<cUISennheiserMediaControlDevice> mDevice;
    short mPeak = -90;
    short mPeakhold = -90;
    QString mTypeLabel = QStringLiteral("Rx");

    // Dimmed while the device is offline, and while it is not active.
    QList<cTextDisplay *> mConnectedTexts;
    QList<cTextDisplay *> mActiveTexts;
};
