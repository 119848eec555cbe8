/*
 * Builds one gate panel in a fixed sequence, after which it reacts to signals, resizes and
 * repaints. The artwork comes first, then the controls that borrow it, the meters, the drivers and
 * links that need both, and last the background, whose printed scale is placed from the side-chain
 * meter. Values travel between the channel selector and a control through its driver and link, so
 * no method here copies a value across. Graph and rotaries stay in step through two slots that
 * translate drag points to rotaries and back.
 */
#include "TouchScreen/Forms/Processing/Gate/DualExpander.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/RirizOdu/GateExpanderLimits.h"
#include "QVTQtGUIComponents/GRMeterScaleWidget.h"
#include "QVTQtGUIComponents/GateExpanderValueWidget.h"
#include "QVTQtGUIComponents/LevelIndicator.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/Processing/Gate/GatePanelArtwork.h"
#include "TouchScreen/Forms/Processing/Gate/GatePanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <QPainter>

namespace DualExpanderDetail
{
namespace P = GateExpanderPanelsProtocol;
namespace S = ChannelSelectorProtocol;
// Level and depth words step by 256 to the dB, with 0 dB at 32768. So -72 dB is 32768 - 72 * 256 =
// 14336, and +12 dB is 32768 + 12 * 256 = 35840.
constexpr UWORD LEVEL_MIN = 14336;  // -72 dB
constexpr UWORD LEVEL_MAX = 35840;  // +12 dB
// Depth is held as a positive amount above 32768: (48128 - 32768) / 256 = 60.
constexpr UWORD DEPTH_MIN = 32768;  // 0 dB
constexpr UWORD DEPTH_MAX = 48128;  // 60 dB
constexpr UWORD ATTACK_MIN = 10123;
constexpr UWORD ATTACK_MAX = 32633;
constexpr UWORD RELEASE_MIN = 23832;
constexpr UWORD RELEASE_MAX = 35747;
// The span, 512 + 23040 = 23552, is 92 steps of 256, and 92 is also the span LabelCentre divides
// by. Change one without the other and the printed figures no longer match the length of the bar.
constexpr short SIDE_CHAIN_MIN = -23040;
constexpr short SIDE_CHAIN_MAX = 512;
// In design units, just right of the side-chain meter, which ends at 108 + 10 = 118.
constexpr int LABEL_X = 119;
const char BACKGROUND[] = ":/Gate/DUAL_THRESH_EXP_BG.svg";

// The style is built from pointers, so the font and the colour must outlive its users; they belong
// to the font manager instance and to a static constant.
sFontStyle ValueStyle()
{
    return sFontStyle{&cFontManager::Instance()->mScaledFont10, &cGatePanelArtwork::TEXT_COLOUR};
}

sFontStyle UnitsStyle()
{
    return sFontStyle{&cFontManager::Instance()->mScaledFont8, &cGatePanelArtwork::TEXT_COLOUR};
}

// A null object gives an empty name instead of a crash, and that empty name is what LinkBothWays
// then receives.
std::string DriverName(cNetObject *object)
{
    return object != nullptr ? std::string(object->GetName()) : std::string();
}
} // namespace DualExpanderDetail

cDualExpander::cDualExpander(QFlags<cControlData::ControlFlags> flags, cExternalControllerManagerBase *manager,
                             const std::string &prefix, QWidget *parent)
    : QWidget(parent), mFlags(flags), mManager(manager), mPrefix(prefix)
{
    setObjectName(QStringLiteral("DualExpander"));
    resize(cGatePanelArtwork::Scaled(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT).size());
    // The controls and meters are given raw pointers to these images, so the images have to exist
    // first.
    LoadImages();
    CreateControls();
    CreateMeters();
    CreateStaticAssignments();
    // Called directly because Qt holds back the resize event of a hidden widget until it is shown;
    // without this GetBackground would return a null pixmap until then.
    CreateBackgroundPixmap();
}

// The images are members, and members are destroyed before the QWidget base deletes the children.
// Left to Qt, the widgets would outlive the pictures they point to, so they are deleted in the
// body, while the images still exist.
cDualExpander::~cDualExpander()
{
    // The controls and their drivers go before the images they borrow.
    const QList<QWidget *> children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // The list holds direct children only, since deleting a widget takes its descendants along; a
    // recursive list would contain pointers that are already deleted.
    qDeleteAll(children);
}

std::string cDualExpander::Name(const char *text) const
{
    return mPrefix + text;
}

// The three rotaries share their base and pressed pictures and differ only in the pointer. Each
// size here repeats the one in the control's geometry (56 by 56, 10 by 228, 48 by 27), so the two
// must be changed together.
void cDualExpander::LoadImages()
{
    mUpperImages = cGatePanelArtwork::RotaryImages(":/Gate/Small_Rotary_BG.svg", ":/Gate/Sml_Rotary_Pressed.svg",
                                                   ":/Gate/Sml_Rotary_Pointer_UpperThresh.svg", 56);
    mLowerImages = cGatePanelArtwork::RotaryImages(":/Gate/Small_Rotary_BG.svg", ":/Gate/Sml_Rotary_Pressed.svg",
                                                   ":/Gate/Sml_Rotary_Pointer_LowerThresh.svg", 56);
    mDepthImages = cGatePanelArtwork::RotaryImages(":/Gate/Small_Rotary_BG.svg", ":/Gate/Sml_Rotary_Pressed.svg",
                                                   ":/Gate/Sml_Rotary_Pointer_Depth.svg", 56);
    mLevelImages = cGatePanelArtwork::LevelMeterImages(":/Gate/Meter_Small_Level_Off.svg",
                                                       ":/Gate/Meter_Small_Level_On.svg", QSize(10, 228));
    mGainReductionImages = cGatePanelArtwork::GainReductionImages(QSize(10, 228));
    mSwitchImages = cGatePanelArtwork::TwoStateImages(":/Gate/Btn_LIN.svg", ":/Gate/Btn_EXP.svg", QSize(48, 27));
}

// Sibling widgets stack in the order they are made, so each underlay is created before the markers
// and the meter that lie over it. The threshold underlay covers x 98 to 128, taking in the markers
// at 98 and the meter at 108; the depth underlay covers 361 to 387, taking in the meter at 367 and
// the marker at 379.
void cDualExpander::CreateControls()
{
    using namespace DualExpanderDetail;
    using A = cGatePanelArtwork;
    using B = cGatePanelParts;
    const int flags = int(mFlags);
    const sFontStyle value = ValueStyle();
    const sFontStyle units = UnitsStyle();
    mUpperRotary = B::MakeRotary(this, flags, "ExpanderUpperThresholdRotary", mUpperImages.get(),
                                 A::Scaled(22, 40, 56, 56));
    mUpperValue = B::MakeValueBox(this, flags, value, units, A::Scaled(14, 99, 72, 30), true);
    mThresholdUnderlay = B::MakeUnderlay(this, A::Scaled(98, 15, 30, 249));
    // The printed scale reaches 20 dB but a threshold stops at 12 dB, which LabelCentre would put
    // at 27 + 8 / 92 * 228, about 47. That is why this strip starts at 39, lower than the meter's
    // top at 27.
    mUpperMarker = new cLevelIndicator(cLevelIndicator::POINTS_RIGHT, QColor(0, 255, 150), this);
    mUpperMarker->AlignGeometryPreScaling(98, 39, 7, 221);
    mLowerRotary = B::MakeRotary(this, flags, "ExpanderLowerThresholdRotary", mLowerImages.get(),
                                 A::Scaled(22, 178, 56, 56));
    mLowerValue = B::MakeValueBox(this, flags, value, units, A::Scaled(14, 237, 72, 30), false);
    // Shares the upper marker's rectangle, so equal thresholds show at equal heights; being made
    // later, it lies in front where the two meet.
    mLowerMarker = new cLevelIndicator(cLevelIndicator::POINTS_RIGHT, QColor(0, 120, 255), this);
    mLowerMarker->AlignGeometryPreScaling(98, 39, 7, 221);

    mReleaseRateSwitch = new cSwitchWidget(this);
    mReleaseRateSwitch->setObjectName(QStringLiteral("ExpanderReleaseRateSwitch"));
    mReleaseRateSwitch->SetSwitchImages(mSwitchImages.get());
    mReleaseRateSwitch->setGeometry(A::Scaled(408, 312, 48, 27));

    mGraph = new cExpanderGraphWidget(cExpanderGraphWidget::GRAPH_STYLE_PROCESSING, this);
    mGraph->setObjectName(QStringLiteral("ExpanderGraph"));
    mGraph->setGeometry(A::Scaled(133, 27, 228, 228));
    mGraph->Init(Name(P::PROCESSING_GRAPH).c_str());

    sFontStyle title = value;
    mAttack = new cGateExpanderValueWidget(QStringLiteral("ATTACK"), mFlags, title, this);
    mAttack->setGeometry(A::Scaled(197, 300, 85, 50));
    mRelease = new cGateExpanderValueWidget(QStringLiteral("RELEASE"), mFlags, title, this);
    mRelease->setGeometry(A::Scaled(304, 300, 85, 50));

    mDepthRotary = B::MakeRotary(this, flags, "ExpanderDepthRotary", mDepthImages.get(), A::Scaled(405, 178, 56, 56));
    mDepthValue = B::MakeValueBox(this, flags, value, units, A::Scaled(398, 237, 72, 30), false);
    mDepthUnderlay = B::MakeUnderlay(this, A::Scaled(361, 15, 26, 249));
    // The strip runs 7 units past the meter at both ends: 20 to 262 against 27 to 255.
    mDepthMarker = new cLevelIndicator(cLevelIndicator::POINTS_LEFT, QColor(255, 0, 0), this);
    mDepthMarker->AlignGeometryPreScaling(379, 20, 7, 242);

    // A touched point makes GraphDragPointSelected ask a rotary to connect; the rotary's
    // ConnectionChanged then comes back through GraphRepresentedTextFieldSelected to the graph.
    connect(mGraph, &cExpanderGraphWidget::DragPointSelected, this, &cDualExpander::GraphDragPointSelected);
    // Attack and release are left out because no drag point stands for them.
    for (cRotaryWidget *rotary : {mUpperRotary, mDepthRotary, mLowerRotary})
        connect(rotary, &cUserControl::ConnectionChanged, this, &cDualExpander::GraphRepresentedTextFieldSelected);
    connect(this, &cDualExpander::RequestGraphDragPointSelection, mGraph,
            &cExpanderGraphWidget::ExternalSetCurrentDragpoint);
}

void cDualExpander::CreateMeters()
{
    using namespace DualExpanderDetail;
    using A = cGatePanelArtwork;
    mSideChainMeter = cGatePanelParts::MakeMeter(this, "SideChainOutputMeterDualExp", A::Scaled(108, 27, 10, 228),
                                                 SIDE_CHAIN_MIN, SIDE_CHAIN_MAX, cMeterWidget::DEFAULT_METER,
                                                 mLevelImages.get());
    // The lower limit, -15360, is 60 steps of 256 below zero, the same 60 over which
    // CreateGRMeterImage spaces its marks.
    mGainReductionMeter = cGatePanelParts::MakeMeter(this, "GainReductionMeterSrcExp", A::Scaled(367, 27, 10, 228),
                                                     GR_METER_MIN_GAIN, 0, cMeterWidget::GR_METER,
                                                     mGainReductionImages.get());
    mGainReductionMeter->ShowScaleNumbers(true);
    // Starts 5 units left of the meter and so covers its left half, 367 to 372; it must be made
    // after the meter to lie in front.
    mGainReductionScale = new cGRMeterScaleWidget(0.0f, this);
    mGainReductionScale->setGeometry(A::Scaled(367 - 5, 27, 10, 228));
}

// The drivers must be made first: the value boxes take their interpreters, and the links take the
// names of their audio objects. The c_str() temporaries last only until the end of each statement.
void cDualExpander::CreateStaticAssignments()
{
    using namespace DualExpanderDetail;
    // Each threshold rotary has its own inner limit, while the outer ends are the common level
    // range: the upper one stops early at the bottom, the lower one at the top.
    mUpperDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mUpperRotary, Name(P::UPPER_THRESHOLD_EDIT).c_str(),
                                                 cGateExpanderLimits::EXPANDER_UPPER_THRESHOLD_MIN, LEVEL_MAX, false,
                                                 mManager);
    mLowerDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mLowerRotary, Name(P::LOWER_THRESHOLD_EDIT).c_str(),
                                                 LEVEL_MIN, cGateExpanderLimits::EXPANDER_LOWER_THRESHOLD_MAX, false,
                                                 mManager);
    mDepthDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mDepthRotary, Name(P::DUAL_DEPTH).c_str(),
                                                 DEPTH_MIN, DEPTH_MAX, false, mManager);
    mAttackDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mAttack, Name(P::ATTACK).c_str(), ATTACK_MIN,
                                                  ATTACK_MAX, false, mManager);
    mReleaseDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mRelease, Name(P::RELEASE).c_str(),
                                                   RELEASE_MIN, RELEASE_MAX, false, mManager);
    mReleaseRateDriver = new cSwitchControlDriverWrapper(mReleaseRateSwitch, Name(P::RELEASE_RATE_SWITCH).c_str());
    // A value box has no driver of its own; it shows text from the interpreter of its rotary's
    // driver. Attack and release are control and display in one, so they are connected to their
    // own drivers.
    mUpperValue->ConnectToValueInterpreter(mUpperDriver->GetValueInterpreter());
    mLowerValue->ConnectToValueInterpreter(mLowerDriver->GetValueInterpreter());
    mDepthValue->ConnectToValueInterpreter(mDepthDriver->GetValueInterpreter());
    mAttack->ConnectToValueInterpreter(mAttackDriver->GetValueInterpreter());
    mRelease->ConnectToValueInterpreter(mReleaseDriver->GetValueInterpreter());
    // The drivers name their controls after themselves; the panel's names
    // go back on.
    mUpperRotary->setObjectName(QStringLiteral("ExpanderUpperThresholdRotary"));
    mLowerRotary->setObjectName(QStringLiteral("ExpanderLowerThresholdRotary"));
    mDepthRotary->setObjectName(QStringLiteral("ExpanderDepthRotary"));
    mAttack->setObjectName(QStringLiteral("ExpanderAttack"));
    mRelease->setObjectName(QStringLiteral("ExpanderRelease"));
    mReleaseRateSwitch->setObjectName(QStringLiteral("ExpanderReleaseRateSwitch"));

    using B = cGatePanelParts;
    // Both markers use the whole level range, not the rotaries' narrower limits, so that one word
    // gives one height on either: 0 dB is (32768 - 14336) / 21504, about 0.86 of the way. Their
    // selector parameter is passed here, so they have no entry among the two-way links below.
    mUpperMarkerDriver = B::MakeMarkerDriver(this, mUpperMarker, Name(P::UPPER_THRESHOLD_MARKER), LEVEL_MIN,
                                             LEVEL_MAX, false, S::PARAM_GATE_UPPER_THRESHOLD);
    mLowerMarkerDriver = B::MakeMarkerDriver(this, mLowerMarker, Name(P::LOWER_THRESHOLD_MARKER), LEVEL_MIN,
                                             LEVEL_MAX, false, S::PARAM_GATE_LOWER_THRESHOLD);
    // The depth marker moves down as the depth grows.
    mDepthMarkerDriver = B::MakeMarkerDriver(this, mDepthMarker, Name(P::DUAL_DEPTH_MARKER), DEPTH_MIN,
                                             DEPTH_MAX, true, S::PARAM_GATE_DEPTH);

    // The links go by the audio object's name, not the widget's, so putting the widget names back
    // above does not affect them.
    B::LinkBothWays(S::PARAM_GATE_RELEASE_TYPE, DriverName(mReleaseRateDriver->GetAudioObject()));
    B::LinkBothWays(S::PARAM_GATE_ATTACK, DriverName(mAttackDriver->GetAudioObject()));
    B::LinkBothWays(S::PARAM_GATE_RELEASE, DriverName(mReleaseDriver->GetAudioObject()));
    B::LinkBothWays(S::PARAM_GATE_UPPER_THRESHOLD, DriverName(mUpperDriver->GetAudioObject()));
    B::LinkBothWays(S::PARAM_GATE_LOWER_THRESHOLD, DriverName(mLowerDriver->GetAudioObject()));
    B::LinkBothWays(S::PARAM_GATE_DEPTH, DriverName(mDepthDriver->GetAudioObject()));

    B::LinkMeters(mSideChainMeter, Name(P::DUAL_SIDE_CHAIN_METER), mGainReductionMeter, Name(P::DUAL_GR_METER),
                  &mSideChainMeterDriver, &mGainReductionMeterDriver);

    // The graph's driver, both ways: it sends back only what was dragged.
    const std::string graph = mGraph->objectName().toStdString();
    // The links use the object name the graph has at this point; a later rename would not reach
    // them.
    ProcessingLinks::Queue(B::Selector(), S::PARAM_GATE_IN, graph, P::P_GRAPH_GATE_IN, true);
    ProcessingLinks::Queue(B::Selector(), S::PARAM_GATE_DEPTH, graph, P::P_GRAPH_DEPTH, true);
    ProcessingLinks::Queue(B::Selector(), S::PARAM_GATE_UPPER_THRESHOLD, graph, P::P_GRAPH_UPPER_THRESHOLD, true);
    ProcessingLinks::Queue(B::Selector(), S::PARAM_GATE_LOWER_THRESHOLD, graph, P::P_GRAPH_LOWER_THRESHOLD, true);
}

// Only asks for the connection; the graph hears of the result when the rotary reports
// ConnectionChanged. Any other drag point is ignored.
void cDualExpander::GraphDragPointSelected(cExpanderGraphWidget::eExpanderDragPoint DragPoint)
{
    if (DragPoint == cExpanderGraphWidget::EXPANDER_POINT_LOWER)
        mLowerRotary->PublicRequestConnection();
    else if (DragPoint == cExpanderGraphWidget::EXPANDER_POINT_UPPER)
        mUpperRotary->PublicRequestConnection();
}

// Three rotaries map onto two points: depth shares the lower point with the lower threshold. The
// way back is not symmetrical, since touching the lower point asks for the lower threshold rotary,
// never for depth.
void cDualExpander::GraphRepresentedTextFieldSelected(bool Connected)
{
    // A rotary that loses the control changes nothing, so the graph's selection stays until
    // another rotary gains it.
    if (!Connected)
        return;
    // Works only when called through a signal; on a direct call sender() is null and matches no
    // rotary.
    const QObject *from = sender();
    if (from == mUpperRotary)
        emit RequestGraphDragPointSelection(cExpanderGraphWidget::EXPANDER_POINT_UPPER);
    else if (from == mLowerRotary || from == mDepthRotary)
        emit RequestGraphDragPointSelection(cExpanderGraphWidget::EXPANDER_POINT_LOWER);
}

void cDualExpander::CreateBackgroundPixmap()
{
    using namespace DualExpanderDetail;
    // A resize can come before CreateMeters has run, and then there is no meter to place the scale
    // by.
    if (mSideChainMeter == nullptr)
        return;
    // The label position is scaled here because the meter's geometry is already in screen pixels.
    mBackground = cGatePanelArtwork::CreateBackgroundPixmap(QString::fromLatin1(BACKGROUND), size(),
                                                            LABEL_X * cScreenScaling::GetScalingFactor(),
                                                            mSideChainMeter->geometry());
    // The underlays are cut from the new picture, so this has to follow it or they would keep
    // pieces of the old one.
    cGatePanelArtwork::CreateUnderlayImages(mBackground, {mThresholdUnderlay, mDepthUnderlay});
}

// Remakes the picture and the underlay images only; the children keep the geometry they got at
// construction.
void cDualExpander::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CreateBackgroundPixmap();
}

// Draws the stored pixmap, so a repaint costs no SVG rendering; the children then paint themselves
// over it.
void cDualExpander::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}
