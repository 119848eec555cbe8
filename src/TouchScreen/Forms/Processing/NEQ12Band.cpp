#include "TouchScreen/Forms/Processing/NEQ12Band.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/NEQ12BandProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/PEQFiltSlopeSelectWithRTAWidget.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Processing/NEQEQSelectWidget.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace NEQ12BandDetail
{
// Where the graph and the outer bands' selectors sit on the page, unscaled.
constexpr int GRAPH_X = 10;
constexpr int GRAPH_Y = 10;
constexpr int SELECT_Y = 388;
constexpr int LOW_SELECT_X = 49;
constexpr int HIGH_SELECT_X = 592;
constexpr int SELECT_SPACING = 13;
} // namespace NEQ12BandDetail

cNEQ12Band::cNEQ12Band(cFormBase *form, const cControlData &controlData) : QWidget(form), cControlData(controlData)
{
    using namespace NEQ12BandDetail;
    setObjectName(QStringLiteral("NEQ12Band"));
    mGraph = new cPEQFiltSlopeSelectWithRTAWidget(this, *this);
    mGraph->setGeometry(cQVTScreenScaling::GetScaledGeometry(GRAPH_X, GRAPH_Y, GRAPH_WIDTH, GRAPH_HEIGHT));
    mGraph->Init(NEQ12BandProtocol::GRAPH_KIND, cPEQWithRTAWidget::RTA_PEQ_MODE_TWELVE_BANDS, NUM_OF_BANDS_PER_PAGE);
    mGraph->ExternalSelectBandPage(mCurrentTab);
    mLowSide = new cNEQEQSelectWidget(this, cEQTypeSwitchDriver::EQ_FREQUENCY_LOW, Qt::Vertical);
    mHighSide = new cNEQEQSelectWidget(this, cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH, Qt::Vertical);
    for (cNEQEQSelectWidget *side : {mLowSide, mHighSide})
    {
        side->SetButtonSpacing(SELECT_SPACING);
        side->adjustSize();
    }
    mLowSide->move(cQVTScreenScaling::GetScaledGeometry(LOW_SELECT_X, SELECT_Y, 0, 0).topLeft());
    mHighSide->move(cQVTScreenScaling::GetScaledGeometry(HIGH_SELECT_X, SELECT_Y, 0, 0).topLeft());
    // Selecting a band on the graph brings its page forward.
    connect(mGraph, &cPEQFiltSlopeSelectWithRTAWidget::PEQBandSelectedPage, this,
            [this](UBYTE page) { SetCurrentTabIndex(page); });
    CreateStaticAssignments();
}

void cNEQ12Band::CreateStaticAssignments()
{
    namespace S = ChannelSelectorProtocol;
    namespace G = PEQGraphWidgetProtocol;
    using ProcessingLinks::Queue;
    mLowSide->Init(NEQ12BandProtocol::LOW_SIDE);
    mHighSide->Init(NEQ12BandProtocol::HIGH_SIDE);
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string graph = ProcessingLinks::NameOf(mGraph->GetPEQObject());
    const UBYTE bands = UBYTE(NUM_OF_PEQ_BANDS);
    // The graph's blocks in the driver's order: gain, frequency, width,
    // type, Q type, bypass, range.
    for (UBYTE b = 0; b < bands; ++b)
    {
        Queue(selector, S::GEQ12Band(b, S::PEQ_FREQUENCY_RANGE), graph, G::SlopeBand(bands, 6, b), false);
        Queue(selector, S::GEQ12Band(b, S::PEQ_FREQUENCY), graph, G::SlopeBand(bands, 1, b), true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_WIDTH), graph, G::SlopeBand(bands, 2, b), true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_GAIN), graph, G::SlopeBand(bands, 0, b), true);
        Queue(selector, S::GEQ12Band(b, S::PEQ_BYPASS), graph, G::SlopeBand(bands, 5, b), true);
    }
    Queue(selector, S::PARAM_GEQ12_BAND_1_TYPE, graph, G::SlopeBand(bands, 3, 0), false);
    Queue(selector, S::PARAM_GEQ12_BAND_12_TYPE, graph, G::SlopeBand(bands, 3, bands - 1), false);
    Queue(selector, S::PARAM_GEQ_LPF_TYPE, graph, G::P_LOW_PASS_SLOPE, false);
    Queue(selector, S::PARAM_GEQ_HPF_TYPE, graph, G::P_HIGH_PASS_SLOPE, false);
    Queue(selector, S::PARAM_GEQ_IN, graph, G::P_BYPASS, true);
}

QRect cNEQ12Band::GetReqestedStereoMeterPosition() const
{
    return QRect(QPoint(762, 10), QPoint(777, 282));
}

void cNEQ12Band::SetCurrentTabIndex(UBYTE tab)
{
    if (tab > RTA_TAB)
    {
        ERR_TRACE("NEQ12Band: no tab %d", int(tab));
        return;
    }
    if (tab == mCurrentTab)
        return;
    mCurrentTab = tab;
    // The graph colours the points of the tab's bands and lets go of its band.
    mGraph->ExternalSelectBandPage(tab);
    emit TabChanged();
}
