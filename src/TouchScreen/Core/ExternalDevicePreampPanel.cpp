/*
 * Shows the state of one receiver channel beside a preamp and opens its popup on a press.
 * SetChannelSource settles which device and channel are followed and does a full refresh; after
 * that the slots take single changes, and those for name, levels, mute and clip drop reports about
 * other channels. The widgets' enabled flags steer the display: EnableDisplay comes first,
 * ConfigControls reads the flags, and UpdateControls writes the values last.
 */
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include <QEvent>

namespace ExternalDevicePreampPanelDetail
{
// The name centred over the row of icon, "RF" and its meter, and the clip
// LED with "Pk!" over the audio meter.
const sPreampStatusLayout LAYOUT{
    QRect(10, 2, 130, 40),  Qt::AlignCenter,        QRect(10, 48, 32, 32),   QRect(5, 88, 60, 60),
    QRect(46, 48, 28, 20),  Qt::AlignRight | Qt::AlignVCenter,               QRect(77, 44, 16, 105),
    QRect(105, 45, 16, 16), QRect(122, 43, 28, 20), Qt::AlignLeft | Qt::AlignVCenter,
    QRect(105, 64, 16, 85)};
} // namespace ExternalDevicePreampPanelDetail

namespace View = ExternalDeviceChannelView;

cExternalDevicePreampPanel::cExternalDevicePreampPanel(QWidget *parent, cFormBase *form)
    : tPreampStatusPanel(parent, form, ExternalDevicePreampPanelDetail::LAYOUT,
                         QStringLiteral("ExternalDevicePreampPopupForm"))
{
    connect(GetPressArea(), &cColouredWidget::Pressed, this, &cExternalDevicePreampPanel::DisplayDetailedPopup);
    // Nothing is followed yet, so the display starts disabled. ConfigControls has to come second,
    // because it reads the enabled flags.
    EnableDisplay(false);
    ConfigControls();
}

void cExternalDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mSource = source;
    PopupFollows(source);
    // True has to mean that mDevice is set, since the branch uses it unchecked. The full refresh
    // is needed because the slots only bring later changes.
    if (View::FollowChannel(this, mDevice, source, mDeviceChannel))
    {
        EnableDisplay(mDevice->Connected());
        ConfigControls();
        UpdateControls();
        return;
    }
    if (mDevice != nullptr)
    {
        Subscribe(false, mDevice);
        // With NO_CHANNEL, UpdateControls returns at its first test, so a later enable change does
        // not write the old channel's values again.
        mDeviceChannel = View::NO_CHANNEL;
    }
    ConfigControls();
}

bool cExternalDevicePreampPanel::HasValidDeviceChannel() const
{
    // Asks the device each time instead of keeping a flag, so the answer can change between two
    // calls without a slot having run.
    return mDevice != nullptr && mDevice->IsChannelValid(mDeviceChannel);
}

void cExternalDevicePreampPanel::Subscribe(bool subscribe, cUIExternalDevice *device)
{
    View::Subscribe(this, subscribe, device, mDevice);
}

void cExternalDevicePreampPanel::ConfigControls(bool)
{
    // Without a device the icon follows its enabled flag alone. With one, the device must support
    // mute as well, or even an enabled icon is hidden.
    mMuteIcon->setVisible(mMuteIcon->isEnabled() && (mDevice == nullptr || mDevice->MuteSupported()));
    ShowLabelFonts();
    View::InitRFMeter(mRFMeter, !mRFMeter->isEnabled());
    View::InitAudioMeter(mAudioMeter, !mAudioMeter->isEnabled());
}

void cExternalDevicePreampPanel::UpdateControls()
{
    if (mDevice == nullptr || mDeviceChannel == View::NO_CHANNEL)
        return;
    DisplayChannelName(View::ChannelTitle(mDeviceChannel, mDevice->ChannelName(mDeviceChannel)));
    UpdateBattery(mDeviceChannel);
    View::ShowRFLevel(mRFMeter, mDevice->RFLevel(mDeviceChannel));
    // Both levels are stored before a single redraw. The level slots would not do here, as they
    // skip equal values: with mRMS at its initial -90 and a device level of -90, nothing would be
    // drawn.
    mRMS = mDevice->RMSAudioLevel(mDeviceChannel);
    mPeak = mDevice->PeakAudioLevel(mDeviceChannel);
    UpdateAudioMeter();
    MuteChanged(mDeviceChannel, mDevice->Mute(mDeviceChannel));
    ClipChanged(mDeviceChannel, mDevice->Clip(mDeviceChannel));
}

void cExternalDevicePreampPanel::UpdateAudioMeter()
{
    View::ShowAudioLevels(mAudioMeter, mRMS, mPeak);
}

void cExternalDevicePreampPanel::UpdateBattery(UBYTE channel)
{
    if (channel != mDeviceChannel)
        return;
    View::UpdateBattery(mBattery, mDevice, channel);
}

void cExternalDevicePreampPanel::DisplayChannelName(const QString &name)
{
    mChannelName->SetText(name);
}

void cExternalDevicePreampPanel::DisplayDetailedPopup()
{
    // One push per display, so the close that follows pops exactly it. A
    // panel without a device channel opens it too: the popup says so.
    if (IsDetailedPopupDisplayed())
        return;
    OpenDetailedPopup(mSource);
}

void cExternalDevicePreampPanel::ConnectedChanged(UBYTE, bool connected)
{
    EnableDisplay(connected);
    ConfigControls();
    // An offline device's battery is not shown, and comes back with it.
    UpdateBattery(mDeviceChannel);
}

// Nothing is stored here, because HasValidDeviceChannel asks the device whenever it is called.
void cExternalDevicePreampPanel::ChannelValidityChanged(UBYTE, bool)
{
}

void cExternalDevicePreampPanel::ChannelNameChanged(UBYTE channel, QString name)
{
    if (Ours(channel))
        DisplayChannelName(View::ChannelTitle(channel, name));
}

void cExternalDevicePreampPanel::RFLevelChanged(UBYTE channel, SWORD level)
{
    if (Ours(channel))
        View::ShowRFLevel(mRFMeter, level);
}

void cExternalDevicePreampPanel::RMSAudioLevelChanged(UBYTE channel, SLONG level)
{
    // Repeated levels cost no redraw: after -20 a second -20 returns here, while -19 redraws the
    // meter together with the stored peak.
    if (!Ours(channel) || level == mRMS)
        return;
    mRMS = level;
    UpdateAudioMeter();
}

void cExternalDevicePreampPanel::PeakAudioLevelChanged(UBYTE channel, SLONG level)
{
    if (!Ours(channel) || level == mPeak)
        return;
    mPeak = level;
    UpdateAudioMeter();
}

void cExternalDevicePreampPanel::MuteChanged(UBYTE channel, UBYTE mute)
{
    if (Ours(channel))
        ShowMute(mute);
}

void cExternalDevicePreampPanel::ClipChanged(UBYTE channel, UBYTE clip)
{
    if (Ours(channel))
        ShowClip(clip);
}

void cExternalDevicePreampPanel::changeEvent(QEvent *event)
{
    // Qt disables the children along with their parent, so the flags that ConfigControls reads can
    // change without a call to EnableDisplay.
    if (event->type() == QEvent::EnabledChange)
    {
        ConfigControls();
        UpdateControls();
    }
    QWidget::changeEvent(event);
}
