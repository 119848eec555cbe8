// The external input page's widgets and the links made once at
// construction.
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "QVTCommon/Protocol/SigGenFormsProtocol.h"
#include "TouchScreen/Forms/Processing/MixChannelExternalInputForm.h"

#include "Constants/PopupButtons.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/StripWidgetIndicator.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/LEDWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPanel.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

namespace MixChannelExternalInputFormLayoutDetail
{
// The permission numbers are plain ints here and are cast to eUserPermissions where the blocking
// widgets are built.
constexpr int PERMISSION_AUDIO_SETTINGS = 0;
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_INPUT_PATCHBAY = 30;
// The trim range is symmetrical about 0x8000: 0x8000 - 0x6800 and 0x9800 - 0x8000 are both 0x1800.
// The gain range below is not, as both of its ends lie above 0x8000.
constexpr UWORD TRIM_MIN = 0x6800;
constexpr UWORD TRIM_MAX = 0x9800;
constexpr UWORD GAIN_MIN = 0x8500;
constexpr UWORD GAIN_MAX = 0xBC00;
constexpr double PAD_EXPONENT = -5120;
// Every driver's value, its first parameter.
constexpr UWORD VALUE = PARAMETER_BASE;
// The rack's signal generator and its mute state.
const char *const SIGNAL_GENERATOR_MANAGER = SignalGeneratorProtocol::MANAGER_NAME;
constexpr UWORD SIGNAL_GENERATOR_MUTE = SignalGeneratorProtocol::P_MUTE;
constexpr SLONG SIGNAL_GENERATOR_METER_TYPE = MeteringProtocol::METER_TYPE_SIGNAL_GENERATOR;
// The alpha of 150 out of 255 makes this a tint rather than a solid cover, so what lies under a
// shaded area is dimmed instead of blanked out.
const QColor SHADE(0, 40, 50, 150);
const char PANEL_STYLE[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// Looks the text up in the shared "cUICommonTr" context instead of the form's own, with "Button
// label" as the disambiguation. Both strings must match the translation entry exactly; Qt gives
// back the source text when it finds no entry.
QString ButtonLabel(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// Copy/paste/reset and listen overlays over a panel, joined to their
// managers when the program has them.
cCPRHighlightWidget *Highlight(cFormBase *form, QWidget *panel, eCopyPasteResetTarget target, eMonitorSourcePoint point,
               const char *name, const char *listenName, const QString &listen)
{
    // Both overlays are built on the form, not on the panel, and copy the panel's geometry once.
    // The panel must therefore already have its final position, and code that moves it later has
    // to move the overlays as well.
    auto *highlight = new cCPRHighlightWidget(form, target, QString(), QString(), QColor(0, 0, 0, 0));
    highlight->setObjectName(QString::fromLatin1(name));
    highlight->setGeometry(panel->geometry());
    auto *listenHighlight = new cListenHighlightWidget(form, point, listen);
    listenHighlight->setObjectName(QString::fromLatin1(listenName));
    listenHighlight->setGeometry(panel->geometry());
    // The two managers are tested separately, so either overlay can be connected without the
    // other. The test is made once, during this call: a manager that appears later is not picked
    // up here.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        highlight->ConnectToCopyPasteResetManager();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        listenHighlight->ConnectToListenManager();
    // Only the copy/paste overlay is handed back. The caller gets no pointer to the listen
    // overlay, which stays reachable through its object name.
    return highlight;
}

std::string Selector()
{
    return ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
}

// The page's preamp drivers are named after the page.
QByteArray FormName(const char *format)
{
    // The format must hold exactly one %s, which takes the page name; "%s Gain" would give "Mix
    // External Input Form Gain". The result is a temporary, so a constData() pointer taken from it
    // is valid only until the end of the calling statement and must not be stored.
    return QString::asprintf(format, "Mix External Input Form").toLatin1();
}
} // namespace MixChannelExternalInputFormLayoutDetail

// Panels are made with the form as parent, so their rectangles are in form coordinates. Highlight
// relies on this when it copies a panel's geometry to a widget on the form.
cStyledPanel *cMixChannelExternalInputForm::MakePanel(const char *name, const QString &title, const QRect &rect)
{
    return PreampPageParts::MakePanel(this, name, title, rect);
}

void cMixChannelExternalInputForm::SetPanelTitle(cStyledPanel *panel, const QString &title)
{
    PreampPageParts::SetPanelTitle(panel, title);
}

cSwitchWidget *cMixChannelExternalInputForm::MakeSwitch(QWidget *parent, const char *name, const QString &label,
                                                        const QString &style, const QRect &rect)
{
    return PreampPageParts::MakeSwitch(parent, name, label, style, rect);
}

// Builds the widgets only. CreateStaticAssignments wraps these widgets in drivers and dereferences
// several of them, so it can run only after this has finished.
void cMixChannelExternalInputForm::CreateUI()
{
    CreateSourcePanel();
    CreateTrimPanel();
    CreatePreampPanel();
    CreateRFPanel();
    CreateAssignPanels();
}

void cMixChannelExternalInputForm::CreateSourcePanel()
{
    using namespace MixChannelExternalInputFormLayoutDetail;
    mSourcePanel = new cInputSourceAssignPanel(this, this);
    mSourcePanel->move(10, 10);
    mApplyButton = MakeSwitch(mSourcePanel, "ApplyButton", ButtonLabel("Apply"), MOMENTARY_GREEN,
                              QRect(350, 44, 100, 30));
    mCancelButton = MakeSwitch(mSourcePanel, "CancelButton", ButtonLabel("Cancel"), MOMENTARY_RED,
                               QRect(350, 86, 100, 30));
    // Both buttons start disabled, so a press does nothing until something enables them. This is
    // separate from the permission blockers below: a user who holds the permission still finds the
    // buttons inactive at first.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
    for (QWidget *button : {static_cast<QWidget *>(mApplyButton), static_cast<QWidget *>(mCancelButton)})
        new cPermissionBlockingWidget(button, this, eUserPermissions(PERMISSION_INPUT_PATCHBAY), true);
}

// Lays the controls out in a column to the left of the meter, in panel coordinates: the polarity
// switch, the trim value with its label, then gain tracking. The drivers that give them values are
// made later, in CreateStaticAssignments.
void cMixChannelExternalInputForm::CreateTrimPanel()
{
    using namespace MixChannelExternalInputFormLayoutDetail;
    // The font manager must exist before the page is built, because its label style is read below
    // without a null test.
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTrimPanel = MakePanel("TrimPanel", tr("Trim"), QRect(351, 146, 143, 404));
    mTrimMeter = new cStereoReadyMeterContainer(mTrimPanel);
    mTrimMeter->setObjectName(QStringLiteral("TrimMeter"));
    mTrimMeter->setGeometry(115, 50, 16, 331);
    mTrimMeter->Init(-12288, 0);
    mTrimMeter->ShowScaleNumbers(true);
    mPolaritySwitch = MakeSwitch(mTrimPanel, "PolaritySwitch", tr("Polarity"), QStringLiteral("LATCHING_GREY_YELLOW"),
                                 QRect(20, 50, 80, 60));
    mTrimValue = new cValueWidget(int(GetControlFlags()), mTrimPanel);
    mTrimValue->setGeometry(20, 124, 80, 62);
    auto *trimLabel = new cTextDisplay(tr("Trim"), fonts->mSmallLabelStyle, mTrimPanel);
    trimLabel->setGeometry(20, 186, 80, 15);
    trimLabel->SetAlignment(Qt::AlignCenter);
    // This switch is wider than the two controls above it. It runs from x = 10 to 110 and so just
    // clears the meter, which starts at x = 115. Although it sits on the trim panel, ShowPreamp
    // shows and hides it together with the preamp controls.
    mGainTrackingSwitch = MakeSwitch(mTrimPanel, "GainCompensationActiveSwitch", tr("Gain Tracking"),
                                     QStringLiteral("LATCHING_GREY_GREEN"), QRect(10, 210, 100, 60));
    // The overlay is made last, after the panel has been given its rectangle, since it takes its
    // own size and place from there.
    mTrimHighlight = Highlight(this, mTrimPanel, CPR_TARGET_TRIM, MONITOR_TRIM, "CPRTrimHighlightWidget",
                               "ListenTrimHighlightWidget", tr("Listen"));
}

// Creates the controls for both uses of the panel, the analogue-style preamp and the AES input.
// UpdatePreampPanel later picks which of them are visible, and also sets the title, which is left
// empty here.
void cMixChannelExternalInputForm::CreatePreampPanel()
{
    using namespace MixChannelExternalInputFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mPreampPanel = MakePanel("PreampPanel", QString(), QRect(10, 146, 335, 200));
    mSceneSafeSwitch = MakeSwitch(mPreampPanel, "SceneSafeSwitch", QStringLiteral("Safe"),
                                  QStringLiteral("LATCHING_GREY_BLUE"), QRect(40, 50, 100, 60));
    // The caption is a child of the panel and not of the switch, so deleting the switch alone
    // would leave it behind. The destroyed connection below removes it too, with deleteLater so
    // that it goes once control is back in the event loop.
    auto *safeLabel = new cTextDisplay(ButtonLabel("Scene Recall"), fonts->mSmallLabelStyle, mPreampPanel);
    safeLabel->setObjectName(QStringLiteral("SceneSafeLabel"));
    safeLabel->setGeometry(25, 34, 130, 15);
    safeLabel->SetAlignment(Qt::AlignCenter);
    connect(mSceneSafeSwitch, &QObject::destroyed, safeLabel, &QObject::deleteLater);
    m48VSwitch = MakeSwitch(mPreampPanel, "48VSwitch", tr("48V (Hold)"), QStringLiteral("LATCHING_GREY_RED"),
                            QRect(201, 50, 80, 60));
    // Phantom power takes a held press rather than a tap, as the switch's label tells the user.
    m48VSwitch->SetPressAndHoldMode(true);
    mPadSwitch = MakeSwitch(mPreampPanel, "PadSwitch", tr("Pad"), QStringLiteral("LATCHING_GREY_GREEN"),
                            QRect(50, 124, 80, 60));
    mGainValue = new cValueWidget(int(GetControlFlags()), mPreampPanel);
    mGainValue->setGeometry(201, 124, 80, 62);
    // This shares its place with the 48V switch: it covers x = 169 to 310 and 48V covers x = 201
    // to 281, both from y = 50 to 110. The two must never be shown together. The scene-safe switch
    // ends at x = 140, so it can appear beside either one.
    mSRCBypassSwitch = MakeSwitch(mPreampPanel, "SRCBypassSwitch", tr("AES SRC Bypass"),
                                  QStringLiteral("LATCHING_GREY_GREEN"), QRect(169, 50, 141, 60));
    // The blocker starts with the general preamp permission and switched off. UpdatePreampBlock
    // swaps in the permission for the channel's strip type, and UpdatePreampPanel switches
    // blocking on only while the panel has something to operate.
    mPreampBlock = new cPermissionBlockingWidget(mPreampPanel, this, eUserPermissions(PERMISSION_PREAMP), true);
    mPreampBlock->SetEnabled(false);
    mPreampHighlight = Highlight(this, mPreampPanel, CPR_TARGET_PREAMP, MONITOR_PREAMP, "CPRPreampHighlightWidget",
                                 "ListenPreampHighlightWidget", tr("Listen"));
}

void cMixChannelExternalInputForm::CreateRFPanel()
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mRFInfoPanel = MakePanel("RFInfoPanel", tr("RF Info"), QRect(180, 352, 165, 198));
    mRF = PreampPageParts::BuildRFPanel(
        mRFInfoPanel, this, fonts->mSmallLabelStyle, 150, tr("Press here\nto associate\nan External\nRF Device"),
        tr("Sennheiser IEM Transmitter associated\n\nPress here to associate an RF Receiver"));
    // These members are copies of the pointers in mRF and refer to the same widgets. If the RF
    // panel is ever built again, they have to be assigned again along with it.
    mExternalDevicePanel = mRF.mExternal;
    mSennheiserPanel = mRF.mSennheiser;
    mAssociateText = mRF.mInvitation;
    mTransmitterText = mRF.mTransmitter;
    mPressArea = mRF.mPressArea;
    connect(mPressArea, &cColouredWidget::Pressed, this, &cMixChannelExternalInputForm::DisplayExternalDeviceAssociatePopup);
    // A change of connection only needs the panel redrawn. A change in whether the device type is
    // valid goes through ExternalDeviceValidChanged instead, which first closes a popup that no
    // longer applies and then redraws.
    connect(mSennheiserPanel, &cSennheiserMediaControlDevicePreampPanel::DeviceConnectedChangedSignal, this,
            &cMixChannelExternalInputForm::ShowRFInfo);
    connect(mSennheiserPanel, &cSennheiserMediaControlDevicePreampPanel::DeviceTypeValidChangedSignal, this,
            &cMixChannelExternalInputForm::ExternalDeviceValidChanged);
}

// Builds the signal generator and talkback panels side by side: the first ends at x = 500 + 135 =
// 635 and the second starts at 645. The state texts start hidden and are left to the slots
// connected at the end.
void cMixChannelExternalInputForm::CreateAssignPanels()
{
    using namespace MixChannelExternalInputFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mSigGenPanel = MakePanel("SigGenAssignPanel", tr("SigGen"), QRect(500, 10, 135, 130));
    mSigGenMeter = new cMeterWidget(mSigGenPanel);
    mSigGenMeter->setGeometry(115, 54, 10, 52);
    mSigGenMeter->Init(-12288, 0, cMeterWidget::DEFAULT_METER, nullptr, 4608);
    auto *meter = mSigGenMeter;
    // Shades the meter alone and is made after it, so that it stacks above it. Unlike the muted
    // text and the full-panel overlay, it is not hidden here.
    mSigGenMeterOverlay = new cColouredWidget(mSigGenPanel, SHADE);
    mSigGenMeterOverlay->setGeometry(meter->geometry());
    mSigGenMutedText = new cTextDisplay(tr("SigGen Muted"), fonts->mSmallLabelStyle, mSigGenPanel);
    mSigGenMutedText->setGeometry(0, 110, 135, 20);
    mSigGenMutedText->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mSigGenMutedText->hide();
    // Covers the whole 135 by 130 panel. Being created last among the children made here, it lies
    // above the meter, the meter's shade and the text when it is shown.
    mSigGenOverlay = new cColouredWidget(mSigGenPanel, SHADE);
    mSigGenOverlay->setGeometry(0, 0, 135, 130);
    mSigGenOverlay->hide();

    mTalkbackPanel = MakePanel("TalkbackAssignPanel", tr("Talkback"), QRect(645, 10, 135, 130));
    mTalkActiveText = new cTextDisplay(tr("Talk Active"), fonts->mSmallLabelStyle, mTalkbackPanel);
    mTalkActiveText->setGeometry(0, 110, 135, 20);
    mTalkActiveText->SetAlignment(Qt::AlignCenter);
    mTalkActiveText->hide();

    // The indicators carry a remote on/off state into the form: LED drivers set them and
    // StateChanged calls the slots. They are connected before CreateStaticAssignments makes those
    // drivers, so the first state that arrives already has a listener.
    mSigGenMuteIndicator = new cStripWidgetIndicator(this);
    mTalkActiveIndicator = new cStripWidgetIndicator(this);
    connect(mSigGenMuteIndicator, &cStripWidgetIndicator::StateChanged, this,
            &cMixChannelExternalInputForm::UpdateSigGenMuteStateChange);
    connect(mTalkActiveIndicator, &cStripWidgetIndicator::StateChanged, this,
            &cMixChannelExternalInputForm::UpdateForTalkbackSigGenChanges);
}

// Builds the two confirmation questions, which differ only in the source their text names. This is
// not part of CreateUI, so it has to be called separately before either popup is used.
void cMixChannelExternalInputForm::CreateMainsPopups()
{
    mSigGenMainsPopup = new cPopupMessage(this, tr("Activate Mains?"),
                                          tr("This will route SigGen to the Mains channel.\nContinue?"), BUTTONS_YES_NO,
                                          MESSAGE_ICON_QUESTION, true, true, nullptr, false);
    mTalkbackMainsPopup = new cPopupMessage(this, tr("Activate Mains?"),
                                            tr("This will route Talkback to the Mains channel.\nContinue?"),
                                            BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, true, true, nullptr, false);
}

// Works in three steps whose order matters: make the drivers, put the widgets' own names back,
// then queue links addressed by the drivers' object names. The scene-safe driver is made here but
// not linked, because its target depends on the socket; CreateDynamicSocketAssignments does that
// and needs this to have run.
void cMixChannelExternalInputForm::CreateStaticAssignments()
{
    using namespace MixChannelExternalInputFormLayoutDetail;
    namespace S = ChannelSelectorProtocol;
    const std::string selector = Selector();
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mPolarityDriver = new cSwitchControlDriverWrapper(mPolaritySwitch,
                                                      FormName(InputPreampFormProtocol::POLARITY_FORMAT).constData());
    mTrimDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mTrimValue,
                                                FormName(InputPreampFormProtocol::TRIM_FORMAT).constData(), TRIM_MIN,
                                                TRIM_MAX, false, manager);
    // The value display reads through the driver's interpreter, so it can be joined only once the
    // driver exists. The gain value below follows the same order.
    mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    mGainTrackingDriver =
        new cSwitchControlDriverWrapper(mGainTrackingSwitch, "Mix External Input Gain Compensation Switch");
    m48VDriver = new cSwitchControlDriverWrapper(m48VSwitch, FormName(InputPreampFormProtocol::PHANTOM_FORMAT).constData());
    mPadDriver = new cSwitchControlDriverWrapper(mPadSwitch, "Mix External Input Pad Switch");
    mSRCBypassDriver =
        new cSwitchControlDriverWrapper(mSRCBypassSwitch, FormName(InputPreampFormProtocol::SRC_BYPASS_FORMAT).constData());
    mSceneSafeDriver = new cSwitchControlDriverWrapper(mSceneSafeSwitch, SCENE_SAFE_SWITCH_NAME);
    mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mGainValue,
                                                FormName(InputPreampFormProtocol::GAIN_FORMAT).constData(), GAIN_MIN,
                                                GAIN_MAX, false, manager);
    mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    // Switches the gain interpreter between exponent 0 and PAD_EXPONENT, so that the gain readout
    // takes the pad into account. It holds on to the gain driver's interpreter and must be made
    // after that driver.
    mPadExponentSwitcher = new cJTCCExponentSwitcher(FormName(InputPreampFormProtocol::PAD_EXPONENT_FORMAT).constData(),
                                                     mGainDriver->GetValueInterpreter(), 0, PAD_EXPONENT, this);
    // The drivers name their controls after themselves; the page's names
    // go back on.
    mTrimValue->setObjectName(QStringLiteral("TrimValue"));
    mGainValue->setObjectName(QStringLiteral("GainValue"));
    mPolaritySwitch->setObjectName(QStringLiteral("PolaritySwitch"));
    mGainTrackingSwitch->setObjectName(QStringLiteral("GainCompensationActiveSwitch"));
    m48VSwitch->setObjectName(QStringLiteral("48VSwitch"));
    mPadSwitch->setObjectName(QStringLiteral("PadSwitch"));
    mSRCBypassSwitch->setObjectName(QStringLiteral("SRCBypassSwitch"));
    mSceneSafeSwitch->setObjectName(QStringLiteral("SceneSafeSwitch"));

    using ProcessingLinks::Queue;
    // Reads the name back from the object instead of repeating the string passed to the driver, so
    // a link addresses the object by the name it really has. The object must not be null.
    const auto name = [](const cNetObject *object) { return std::string(object->GetName()); };
    // The last argument is true for the seven controls the user operates, and false for the pad
    // exponent switcher and the indicator links further down.
    Queue(selector, S::PARAM_POLARITY, name(mPolarityDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_TRIM, name(mTrimDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_GAIN_COMPENSATION, name(mGainTrackingDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_48V, name(m48VDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_PAD, name(mPadDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_SRC_BYPASS, name(mSRCBypassDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_GAIN, name(mGainDriver->GetAudioObject()), VALUE, true);
    // A second link from the same pad parameter. The pad switch and the scaling of the gain
    // readout thus follow one value and cannot drift apart.
    Queue(selector, S::PARAM_PREAMP_PAD, mPadExponentSwitcher->GetName(), VALUE, false);

    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mTrimMeter, "Mix External Input Trim Meter");
    // This driver and the two LED drivers below are given names that already carry the touch
    // screen prefix, whereas the switch and value wrappers above are given bare names.
    mSigGenMeterDriver = new cMeterWidgetDriverWrapper(
        mSigGenMeter, ApplyPrefix(GetTouchScreenType(), FormName(SigGenFormsProtocol::METER_FORMAT).constData()), 32767, -384, false,
        0);
    // The meter's name is set after its driver is made, for the same reason as the names restored
    // above.
    mSigGenMeter->setObjectName(QStringLiteral("mMixChannelSigGenOutputMeter"));
    // The signal generator's output meter, where the program has one.
    if (const UWORD point = cMeteringUtility::GetParamPoint(SIGNAL_GENERATOR_METER_TYPE, 0))
        mSigGenMeterDriver->Link(cGUIMeteringUtility::METERING_REPEATER_NAME, point, 0);
    const std::string mapper = ProcessingLinks::RackPrefix() + ChannelMapperProtocol::OBJECT_NAME;
    {
        // The lock covers just the construction of the two LED drivers; the block closes before
        // their links are queued.
        cSyscallPollLocker lock;
        mTalkActiveDriver = new cLEDWidgetDriver(
            mTalkActiveIndicator, ApplyPrefix(GetTouchScreenType(), "Mix External Talkback Active Indicator"));
        mSigGenMuteDriver = new cLEDWidgetDriver(
            mSigGenMuteIndicator, ApplyPrefix(GetTouchScreenType(), "Mix External SigGen Mute State Indicator"));
    }
    // Talk and mute states come from objects on the rack, so these sources use the rack prefix,
    // while the control links above use the selector with the surface prefix.
    Queue(mapper, ChannelMapperProtocol::P_TALKING, name(mTalkActiveDriver->GetAudioObject()), VALUE, false);
    Queue(ProcessingLinks::RackPrefix() + SIGNAL_GENERATOR_MANAGER, SIGNAL_GENERATOR_MUTE,
          name(mSigGenMuteDriver->GetAudioObject()), VALUE, false);
    // The target here is addressed by a constant, as its driver is not made in this method. The
    // driver must be created under exactly this name for the link to reach it.
    Queue(mapper, ChannelMapperProtocol::P_ACTIVE_TALKBACK_GROUPS, GROUPS_ACTIVE_DRIVER_NAME, VALUE, false);
}
