#include "TouchScreen/Core/ExternalDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include <QEvent>

namespace ExternalDevicePreampPanel
{
cUserInterfaceDialog *Dialog(const cFormBase *form)
{
    return qobject_cast<cUserInterfaceDialog *>(form != nullptr ? form->GetUserInterfaceDialog() : nullptr);
}
} // namespace ExternalDevicePreampPanel

namespace View = ExternalDeviceChannelView;

cExternalDevicePreampPanel::cExternalDevicePreampPanel(QWidget *parent, cFormBase *form) : QWidget(parent), mForm(form)
{
    Build();
    EnableDisplay(false);
    ConfigControls();
}

cExternalDevicePreampPanel::~cExternalDevicePreampPanel()
{
    delete mPopup;
}

void cExternalDevicePreampPanel::Build()
{
    using ExternalDeviceChannelView::Font;
    using F = cTouchScreenFontManager;
    // Design values of a 150 by 150 area; the hosting page scales them.
    resize(150, 150);
    mChannelName = new cTextDisplay(tr("[ch. name]"), Font(&F::mLabelStyle), this);
    mChannelName->setObjectName(QStringLiteral("mChannelName"));
    mChannelName->setGeometry(10, 2, 130, 40);
    mChannelName->SetAlignment(Qt::AlignCenter);
    mMuteIcon = new cImageWidget(this);
    mMuteIcon->setObjectName(QStringLiteral("MuteSwitch"));
    mMuteIcon->setGeometry(10, 48, 32, 32);
    mBattery = new cExternalDeviceBatteryForm(this);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);
    mBattery->setGeometry(5, 88, 60, 60);
    mRFLabel = new cTextDisplay(tr("RF"), Font(&F::mSmallLabelStyle), this);
    mRFLabel->setObjectName(QStringLiteral("mRFLabel"));
    mRFLabel->setGeometry(46, 48, 28, 20);
    mRFLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mRFMeter = new cMeterWidget(this);
    mRFMeter->setObjectName(QStringLiteral("mRFMeter"));
    mRFMeter->setGeometry(77, 44, 16, 105);
    mClip = new cImageWidget(this);
    mClip->setObjectName(QStringLiteral("mClip"));
    mClip->setGeometry(105, 45, 16, 16);
    mPeakLabel = new cTextDisplay(tr("Pk!"), Font(&F::mSmallLabelStyle), this);
    mPeakLabel->setObjectName(QStringLiteral("mPeakLabel"));
    mPeakLabel->setGeometry(122, 43, 28, 20);
    mPeakLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mAudioMeter = new cMeterWidget(this);
    mAudioMeter->setObjectName(QStringLiteral("mAudioMeter"));
    mAudioMeter->setGeometry(105, 64, 16, 85);
    // Last, so it lies over everything it answers for.
    mPressArea = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mPressArea->setObjectName(QStringLiteral("mPressArea"));
    mPressArea->setGeometry(0, 0, 150, 150);
    mPressArea->SetMouseReportingEnabled(true);
    connect(mPressArea, &cColouredWidget::Pressed, this, &cExternalDevicePreampPanel::DisplayDetailedPopup);
}

QList<QWidget *> cExternalDevicePreampPanel::DisplayWidgets() const
{
    return {mChannelName, mMuteIcon, mBattery, mRFLabel, mRFMeter, mClip, mPeakLabel, mAudioMeter};
}

void cExternalDevicePreampPanel::EnableDisplay(bool enabled)
{
    for (QWidget *widget : DisplayWidgets())
        widget->setEnabled(enabled);
}

void cExternalDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mSource = source;
    if (mPopup != nullptr)
        mPopup->SetChannelSource(source);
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
        mDeviceChannel = View::NO_CHANNEL;
    }
    ConfigControls();
}

bool cExternalDevicePreampPanel::HasValidDeviceChannel() const
{
    return mDevice != nullptr && mDevice->IsChannelValid(mDeviceChannel);
}

void cExternalDevicePreampPanel::Subscribe(bool subscribe, cUIExternalDevice *device)
{
    View::Subscribe(this, subscribe, device, mDevice);
}

void cExternalDevicePreampPanel::ConfigControls(bool)
{
    using ExternalDeviceChannelView::Font;
    using F = cTouchScreenFontManager;
    mMuteIcon->setVisible(mMuteIcon->isEnabled() && (mDevice == nullptr || mDevice->MuteSupported()));
    mRFLabel->SetFontStyle(Font(mRFLabel->isEnabled() ? &F::mSmallLabelStyle : &F::mSmallGreyTextStyle));
    mPeakLabel->SetFontStyle(Font(mPeakLabel->isEnabled() ? &F::mSmallLabelStyle : &F::mSmallGreyTextStyle));
    mChannelName->SetFontStyle(Font(mChannelName->isEnabled() ? &F::mLabelStyle : &F::mDimmedGreyStyle));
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
    // One push per display, so the close that follows pops exactly it.
    if (IsDetailedPopupDisplayed() || !HasValidDeviceChannel())
        return;
    if (mPopup == nullptr)
    {
        mPopup = new cExternalDevicePreampPopupForm(this, mForm);
        connect(mPopup, &cExternalDevicePreampPopupForm::PopupClosed, this,
                &cExternalDevicePreampPanel::DetailedPopupClosed);
    }
    SetHelp();
    const QRect rect = mPopup->CentredRect();
    mPopup->SetPopupRect(rect);
    if (mForm != nullptr)
        mForm->AddToLocalLayer(mPopup, rect, UI_LAYER_SUB_FORM, true);
    mPopup->SetDisplayed(true);
    mPopup->SetChannelSource(mSource);
}

void cExternalDevicePreampPanel::CloseDetailedPopup()
{
    if (mPopup != nullptr && mPopup->IsDisplayed())
        mPopup->CloseButtonPressed();
}

void cExternalDevicePreampPanel::SetDetailedPopupVisible(bool visible)
{
    if (mPopup != nullptr)
        mPopup->setVisible(visible);
}

bool cExternalDevicePreampPanel::IsDetailedPopupVisible() const
{
    return mPopup != nullptr && mPopup->isVisible();
}

bool cExternalDevicePreampPanel::IsDetailedPopupDisplayed() const
{
    return mPopup != nullptr && mPopup->IsDisplayed();
}

void cExternalDevicePreampPanel::DetailedPopupClosed()
{
    UnSetHelp();
}

void cExternalDevicePreampPanel::SetHelp()
{
    if (cUserInterfaceDialog *dialog = ExternalDevicePreampPanel::Dialog(mForm))
        dialog->PushOverrideHelpTag(QStringLiteral("ExternalDevicePreampPopupForm"));
}

void cExternalDevicePreampPanel::UnSetHelp()
{
    if (cUserInterfaceDialog *dialog = ExternalDevicePreampPanel::Dialog(mForm))
        dialog->PopOverrideHelpTagGroup();
}

void cExternalDevicePreampPanel::ConnectedChanged(UBYTE, bool connected)
{
    EnableDisplay(connected);
    ConfigControls();
    // An offline device's battery is not shown, and comes back with it.
    UpdateBattery(mDeviceChannel);
}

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
        mMuteIcon->SetImage(QImage(mute != 0 ? QStringLiteral(":/Icons/Muted_32.png")
                                             : QStringLiteral(":/Icons/Unmuted_32.png")),
                            cImageWidget::STRETCHED);
}

void cExternalDevicePreampPanel::ClipChanged(UBYTE channel, UBYTE clip)
{
    if (Ours(channel))
        mClip->SetImage(QImage(clip != 0 ? QStringLiteral(":/Icons/LED_ON_16.png")
                                         : QStringLiteral(":/Icons/LED_OFF_16.png")),
                        cImageWidget::STRETCHED);
}

void cExternalDevicePreampPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        ConfigControls();
        UpdateControls();
    }
    QWidget::changeEvent(event);
}
