// The widgets of the receiver popup inside the shared frame, in design
// values, scaled as a whole at the end.
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPopupForm.h"

#include "Constants/StyleKeys.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/RFDeviceManufacturerImages.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

namespace SennheiserMediaControlDevicePreampPopupFormUi
{
// The title centred above the panels, "Close" in the top corner.
const sPreampDevicePopupFrame FRAME{"SennheiserMediaControlDevicePreampPopupForm", QRect(110, 0, 300, 40),
                                    Qt::AlignCenter, QRect(435, 4, 61, 29), QRect(15, 50, 470, 110),
                                    QRect(15, 180, 470, 290)};
} // namespace SennheiserMediaControlDevicePreampPopupFormUi

// Makes a left-aligned text in the label style, owned by the panel through Qt's parent link. Being
// a direct child of the panel also puts it under the visibility loop in ConfigControls. With a
// null name the object name stays empty, and GetText cannot find the text by name.
cTextDisplay *cSennheiserMediaControlDevicePreampPopupForm::AddText(QWidget *panel, const char *name,
                                                                   const QString &text, const QRect &geometry)
{
    auto *display = new cTextDisplay(text, SennheiserMediaControlDeviceView::Font(&cTouchScreenFontManager::mLabelStyle),
                                     panel);
    if (name != nullptr)
        display->setObjectName(QString::fromLatin1(name));
    display->setGeometry(geometry);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return display;
}

// Runs once, from the constructor. The order matters: frame, widgets, the two text lists,
// connections, and FinishBuild at the end. Positions are relative to the panel a widget sits in,
// not to the popup.
void cSennheiserMediaControlDevicePreampPopupForm::Build()
{
    // Comes first because the device and channel panels it lays out are the parents of the widgets
    // below.
    BuildFrame(SennheiserMediaControlDevicePreampPopupFormUi::FRAME);
    mLogo = new cImageWidget(mDevicePanel);
    mLogo->setObjectName(QStringLiteral("mLogo"));
    // Centres the logo in the 470 wide panel: (470 - 164) / 2 is 153, which leaves 153 to the left
    // of the 163 wide image and 154 to the right.
    mLogo->setGeometry((470 - 164) / 2, 8, 163, 22);
    // Without held images the logo widget stays in place but gets no picture.
    if (cRFDeviceManufacturerImages *logos = cRFDeviceManufacturerImages::Held())
        mLogo->SetImage(logos->GetSennheiserLogoWhite(), cImageWidget::STRETCHED);
    cTextDisplay *nodeLabel = AddText(mDevicePanel, "mNodeNameLabel", tr("Node"), QRect(16, 35, 80, 40));
    mNodeName = AddText(mDevicePanel, "mNodeName", tr("[node name]"), QRect(16, 60, 110, 40));
    cTextDisplay *nameLabel = AddText(mDevicePanel, "mDeviceNameLabel", tr("Name"), QRect(160, 35, 150, 40));
    mDeviceName = AddText(mDevicePanel, "mDeviceName", tr("[device name]"), QRect(160, 60, 150, 40));
    cTextDisplay *statusLabel = AddText(mDevicePanel, "mConnectedLabel", tr("Status"), QRect(360, 35, 100, 40));
    mConnected = AddText(mDevicePanel, "mConnected", tr("[conn]"), QRect(360, 60, 100, 40));
    // Lies over the status text, which covers x 360 to 460 and y 60 to 100 of the same panel.
    // ConfigControls therefore hides it on each pass.
    mLocate = AddButton(mDevicePanel, "mButtonLocate", "LATCHING_GREY_RED", tr("Locate"), QRect(370, 55, 81, 29));

    // The title size is scaled by hand here: at a factor of 1.5, 32 becomes 48. It is passed as an
    // unsigned char, so the result fits as long as the factor stays below 8.
    mChannelPanel->SetTitle(tr("Channel"), static_cast<unsigned char>(int(32 * cScreenScaling::GetScalingFactor())));
    cTextDisplay *channelLabel = AddText(mChannelPanel, "mChannelNameLabel", tr("Name"), QRect(20, 35, 111, 40));
    mChannelName = AddText(mChannelPanel, "mChannelName", tr("[ch. name]"), QRect(20, 60, 130, 40));
    cTextDisplay *assignedLabel = AddText(mChannelPanel, "mAssignedLabel", tr("Assigned"), QRect(160, 35, 171, 40));
    mAssigned = AddText(mChannelPanel, "mAssigned", tr("[socket]"), QRect(160, 60, 171, 40));
    mUnassign =
        AddButton(mChannelPanel, "mButtonUnassign", MOMENTARY_RED, tr("Unassign"), QRect(370, 45, 81, 29));
    cTextDisplay *freqLabel = AddText(mChannelPanel, "mChannelFreqLabel", tr("Frequency"), QRect(20, 125, 81, 40));
    mFreq = AddText(mChannelPanel, "mChannelFreq", tr("[freq]"), QRect(20, 150, 125, 40));
    cTextDisplay *rfLabel = AddText(mChannelPanel, "mRFMeterLabel", tr("RF"), QRect(110, 245, 41, 41));
    // The meter ends at y 275 and its label starts at x 110, y 245, so the text stands to the left
    // of the meter's lower end.
    mRFMeter = AddMeter("mRFMeter", QRect(140, 125, 32, 150));
    cTextDisplay *gainLabel = AddText(mChannelPanel, "mChannelGainLabel", tr("Gain"), QRect(210, 125, 61, 40));
    mGain = AddText(mChannelPanel, "mChannelGain", tr("[gain]"), QRect(210, 150, 61, 40));
    // Inside the channel panel's bottom edge.
    AddBattery(QRect(210, 245, 40, 40));
    AddGainButtons(QRect(270, 125, 81, 29), QRect(270, 165, 81, 29), QRect(270, 207, 81, 29));
    AddClip(QRect(360, 89, 32, 32));
    // Tall enough for the label style, centred beside the LED.
    mPeakLabel = AddText(mChannelPanel, nullptr, tr("Pk!"), QRect(398, 90, 60, 25));
    cTextDisplay *audioLabel = AddText(mChannelPanel, "mAudioMeterLabel", tr("Audio"), QRect(310, 245, 71, 41));
    mAudioMeter = AddMeter("mAudioMeter", QRect(360, 125, 32, 150));

    // The label pointers are local to this method, so these lists are the way ConfigControls
    // reaches them to dim them. mConnected is left out because it has a green style of its own
    // when online. A text added to the popup needs an entry in one of the lists to follow the
    // device's state.
    mConnectedTexts = {nodeLabel, mNodeName, nameLabel, mDeviceName, channelLabel, mChannelName,
                       assignedLabel, mAssigned, statusLabel};
    mActiveTexts = {gainLabel, mGain, rfLabel, audioLabel, mPeakLabel, freqLabel, mFreq};

    using P = cSennheiserMediaControlDevicePreampPopupForm;
    // Acting on Released means that a press takes effect when the button is let go. The buttons
    // have to exist by now, since connect on a null sender makes no connection and merely prints a
    // warning.
    connect(mLocate, &cSwitchWidget::Released, this, &P::LocateButtonPressed);
    connect(mUnassign, &cSwitchWidget::Released, this, &P::UnassignButtonPressed);
    connect(mGainUp, &cSwitchWidget::Released, this, &P::GainUpButtonPressed);
    connect(mGainDown, &cSwitchWidget::Released, this, &P::GainDownButtonPressed);
    connect(mMute, &cSwitchWidget::Released, this, &P::MuteButtonPressed);

    // Stays last, because the scaling applies to the widgets that exist when it runs; one added
    // later would keep its design size.
    FinishBuild();
}
