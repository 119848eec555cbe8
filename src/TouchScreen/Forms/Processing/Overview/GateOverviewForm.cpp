/*
 * Builds every view a gate type may need, links them all to the channel selector lite at once, and
 * then picks what is visible from the type. The gate graph, the expander graph and the logo share
 * one rectangle. cGateTypeWatcher receives the type and signals GateTypeChanged, which sets the
 * title and the visible view and then calls SetGraphLogo. A hidden switch holds the gate's in
 * state, on which the logo's picture depends. Widgets, links, connections and a first refresh have
 * to come in that order.
 */
#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/GateExpanderPanelsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphDriver.h"
#include "QVTQtGUIComponents/ExpanderGraphWidget.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/GateTypeWatcher.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace GateOverviewFormDetail
{
// The gate graph, the expander graph and the logo all take this rectangle, as do the overlays for
// the gate itself, so changing type moves nothing.
const QRect GRAPH(148, 84, 130, 130);
constexpr UWORD VALUE = PARAMETER_BASE;
// These four are the values compared with cGateTypeWatcher::GetType; a number outside 0 to 3 lands
// in the default case of GateTypeChanged.
constexpr int GATE = 0;
constexpr int DUCKER = 1;
constexpr int DUAL_EXPANDER = 2;
constexpr int SOURCE_EXPANDER = 3;

// Fills the gate panel's fixed name into a format. With a fixed name, a second panel of this class
// would ask for the same net object names.
std::string Named(const char *format)
{
    return OverviewPanelParts::Named(format, QString::fromLatin1(ProcessingOverviewProtocol::GATE_PANEL_NAME));
}
} // namespace GateOverviewFormDetail

cGateOverviewForm::cGateOverviewForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GateOverviewForm"));
    setFixedSize(320, 267);
    CreateUI();
    CreateStaticAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGateOverviewForm::ChangeChannel);
        // Takes the channel already selected, since the signal tells of later changes only.
        ChangeChannel(holder->GetSelectedChannel());
    }
    // The logo has an on and an off picture, so it must be chosen again whenever the gate is
    // switched in or out.
    connect(mInOut, &cSwitchWidget::StateChangedSignal, this, &cGateOverviewForm::SetGraphLogo);
    // The type comes on the dispatch thread.
    connect(mTypeWatcher.get(), &cGateTypeWatcher::gateTypeChanged, this, &cGateOverviewForm::GateTypeChanged,
            Qt::QueuedConnection);
    // Brings the title and the visible view into line with the watcher's present type without
    // waiting for a change to be signalled.
    GateTypeChanged();
}

cGateOverviewForm::~cGateOverviewForm()
{
    // The watcher is released in the destructor's body, while the child widgets its signal leads
    // to still exist; Qt deletes those later, in the QWidget base.
    mTypeWatcher.reset();
}

void cGateOverviewForm::CreateUI()
{
    using namespace GateOverviewFormDetail;
    namespace O = ProcessingOverviewProtocol;
    mPanel = OverviewPanelParts::MakeFrame(this, tr("Gate"));
    mSideChainGraph = OverviewPanelParts::SideChainGraph(this, Named(O::GATE_SCF_GRAPH_FORMAT));

    mGateGraph = new cGateGraphWidget(this);
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(GRAPH);
    mGateGraph->GetGraph()->Init(Named(O::GATE_GRAPH_FORMAT).c_str());
    mGateGraph->setEnabled(false);
    mExpanderGraph = new cExpanderGraphWidget(cExpanderGraphWidget::GRAPH_STYLE_OVERVIEW, this);
    mExpanderGraph->setGeometry(GRAPH);
    mExpanderGraph->Init(Named(GateExpanderPanelsProtocol::GRAPH_NAME_FORMAT).c_str());
    mExpanderGraph->setObjectName(QStringLiteral("ExpanderGraph"));
    mExpanderGraph->setEnabled(false);
    mLogo = new cImageWidget(this);
    mLogo->setObjectName(QStringLiteral("GateLogo"));
    mLogo->setGeometry(GRAPH);
    // Hidden like this until GateTypeChanged finds the source expander.
    mLogo->hide();

    mGainReductionDriver =
        OverviewPanelParts::GainReductionMeter(this, Named(O::GATE_GR_METER_FORMAT), mGainReductionMeter);

    mInOut = new cSwitchWidget(this);
    // This switch is never shown. It gives the in state a widget to live in, for SetGraphLogo to
    // read and for a signal when it changes.
    mInOut->hide();
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut, Named(O::GATE_IN_OUT_FORMAT).c_str());
    {
        // The dispatch lock is held just for making the net object; the inner braces release it
        // before the overlays are built.
        cSyscallPollLocker lock;
        mTypeWatcher = MakeNetObject<cGateTypeWatcher>(Named(O::GATE_TYPE_WATCHER_FORMAT).c_str(), nullptr);
    }

    // The side-chain graph was placed by its helper, so its rectangle is read back and the
    // overlays follow if the helper's layout changes.
    const QRect sideChain = mSideChainGraph->geometry();
    mSideChainCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_GATE_SCF, sideChain, 240, 40);
    mCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_GATE, GRAPH, 240, 40);
    mSideChainListen = OverviewPanelParts::ListenOverlay(this, MONITOR_GATE_SC_FILTER, sideChain, 240, 40);
    mListen = OverviewPanelParts::ListenOverlay(this, MONITOR_GATE, GRAPH, 240, 40);
}

void cGateOverviewForm::CreateStaticAssignments()
{
    using namespace GateOverviewFormDetail;
    namespace S = ChannelSelectorProtocol;
    namespace D = DynamicsFormsProtocol;
    namespace E = GateExpanderPanelsProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    // The watcher has to be linked for the panel to change its view at all; the gate graph gets
    // the same parameter by a link of its own below.
    mTypeWatcher->Link(selector.c_str(), S::PARAM_GATE_TYPE, 0, 1);
    // The in state is linked separately to the hidden switch, the gate graph and the expander
    // graph, and is also passed to the meter's helper at the end. Each has its own net object, so
    // no link can stand in for another.
    Queue(selector, S::PARAM_GATE_IN, NameOf(mInOutDriver->GetAudioObject()), VALUE, false);
    OverviewPanelParts::LinkSideChain(mSideChainGraph, S::PARAM_GATE_FILTER_BYPASS, S::PARAM_GATE_FILTER_FREQUENCY,
                                      S::PARAM_GATE_FILTER_TYPE);
    const std::string gate = NameOf(mGateGraph->GetGraph()->GetDriver());
    Queue(selector, S::PARAM_GATE_TYPE, gate, D::P_GATE_GRAPH_TYPE, false);
    Queue(selector, S::PARAM_GATE_IN, gate, D::P_GATE_GRAPH_IN, false);
    Queue(selector, S::PARAM_GATE_DEPTH, gate, D::P_GATE_GRAPH_DEPTH, true);
    Queue(selector, S::PARAM_GATE_THRESHOLD, gate, D::P_GATE_GRAPH_THRESHOLD, true);
    // The expander graph is linked whatever the type is, so it needs no new links when it comes
    // into view. It takes an upper and a lower threshold where the gate graph takes one.
    const std::string expander = NameOf(mExpanderGraph->GetDriver());
    Queue(selector, S::PARAM_GATE_IN, expander, E::P_GRAPH_GATE_IN, true);
    Queue(selector, S::PARAM_GATE_DEPTH, expander, E::P_GRAPH_DEPTH, true);
    Queue(selector, S::PARAM_GATE_UPPER_THRESHOLD, expander, E::P_GRAPH_UPPER_THRESHOLD, true);
    Queue(selector, S::PARAM_GATE_LOWER_THRESHOLD, expander, E::P_GRAPH_LOWER_THRESHOLD, true);
    // The meter last, behind every value it is read beside.
    OverviewPanelParts::LinkGainReductionMeter(mGainReductionDriver, MeteringProtocol::P_SELECTED_GATE_GAIN_REDUCTION,
                                               S::PARAM_GATE_IN);
}

void cGateOverviewForm::ChangeChannel(cChannel *Channel)
{
    // Everything shown follows the lite; only inputs have a gate.
    if (Channel != nullptr && Channel->IsInput())
        mChannel = Channel;
}

void cGateOverviewForm::GateTypeChanged()
{
    using namespace GateOverviewFormDetail;
    // The type is read from the watcher, not carried by the queued signal. If two changes are
    // waiting, both calls see the newest type, and the second merely repeats the first.
    const int type = mTypeWatcher->GetType();
    switch (type)
    {
    case GATE:
    case DUCKER:
        // Gate and ducker share the same graph, which learns the type through its own link; here
        // they differ just in the title.
        OverviewPanelParts::SetTitle(mPanel, type == GATE ? QStringLiteral("Gate") : QStringLiteral("Ducker"));
        mGateGraph->show();
        mExpanderGraph->hide();
        mLogo->hide();
        break;
    case DUAL_EXPANDER:
    case SOURCE_EXPANDER:
        OverviewPanelParts::SetTitle(mPanel, QStringLiteral("Expander"));
        mGateGraph->hide();
        // The two expander types share a title and differ in the view: type 2 shows the curve and
        // hides the logo, type 3 the other way round.
        mExpanderGraph->setVisible(type == DUAL_EXPANDER);
        mLogo->setVisible(type == SOURCE_EXPANDER);
        break;
    default:
        // An unknown type is traced, and the title and view of the last known one stay up.
        ERR_TRACE("Unhandled Gate Type: %d", type);
        break;
    }
    // Needed when the type has just become the source expander, as the in state may have changed
    // while the logo was hidden.
    SetGraphLogo();
}

void cGateOverviewForm::SetGraphLogo()
{
    using namespace GateOverviewFormDetail;
    // No other type shows the logo, so changes of the in switch are ignored for them.
    if (mTypeWatcher->GetType() != SOURCE_EXPANDER)
        return;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    auto *images = holder != nullptr ? holder->GetHeld<cGateImages>(cUIManagerHolder::HELD_GATE_IMAGES) : nullptr;
    // Without the holder or its gate images the logo keeps whatever it had.
    if (images == nullptr)
        return;
    mLogo->SetImage(mInOut->GetIsOn() ? images->GetGraph130LogoSRCEXPOn() : images->GetGraph130LogoSRCEXPOff(),
                    cImageWidget::STRETCHED);
}
