#include "TouchScreen/Forms/Processing/GateForm.h"

#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/GateTypeWatcher.h"
#include "QVTQtGUIComponents/HistogramManager.h"
#include "QVTQtGUIComponents/HistogramWidget.h"
#include "QVTQtGUIComponents/ImageManager.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/DynamicsFormParts.h"
#include "TouchScreen/Forms/Processing/Gate/DualExpander.h"
#include "TouchScreen/Forms/Processing/Gate/SourceExpander.h"
#include "TouchScreen/Forms/Processing/SideChainFilterPanel.h"

#include <QCoreApplication>

namespace GateFormDetail
{
namespace D = DynamicsFormsProtocol;
namespace S = ChannelSelectorProtocol;
using P = cDynamicsFormParts;
// eGateType.
enum eType : int
{
    TYPE_GATE = 0,
    TYPE_DUCKER = 1,
    TYPE_DUAL_EXPANDER = 2,
    TYPE_SOURCE_EXPANDER = 3
};
constexpr int PERMISSION_DYNAMICS = 13;
constexpr UWORD ATTACK_MIN = 10123;
constexpr UWORD ATTACK_MAX = 32633;
constexpr UWORD RELEASE_MIN = 23832;
constexpr UWORD RELEASE_MAX = 35747;
constexpr UWORD HOLD_MIN = 23832;
constexpr UWORD HOLD_MAX = 39912;
constexpr UWORD THRESHOLD_MIN = 14336;
constexpr UWORD THRESHOLD_MAX = 35840;
constexpr UWORD DEPTH_MIN = 32768;
constexpr UWORD DEPTH_MAX = 48128;
constexpr short LEVEL_MIN = -23040;
constexpr short LEVEL_MAX = 512;
constexpr short GR_MIN = -6400;
constexpr unsigned short HISTORY = 500;

// The gate and the ducker place their controls differently.
struct sPlace
{
    QPoint mThreshold;
    QPoint mDepth;
    QPoint mAttack;
    QPoint mHold;
    QPoint mRelease;
    QRect mGainReduction;
    QRect mSideChain;
    QRect mGraph;
};
const sPlace GATE{{380, 207}, {380, 300}, {33, 20}, {143, 20}, {253, 20},
                  {320, 110, 16, 260}, {30, 110, 16, 260}, {53, 110, 260, 260}};
// Where the three time boxes are built, before any type places them.
const QPoint BUILT_ATTACK{23, 20};
const QPoint BUILT_HOLD{133, 20};
const QPoint BUILT_RELEASE{243, 20};
const sPlace DUCKER{{60, 315}, {180, 315}, {350, 70}, {350, 160}, {350, 250},
                    {280, 85, 16, 220}, {30, 85, 16, 220}, {53, 85, 220, 220}};

QPoint Scaled(const QPoint &point)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QPoint(int(point.x() * s), int(point.y() * s));
}

QRect Scaled(const QRect &rect)
{
    return cQVTScreenScaling::GetScaledGeometry(rect.x(), rect.y(), rect.width(), rect.height());
}

QString FormText(const char *text)
{
    return QCoreApplication::translate("cGateForm", text);
}
} // namespace GateFormDetail

cGateForm::cGateForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    using namespace GateFormDetail;
    SetHelpName(QStringLiteral("Gate"));
    SetHelpTag(QStringLiteral("Gate"));
    setObjectName(QStringLiteral("GateForm"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(WIDTH * factor), int(HEIGHT * factor));

    CreateUI();
    CreateGateGraphPanel();
    mBlock = new cPermissionBlockingWidget(this, eUserPermissions(PERMISSION_DYNAMICS), true);
    UpdatePermissionsBlocks();
    CreateStaticAssignments();

    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGateForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
    connect(mTypeWatcher.get(), &cGateTypeWatcher::gateTypeChanged, this, &cGateForm::GateTypeChanged,
            Qt::QueuedConnection);
    mCurrentType = mTypeWatcher->GetType();
    SetToGateType();
}

cGateForm::~cGateForm()
{
    // The watcher reports to this form: it goes first.
    mTypeWatcher.reset();
}

std::string cGateForm::Prefixed(const char *name) const
{
    return cControlData::ApplyPrefix(GetTouchScreenType(), name).mName;
}

void cGateForm::CreateUI()
{
    using namespace GateFormDetail;
    cSideChainFilterPanel::sSetup setup;
    setup.mCompressor = false;
    setup.mDriverPrefix = Prefixed(D::GATE_SIDE_CHAIN_PREFIX);
    setup.mGraphName = Prefixed(D::GATE_SCF_GRAPH);
    setup.mInOutName = QStringLiteral("SCInOutLabeledComponent");
    setup.mIn = S::PARAM_GATE_FILTER_BYPASS;
    setup.mBandPass = S::PARAM_GATE_FILTER_BAND_PASS;
    setup.mBandPassFrequency = S::PARAM_GATE_FILTER_BAND_PASS_FREQUENCY;
    setup.mHPFFrequency = S::PARAM_GATE_FILTER_FREQUENCY;
    setup.mLPFFrequency = UWORD(S::PARAM_GATE_FILTER_FREQUENCY + 1);
    setup.mHPFType = S::PARAM_GATE_FILTER_TYPE;
    setup.mLPFType = UWORD(S::PARAM_GATE_FILTER_TYPE + 1);
    mSideChain = new cSideChainFilterPanel(this, setup);
    mGatePanel = P::MakePanel(this, QStringLiteral("GatePanel"), QRect(296, 10, 484, 385));
    mBottomPanel = P::MakePanel(this, QStringLiteral("BottomPanel"), QRect(10, 401, 770, 149));
    CreateGateControls();
    CreateBottomPanel();
    {
        cSyscallPollLocker lock;
        mTypeWatcher = MakeNetObject<cGateTypeWatcher>(Prefixed(D::GATE_TYPE_WATCHER).c_str(), nullptr);
    }
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // The expander types take the gate panel's place, which the page has
    // scaled by now; anywhere else they would cover the side-chain filter
    // and the bottom strip. Both rebuild their background for the size.
    const std::string prefix = cControlData::ApplyPrefix(GetTouchScreenType(), "").mName;
    mDualExpander = new cDualExpander(GetControlFlags(), GetExternalControllerManager(), prefix, this);
    mSourceExpander = new cSourceExpander(GetControlFlags(), GetExternalControllerManager(), prefix, this);
    for (QWidget *panel : {static_cast<QWidget *>(mDualExpander), static_cast<QWidget *>(mSourceExpander)})
    {
        panel->setGeometry(mGatePanel->geometry());
        panel->hide();
    }
    CreateOverlays();
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_GATE, std::string(), cLibraryForm::NO_INDEX);
    connect(mLibraryButton, &cSwitchWidget::Released, mLibrary, &cLibraryForm::Open);
}

void cGateForm::CreateGateControls()
{
    using namespace GateFormDetail;
    mDuckerLogo = new cImageWidget(mGatePanel);
    mDuckerLogo->setObjectName(QStringLiteral("GateDuckerLogo"));
    mDuckerLogo->SetImage(cImageManager::Instance()->mGateDuckerLogo, cImageWidget::NATURAL_SIZE);
    mDuckerLogo->setGeometry(30, 20, 200, 40);
    mDuckerLogo->hide();

    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    const auto box = [this](const char *name) {
        cValueWidget *widget = P::MakeValueBox(this, mGatePanel, cValueWidget::SLIDER);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    mAttack = box("GateAttackTextField");
    mHold = box("GateHoldTextField");
    mRelease = box("GateReleaseTextField");
    mThreshold = box("GateThresholdTextField");
    mDepth = box("GateDepthTextField");
    mAttackDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mAttack, Prefixed(D::GATE_ATTACK).c_str(),
                                                  ATTACK_MIN, ATTACK_MAX, false, manager);
    mReleaseDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mRelease, Prefixed(D::GATE_RELEASE).c_str(),
                                                   RELEASE_MIN, RELEASE_MAX, false, manager);
    mHoldDriver = new cUserControlDriverWrapper(&CC_FORMAT_TIME_SEC, mHold, Prefixed(D::GATE_HOLD).c_str(), HOLD_MIN,
                                                HOLD_MAX, false, manager);
    mThresholdDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mThreshold,
                                                     Prefixed(D::GATE_THRESHOLD).c_str(), THRESHOLD_MIN,
                                                     THRESHOLD_MAX, false, manager);
    mDepthDriver = new cUserControlDriverWrapper(&CC_FORMAT_GAIN_DB_1DP, mDepth, Prefixed(D::GATE_DEPTH).c_str(),
                                                 DEPTH_MIN, DEPTH_MAX, false, manager);
    const std::pair<cValueWidget *, cUserControlDriverWrapper *> pairs[] = {{mAttack, mAttackDriver},
                                                                            {mRelease, mReleaseDriver},
                                                                            {mHold, mHoldDriver},
                                                                            {mThreshold, mThresholdDriver},
                                                                            {mDepth, mDepthDriver}};
    for (const auto &pair : pairs)
    {
        const QString name = pair.first->objectName();
        pair.first->ConnectToValueInterpreter(pair.second->GetValueInterpreter());
        // The drivers name their boxes after themselves; the page's go back.
        pair.first->setObjectName(name);
    }
    mAttackComponent = P::Label(mGatePanel, P::CommonText("Attack"), mAttack, BUILT_ATTACK);
    mHoldComponent = P::Label(mGatePanel, FormText("Hold"), mHold, BUILT_HOLD);
    mReleaseComponent = P::Label(mGatePanel, P::CommonText("Release"), mRelease, BUILT_RELEASE);
    mThresholdComponent = P::Label(mGatePanel, P::CommonText("Threshold"), mThreshold, GATE.mThreshold);
    mDepthComponent = P::Label(mGatePanel, FormText("Depth"), mDepth, GATE.mDepth);
    mAttackComponent->setObjectName(QStringLiteral("GateAttackLabeledComponent"));
    mHoldComponent->setObjectName(QStringLiteral("GateHoldLabeledComponent"));
    mReleaseComponent->setObjectName(QStringLiteral("GateReleaseLabeledComponent"));
    mThresholdComponent->setObjectName(QStringLiteral("GateThresholdLabeledComponent"));
    mDepthComponent->setObjectName(QStringLiteral("GateDepthLabeledComponent"));

    mSideChainMeter = P::MakeMeter(mGatePanel, "SideChainOutputMeter", GATE.mSideChain, LEVEL_MIN, LEVEL_MAX,
                                   cMeterWidget::DEFAULT_METER);
    mGraph = new cGateGraphWidget(mGatePanel);
    mGraph->setObjectName(QStringLiteral("GateGraph"));
    mGraph->setGeometry(GATE.mGraph);
    mGainReductionMeter =
        P::MakeMeter(mGatePanel, "GainReductionMeter", GATE.mGainReduction, GR_MIN, 0, cMeterWidget::GR_METER);
    mGainReductionMeter->ShowScaleNumbers(true);
}

void cGateForm::CreateBottomPanel()
{
    using namespace GateFormDetail;
    mHistogram = new cHistogramWidget(mBottomPanel);
    mHistogram->setObjectName(QStringLiteral("HistogramMeter"));
    mHistogram->setGeometry(320, 56, 305, 80);
    mHistogram->Init(GR_MIN, 0, HISTORY);
    mInOut = P::MakeSwitch(mBottomPanel, QStringLiteral("LATCHING_GREY_GREEN"), QSize(55, 30));
    mInOut->SetLabelText(P::CommonText("Out"), P::CommonText("In"));
    mInOutDriver = new cSwitchControlDriverWrapper(mInOut, Prefixed(D::GATE_IN_OUT).c_str());
    mInOut->setObjectName(QStringLiteral("GateInOutSwitch"));
    mInOutComponent = P::Label(mBottomPanel, P::CommonText("Gate"), mInOut, QPoint(670, 66), QSize(70, 60));
    mInOutComponent->setObjectName(QStringLiteral("GateInOutLabeledComponent"));
    mLibraryButton = P::MakeLibraryButton(mBottomPanel, QRect(650, 13, 110, 30));
}

void cGateForm::CreateOverlays()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    const bool copyPasteReset = holder != nullptr && holder->GetCopyPasteResetManager() != nullptr;
    const bool listen = holder != nullptr && holder->GetUIListenManager() != nullptr;
    const struct
    {
        QWidget *mOver;
        eCopyPasteResetTarget mTarget;
        const char *mName;
        eMonitorSourcePoint mPoint;
    } overlays[] = {{mSideChain, CPR_TARGET_GATE_SCF, "CPRSideChainHighlightWidget", MONITOR_GATE_SC_FILTER},
                    {mGatePanel, CPR_TARGET_GATE, "CPRGateHighlightWidget", MONITOR_GATE}};
    for (size_t i = 0; i < mCPRHighlights.size(); ++i)
    {
        auto *highlight = new cCPRHighlightWidget(overlays[i].mOver, overlays[i].mTarget, QString(), QString(),
                                                  QColor(0, 0, 0, 0));
        highlight->setObjectName(QString::fromLatin1(overlays[i].mName));
        highlight->setGeometry(overlays[i].mOver->rect());
        if (copyPasteReset)
            highlight->ConnectToCopyPasteResetManager();
        mCPRHighlights[i] = highlight;
        auto *point = new cListenHighlightWidget(overlays[i].mOver, overlays[i].mPoint, tr("Listen"));
        point->setGeometry(overlays[i].mOver->rect());
        if (listen)
            point->ConnectToListenManager();
        mListenHighlights[i] = point;
    }
}

void cGateForm::CreateGateGraphPanel()
{
    using namespace GateFormDetail;
    mGraph->GetGraph()->Init(Prefixed(D::GATE_GRAPH).c_str());
    connect(mGraph, &cGateGraphWidget::DragPointSelected, this, &cGateForm::GraphDragPointSelected);
    for (cValueWidget *widget : {mThreshold, mDepth})
        connect(widget, &cValueWidget::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestGraphDragPointSelection, mGraph, &cGateGraphWidget::ExternalSetCurrentDragpoint);
}

void cGateForm::CreateStaticAssignments()
{
    using namespace GateFormDetail;
    using B = cSideChainFilterPanel;
    // The bindings first, then the graphs' links, the gain-reduction
    // meter's display switch and the two meters last.
    mTypeWatcher->Link(P::Selector().c_str(), S::PARAM_GATE_TYPE, 0, 1);
    P::LinkValue(S::PARAM_GATE_IN, mInOutDriver->GetAudioObject());
    mSideChain->QueueBinding(B::BINDING_IN_OUT);
    P::LinkValue(S::PARAM_GATE_ATTACK, mAttackDriver->GetAudioObject());
    P::LinkValue(S::PARAM_GATE_RELEASE, mReleaseDriver->GetAudioObject());
    P::LinkValue(S::PARAM_GATE_HOLD, mHoldDriver->GetAudioObject());
    P::LinkValue(S::PARAM_GATE_THRESHOLD, mThresholdDriver->GetAudioObject());
    P::LinkValue(S::PARAM_GATE_DEPTH, mDepthDriver->GetAudioObject());
    mSideChain->QueueBindings({B::BINDING_LPF, B::BINDING_HPF, B::BINDING_BAND_PASS, B::BINDING_HPF_TYPE,
                               B::BINDING_LPF_TYPE, B::BINDING_BAND_PASS_TYPE});

    const std::string graph = Prefixed(D::GATE_GRAPH);
    P::Link(S::PARAM_GATE_TYPE, graph, D::P_GATE_GRAPH_TYPE, false);
    P::Link(S::PARAM_GATE_IN, graph, D::P_GATE_GRAPH_IN, false);
    P::Link(S::PARAM_GATE_DEPTH, graph, D::P_GATE_GRAPH_DEPTH, true);
    P::Link(S::PARAM_GATE_THRESHOLD, graph, D::P_GATE_GRAPH_THRESHOLD, true);
    mSideChain->QueueGraphLinks();

    mSideChainMeterDriver = P::MakeMeterDriver(mSideChainMeter, Prefixed(D::GATE_SIDE_CHAIN_METER), false);
    mGainReductionMeterDriver = P::MakeMeterDriver(mGainReductionMeter, Prefixed(D::GATE_GR_METER), true);
    P::Link(S::PARAM_GATE_IN, mGainReductionMeterDriver->GetObjectName().toStdString(),
            cMeterNet::M_METER_DISPLAY_TOGGLE, false);
    mSideChainMeterDriver->Link(MeteringProtocol::METERING_REPEATER_NAME, MeteringProtocol::P_SELECTED_GATE_SIDE_CHAIN,
                                0);
    mGainReductionMeterDriver->Link(MeteringProtocol::METERING_REPEATER_NAME,
                                    MeteringProtocol::P_SELECTED_GATE_GAIN_REDUCTION, 0);
}

QString cGateForm::GetInOutCaption() const
{
    const cTextDisplay *caption =
        mInOutComponent->findChild<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly);
    return caption != nullptr ? caption->GetText() : QString();
}

void cGateForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    GateTypeChanged();
}

void cGateForm::GateTypeChanged()
{
    if (!IsShown())
        return;
    const int type = mTypeWatcher->GetType();
    if (type == mCurrentType)
        return;
    mCurrentType = type;
    SetToGateType();
}

void cGateForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr || !Channel->HasGate())
        return;
    if (cHistogramManager *histograms = cHistogramManager::Instance())
        histograms->ConnectGateWidget(mHistogram, mChannel, Channel);
    mChannel = Channel;
    mSideChain->SetChannel(Channel);
    UpdatePermissionsBlocks();
}

void cGateForm::UpdatePermissionsBlocks()
{
    if (mBlock != nullptr)
        mBlock->SetEnabled(mChannel != nullptr && mChannel->IsInput());
}

void cGateForm::GraphDragPointSelected(cGateGraph::eGateDragPoint DragPoint)
{
    if (DragPoint == cGateGraph::GATE_POINT_DEPTH)
        mDepth->PublicRequestConnection();
    else if (DragPoint == cGateGraph::GATE_POINT_THRESHOLD)
        mThreshold->PublicRequestConnection();
}

void cGateForm::GraphRepresentedTextFieldSelected(bool ConnectedToExternalControl)
{
    if (!ConnectedToExternalControl)
        return;
    const QObject *from = sender();
    if (from == mThreshold)
        emit RequestGraphDragPointSelection(cGateGraph::GATE_POINT_THRESHOLD);
    else if (from == mDepth)
        emit RequestGraphDragPointSelection(cGateGraph::GATE_POINT_DEPTH);
}

void cGateForm::SetToGateType()
{
    using namespace GateFormDetail;
    const auto place = [this](const sPlace &at) {
        mThresholdComponent->move(Scaled(at.mThreshold));
        mDepthComponent->move(Scaled(at.mDepth));
        mAttackComponent->move(Scaled(at.mAttack));
        mHoldComponent->move(Scaled(at.mHold));
        mReleaseComponent->move(Scaled(at.mRelease));
        mGainReductionMeter->setGeometry(Scaled(at.mGainReduction));
        mSideChainMeter->setGeometry(Scaled(at.mSideChain));
        mGraph->setGeometry(Scaled(at.mGraph));
    };
    const auto label = [this](const QString &text, const char *tag) {
        if (auto *caption = mInOutComponent->findChild<cTextDisplay *>(QString(), Qt::FindDirectChildrenOnly))
            caption->SetText(text);
        SetHelpTag(QString::fromLatin1(tag));
    };
    int shown = mCurrentType;
    switch (mCurrentType)
    {
    case TYPE_GATE:
        label(P::CommonText("Gate"), "GateGate");
        place(GATE);
        break;
    case TYPE_DUCKER:
        label(FormText("Ducker"), "GateDucker");
        place(DUCKER);
        break;
    case TYPE_DUAL_EXPANDER: label(FormText("Expander"), "GateDualExpander"); break;
    case TYPE_SOURCE_EXPANDER: label(FormText("Expander"), "GateSourceExpander"); break;
    default:
        // The gate unit keeps such a type and runs it as a gate, so it shows as one.
        TRACE("Unhandled eGateType %d", mCurrentType);
        shown = TYPE_GATE;
        break;
    }
    if (auto *dialog = qobject_cast<cUserInterfaceDialog *>(GetUserInterfaceDialog()))
        dialog->UpdateHelpPath();
    const bool gate = shown == TYPE_GATE || shown == TYPE_DUCKER;
    mDuckerLogo->setVisible(shown == TYPE_DUCKER);
    mGatePanel->setVisible(gate);
    mSourceExpander->setVisible(shown == TYPE_SOURCE_EXPANDER);
    mDualExpander->setVisible(shown == TYPE_DUAL_EXPANDER);
}
