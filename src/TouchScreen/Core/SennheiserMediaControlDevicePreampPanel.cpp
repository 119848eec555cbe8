/*
 * Binds the status widgets to one receiver at a time. SetChannelSource looks the receiver up,
 * Follow swaps the signal connections, ConfigControls sets what is visible and blanks the
 * readings, and UpdateControls pulls in the current values; from then on the receiver's signals
 * bring single changes. The followed device is held by a QPointer, which turns null if the device
 * is destroyed, so the slots that read it check it first. Audio peak and peak hold arrive
 * separately and are cached, since the meter takes both in one call.
 */
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

#include <QEvent>

namespace SennheiserMediaControlDevicePreampPanelDetail
{
// The name over the icon and battery, "RF" below its meter, and the clip
// LED with "Pk!" beside it over the audio meter, centred on (138, 44.5) in
// the text's own alignment. Both small texts are sized for their font at
// every scaling: the "Pk!" box is as wide as the panel's edge leaves room
// for around that centre, so that the panel does not cut it, and as high
// as the text needs at the editor's small scale.
const sPreampStatusLayout LAYOUT{
    QRect(12, 0, 130, 40),  Qt::AlignLeft | Qt::AlignVCenter, QRect(24, 40, 32, 32),  QRect(22, 88, 60, 60),
    QRect(50, 126, 20, 22), Qt::Alignment(),                  QRect(73, 38, 16, 105), QRect(98, 37, 16, 16),
    QRect(126, 34, 24, 21), Qt::Alignment(),                  QRect(98, 58, 16, 85)};
} // namespace SennheiserMediaControlDevicePreampPanelDetail

namespace View = SennheiserMediaControlDeviceView;

cSennheiserMediaControlDevicePreampPanel::cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form)
    : tPreampStatusPanel(parent, form, SennheiserMediaControlDevicePreampPanelDetail::LAYOUT,
                         QStringLiteral("SennheiserMediaControlDevicePreampPopupForm"))
{
    connect(GetPressArea(), &cColouredWidget::Pressed, this,
            &cSennheiserMediaControlDevicePreampPanel::DisplayDetailedPopup);
    // Starts in the state of a panel without a receiver: battery hidden, meters at their lowest
    // value and clip LED off.
    EnableDisplay(false);
    DeviceTypeChanged();
    ConfigControls(false);
}

void cSennheiserMediaControlDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mSource = source;
    PopupFollows(source);
    cUISennheiserMediaControlDevice *found = View::FindDevice(source);
    if (found == nullptr)
    {
        Unfollow();
        ConfigControls(false);
        return;
    }
    Follow(found);
    EnableDisplay(found->GetConnected());
    ConfigControls(found->GetConnected());
    // Comes after ConfigControls, which blanks the meters of an unconnected receiver; in the
    // reverse order it would wipe the values just shown.
    UpdateControls();
}

void cSennheiserMediaControlDevicePreampPanel::Follow(cUISennheiserMediaControlDevice *device)
{
    if (device == mDevice)
        return; // the existing subscription stays, so each news comes once
    // Must run before mDevice is replaced, because it disconnects through that pointer.
    Unfollow();
    mDevice = device;
    mChannelIndex = 0;
    using D = cUISennheiserMediaControlDevice;
    using P = cSennheiserMediaControlDevicePreampPanel;
    connect(device, &D::ConnectedChanged, this, &P::ConnectedChanged);
    connect(device, &D::SourceChannelNameChanged, this, &P::ChannelNameChanged);
    connect(device, &D::DeviceTypeChanged, this, &P::DeviceTypeChanged);
    connect(device, &D::DeviceTypeValidChanged, this, &P::DeviceTypeValidChanged);
    // The signal's value is dropped; the slot draws the battery from the device itself.
    connect(device, &D::BatteryPercentageChanged, this, [this](UBYTE) { BatteryPercentageChanged(); });
    connect(device, &D::RFLevelChanged, this, &P::RFLevelChanged);
    // Converted to meter units before the slot is called, so the slot compares like with like
    // against the cached mPeak. Naming this panel as context lets Unfollow remove the lambda
    // connections too.
    connect(device, &D::AudioSourcePeakChanged, this,
            [this](int level) { AudioPeakLevelChanged(View::AudioMeterLevel(level)); });
    connect(device, &D::AudioSourcePeakholdChanged, this,
            [this](int level) { AudioPeakholdChanged(View::AudioMeterLevel(level)); });
    connect(device, &D::MuteChangedSignal, this, &P::SetMuteDisplayState);
    connect(device, &D::AudioSourceClipChanged, this, &P::ClipChanged);
}

void cSennheiserMediaControlDevicePreampPanel::Unfollow()
{
    // Null for signal and slot matches every connection from this device to this panel, lambdas
    // included, and leaves the device's connections to other objects alone.
    if (mDevice != nullptr)
        disconnect(mDevice, nullptr, this, nullptr);
    mDevice = nullptr;
    mChannelIndex = 255;
}

bool cSennheiserMediaControlDevicePreampPanel::IsDeviceTypeValid() const
{
    return mDevice != nullptr && mDevice->GetDeviceTypeValid();
}

// Two conditions are at work: the widgets' own enabled state governs the mute icon and the set-up
// of the meters, while the argument governs the battery and the blanking. Callers that change the
// display state therefore call EnableDisplay first.
void cSennheiserMediaControlDevicePreampPanel::ConfigControls(bool enabled)
{
    mMuteIcon->setVisible(mMuteIcon->isEnabled());
    ShowLabelFonts();
    mBattery->setVisible(mDevice != nullptr && enabled);
    View::InitRFMeter(mRFMeter, mRFMeter->isEnabled());
    View::InitAudioMeter(mAudioMeter, mAudioMeter->isEnabled());
    if (!enabled)
    {
        // Peak and hold both go to the bottom of the scale; otherwise the last readings would stay
        // on show.
        mRFMeter->NewMeterValueLog(0, 0);
        mAudioMeter->NewMeterValueLog(View::AUDIO_MIN, View::AUDIO_MIN);
        mClip->SetImage(QImage(QStringLiteral(":/Icons/LED_OFF_32.png")), cImageWidget::STRETCHED);
    }
}

// Needed after a change of receiver because the signals report changes only, not the values the
// receiver already holds.
void cSennheiserMediaControlDevicePreampPanel::UpdateControls()
{
    if (mDevice == nullptr)
        return;
    // Set before DeviceTypeChanged, which joins the type label and this name and shows the result,
    // so no separate DisplayChannelName call is needed.
    mSourceChannelName = mDevice->SourceChannelName();
    DeviceTypeChanged();
    // Emitted even if the validity is the same as before, since the receiver behind it may be a
    // different one.
    emit DeviceTypeValidChangedSignal();
    BatteryPercentageChanged();
    View::ShowRFLevel(mRFMeter, mDevice->GetRFLevel());
    // Written directly, not through the slots, which skip an equal level: ConfigControls may have
    // put the meter at its minimum while mPeak kept its value, and the meter must then be redrawn
    // all the same.
    mPeak = View::AudioMeterLevel(mDevice->GetAudioSourcePeak());
    mPeakhold = View::AudioMeterLevel(mDevice->GetAudioSourcePeakhold());
    UpdateAudioMeter();
    SetMuteDisplayState(mDevice->GetMute());
    ClipChanged(mDevice->GetAudioSourceClip());
}

void cSennheiserMediaControlDevicePreampPanel::DisplayChannelName()
{
    // No separator is added here: label "Rx" and name "Vox" show as "RxVox".
    mChannelName->SetText(mTypeLabel + mSourceChannelName);
}

void cSennheiserMediaControlDevicePreampPanel::UpdateAudioMeter()
{
    mAudioMeter->NewMeterValueLog(mPeak, mPeakhold);
}

void cSennheiserMediaControlDevicePreampPanel::DisplayDetailedPopup()
{
    // One push per display, so the close that follows pops exactly it. A
    // panel that follows no receiver opens it too: the popup says so.
    if (IsDetailedPopupDisplayed())
        return;
    OpenDetailedPopup(mSource);
}

void cSennheiserMediaControlDevicePreampPanel::ConnectedChanged(UBYTE, bool connected)
{
    EnableDisplay(connected);
    ConfigControls(connected);
    // Sent last, so that a listener finds the panel already switched to the new state.
    emit DeviceConnectedChangedSignal();
}

void cSennheiserMediaControlDevicePreampPanel::ChannelNameChanged(UBYTE, QString name)
{
    if (name == mSourceChannelName)
        return;
    mSourceChannelName = name;
    DisplayChannelName();
}

void cSennheiserMediaControlDevicePreampPanel::DeviceTypeChanged()
{
    // Without a receiver the last type label and name stay as they are.
    if (mDevice == nullptr)
        return;
    mTypeLabel = View::TypeLabel(mDevice);
    DisplayChannelName();
}

void cSennheiserMediaControlDevicePreampPanel::DeviceTypeValidChanged(UBYTE)
{
    emit DeviceTypeValidChangedSignal();
}

void cSennheiserMediaControlDevicePreampPanel::BatteryPercentageChanged()
{
    View::ShowBattery(mBattery, mDevice, IsDeviceConnected());
}

void cSennheiserMediaControlDevicePreampPanel::RFLevelChanged(SWORD level)
{
    // Unlike the audio levels, the RF level is passed on as received and is not cached.
    if (mDevice != nullptr)
        View::ShowRFLevel(mRFMeter, level);
}

// Expects a level already in meter units, as the lambda in Follow supplies. A repeated level costs
// no redraw.
void cSennheiserMediaControlDevicePreampPanel::AudioPeakLevelChanged(short level)
{
    if (mDevice == nullptr || level == mPeak)
        return;
    mPeak = level;
    UpdateAudioMeter();
}

void cSennheiserMediaControlDevicePreampPanel::AudioPeakholdChanged(short level)
{
    if (mDevice == nullptr || level == mPeakhold)
        return;
    mPeakhold = level;
    UpdateAudioMeter();
}

void cSennheiserMediaControlDevicePreampPanel::SetMuteDisplayState(UBYTE mute)
{
    ShowMute(mute);
}

void cSennheiserMediaControlDevicePreampPanel::ClipChanged(UBYTE clip)
{
    ShowClip(clip);
}

void cSennheiserMediaControlDevicePreampPanel::changeEvent(QEvent *event)
{
    // Qt also sends this event when a parent is enabled or disabled. ConfigControls reads the
    // widgets' enabled state, so it has to run again, and UpdateControls then restores any
    // readings it blanked.
    if (event->type() == QEvent::EnabledChange)
    {
        ConfigControls(IsDeviceConnected());
        UpdateControls();
    }
    // Passed on for every event type, so the base class still gets its own handling.
    QWidget::changeEvent(event);
}
