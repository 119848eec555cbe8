// The preamp page's widgets, its setup menu and the links made once at
// construction.
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"

#include "Constants/StyleKeys.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/InputPreampFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/ListboxDrivers.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/ExternalDevicePreampPanel.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/SennheiserMediaControlDevicePreampPanel.h"
#include "TouchScreen/Core/SocketStatusWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "TouchScreen/Forms/Processing/InputSourceAssignPopup.h"
#include "TouchScreen/Forms/Processing/PreampPageParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <cmath>

#include <QCoreApplication>

namespace InputChannelPreampFormLayoutDetail
{
// These numbers are cast to eUserPermissions in Block without a check, so each has to be a valid
// value of that enum.
constexpr int PERMISSION_CONTROL_SETUP = 1;
constexpr int PERMISSION_PREAMP = 10;
constexpr int PERMISSION_INPUT_PATCHBAY = 30;
constexpr int PERMISSION_VIRTUAL_SOUNDCHECK = 41;
// The trim limits lie equally far from 0x8000: 0x1800, or 6144 steps, on each side. Changing just
// one of them would shift the middle of the slider.
constexpr UWORD TRIM_MIN = 0x6800;
constexpr UWORD TRIM_MAX = 0x9800;
// The gain range isn't centred like that of the trim: it starts 0x500 above 0x8000 and spans
// 0x3700, or 14080 steps.
constexpr UWORD GAIN_MIN = 0x8500;
constexpr UWORD GAIN_MAX = 0xBC00;
// The second of the two values given to the pad's exponent switcher; the first is 0.
constexpr double PAD_EXPONENT = -5120;
// Every driver's value, its first parameter.
constexpr UWORD VALUE = PARAMETER_BASE;
const char *const PANEL_STYLE = PreampPageParts::PANEL_STYLE;
// The order is the meaning: the position in this table is the index the list reports, so "Mono" is
// 4 and "M / S" is 7. Inserting an entry in the middle would renumber all those after it. The
// texts are also the keys for translation.
const char *const STEREO_MODES[] = {"L / R", "R / L", "L -Pol / R", "R -Pol / L", "Mono", "L / L", "R / R", "M / S"};

QString CommonTr(const char *text, const char *comment)
{
    // Qt looks a translation up by context, text and comment together, so the same word with
    // another comment is another entry. Without a match the source text is shown.
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

QString Control(const char *text)
{
    // Fixes the comment for control captions, so that they all share one group of translations.
    return CommonTr(text, "Processing control");
}

cPermissionBlockingWidget *Block(QWidget *target, cFormBase *form, int permission)
{
    // Most callers drop the result. Only the blocks on the preamp and stereo image panels are
    // kept, in mPreampBlock and mStereoImageBlock, so that they can be reached after construction.
    return new cPermissionBlockingWidget(target, form, eUserPermissions(permission), true);
}

// A copy/paste/reset overlay over an area, joined to its manager when the
// program has one.
cCPRHighlightWidget *Highlight(QWidget *parent, const QRect &area, eCopyPasteResetTarget target, int corners,
                               const char *name)
{
    // The colour has an alpha of 0, so the overlay adds no tint of its own over the panel beneath.
    auto *highlight = new cCPRHighlightWidget(parent, target, QString(), QString(), QColor(0, 0, 0, 0));
    highlight->setObjectName(QString::fromLatin1(name));
    // The area is in the parent's coordinates. Callers pass the form and a panel's geometry(),
    // which match because the panel is a direct child of the form.
    highlight->setGeometry(area);
    highlight->SetRoundedCornerFlags(corners);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Both the holder and its manager may be null. The overlay is then still created and returned,
    // only without a connection, so callers needn't check.
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        highlight->ConnectToCopyPasteResetManager();
    return highlight;
}

void Listen(QWidget *parent, const QRect &area, eMonitorSourcePoint point, const char *name)
{
    // Created with point 0 as a placeholder; the real monitor point follows through
    // SetMonitorSourcePoint before the overlay is connected to the listen manager.
    auto *listen = new cListenHighlightWidget(parent, eMonitorSourcePoint(0),
                                              QCoreApplication::translate("cInputChannelPreampForm", "Listen"));
    listen->setObjectName(QString::fromLatin1(name));
    listen->SetMonitorSourcePoint(point);
    listen->setGeometry(area);
    listen->SetRoundedCornerFlags(3);
    // The same null checks as for the copy and paste overlay: without a manager the widget exists
    // but stays unconnected.
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        listen->ConnectToListenManager();
}

// Wraps the control, at its place, in a component captioned above it,
// then fixes the control's own size inside it.
void LabelAt(QWidget *control, const QString &text, const QSize &size)
{
    // The size has to be fixed after this call, not before. For the gain value, a cell of 80 by 62
    // with a control of 80 by 40 leaves 22 in height for the caption.
    cUIUtility::Label(control, text, cTouchScreenFontManager::Instance()->mSmallLabelStyle);
    control->setFixedSize(size);
}

// The per-screen drivers carry the page's name and the screen's prefix.
std::string Prefixed(int screen, const char *format, const char *page = InputPreampFormProtocol::PAGE_NAME)
{
    // The format must hold exactly one %s, which receives the page name. The Latin-1 buffer is a
    // temporary that dies at the end of this statement, so the result is copied into a std::string
    // here.
    return std::string(cControlData::ApplyPrefix(screen, QString::asprintf(format, page).toLatin1().constData()));
}
} // namespace InputChannelPreampFormLayoutDetail

const QRect cInputChannelPreampForm::SourceSelectRectNoVS(10, 60, 200, 35);
// Lies 20 higher than the variant above, so it ends at y 75 instead of 95. mVSCButton has the same
// x and width and starts at y 80.
const QRect cInputChannelPreampForm::SourceSelectRectVS(10, 40, 200, 35);
// From x 60 to 220 this would overlap the ABCD panel's sound check button, which covers 50 to 210,
// so it suits only a page where that button is hidden.
const QRect cInputChannelPreampForm::ABCDPreampOnSurfaceRectNoVS(60, 86, 160, 30);
// Starts at x 230, 20 to the right of the sound check button's end at 210.
const QRect cInputChannelPreampForm::ABCDPreampOnSurfaceRectVS(230, 86, 160, 30);
const QRect cInputChannelPreampForm::ABCDSourceSetupRectNoVS(305, 86, 160, 30);
// Begins at 410, 20 after the surface button ends at 390, and itself ends at 570, 20 before the
// disable button at 590.
const QRect cInputChannelPreampForm::ABCDSourceSetupRectVS(410, 86, 160, 30);
const QRect cInputChannelPreampForm::ABCDDisableRectNoVS(550, 86, 160, 30);
const QRect cInputChannelPreampForm::ABCDDisableRectVS(590, 86, 160, 30);

// The source panels come first for two reasons. CreateABCDPanel connects buttons that
// CreateSourcePanels makes, and Qt stacks later siblings on top, so the ABCD panel covers the two
// source panels when it is shown.
void cInputChannelPreampForm::CreateUI()
{
    setObjectName(QString::fromLatin1(InputPreampFormProtocol::FORM_NAME));
    CreateSourcePanels();
    CreateABCDPanel();
    CreatePreampPanel();
    CreateTrimPanel();
    CreateStereoImagePanel();
    CreateRFPanel();
    CreatePreampModelPanel();
}

// Builds the two panels used while ABCD is off. Their buttons get no connections here; Enable
// ABCD, Apply and Cancel are connected at the end of CreateABCDPanel.
void cInputChannelPreampForm::CreateSourcePanels()
{
    using namespace InputChannelPreampFormLayoutDetail;
    mSourcePanel = new cInputSourceAssignPanel(this, this, true);
    // Only the position is set, as the panel brings its own size. The buttons below are its
    // children, so their rectangles count from its corner and not from the form's.
    mSourcePanel->move(10, 10);
    mApplyButton = PreampPageParts::MakeSwitch(mSourcePanel, "ApplyButton", CommonTr("Apply", "Button label"),
                              MOMENTARY_GREEN, QRect(350, 44, 100, 30));
    mCancelButton = PreampPageParts::MakeSwitch(mSourcePanel, "CancelButton", CommonTr("Cancel", "Button label"),
                               MOMENTARY_RED, QRect(350, 86, 100, 30));
    // Both start disabled, so neither can be pressed on a fresh page until it is enabled
    // explicitly.
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
    Block(mApplyButton, this, PERMISSION_INPUT_PATCHBAY);
    Block(mCancelButton, this, PERMISSION_INPUT_PATCHBAY);
    // Made without an object name. It also isn't among the controls renamed in
    // CreateStaticAssignments, so it keeps the name its driver gives it.
    mVSCButton = PreampPageParts::MakeSwitch(mSourcePanel, "", tr("VirtualSoundCheck"),
                            QStringLiteral("LATCHING_GREY_VIRTUAL_SOUND_CHECK"), QRect(10, 80, 200, 35));
    mVSCButton->hide();
    Block(mVSCButton, this, PERMISSION_VIRTUAL_SOUNDCHECK);

    // Ends at x 780, the same right edge as the ABCD panel, which starts at x 10 and is 770 wide.
    mPreampOptionPanel = PreampPageParts::MakePanel(this, "PreampOptionPanel", tr("Preamp Option"), QRect(500, 10, 280, 130),
                                   PANEL_STYLE);
    mEnableABCDButton = PreampPageParts::MakeSwitch(mPreampOptionPanel, "ABCDEnableButton", tr("Enable ABCD"),
                                   MOMENTARY_DEFAULT, QRect(60, 86, 160, 30));
    Block(mEnableABCDButton, this, PERMISSION_INPUT_PATCHBAY);
    mPreampOnSurfaceButton = PreampPageParts::MakeSwitch(mPreampOptionPanel, "PreampOnSurfaceButton", tr("Preamp On Surface"),
                                        QStringLiteral("LATCHING_GREY_GREEN"), QRect(60, 44, 160, 30));
    // The twin on the ABCD panel is inverted too. Changing only one would make the two buttons
    // show opposite states for the same setting.
    mPreampOnSurfaceButton->SetInverted(true);
    // Guarded by the control setup permission, while Enable ABCD next to it needs the patchbay
    // one, so a user may be able to operate just one of the two.
    Block(mPreampOnSurfaceButton, this, PERMISSION_CONTROL_SETUP);
}

// Lays out the four sources in columns, then puts the press areas over them and the overlay over
// those, relying on Qt's rule that a later sibling lies on top. It ends by hiding the panel and
// connecting the buttons of both source layouts.
void cInputChannelPreampForm::CreateABCDPanel()
{
    using namespace InputChannelPreampFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mABCDPanel = PreampPageParts::MakePanel(this, "PreampOptionPanel", QString(), QRect(10, 10, 770, 130),
                           "SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    // Made without a title and given a vertical one here. The bar's width is cast to an unsigned
    // char, so 32 times the scaling factor must stay below 256: a factor of 2 gives 64, and 8
    // would no longer fit.
    mABCDPanel->SetTitle(tr("Input Source"), static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor()),
                         Qt::Vertical, Qt::AlignHCenter);
    mABCDPanel->setObjectName(QStringLiteral("PreampOptionPanel"));
    // Starts at 43 to clear the 32 wide title bar, and ends at 762, which leaves 8 to the panel's
    // right edge.
    mABCDSourcesPanel = PreampPageParts::MakePanel(mABCDPanel, "ABCDSourcesPanel", QString(), QRect(43, 8, 719, 65), "DEFAULT");
    // Groups the four buttons so that they act as one choice between A, B, C and D.
    mSourceButtonGroup = new cRadioButtonContainer(this);
    for (int i = 0; i < 4; ++i)
    {
        // One column for each source, at x 10, 190, 370 and 550.
        const int x = 10 + 180 * i;
        // Gives "A" for 0 up to "D" for 3. The letter goes into the object names as well, for
        // example InputSourceBButton, so tests or help that look widgets up by name depend on it.
        const QString letter(QChar('A' + i));
        const QByteArray buttonName = ("InputSource" + letter + "Button").toLatin1();
        cSwitchWidget *button = PreampPageParts::MakeSwitch(mABCDSourcesPanel, buttonName.constData(), tr(letter.toLatin1().constData()),
                                           QStringLiteral("LATCHING_GREY_GREEN"), QRect(x, 10, 45, 30));
        mSourceButtonGroup->AddButton(button);
        mSourceButtons[size_t(i)] = button;
        auto *description = new cTextDisplay(QString(), fonts->mSmallLabelStyle, mABCDSourcesPanel);
        description->setObjectName("InputSource" + letter + "Description");
        description->setGeometry(x + 50, 5, 125, 40);
        description->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mSourceDescriptions[size_t(i)] = description;
        auto *warning = new cTextDisplay(CommonTr("Do NOT PAFL this!", nullptr), fonts->mSmallYellowTextStyle,
                                         mABCDSourcesPanel);
        warning->setObjectName("ABCDMatrixPAFLWarning" + letter);
        warning->setGeometry(x + 50, 43, 120, 15);
        warning->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Hidden at first, as are the crosses, so an untouched source shows neither a warning nor
        // a cross.
        warning->hide();
        mSourcePAFLWarnings[size_t(i)] = warning;
        auto *status = new cSocketStatusWidget(mABCDSourcesPanel);
        status->setGeometry(x + 8, 37, 40, 30);
        mSourceStatus[size_t(i)] = status;
        auto *cross = new cImageWidget(mABCDSourcesPanel);
        // Shares its corner with the status widget above and is created after it, so when shown it
        // covers the status rather than sitting beside it.
        cross->setGeometry(x + 8, 37, 30, 30);
        cross->SetIcon(QStringLiteral("CROSS"), cImageWidget::STRETCHED);
        cross->hide();
        mSourceCrosses[size_t(i)] = cross;
    }
    // The press areas lie over their buttons and texts: a press anywhere
    // on a source picks it.
    using tSlot = void (cInputChannelPreampForm::*)();
    // The order has to match the source index: entry 0 serves the area over A. Swapping two
    // entries would make a press pick the wrong source.
    const tSlot handlers[] = {&cInputChannelPreampForm::AButtonExtenderMouseRedirectionPressed,
                           &cInputChannelPreampForm::BButtonExtenderMouseRedirectionPressed,
                           &cInputChannelPreampForm::CButtonExtenderMouseRedirectionPressed,
                           &cInputChannelPreampForm::DButtonExtenderMouseRedirectionPressed};
    for (int i = 0; i < 4; ++i)
    {
        // Full transparency affects only the painting; the widget still receives the mouse, which
        // is how a press on the text reaches the handler.
        auto *area = new cColouredWidget(mABCDSourcesPanel, QColor(0, 0, 0, 0));
        // For A the area covers x 5 to 150 and for B x 185 to 330, so neighbours never overlap and
        // a press has just one owner.
        area->setGeometry(10 + 180 * i - 5, 5, 145, 60);
        area->SetMouseReportingEnabled(true);
        connect(area, &cColouredWidget::Pressed, this, handlers[i]);
        mSourcePressAreas[size_t(i)] = area;
    }
    // Swallows touches while the virtual sound check feeds the channel.
    mInputOverlay = new cColouredWidget(mABCDSourcesPanel, QColor(0, 40, 50, 150));
    mInputOverlay->setGeometry(0, 0, 719, 65);
    mInputOverlay->hide();

    // Placed as if the sound check button were showing, although that button starts hidden; the
    // other two buttons in this row start in their VS places as well.
    mABCDPreampOnSurfaceButton = PreampPageParts::MakeSwitch(mABCDPanel, "PreampOnSurfaceButton", tr("Preamp On Surface"),
                                            QStringLiteral("LATCHING_GREY_GREEN"), ABCDPreampOnSurfaceRectVS);
    mABCDPreampOnSurfaceButton->SetInverted(true);
    Block(mABCDPreampOnSurfaceButton, this, PERMISSION_CONTROL_SETUP);
    mABCDSourceSetupButton = PreampPageParts::MakeSwitch(mABCDPanel, "ABCDSourceAssignButton", tr("ABCD Source Setup"),
                                        MOMENTARY_DEFAULT, ABCDSourceSetupRectVS);
    Block(mABCDSourceSetupButton, this, PERMISSION_INPUT_PATCHBAY);
    mABCDDisableButton = PreampPageParts::MakeSwitch(mABCDPanel, "ABCDDisableButton", tr("Disable ABCD"),
                                    MOMENTARY_DEFAULT, ABCDDisableRectVS);
    Block(mABCDDisableButton, this, PERMISSION_INPUT_PATCHBAY);
    // Covers x 50 to 210, the space the VS rectangles leave free at the left of the row.
    mABCDVSCButton = PreampPageParts::MakeSwitch(mABCDPanel, "", tr("VirtualSoundCheck"),
                                QStringLiteral("LATCHING_GREY_VIRTUAL_SOUND_CHECK"), QRect(50, 86, 160, 30));
    mABCDVSCButton->hide();
    Block(mABCDVSCButton, this, PERMISSION_VIRTUAL_SOUNDCHECK);
    // The page starts in the layout without ABCD; this panel has to be shown explicitly.
    mABCDPanel->hide();

    // These need the buttons from CreateSourcePanels: with a null sender, connect only prints a
    // warning and the button would stay dead. Acting on the release means that holding a button
    // down does nothing yet.
    connect(mEnableABCDButton, &cSwitchWidget::Released, this, &cInputChannelPreampForm::EnableABCDPressed);
    connect(mABCDSourceSetupButton, &cSwitchWidget::Released, this, &cInputChannelPreampForm::SourceSelectPressed);
    connect(mABCDDisableButton, &cSwitchWidget::Released, this, &cInputChannelPreampForm::DisableABCDPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cInputChannelPreampForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cInputChannelPreampForm::CancelPressed);
}

// Holds two alternative sets of controls in one panel: 48 V, pad and gain for a preamp, and the
// SRC bypass in the place of the 48 V switch.
void cInputChannelPreampForm::CreatePreampPanel()
{
    using namespace InputChannelPreampFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mPreampPanel = PreampPageParts::MakePanel(this, "PreampPanel", QString(), QRect(10, 146, 335, 200), "DEFAULT");
    mGainValue = new cValueWidget(int(GetControlFlags()), mPreampPanel);
    mGainValue->setObjectName(QStringLiteral("GainValue"));
    mGainValue->Init(fonts->mValueStyle, cValueWidgetBase::SLIDER);
    // This is the cell for caption and control together, so it has to be set before LabelAt, which
    // takes the place over from the control.
    mGainValue->setGeometry(201, 124, 80, 62);
    InputChannelPreampFormLayoutDetail::LabelAt(mGainValue, Control("Gain"), QSize(80, 40));
    m48VSwitch = PreampPageParts::MakeSwitch(mPreampPanel, "48VSwitch", QString(), QStringLiteral("LATCHING_GREY_RED"),
                            QRect(201, 50, 80, 60));
    InputChannelPreampFormLayoutDetail::LabelAt(m48VSwitch, Control("48V (Hold)"), QSize(55, 30));
    // A short tap isn't enough to change 48 V; the caption says so with "(Hold)".
    m48VSwitch->SetPressAndHoldMode(true);
    // Redirects are off for 48 V and pad only, the two switches among the protected controls; the
    // other switches on this panel keep the default.
    m48VSwitch->SetMousePressRedirect(false);
    m48VSwitch->SetMouseReleaseRedirect(false);
    mPadSwitch = PreampPageParts::MakeSwitch(mPreampPanel, "PadSwitch", QString(), QStringLiteral("LATCHING_GREY_GREEN"),
                            QRect(50, 124, 80, 60));
    InputChannelPreampFormLayoutDetail::LabelAt(mPadSwitch, Control("Pad"), QSize(55, 30));
    mPadSwitch->SetMousePressRedirect(false);
    mPadSwitch->SetMouseReleaseRedirect(false);
    mSceneSafeSwitch = PreampPageParts::MakeSwitch(mPreampPanel, "SceneSafeSwitch", Control("Safe"),
                                  QStringLiteral("LATCHING_GREY_BLUE"), QRect(40, 50, 100, 60));
    InputChannelPreampFormLayoutDetail::LabelAt(mSceneSafeSwitch, CommonTr("Scene Recall", "Button label"), QSize(55, 30));
    // Covers x 169 to 310, right over the 48 V switch at 201 to 281, so only one of the two should
    // be visible at a time.
    mSRCBypassSwitch = PreampPageParts::MakeSwitch(mPreampPanel, "SRCBypassSwitch", QString(), QStringLiteral("LATCHING_GREY_GREEN"),
                                  QRect(169, 50, 141, 60));
    InputChannelPreampFormLayoutDetail::LabelAt(mSRCBypassSwitch, Control("AES SRC Bypass"), QSize(55, 30));
    // Kept in a member because its state goes on changing. It starts switched off on the next
    // line, unlike the block on the stereo image panel.
    mPreampBlock = Block(mPreampPanel, this, PERMISSION_PREAMP);
    mPreampBlock->SetEnabled(false);
    // The overlays are children of the form, not of the panel, and copy its geometry at this
    // moment. Moving the panel later would leave them behind.
    Highlight(this, mPreampPanel->geometry(), CPR_TARGET_PREAMP, 3, "CPRPreampHighlightWidget");
    Listen(this, mPreampPanel->geometry(), MONITOR_PREAMP, "ListenPreampHighlightWidget");
}

// Builds the column for trim, polarity and gain tracking with the meter at its right edge. The
// meter's driver comes later and gets no link during construction.
void cInputChannelPreampForm::CreateTrimPanel()
{
    using namespace InputChannelPreampFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mTrimPanel = PreampPageParts::MakePanel(this, "TrimPanel", Control("Trim"), QRect(351, 146, 143, 404), PANEL_STYLE);
    mTrimMeter = new cStereoReadyMeterContainer(mTrimPanel);
    mTrimMeter->setObjectName(QStringLiteral("TrimMeter"));
    mTrimMeter->setGeometry(115, 50, 16, 331);
    // The scale runs from -12288 up to 0, so the top of the meter is 0 and values above it have no
    // room.
    mTrimMeter->Init(-12288, 0);
    mTrimMeter->ShowScaleNumbers(true);
    mPolaritySwitch = PreampPageParts::MakeSwitch(mTrimPanel, "PolaritySwitch", QString(), QStringLiteral("LATCHING_GREY_YELLOW"),
                                 QRect(20, 50, 80, 60));
    InputChannelPreampFormLayoutDetail::LabelAt(mPolaritySwitch, Control("Polarity"), QSize(55, 30));
    mTrimValue = new cValueWidget(int(GetControlFlags()), mTrimPanel);
    mTrimValue->setObjectName(QStringLiteral("TrimValue"));
    mTrimValue->Init(fonts->mValueStyle, cValueWidgetBase::SLIDER);
    mTrimValue->setGeometry(20, 124, 80, 62);
    InputChannelPreampFormLayoutDetail::LabelAt(mTrimValue, Control("Trim"), QSize(80, 40));
    // The widest control here: it ends at x 110, 5 short of the meter at 115, so it can't grow to
    // the right.
    mGainTrackingSwitch = PreampPageParts::MakeSwitch(mTrimPanel, "GainCompensationActiveSwitch", QString(),
                                     QStringLiteral("LATCHING_GREY_GREEN"), QRect(10, 210, 100, 60));
    InputChannelPreampFormLayoutDetail::LabelAt(mGainTrackingSwitch, Control("Gain Tracking"), QSize(55, 30));
    Highlight(this, mTrimPanel->geometry(), CPR_TARGET_TRIM, 3, "CPRTrimHighlightWidget");
    Listen(this, mTrimPanel->geometry(), MONITOR_TRIM, "ListenTrimHighlightWidget");
}

// The mode list and the width value share this panel, and one permission block covers both.
void cInputChannelPreampForm::CreateStereoImagePanel()
{
    using namespace InputChannelPreampFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mStereoImagePanel = PreampPageParts::MakePanel(this, "StereoImagePanel", QString(), QRect(10, 352, 165, 198), "DEFAULT");
    mStereoImageMode = new cListSelectionWidget(*this, mStereoImagePanel);
    mStereoImageMode->setObjectName(QStringLiteral("StereoImageMode"));
    mStereoImageMode->setGeometry(23, 40, 120, 60);
    mStereoImageMode->Init(this, this, fonts->mListboxStyle1, fonts->mListboxStyle2, fonts->mListboxStyle1,
                           fonts->mListboxStyle3, fonts->mListboxInactiveStyle);
    // The selection widget and the list inside it are separate objects, so each has its own name;
    // the driver works on the inner one.
    mStereoImageMode->GetUserControl()->setObjectName(QStringLiteral("StereoImageModeSelect"));
    // Added in table order, so that the list's index equals the position in STEREO_MODES.
    for (const char *mode : STEREO_MODES)
        mStereoImageMode->AddItem(QCoreApplication::translate("cInputChannelPreampForm", mode, "Stereo Image Mode"),
                                  true);
    mStereoImageMode->SetCurrentIndex(0);
    InputChannelPreampFormLayoutDetail::LabelAt(mStereoImageMode, Control("Mode"), QSize(120, 40));
    // Lowers the height of 40 that LabelAt has just fixed to 35. Before LabelAt this line would
    // have no effect.
    mStereoImageMode->setFixedHeight(35);
    mStereoWidth = new cWidthValueWidget(int(GetControlFlags()), mStereoImagePanel);
    mStereoWidth->setObjectName(QStringLiteral("StereoImageWidthValue"));
    mStereoWidth->Init(fonts->mSmallLabelStyle, cValueWidgetBase::SLIDER);
    mStereoWidth->setGeometry(43, 124, 80, 62);
    InputChannelPreampFormLayoutDetail::LabelAt(mStereoWidth, Control("Width"), QSize(80, 40));
    // Created after the mode and width controls and kept in a member, so that the block can be
    // adjusted as the page changes.
    mStereoImageBlock = Block(mStereoImagePanel, this, PERMISSION_PREAMP);
    cCPRHighlightWidget *stereoImage =
        Highlight(this, mStereoImagePanel->geometry(), CPR_TARGET_STEREO_IMAGE, 3, "CPRStereoImageHighlightWidget");
    // The panel is narrow: the overlay's icon is half the usual size.
    const double s = cScreenScaling::GetScalingFactor();
    // Rounded to the nearest whole pixel and not cut off: a factor of 1.5 gives 360 by 60.
    stereoImage->SetIndicatorIconSize(QSize(int(std::lround(240 * s)), int(std::lround(40 * s))));
    // Connected after the items were added and the index was set to 0, so that filling the list
    // doesn't look like a choice made by the user.
    connect(mStereoImageMode, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInputChannelPreampForm::StereoImageModeChanged);
}

// The panel's contents are built by a shared helper; this method keeps the pieces the page works
// with and connects their signals.
void cInputChannelPreampForm::CreateRFPanel()
{
    using namespace InputChannelPreampFormLayoutDetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mRFInfoPanel = PreampPageParts::MakePanel(this, "RFInfoPanel", Control("RF Info"), QRect(180, 352, 165, 198), PANEL_STYLE);
    mRFInfoPanel->setContentsMargins(0, 0, 0, 0);
    mRF = PreampPageParts::BuildRFPanel(
        mRFInfoPanel, this, fonts->mPanelTitleStyle, 155, tr("Press here\nto associate\nan External\nRF Device"),
        tr("Sennheiser IEM Transmitter associated\n\nPress here to associate an RF Receiver"));
    // Copies of the pointers in mRF, for shorter access. They refer to the same widgets, so hiding
    // one through either name has the same effect.
    mExternalDevicePanel = mRF.mExternal;
    mSennheiserPanel = mRF.mSennheiser;
    mAssociateText = mRF.mInvitation;
    mTransmitterText = mRF.mTransmitter;
    mPressArea = mRF.mPressArea;
    connect(mPressArea, &cColouredWidget::Pressed, this, &cInputChannelPreampForm::DisplayExternalDeviceAssociatePopup);
    // A receiver can come or go while the page is open and the channel stays the same, so the
    // panel's own signals have to trigger the refresh.
    connect(mSennheiserPanel, &cSennheiserMediaControlDevicePreampPanel::DeviceConnectedChangedSignal, this,
            &cInputChannelPreampForm::ShowRFInfo);
    connect(mSennheiserPanel, &cSennheiserMediaControlDevicePreampPanel::DeviceTypeValidChangedSignal, this,
            &cInputChannelPreampForm::ExternalDeviceValidChanged);
}

void cInputChannelPreampForm::CreateSetupMenuPopup()
{
    const double factor = cScreenScaling::GetScalingFactor();
    // The cast cuts fractions off: a factor of 1.25 gives 750 by 475. The colour keeps its alpha
    // of 190, so the page shows through the menu.
    mSetupMenu = new cFormContextMenu(QSize(int(600 * factor), int(380 * factor)), this, tr("Preamp Options"),
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetHelpTag(QStringLiteral("InputPreAmpOptions"));
    mSetupMenu->SetMenuPanelTitle(tr("Global Input Channels Preamp Option"));
    SetContextMenu(mSetupMenu);
    // Lives inside the menu's own panel, so the menu has to exist first.
    mGlobalOptions = new cGlobalPreAmpOptions(*this, mSetupMenu->GetMenuPanel());
    AddChildForm(mGlobalOptions);
    // In Qt a child shown inside a hidden parent appears only along with it, so this doesn't open
    // the menu; it makes the options visible once the menu opens.
    mGlobalOptions->show();
    // The channel names are fetched at each opening, so a name changed while the menu was closed
    // is up to date when it appears.
    connect(mSetupMenu, &cFormContextMenu::Opened, mGlobalOptions, &cGlobalPreAmpOptions::SetChannelNames);
}

// Works in four steps whose order matters: make the drivers, put the widget names back, queue the
// links by the drivers' names, and connect the signals last. The links name the channel selector
// and not a channel, so they needn't be remade when another channel is selected.
void cInputChannelPreampForm::CreateStaticAssignments()
{
    using namespace InputChannelPreampFormLayoutDetail;
    namespace S = ChannelSelectorProtocol;
    namespace F = InputPreampFormProtocol;
    // The surface's prefix comes first, because the links address the selector by its full network
    // name.
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    // Goes into the names built by Prefixed, so that drivers for the same control on different
    // screens don't share a name.
    const int screen = GetTouchScreenType();
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    mVSCDriver = new cSwitchControlDriverWrapper(mVSCButton, F::VSC_SWITCH_NAME);
    mABCDVSCDriver = new cSwitchControlDriverWrapper(mABCDVSCButton, F::ABCD_VSC_SWITCH_NAME);
    // Width takes its values from a table of represented data, not from a numeric range like gain
    // and trim. The line after it selects entry 0 as a start.
    mWidthDriver = new cUserControlDataRepresenter(mStereoWidth, F::STEREO_WIDTH_NAME,
                                                   cProjectUIUtility::GetStereoWidthRepresentedData(), manager,
                                                   cUserControl::DELTA, false, nullptr);
    mWidthDriver->SetSelectedData(0);
    mStereoModeDriver = new cListboxControlDriverWrapper(mStereoImageMode->GetUserControl(), F::STEREO_MODE_NAME,
                                                         manager, cListboxControlDriverWrapper::SWITCH);
    // The stereo image keeps a mode past the eight listed: the page shows it
    // as the last one without sending that one to the unit in its place.
    if (cListboxSwitchDriverQObject *modes = mStereoModeDriver->GetSwitchDriver())
        modes->KeepValuesPastItems();
    mGainDriver = new cUserControlDriverWrapper(&CC_FORMAT_PADDED_GAIN_DB, mGainValue,
                                                Prefixed(screen, F::GAIN_FORMAT).c_str(), GAIN_MIN, GAIN_MAX, false,
                                                manager);
    // The interpreter belongs to the driver, so the value widget can be connected only once the
    // driver exists; the same goes for trim below.
    mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    mTrimDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_FORCE_ZERO_1DP, mTrimValue,
                                                Prefixed(screen, F::TRIM_FORMAT).c_str(), TRIM_MIN, TRIM_MAX, false,
                                                manager);
    mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    m48VDriver = new cSwitchControlDriverWrapper(m48VSwitch, Prefixed(screen, F::PHANTOM_FORMAT).c_str());
    mPadDriver = new cSwitchControlDriverWrapper(mPadSwitch, F::PAD_SWITCH_NAME);
    // Takes the gain driver's interpreter together with the values 0 and -5120, so the gain
    // reading can follow the pad without a second gain control. It has to come after mGainDriver.
    mPadExponentSwitcher = new cJTCCExponentSwitcher(Prefixed(screen, F::PAD_EXPONENT_FORMAT).c_str(),
                                                     mGainDriver->GetValueInterpreter(), 0, PAD_EXPONENT, this);
    mPolarityDriver = new cSwitchControlDriverWrapper(mPolaritySwitch, Prefixed(screen, F::POLARITY_FORMAT).c_str());
    mSRCBypassDriver =
        new cSwitchControlDriverWrapper(mSRCBypassSwitch, Prefixed(screen, F::SRC_BYPASS_FORMAT).c_str());
    mGainTrackingDriver = new cSwitchControlDriverWrapper(mGainTrackingSwitch, F::GAIN_COMPENSATION_NAME);
    mOnSurfaceDriver = new cSwitchControlDriverWrapper(mPreampOnSurfaceButton, F::ON_SURFACE_NAME);
    mABCDOnSurfaceDriver = new cSwitchControlDriverWrapper(mABCDPreampOnSurfaceButton, F::ABCD_ON_SURFACE_NAME);
    mSceneSafeDriver = new cSwitchControlDriverWrapper(mSceneSafeSwitch, F::SCENE_SAFE_NAME);
    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mTrimMeter, F::TRIM_METER_NAME);
    {
        // The braces keep the lock only for the creation of these two drivers; it is released
        // before the renaming and the links.
        cSyscallPollLocker lock;
        mVSCModeDriver =
            new cQtSignalSlotSwitchDriver(Prefixed(screen, F::VSC_MODE_FORMAT, F::FORM_NAME).c_str(), 50,
                                          true);
        // No callbacks are passed: the page listens to this driver through its Pressed signal,
        // connected at the end of the method.
        mOptionDriver = new cSwitchWidgetDriver(F::OPTION_DRIVER_NAME, nullptr, nullptr);
    }
    // The drivers name their controls after themselves; the page's names
    // go back on.
    mGainValue->setObjectName(QStringLiteral("GainValue"));
    mTrimValue->setObjectName(QStringLiteral("TrimValue"));
    m48VSwitch->setObjectName(QStringLiteral("48VSwitch"));
    mPadSwitch->setObjectName(QStringLiteral("PadSwitch"));
    mPolaritySwitch->setObjectName(QStringLiteral("PolaritySwitch"));
    mSRCBypassSwitch->setObjectName(QStringLiteral("SRCBypassSwitch"));
    mGainTrackingSwitch->setObjectName(QStringLiteral("GainCompensationActiveSwitch"));
    mSceneSafeSwitch->setObjectName(QStringLiteral("SceneSafeSwitch"));
    mPreampOnSurfaceButton->setObjectName(QStringLiteral("PreampOnSurfaceButton"));
    mABCDPreampOnSurfaceButton->setObjectName(QStringLiteral("PreampOnSurfaceButton"));
    mStereoWidth->setObjectName(QStringLiteral("StereoImageWidthValue"));
    mStereoImageMode->setObjectName(QStringLiteral("StereoImageMode"));
    mStereoImageMode->GetUserControl()->setObjectName(QStringLiteral("StereoImageModeSelect"));
    mTrimMeter->setObjectName(QStringLiteral("TrimMeter"));

    using ProcessingLinks::Queue;
    // Returns a std::string copy, so the queued name doesn't depend on the buffer inside the
    // driver.
    const auto name = [](const cNetObject *object) { return std::string(object->GetName()); };
    // One selector parameter feeds two drivers here, so the buttons of both layouts follow the
    // same setting.
    Queue(selector, S::PARAM_VIRTUAL_SOUND_CHECK, name(mVSCDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_VIRTUAL_SOUND_CHECK, name(mABCDVSCDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_STEREO_WIDTH, name(mWidthDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_STEREO_MODE, name(mStereoModeDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_GAIN, name(mGainDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_TRIM, name(mTrimDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_48V, name(m48VDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_PREAMP_PAD, name(mPadDriver->GetAudioObject()), VALUE, true);
    // The pad parameter is linked twice: above to the switch, here to the exponent switcher that
    // adjusts the gain reading. The switcher has no widget to be pressed, and this is the one link
    // queued with false at the end.
    Queue(selector, S::PARAM_PREAMP_PAD, mPadExponentSwitcher->GetName(), VALUE, false);
    Queue(selector, S::PARAM_POLARITY, name(mPolarityDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_SRC_BYPASS, name(mSRCBypassDriver->GetAudioObject()), VALUE, true);
    Queue(selector, S::PARAM_GAIN_COMPENSATION, name(mGainTrackingDriver->GetAudioObject()), VALUE, true);
    // Taken from the channel mapper under the rack prefix and not from the selector, because the
    // sound check mode isn't a setting of the selected channel.
    Queue(ProcessingLinks::RackPrefix() + ChannelMapperProtocol::OBJECT_NAME,
          ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, mVSCModeDriver->netObjectName().toStdString(), VALUE,
          true);
    CreateModelAssignments();

    // Connected last, so values that change while the drivers are being set up don't call into the
    // page half built.
    connect(mOptionDriver, &cSwitchWidgetDriver::Pressed, this, &cInputChannelPreampForm::PreampOptionChanged);
    connect(mVSCModeDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cInputChannelPreampForm::VirtualSoundCheckModeChanged);
}
