#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GraphicEQWidgetBase.h"

#include <QMetaObject>

namespace GraphicEQWidgetDriverDetail
{
namespace P = GraphicEQWidgetProtocol;
constexpr int COEFFICIENTS = 5;
} // namespace GraphicEQWidgetDriverDetail

cGraphicEQWidgetDriver::cGraphicEQWidgetDriver(const char *name, cGraphicEQWidgetBase *widget, UBYTE bandCount)
    : cNetObject(name, GraphicEQWidgetProtocol::DRIVER_PARAMETERS), mWidget(widget), mBandCount(bandCount)
{
}

void cGraphicEQWidgetDriver::EntrypointMessage(cJTNetMessage &message)
{
    using namespace GraphicEQWidgetDriverDetail;
    switch (message.mMethod)
    {
    case P::P_BYPASS:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: an empty bypass message is ignored", GetName());
            return;
        }
        mWidget->SetBypassed(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P::P_GRAPH_DATA:
    {
        if (message.GetLength() < P::GRAPH_DATA_LENGTH)
        {
            ERR_TRACE("%s: graph data of %d bytes is ignored", GetName(), int(message.GetLength()));
            return;
        }
        const UBYTE band = message.GetDataBufferUBYTE(0);
        if (band >= mBandCount)
        {
            ERR_TRACE("%s: graph data for band %d of %d is ignored", GetName(), int(band), int(mBandCount));
            return;
        }
        SLONG words[COEFFICIENTS];
        for (int i = 0; i < COEFFICIENTS; ++i)
            words[i] = message.GetDataBufferSLONG(1 + 4 * i);
        mWidget->SetGraphData(band, words[0], words[1], words[2], words[3], words[4]);
        return;
    }
    case P::P_INVALIDATE:
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        if (holder == nullptr)
            return;
        // Selecting the channel again makes the rack send all of its bands;
        // the selection belongs to the GUI thread.
        if (mFirstInvalidate)
        {
            mFirstInvalidate = false;
            QMetaObject::invokeMethod(
                holder,
                [holder] {
                    cUIChannelSelectListener *listener = holder->GetChannelSelectListener();
                    const cChannel *channel = holder->GetSelectedChannel();
                    if (listener != nullptr && channel != nullptr)
                        listener->SelectChannel(channel->GetChannelStripKey());
                },
                Qt::QueuedConnection);
        }
        mWidget->RequestInvalidateGraph();
        return;
    }
    default: cNetObject::EntrypointMessage(message); return;
    }
}
