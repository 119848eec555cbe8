#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"

#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

#include <QEvent>

namespace SennheiserMediaControlDevicePreampPanelDetail
{
cUserInterfaceDialog *Dialog(const cFormBase *form)
{
    return qobject_cast<cUserInterfaceDialog *>(form != nullptr ? form->GetUserInterfaceDialog() : nullptr);
}
} // namespace SennheiserMediaControlDevicePreampPanelDetail

namespace View = SennheiserMediaControlDeviceView;

cSennheiserMediaControlDevicePreampPanel::cSennheiserMediaControlDevicePreampPanel(QWidget *parent, cFormBase *form)
    : QWidget(parent), mForm(form)
{
    Build();
    EnableDisplay(false);
    DeviceTypeChanged();
    ConfigControls(false);
}

cSennheiserMediaControlDevicePreampPanel::~cSennheiserMediaControlDevicePreampPanel()
{
    delete mPopup;
}

void cSennheiserMediaControlDevicePreampPanel::Build()
{
    using View::Font;
    using F = cTouchScreenFontManager;
    // Design values of a 150 by 150 area; the hosting page scales them.
    resize(150, 150);
    mChannelName = new cTextDisplay(tr("[ch. name]"), Font(&F::mLabelStyle), this);
    mChannelName->setObjectName(QStringLiteral("mChannelName"));
    mChannelName->setGeometry(12, 0, 130, 40);
    mChannelName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mMuteIcon = new cImageWidget(this);
    mMuteIcon->setObjectName(QStringLiteral("MuteSwitch"));
    mMuteIcon->setGeometry(24, 40, 32, 32);
    mBattery = new cExternalDeviceBatteryForm(this);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);
    mBattery->setGeometry(22, 88, 60, 60);
    mRFLabel = new cTextDisplay(tr("RF"), Font(&F::mSmallLabelStyle), this);
    mRFLabel->setObjectName(QStringLiteral("mRFLabel"));
    // The small texts are sized for their font at every scaling, inside the
    // panel and clear of the meters.
    mRFLabel->setGeometry(50, 126, 20, 22);
    mRFMeter = new cMeterWidget(this);
    mRFMeter->setObjectName(QStringLiteral("mRFMeter"));
    mRFMeter->setGeometry(73, 38, 16, 105);
    mClip = new cImageWidget(this);
    mClip->setObjectName(QStringLiteral("mClip"));
    mClip->setGeometry(98, 37, 16, 16);
    mPeakLabel = new cTextDisplay(tr("Pk!"), Font(&F::mSmallLabelStyle), this);
    mPeakLabel->setObjectName(QStringLiteral("mPeakLabel"));
    mPeakLabel->setGeometry(118, 34, 32, 22);
    mPeakLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mAudioMeter = new cMeterWidget(this);
    mAudioMeter->setObjectName(QStringLiteral("mAudioMeter"));
    mAudioMeter->setGeometry(98, 58, 16, 85);
    // Last, so it lies over everything it answers for.
    mPressArea = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mPressArea->setObjectName(QStringLiteral("mPressArea"));
    mPressArea->setGeometry(0, 0, 150, 150);
    mPressArea->SetMouseReportingEnabled(true);
    connect(mPressArea, &cColouredWidget::Pressed, this, &cSennheiserMediaControlDevicePreampPanel::DisplayDetailedPopup);
}

QList<QWidget *> cSennheiserMediaControlDevicePreampPanel::DisplayWidgets() const
{
    return {mChannelName, mMuteIcon, mBattery, mRFLabel, mRFMeter, mClip, mPeakLabel, mAudioMeter};
}

void cSennheiserMediaControlDevicePreampPanel::EnableDisplay(bool enabled)
{
    for (QWidget *widget : DisplayWidgets())
        widget->setEnabled(enabled);
}

void cSennheiserMediaControlDevicePreampPanel::SetChannelSource(cAudioSendPoint *source)
{
    mSource = source;
    if (mPopup != nullptr)
        mPopup->SetChannelSource(source);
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
    UpdateControls();
}

void cSennheiserMediaControlDevicePreampPanel::Follow(cUISennheiserMediaControlDevice *device)
{
    if (device == mDevice)
        return; // the existing subscription stays, so each news comes once
    Unfollow();
    mDevice = device;
    mChannelIndex = 0;
    using D = cUISennheiserMediaControlDevice;
    using P = cSennheiserMediaControlDevicePreampPanel;
    connect(device, &D::ConnectedChanged, this, &P::ConnectedChanged);
    connect(device, &D::SourceChannelNameChanged, this, &P::ChannelNameChanged);
    connect(device, &D::DeviceTypeChanged, this, &P::DeviceTypeChanged);
    connect(device, &D::DeviceTypeValidChanged, this, &P::DeviceTypeValidChanged);
    connect(device, &D::BatteryPercentageChanged, this, [this](UBYTE) { BatteryPercentageChanged(); });
    connect(device, &D::RFLevelChanged, this, &P::RFLevelChanged);
    connect(device, &D::AudioSourcePeakChanged, this,
            [this](int level) { AudioPeakLevelChanged(View::AudioMeterLevel(level)); });
    connect(device, &D::AudioSourcePeakholdChanged, this,
            [this](int level) { AudioPeakholdChanged(View::AudioMeterLevel(level)); });
    connect(device, &D::MuteChangedSignal, this, &P::SetMuteDisplayState);
    connect(device, &D::AudioSourceClipChanged, this, &P::ClipChanged);
}

void cSennheiserMediaControlDevicePreampPanel::Unfollow()
{
    if (mDevice != nullptr)
        disconnect(mDevice, nullptr, this, nullptr);
    mDevice = nullptr;
    mChannelIndex = 255;
}

bool cSennheiserMediaControlDevicePreampPanel::IsDeviceTypeValid() const
{
    return mDevice != nullptr && mDevice->GetDeviceTypeValid();
}

void cSennheiserMediaControlDevicePreampPanel::ConfigControls(bool enabled)
{
    using View::Font;
    using F = cTouchScreenFontManager;
    mMuteIcon->setVisible(mMuteIcon->isEnabled());
    mRFLabel->SetFontStyle(Font(mRFLabel->isEnabled() ? &F::mSmallLabelStyle : &F::mSmallGreyTextStyle));
    mPeakLabel->SetFontStyle(Font(mPeakLabel->isEnabled() ? &F::mSmallLabelStyle : &F::mSmallGreyTextStyle));
    mChannelName->SetFontStyle(Font(mChannelName->isEnabled() ? &F::mLabelStyle : &F::mDimmedGreyStyle));
    mBattery->setVisible(mDevice != nullptr && enabled);
    View::InitRFMeter(mRFMeter, mRFMeter->isEnabled());
    View::InitAudioMeter(mAudioMeter, mAudioMeter->isEnabled());
    if (!enabled)
    {
        mRFMeter->NewMeterValueLog(0, 0);
        mAudioMeter->NewMeterValueLog(View::AUDIO_MIN, View::AUDIO_MIN);
        mClip->SetImage(QImage(QStringLiteral(":/Icons/LED_OFF_32.png")), cImageWidget::STRETCHED);
    }
}

void cSennheiserMediaControlDevicePreampPanel::UpdateControls()
{
    if (mDevice == nullptr)
        return;
    mSourceChannelName = mDevice->SourceChannelName();
    DeviceTypeChanged();
    emit DeviceTypeValidChangedSignal();
    BatteryPercentageChanged();
    View::ShowRFLevel(mRFMeter, mDevice->GetRFLevel());
    mPeak = View::AudioMeterLevel(mDevice->GetAudioSourcePeak());
    mPeakhold = View::AudioMeterLevel(mDevice->GetAudioSourcePeakhold());
    UpdateAudioMeter();
    SetMuteDisplayState(mDevice->GetMute());
    ClipChanged(mDevice->GetAudioSourceClip());
}

void cSennheiserMediaControlDevicePreampPanel::DisplayChannelName()
{
    mChannelName->SetText(mTypeLabel + mSourceChannelName);
}

void cSennheiserMediaControlDevicePreampPanel::UpdateAudioMeter()
{
    mAudioMeter->NewMeterValueLog(mPeak, mPeakhold);
}

void cSennheiserMediaControlDevicePreampPanel::DisplayDetailedPopup()
{
    // One push per display, so the close that follows pops exactly it.
    if (IsDetailedPopupDisplayed() || !IsAssociated())
        return;
    if (mPopup == nullptr)
    {
        mPopup = new cSennheiserMediaControlDevicePreampPopupForm(this, mForm);
        connect(mPopup, &cSennheiserMediaControlDevicePreampPopupForm::PopupClosed, this,
                &cSennheiserMediaControlDevicePreampPanel::DetailedPopupClosed);
    }
    SetHelp();
    const QRect rect = mPopup->CentredRect();
    mPopup->SetPopupRect(rect);
    if (mForm != nullptr)
        mForm->AddToLocalLayer(mPopup, rect, UI_LAYER_SUB_FORM, true);
    mPopup->SetDisplayed(true);
    mPopup->SetChannelSource(mSource);
}

void cSennheiserMediaControlDevicePreampPanel::CloseDetailedPopup()
{
    if (mPopup != nullptr && mPopup->IsDisplayed())
        mPopup->CloseButtonPressed();
}

void cSennheiserMediaControlDevicePreampPanel::SetDetailedPopupVisible(bool visible)
{
    if (mPopup != nullptr)
        mPopup->setVisible(visible);
}

bool cSennheiserMediaControlDevicePreampPanel::IsDetailedPopupVisible() const
{
    return mPopup != nullptr && mPopup->isVisible();
}

bool cSennheiserMediaControlDevicePreampPanel::IsDetailedPopupDisplayed() const
{
    return mPopup != nullptr && mPopup->IsDisplayed();
}

void cSennheiserMediaControlDevicePreampPanel::DetailedPopupClosed()
{
    UnSetHelp();
}

void cSennheiserMediaControlDevicePreampPanel::SetHelp()
{
    if (cUserInterfaceDialog *dialog = SennheiserMediaControlDevicePreampPanelDetail::Dialog(mForm))
        dialog->PushOverrideHelpTag(QStringLiteral("SennheiserMediaControlDevicePreampPopupForm"));
}

void cSennheiserMediaControlDevicePreampPanel::UnSetHelp()
{
    if (cUserInterfaceDialog *dialog = SennheiserMediaControlDevicePreampPanelDetail::Dialog(mForm))
        dialog->PopOverrideHelpTagGroup();
}

void cSennheiserMediaControlDevicePreampPanel::ConnectedChanged(UBYTE, bool connected)
{
    EnableDisplay(connected);
    ConfigControls(connected);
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
    if (mDevice != nullptr)
        View::ShowRFLevel(mRFMeter, level);
}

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
    mMuteIcon->SetImage(QImage(mute != 0 ? QStringLiteral(":/Icons/Muted_32.png")
                                         : QStringLiteral(":/Icons/Unmuted_32.png")),
                        cImageWidget::STRETCHED);
}

void cSennheiserMediaControlDevicePreampPanel::ClipChanged(UBYTE clip)
{
    mClip->SetImage(QImage(clip != 0 ? QStringLiteral(":/Icons/LED_ON_16.png")
                                     : QStringLiteral(":/Icons/LED_OFF_16.png")),
                    cImageWidget::STRETCHED);
}

void cSennheiserMediaControlDevicePreampPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        ConfigControls(IsDeviceConnected());
        UpdateControls();
    }
    QWidget::changeEvent(event);
}
