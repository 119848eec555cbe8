#include "TouchScreen/Forms/South/Views/PEQWithRTA/SouthPEQWithRTAView.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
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
constexpr UBYTE BANDS = 4;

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
    mGraph->QWidget::setObjectName(QString::fromLatin1(P::PEQ_GRAPH_NAME_FORMAT).arg(mViewIndex));
    // Only shows: a touch goes to the view, which the south area takes.
    mGraph->setEnabled(false);
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(GRAPH_X, GRAPH_Y, GRAPH_WIDTH, GRAPH_HEIGHT));
    if (cPreferencesManagerClient *preferences = Preferences())
        mGraph->SetFillSeparateCurves(preferences->GetBoolPreference(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES));
    mGraph->show();
    mGraph->Init(P::Numbered(P::PEQ_GRAPH_BASE_NAME_FORMAT, unsigned(mViewIndex)).c_str(),
                 cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
    CreateStaticAssignments();
    // A rebuilt graph shows the channel selected now.
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        ChangeChannel(holder->GetSelectedChannel());
}

void cSouthPEQWithRTAView::CreateStaticAssignments()
{
    using namespace SouthPEQWithRTAViewDetail;
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    using ProcessingLinks::NameOf;
    using ProcessingLinks::Queue;
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string hpf = NameOf(mGraph->GetHPFObject());
    const std::string lpf = NameOf(mGraph->GetLPFObject());
    const std::string peq = NameOf(mGraph->GetPEQObject());
    Queue(selector, S::PARAM_HPF_IN, hpf, G::P_FILTER_BYPASS, false);
    Queue(selector, S::PARAM_HPF_FREQUENCY, hpf, G::P_FILTER_FREQUENCY, true);
    Queue(selector, S::PARAM_HPF_TYPE, hpf, G::P_HPF_TYPE, false);
    Queue(selector, S::PARAM_LPF_IN, lpf, G::P_FILTER_BYPASS, false);
    Queue(selector, S::PARAM_LPF_FREQUENCY, lpf, G::P_FILTER_FREQUENCY, true);
    for (UBYTE b = 0; b < BANDS; ++b)
    {
        Queue(selector, S::PEQBand(b, S::PEQ_FREQUENCY_RANGE), peq, G::Range(BANDS, b), false);
        Queue(selector, S::PEQBand(b, S::PEQ_FREQUENCY), peq, G::Frequency(BANDS, b), true);
        Queue(selector, S::PEQBand(b, S::PEQ_WIDTH), peq, G::Width(BANDS, b), true);
        Queue(selector, S::PEQBand(b, S::PEQ_GAIN), peq, G::Gain(BANDS, b), true);
        Queue(selector, S::PEQBand(b, S::PEQ_BYPASS), peq, G::BandBypass(BANDS, b), true);
        if (b == 0)
            Queue(selector, S::PARAM_PEQ_BAND_1_TYPE, peq, G::Type(BANDS, 0), false);
    }
    Queue(selector, S::PARAM_PEQ_BAND_4_TYPE, peq, G::Type(BANDS, BANDS - 1), false);
    Queue(selector, S::PARAM_PEQ_IN, peq, G::P_BYPASS, true);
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
