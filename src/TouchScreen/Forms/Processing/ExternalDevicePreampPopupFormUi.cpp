// The widgets of the receiver channel popup, in design values of a 500 by
// 485 popup, scaled as a whole at the end.
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"

namespace ExternalDevicePreampPopupFormUi
{
constexpr int WIDTH = 500;
constexpr int HEIGHT = 485;
constexpr int LABEL_X = 15;
constexpr int LABEL_WIDTH = 95;
constexpr int VALUE_X = 115;
constexpr int ROW_HEIGHT = 26;
} // namespace ExternalDevicePreampPopupFormUi

cTextDisplay *cExternalDevicePreampPopupForm::AddPair(QWidget *panel, const char *label, const QString &labelText,
                                                      const char *value, const QString &valueText, int y,
                                                      int valueWidth)
{
    using namespace ExternalDevicePreampPopupFormUi;
    using ExternalDeviceChannelView::Font;
    auto *name = new cTextDisplay(labelText, Font(&cTouchScreenFontManager::mSmallLabelStyle), panel);
    name->setObjectName(QString::fromLatin1(label));
    name->setGeometry(LABEL_X, y, LABEL_WIDTH, ROW_HEIGHT);
    name->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *text = new cTextDisplay(valueText, Font(&cTouchScreenFontManager::mSmallWhiteTextStyle), panel);
    text->setObjectName(QString::fromLatin1(value));
    text->setGeometry(VALUE_X, y, valueWidth, ROW_HEIGHT);
    text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (panel == mDevicePanel ? mDeviceLabels : mChannelLabels) << name << text;
    return text;
}

cSwitchWidget *cExternalDevicePreampPopupForm::AddButton(QWidget *panel, const char *name, const char *style,
                                                         const QString &text, const QRect &geometry)
{
    auto *button = new cSwitchWidget(panel);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(text);
    button->setGeometry(geometry);
    return button;
}

void cExternalDevicePreampPopupForm::Build()
{
    using namespace ExternalDevicePreampPopupFormUi;
    using ExternalDeviceChannelView::Font;
    using F = cTouchScreenFontManager;
    setObjectName(QStringLiteral("ExternalDevicePreampPopupForm"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    resize(WIDTH, HEIGHT);
    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->setGeometry(0, 0, WIDTH, HEIGHT);
    mTitle = new cTextDisplay(tr("External Device Channel"), Font(&F::mPanelTitleStyle), mBackground);
    mTitle->setObjectName(QStringLiteral("mTitleLabel"));
    mTitle->setGeometry(10, 5, 370, 35);
    mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mClose = AddButton(mBackground, "mButtonClose", "MOMENTARY_RED", tr("Close"), QRect(390, 5, 100, 35));

    mDevicePanel = new cStyledPanel(mBackground);
    mDevicePanel->setObjectName(QStringLiteral("DeviceStyledPanel"));
    mDevicePanel->SetStyle(QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mDevicePanel->SetTitle(QString());
    mDevicePanel->setGeometry(10, 45, 480, 170);
    mLogo = new cImageWidget(mDevicePanel);
    mLogo->setObjectName(QStringLiteral("mShureLogo"));
    mLogo->setGeometry(190, 8, 100, 35);
    if (cRFDeviceManufacturerImages *logos = cRFDeviceManufacturerImages::Held())
        mLogo->SetImage(logos->GetShureLogo(), cImageWidget::STRETCHED);
    mNodeName = AddPair(mDevicePanel, "mNodeNameLabel", tr("Node"), "mNodeName", tr("[node name]"), 48, 225);
    mModelName = AddPair(mDevicePanel, "mModelNameLabel", tr("Model"), "mModelName", tr("[model name]"), 76, 225);
    mDeviceName =
        AddPair(mDevicePanel, "mDeviceNameLabel", tr("Name"), "mDeviceName", tr("[device name]"), 104, 225);
    mConnected = AddPair(mDevicePanel, "mConnectedLabel", tr("Status"), "mConnected", tr("[conn]"), 132, 225);
    mLocate = AddButton(mDevicePanel, "mButtonLocate", "LATCHING_GREY_RED", tr("Locate"), QRect(355, 125, 110, 35));

    mChannelPanel = new cStyledPanel(mBackground);
    mChannelPanel->setObjectName(QStringLiteral("ChannelStyledPanel"));
    mChannelPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mChannelPanel->SetTitle(tr("Channel"));
    mChannelPanel->setGeometry(10, 220, 480, 255);
    mChannelName =
        AddPair(mChannelPanel, "mChannelNameLabel", tr("Name"), "mChannelName", tr("[ch. name]"), 45, 220);
    mAssigned = AddPair(mChannelPanel, "mAssignedLabel", tr("Assigned"), "mAssigned", tr("[socket]"), 73, 220);
    mFreq = AddPair(mChannelPanel, "mChannelFreqLabel", tr("Frequency"), "mChannelFreq", tr("[freq]"), 101, 120);
    mGain = AddPair(mChannelPanel, "mChannelGainLabel", tr("Gain"), "mChannelGain", tr("[gain]"), 129, 120);
    mUnassign =
        AddButton(mChannelPanel, "mButtonUnassign", "MOMENTARY_RED", tr("Unassign"), QRect(240, 101, 95, 35));
    mBattery = new cExternalDeviceBatteryForm(mChannelPanel);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);
    mBattery->setGeometry(250, 150, 60, 40);
    mGainUp = AddButton(mChannelPanel, "mButtonGainUp", "MOMENTARY_DEFAULT", tr("Up"), QRect(15, 205, 70, 35));
    mGainDown =
        AddButton(mChannelPanel, "mButtonGainDown", "MOMENTARY_DEFAULT", tr("Down"), QRect(90, 205, 70, 35));
    mMute = AddButton(mChannelPanel, "mButtonMute", "LATCHING_GREY_RED", tr("Mute"), QRect(165, 205, 70, 35));

    mRFLabel = new cTextDisplay(tr("RF"), Font(&F::mSmallLabelStyle), mChannelPanel);
    mRFLabel->setObjectName(QStringLiteral("mRFMeterLabel"));
    mRFLabel->setGeometry(340, 45, 40, 20);
    mRFLabel->SetAlignment(Qt::AlignCenter);
    mRFMeter = new cMeterWidget(mChannelPanel);
    mRFMeter->setObjectName(QStringLiteral("mRFMeter"));
    mRFMeter->setGeometry(352, 68, 16, 105);
    mAudioLabel = new cTextDisplay(tr("Audio"), Font(&F::mSmallLabelStyle), mChannelPanel);
    mAudioLabel->setObjectName(QStringLiteral("mAudioMeterLabel"));
    mAudioLabel->setGeometry(395, 45, 70, 20);
    mAudioLabel->SetAlignment(Qt::AlignCenter);
    mClip = new cImageWidget(mChannelPanel);
    mClip->setObjectName(QStringLiteral("mClip"));
    mClip->setGeometry(410, 68, 16, 16);
    mPeakLabel = new cTextDisplay(tr("Pk!"), Font(&F::mSmallLabelStyle), mChannelPanel);
    mPeakLabel->setObjectName(QStringLiteral("mPeakLabel"));
    mPeakLabel->setGeometry(428, 66, 40, 20);
    mPeakLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mAudioMeter = new cMeterWidget(mChannelPanel);
    mAudioMeter->setObjectName(QStringLiteral("mAudioMeter"));
    mAudioMeter->setGeometry(410, 88, 16, 85);
    mChannelLabels << mRFLabel << mAudioLabel << mPeakLabel;

    connect(mClose, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::CloseButtonPressed);
    connect(mLocate, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::LocateButtonPressed);
    connect(mUnassign, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::UnassignButtonPressed);
    connect(mGainUp, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::GainUpButtonPressed);
    connect(mGainDown, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::GainDownButtonPressed);
    connect(mMute, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::MuteButtonPressed);

    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, WIDTH, HEIGHT).size());
}
