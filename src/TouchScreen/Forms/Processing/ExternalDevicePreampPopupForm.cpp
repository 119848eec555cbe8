/*
 * Shows one channel of an external device and posts the operator's changes to it. SetChannelSource
 * picks the device and channel, Subscribe sets mDevice and connects its signals, and the slots
 * then keep the widgets current. UpdateControls fills the widgets by calling many of those same
 * slots with the device's present values. The button slots only post requests; a new state is
 * shown when the device signals it. mDevice and mChannel belong together, and Ours drops signals
 * meant for other channels of the same device.
 */
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

namespace View = ExternalDeviceChannelView;

cExternalDevicePreampPopupForm::cExternalDevicePreampPopupForm(QWidget *parent, cFormBase *parentForm)
    : cPreampDevicePopupBase(parent, parentForm)
{
    // Build creates the widgets that ConfigControls goes through, so it must run first. With no
    // device yet, ConfigControls hides the channel's widgets.
    Build();
    ConfigControls(false);
    hide();
}

cTextDisplay *cExternalDevicePreampPopupForm::GetValue(const char *name) const
{
    // Matches the object names set while building, such as "mNodeName"; the result is null when no
    // text has that name.
    return findChild<cTextDisplay *>(QString::fromLatin1(name));
}

cSwitchWidget *cExternalDevicePreampPopupForm::GetButton(const char *name) const
{
    return findChild<cSwitchWidget *>(QString::fromLatin1(name));
}

bool cExternalDevicePreampPopupForm::IsAssociated() const
{
    return mDevice != nullptr && mDevice->IsChannelValid(mChannel);
}

void cExternalDevicePreampPopupForm::SetChannelSource(cAudioSendPoint *point)
{
    if (point == nullptr)
        return;
    mPoint = point;
    // FollowChannel ends the old subscription before it makes the new one, even for the same
    // device, so no signal is connected twice. On success mDevice is already the new device when
    // the next line reads it.
    if (View::FollowChannel(this, mDevice, point, mChannel))
    {
        ConfigControls(mDevice->Connected());
        UpdateControls();
        return;
    }
    ConfigControls(false);
    // FollowChannel changes nothing when it fails, so the previous device is still subscribed and
    // has to be dropped here. Subscribe clears mDevice but not mChannel.
    if (mDevice != nullptr)
    {
        Subscribe(false, mDevice);
        mChannel = View::NO_CHANNEL;
    }
}

void cExternalDevicePreampPopupForm::Subscribe(bool subscribe, cUIExternalDevice *device)
{
    // Returns early for a null device and after an unsubscribe. The disconnect in there removes
    // every connection from the device to this form, so the five signals added below need no
    // disconnect of their own.
    if (!View::Subscribe(this, subscribe, device, mDevice))
        return;
    using D = cUIExternalDevice;
    using P = cExternalDevicePreampPopupForm;
    connect(device, &D::DeviceNameChanged, this, &P::DeviceNameChanged);
    connect(device, &D::AudioSourceChanged, this, &P::AudioSourceChanged);
    connect(device, &D::GainChanged, this, &P::GainChanged);
    connect(device, &D::FreqChanged, this, &P::FreqChanged);
    connect(device, &D::LocateChanged, this, &P::LocateChanged);
}

void cExternalDevicePreampPopupForm::SetFonts(bool connected)
{
    using F = cTouchScreenFontManager;
    using View::Font;
    for (const QList<cTextDisplay *> *texts : {&mDeviceLabels, &mChannelLabels})
        for (cTextDisplay *text : *texts)
        {
            // The status text has colours of its own, set after the loop.
            if (text == mConnected)
                continue;
            // Captions are told from values by the object name: "mNodeNameLabel" gets a caption
            // style, "mNodeName" a value style. A new caption must keep that ending or it is drawn
            // as a value.
            const bool label = text->objectName().endsWith(QLatin1String("Label")) || text == mPeakLabel;
            text->SetFontStyle(connected ? Font(label ? &F::mSmallLabelStyle : &F::mSmallWhiteTextStyle)
                                         : Font(label ? &F::mSmallGreyTextStyle : &F::mSmallMidGreyTextStyle));
        }
    mConnected->SetFontStyle(Font(connected ? &F::mGreenTextStyle : &F::mRedTextStyle));
}

void cExternalDevicePreampPopupForm::ConfigControls(bool connected)
{
    // Two separate conditions are at work here: valid decides what is visible, connected decides
    // fonts, meter looks and which buttons are enabled. A valid channel of an offline device
    // therefore stays on show, but dimmed.
    const bool valid = IsAssociated();
    mTitle->SetText(valid ? tr("External Device Channel") : tr("No External Device Channel"));
    for (const QList<cTextDisplay *> *texts : {&mDeviceLabels, &mChannelLabels})
        for (cTextDisplay *text : *texts)
            text->setVisible(valid);
    mRFMeter->setVisible(valid);
    mAudioMeter->setVisible(valid);
    mClip->setVisible(valid);
    mBattery->setVisible(valid);
    mUnassign->setVisible(valid);
    SetFonts(connected);
    View::InitRFMeter(mRFMeter, !connected);
    View::InitAudioMeter(mAudioMeter, !connected);
    // The test of valid comes first because mDevice may be null here; IsAssociated is true only
    // with a device.
    mMute->setVisible(valid && mDevice->MuteSupported());
    for (cSwitchWidget *button : {mLocate, mGainUp, mGainDown})
        button->setVisible(valid);
    for (cSwitchWidget *button : {mMute, mLocate, mGainUp, mGainDown})
        button->setEnabled(connected);
    // Has to follow the setVisible call on the battery above, which would otherwise bring it back
    // for a valid channel whose device is offline.
    UpdateBattery(mChannel);
}

void cExternalDevicePreampPopupForm::UpdateControls()
{
    if (mDevice == nullptr || mChannel == View::NO_CHANNEL)
        return;
    DisplayNodeName(mDevice->NodeName());
    DisplayModelName(mDevice->ModelName());
    DisplayDeviceName(mDevice->DeviceName());
    DisplayChannelName(View::ChannelTitle(mChannel, mDevice->ChannelName(mChannel)));
    DisplayAssigned(mDevice->AudioSource(mChannel));
    // This also runs ConfigControls, which calls Init on both meters, so it comes before the
    // levels are sent to them.
    DisplayConnected(mDevice->Connected());
    // From here the signal slots are called directly. They accept the values because the channel
    // passed is mChannel itself.
    RFLevelChanged(mChannel, mDevice->RFLevel(mChannel));
    RMSAudioLevelChanged(mChannel, mDevice->RMSAudioLevel(mChannel));
    PeakAudioLevelChanged(mChannel, mDevice->PeakAudioLevel(mChannel));
    GainChanged(mChannel, mDevice->Gain(mChannel));
    MuteChanged(mChannel, mDevice->Mute(mChannel));
    ClipChanged(mChannel, mDevice->Clip(mChannel));
    FreqChanged(mChannel, mDevice->Freq(mChannel));
    LocateChanged(mDevice->LocateOn());
    UpdateBattery(mChannel);
}

void cExternalDevicePreampPopupForm::UpdateBattery(UBYTE channel)
{
    // Compares the channel alone instead of using Ours, so that a call without a device still gets
    // through and hides the battery.
    if (channel != mChannel)
        return;
    View::UpdateBattery(mBattery, mDevice, channel);
}

void cExternalDevicePreampPopupForm::UpdateAudioMeter()
{
    // The meter takes both levels at once, so a change of one is drawn together with the last
    // known value of the other.
    View::ShowAudioLevels(mAudioMeter, mRMS, mPeak);
}

void cExternalDevicePreampPopupForm::DisplayNodeName(const QString &name)
{
    mNodeName->SetText(name);
}

void cExternalDevicePreampPopupForm::DisplayModelName(const QString &name)
{
    mModelName->SetText(name);
}

void cExternalDevicePreampPopupForm::DisplayDeviceName(const QString &name)
{
    mDeviceName->SetText(name);
}

void cExternalDevicePreampPopupForm::DisplayChannelName(const QString &name)
{
    mChannelName->SetText(name);
}

void cExternalDevicePreampPopupForm::DisplayAssigned(const sAudioSource &source)
{
    mAssigned->SetText(cExternalRFDeviceListItemBase::BuildAudioSourceDesc(source));
}

void cExternalDevicePreampPopupForm::DisplayConnected(bool connected)
{
    mConnected->SetText(connected ? tr("Online") : tr("Offline"));
    // A change of connection alters fonts, meter looks and enabled buttons too, not just this
    // text.
    ConfigControls(connected);
}

void cExternalDevicePreampPopupForm::SetRelativeGain(cUIExternalDevice::eGainDelta delta)
{
    // Only a step is posted, with no sum kept here; the text follows when GainChanged brings the
    // device's gain.
    if (mDevice != nullptr)
        mDevice->PostGainDelta(mChannel, delta);
}

void cExternalDevicePreampPopupForm::ToggleMute()
{
    // The new value is the opposite of what the device reports, not of the button's latch.
    if (mDevice != nullptr)
        mDevice->PostMute(mChannel, mDevice->Mute(mChannel) == 0 ? 1 : 0);
}

void cExternalDevicePreampPopupForm::ToggleLocate()
{
    if (mDevice != nullptr)
        mDevice->PostLocateOn(!mDevice->LocateOn());
}

void cExternalDevicePreampPopupForm::GainUpButtonPressed()
{
    SetRelativeGain(cUIExternalDevice::GAIN_DELTA_UP);
}

void cExternalDevicePreampPopupForm::GainDownButtonPressed()
{
    SetRelativeGain(cUIExternalDevice::GAIN_DELTA_DOWN);
}

void cExternalDevicePreampPopupForm::MuteButtonPressed()
{
    ToggleMute();
    // The latch shows the device's state, not the press: the answer moves it.
    if (mDevice != nullptr)
        MuteChanged(mChannel, mDevice->Mute(mChannel));
}

void cExternalDevicePreampPopupForm::LocateButtonPressed()
{
    // As with mute, the latch is put back to the device's reported state after the request is
    // posted, and LocateChanged moves it later.
    ToggleLocate();
    if (mDevice != nullptr)
        LocateChanged(mDevice->LocateOn());
}

void cExternalDevicePreampPopupForm::UnassignButtonPressed()
{
    // The request itself is posted by the Unassign override.
    AskUnassign("ExternalDeviceUnassignQuestion");
}

void cExternalDevicePreampPopupForm::Unassign()
{
    if (mDevice == nullptr)
        return;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *devices = holder != nullptr ? holder->GetUIExternalDeviceManager() : nullptr;
    // The channel is addressed by node name and number through the manager, and its source is set
    // to NO_AUDIO_SOURCE. Nothing on the form changes here; AudioSourceChanged deals with the
    // result.
    if (devices != nullptr)
        devices->PostAudioSource(mDevice->NodeName(), mChannel, NO_AUDIO_SOURCE);
    else
        ERR_TRACE("External device popup: no device manager to unassign channel %d", int(mChannel));
}

void cExternalDevicePreampPopupForm::ConnectedChanged(UBYTE, bool connected)
{
    // The device index can be ignored, since only the followed device is connected to this slot.
    DisplayConnected(connected);
}

void cExternalDevicePreampPopupForm::ChannelValidityChanged(UBYTE channel, bool)
{
    // The flag in the signal is not used: ConfigControls asks the device again through
    // IsAssociated.
    if (Ours(channel))
        ConfigControls(mDevice->Connected());
}

void cExternalDevicePreampPopupForm::AudioSourceChanged(UBYTE, UBYTE channel, sAudioSource source)
{
    if (!Ours(channel))
        return;
    // A channel whose source becomes this type closes the popup; any other source only changes the
    // "Assigned" text.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
    {
        Close();
        return;
    }
    DisplayAssigned(source);
}

void cExternalDevicePreampPopupForm::DeviceNameChanged(QString name)
{
    DisplayDeviceName(name);
}

void cExternalDevicePreampPopupForm::ChannelNameChanged(UBYTE channel, QString name)
{
    if (Ours(channel))
        DisplayChannelName(View::ChannelTitle(channel, name));
}

void cExternalDevicePreampPopupForm::GainChanged(UBYTE channel, SBYTE gain)
{
    // The cast makes arg print a number and not a character, so a gain of 12 reads "12 dB".
    if (Ours(channel))
        mGain->SetText(tr("%1 dB").arg(int(gain)));
}

void cExternalDevicePreampPopupForm::MuteChanged(UBYTE channel, UBYTE mute)
{
    if (Ours(channel))
        mMute->SetState(mute != 0 ? 1 : 0);
}

void cExternalDevicePreampPopupForm::ClipChanged(UBYTE channel, UBYTE clip)
{
    if (!Ours(channel))
        return;
    const QString icon = clip != 0 ? QStringLiteral(":/Icons/LED_ON_32.png") : QStringLiteral(":/Icons/LED_OFF_32.png");
    mClip->SetImage(QImage(icon), cImageWidget::STRETCHED);
}

void cExternalDevicePreampPopupForm::FreqChanged(UBYTE channel, ULONG frequency)
{
    if (!Ours(channel))
        return;
    if (frequency == cUIExternalDevice::UNKNOWN_FREQUENCY)
        mFreq->SetText(tr("---.--- MHz"));
    else
        mFreq->SetText(tr("%1 MHz").arg(double(frequency) / 1000.0, 0, 'f', 3));
}

void cExternalDevicePreampPopupForm::LocateChanged(bool on)
{
    // Locate belongs to the whole device, so there is no channel to check.
    mLocate->SetState(on ? 1 : 0);
}

void cExternalDevicePreampPopupForm::RFLevelChanged(UBYTE channel, SWORD level)
{
    if (Ours(channel))
        View::ShowRFLevel(mRFMeter, level);
}

void cExternalDevicePreampPopupForm::RMSAudioLevelChanged(UBYTE channel, SLONG level)
{
    // An unchanged level is not drawn again. Both stored levels start at NO_AUDIO_LEVEL.
    if (!Ours(channel) || level == mRMS)
        return;
    mRMS = level;
    UpdateAudioMeter();
}

void cExternalDevicePreampPopupForm::PeakAudioLevelChanged(UBYTE channel, SLONG level)
{
    if (!Ours(channel) || level == mPeak)
        return;
    mPeak = level;
    UpdateAudioMeter();
}
