/*
 * Shows the selected channel's EQ bands as a curve with the level after the EQ beside it. Init
 * does all the set-up and runs once: it makes the widgets and drivers, links them, and then
 * listens for channel changes, each step using what the one before made. The curve's values arrive
 * over links from the selector lite, so nothing is linked anew when the channel changes;
 * ChangeChannel only remembers the channel and sets the meter to mono or stereo.
 */
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/HPFBand.h"
#include "QVTQtGUIComponents/LPFBand.h"
#include "QVTQtGUIComponents/PFBand.h"
#include "QVTQtGUIComponents/ParametricWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace PEQOverviewFormDetail
{
// Shared by the graph and both overlays, so that a highlight covers exactly the curve; its right
// edge at 292 stops 3 short of the output meter.
const QRect GRAPH(14, 84, 278, 130);
} // namespace PEQOverviewFormDetail

cPEQOverviewForm::cPEQOverviewForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PEQOverviewForm"));
    setFixedSize(320, 267);
}

cPEQOverviewForm::~cPEQOverviewForm() = default;

// The signal reports only later changes, so the channel already selected is fetched once by hand.
// Without a holder the panel is still built and linked, but has no channel.
void cPEQOverviewForm::Init(const QString &name)
{
    CreateUI(name);
    CreateStaticAssignments();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPEQOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cPEQOverviewForm::CreateUI(const QString &name)
{
    using namespace PEQOverviewFormDetail;
    namespace G = PEQGraphWidgetProtocol;
    using OverviewPanelParts::Named;
    mPanel = OverviewPanelParts::MakeFrame(this, tr("PEQ"));

    mGraph = new cParametricWidget(DEFAULT_CONTROL_DATA, this);
    mGraph->setGeometry(GRAPH);
    // The name strings are temporaries that live until the end of this statement, long enough for
    // the call.
    mGraph->Init(Named(G::PEQ_NAME, name).c_str(), cParametricWidget::PEQ_MODE_FILTERS_AND_BANDS_1,
                 Named(G::HPF_NAME, name).c_str(), Named(G::LPF_NAME, name).c_str());
    // The graph names itself after its drivers; the panel's name goes back.
    mGraph->QWidget::setObjectName(QStringLiteral("PEQGraph"));
    mGraph->SetFillSeparateCurves(false);
    // The filters have their own panel: here only the bands are drawn.
    for (cPFBand *filter : {static_cast<cPFBand *>(mGraph->GetHPFBand()), static_cast<cPFBand *>(mGraph->GetLPFBand())})
        if (filter != nullptr)
            filter->SetVisible(false);
    mGraph->DimMinorGridLines(true);
    mGraph->setEnabled(false);

    mOutputMeter = OverviewPanelParts::OutputMeter(this, -12288, 0);
    mOutputMeterDriver = OverviewPanelParts::OutputMeterDriver(mOutputMeter, Named(G::OUT_METER_NAME, name));
    mCopyPaste = OverviewPanelParts::CopyPasteOverlay(this, CPR_TARGET_PEQ, GRAPH, 240, 40);
    mListen = OverviewPanelParts::ListenOverlay(this, MONITOR_PEQ, GRAPH, 240, 40);
}

void cPEQOverviewForm::CreateStaticAssignments()
{
    using ProcessingLinks::NameOf;
    const std::string selector = ProcessingLinks::SurfacePrefix() + ChannelSelectorProtocol::LITE_OBJECT_NAME;
    // The two filters' drivers are linked although their curves are hidden in CreateUI. The
    // drivers come from the graph, so its Init must have run.
    ProcessingLinks::QueueFilterGraphs(selector, NameOf(mGraph->GetHPFDriver()), NameOf(mGraph->GetLPFDriver()),
                                       false);
    ProcessingLinks::QueueFourBandGraph(selector, NameOf(mGraph->GetDriver()), true);
    // The meter last, behind the curve it is read beside.
    OverviewPanelParts::LinkOutputMeter(mOutputMeterDriver, MeteringProtocol::P_SELECTED_POST_PEQ);
}

// With no channel, or one without a PEQ, the panel keeps the last channel and its stereo setting,
// so GetChannel can differ from the channel now selected.
void cPEQOverviewForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr || !Channel->HasPEQ())
        return;
    mChannel = Channel;
    mOutputMeterDriver->SetStereo(Channel->IsStereo());
}
