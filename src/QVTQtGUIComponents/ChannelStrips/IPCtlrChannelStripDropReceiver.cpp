/*
 * Turns drops on a controller strip into assignments of a channel key paired with a mix key.
 * DropAction sorts the source: another controller strip becomes a swap request to the manager, a
 * single strip gets its mix from CalculateTargetMixKeyFromSourceKey, and a block goes to the
 * parent layer, which hands its members to the receivers one by one. AssignStrips redraws the tile
 * first and then reports to the manager. The bar follows the colour of the current mix through a
 * single signal connection, renewed whenever the mix is updated.
 */
#include "QVTQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"

namespace IPCtlrChannelStripDropReceiverDetail
{
constexpr int LIGHTER = 125;

bool IsEmpty(const sChannelStripKey &key)
{
    return key.mChannelStripType == eChannelStripType(0);
}

bool IsMatrix(const sChannelStripKey &key)
{
    return key.mChannelStripType == MONO_MATRIX_CHANNEL || key.mChannelStripType == STEREO_MATRIX_CHANNEL;
}
} // namespace IPCtlrChannelStripDropReceiverDetail

cIPCtlrChannelStripDropReceiver::cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, const sChannelStripKey &key,
                                                                 const sChannelStripKey &mixKey,
                                                                 cIPCtlrUIManager *manager, int stripWidth,
                                                                 QWidget *parent)
    : cStripAssignChannelStripDropReceiverBase(layer, strip, key, stripWidth, parent), mManager(manager),
      mMixBar(new cColouredWidget(this, QColor(0, 0, 0, 0)))
{
    const int y = int(0.35 * height());
    // Both corners are inclusive: a tile 100 by 210 gets a bar from x 10 to 89 and y 73 to 76,
    // which is 80 by 4 pixels.
    mMixBar->setGeometry(QRect(QPoint(10, y), QPoint(width() - 11, y + 3)));
    // Only shows the mix; the manager is not told of the keys given at construction.
    UpdateMixChannel(mixKey);
}

sChannelStripKey cIPCtlrChannelStripDropReceiver::CalculateTargetMixKeyFromSourceKey(const sChannelStripKey &key) const
{
    using namespace IPCtlrChannelStripDropReceiverDetail;
    const sChannelStripKey none = UNUSED_CHANNEL_KEY;
    const sChannelStripKey mix = mManager != nullptr ? mManager->GetMixChannelKey() : none;
    switch (int(key.mChannelStripType))
    {
    case 1:
    case 2:
    case 3:
    case 12:
        // These types take the controller's mix whatever its kind, which is the unused key when
        // there is no manager.
        return mix;
    case 4:
    case 5:
    case 8:
        // These types are paired with the mix only if it is a mono or stereo matrix; otherwise the
        // strip is assigned without a mix.
        return IsMatrix(mix) ? mix : none;
    case 0:
    case 6:
    case 7:
    case 10:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
        return none;
    // 9 is not among the cases above, so it ends here like any value past 16.
    default:
        ERR_TRACE("Invalid channel type");
        return none;
    }
}

void cIPCtlrChannelStripDropReceiver::DropAction(cDragSource *source)
{
    if (auto *other = qobject_cast<cIPCtlrChannelStripDropReceiver *>(source))
    {
        // Only the manager is called; this branch changes neither tile.
        if (mManager != nullptr)
            mManager->ChannelStripsSwapped(mLayer, mStrip, other->GetStrip());
        return;
    }
    if (auto *strip = qobject_cast<cChannelStripDragSource *>(source))
    {
        const sChannelStripKey key = strip->GetChannelStripKey();
        AssignStrips(key, CalculateTargetMixKeyFromSourceKey(key));
        return;
    }
    auto *block = qobject_cast<cChannelBlockDragSource *>(source);
    if (auto *layer = dynamic_cast<cLayerWidgetBase *>(parentWidget()); block != nullptr && layer != nullptr)
        layer->AssignFromBlockSource(this, block);
}

void cIPCtlrChannelStripDropReceiver::DropEvent(cDropReceiver *receiver)
{
    using namespace IPCtlrChannelStripDropReceiverDetail;
    // A null receiver means the strip was let go over no drop place, which empties it. A strip
    // whose type and number are both 0 is left alone, so the manager gets no needless assignment.
    if (receiver == nullptr && (!IsEmpty(mChannelStripKey) || mChannelStripKey.mChannelStripNumber != 0))
        AssignStrips(UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY);
}

void cIPCtlrChannelStripDropReceiver::ReciprocalDropAction(cChannelStripDropReceiverBase *other)
{
    // Only another controller strip has a mix to hand over.
    auto *strip = qobject_cast<cIPCtlrChannelStripDropReceiver *>(other);
    if (strip == nullptr)
        return;
    // The other strip's mix is taken over as it stands, not worked out again from the channel
    // type, so both keys must match before the assignment can be skipped.
    if (strip->GetChannelStripKey() == mChannelStripKey && strip->GetMixKey() == mMixKey)
        return;
    AssignStrips(strip->GetChannelStripKey(), strip->GetMixKey());
}

// Changes the tile only; AssignStrips adds the report to the manager.
void cIPCtlrChannelStripDropReceiver::UpdateChannelKeys(const sChannelStripKey &key, const sChannelStripKey &mixKey)
{
    RecreateStripWidget(key);
    // A newly made child widget is stacked on top and would cover the bar.
    mMixBar->raise();
    // Comes after the strip is remade because it tests mChannelStripKey to decide whether the bar
    // is coloured.
    UpdateMixChannel(mixKey);
}

void cIPCtlrChannelStripDropReceiver::AssignStrips(const sChannelStripKey &key, const sChannelStripKey &mixKey)
{
    UpdateChannelKeys(key, mixKey);
    PerformAssignTasks({sIPCtlrStripAssignmentTask{mLayer, mStrip, key, mixKey}});
}

void cIPCtlrChannelStripDropReceiver::PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask> &tasks)
{
    // Without a manager AssignStrips still changes the tile, but nothing is assigned.
    if (mManager == nullptr)
        return;
    for (const sIPCtlrStripAssignmentTask &task : tasks)
        mManager->ChannelStripAssigned(task.mLayer, task.mStrip, task.mChannelStripKey, task.mMixKey);
}

void cIPCtlrChannelStripDropReceiver::UpdateMixChannel(const sChannelStripKey &mixKey)
{
    using namespace IPCtlrChannelStripDropReceiverDetail;
    // Cuts the link to the former mix, whose colour changes would otherwise go on repainting the
    // bar. Before the first link is made the connection is empty and this does nothing.
    disconnect(mMixColourLink);
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    cChannel *mix = channels != nullptr && !IsEmpty(mixKey) ? channels->GetChannel(mixKey) : nullptr;
    // Fully transparent, so the bar stays invisible unless the strip has a channel and the mix is
    // found.
    QColor colour(0, 0, 0, 0);
    if (mix != nullptr && !IsEmpty(mChannelStripKey))
    {
        mMixColourLink = connect(mix, &cChannel::ChannelColourChanged, this,
                                 [this](eLCDBacklightColours, QColor c, cChannel *) { MixChannelColourChangedSlot(c); });
        // A factor of 125 raises the brightness by a quarter: a red of 160 becomes 200. The slot
        // uses the same factor, so later changes match.
        colour = mix->GetColour().lighter(LIGHTER);
    }
    mMixBar->SetColour(colour);
    // Kept even when the bar is transparent, since ReciprocalDropAction compares and hands over
    // this key.
    mMixKey = mixKey;
}

void cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot(QColor Colour)
{
    mMixBar->SetColour(Colour.lighter(IPCtlrChannelStripDropReceiverDetail::LIGHTER));
}
