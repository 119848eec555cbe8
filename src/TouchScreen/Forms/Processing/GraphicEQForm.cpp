#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GraphicEQFreqResponseGraph.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

#include <string>

namespace GraphicEQFormDetail
{
// The response graph's place on the page, before scaling.
constexpr int GRAPH_X = 10;
constexpr int GRAPH_Y = 10;
constexpr int GRAPH_WIDTH = 770;
constexpr int GRAPH_HEIGHT = 240;
} // namespace GraphicEQFormDetail

cGraphicEQForm::cGraphicEQForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    using namespace GraphicEQFormDetail;
    setObjectName(QStringLiteral("GraphicEQForm"));
    SetHelpName(QStringLiteral("NEQ"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));

    mResponseGraph = new cGraphicEQFreqResponseGraph(*this, this);
    mResponseGraph->setGeometry(int(GRAPH_X * factor), int(GRAPH_Y * factor), int(GRAPH_WIDTH * factor),
                                int(GRAPH_HEIGHT * factor));
    mResponseGraph->Init(QString::fromLatin1(GraphicEQWidgetProtocol::FORM_BASE_NAME));
    CreateStaticAssignments();

    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGraphicEQForm::ChangeChannel);
        ChangeChannel(holder->GetSelectedChannel());
    }
}

void cGraphicEQForm::CreateStaticAssignments()
{
    namespace S = ChannelSelectorProtocol;
    namespace G = GraphicEQWidgetProtocol;
    using ProcessingLinks::Queue;
    // The selector relays the selected channel's graphic EQ; the graph only
    // listens, so the links run one way.
    const std::string selector = ProcessingLinks::SurfacePrefix() + S::LITE_OBJECT_NAME;
    const std::string driver = mResponseGraph->GetDriver()->GetName();
    Queue(selector, S::PARAM_GEQ_IN, driver, G::P_BYPASS, false);
    Queue(selector, S::PARAM_GEQ_GRAPH, driver, G::P_GRAPH_DATA, false);
    Queue(selector, S::PARAM_GEQ_REDRAW, driver, G::P_INVALIDATE, false);
}

void cGraphicEQForm::ChangeChannel(cChannel *Channel)
{
    if (Channel == nullptr)
        return;
    mResponseGraph->ChangeChannel(Channel->GetChannelStripKey());
}
