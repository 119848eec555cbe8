// The analyser's page of the 12-band mix PEQ page: the controls of the
// analyser (RTA 1 or 2) whose source is the page's channel, how the
// analyser is drawn under the graph, and what the surface's Libraries
// switch should open while the page shows.
#include "TouchScreen/Forms/Processing/NEQ12Band.h"

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/NEQ12BandProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/AnalyserTabParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

namespace NEQ12BandRTADetail
{
namespace N = NEQ12BandProtocol;
namespace R = RTAControlProtocol;

// Layout numbers here are unscaled: Scaled and ScaledRect turn them into screen pixels at the
// point of use, so a number must not be scaled before it takes part in a sum.
constexpr int PAGE_WIDTH = 768;
constexpr int PAGE_HEIGHT = 220;
constexpr int OPTIONS_X = 128;
constexpr int OPTIONS_WIDTH = 514;
constexpr int OPTIONS_HEIGHT = 89;
constexpr int COMPONENT_WIDTH = 70;
constexpr int COMPONENT_HEIGHT = 54;
constexpr int COMPONENT_MARGIN = 14;
// Five components and a margin at each side share the options' width, and what is left is split
// into four gaps: 514 - 350 - 28 = 136, so each gap is 34. The division is exact with these
// numbers; with others it would truncate and leave spare pixels at the right.
constexpr int COMPONENT_GAP = (OPTIONS_WIDTH - 5 * COMPONENT_WIDTH - 2 * COMPONENT_MARGIN) / 4;
// Each link queued in CreateRTAAssignments uses this as the driver's side parameter; only the
// parameter on the analyser's side differs.
constexpr UWORD VALUE = PARAMETER_BASE;
// The RMS decay follows the attack's position over this range.
constexpr UWORD DECAY_MIN = 256;
constexpr UWORD DECAY_MAX = 2048;
const QColor OPTIONS_BORDER(96, 162, 148);
const QColor SCALE_TICK(180, 180, 180);

const char *const POSITION_OFF_IMAGE = "://RTA/Btn_ReSize_Off.svg";
const char *const POSITION_ON_IMAGE = "://RTA/Btn_ReSize_Pressed.svg";

// Truncates towards zero rather than rounding: at a factor of 1.25, 70 gives 87, not 88.
int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}

// Position and size are truncated separately, so a right edge can fall a pixel short of the scaled
// edge. At 1.25, x 671 and width 70 give 838 + 87 = 925, while 741 scaled on its own is 926.
// Widgets that must meet exactly can't rely on sums of unscaled numbers.
QRect ScaledRect(int x, int y, int w, int h)
{
    return QRect(Scaled(x), Scaled(y), Scaled(w), Scaled(h));
}

// Strip types an analyser's controls are shown for.
bool IsAnalysable(eChannelStripType type)
{
    // A type missing from this list gets the hidden-controls text instead of an analyser panel,
    // even when its channel is an analyser's source, so a new strip type with analyser support has
    // to be added here.
    static const eChannelStripType TYPES[] = {INPUT_CHANNEL,       MONO_GROUP_CHANNEL,   STEREO_GROUP_CHANNEL,
                                              MONO_AUX_CHANNEL,    STEREO_AUX_CHANNEL,   MAIN_CHANNEL,
                                              MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL, STEREO_PAFL_CHANNEL};
    for (eChannelStripType analysable : TYPES)
        if (type == analysable)
            return true;
    return false;
}

// Looks the manager up at each call and gives null when there is no holder, so callers have to
// check the result.
cUIRTAControlManager *Manager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIRTAControlManager() : nullptr;
}

using AnalyserTabParts::Release;

// A switch of the analyser's page: its caption in the touch screen's small
// text, or the tiny one for the longer captions of the damp and maximum
// switches.
cSwitchWidget *MakeSwitch(QWidget *parent, const char *style, const QString &label, const QRect &geometry,
                          bool secondFonts = false)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // The geometry must already be in screen pixels; nothing here scales it.
    auto *widget = new cSwitchWidget(parent);
    // The caption doubles as the object name. Callers that need a name independent of the caption,
    // or that pass an empty caption, set their own afterwards.
    widget->setObjectName(label);
    widget->setGeometry(geometry);
    widget->SetStyle(QString::fromLatin1(style));
    const sFontStyle &up = secondFonts ? fonts->mTinyWhiteTextStyle : fonts->mSmallWhiteTextStyle;
    widget->SetFonts(up, up, fonts->mSmallGreyTextStyle);
    // Both states get the same caption. The type switch, which needs two, replaces them after this
    // call.
    widget->SetLabelText(label, label);
    return widget;
}

cTextDisplay *MakeText(const QString &text, QWidget *parent, const QRect &geometry, Qt::Alignment alignment)
{
    auto *display = new cTextDisplay(text, cTouchScreenFontManager::Instance()->mLabelStyle, parent);
    display->setGeometry(geometry);
    display->SetAlignment(alignment);
    return display;
}

cValueWidget *MakeOptionBox(int controlFlags)
{
    // The box has no parent yet, because the caller hands it to a labelled component. Its 36 of
    // the component's 54 in height leaves 18 for the caption below and the space between them.
    auto *box = new cValueWidget(controlFlags, nullptr);
    box->SetCustomStyle(QStringLiteral("_RTA_NEQ"));
    box->Init(cTouchScreenFontManager::Instance()->mValueStyle, cValueWidget::SLIDER);
    box->setFixedSize(Scaled(COMPONENT_WIDTH), Scaled(36));
    return box;
}

std::string NameOf(const cNetObject *object)
{
    return ProcessingLinks::NameOf(object);
}
} // namespace NEQ12BandRTADetail

void cNEQ12Band::CreateRTAComponents()
{
    using namespace NEQ12BandRTADetail;
    // The page starts as if no analyser had its channel: both panels hidden and the text showing.
    // RTASourceChanged ignores a number equal to this one, so the widgets made below must already
    // match NO_RTA, as no later call would put them right.
    mCurrentRTA = NO_RTA;
    mHiddenControlsText = MakeText(QString(), mRTAPage, ScaledRect(0, 0, PAGE_WIDTH, 96), Qt::AlignCenter);
    mHiddenControlsText->setObjectName(QStringLiteral("mHiddenControlsText"));
    // Only fills in the text. With the first argument false the second has no effect, and the
    // label stays visible as a child that was never hidden.
    UpdateControlsHiddenText(false, true);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        CreateRTAPanel(rta);
    // Made after the panels because siblings stack in order of creation. The panels reach down
    // over the options' area, which starts at 220 - 89 = 131, and a panel on top would come
    // between the user and the options.
    CreateVisualisationOptions();

    // Created after the panels and the options so that it lies over both. Controls added to the
    // panels later stay beneath it too, since a child can't rise above its parent's place in the
    // stack.
    mRTACover = new cColouredWidget(mRTAPage, QColor(0, 0, 0, 150));
    mRTACover->setObjectName(QStringLiteral("mRTACover"));
    mRTACover->setGeometry(ScaledRect(0, 0, PAGE_WIDTH, PAGE_HEIGHT));
    // Created after the cover, and on the page rather than in a panel, so that the switch that
    // turns the analyser back on stays above the cover and shows whichever panel is up.
    mRTASwitch = MakeSwitch(mRTAPage, "LATCHING_RTA", QStringLiteral("RTA"), ScaledRect(671, 157, 70, 30));
    mRTASwitch->setObjectName(QStringLiteral("mRTASwitch"));
    connect(mRTASwitch, &cSwitchWidget::StateChangedSignal, this, &cNEQ12Band::RTAButtonStateChanged);
    // Sets the cover for the switch's starting state; from then on RTAButtonStateChanged keeps the
    // two in step.
    mRTACover->setVisible(mRTASwitch->GetState() == 0);

    // The drivers need the option boxes and the RTA switch made above, while
    // CreateRTAAnalyserControls needs the panels and makes the drivers for its own controls.
    CreateRTADrivers();
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        CreateRTAAnalyserControls(rta);
}

void cNEQ12Band::CreateRTAPanel(int rta)
{
    using namespace NEQ12BandRTADetail;
    sRTAControls &controls = mRTA[size_t(rta)];
    controls.mPanel = new QWidget(mRTAPage);
    controls.mPanel->setObjectName(QStringLiteral("RTA%1Panel").arg(rta + 1));
    // The panel starts 25 down the page, so its children's positions are 25 less than on the page:
    // Freeze at 10 shows at 35, and the master text ends at 85 + 38 + 25 = 148, just above the RTA
    // switch at 157.
    controls.mPanel->setGeometry(ScaledRect(0, 25, PAGE_WIDTH, PAGE_HEIGHT));
    // Stays hidden until RTASourceChanged reports this analyser as the one whose source is the
    // page's channel.
    controls.mPanel->hide();
    QWidget *panel = controls.mPanel;
    controls.mFreeze = MakeSwitch(panel, "LATCHING_RTA", QStringLiteral("Freeze"), ScaledRect(671, 10, 70, 30));
    controls.mClear = MakeSwitch(panel, "MOMENTARY_RTA", QStringLiteral("Clear"), ScaledRect(671, 55, 70, 30));
    controls.mMaster = MakeText(QString(), panel, ScaledRect(661, 85, 90, 38), Qt::AlignCenter);
    controls.mMaster->setObjectName(QStringLiteral("mRTAMasterText"));
    const QString library = QCoreApplication::translate("cUICommonTr", "Library", "Button label");
    controls.mLibrary = MakeSwitch(panel, "MOMENTARY_RTA_LIBRARY", library, ScaledRect(29, 103, 70, 60));
    // Both panels' buttons share one slot, which tells them apart by mCurrentRTA and not by the
    // sender. That works because only the current analyser's panel is ever shown.
    connect(controls.mLibrary, &cSwitchWidget::Pressed, this, &cNEQ12Band::RTALibraryButtonPressed);
}

void cNEQ12Band::CreateVisualisationOptions()
{
    using namespace NEQ12BandRTADetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *area = new QWidget(mRTAPage);
    area->setObjectName(QStringLiteral("VisualisationOptions"));
    area->setGeometry(ScaledRect(OPTIONS_X, PAGE_HEIGHT - OPTIONS_HEIGHT, OPTIONS_WIDTH, OPTIONS_HEIGHT));
    // The sheet has no selector: it frames the area and, open at the bottom
    // as well, each labelled component in it.
    area->setStyleSheet(QStringLiteral("border-width: 1px; border-style: solid; border-bottom-style: none; "
                                       "border-color: rgb(%1,%2,%3);")
                            .arg(OPTIONS_BORDER.red())
                            .arg(OPTIONS_BORDER.green())
                            .arg(OPTIONS_BORDER.blue()));
    MakeText(tr("Visualisation Options"), area, ScaledRect((OPTIONS_WIDTH - 400) / 2, 3, 400, 20),
             Qt::AlignHCenter | Qt::AlignTop);

    // With a gap of 34 the step is 104, so the five components start at 14, 118, 222, 326 and 430.
    // The last ends at 500, leaving the same margin of 14 before the area's width of 514.
    const auto x = [](int index) { return COMPONENT_MARGIN + index * (COMPONENT_WIDTH + COMPONENT_GAP); };
    // Puts a control and its caption in one labelled component at the given column. The component
    // is returned so that the permission blocks can be laid over it later.
    const auto place = [&](QWidget *control, const QString &label, int index) {
        auto *component = new cLabeledComponent(area);
        component->Init(label, fonts->mLabelStyle, control, Scaled(2), LABEL_ALIGNMENT_BELOW);
        component->setGeometry(ScaledRect(x(index), 27, COMPONENT_WIDTH, COMPONENT_HEIGHT));
        return component;
    };
    mRangeMin = MakeOptionBox(int(GetControlFlags()));
    mRangeMin->setObjectName(QStringLiteral("mRTARangeMinBox"));
    mGuardedComponents[0] = place(mRangeMin, tr("Min"), 0);
    mRangeMax = MakeOptionBox(int(GetControlFlags()));
    mRangeMax->setObjectName(QStringLiteral("mRTARangeMaxBox"));
    mGuardedComponents[1] = place(mRangeMax, tr("Max"), 1);

    mPositionSwitch = new cSwitchWidget(nullptr);
    mPositionSwitch->setObjectName(QStringLiteral("mRTAPositionSwitch"));
    mPositionSwitch->setFixedSize(Scaled(COMPONENT_WIDTH), Scaled(36));
    // One image for each state the page sets, 0 for not adjusting and 1 for adjusting. The page
    // owns the images and the switch is given a plain pointer.
    mPositionImages = std::make_unique<cSwitchImages>(2);
    mPositionImages->SetPixmapFromFile(0, cSwitchImages::DISPLAY_STATE_UP, QString::fromLatin1(POSITION_OFF_IMAGE));
    mPositionImages->SetPixmapFromFile(1, cSwitchImages::DISPLAY_STATE_UP, QString::fromLatin1(POSITION_ON_IMAGE));
    mPositionSwitch->SetSwitchImages(mPositionImages.get());
    mGuardedComponents[2] = place(mPositionSwitch, tr("Position"), 2);
    mOpacity = MakeOptionBox(int(GetControlFlags()));
    mOpacity->setObjectName(QStringLiteral("mRTAOpacityBox"));
    mGuardedComponents[3] = place(mOpacity, tr("Opacity"), 3);
    // The empty rectangle is only a placeholder: the size is fixed below and the position comes
    // from the labelled component.
    mRTATypeSwitch = MakeSwitch(nullptr, "LATCHING_RTA", QString(), QRect(0, 0, 0, 0));
    mRTATypeSwitch->setObjectName(QStringLiteral("mRTATypeSwitch"));
    mRTATypeSwitch->setFixedSize(Scaled(COMPONENT_WIDTH), Scaled(36));
    mRTATypeSwitch->SetLabelText(tr("Bar"), tr("Line"));
    // The component isn't kept in mGuardedComponents, so CreateRTAPermissionsBlocks puts no block
    // over the type switch.
    place(mRTATypeSwitch, tr("Type"), 4);

    // "Scale" between Min and Max, its bottom 19 above theirs, with a
    // short grey tick at each end of its middle.
    const int gapLeft = x(0) + COMPONENT_WIDTH;
    // The caption is wider than the gap, so the offset is negative: (34 - 60) / 2 = -13. It starts
    // at 84 - 13 = 71 and ends at 131, reaching 13 into the component on each side.
    const int captionX = gapLeft + (COMPONENT_GAP - 60) / 2;
    // Gives 27 + 54 - 19 - 20 = 42, the last 20 being the caption's own height.
    const int captionY = 27 + COMPONENT_HEIGHT - 19 - 20;
    MakeText(tr("Scale"), area, ScaledRect(captionX, captionY, 60, 20), Qt::AlignCenter);
    // The ticks touch the caption from outside, at 66 to 71 and 131 to 136, halfway down its
    // height at 52.
    for (int tickX : {captionX - 5, captionX + 60})
        (new cColouredWidget(area, SCALE_TICK))->setGeometry(ScaledRect(tickX, captionY + 10, 5, 1));
}

void cNEQ12Band::CreateRTADrivers()
{
    using namespace NEQ12BandRTADetail;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const int type = GetTouchScreenType();
    // Makes the driver for a value box and joins the two: the wrapper is given the control and the
    // limits, and the box then takes its value through the wrapper's interpreter.
    const auto box = [&](cValueWidget *control, const cJTCCFormat *format, const char *name, UWORD low, UWORD high) {
        auto *driver = new cUserControlDriverWrapper(format, control, ApplyPrefix(type, name), low, high, false, manager);
        control->ConnectToValueInterpreter(driver->GetValueInterpreter());
        return driver;
    };
    mOpacityDriver = box(mOpacity, &CC_FORMAT_PERCENTAGE, N::RTA_OPACITY_NAME, 1, 100);
    mRangeMinDriver = box(mRangeMin, &CC_FORMAT_GAIN_DB_1DP, N::RTA_RANGE_MIN_NAME, R::PEQ_RTA_DB_RANGE_MIN_LOW,
                          R::PEQ_RTA_DB_RANGE_MIN_HIGH);
    mRangeMaxDriver = box(mRangeMax, &CC_FORMAT_GAIN_DB_1DP, N::RTA_RANGE_MAX_NAME, R::PEQ_RTA_DB_RANGE_MAX_LOW,
                          R::PEQ_RTA_DB_RANGE_MAX_HIGH);
    mRTASwitchDriver = new cSwitchControlDriverWrapper(mRTASwitch, ApplyPrefix(type, N::RTA_ON_SWITCH_NAME));
    // The name is cut to 63 bytes. It is held in a local so that the pointer passed on the next
    // line stays valid during the call.
    const QByteArray typeName = QString::asprintf(N::RTA_TYPE_SWITCH_NAME, N::CONTROL_KIND).toUtf8().left(63);
    mRTATypeDriver = new cSwitchControlDriverWrapper(mRTATypeSwitch, ApplyPrefix(type, typeName.constData()));
    // The wrappers name their controls after themselves; the page's stay.
    mOpacity->setObjectName(QStringLiteral("mRTAOpacityBox"));
    mRangeMin->setObjectName(QStringLiteral("mRTARangeMinBox"));
    mRangeMax->setObjectName(QStringLiteral("mRTARangeMaxBox"));
    mRTASwitch->setObjectName(QStringLiteral("mRTASwitch"));
    mRTATypeSwitch->setObjectName(QStringLiteral("mRTATypeSwitch"));
}

void cNEQ12Band::CreateRTAAnalyserControls(int rta)
{
    using namespace NEQ12BandRTADetail;
    sRTAControls &controls = mRTA[size_t(rta)];
    QWidget *panel = controls.mPanel;
    controls.mLFDamp = MakeSwitch(panel, "LATCHING_RTA_DAMP", QStringLiteral("LF Damp"), ScaledRect(29, 55, 70, 30), true);
    controls.mAvg = new cRTAButtonRotary(QStringLiteral("Avg"), QColor(255, 0, 255), int(GetControlFlags()), panel);
    controls.mAvg->setGeometry(ScaledRect(166, 5, 120, 83));
    controls.mPk = new cRTAButtonRotary(QStringLiteral("Pk"), QColor(255, 200, 0), int(GetControlFlags()), panel);
    controls.mPk->setGeometry(ScaledRect(324, 5, 120, 83));
    controls.mMaximum = MakeSwitch(panel, "LATCHING_RTA_MAX", QStringLiteral("Maximum"), ScaledRect(29, 10, 70, 30), true);

    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const int type = GetTouchScreenType();
    // Fills the analyser's index, 0 or 1, into the format, so that the two analysers' drivers get
    // separate object names.
    const auto name = [&](const char *format) {
        return ApplyPrefix(type, QString::asprintf(format, rta).toUtf8().constData());
    };
    const auto latch = [&](cSwitchControlWidget *control, const char *format) {
        return new cSwitchControlDriverWrapper(control, name(format));
    };
    controls.mAvgButtonDriver = latch(controls.mAvg->GetButton(), N::RTA_SHOW_RMS_NAME);
    controls.mPkButtonDriver = latch(controls.mPk->GetButton(), N::RTA_SHOW_PEAK_NAME);
    controls.mMaximumDriver = latch(controls.mMaximum, N::RTA_SHOW_MAX_NAME);
    controls.mLFDampDriver = latch(controls.mLFDamp, N::RTA_LF_DAMPING_NAME);
    controls.mAvgDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, controls.mAvg->GetRotary(),
                                                        name(N::RTA_RMS_ATTACK_NAME), 256, 16384, false, manager);
    // The decay has no control of its own and is worked out from the attack each time the attack
    // changes. The slot uses mRMSDecayDriver without checking it, so that driver has to exist
    // before the first change arrives; it is made in the next statement.
    connect(controls.mAvgDriver, &cUserControlDriverWrapper::ValueChangedSignal, this,
            [this, rta] { RTARMSAttackChanged(rta); });
    // A bare driver without a widget, given the page as its parent because no control is there to
    // hold it.
    controls.mRMSDecayDriver = new cQtSignalSlotContinuousControllerDriver(
        name(N::RTA_RMS_DECAY_NAME), DECAY_MIN, DECAY_MAX, false,
        cQtSignalSlotContinuousControllerDriver::DEFAULT_READ_REPORT_PERIOD, this);
    controls.mPkDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, controls.mPk->GetRotary(),
                                                       name(N::RTA_PEAK_NAME), 320, 4126, false, manager);
    controls.mClearDriver = latch(controls.mClear, N::RTA_RESET_NAME);
    controls.mFreezeDriver = latch(controls.mFreeze, N::RTA_PAUSE_NAME);
}

void cNEQ12Band::CreateRTAPermissionsBlocks()
{
    // Needs the panels and guarded components from CreateRTAComponents; called earlier it would
    // hand null parents to the blocks. One block for each panel covers all the controls in it.
    for (sRTAControls &controls : mRTA)
        controls.mBlock = new cPermissionBlockingWidget(controls.mPanel, mForm, PERMISSION_52_RTA_SETUP, true);
    // These are Min, Max, Position and Opacity, in the order CreateVisualisationOptions stored
    // them. The index ties each block to its component, so both arrays must keep the same length.
    for (size_t i = 0; i < mGuardedComponents.size(); ++i)
        mVisualisationBlocks[i] =
            new cPermissionBlockingWidget(mGuardedComponents[i], mForm, PERMISSION_52_RTA_SETUP, true);
}

void cNEQ12Band::CreateRTAAssignments()
{
    using namespace NEQ12BandRTADetail;
    using ProcessingLinks::Queue;
    const std::string surface = ProcessingLinks::SurfacePrefix() + R::SURFACE_RTA_CONTROL_NAME;
    const std::string rack = ProcessingLinks::RackPrefix() + R::RACK_RTA_CONTROL_NAME;
    // The usual link of a parameter to a driver's value. The clear switch needs a further argument
    // and the decay driver gives its name differently, so those two call Queue directly.
    const auto both = [&](const std::string &object, UWORD parameter, const cNetObject *driver) {
        Queue(object, parameter, NameOf(driver), VALUE, true);
    };
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        const sRTAControls &controls = mRTA[size_t(rta)];
        // The analysers' parameters lie side by side, so RTA 1 uses a base parameter itself and
        // RTA 2 the one after it, for example P_SHOW_RMS and P_SHOW_RMS + 1. The sums are cast
        // back because adding makes them int.
        const UWORD n = UWORD(rta);
        both(surface, UWORD(R::P_SHOW_RMS + n), controls.mAvgButtonDriver->GetAudioObject());
        both(surface, UWORD(R::P_SHOW_CURRENT_PEAK + n), controls.mPkButtonDriver->GetAudioObject());
        both(surface, UWORD(R::P_SHOW_MAX + n), controls.mMaximumDriver->GetAudioObject());
        // The damping is the one setting here that is linked to the rack's object; the others go
        // to the surface's.
        both(rack, UWORD(R::P_LF_DAMPING + n), controls.mLFDampDriver->GetAudioObject());
        both(surface, UWORD(R::P_RMS_ATTACK_ALPHA + n), controls.mAvgDriver->GetAudioObject());
        // A driver without an object name can't be linked, so its link is left out and the rest
        // are still queued.
        if (const char *decay = controls.mRMSDecayDriver->GetObjectName())
            Queue(surface, UWORD(R::P_RMS_DECAY_ALPHA + n), decay, VALUE, true);
        both(surface, UWORD(R::P_PEAK_ALPHA + n), controls.mPkDriver->GetAudioObject());
        // The clear switch shows the analyser's reset as the others show
        // theirs, but takes no value at link time: a reset is a press.
        Queue(surface, UWORD(R::P_CONTROL_RESET + n), NameOf(controls.mClearDriver->GetAudioObject()), VALUE, true,
              false);
        both(surface, UWORD(R::P_METER_DATA_PAUSED + n), controls.mFreezeDriver->GetAudioObject());
    }
    both(surface, R::P_PEQ_RTA_DB_RANGE_MIN, mRangeMinDriver->GetAudioObject());
    both(surface, R::P_PEQ_RTA_DB_RANGE_MAX, mRangeMaxDriver->GetAudioObject());
    both(surface, R::P_PEQ_RTA_OPACITY, mOpacityDriver->GetAudioObject());
    both(surface, R::P_PEQ_RTA_TYPE, mRTATypeDriver->GetAudioObject());
    both(surface, R::P_PEQ_RTA_SHOW_RTA, mRTASwitchDriver->GetAudioObject());
}

void cNEQ12Band::ConnectRTAManager()
{
    using namespace NEQ12BandRTADetail;
    cUIRTAControlManager *manager = Manager();
    // Without a manager the position switch is connected to nothing, and later changes of type,
    // linking or master don't reach the page.
    if (manager == nullptr)
    {
        TRACE("not wired: the 12-band page's RTA control manager");
        return;
    }
    // The switch and the manager follow each other: a press goes to the manager, and a change made
    // elsewhere comes back through the next connection. The state is then read once, since the
    // signals report only later changes.
    connect(mPositionSwitch, &cSwitchWidget::StateChangedSignal, manager,
            &cUIRTAControlManager::PEQRTASetAdjustingPosition);
    connect(manager, &cUIRTAControlManager::PEQRTAAdjustingPosition, mPositionSwitch,
            [this](bool adjusting) { mPositionSwitch->SetState(adjusting ? 1 : 0); });
    mPositionSwitch->SetState(manager->GetPEQRTAAdjustingPosition() ? 1 : 0);
    connect(manager, &cUIRTAControlManager::PEQRTATypeUpdated, this, &cNEQ12Band::PEQRTATypeUpdated);
    // Queued, so the texts change from the event loop after the manager has finished its own
    // update, and not in the middle of it.
    connect(manager, &cUIRTAControlManager::RTAControlsLinkedUpdated, this, &cNEQ12Band::RTAControlsLinkedUpdated,
            Qt::QueuedConnection);
}

void cNEQ12Band::StartRTAManagerState()
{
    using namespace NEQ12BandRTADetail;
    cUIRTAControlManager *manager = Manager();
    // Calls the slots directly to set the starting state. With no manager this means the Avg
    // rotaries hidden, the controls not linked and no master. The panels' controls must exist by
    // now, as both slots use them unchecked.
    PEQRTATypeUpdated(manager != nullptr && manager->GetPEQRTAType());
    RTAControlsLinkedUpdated(manager != nullptr && manager->GetRTAControlsLinked(),
                             manager != nullptr ? manager->GetRTAControlsMaster() : R::NO_CONTROLS_MASTER);
}

// ------------------------------------------------------------ RTA slots

void cNEQ12Band::RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel)
{
    using namespace NEQ12BandRTADetail;
    // Only a change of analyser number gets past here. A new channel with the same number leaves
    // the panels as they are, whatever its strip type.
    if (RTANumber == mCurrentRTA)
        return;
    emit RequestNEQFormRTASourceChange(mNEQType, RTANumber);
    // Comes before the panels are switched, so that no external control stays attached to a rotary
    // about to be hidden.
    DisconnectRTATFTRotarys();
    // Must be set before the calls below: UpdateForHardwareLibrarySwitch and the panel loop both
    // read it.
    mCurrentRTA = RTANumber;
    UpdateForHardwareLibrarySwitch();
    const bool valid = IsAnalysable(Channel.mChannelStripType);
    // The text and the panels are opposites. For an input channel on number 1 the text hides and
    // the second panel shows; for NO_RTA or a type that IsAnalysable refuses, both panels hide and
    // the text shows.
    UpdateControlsHiddenText(true, !valid || mCurrentRTA == NO_RTA);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        mRTA[size_t(rta)].mPanel->setVisible(valid && mCurrentRTA == rta);
}

void cNEQ12Band::UpdateControlsHiddenText(bool apply, bool visible)
{
    // The label is made with the analyser's page, so a call before that has nothing to update.
    if (mHiddenControlsText == nullptr)
        return;
    // The text is renewed even while hidden, so that it names the right channel the next time it
    // is shown.
    mHiddenControlsText->SetText(AnalyserTabParts::HiddenControlsText(mChannel, tr("No channel"),
                                                   tr("Options specific to RTA 1 or 2 are hidden because the\nselected "
                                                      "channel \"%1 %2\" is not the source for either RTA")));
    if (apply)
        mHiddenControlsText->setVisible(visible);
}

void cNEQ12Band::UpdateForHardwareLibrarySwitch()
{
    // Sends nothing while the page isn't shown, so code that sets mShown has to do so before
    // calling this.
    if (!mShown)
        return;
    const bool rtaTab = GetCurrentTabIndex() == RTA_TAB;
    bool ignoreAll = true;
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        // An analyser's library answers the Libraries switch only when the analyser's tab is open
        // and that analyser is the current one.
        const bool ignore = !rtaTab || mCurrentRTA != rta;
        ignoreAll = ignoreAll && ignore;
        emit RequestRTALibraryFormIgnoreSwitch(mNEQType, rta, ignore);
    }
    // On a band tab both flags are false, although ignoreAll is true there, which is why it is
    // combined with rtaTab. On the analyser's tab with RTA 1 current they are true and false: the
    // EQ library ignores the switch and RTA 1's answers. With NO_RTA both are true, as no library
    // is left to answer.
    emit RequestNEQLibrarySwitchDisable(mNEQType, rtaTab, rtaTab && ignoreAll);
}

void cNEQ12Band::RTALibraryButtonPressed()
{
    emit RequestRTALibraryFormShow(mNEQType, mCurrentRTA);
}

void cNEQ12Band::RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster)
{
    const QString text = AnalyserTabParts::MasterText(RTAControlsLinked, RTAControlsMaster, tr("RTA %1 Master"));
    // The text belongs to the pair, so both panels get the same one and it is right whichever is
    // shown.
    for (const sRTAControls &controls : mRTA)
        controls.mMaster->SetText(text);
}

void cNEQ12Band::PEQRTATypeUpdated(bool Type)
{
    // Sets both panels, including hidden ones, so a later change of analyser needs no update for
    // the type.
    for (const sRTAControls &controls : mRTA)
        controls.mAvg->setVisible(Type);
}

void cNEQ12Band::RTARMSAttackChanged(int RTANumber)
{
    if (RTANumber < 0 || RTANumber >= NUMBER_OF_RTAS)
        return;
    const sRTAControls &controls = mRTA[size_t(RTANumber)];
    // Uses the rotary's position and not the attack's value, then sends the decay through its
    // driver, whose link carries it to the surface's object.
    controls.mRMSDecayDriver->SetNetworkValue(AnalyserTabParts::RMSDecayFor(controls.mAvg->GetRotary()->GetPosition()));
}

void cNEQ12Band::RTAButtonStateChanged(UBYTE State)
{
    mRTACover->setVisible(State == 0);
    // Turning the analyser on only lifts the cover. Turning it off also ends position adjusting
    // and frees the external controls from what the cover now hides; the band boxes keep theirs,
    // as they aren't on this page.
    if (State != 0)
        return;
    mPositionSwitch->SetState(0);
    DisconnectRTATFTRotarys();
    DisconnectVisualisationRotarys();
}

void cNEQ12Band::TabDisconnectTFTRotarys()
{
    using namespace NEQ12BandRTADetail;
    mPositionSwitch->SetState(0);
    DisconnectRTATFTRotarys();
    DisconnectVisualisationRotarys();
    // Frees the boxes of all twelve bands and not just those of one tab, so the caller needn't
    // know which tab was open.
    for (const sBand &band : mBands)
    {
        Release(band.mFrequency);
        Release(band.mWidth);
        Release(band.mGain);
    }
}

void cNEQ12Band::DisconnectRTATFTRotarys()
{
    using namespace NEQ12BandRTADetail;
    // Goes through both analysers whichever is current, so it can be called before or after
    // mCurrentRTA changes.
    for (const sRTAControls &controls : mRTA)
    {
        Release(controls.mAvg->GetRotary());
        Release(controls.mPk->GetRotary());
    }
}

void cNEQ12Band::DisconnectVisualisationRotarys()
{
    using namespace NEQ12BandRTADetail;
    Release(mOpacity);
    Release(mRangeMin);
    Release(mRangeMax);
}

void cNEQ12Band::UserProfileChanged()
{
    // Ends position adjusting when the profile changes, so that it doesn't carry over from one
    // user to the next.
    mPositionSwitch->SetState(0);
}
