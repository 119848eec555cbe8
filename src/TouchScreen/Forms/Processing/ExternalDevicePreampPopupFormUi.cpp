// The widgets of the receiver channel popup inside the shared frame, in
// design values, scaled as a whole at the end.
#include "TouchScreen/Forms/Processing/ExternalDevicePreampPopupForm.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceChannelView.h"

namespace ExternalDevicePreampPopupFormUi
{
// The title on the left beside "Close".
const sPreampDevicePopupFrame FRAME{"ExternalDevicePreampPopupForm", QRect(10, 5, 370, 35),
                                    Qt::AlignLeft | Qt::AlignVCenter, QRect(390, 5, 100, 35),
                                    QRect(10, 45, 480, 170), QRect(10, 220, 480, 255)};
// Captions end at 110 and values start at 115. The rows built below are 28 apart, which leaves 2
// between rows of this height.
constexpr int LABEL_X = 15;
constexpr int LABEL_WIDTH = 95;
constexpr int VALUE_X = 115;
constexpr int ROW_HEIGHT = 26;
} // namespace ExternalDevicePreampPopupFormUi

// Adds one row, a caption and its value, and returns only the value, since the caption is reached
// later through the lists. Both texts are children of the panel, so Qt deletes them with it. The
// panel also decides the list they join: mDeviceLabels for mDevicePanel, mChannelLabels for any
// other. ConfigControls shows and hides the texts through these lists and SetFonts styles them.
// The caption's object name must end in "Label" for SetFonts to recognise it.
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

void cExternalDevicePreampPopupForm::Build()
{
    using ExternalDeviceChannelView::Font;
    using F = cTouchScreenFontManager;
    // Comes first because the widgets below are placed on mDevicePanel and mChannelPanel.
    BuildFrame(ExternalDevicePreampPopupFormUi::FRAME);
    mDevicePanel->SetTitle(QString());
    mLogo = new cImageWidget(mDevicePanel);
    mLogo->setObjectName(QStringLiteral("mShureLogo"));
    mLogo->setGeometry(190, 8, 100, 35);
    // Without the held images the logo widget simply stays without a picture. It is in neither
    // label list, so ConfigControls does not hide it along with the device's texts.
    if (cRFDeviceManufacturerImages *logos = cRFDeviceManufacturerImages::Held())
        mLogo->SetImage(logos->GetShureLogo(), cImageWidget::STRETCHED);
    // The bracketed texts are placeholders until UpdateControls writes real values; the
    // constructor hides them straight after the build.
    mNodeName = AddPair(mDevicePanel, "mNodeNameLabel", tr("Node"), "mNodeName", tr("[node name]"), 48, 225);
    mModelName = AddPair(mDevicePanel, "mModelNameLabel", tr("Model"), "mModelName", tr("[model name]"), 76, 225);
    mDeviceName =
        AddPair(mDevicePanel, "mDeviceNameLabel", tr("Name"), "mDeviceName", tr("[device name]"), 104, 225);
    mConnected = AddPair(mDevicePanel, "mConnectedLabel", tr("Status"), "mConnected", tr("[conn]"), 132, 225);
    // A value 225 wide ends at 340, which keeps the rows clear of this button at 355.
    mLocate = AddButton(mDevicePanel, "mButtonLocate", "LATCHING_GREY_RED", tr("Locate"), QRect(355, 125, 110, 35));

    mChannelPanel->SetTitle(tr("Channel"));
    mChannelName =
        AddPair(mChannelPanel, "mChannelNameLabel", tr("Name"), "mChannelName", tr("[ch. name]"), 45, 220);
    mAssigned = AddPair(mChannelPanel, "mAssignedLabel", tr("Assigned"), "mAssigned", tr("[socket]"), 73, 220);
    // This row and the next are narrower, ending at 235, to leave room for "Unassign" at 240 and
    // the battery at 250.
    mFreq = AddPair(mChannelPanel, "mChannelFreqLabel", tr("Frequency"), "mChannelFreq", tr("[freq]"), 101, 120);
    mGain = AddPair(mChannelPanel, "mChannelGainLabel", tr("Gain"), "mChannelGain", tr("[gain]"), 129, 120);
    mUnassign =
        AddButton(mChannelPanel, "mButtonUnassign", MOMENTARY_RED, tr("Unassign"), QRect(240, 101, 95, 35));
    AddBattery(QRect(250, 150, 60, 40));
    // Three buttons 70 wide with gaps of 5. mMute, mGainUp and mGainDown are not assigned in this
    // method, yet they must exist by the time they are connected below.
    AddGainButtons(QRect(15, 205, 70, 35), QRect(90, 205, 70, 35), QRect(165, 205, 70, 35));

    mRFLabel = new cTextDisplay(tr("RF"), Font(&F::mSmallLabelStyle), mChannelPanel);
    mRFLabel->setObjectName(QStringLiteral("mRFMeterLabel"));
    mRFLabel->setGeometry(340, 45, 40, 20);
    mRFLabel->SetAlignment(Qt::AlignCenter);
    // The meter is centred under its caption, both around x = 360, and ends at y = 173, level with
    // the audio meter.
    mRFMeter = AddMeter("mRFMeter", QRect(352, 68, 16, 105));
    mAudioLabel = new cTextDisplay(tr("Audio"), Font(&F::mSmallLabelStyle), mChannelPanel);
    mAudioLabel->setObjectName(QStringLiteral("mAudioMeterLabel"));
    mAudioLabel->setGeometry(395, 45, 70, 20);
    mAudioLabel->SetAlignment(Qt::AlignCenter);
    // The clip light starts level with the top of the RF meter and ends at 84. The audio meter
    // therefore starts lower, at 88, and is only 85 high.
    AddClip(QRect(410, 68, 16, 16));
    mPeakLabel = new cTextDisplay(tr("Pk!"), Font(&F::mSmallLabelStyle), mChannelPanel);
    mPeakLabel->setObjectName(QStringLiteral("mPeakLabel"));
    mPeakLabel->setGeometry(428, 66, 40, 20);
    mPeakLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mAudioMeter = AddMeter("mAudioMeter", QRect(410, 88, 16, 85));
    // These three are not made by AddPair, so they are listed by hand; left out, they would stay
    // visible and undimmed when there is no channel.
    mChannelLabels << mRFLabel << mAudioLabel << mPeakLabel;

    // The buttons are connected once for the life of the form, whereas the device's signals are
    // connected anew in Subscribe for each device followed.
    connect(mLocate, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::LocateButtonPressed);
    connect(mUnassign, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::UnassignButtonPressed);
    connect(mGainUp, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::GainUpButtonPressed);
    connect(mGainDown, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::GainDownButtonPressed);
    connect(mMute, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::MuteButtonPressed);

    // Stays last, because the positions above are all in unscaled design values.
    FinishBuild();
}
