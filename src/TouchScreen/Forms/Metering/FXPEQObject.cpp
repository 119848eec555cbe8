/*
 * Builds the widgets and drivers of one panel, then ties the drivers by parameter links to the
 * relay of the FX unit it follows. Construction runs in a fixed order: CreateUI first, SetFXUnit
 * next if a unit was given, Hide last. Values then travel over the links without passing through
 * this class, apart from the band types, whose switches report back here so that the buttons can
 * be lit. The links depend on mUnit, so the old unit's links have to be removed before it is
 * overwritten. Show, Hide and the Graph/Param switch change visibility and controller connections
 * and leave the links alone.
 */
#include "TouchScreen/Forms/Metering/FXPEQObject.h"

#include "JTNet/Core/ContinuousController.h"
#include "JTNet/Core/SwitchObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTCommon/Surface/Discovery.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QCoreApplication>

namespace FXPEQObjectDetail
{
using PEQBandControls::NUMBER_OF_BANDS;
using PEQBandControls::sBandFields;
using ProcessingLinks::NameOf;
namespace E = ParametricEQProtocol;
namespace G = PEQGraphWidgetProtocol;

// Units run from 0 to 15, so SetFXUnit's range check turns NO_UNIT (255) away as well.
constexpr UBYTE NUMBER_OF_FX_UNITS = 16;
// Passed as `remove`, which is tested for being non-zero and nothing else; 0 makes the links.
constexpr UBYTE REMOVE = 0xFF;
// A wrapper's own value, and a continuous driver's range.
constexpr UWORD VALUE = PARAMETER_BASE;
constexpr UWORD RANGE = cContinuousController::M_CONTINUOUS_CONTROLLER_RANGE;

// The band columns and the rows of their Freq, Width and Gain boxes.
const int BAND_COLUMN_X[NUMBER_OF_BANDS] = {180, 280, 380, 480};
// These are design pixels. CreateUI scales the widgets placed with them in one pass, once the
// columns and the other controls exist.
constexpr int COLUMN_Y = 33;
constexpr int BAND_COLUMN_WIDTH = 90;
constexpr int COLUMN_HEIGHT = 180;
constexpr std::array<int, 3> ROWS = {15, 70, 125};
constexpr int ROW_X = 5;
// The type columns flank the band columns: the low one spans x 113 to 169, ahead of the first band
// at 180, and the high one starts at 580, past the last band's end at 480 + 90 = 570.
const int TYPE_COLUMN_X[2] = {113, 580};
constexpr int TYPE_COLUMN_WIDTH = 56;
constexpr int SWITCH_WIDTH = 55;
constexpr int SWITCH_HEIGHT = 30;
// The margins of the highlights over the Graph/Param switch and the gains.
constexpr int SWITCH_HIGHLIGHT_MARGIN = 8;
constexpr int GAIN_HIGHLIGHT_MARGIN = 5;
constexpr int HIGHLIGHT_CORNERS = 6;
const QSize INDICATOR_ICON(120, 20);
// Meters read -48 dB to 0 dB (steps of 1/256 dB).
constexpr short METER_FLOOR = -12288;

// Looks the text up in the shared "cUICommonTr" translation context. The comment is part of the
// lookup key, so it has to match the one in the translation file.
QString CommonText(const char *text, const char *comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Truncates instead of rounding: with a factor of 1.5, a design value of 33 gives 49.
int Scaled(int design)
{
    return int(design * cScreenScaling::GetScalingFactor());
}

// The parent owns the panel, as Qt deletes children with their parent. The geometry is relative to
// that parent and still unscaled.
cStyledPanel *Panel(QWidget *parent, const QString &name, const QString &style, const QRect &geometry)
{
    auto *panel = new cStyledPanel(parent);
    panel->setObjectName(name);
    panel->SetStyle(style);
    panel->setGeometry(geometry);
    return panel;
}

// The label for the off state comes first, then the one for the on state. Callers rely on that
// order for what the switch reads.
cSwitchWidget *LatchingSwitch(QWidget *parent, const QString &name, const QString &off, const QString &on, int x,
                              int y)
{
    auto *widget = new cSwitchWidget(parent);
    widget->setObjectName(name);
    SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
    widget->SetLabelText(off, on);
    widget->setFixedSize(SWITCH_WIDTH, SWITCH_HEIGHT);
    widget->move(x, y);
    return widget;
}

// The meters differ in name and x alone. They start at y 17 and end at 17 + 212 = 229, inside the
// main panel's height of 246.
cStereoReadyMeterContainer *Meter(QWidget *parent, const QString &name, int x)
{
    auto *meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(name);
    meter->setGeometry(x, 17, 16, 212);
    meter->ShowScaleNumbers(true);
    meter->Init(METER_FLOOR, 0);
    return meter;
}

// Highlights are made after CreateUI's scaling pass, so their icon size has to be scaled by hand
// here.
void StyleHighlight(cCPRHighlightWidget *highlight)
{
    highlight->SetIndicatorIconSize(QSize(Scaled(INDICATOR_ICON.width()), Scaled(INDICATOR_ICON.height())));
    highlight->SetFontStyle(cTouchScreenFontManager::Instance()->mLabelStyle);
    highlight->SetImageOffset(0);
}

// The UI managers may be absent. The highlight then stays unconnected, and hidden as
// CreateHighlights leaves it.
void ConnectToManager(cCPRHighlightWidget *highlight)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
        highlight->ConnectToCopyPasteResetManager();
}

// One link of the panel: synced, optional (a rack without the relay drops
// it), made or removed by `remove`.
void Link(const std::string &source, UWORD sourceParameter, const std::string &destination,
          UWORD destinationParameter, bool bidirectional, UBYTE remove)
{
    ProcessingLinks::Queue(source, sourceParameter, destination, destinationParameter, bidirectional, true,
                           remove != 0);
}
} // namespace FXPEQObjectDetail

// The number in the name counts from 1, so unit 0 gives 1. The sum is done in int and does not
// wrap as a UBYTE would.
cFXPEQObject::cFXPEQObject(cFormBase *form, UBYTE unit)
    : cFXPEQObject(form, QString::asprintf(FXRackScreenProtocol::PEQ_PANEL_NAME, int(unit) + 1).toUtf8(), unit)
{
}

// A null name is replaced by an empty one, since "%s" must not be given a null pointer. NO_UNIT
// makes the shared constructor skip the linking.
cFXPEQObject::cFXPEQObject(cFormBase *form, const char *name)
    : cFXPEQObject(
          form, QString::asprintf(FXRackScreenProtocol::NAMED_PEQ_PANEL_NAME, name != nullptr ? name : "").toUtf8(),
          NO_UNIT)
{
}

// Both public constructors end up here. The form may be null, in which case the default control
// data is used. mPanelName has to be set before CreateUI runs, because the driver names are made
// from it.
cFXPEQObject::cFXPEQObject(cFormBase *form, const QByteArray &panelName, UBYTE unit)
    : cColouredWidget(form, QColor(0, 0, 0, 0)),
      cControlData(form != nullptr ? static_cast<const cControlData &>(*form) : DEFAULT_CONTROL_DATA),
      mForm(form),
      mPanelName(panelName)
{
    setObjectName(QString::fromLatin1(mPanelName) + QStringLiteral(" PEQ"));
    CreateUI();
    // Linking needs the drivers and highlights that CreateUI has just made.
    if (unit != NO_UNIT)
        SetFXUnit(unit);
    Hide();
}

cFXPEQObject::~cFXPEQObject()
{
    // The managers watch the boxes, which are children of this widget.
    for (std::unique_ptr<PEQBandControls::cBandVisibility> &visibility : mVisibility)
        visibility.reset();
}

// ------------------------------------------------------------ building

void cFXPEQObject::CreateUI()
{
    using namespace FXPEQObjectDetail;
    mMainPanel = Panel(this, QStringLiteral("mMainPanel"), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"),
                       QRect(5, 5, 690, 246));
    CreateBandColumns();
    CreateTypeColumns();
    CreateOtherControls();
    // Scales the widgets that exist at this point. Those created further down are outside this
    // pass and have to be given scaled sizes themselves.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(Scaled(WIDTH), Scaled(HEIGHT));

    // Built at their final size: the graph lays itself out by its size.
    mGraph = new cParametricWidget(*this, mMainPanel);
    // The graph covers design x 125 to 625, across the columns' span of 113 to 636, so the two
    // views would overlap if both were visible. The meters at 83 and 650 lie outside it and stay
    // in view with either.
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(125, 10, 500, 226));
    mGraph->Init(Naming().Name(G::PEQ_NAME).constData(), cParametricWidget::PEQ_MODE_FOUR_BANDS);
    mGraph->SetFillSeparateCurves(true);
    // Has to follow both the scaling and the graph: it reads the final geometry of the switch and
    // gain boxes and lays an overlay on mGraph.
    CreateHighlights();
    // Qt stacks a new child above its older siblings, so creating the block after the controls
    // puts it over them.
    mPermissionBlock = new cPermissionBlockingWidget(mMainPanel, mForm, PERMISSION_26_FX_PARAMETERS, true);

    for (int side = 0; side < 2; ++side)
    {
        // Only the outer bands have a type: side 0 is band 0 and side 1 is band 3.
        const sBandFields &band = mBands[size_t(side == 0 ? 0 : NUMBER_OF_BANDS - 1)];
        cCPRHighlightWidget *highlight = mGainHighlights[size_t(side == 0 ? 0 : NUMBER_OF_BANDS - 1)];
        // Takes the band's boxes and its gain highlight, so it comes after CreateBandColumns and
        // CreateHighlights.
        mVisibility[size_t(side)] = std::make_unique<PEQBandControls::cBandVisibility>(
            PEQBandControls::eSide(side), band, highlight, Naming(), GetExternalControllerManager());
    }

    // Connected once the graph and the columns exist, because the slot reaches both through
    // SetViewVisible, which does not test for null.
    connect(mGraphModeSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXPEQObject::GraphModeSwitchChanged);
    // The button slots are listed low side first, and within a side in the order of the type
    // numbers 0, 1 and 2 that they pass to PressType.
    PEQBandControls::ConnectTypeControls<cFXPEQObject>(
        mTypes, this,
        {&cFXPEQObject::LFShelfButtonPressed, &cFXPEQObject::LFBellButtonPressed, &cFXPEQObject::LFHPassButtonPressed,
         &cFXPEQObject::HFShelfButtonPressed, &cFXPEQObject::HFBellButtonPressed, &cFXPEQObject::HFLPassButtonPressed},
        {&cFXPEQObject::LFTypeChangedPressed, &cFXPEQObject::HFTypeChangedPressed});
}

void cFXPEQObject::CreateBandColumns()
{
    using namespace FXPEQObjectDetail;
    const int flags = int(GetControlFlags());
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const QString name = QString::fromLatin1(PEQBandControls::BandName(band));
        cStyledPanel *column =
            Panel(mMainPanel, QStringLiteral("m%1BandColumn").arg(name), QStringLiteral("TRANSPARENT"),
                  QRect(BAND_COLUMN_X[band], COLUMN_Y, BAND_COLUMN_WIDTH, COLUMN_HEIGHT));
        mBandColumns[size_t(band)] = column;
        sBandFields &fields = mBands[size_t(band)];
        // Makes one box of this column. The row picks its y from ROWS, so row 1 sits at y 70.
        const auto field = [&](const char *what, int row) {
            cValueWidget *box = PEQBandControls::MakeField(column, flags, band,
                                                           QStringLiteral("m%1%2Box").arg(name, QLatin1String(what)),
                                                           QPoint(ROW_X, ROWS[size_t(row)]), cValueWidgetBase::SLIDER);
            // Fixes the box at the size MakeField gave it.
            box->setFixedSize(box->size());
            return box;
        };
        fields.mFrequency = field("Freq", 0);
        fields.mWidth = field("Width", 1);
        fields.mGain = field("Gain", 2);
        // Runs after the three boxes are set, as it builds their drivers from `fields`.
        // CreateAssignments later uses the frequency, width and gain drivers without a null check.
        PEQBandControls::MakeBandDrivers(fields, band, Naming(), GetExternalControllerManager());
    }
}

void cFXPEQObject::CreateTypeColumns()
{
    using namespace FXPEQObjectDetail;
    for (int side = 0; side < 2; ++side)
    {
        const QRect geometry(TYPE_COLUMN_X[side], COLUMN_Y, TYPE_COLUMN_WIDTH, COLUMN_HEIGHT);
        cStyledPanel *column =
            Panel(mMainPanel, side == 0 ? QStringLiteral("mLFTypeColumn") : QStringLiteral("mHFTypeColumn"),
                  QStringLiteral("TRANSPARENT"), geometry);
        mTypeColumns[size_t(side)] = column;
        // Keeps the type switch, its buttons and its driver together. PressType sets the switch,
        // LightType shows its state and CreateAssignments links the driver.
        mTypes[size_t(side)] = PEQBandControls::MakeTypeControls(column, PEQBandControls::eSide(side),
                                                                 QRect(ROW_X, ROWS[0], 46, 106), ROW_X, ROWS, Naming());
    }
}

void cFXPEQObject::CreateOtherControls()
{
    using namespace FXPEQObjectDetail;
    mInMeter = Meter(mMainPanel, QStringLiteral("mInMeter"), 83);
    mOutMeter = Meter(mMainPanel, QStringLiteral("mOutMeter"), 650);
    // Driver names come from Naming(), and the links find their ends by name, so these names have
    // to stay as they are while links exist.
    mInMeterDriver = new cStereoReadyMeterDriverWrapper(mInMeter, Naming().Name(G::IN_METER_NAME).constData());
    mOutMeterDriver = new cStereoReadyMeterDriverWrapper(mOutMeter, Naming().Name(G::OUT_METER_NAME).constData());
    mInMeterDriver->SetStereo(true);
    mOutMeterDriver->SetStereo(true);

    // This switch has no driver, so its state is local to the panel and is not sent to the rack.
    // Off, it reads "Graph" while the columns show: the label names the view that a press brings
    // up.
    mGraphModeSwitch = LatchingSwitch(mMainPanel, QStringLiteral("mGraphModeSwitch"),
                                      CommonText("Graph", "Button label"), CommonText("Param", "Button label"), 14, 14);
    mInOutSwitch = LatchingSwitch(mMainPanel, QStringLiteral("mInOutSwitch"), CommonText("Out", "Button label"),
                                  CommonText("In", "Button label"), 14, 108);
    // The parameter is a bypass: "In" lights while it is 0.
    mInOutSwitch->SetInverted(true);
    // CreateAssignments links this driver to the relay's bypass parameter.
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, Naming().Name(G::IN_OUT_SWITCH_NAME).constData());
}

void cFXPEQObject::CreateHighlights()
{
    using namespace FXPEQObjectDetail;
    // The graph overlay and the switch highlight stand for the same target, the whole PEQ, while
    // each gain box below gets a target of its own.
    mGraphHighlight = cCPRHighlightWidget::MakeOverlay(
        mGraph, CPR_TARGET_FX_PEQ, QSize(Scaled(INDICATOR_ICON.width()), Scaled(INDICATOR_ICON.height())),
        QStringLiteral("CPRParametricHighlightWidget"));
    // The switch's geometry is already scaled when it is read, so the margin alone still needs
    // scaling.
    mSwitchHighlight = PEQBandControls::MakeHighlight(mMainPanel, CPR_TARGET_FX_PEQ,
                                                      QStringLiteral("CPRGraphSwitchHighlightWidget"),
                                                      mGraphModeSwitch->geometry(), Scaled(SWITCH_HIGHLIGHT_MARGIN));
    StyleHighlight(mSwitchHighlight);
    ConnectToManager(mSwitchHighlight);
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sBandFields &fields = mBands[size_t(band)];
        // The gain targets have to be consecutive and in band order: band 3 uses
        // CPR_TARGET_FX_PEQ_LF_GAIN + 3. The highlight is a child of the band's column, like the
        // gain box it surrounds, so it shares the box's coordinates and disappears with the
        // column.
        cCPRHighlightWidget *highlight = PEQBandControls::MakeHighlight(
            mBandColumns[size_t(band)], CPR_TARGET_FX_PEQ_LF_GAIN + band,
            QStringLiteral("CPR%1GainHighlightWidget").arg(QString::fromLatin1(PEQBandControls::BandName(band))),
            fields.mGain->geometry(), Scaled(GAIN_HIGHLIGHT_MARGIN));
        StyleHighlight(highlight);
        highlight->SetRoundedCornerFlags(HIGHLIGHT_CORNERS);
        ConnectToManager(highlight);
        mGainHighlights[size_t(band)] = highlight;
    }
    // Every highlight starts hidden; the copy/paste/reset manager shows them.
    for (cCPRHighlightWidget *highlight : {mGraphHighlight, mSwitchHighlight})
        highlight->hide();
    for (cCPRHighlightWidget *highlight : mGainHighlights)
        highlight->hide();
}

// Put together anew on each call from mPanelName and the screen type.
PEQBandControls::sNaming cFXPEQObject::Naming() const
{
    return PEQBandControls::sNaming{mPanelName, GetTouchScreenType()};
}

// ------------------------------------------------------------ unit and links

std::string cFXPEQObject::GetIntermediateName() const
{
    // The empty name tells CreateAssignments that there is nothing to link.
    if (mUnit == NO_UNIT)
        return std::string();
    // Relay names count from 1, so unit 4 gives "FX Return 05".
    return QString::asprintf(ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME,
                             cDiscovery::NamePrefix().c_str(), int(mUnit) + 1)
        .toStdString();
}

void cFXPEQObject::SetFXUnit(UBYTE unit)
{
    using namespace FXPEQObjectDetail;
    // A refused unit changes nothing: the panel keeps following the unit it had, links included.
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        ERR_TRACE("cFXPEQObject %s: no FX unit %d", mPanelName.constData(), int(unit));
        return;
    }
    // Must run while mUnit still holds the old unit, because GetIntermediateName builds the
    // relay's name from it.
    if (mUnit != NO_UNIT)
        CreateAssignments(REMOVE);
    mUnit = unit;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    // The channel can be null when there is no manager. The parameter links are then still made,
    // but the meters stay unlinked.
    mChannel = channels != nullptr ? channels->GetChannel(FX_RETURN_CHANNEL, unit) : nullptr;
    // Ties the highlights to the FX return that is now being edited, so they have to be locked
    // again on each change of unit.
    const sChannelStripKey key{FX_RETURN_CHANNEL, unit};
    mGraphHighlight->SetChannelLocked(key);
    mSwitchHighlight->SetChannelLocked(key);
    for (cCPRHighlightWidget *highlight : mGainHighlights)
        highlight->SetChannelLocked(key);
    // Comes last, as it reads both mUnit and mChannel.
    CreateAssignments(0);
}

// Making and removing run through the same calls, so a removal names exactly the ends that were
// linked, provided mUnit has not changed in between. One pass queues 40 links: 2 for the bypass, 8
// for each of the 4 bands and 3 for each of the 2 band types.
void cFXPEQObject::CreateAssignments(UBYTE remove)
{
    using namespace FXPEQObjectDetail;
    const std::string source = GetIntermediateName();
    // Without a unit the meters are left alone too.
    if (source.empty())
        return;
    // The graph has one driver that holds the parameters of all the bands, whereas each box has a
    // driver of its own that is addressed by VALUE.
    const std::string graph = NameOf(mGraph->GetDriver());
    const UBYTE bands = UBYTE(NUMBER_OF_BANDS);
    {
        // Held across every link, so the dispatch thread never sees half a set.
        cSyscallPollLocker lock;
        // The switch and the graph are both linked to the relay and not to each other. A press on
        // the switch reaches the graph by way of the relay, and the box and graph links below work
        // in the same way.
        Link(source, E::P_BYPASS, NameOf(mInOutDriver->GetAudioObject()), VALUE, true, remove);
        Link(source, E::P_BYPASS, graph, G::P_BYPASS, true, remove);
        for (UBYTE b = 0; b < bands; ++b)
        {
            const sBandFields &fields = mBands[b];
            const std::string frequency = NameOf(fields.mFrequencyDriver->GetAudioObject());
            const UWORD gainSource = E::FXReturnIntermediateParameter(E::FIELD_GAIN, b);
            const UWORD frequencySource = E::FXReturnIntermediateParameter(E::FIELD_FREQUENCY, b);
            const UWORD widthSource = E::FXReturnIntermediateParameter(E::FIELD_WIDTH, b);
            const UWORD rangeSource = E::FXReturnIntermediateParameter(E::FIELD_RANGE, b);
            Link(source, gainSource, NameOf(fields.mGainDriver->GetAudioObject()), VALUE, true, remove);
            Link(source, gainSource, graph, G::Gain(bands, b), true, remove);
            Link(source, frequencySource, frequency, VALUE, true, remove);
            Link(source, frequencySource, graph, G::Frequency(bands, b), true, remove);
            Link(source, widthSource, NameOf(fields.mWidthDriver->GetAudioObject()), VALUE, true, remove);
            Link(source, widthSource, graph, G::Width(bands, b), true, remove);
            // The range goes one way, from the relay to the frequency box and the graph, which
            // take it over and do not set it.
            Link(source, rangeSource, frequency, RANGE, false, remove);
            Link(source, rangeSource, graph, G::Range(bands, b), false, remove);
        }
        for (int side = 0; side < 2; ++side)
        {
            // The last band is number 3, the same choice as for mVisibility in CreateUI, so the
            // side and its band agree.
            const UBYTE band = UBYTE(side == 0 ? 0 : bands - 1);
            const UWORD typeSource = E::FXReturnIntermediateParameter(E::FIELD_TYPE, band);
            // The type switch is linked both ways because its buttons change the type. The
            // visibility switch and the graph's type parameter just follow the relay.
            Link(source, typeSource, NameOf(mTypes[size_t(side)].mDriver->GetAudioObject()), VALUE, true, remove);
            Link(source, typeSource, NameOf(mVisibility[size_t(side)]->GetDriver()->GetSwitchObject()), VALUE, false,
                 remove);
            Link(source, typeSource, graph, G::Type(bands, band), false, remove);
        }
    }
    // The meters are linked outside the lock's scope, once the whole set of parameter links has
    // been queued.
    if (remove == 0 && mChannel != nullptr)
    {
        cGUIMeteringUtility::LinkToMeteringRepeater(mInMeterDriver, mChannel->GetFXUnitPreEQMeterPoint());
        cGUIMeteringUtility::LinkToMeteringRepeater(mOutMeterDriver, mChannel->GetFXUnitPostEQMeterPoint());
    }
    else
    {
        // Also reached when links are made without a channel, so that the meters are not left on a
        // point of another unit.
        mInMeterDriver->UnlinkMeters();
        mOutMeterDriver->UnlinkMeters();
    }
}

// ------------------------------------------------------------ views

void cFXPEQObject::Show()
{
    if (cExternalControllerManagerBase *manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    // Hide hides these one by one, and Qt keeps such children hidden when their parent is shown,
    // so they have to be shown again here.
    mInOutSwitch->show();
    mInMeter->show();
    mOutMeter->show();
    // Called directly because the switch has not changed and sends no signal, while Hide has left
    // both views hidden.
    GraphModeSwitchChanged();
    // The host's local layer shows the panel too; a host without one still
    // sees it.
    show();
}

void cFXPEQObject::Hide()
{
    // Lets go of the boxes before they disappear, so that the external controller does not go on
    // driving a box that cannot be seen.
    DisconnectWidgets();
    mInOutSwitch->hide();
    mInMeter->hide();
    mOutMeter->hide();
    // Neither view is left visible; Show picks one again from the switch.
    SetViewVisible(false, false);
    hide();
}

void cFXPEQObject::DisconnectWidgets()
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager == nullptr)
        return;
    for (const PEQBandControls::sBandFields &fields : mBands)
        for (cValueWidget *box : fields.Fields())
            manager->DisconnectThisWidget(box);
}

void cFXPEQObject::GraphModeSwitchChanged()
{
    // On, the switch reads "Param": the graph is showing.
    const bool graph = mGraphModeSwitch->GetState() != 0;
    // Graph view hides the columns, so their boxes are released first. Going back to the columns
    // does not reconnect a box.
    if (graph)
        DisconnectWidgets();
    SetViewVisible(graph, !graph);
    mMainPanel->update();
}

// Both can be off, as in Hide, but no caller turns both on. The switches and the meters are not
// touched here.
void cFXPEQObject::SetViewVisible(bool graph, bool columns)
{
    mGraph->setVisible(graph);
    for (cStyledPanel *column : mBandColumns)
        column->setVisible(columns);
    for (cStyledPanel *column : mTypeColumns)
        column->setVisible(columns);
}

// ------------------------------------------------------------ band types

void cFXPEQObject::PressType(PEQBandControls::eSide side, UBYTE type)
{
    // Nothing is lit here. The switch reports its new state, which brings it to LightType, and its
    // driver carries the type to the relay.
    mTypes[size_t(side)].mSwitch->SetState(type);
}

// Both sides number the types alike: 0 for the shelf button, 1 for the bell and 2 for the pass
// filter. The numbers go to the relay as they are, so they have to agree with its type parameter.
void cFXPEQObject::LFShelfButtonPressed()
{
    PressType(PEQBandControls::SIDE_LOW, 0);
}

void cFXPEQObject::LFBellButtonPressed()
{
    PressType(PEQBandControls::SIDE_LOW, 1);
}

void cFXPEQObject::LFHPassButtonPressed()
{
    PressType(PEQBandControls::SIDE_LOW, 2);
}

void cFXPEQObject::HFShelfButtonPressed()
{
    PressType(PEQBandControls::SIDE_HIGH, 0);
}

void cFXPEQObject::HFBellButtonPressed()
{
    PressType(PEQBandControls::SIDE_HIGH, 1);
}

void cFXPEQObject::HFLPassButtonPressed()
{
    PressType(PEQBandControls::SIDE_HIGH, 2);
}

void cFXPEQObject::LFTypeChangedPressed(UBYTE State)
{
    LightType(PEQBandControls::SIDE_LOW, State);
}

void cFXPEQObject::HFTypeChangedPressed(UBYTE State)
{
    LightType(PEQBandControls::SIDE_HIGH, State);
}

// Reached from the switch's report and not from the buttons, so a type that arrives over the link
// is shown in the same way as one pressed here.
void cFXPEQObject::LightType(PEQBandControls::eSide side, UBYTE type)
{
    PEQBandControls::ShowType(mTypes[size_t(side)], side, type);
}
