/*
 * Decodes the messages sent to a graphic EQ display and calls the display with the result. Bypass
 * and graph data go straight through on the calling thread after a length check, while an
 * invalidate is queued to the thread of the UI manager holder. The queued call shares a small
 * state block with the driver, so it can outlive the driver and still find out that it is gone.
 */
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
    : cNetObject(name, GraphicEQWidgetProtocol::DRIVER_PARAMETERS), mWidget(widget), mBandCount(bandCount),
      mInvalidate(std::make_shared<sInvalidate>())
{
    mInvalidate->mWidget = widget;
}

cGraphicEQWidgetDriver::~cGraphicEQWidgetDriver()
{
    // Queued invalidates keep the block alive through their own shared pointer; clearing the flag
    // stops them from using the display's pointer.
    mInvalidate->mAlive = false;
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
        // Byte 0 is the band, and the five signed words follow at offsets 1, 5, 9, 13 and 17. With
        // 28 bands, band 27 is the last one accepted.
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
        // The selection belongs to the GUI thread: the invalidate is judged
        // there. An invalidate while no channel is selected leaves the first
        // re-selection for one that finds a channel, so its bands still come.
        QMetaObject::invokeMethod(
            holder,
            [holder, state = mInvalidate] {
                const cChannel *channel = holder->GetSelectedChannel();
                if (!state->mAlive || channel == nullptr)
                    return;
                if (state->mFirst)
                {
                    // Cleared before the listener is called, so an invalidate that results from
                    // this selection does not select the channel again.
                    state->mFirst = false;
                    if (cUIChannelSelectListener *listener = holder->GetChannelSelectListener())
                        listener->SelectChannel(channel->GetChannelStripKey());
                }
                state->mWidget->RequestInvalidateGraph();
            },
            Qt::QueuedConnection);
        return;
    }
    default: cNetObject::EntrypointMessage(message); return;
    }
}
