#include "TouchScreen/Forms/South/Views/PEQWithRTA/SouthPEQWithRTAView.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/PFBand.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <string>

namespace SouthPEQWithRTAViewDetail
{
// The design rectangle of the graph.
constexpr int GRAPH_X = 0;
constexpr int GRAPH_Y = 0;
constexpr int GRAPH_WIDTH = 1023;
constexpr int GRAPH_HEIGHT = 161;

cPreferencesManagerClient *Preferences()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr;
}
} // namespace SouthPEQWithRTAViewDetail

cSouthPEQWithRTAView::cSouthPEQWithRTAView(int ViewIndex, const cSouthConfigDataBase *Config,
                                           const cControlData &controlData, QWidget *Parent)
    : cSquishableWidget(Parent), cSouthConfigurable(Config), cControlData(controlData), mViewIndex(ViewIndex)
{
    Reconfigure();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthPEQWithRTAView::ChangeChannel);
    ChangeChannel(holder->GetSelectedChannel());
    if (cPreferencesManagerClient *preferences = SouthPEQWithRTAViewDetail::Preferences())
        connect(preferences, &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange, this,
                &cSouthPEQWithRTAView::SetFillCurves);
}

cSouthPEQWithRTAView::~cSouthPEQWithRTAView()
{
    DestroyGraph();
}

void cSouthPEQWithRTAView::DestroyGraph()
{
    if (mGraph == nullptr)
        return;
    // Its drivers leave the router now, not when the event loop comes
    // round: the next graph registers the same names.
    cSyscallPollLocker lock;
    delete mGraph;
    mGraph = nullptr;
}

void cSouthPEQWithRTAView::Reconfigure()
{
    using namespace SouthPEQWithRTAViewDetail;
    namespace P = SouthAnalyserViewsProtocol;
    DestroyGraph();
    mGraph = new cPEQWithRTAWidget(this, *this, true);
    // Only shows: a touch goes to the view, which the south area takes.
    mGraph->setEnabled(false);
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(GRAPH_X, GRAPH_Y, GRAPH_WIDTH, GRAPH_HEIGHT));
    if (cPreferencesManagerClient *preferences = Preferences())
        mGraph->SetFillSeparateCurves(preferences->GetBoolPreference(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES));
    mGraph->show();
    mGraph->Init(P::Numbered(P::PEQ_GRAPH_BASE_NAME_FORMAT, unsigned(mViewIndex)).c_str(),
                 cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
    // The graph names itself after its drivers; the view's name goes back.
    mGraph->QWidget::setObjectName(QString::fromLatin1(P::PEQ_GRAPH_NAME_FORMAT).arg(mViewIndex));
    CreateStaticAssignments();
    // A rebuilt graph shows the channel selected now.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        ChangeChannel(holder->GetSelectedChannel());
}

void cSouthPEQWithRTAView::CreateStaticAssignments()
{
    using ProcessingLinks::NameOf;
    const std::string selector = ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
    ProcessingLinks::QueueFilterGraphs(selector, NameOf(mGraph->GetHPFObject()), NameOf(mGraph->GetLPFObject()),
                                       true);
    ProcessingLinks::QueueFourBandGraph(selector, NameOf(mGraph->GetPEQObject()), false);
}

void cSouthPEQWithRTAView::ChangeChannel(cChannel *Channel)
{
    if (mGraph == nullptr)
        return;
    if (Channel == nullptr || !(Channel->HasPEQ() || Channel->HasFXUnitPEQ()))
    {
        mGraph->hide();
        return;
    }
    mGraph->ChangeChannel(Channel->GetChannelStripKey());
    const bool filters = Channel->IsInput();
    if (cPFBand *hpf = mGraph->GetPreampHPFBand())
        hpf->SetVisible(filters);
    if (cPFBand *lpf = mGraph->GetPreampLPFBand())
        lpf->SetVisible(filters);
    mGraph->show();
}

void cSouthPEQWithRTAView::SetFillCurves(bool Fill)
{
    if (mGraph != nullptr)
        mGraph->SetFillSeparateCurves(Fill);
}
