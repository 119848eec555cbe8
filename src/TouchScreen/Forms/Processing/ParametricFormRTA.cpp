// The "RTA" tab of the parametric EQ page: the options of the analyser
// whose source is the page's channel, how the analyser is drawn over the
// graph, and which library popup follows the surface's Libraries switch.
#include "TouchScreen/Forms/Processing/ParametricForm.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/RTAButtonRotary.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/AnalyserTabParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>
#include <QFile>

namespace ParametricFormRTADetail
{
namespace P = RTAControlProtocol;

// "Surface RTA Control" parameters (method 0x1000 + n); + RTA number where
// an analyser has its own.
constexpr UWORD PEAK = P::P_PEAK_ALPHA;
// The protocol gives each analyser its own id from here: the RTA number, 0 or 1, is added when the
// links are queued.
constexpr UWORD RMS_ATTACK = P::P_RMS_ATTACK_ALPHA;
constexpr UWORD RMS_DECAY = P::P_RMS_DECAY_ALPHA;
constexpr UWORD RESET = P::P_CONTROL_RESET;
// These five hold one value that serves both analysers, so they are used as they stand, without an
// RTA number added.
constexpr UWORD RANGE_MIN = P::P_PEQ_RTA_DB_RANGE_MIN;
constexpr UWORD RANGE_MAX = P::P_PEQ_RTA_DB_RANGE_MAX;
constexpr UWORD OPACITY = P::P_PEQ_RTA_OPACITY;
constexpr UWORD DISPLAY_TYPE = P::P_PEQ_RTA_TYPE;
constexpr UWORD SHOW_RTA = P::P_PEQ_RTA_SHOW_RTA;
// From here to PAUSE the ids are again per analyser and take the RTA number.
constexpr UWORD SHOW_RMS = P::P_SHOW_RMS;
constexpr UWORD SHOW_PEAK = P::P_SHOW_CURRENT_PEAK;
constexpr UWORD SHOW_MAX = P::P_SHOW_MAX;
constexpr UWORD PAUSE = P::P_METER_DATA_PAUSED;
// "RTA Control Manager" of the rack.
constexpr UWORD LF_DAMPING = P::P_LF_DAMPING;
// Every driver's value, its first parameter.
constexpr UWORD VALUE = PARAMETER_BASE;

constexpr UWORD PEAK_MIN = 320;
constexpr UWORD PEAK_MAX = 4126;
// The attack limits bound the Avg rotary that the user turns; the decay limits below bound a value
// with no control of its own, worked out from that rotary in RTARMSAttackChanged.
constexpr UWORD ATTACK_MIN = 256;
constexpr UWORD ATTACK_MAX = 16384;
constexpr UWORD DECAY_MIN = 256;
constexpr UWORD DECAY_MAX = 2048;
// The two ranges meet at 0x8000, where Min ends and Max begins, so whatever the user sets, Min
// cannot rise above Max. A change to one limit has to keep that order.
constexpr UWORD DB_RANGE_MIN_LOW = 0x4400;
constexpr UWORD DB_RANGE_MIN_HIGH = 0x8000;
constexpr UWORD DB_RANGE_MAX_LOW = 0x8000;
constexpr UWORD DB_RANGE_MAX_HIGH = 0x9200;
// The field stops at 1 and does not reach 0; turning the analyser off is left to the switches
// linked to SHOW_RTA.
constexpr UWORD OPACITY_LOW = 1;
constexpr UWORD OPACITY_HIGH = 100;

// "RTA Setup".
constexpr int PERMISSION_RTA_SETUP = 52;

const char *const RESIZE_OFF_IMAGE = "://RTA/Btn_ReSize_Off.svg";
const char *const RESIZE_ON_IMAGE = "://RTA/Btn_ReSize_Pressed.svg";

// Looks the text up in the shared "cUICommonTr" context. A plain tr() would search the form's own
// context and miss a translation kept there.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The analyser's switches are small: their captions take the small white
// text of the touch screen.
cSwitchWidget *MakeSwitch(QWidget *parent, const QString &name, const QString &style, const QString &label,
                          const QRect &geometry)
{
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->SetStyle(style);
    widget->SetFonts(fonts->mSmallWhiteTextStyle, fonts->mSmallWhiteTextStyle, fonts->mSmallGreyTextStyle);
    // Both states get the same caption, so only the style tells them apart.
    widget->SetLabelText(label, label);
    return widget;
}

// Strip types an analyser's controls are shown for.
bool IsAnalysable(eChannelStripType type)
{
    // A strip type that is not listed counts as not analysable, and RTASourceChanged then shows
    // the explaining text instead of the controls, even when the RTA number is valid. A new strip
    // type has to be added here to get them.
    switch (type)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    case FX_RETURN_CHANNEL:
    case STEREO_PAFL_CHANNEL:
        return true;
    default:
        return false;
    }
}

// Returns null when there is no manager holder, so callers test the result before they connect to
// it or read from it.
cUIRTAControlManager *RTAManager()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIRTAControlManager() : nullptr;
}

using AnalyserTabParts::Release;
} // namespace ParametricFormRTADetail

// Builds the RTA tab in a fixed order: widgets first, then the permission blocks and drivers that
// take pointers to them, then the state of the on switch. mRTAPage must exist, and so must the PEQ
// tab's RTA switch, because CreateRTADrivers makes the driver for that one too.
void cParametricForm::CreateRTAComponents()
{
    using namespace ParametricFormRTADetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mCurrentRTA = NO_RTA;
    mHiddenOptionsText = new cTextDisplay(QString(), fonts->mLabelStyle, mRTAPage);
    mHiddenOptionsText->setObjectName(QStringLiteral("mHiddenOptionsText"));
    mHiddenOptionsText->setGeometry(0, 0, 714, 96);
    mHiddenOptionsText->SetAlignment(Qt::AlignCenter);
    // The text starts visible and the containers start hidden, which is the right picture for
    // NO_RTA. RTASourceChanged relies on this, since it returns at once when the first source it
    // gets is also NO_RTA.
    UpdateControlsHiddenText(true, true);

    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        CreateRTAContainer(rta);
    CreateVisualisationOptions();

    // The x position is the options group's left edge, 112, plus its width, 493, plus a gap of 22,
    // so the switch stands at 627, to the right of the group. Moving or widening the group means
    // changing this sum as well.
    mRTATabRTASwitch = MakeSwitch(mRTAPage, QStringLiteral("mRTATabRTASwitch"), QStringLiteral("LATCHING_RTA"),
                                  QStringLiteral("RTA"), QRect(112 + 493 + 22, 123, 70, 30));
    // Created after the containers and the options group because later siblings stack on top in
    // Qt. The colour is partly transparent, so the controls stay visible but dimmed while the
    // analyser is off.
    mRTACover = new cColouredWidget(mRTAPage, QColor(0, 0, 0, 150));
    mRTACover->setObjectName(QStringLiteral("mRTACover"));
    mRTACover->setGeometry(0, 0, 714, 176);
    // The switch stays usable over the cover.
    mRTATabRTASwitch->raise();

    // One block on the container covers all the controls of that analyser at once.
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        sRTAControls &controls = mRTA[size_t(rta)];
        controls.mBlock = new cPermissionBlockingWidget(controls.mContainer, this,
                                                        eUserPermissions(PERMISSION_RTA_SETUP), true);
    }
    // The loop below runs over this list and writes into mVisualisationBlocks at the same index,
    // so a component added here needs a larger array in the class.
    const std::array<QWidget *, 4> guarded = {mRangeMinComponent, mRangeMaxComponent, mOpacityComponent,
                                              mPositionComponent};
    for (size_t i = 0; i < guarded.size(); ++i)
        mVisualisationBlocks[i] =
            new cPermissionBlockingWidget(guarded[i], this, eUserPermissions(PERMISSION_RTA_SETUP), true);
    CreateRTADrivers();
    connect(mRTATabRTASwitch, &cSwitchWidget::StateChangedSignal, this, &cParametricForm::RTAButtonStateChanged);
    // The signal reports only later changes, so the present state is applied by hand; otherwise
    // the cover might not match the switch until its first press.
    RTAButtonStateChanged(mRTATabRTASwitch->GetState());
}

// Builds the controls of one analyser. Both containers fill the same rectangle of the page, and
// RTASourceChanged shows at most one of them.
void cParametricForm::CreateRTAContainer(int rta)
{
    using namespace ParametricFormRTADetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    sRTAControls &controls = mRTA[size_t(rta)];
    controls.mContainer = new QWidget(mRTAPage);
    // Object names count from 1 and the code from 0: index 0 becomes "RTA1Container". The driver
    // names in CreateRTADrivers use the index itself.
    controls.mContainer->setObjectName(QStringLiteral("RTA%1Container").arg(rta + 1));
    controls.mContainer->setGeometry(0, 0, 714, 176);
    QWidget *box = controls.mContainer;
    controls.mMaximum = MakeSwitch(box, QStringLiteral("mMaximumSwitch"), QStringLiteral("LATCHING_RTA_MAX"),
                                   QStringLiteral("Maximum"), QRect(21, 10, 70, 30));
    controls.mLFDamp = MakeSwitch(box, QStringLiteral("mLFDampSwitch"), QStringLiteral("LATCHING_RTA_DAMP"),
                                  QStringLiteral("LF Damp"), QRect(21, 55, 70, 30));
    controls.mLibrary = MakeSwitch(box, QStringLiteral("mRTALibraryButton"), QStringLiteral("MOMENTARY_RTA_LIBRARY"),
                                   CommonText("Library", "Button label"), QRect(21, 103, 70, 60));
    // Both analysers' Library buttons share this slot. It does not ask which button was pressed
    // but goes by mCurrentRTA, which works because only the current analyser's container is shown.
    connect(controls.mLibrary, &cSwitchWidget::Pressed, this, &cParametricForm::RTALibraryButtonPressed);
    controls.mAvg = new cRTAButtonRotary(QStringLiteral("Avg"), QColor(255, 0, 255), int(GetControlFlags()), box);
    controls.mAvg->setGeometry(146, 5, 120, 83);
    controls.mPk = new cRTAButtonRotary(QStringLiteral("Pk"), QColor(255, 200, 0), int(GetControlFlags()), box);
    controls.mPk->setGeometry(299, 5, 120, 83);
    controls.mFreeze = MakeSwitch(box, QStringLiteral("mFreezeSwitch"), QStringLiteral("LATCHING_RTA"),
                                  QStringLiteral("Freeze"), QRect(626, 10, 70, 30));
    controls.mClear = MakeSwitch(box, QStringLiteral("mClearSwitch"), QStringLiteral("MOMENTARY_RTA"),
                                 QStringLiteral("Clear"), QRect(626, 55, 70, 30));
    controls.mSource = new cTextDisplay(QString(), fonts->mLabelStyle, box);
    controls.mSource->setObjectName(QStringLiteral("mRTASourceText"));
    controls.mSource->setGeometry(616, 85, 90, 38);
    controls.mSource->SetAlignment(Qt::AlignCenter);
    // Stays hidden until RTASourceChanged reports that this analyser listens to the page's
    // channel.
    controls.mContainer->hide();
}

void cParametricForm::CreateVisualisationOptions()
{
    using namespace ParametricFormRTADetail;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const cProjectFontManager *project = cProjectFontManager::Instance();
    auto *group = new QWidget(mRTAPage);
    group->setObjectName(QStringLiteral("Visualisation Options"));
    group->setGeometry(112, 93, 493, 89);
    auto *title = new cTextDisplay(tr("Visualisation Options"), fonts->mLabelStyle, group);
    // Centres the title in the group: (493 - 399) / 2 puts it at x 47.
    title->setGeometry((493 - 399) / 2, 0, 399, 22);
    title->SetAlignment(Qt::AlignCenter);

    // Five columns of 70 with gaps of 28 start at x 14, 112, 210, 308 and 406. The last ends at
    // 476, inside the group's width of 493.
    const auto column = [](int index) { return 14 + index * (70 + 28); };
    // The rotary is made without a parent because place() hands it to a labelled component
    // straight afterwards.
    const auto makeRotary = [&](const QString &name) {
        auto *rotary = new cValueWidget(project->Style(1), project->Style(2), int(GetControlFlags()),
                                        cValueWidget::VALUE_BOX, nullptr);
        rotary->setObjectName(name);
        rotary->setFixedSize(70, 36);
        return rotary;
    };
    // The component is 54 high and the controls are 36, which leaves 18 for the label above. Its
    // lower edge is at 27 + 54 = 81, inside the group's height of 89.
    const auto place = [&](QWidget *control, const QString &label, const QString &name, int index) {
        auto *component = new cLabeledComponent(group);
        component->Init(label, fonts->mLabelStyle, control, 2, LABEL_ALIGNMENT_ABOVE);
        component->setObjectName(name);
        component->setGeometry(column(index), 27, 70, 54);
        return component;
    };
    mRangeMin = makeRotary(QStringLiteral("mRTARangeMinRotary"));
    mRangeMinComponent = place(mRangeMin, tr("Min"), QStringLiteral("RTARangeRotaryComponent"), 0);
    mRangeMax = makeRotary(QStringLiteral("mRTARangeMaxRotary"));
    mRangeMaxComponent = place(mRangeMax, tr("Max"), QStringLiteral("RTARangeRotaryComponent"), 1);

    // This button has no network driver, unlike the other options in the group. Its state goes to
    // and from the RTA control manager, as connected in ConnectRTASignals.
    mPositionButton = new cSwitchWidget(nullptr);
    mPositionButton->setObjectName(QStringLiteral("mRTAPositionButton"));
    mPositionButton->setFixedSize(70, 36);
    // Both pictures are needed, one for each state of the switch; with either one missing the
    // button falls back to text.
    if (QFile::exists(QString::fromLatin1(RESIZE_OFF_IMAGE)) && QFile::exists(QString::fromLatin1(RESIZE_ON_IMAGE)))
    {
        mResizeImages = new cSwitchImages(2);
        mResizeImages->SetPixmapFromFile(0, cSwitchImages::DISPLAY_STATE_UP, QString::fromLatin1(RESIZE_OFF_IMAGE));
        mResizeImages->SetPixmapFromFile(1, cSwitchImages::DISPLAY_STATE_UP, QString::fromLatin1(RESIZE_ON_IMAGE));
        mPositionButton->SetSwitchImages(mResizeImages);
    }
    else
    {
        // Without the resize artwork the button is a plain latching one.
        mPositionButton->SetStyle(QStringLiteral("LATCHING_RTA"));
        mPositionButton->SetFonts(project->Style(27), project->Style(27), project->Style(48));
        mPositionButton->SetLabelText(tr("Move"), tr("Move"));
    }
    mPositionComponent = place(mPositionButton, tr("Position"), QStringLiteral("RTAOnLabeledComponent"), 2);
    mOpacity = makeRotary(QStringLiteral("mRTAOpacityRotary"));
    mOpacityComponent = place(mOpacity, tr("Opacity"), QStringLiteral("RTAOpacityRotaryComponent"), 3);

    mRTATypeSwitch = new cSwitchWidget(nullptr);
    mRTATypeSwitch->setObjectName(QStringLiteral("mRTADisplayTypeSwitch"));
    mRTATypeSwitch->setFixedSize(70, 36);
    mRTATypeSwitch->SetStyle(QStringLiteral("LATCHING_RTA"));
    mRTATypeSwitch->SetFonts(project->Style(27), project->Style(27), project->Style(48));
    mRTATypeSwitch->SetLabelText(tr("Bar"), tr("Line"));
    // The returned component is not kept, since no later code needs it; its parent, the group,
    // owns it.
    place(mRTATypeSwitch, tr("Type"), QStringLiteral("RTADisplayTypeComponent"), 4);

    // "Scale" under Min and Max, in the gap between them and as high as
    // its font needs down to the group's frame, with a short tick each side
    // at its middle, and the group's frame.
    auto *scale = new cTextDisplay(tr("Scale"), fonts->mTinyWhiteTextStyle, group);
    // The text spans both columns, from 14 to 182, so its centre is at 98, the middle of the gap
    // between 84 and 112. It starts at 76 and is 13 high, which ends it at 89, the group's lower
    // edge.
    scale->setGeometry(column(0), 76, column(1) + 70 - column(0), 13);
    scale->SetAlignment(Qt::AlignCenter);
    const QColor line(120, 130, 145);
    // The ticks run from 34 to 74 and from 122 to 162, each 24 away from the centre at 98. The
    // side lines start at 11, half the title's height, and there is no line along the top, where
    // the title stands.
    const QList<QRect> lines = {QRect(column(0) + 20, 82, 40, 1), QRect(column(1) + 10, 82, 40, 1),
                                QRect(0, 11, 1, 78),          QRect(492, 11, 1, 78),
                                QRect(0, 88, 493, 1)};
    for (const QRect &rect : lines)
        (new cColouredWidget(group, line))->setGeometry(rect);
}

// Creates the drivers that tie the tab's widgets to network objects. It must run after the widgets
// exist and before CreateRTAAssignments, which links the drivers by their object names.
void cParametricForm::CreateRTADrivers()
{
    using namespace ParametricFormRTADetail;
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const int type = GetTouchScreenType();
    const QByteArray kind(GetKind());
    // Puts the page's kind in front, so that the channel page and the FX page get different names,
    // and fills in the RTA number. With kind "Channel", "PEQ Form RTA Control Peak %d" and 1 this
    // makes "ChannelPEQ Form RTA Control Peak 1", before ApplyPrefix. An rta of -1 means there is
    // no number to fill in.
    const auto name = [&](const char *what, int rta) {
        QByteArray text = kind + what;
        if (rta >= 0)
            text.replace("%d", QByteArray::number(rta));
        return ApplyPrefix(type, text.constData());
    };
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        sRTAControls &controls = mRTA[size_t(rta)];
        controls.mPkDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, controls.mPk->GetRotary(),
                                                           name("PEQ Form RTA Control Peak %d", rta), PEAK_MIN,
                                                           PEAK_MAX, false, manager);
        controls.mAvgDriver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, controls.mAvg->GetRotary(),
                                                            name("PEQ Form RTA Control RMS Attack %d", rta),
                                                            ATTACK_MIN, ATTACK_MAX, false, manager);
        // The user sets only the attack; each change of it also sends a matching decay through the
        // driver made next.
        connect(controls.mAvgDriver, &cUserControlDriverWrapper::ValueChangedSignal, this,
                [this, rta] { RTARMSAttackChanged(rta); });
        // This driver has no widget. It exists to give the decay a network object that can be
        // linked to the analyser and written by RTARMSAttackChanged.
        controls.mRMSDecayDriver = new cQtSignalSlotContinuousControllerDriver(
            this, name("PEQ Form RTA Control RMS Decay %d", rta), DECAY_MIN, DECAY_MAX, false,
            cQtSignalSlotContinuousControllerDriver::DEFAULT_READ_REPORT_PERIOD);
        controls.mClearDriver = new cSwitchControlDriverWrapper(controls.mClear, name("PEQ Form RTA Control Reset %d", rta));
        controls.mAvgButtonDriver =
            new cSwitchControlDriverWrapper(controls.mAvg->GetButton(), name("PEQ Form RTA Control Show RMS %d", rta));
        controls.mPkButtonDriver =
            new cSwitchControlDriverWrapper(controls.mPk->GetButton(), name("PEQ Form RTA Control Show Peak %d", rta));
        controls.mMaximumDriver =
            new cSwitchControlDriverWrapper(controls.mMaximum, name("PEQ Form RTA Control Show Max %d", rta));
        controls.mFreezeDriver = new cSwitchControlDriverWrapper(controls.mFreeze, name("PEQ Form RTA Control Pause %d", rta));
        controls.mLFDampDriver =
            new cSwitchControlDriverWrapper(controls.mLFDamp, name("PEQ Form RTA Control LF Damping %d", rta));
    }
    mRangeMinDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mRangeMin, name("PEQ Form RTA Range Min", -1),
                                                    DB_RANGE_MIN_LOW, DB_RANGE_MIN_HIGH, false, manager);
    // The interpreter belongs to the driver, so the field can be connected to it only once the
    // driver exists.
    mRangeMin->ConnectToValueInterpreter(mRangeMinDriver->GetValueInterpreter());
    mRangeMaxDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mRangeMax, name("PEQ Form RTA Range Max", -1),
                                                    DB_RANGE_MAX_LOW, DB_RANGE_MAX_HIGH, false, manager);
    mRangeMax->ConnectToValueInterpreter(mRangeMaxDriver->GetValueInterpreter());
    mOpacityDriver = new cUserControlDriverWrapper(&CC_FORMAT_PERCENTAGE, mOpacity, name("PEQ Form RTA Opacity", -1),
                                                   OPACITY_LOW, OPACITY_HIGH, false, manager);
    mOpacity->ConnectToValueInterpreter(mOpacityDriver->GetValueInterpreter());
    // Built without name() because this text has a space after the kind: "Channel PEQ Form RTA
    // Type Switch". Passing the same text without the space through name() would change the
    // object's name.
    mRTATypeDriver = new cSwitchControlDriverWrapper(
        mRTATypeSwitch, ApplyPrefix(type, (kind + " PEQ Form RTA Type Switch").constData()));
    mRTATabRTADriver = new cSwitchControlDriverWrapper(mRTATabRTASwitch, name("PEQ Form RTA On Switch", -1));
    // The switch sits on the PEQ tab, but its driver is made here beside its twin, since
    // CreateRTAAssignments links both to the same parameter.
    mPEQTabRTADriver = new cSwitchControlDriverWrapper(mPEQTabRTASwitch, name("PEQ Form PEQ RTA On Switch", -1));
}

// Queues the links between the drivers and the analysers' objects. All drivers must exist by now,
// because their names are read here.
void cParametricForm::CreateRTAAssignments()
{
    using namespace ParametricFormRTADetail;
    using ProcessingLinks::Queue;
    const std::string surface = ProcessingLinks::SurfacePrefix() + P::SURFACE_RTA_CONTROL_NAME;
    const std::string rack = ProcessingLinks::RackPrefix() + P::RACK_RTA_CONTROL_NAME;
    // Copies the name into a string of its own, which the Queue calls can then take by value or
    // reference.
    const auto name = [](const cNetObject *object) { return std::string(object->GetName()); };
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        const sRTAControls &controls = mRTA[size_t(rta)];
        const UWORD n = UWORD(rta);
        // The two analysers' parameters lie next to each other, so RTA 0 uses PEAK and RTA 1 uses
        // PEAK + 1. The cast is there because the addition yields an int.
        Queue(surface, UWORD(PEAK + n), name(controls.mPkDriver->GetAudioObject()), VALUE, true);
        Queue(surface, UWORD(RMS_ATTACK + n), name(controls.mAvgDriver->GetAudioObject()), VALUE, true);
        // The name is a plain pointer and is tested first, since building a std::string from null
        // is undefined; without a name the decay link is left out.
        if (const char *decay = controls.mRMSDecayDriver->GetObjectName())
            Queue(surface, UWORD(RMS_DECAY + n), decay, VALUE, true);
        // A reset goes one way, from the Clear switch to the analyser, and
        // only when pressed.
        Queue(name(controls.mClearDriver->GetAudioObject()), VALUE, surface, UWORD(RESET + n), false, false);
        Queue(surface, UWORD(SHOW_RMS + n), name(controls.mAvgButtonDriver->GetAudioObject()), VALUE, true);
        Queue(surface, UWORD(SHOW_PEAK + n), name(controls.mPkButtonDriver->GetAudioObject()), VALUE, true);
        Queue(surface, UWORD(SHOW_MAX + n), name(controls.mMaximumDriver->GetAudioObject()), VALUE, true);
        Queue(surface, UWORD(PAUSE + n), name(controls.mFreezeDriver->GetAudioObject()), VALUE, true);
        // LF damping is a parameter of the rack's object, whereas the other links in this method
        // go to the surface's.
        Queue(rack, UWORD(LF_DAMPING + n), name(controls.mLFDampDriver->GetAudioObject()), VALUE, true);
    }
    Queue(surface, RANGE_MIN, name(mRangeMinDriver->GetAudioObject()), VALUE, true);
    Queue(surface, RANGE_MAX, name(mRangeMaxDriver->GetAudioObject()), VALUE, true);
    Queue(surface, OPACITY, name(mOpacityDriver->GetAudioObject()), VALUE, true);
    Queue(surface, DISPLAY_TYPE, name(mRTATypeDriver->GetAudioObject()), VALUE, true);
    // Both tabs' RTA switches are linked to this one parameter, so they work as two views of the
    // same on/off state.
    Queue(surface, SHOW_RTA, name(mRTATabRTADriver->GetAudioObject()), VALUE, true);
    Queue(surface, SHOW_RTA, name(mPEQTabRTADriver->GetAudioObject()), VALUE, true);
}

// Connects the tab to the manager and the graph, and after each connection applies the current
// value, because signals tell only of later changes. The library popups must exist first, since
// RTASourceChanged uses them.
void cParametricForm::ConnectRTASignals()
{
    using namespace ParametricFormRTADetail;
    cUIRTAControlManager *manager = RTAManager();
    if (manager != nullptr)
    {
        connect(mPositionButton, &cSwitchWidget::StateChangedSignal, manager,
                &cUIRTAControlManager::PEQRTASetAdjustingPosition);
        connect(manager, &cUIRTAControlManager::PEQRTAAdjustingPosition, mPositionButton,
                [this](bool Updating) { mPositionButton->SetState(Updating ? 1 : 0); });
        // Takes over the state the manager already holds, in case adjusting was on before this
        // page was connected.
        mPositionButton->SetState(manager->GetPEQRTAAdjustingPosition() ? 1 : 0);
    }
    connect(mGraph, &cPEQWithRTAWidget::RTASourceChanged, this, &cParametricForm::RTASourceChanged);
    RTASourceChanged(mGraph->GetRTANumber(), mGraph->GetRTAChannel());
    if (manager != nullptr)
    {
        connect(manager, &cUIRTAControlManager::PEQRTATypeUpdated, this, &cParametricForm::PEQRTATypeUpdated);
        // Queued, so the slot runs from the event loop after the manager has finished emitting,
        // not in the middle of its update.
        connect(manager, &cUIRTAControlManager::RTAControlsLinkedUpdated, this,
                &cParametricForm::RTAControlsLinkedUpdated, Qt::QueuedConnection);
    }
    // Without a manager the type counts as false, which hides the Avg controls, and the analysers
    // count as not linked, with no master.
    PEQRTATypeUpdated(manager != nullptr && manager->GetPEQRTAType());
    RTAControlsLinkedUpdated(manager != nullptr && manager->GetRTAControlsLinked(),
                             manager != nullptr ? manager->GetRTAControlsMaster() : RTAControlProtocol::NO_CONTROLS_MASTER);
}

// ------------------------------------------------------------ RTA slots

void cParametricForm::RTASourceChanged(UBYTE RTANumber, sChannelStripKey Channel)
{
    using namespace ParametricFormRTADetail;
    // Also covers the first call when no analyser is assigned: both numbers are NO_RTA and the
    // page keeps the state CreateRTAComponents gave it.
    if (RTANumber == mCurrentRTA)
        return;
    // mCurrentRTA still holds the old source here, and NO_RTA, 255, must not be used as an index.
    // An open popup moves with the source: going from RTA 0 to 1 closes the first and opens the
    // second, while going to NO_RTA only closes it.
    if (mCurrentRTA < NUMBER_OF_RTAS)
    {
        cLibraryForm *library = mRTA[mCurrentRTA].mLibraryForm;
        if (library->IsOpen())
        {
            library->Close();
            if (RTANumber < NUMBER_OF_RTAS)
                mRTA[RTANumber].mLibraryForm->Open();
        }
    }
    // Frees the rotaries before their container is hidden, so the external controller does not
    // stay on a control the user can no longer see.
    DisconnectRTATFTRotarys();
    // Must be set before the next call, which reads it to choose the popup for the Libraries
    // switch.
    mCurrentRTA = RTANumber;
    UpdateForHardwareLibrarySwitch();
    const bool analysable = IsAnalysable(Channel.mChannelStripType);
    // Either the text or one container is shown, not both. RTA 1 with an input channel shows the
    // second container and hides the text; NO_RTA, or a strip that cannot be analysed, shows only
    // the text.
    const bool none = !analysable || RTANumber >= NUMBER_OF_RTAS;
    mHiddenOptionsText->setVisible(none);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        mRTA[size_t(rta)].mContainer->setVisible(analysable && RTANumber == rta);
}

void cParametricForm::UpdateControlsHiddenText(bool setVisibility, bool visible)
{
    // The text widget exists only after CreateRTAComponents has begun, so an earlier call does
    // nothing.
    if (mHiddenOptionsText == nullptr)
        return;
    mHiddenOptionsText->SetText(AnalyserTabParts::HiddenControlsText(mChannel, tr("No channel"),
                                                   tr("Options specific to RTA 1 or 2 are hidden because the\nselected "
                                                      "channel \"%1 %2\" is not the source for either RTA")));
    // By default only the wording follows the channel; visibility is normally decided in
    // RTASourceChanged.
    if (setVisibility)
        mHiddenOptionsText->setVisible(visible);
}

void cParametricForm::RTAButtonStateChanged(UBYTE State)
{
    using namespace ParametricFormRTADetail;
    mRTACover->setVisible(State == 0);
    // Turning the analyser on needs no more than taking the cover away. The rest is for turning it
    // off, when the controls under the cover must not stay active or held by the external
    // controller.
    if (State != 0)
        return;
    mPositionButton->SetState(0);
    DisconnectRTATFTRotarys();
    DisconnectVisualisationRotarys();
}

void cParametricForm::RTARMSAttackChanged(int RTANumber)
{
    if (RTANumber < 0 || RTANumber >= NUMBER_OF_RTAS)
        return;
    const sRTAControls &controls = mRTA[size_t(RTANumber)];
    // Reads the rotary's position, turns it into a decay and writes that to the decay driver,
    // whose link passes it on to the analyser.
    controls.mRMSDecayDriver->SetNetworkValue(AnalyserTabParts::RMSDecayFor(controls.mAvg->GetRotary()->GetPosition()));
}

void cParametricForm::PEQRTATypeUpdated(bool Type)
{
    // Sets both analysers, the hidden one too, so the Avg control is already right when the source
    // changes.
    for (const sRTAControls &controls : mRTA)
        controls.mAvg->setVisible(Type);
}

void cParametricForm::RTAControlsLinkedUpdated(bool RTAControlsLinked, UBYTE RTAControlsMaster)
{
    const QString text = AnalyserTabParts::MasterText(RTAControlsLinked, RTAControlsMaster, tr("RTA %1 Master"));
    // Linking concerns the pair, so both containers carry the same text and it stays correct
    // whichever is shown.
    for (const sRTAControls &controls : mRTA)
        controls.mSource->SetText(text);
}

void cParametricForm::RTALibraryButtonPressed()
{
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        cLibraryForm *library = mRTA[size_t(rta)].mLibraryForm;
        // The button opens but does not toggle: if the current analyser's popup is already open,
        // neither branch applies and it stays open. With NO_RTA no index matches, so open popups
        // are closed and none is opened.
        if (rta == mCurrentRTA && !library->IsOpen())
            library->Open();
        else if (rta != mCurrentRTA && library->IsOpen())
            library->Close();
    }
}

// Lets at most one popup follow the Libraries switch. On the PEQ tab it is the PEQ library; on the
// RTA tab it is the current analyser's, so with RTA 1 the PEQ library and library 0 ignore it.
// Needs calling again whenever the tab or mCurrentRTA changes.
void cParametricForm::UpdateForHardwareLibrarySwitch()
{
    const bool rtaTab = IsRTATabActive();
    mPEQLibrary->IgnoreLibrarySwitch(rtaTab);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        mRTA[size_t(rta)].mLibraryForm->IgnoreLibrarySwitch(!rtaTab || rta != mCurrentRTA);
    // On the RTA tab without an analyser all three popups ignore the switch, and its action is
    // disabled as well.
    mPEQLibrary->DisableLibrarySwitchAction(rtaTab && mCurrentRTA >= NUMBER_OF_RTAS);
}

void cParametricForm::UserProfileChanged()
{
    // Position adjusting is not carried over from one user profile to the next.
    mPositionButton->SetState(0);
}

// Releases the rotaries of both tabs, whichever is in front, so the caller need not know which one
// held the external controller.
void cParametricForm::TabDisconnectTFTRotarys()
{
    using namespace ParametricFormRTADetail;
    mPositionButton->SetState(0);
    DisconnectRTATFTRotarys();
    DisconnectVisualisationRotarys();
    // The casts give the three fields one common pointer type, which the braced list needs for its
    // elements.
    for (const sBand &band : mBands)
        for (cUserControl *field : {static_cast<cUserControl *>(band.mFrequency), static_cast<cUserControl *>(band.mWidth),
                                    static_cast<cUserControl *>(band.mGain)})
            Release(field);
}

void cParametricForm::DisconnectRTATFTRotarys()
{
    using namespace ParametricFormRTADetail;
    // Goes through both analysers instead of only the current one, so it works the same before and
    // after mCurrentRTA changes.
    for (const sRTAControls &controls : mRTA)
    {
        Release(controls.mAvg->GetRotary());
        Release(controls.mPk->GetRotary());
    }
}

// These three fields serve both analysers, so a change of source leaves them connected; they are
// released when the analyser is turned off or by TabDisconnectTFTRotarys.
void cParametricForm::DisconnectVisualisationRotarys()
{
    using namespace ParametricFormRTADetail;
    Release(mOpacity);
    Release(mRangeMin);
    Release(mRangeMax);
}
