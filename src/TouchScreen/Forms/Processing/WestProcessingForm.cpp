// The west column's widgets, drivers and the links made once.
#include "TouchScreen/Forms/Processing/WestProcessingForm.h"

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "QVTCommon/Protocol/WestProcessingProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RotaryImages.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCExponentSwitcher.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace WestProcessingFormDetail
{
constexpr int WIDTH = 111;
// Holds three sections of 135 and three dividers of 1, which leaves 133 for the last section: 3 x
// 135 + 3 + 133 = 541.
constexpr int HEIGHT = 541;
constexpr int PERMISSION_PREAMP = 10;
// These limits and the ones below are raw driver values. The formats turn them into text only for
// display, so changing a format does not move a limit.
constexpr UWORD GAIN_MIN = 0x8500;
constexpr UWORD GAIN_MAX = 0xBC00;
constexpr UWORD TRIM_MIN = 0x6800;
constexpr UWORD TRIM_MAX = 0x9800;
constexpr UWORD HPF_MIN = 10699;
constexpr UWORD HPF_MAX = 41314;
constexpr UWORD LPF_MIN = 10699;
constexpr UWORD LPF_MAX = 56622;
constexpr short METER_MIN = -12288;
constexpr short METER_MAX = 0;
constexpr double PAD_EXPONENT = -5120;
// The mapper's mode is read every 50th tick: it changes only when the
// engineer starts or ends a virtual sound check.
constexpr UBYTE MODE_READ_PERIOD = 50;
// Every driver's own value.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UBYTE SYNC = 1;
// The pad only shifts what the gain box shows; its state is wanted with
// every report, not once.
constexpr UBYTE PAD_SYNC = 255;
const QColor CONTROL_BACKGROUND(82, 87, 92);
const char DIVIDER_STYLE[] = "background-color:rgb(128, 130, 133)";
const char ROTARY_STYLE[] = "background-color: rgb(0,100,100);";
const char GRAPH_STYLE[] = "background-color: rgb(158, 165, 255);";

namespace W = WestProcessingProtocol;

// The preamp gain in whole dB, with the pad's offset, and signed as gains
// are shown: "+30", "0", "-15".
class cSignedPaddedGainFormat : public cJTCCFormat
{
public:
    cSignedPaddedGainFormat() : cJTCCFormat(DERIVED_TYPE, NO_DECIMAL_PLACES, false) {}
    std::unique_ptr<cValueUnitStrings> InterpretValue(UWORD value, double exponent) const override
    {
        // The pad offset goes into the base class call, so the text already includes it when the
        // sign is decided.
        std::unique_ptr<cValueUnitStrings> texts =
            cJTCCFormat::InterpretValue(value, exponent, PADDED_GAIN_OFFSET_DB, NO_DECIMAL_PLACES, false);
        // The finished text is tested, not the raw value, so a small gain that is displayed as "0"
        // gets no plus sign. Text that is not a number converts to 0 and also stays as it is.
        if (texts->GetValueText().toDouble() > 0.0)
            texts->SetValueText(QLatin1Char('+') + texts->GetValueText());
        return texts;
    }
};
// The gain drivers are given this object's address, so it lives at namespace scope and outlasts
// every form.
const cSignedPaddedGainFormat GAIN_FORMAT;
const char *const GAIN_ROTARY_NAME = W::GAIN_ROTARY;
const char *const GAIN_TEXTFIELD_NAME = W::GAIN_TEXTFIELD;
const char *const PAD_SWITCHER_NAME = W::PAD_EXPONENT_SWITCHER;
const char *const ON_SURFACE_NAME = W::ON_SURFACE_DRIVER;
// Indexed by section, like HIGHLIGHTS below, so the entries have to stay in the order of the
// section enum.
const char *const SEL_SWITCH_NAMES[cWestProcessingForm::NUMBER_OF_SECTIONS] = {
    W::GAIN_SEL_SWITCH, W::TRIM_SEL_SWITCH, W::HPF_SEL_SWITCH, W::LPF_SEL_SWITCH};
const char *const TRIM_ROTARY_NAME = W::TRIM_ROTARY;
const char *const TRIM_TEXTFIELD_NAME = W::TRIM_TEXTFIELD;
const char *const TRIM_METER_NAME = W::TRIM_METER;
const char *const MODEL_METER_NAME = W::MODEL_METER;
const char *const MODEL_TYPE_NAME = W::MODEL_TYPE;
const char *const HPF_GRAPH_NAME = W::HPF_GRAPH;
const char *const HPF_TEXTFIELD_NAME = W::HPF_TEXTFIELD;
const char *const LPF_GRAPH_NAME = W::LPF_GRAPH;
const char *const LPF_TEXTFIELD_NAME = W::LPF_TEXTFIELD;
const char *const MODE_NAME = W::VIRTUAL_SOUND_CHECK_MODE;

// Per section: the copy/paste/reset target, the highlight's name, the
// listen point and the rounded corners of both overlays.
struct sHighlightSetUp
{
    eCopyPasteResetTarget mTarget;
    const char *mName;
    eMonitorSourcePoint mPoint;
    int mCornerFlags;
};
// Only the first and last rows carry corner flags. A 0 makes CreateHighlights leave the corners
// alone.
const sHighlightSetUp HIGHLIGHTS[cWestProcessingForm::NUMBER_OF_SECTIONS] = {
    {CPR_TARGET_PREAMP, "PreampCPRHighlight", MONITOR_PREAMP, 2},
    {CPR_TARGET_TRIM, "TrimCPRHighlight", MONITOR_TRIM, 0},
    {CPR_TARGET_HPF, "HPFCPRHighlight", MONITOR_HPF, 0},
    {CPR_TARGET_LPF, "LPFCPRHighlight", MONITOR_LPF, 8}};

// The lookup uses the context "Processing control" and not the form's class name, so these texts
// have to be in the catalogue under that context.
QString Label(const char *text)
{
    return QCoreApplication::translate("Processing control", text);
}

QRect Scaled(int x, int y, int w, int h)
{
    // For widgets made after the constructor has scaled the layout; they have to bring scaled
    // geometry of their own.
    return cQVTScreenScaling::GetScaledGeometry(QRect(x, y, w, h));
}

std::string Selector()
{
    return ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
}

// One link from the selector lite (or another unit's object) to a driver.
void LinkTo(const std::string &source, UWORD sourceParameter, const char *destination, UWORD destinationParameter,
            bool bidirectional, UBYTE sync = SYNC)
{
    // Taken for one link at a time, so the lock is released between the links of a longer series.
    cSyscallPollLocker lock;
    // The request takes sync before the direction flag, the reverse of this function's own
    // parameters. The two would convert into each other silently if swapped.
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync, bidirectional);
}

// The frames hold the generated layout's style sheet; the child
// controls draw themselves.
void SetFrameStyle(QWidget *frame, const char *style)
{
    frame->setStyleSheet(QString::fromLatin1(style));
}
} // namespace WestProcessingFormDetail

// Lets the owning pointers delete their drivers under the poll lock, so a plain reset() is enough
// wherever one is dropped.
void cWestProcessingForm::sDriverDeleter::operator()(cAudioDriver *driver) const
{
    cSyscallPollLocker lock;
    delete driver;
}

// Builds only the bare layout. Styles, drivers, signal connections and links wait for Init.
cWestProcessingForm::cWestProcessingForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, WestProcessingFormDetail::WIDTH, WestProcessingFormDetail::HEIGHT)
{
    setObjectName(QStringLiteral("WestProcessingForm"));
    setWindowTitle(QString());
    // The holder is a pixel wider than the column; the column keeps its
    // own width, which the highlights are laid out by.
    setFixedSize(size());
    CreateLayout();
    // Reaches only the widgets that exist now. Those added in Init are placed through Scaled or by
    // the frame that takes them in.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cWestProcessingForm::~cWestProcessingForm()
{
    // The drivers go first, out of the router, while their controls are
    // whole; then the widgets, while the rotary images they draw from are.
    mGainRotaryDriver.reset();
    mGainValueDriver.reset();
    mTrimRotaryDriver.reset();
    mTrimValueDriver.reset();
    mHPFValueDriver.reset();
    mLPFValueDriver.reset();
    // If Init never ran, all these pointers are empty and each reset does nothing.
    for (auto &driver : mSelDrivers)
        driver.reset();
    mTrimMeterDriver.reset();
    mModelMeterDriver.reset();
    mPadSwitcher.reset();
    mModelWatcher.reset();
    mOnSurfaceDriver.reset();
    mModeDriver.reset();
    for (QObject *child : children())
        if (child->isWidgetType())
            delete child;
}

// Places everything in unscaled coordinates relative to each widget's parent. The gain and trim
// controls sit inside their touch areas, while the two graph frames are children of the panel.
void cWestProcessingForm::CreateLayout()
{
    using namespace WestProcessingFormDetail;
    mWestPanel = new cStyledPanel(this);
    mWestPanel->setObjectName(QStringLiteral("mWestPanel"));
    mWestPanel->setGeometry(0, 0, WIDTH, HEIGHT);
    QWidget *dividers[3] = {};
    const char *dividerNames[3] = {"TopDivider", "MidDivider", "BottomDivider"};
    // Each divider takes the one row after a 135-high section: rows 0 to 134 are gain, 135 is the
    // divider, and trim starts at 136.
    const int dividerRows[3] = {135, 271, 407};
    for (int i = 0; i < 3; ++i)
    {
        dividers[i] = new QWidget(mWestPanel);
        dividers[i]->setObjectName(QString::fromLatin1(dividerNames[i]));
        dividers[i]->setGeometry(0, dividerRows[i], 110, 1);
        SetFrameStyle(dividers[i], DIVIDER_STYLE);
    }
    // In panel coordinates, because the frames are siblings of the touch areas: 282 is 10 below
    // the HPF area's top at 272, and 417 is 9 below the LPF area's top at 408.
    mHPFFrame = MakeFrame(mWestPanel, "mHPFGraph", QRect(10, 282, 90, 85), GRAPH_STYLE);
    mLPFFrame = MakeFrame(mWestPanel, "mLPFGraph", QRect(10, 417, 90, 85), GRAPH_STYLE);

    cColouredWidget *gain = MakeArea(SECTION_GAIN, "mGainSelInvisible", QRect(0, 0, 111, 135));
    mGainFrame = MakeFrame(gain, "mGainRotary", QRect(22, 21, 66, 68), ROTARY_STYLE);
    mGainValue = MakeValue(gain, "mGainValue", QRect(22, 89, 66, 25), QSize(66, 25));

    cColouredWidget *trim = MakeArea(SECTION_TRIM, "mTrimSelInvisible", QRect(0, 136, 111, 135));
    mTrimFrame = MakeFrame(trim, "mTrimRotary", QRect(1, 21, 72, 68), ROTARY_STYLE);
    mTrimMeter = new cStereoReadyMeterContainer(trim);
    mTrimMeter->setObjectName(QStringLiteral("mTrimMeter"));
    mTrimMeter->setGeometry(75, 11, 11, 93);
    mTrimMeter->setMinimumWidth(11);
    mPreampModelMeter = new cStereoReadyMeterContainer(trim);
    mPreampModelMeter->setObjectName(QStringLiteral("mPreampModelMeter"));
    mPreampModelMeter->setGeometry(92, 11, 11, 93);
    mPreampModelMeter->setMinimumWidth(11);
    mPreampModelLogo = new QWidget(trim);
    mPreampModelLogo->setObjectName(QStringLiteral("mPreampModelLogo"));
    mPreampModelLogo->setGeometry(77, 110, 24, 16);
    mTrimValue = MakeValue(trim, "mTrimValue", QRect(1, 89, 72, 25), QSize(70, 25));

    cColouredWidget *hpf = MakeArea(SECTION_HPF, "mHPFSelInvisible", QRect(0, 272, 111, 135));
    mHPFValue = MakeValue(hpf, "mHPFValue", QRect(10, 100, 90, 25), QSize(70, 25));
    // The last area takes what is left, 541 - 408 = 133, instead of the 135 of the others.
    cColouredWidget *lpf = MakeArea(SECTION_LPF, "mLPFSelInvisible", QRect(0, 408, 111, HEIGHT - 408));
    mLPFValue = MakeValue(lpf, "mLPFValue", QRect(10, 100, 90, 25), QSize(70, 25));

    // The touch areas of the filters lie over their graph frames, so a
    // touch there never reaches a graph.
    trim->raise();
    gain->raise();
    for (QWidget *divider : dividers)
        divider->raise();
    // Each raise() puts a widget above all its siblings, so the order of the calls is the stacking
    // order from bottom to top. The frames have to be raised before the two filter areas; the
    // value boxes, being children of the areas, come up with them.
    mHPFFrame->raise();
    mLPFFrame->raise();
    lpf->raise();
    hpf->raise();
}

// A fully transparent widget that covers a whole section and catches its touches. It is stored
// under its section, where Init, CreateSectionDrivers and ConnectSignals look it up.
cColouredWidget *cWestProcessingForm::MakeArea(eSection section, const char *name, const QRect &rect)
{
    auto *area = new cColouredWidget(mWestPanel, QColor(0, 0, 0, 0));
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(rect);
    mAreas[section] = area;
    return area;
}

// The frame stays empty for now; MakeRotary or MakeGraph later puts the control and its label into
// it.
cLabeledComponent *cWestProcessingForm::MakeFrame(QWidget *parent, const char *name, const QRect &rect,
                                                  const char *style)
{
    auto *frame = new cLabeledComponent(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(rect);
    WestProcessingFormDetail::SetFrameStyle(frame, style);
    return frame;
}

// Makes the bare control only. Init gives it its text style, and CreateSectionDrivers gives it its
// driver.
cValueWidget *cWestProcessingForm::MakeValue(QWidget *parent, const char *name, const QRect &rect,
                                             const QSize &minimum)
{
    auto *value = new cValueWidget(int(GetControlFlags()), parent);
    value->setObjectName(QString::fromLatin1(name));
    value->setGeometry(rect);
    value->setMinimumSize(minimum);
    return value;
}

// The order of the steps matters. The drivers need the controls, ConnectSignals dereferences the
// drivers, and Link addresses the drivers by name, so they have to exist by then.
void cWestProcessingForm::Init()
{
    using namespace WestProcessingFormDetail;
    // A second run would make another set of widgets and drivers under the same names, so it is
    // traced and ignored.
    if (mInitialised)
    {
        ERR_TRACE("cWestProcessingForm: set up twice");
        return;
    }
    mInitialised = true;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    // The layout's names go back on after the panel and drivers name
    // their widgets after themselves.
    mWestPanel->SetStyle(QStringLiteral("WEST_MAIN"));
    mWestPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    mWestPanel->setObjectName(QStringLiteral("mWestPanel"));

    mActiveInput = new cTextDisplay(QString(), fonts->mSmallLabelStyle, mAreas[SECTION_GAIN]);
    mActiveInput->setObjectName(QStringLiteral("mActiveInput"));
    mActiveInput->setGeometry(Scaled(5, 5, 102, 15));
    mActiveInput->SetAlignment(Qt::AlignCenter);
    // Created hidden, with an empty text.
    mActiveInput->hide();

    mGainRotary = MakeRotary(mGainFrame, true, Label("Gain"));
    mTrimRotary = MakeRotary(mTrimFrame, false, Label("Trim"));
    // All four boxes share one look; the range and the number format come later, from each box's
    // driver.
    for (cValueWidget *value : {mGainValue, mTrimValue, mHPFValue, mLPFValue})
    {
        value->Init(fonts->mSmallLabelStyle, cValueWidget::TEXT_ONLY);
        value->GetTextDisplay()->SetBackground(CONTROL_BACKGROUND);
        value->GetUnitsTextDisplay()->SetBackground(CONTROL_BACKGROUND);
        value->ConnectTextDisplayToExternalControlState();
        value->EnableExternalControlEffect(false);
    }
    // The gain box and the gain rotary stand for one parameter, so each passes its
    // external-control look to the other and both light up together. The trim pair below does the
    // same.
    connect(mGainValue, &cValueWidget::DisplayAsConnected, mGainRotary,
            &cRotaryWidget::SetDisplayAsConnectedToExternalControl);
    connect(mGainRotary, &cRotaryWidget::DisplayAsConnected, mGainValue,
            &cValueWidget::SetDisplayAsConnectedToExternalControl);
    connect(mTrimValue, &cValueWidget::DisplayAsConnected, mTrimRotary,
            &cRotaryWidget::SetDisplayAsConnectedToExternalControl);
    connect(mTrimRotary, &cRotaryWidget::DisplayAsConnected, mTrimValue,
            &cValueWidget::SetDisplayAsConnectedToExternalControl);
    // Both gain controls get a blocker, since leaving one out would keep the parameter within
    // reach through it. The trim and filter controls get none.
    for (QWidget *target : {static_cast<QWidget *>(mGainValue), static_cast<QWidget *>(mGainRotary)})
        new cPermissionBlockingWidget(target, this, eUserPermissions(PERMISSION_PREAMP), true);

    for (cStereoReadyMeterContainer *meter : {mTrimMeter, mPreampModelMeter})
    {
        meter->Init(METER_MIN, METER_MAX);
        // The meters lie inside the trim area. Ignoring the mouse lets a touch on them fall
        // through to that area, so it still counts as a touch on the section.
        meter->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Null without a holder or when no images are held. The logo widgets are created all the same,
    // so later code can use them without a test; they just have no picture.
    auto *images = cUIManagerHolder::Instance() != nullptr
                       ? cUIManagerHolder::Instance()->GetHeld<cPreampModelImages>(
                             cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES)
                       : nullptr;
    mDualStageLogo = new cImageWidget(mPreampModelLogo);
    mSingleStageLogo = new cImageWidget(mPreampModelLogo);
    mDualStageLogo->setObjectName(QStringLiteral("mDualStageValveLogo"));
    mSingleStageLogo->setObjectName(QStringLiteral("mSingleStageValveLogo"));
    for (cImageWidget *logo : {mDualStageLogo, mSingleStageLogo})
        logo->setGeometry(Scaled(0, 0, 24, 16));
    if (images != nullptr)
    {
        mDualStageLogo->SetImage(images->GetDualStageValveMiniLogo(), cImageWidget::STRETCHED);
        mSingleStageLogo->SetImage(images->GetSingleStageValveMiniLogo(), cImageWidget::STRETCHED);
    }
    else
        ERR_TRACE("cWestProcessingForm: not wired: preamp model images");

    mHPFGraph = MakeGraph(mHPFFrame, true, Label("HPF"));
    mLPFGraph = MakeGraph(mLPFFrame, false, Label("LPF"));
    CreateSectionDrivers();
    CreateHighlights();
    ConnectSignals();
    // ChannelChanged tells only of later changes, so the channel that is already selected is taken
    // over here. Without a holder this passes null.
    ChangeChannel(cUIManagerHolder::Instance() != nullptr ? cUIManagerHolder::Instance()->GetSelectedChannel()
                                                          : nullptr);
    Link();
    // Called once by hand to set the starting state; afterwards the watcher's signal calls it.
    PreampModelModeChanged();
}

cRotaryWidget *cWestProcessingForm::MakeRotary(cLabeledComponent *frame, bool red, const QString &label)
{
    // Kept because the frame's Init can change the object name; it is put back below so that the
    // layout's name stays valid.
    const QString name = frame->objectName();
    auto *rotary = new cRotaryWidget(int(GetControlFlags()), frame);
    const auto size = cRotaryWidget::ROTARY_SIZE_40;
    // Without held images the rotary still works as a control but is given no pot pictures.
    if (cRotaryImages *images = cRotaryImages::Held())
        rotary->SetAffinePotImages(red ? images->GetRedRotary(size) : images->GetYellowRotary(size), true);
    rotary->SetBackground(WestProcessingFormDetail::CONTROL_BACKGROUND);
    frame->Init(label, cTouchScreenFontManager::Instance()->mSmallLabelStyle, rotary, 2, LABEL_ALIGNMENT_ABOVE);
    frame->setObjectName(name);
    return rotary;
}

// Each graph shows a single filter. The name passed for that filter becomes the address to which
// Link sends the frequency and the in flag.
cParametricWidget *cWestProcessingForm::MakeGraph(cLabeledComponent *frame, bool highPass, const QString &label)
{
    using namespace WestProcessingFormDetail;
    const QString name = frame->objectName();
    auto *graph = new cParametricWidget(*this, this);
    // The other filter's name is null, so each graph has just one filter object to link to.
    if (highPass)
        graph->Init(nullptr, cParametricWidget::PEQ_MODE_HPF_7, HPF_GRAPH_NAME, nullptr);
    else
        graph->Init(nullptr, cParametricWidget::PEQ_MODE_LPF_9, nullptr, LPF_GRAPH_NAME);
    graph->SetUseAltFreqValues(true);
    graph->DimMinorGridLines(true);
    graph->HideAllGridLines(true);
    // The graph is for display only: its links run one way, and the frequency is changed in the
    // value box.
    graph->setEnabled(false);
    graph->SetFillSeparateCurves(false);
    frame->Init(label, cTouchScreenFontManager::Instance()->mSmallLabelStyle, graph, 2, LABEL_ALIGNMENT_ABOVE);
    frame->setObjectName(name);
    return graph;
}

void cWestProcessingForm::CreateSectionDrivers()
{
    using namespace WestProcessingFormDetail;
    const cJTCCFormat *gainFormat = &GAIN_FORMAT;
    // Holds the arguments that all six drivers share, so that only format, control, name and range
    // differ in the calls below.
    const auto make = [](const cJTCCFormat *format, cUserControl *control, const char *name, UWORD minimum,
                         UWORD maximum) {
        return std::make_unique<cUserControlDriverWrapper>(format, control, name, minimum, maximum, false, nullptr,
                                                           cUserControl::LINEAR);
    };
    // The rotary and the text box of a parameter get the same format and the same limits. With
    // different limits, one of them could show or send a value that the other cannot reach.
    mGainRotaryDriver = make(gainFormat, mGainRotary, GAIN_ROTARY_NAME, GAIN_MIN, GAIN_MAX);
    mGainValueDriver = make(gainFormat, mGainValue, GAIN_TEXTFIELD_NAME, GAIN_MIN, GAIN_MAX);
    mTrimRotaryDriver = make(&CC_FORMAT_GAIN_DB_1DP, mTrimRotary, TRIM_ROTARY_NAME, TRIM_MIN, TRIM_MAX);
    mTrimValueDriver = make(&CC_FORMAT_GAIN_DB_1DP, mTrimValue, TRIM_TEXTFIELD_NAME, TRIM_MIN, TRIM_MAX);
    mHPFValueDriver = make(&CC_FORMAT_FREQ_HZ, mHPFValue, HPF_TEXTFIELD_NAME, HPF_MIN, HPF_MAX);
    mLPFValueDriver = make(&CC_FORMAT_FREQ_HZ, mLPFValue, LPF_TEXTFIELD_NAME, LPF_MIN, LPF_MAX);
    // Each box takes its text from its own driver's interpreter, so the drivers have to be made
    // first.
    mGainValue->ConnectToValueInterpreter(mGainValueDriver->GetValueInterpreter());
    mTrimValue->ConnectToValueInterpreter(mTrimValueDriver->GetValueInterpreter());
    mHPFValue->ConnectToValueInterpreter(mHPFValueDriver->GetValueInterpreter());
    mLPFValue->ConnectToValueInterpreter(mLPFValueDriver->GetValueInterpreter());
    // The drivers name their controls after themselves.
    mGainValue->setObjectName(QStringLiteral("mGainValue"));
    mTrimValue->setObjectName(QStringLiteral("mTrimValue"));
    mHPFValue->setObjectName(QStringLiteral("mHPFValue"));
    mLPFValue->setObjectName(QStringLiteral("mLPFValue"));
    {
        // These four objects are made directly and not through a wrapper, so the lock is taken
        // here and released at the end of the block.
        cSyscallPollLocker lock;
        // Acts on the interpreter of the gain text box alone, so mGainValueDriver has to exist
        // already. The pad changes the number shown, not the position of the rotary.
        mPadSwitcher = MakeNetObject<cJTCCExponentSwitcher>(PAD_SWITCHER_NAME, mGainValueDriver->GetValueInterpreter(),
                                                            0, PAD_EXPONENT, nullptr);
        // Has no widget behind it, hence the two nulls; the form uses it for its Pressed signal.
        mOnSurfaceDriver.reset(new cSwitchWidgetDriver(ON_SURFACE_NAME, nullptr, nullptr));
        mModelWatcher = MakeNetObject<cPreampModelTypeWatcher>(MODEL_TYPE_NAME, nullptr);
        mModeDriver.reset(new cQtSignalSlotSwitchDriver(MODE_NAME, MODE_READ_PERIOD, true));
    }
    for (int section = 0; section < NUMBER_OF_SECTIONS; ++section)
    {
        cColouredWidget *area = mAreas[section];
        // The switch made below stays hidden and gets no touches itself. The visible area has to
        // report them, and ConnectSignals takes them from there.
        area->SetMouseReportingEnabled(true);
        mSelSwitches[section] = new cSwitchWidget(area);
        mSelSwitches[section]->hide();
        mSelDrivers[section] = std::make_unique<cSwitchControlDriverWrapper>(mSelSwitches[section],
                                                                             SEL_SWITCH_NAMES[section]);
    }
    mTrimMeterDriver = std::make_unique<cStereoReadyMeterDriverWrapper>(mTrimMeter, TRIM_METER_NAME);
    mModelMeterDriver = std::make_unique<cStereoReadyMeterDriverWrapper>(mPreampModelMeter, MODEL_METER_NAME);
    mTrimMeter->setObjectName(QStringLiteral("mTrimMeter"));
    mPreampModelMeter->setObjectName(QStringLiteral("mPreampModelMeter"));
}

// Lays two overlays over each section, one for copy/paste/reset and one for listen, with the same
// geometry for both.
void cWestProcessingForm::CreateHighlights()
{
    using namespace WestProcessingFormDetail;
    // width() and height() give the form's actual size, so the factor is applied only to the fixed
    // 3-unit margin and to the icon size.
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    const int x = int(-3 * s);
    const int spanWidth = int(w + 3 * s);
    const int rowHeight = int(h * 0.25 + 1);
    // The fractions are cut off, not rounded. At a size of 111 x 541 and a factor of 1 the rows
    // start at 0, 136, 271 and 406, each is 136 high, and each spans from x = -3 over a width of
    // 114, which ends at the column's right edge.
    const int rows[NUMBER_OF_SECTIONS] = {0, int(h * 0.25 + 1), int(h * 0.5 + 1), int(h * 0.75 + 1)};
    // Rounded to whole pixels: a factor of 1.5 gives 360 x 60.
    const QSize icon(int(std::lround(240 * s)), int(std::lround(40 * s)));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    for (int section = 0; section < NUMBER_OF_SECTIONS; ++section)
    {
        const sHighlightSetUp &setUp = HIGHLIGHTS[section];
        auto *copyPaste = new cCPRHighlightWidget(this, setUp.mTarget, QString(), QString(), QColor(0, 0, 0, 0));
        copyPaste->setObjectName(QString::fromLatin1(setUp.mName));
        auto *listen = new cListenHighlightWidget(this, setUp.mPoint, tr("Listen"));
        for (cHighlightWidget *highlight : {static_cast<cHighlightWidget *>(copyPaste),
                                            static_cast<cHighlightWidget *>(listen)})
        {
            highlight->setGeometry(x, rows[section], spanWidth, rowHeight);
            highlight->SetIndicatorIconSize(icon);
            if (setUp.mCornerFlags != 0)
                highlight->SetRoundedCornerFlags(setUp.mCornerFlags);
        }
        // The overlays are made even without their managers, so the arrays are always filled, but
        // they are connected only to a manager that exists.
        if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
            copyPaste->ConnectToCopyPasteResetManager();
        if (holder != nullptr && holder->GetUIListenManager() != nullptr)
            listen->ConnectToListenManager();
        mCPRHighlights[section] = copyPaste;
        mListenHighlights[section] = listen;
    }
}

void cWestProcessingForm::ConnectSignals()
{
    using F = cWestProcessingForm;
    // Press and release are separate slots, so each section sees both ends of a touch.
    connect(mAreas[SECTION_GAIN], &cColouredWidget::Pressed, this, &F::GainSelPressed);
    connect(mAreas[SECTION_TRIM], &cColouredWidget::Pressed, this, &F::TrimSelPressed);
    connect(mAreas[SECTION_HPF], &cColouredWidget::Pressed, this, &F::HPFSelPressed);
    connect(mAreas[SECTION_LPF], &cColouredWidget::Pressed, this, &F::LPFSelPressed);
    connect(mAreas[SECTION_GAIN], &cColouredWidget::Released, this, &F::GainSelReleased);
    connect(mAreas[SECTION_TRIM], &cColouredWidget::Released, this, &F::TrimSelReleased);
    connect(mAreas[SECTION_HPF], &cColouredWidget::Released, this, &F::HPFSelReleased);
    connect(mAreas[SECTION_LPF], &cColouredWidget::Released, this, &F::LPFSelReleased);
    // The drivers report on the dispatch thread.
    connect(mOnSurfaceDriver.get(), &cSwitchWidgetDriver::Pressed, this, &F::PreampOnSurfaceChanged,
            Qt::QueuedConnection);
    connect(mModelWatcher.get(), &cPreampModelTypeWatcher::preampModelTypeChanged, this, &F::PreampModelModeChanged,
            Qt::QueuedConnection);
    connect(mModeDriver.get(), &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &F::VirtualSoundCheckActiveChanged, Qt::QueuedConnection);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // Everything above needs no holder and stays connected. What is lost without one is the
    // following of channel changes and of the active input.
    if (holder == nullptr)
    {
        ERR_TRACE("cWestProcessingForm: not wired: UI manager holder");
        return;
    }
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &F::ChangeChannel);
    // The manager is optional: when none is held, the active input is simply not followed, and no
    // trace is written.
    if (auto *active =
            holder->GetHeld<cActiveInputChannelManager>(cUIManagerHolder::HELD_ACTIVE_INPUT_CHANNEL_MANAGER))
        connect(active, &cActiveInputChannelManager::InputABCDUpdate, this, &F::InputABCDUpdate);
}

// Needs the drivers of CreateSectionDrivers and the graphs of MakeGraph, since they are addressed
// by name. Controls that can be operated are linked both ways, while displays only receive.
void cWestProcessingForm::Link()
{
    using namespace WestProcessingFormDetail;
    namespace S = ChannelSelectorProtocol;
    const std::string lite = Selector();
    // The rotary and the text box are both tied to the same selector parameter. A turn of the
    // rotary goes to the selector, and from there to the box, without a direct link between the
    // two.
    LinkTo(lite, S::PARAM_PREAMP_GAIN, GAIN_ROTARY_NAME, VALUE, true);
    LinkTo(lite, S::PARAM_PREAMP_GAIN, GAIN_TEXTFIELD_NAME, VALUE, true);
    // One way, because the switcher only follows the pad, and with its own sync value in place of
    // the default.
    LinkTo(lite, S::PARAM_PREAMP_PAD, PAD_SWITCHER_NAME, cJTCCExponentSwitcher::M_SWITCH_STATE, false, PAD_SYNC);
    LinkTo(lite, S::PARAM_PREAMP_TRIM, TRIM_ROTARY_NAME, VALUE, true);
    LinkTo(lite, S::PARAM_PREAMP_TRIM, TRIM_TEXTFIELD_NAME, VALUE, true);
    LinkTo(lite, S::PARAM_MODEL_MODE, MODEL_TYPE_NAME, PreampOptionsFormProtocol::M_MODEL_MODE, false);
    // The graphs' filter objects (the "in" flag lands on the filter's
    // bypass parameter, which reads it the rack's way round).
    namespace G = PEQGraphWidgetProtocol;
    LinkTo(lite, S::PARAM_HPF_IN, HPF_GRAPH_NAME, G::P_FILTER_BYPASS, false);
    LinkTo(lite, S::PARAM_HPF_FREQUENCY, HPF_GRAPH_NAME, G::P_FILTER_FREQUENCY, false);
    LinkTo(lite, S::PARAM_HPF_TYPE, HPF_GRAPH_NAME, G::P_HPF_TYPE, false);
    // The frequency goes out twice: one way to the graph, which draws it, and both ways to the
    // box, where it can be changed.
    LinkTo(lite, S::PARAM_HPF_FREQUENCY, HPF_TEXTFIELD_NAME, VALUE, true);
    // The LPF has no type link; only the HPF graph is sent a filter type.
    LinkTo(lite, S::PARAM_LPF_IN, LPF_GRAPH_NAME, G::P_FILTER_BYPASS, false);
    LinkTo(lite, S::PARAM_LPF_FREQUENCY, LPF_GRAPH_NAME, G::P_FILTER_FREQUENCY, false);
    LinkTo(lite, S::PARAM_LPF_FREQUENCY, LPF_TEXTFIELD_NAME, VALUE, true);
    // The channel mapper belongs to the rack, so its name takes the rack's prefix instead of the
    // surface prefix used for the selector.
    LinkTo(ProcessingLinks::RackPrefix() + ChannelMapperProtocol::OBJECT_NAME,
           ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, MODE_NAME, VALUE, true);
}

int cWestProcessingForm::GetVirtualSoundCheckMode() const
{
    // Before Init there is no driver, and the answer is 0, which VirtualSoundCheckModeName calls
    // "Inactive".
    return mModeDriver != nullptr ? mModeDriver->GetIntegerValue() : 0;
}

QString cWestProcessingForm::VirtualSoundCheckModeName(int mode)
{
    switch (mode)
    {
    case 0:
        return QStringLiteral("Inactive");
    case 1:
        return QStringLiteral("Record Send");
    case 2:
        return QStringLiteral("Virtual SoundCheck");
    default:
        // An unknown mode gives a null string, so a caller can tell it from the three named modes.
        return QString();
    }
}
