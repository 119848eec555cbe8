/*
 * Keeps the receiver popup in step with one device mirror found from a preamp send point.
 * SetChannelSource looks the mirror up, moves the signal connections to it and then fills the
 * widgets from its getters; after that the device's signals reach the slots, which redraw single
 * fields. ConfigControls sets visibility, dimming and enabling from the device pointer, the
 * connected flag and the type-valid flag. Button presses travel the other way, as posts to the
 * device or the manager, and the fields change when the device reports back. The free functions in
 * the namespace hold the lookup and the level conversions.
 */
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

#include <algorithm>

namespace SennheiserMediaControlDeviceView
{
// Null while no holder exists, so callers have to test the result before using it.
cUISennheiserMediaControlManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUISennheiserMediaControlManager() : nullptr;
}

cUISennheiserMediaControlDevice *FindDevice(const cAudioSendPoint *point)
{
    cUISennheiserMediaControlManager *receivers = Manager();
    if (point == nullptr || receivers == nullptr)
        return nullptr;
    const sAudioSource source = point->GetSource();
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return nullptr;
    // Both start at their "none" values, so a lookup that reports success without filling them
    // still counts as not found.
    cUISennheiserMediaControlDevice *found = nullptr;
    UBYTE index = 255;
    if (!receivers->FindExternalDevice(source, found, index) || found == nullptr || index == 255)
        return nullptr;
    return found;
}

// A null device gives "Rx", so the label has a value even with nothing followed.
QString TypeLabel(const cUISennheiserMediaControlDevice *device)
{
    const bool transmitter = device != nullptr &&
                             device->GetDeviceType() == SennheiserMediaControlProtocol::DEVICE_TYPE_SR_TRANSMITTER;
    return transmitter ? QStringLiteral("Tx") : QStringLiteral("Rx");
}

// Keeps the low byte, reads it as signed and multiplies by 256. A byte of 100 gives 25600, which
// is RF_MAX; 0xFF reads as -1 and gives -256. The extremes, -32768 and 32512, still fit a short.
short RFMeterLevel(SWORD level)
{
    return short(int(SBYTE(UBYTE(level & 0xFF))) * 256);
}

// Clamps before narrowing, because a plain cast would wrap: 40000 becomes 32767 here, not a
// negative level.
short AudioMeterLevel(SLONG level)
{
    return short(std::clamp<SLONG>(level, -32768, 32767));
}

// An inactive meter differs by its grey type alone; SetConnected(true) is called in both cases.
// ConfigControls runs this again on each state change, so the meter type follows the device.
void InitRFMeter(cMeterWidget *meter, bool active)
{
    meter->Init(RF_MIN, RF_MAX, active ? cMeterWidget::SQUARE_ORANGE_METER : cMeterWidget::SQUARE_GREY_METER,
                nullptr, METER_SCALE_OFFSET);
    meter->SetConnected(true);
}

void InitAudioMeter(cMeterWidget *meter, bool active)
{
    meter->Init(AUDIO_MIN, AUDIO_MAX, active ? cMeterWidget::DEFAULT_METER_BALLISTICS : cMeterWidget::SQUARE_GREY_METER,
                nullptr, METER_SCALE_OFFSET);
    meter->SetConnected(true);
}

// RF has no separate hold reading, so the one value fills both arguments, where the audio meter
// passes peak and peak hold.
void ShowRFLevel(cMeterWidget *meter, SWORD level)
{
    const short value = RFMeterLevel(level);
    meter->NewMeterValueLog(value, value);
}

// The device is tested here as well as the flag, so a caller may pass null and simply gets a
// hidden battery.
void ShowBattery(cExternalDeviceBatteryForm *battery, const cUISennheiserMediaControlDevice *device, bool shown)
{
    if (device == nullptr || !shown)
    {
        battery->hide();
        return;
    }
    battery->UpdateAsPercentageCharge(true, true, 1, 255, device->GetBatteryPercentage(), 0xFFFF);
}
} // namespace SennheiserMediaControlDeviceView

namespace View = SennheiserMediaControlDeviceView;

cSennheiserMediaControlDevicePreampPopupForm::cSennheiserMediaControlDevicePreampPopupForm(QWidget *parent,
                                                                                         cFormBase *form)
    : cPreampDevicePopupBase(parent, form)
{
    // Build must come first: ConfigControls dereferences the title, panels, meters and buttons. No
    // device is followed yet, so this first pass hides the direct children of both panels.
    Build();
    ConfigControls(false);
    hide();
}

// Looks the child up by object name, then once more without a leading "m": a request for "mTitle"
// also finds a widget named "Title". Null when neither name exists.
cTextDisplay *cSennheiserMediaControlDevicePreampPopupForm::GetText(const char *name) const
{
    const QString given = QString::fromLatin1(name);
    if (cTextDisplay *found = findChild<cTextDisplay *>(given))
        return found;
    return given.startsWith(QLatin1Char('m')) ? findChild<cTextDisplay *>(given.mid(1)) : nullptr;
}

cSwitchWidget *cSennheiserMediaControlDevicePreampPopupForm::GetButton(const char *name) const
{
    const QString given = QString::fromLatin1(name);
    if (cSwitchWidget *found = findChild<cSwitchWidget *>(given))
        return found;
    return given.startsWith(QLatin1Char('m')) ? findChild<cSwitchWidget *>(given.mid(1)) : nullptr;
}

// May be called again with the same point. The connections are then left alone, but the state and
// the fields are still refreshed from the device.
void cSennheiserMediaControlDevicePreampPopupForm::SetChannelSource(cAudioSendPoint *point)
{
    if (point == nullptr)
        return;
    mPoint = point;
    cUISennheiserMediaControlDevice *found = View::FindDevice(point);
    if (found != nullptr)
    {
        // Subscribing twice to one device would make each signal run its slot twice, as the
        // connections are not made unique.
        if (found != mDevice)
        {
            // Has to precede Subscribe, which overwrites mDevice, the pointer that Unsubscribe
            // needs to find the old connections.
            Unsubscribe();
            Subscribe(found);
        }
        ConfigControls(found->GetConnected());
        UpdateControls();
        return;
    }
    ConfigControls(false);
    Unsubscribe();
}

void cSennheiserMediaControlDevicePreampPopupForm::Subscribe(cUISennheiserMediaControlDevice *device)
{
    mDevice = device;
    using D = cUISennheiserMediaControlDevice;
    using P = cSennheiserMediaControlDevicePreampPopupForm;
    connect(device, &D::DeviceNameChanged, this, &P::DeviceNameChanged);
    connect(device, &D::ConnectedChanged, this, &P::ConnectedChanged);
    connect(device, &D::DeviceTypeChanged, this, &P::DeviceTypeChanged);
    connect(device, &D::DeviceTypeValidChanged, this, &P::DeviceValidChanged);
    connect(device, &D::AudioSourceChanged, this, &P::AudioSourceChanged);
    connect(device, &D::SourceChannelNameChanged, this, &P::ChannelNameChanged);
    connect(device, &D::BatteryPercentageChanged, this, &P::BatteryPercentageChanged);
    connect(device, &D::RFLevelChanged, this, &P::RFLevelChanged);
    // The lambdas narrow the int level to the meter's short range. Passing "this" as context ties
    // them to the popup, so the disconnect in Unsubscribe removes them too, and Qt drops them if
    // the popup is destroyed.
    connect(device, &D::AudioSourcePeakChanged, this, [this](int level) { AudioPeakLevelChanged(View::AudioMeterLevel(level)); });
    connect(device, &D::AudioSourcePeakholdChanged, this,
            [this](int level) { AudioPeakholdChanged(View::AudioMeterLevel(level)); });
    connect(device, &D::GainChanged, this, &P::GainChanged);
    connect(device, &D::MuteChangedSignal, this, &P::MuteChanged);
    connect(device, &D::AudioSourceClipChanged, this, &P::ClipChanged);
    connect(device, &D::FreqChanged, this, &P::FreqChanged);
    connect(device, &D::LocateChanged, this, &P::LocateChanged);
}

// Removes the connections from this device to this popup and leaves the device's other listeners
// alone. If the device has been destroyed, the QPointer is null and Qt has already dropped the
// connections.
void cSennheiserMediaControlDevicePreampPopupForm::Unsubscribe()
{
    if (mDevice != nullptr)
        disconnect(mDevice, nullptr, this, nullptr);
    mDevice = nullptr;
}

// Works with three levels of state: followed (a device is held), connected, and active (followed,
// connected and of valid type). Followed decides visibility, connected the name and status texts
// and "Mute", active the gain, RF, audio and frequency parts. An online device of invalid type
// thus keeps "Mute" enabled while the gain buttons are disabled.
void cSennheiserMediaControlDevicePreampPopupForm::ConfigControls(bool connected)
{
    using F = cTouchScreenFontManager;
    const bool followed = mDevice != nullptr;
    const bool active = followed && mDevice->GetDeviceTypeValid() && connected;
    mTitle->SetText(followed ? tr("External Device Channel") : tr("No External Device Channel"));
    // Just the direct children are switched, so widgets nested deeper keep the visibility their
    // own parent gave them.
    for (QWidget *child : {static_cast<QWidget *>(mDevicePanel), static_cast<QWidget *>(mChannelPanel)})
        for (QWidget *widget : child->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            widget->setVisible(followed);
    // Must follow the loop, which would otherwise show this button, a child of the device panel,
    // over the status text.
    mLocate->hide();
    for (cTextDisplay *text : mConnectedTexts)
        text->SetFontStyle(View::Font(connected ? &F::mLabelStyle : &F::mDimmedGreyStyle));
    mConnected->SetFontStyle(View::Font(connected ? &F::mGreenTextStyle : &F::mDimmedGreyStyle));
    for (cTextDisplay *text : mActiveTexts)
        text->SetFontStyle(View::Font(active ? &F::mLabelStyle : &F::mDimmedGreyStyle));
    View::InitRFMeter(mRFMeter, active);
    View::InitAudioMeter(mAudioMeter, active);
    // An offline device shows no level: both meters go to the bottom of their scales and the clip
    // LED goes dark.
    if (!connected)
    {
        mRFMeter->NewMeterValueLog(View::RF_MIN, View::RF_MIN);
        mAudioMeter->NewMeterValueLog(View::AUDIO_MIN, View::AUDIO_MIN);
        mClip->SetImage(QImage(QStringLiteral(":/Icons/LED_OFF_32.png")), cImageWidget::STRETCHED);
    }
    mMute->setEnabled(connected);
    mGainUp->setEnabled(active);
    mGainDown->setEnabled(active);
    // Comes after the visibility loop so that the battery's own rule, which also asks for a
    // connection and a valid type, has the last word.
    UpdateBattery();
}

// Reads the whole state from the device, for a device that was set before its signals could report
// anything. It goes through the same slots as the signals, so both paths format a value alike.
void cSennheiserMediaControlDevicePreampPopupForm::UpdateControls()
{
    if (mDevice == nullptr)
        return;
    mNodeName->SetText(mDevice->NodeName());
    DeviceTypeChanged();
    DeviceValidChanged(mDevice->GetIndex());
    // DeviceValidChanged can call Close(), so the pointer is tested again before the reads below.
    if (mDevice == nullptr)
        return;
    mDeviceName->SetText(mDevice->DeviceName());
    DisplayChannelName();
    DisplayAssigned(mDevice->GetAudioSource());
    // Goes through ConfigControls, which runs Init on the RF meter again; the RF level is written
    // after it.
    DisplayConnected(mDevice->GetConnected());
    View::ShowRFLevel(mRFMeter, mDevice->GetRFLevel());
    AudioPeakLevelChanged(View::AudioMeterLevel(mDevice->GetAudioSourcePeak()));
    AudioPeakholdChanged(View::AudioMeterLevel(mDevice->GetAudioSourcePeakhold()));
    GainChanged(mDevice->GetGain());
    MuteChanged(mDevice->GetMute());
    ClipChanged(mDevice->GetAudioSourceClip());
    FreqChanged(mDevice->GetFreq());
    UpdateBattery();
}

// Takes all its inputs from the device, so it can be called after a change of connection, type or
// charge alike.
void cSennheiserMediaControlDevicePreampPopupForm::UpdateBattery()
{
    View::ShowBattery(mBattery, mDevice,
                      mDevice != nullptr && mDevice->GetConnected() && mDevice->GetDeviceTypeValid());
}

// The label and the name are joined without a space: "Rx" and "1" give "Rx1". The label comes from
// mTypeLabel, which DeviceTypeChanged keeps current.
void cSennheiserMediaControlDevicePreampPopupForm::DisplayChannelName()
{
    if (mDevice != nullptr)
        mChannelName->SetText(mTypeLabel + mDevice->SourceChannelName());
}

void cSennheiserMediaControlDevicePreampPopupForm::DisplayConnected(bool connected)
{
    mConnected->SetText(connected ? tr("Online") : tr("Offline"));
    ConfigControls(connected);
}

void cSennheiserMediaControlDevicePreampPopupForm::DisplayAssigned(const sAudioSource &source)
{
    mAssigned->SetText(cExternalRFDeviceListItemBase::BuildAudioSourceDesc(source));
}

// Peak and peak hold arrive by separate signals but the meter takes them as a pair, so the last
// value of each is kept and both are sent.
void cSennheiserMediaControlDevicePreampPopupForm::UpdateAudioMeter()
{
    mAudioMeter->NewMeterValueLog(mPeak, mPeakhold);
}

// Posts a step, not an absolute gain. The text is left alone here and changes when GainChanged
// brings the new value.
void cSennheiserMediaControlDevicePreampPopupForm::SetRelativeGain(cUISennheiserMediaControlDevice::eGainDelta delta)
{
    if (mDevice != nullptr)
        mDevice->PostGainDelta(delta);
}

// Any non-zero mute counts as muted, so 0 posts 1 and everything else posts 0.
void cSennheiserMediaControlDevicePreampPopupForm::ToggleMute()
{
    if (mDevice != nullptr)
        mDevice->PostMute(mDevice->GetMute() == 0 ? 1 : 0);
}

void cSennheiserMediaControlDevicePreampPopupForm::GainUpButtonPressed()
{
    SetRelativeGain(cUISennheiserMediaControlDevice::GAIN_DELTA_UP);
}

void cSennheiserMediaControlDevicePreampPopupForm::GainDownButtonPressed()
{
    SetRelativeGain(cUISennheiserMediaControlDevice::GAIN_DELTA_DOWN);
}

void cSennheiserMediaControlDevicePreampPopupForm::MuteButtonPressed()
{
    ToggleMute();
    // The latch shows the device's state, not the press: the answer moves it.
    if (mDevice != nullptr)
        MuteChanged(mDevice->GetMute());
}

// Passes the question's key to the base class; the request itself is made in Unassign().
void cSennheiserMediaControlDevicePreampPopupForm::UnassignButtonPressed()
{
    AskUnassign("SennheiserUnassignQuestion");
}

// The request goes through the manager, addressed by the device's init id; the index is used just
// for the trace. The "Assigned" text is not touched here but follows AudioSourceChanged.
void cSennheiserMediaControlDevicePreampPopupForm::Unassign()
{
    if (mDevice == nullptr)
        return;
    if (cUISennheiserMediaControlManager *receivers = View::Manager())
        receivers->PostAudioSource(mDevice->GetInitId(), NO_AUDIO_SOURCE);
    else
        ERR_TRACE("Receiver popup: no receiver manager to unassign slot %d", int(mDevice->GetIndex()));
}

void cSennheiserMediaControlDevicePreampPopupForm::ConnectedChanged(UBYTE, bool connected)
{
    DisplayConnected(connected);
}

// The stored label has to be renewed before the name is drawn, since DisplayChannelName prefixes
// it.
void cSennheiserMediaControlDevicePreampPopupForm::DeviceTypeChanged()
{
    mTypeLabel = View::TypeLabel(mDevice);
    DisplayChannelName();
}

// Runs from the signal and from UpdateControls. A popup on display closes once the device's type
// is no longer valid; one that is not displayed is just reconfigured.
void cSennheiserMediaControlDevicePreampPopupForm::DeviceValidChanged(UBYTE)
{
    if (mDevice == nullptr)
        return;
    if (!mDevice->GetDeviceTypeValid() && IsDisplayed())
        Close();
    ConfigControls(mDevice->GetConnected());
}

void cSennheiserMediaControlDevicePreampPopupForm::DeviceNameChanged(QString name)
{
    mDeviceName->SetText(name);
}

void cSennheiserMediaControlDevicePreampPopupForm::AudioSourceChanged(UBYTE, UBYTE, sAudioSource source)
{
    // A muted-channel source is one FindDevice would refuse as well, so the popup closes instead
    // of describing it.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        Close();
    else
        DisplayAssigned(source);
}

void cSennheiserMediaControlDevicePreampPopupForm::ChannelNameChanged(UBYTE, QString)
{
    DisplayChannelName();
}

void cSennheiserMediaControlDevicePreampPopupForm::BatteryPercentageChanged(UBYTE)
{
    UpdateBattery();
}

void cSennheiserMediaControlDevicePreampPopupForm::RFLevelChanged(SWORD level)
{
    if (mDevice != nullptr)
        View::ShowRFLevel(mRFMeter, level);
}

// A level equal to the stored one is dropped without touching the meter. Because of the clamp,
// 40000 followed by 50000 both arrive as 32767, and the second changes nothing.
void cSennheiserMediaControlDevicePreampPopupForm::AudioPeakLevelChanged(short level)
{
    if (mDevice == nullptr || level == mPeak)
        return;
    mPeak = level;
    UpdateAudioMeter();
}

void cSennheiserMediaControlDevicePreampPopupForm::AudioPeakholdChanged(short level)
{
    if (mDevice == nullptr || level == mPeakhold)
        return;
    mPeakhold = level;
    UpdateAudioMeter();
}

// The cast to int makes the byte print as a number, so -6 reads "-6 dB".
void cSennheiserMediaControlDevicePreampPopupForm::GainChanged(SBYTE gain)
{
    if (mDevice != nullptr)
        mGain->SetText(tr("%1 dB").arg(int(gain)));
}

void cSennheiserMediaControlDevicePreampPopupForm::MuteChanged(UBYTE mute)
{
    if (mDevice != nullptr)
        mMute->SetState(mute != 0 ? 1 : 0);
}

void cSennheiserMediaControlDevicePreampPopupForm::ClipChanged(UBYTE clip)
{
    if (mDevice != nullptr)
        mClip->SetImage(QImage(clip != 0 ? QStringLiteral(":/Icons/LED_ON_32.png")
                                         : QStringLiteral(":/Icons/LED_OFF_32.png")),
                        cImageWidget::STRETCHED);
}

// The value is divided by 1000 and printed with three decimals, so 606500 reads "606.500 MHz".
// NO_FREQUENCY is a marker, not a number, and is caught first to show dashes.
void cSennheiserMediaControlDevicePreampPopupForm::FreqChanged(ULONG frequency)
{
    if (mDevice == nullptr)
        return;
    if (frequency == cUISennheiserMediaControlDevice::NO_FREQUENCY)
        mFreq->SetText(tr("---.--- MHz"));
    else
        mFreq->SetText(tr("%1 MHz").arg(double(frequency) / 1000.0, 0, 'f', 3));
}

void cSennheiserMediaControlDevicePreampPopupForm::LocateChanged(bool on)
{
    mLocate->SetState(on ? 1 : 0);
}
