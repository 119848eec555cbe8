/*
 * Gathers chosen channel strips into one block, paints an overlay on those that can move and
 * builds a single draggable from them. AddBlockMembers sorts the strips into two maps keyed by
 * BlockIndex, so later loops run in channel order whatever order the strips were chosen in.
 * CreateDraggableWidget reads both maps: the draggable members supply the strips, and the full set
 * tells how many fixed ones were left out. ClearBlockMembers gives the strips their mouse input
 * back and resets the state, and a drop on a receiver calls it.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDraggable.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/DraggableBlock.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QPainter>
#include <cmath>

namespace ChannelBlockDragSourceDetail
{
// FX returns are numbered after the inputs in one block.
constexpr int FX_RETURN_OFFSET = 64;

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

cChannel *ChannelOf(const cChannelStripDragSource *source)
{
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetChannel(source->GetChannelStripKey()) : nullptr;
}

QRect GlobalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace ChannelBlockDragSourceDetail

cChannelBlockDragSource::cChannelBlockDragSource(QWidget *parent) : cDragSource(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

// FX return 3 gets index 67, behind input 3 at index 3. The cast keeps the result within 0 to 255,
// so -1 can only mean that no channel was found.
int cChannelBlockDragSource::BlockIndex(const cChannelStripDragSource *source)
{
    using namespace ChannelBlockDragSourceDetail;
    const cChannel *channel = ChannelOf(source);
    if (channel == nullptr)
        return -1;
    const int offset = channel->GetChannelKind() == cChannel::FX_RETURN_KIND ? FX_RETURN_OFFSET : 0;
    return UBYTE(channel->GetChannelNumber() + offset);
}

// Adds to the members already held, so a fresh block needs ClearBlockMembers first. A strip with
// an index already present replaces the earlier one.
void cChannelBlockDragSource::AddBlockMembers(const QList<cChannelStripDragSource *> &sources)
{
    using namespace ChannelBlockDragSourceDetail;
    for (cChannelStripDragSource *source : sources)
    {
        const int index = source != nullptr ? BlockIndex(source) : -1;
        if (index < 0)
            continue;
        if (source->IsDraggable())
            mDraggableMembers[index] = source;
        mAllMembers[index] = source;
    }
    if (mDraggableMembers.isEmpty())
    {
        hide();
        mBlockRect = QRect();
        return;
    }
    // Recomputed from all members, fixed ones included. geometry() is relative to a strip's
    // parent, so the strips need to share one for the union to make sense.
    mBlockRect = QRect();
    for (cChannelStripDragSource *member : qAsConst(mAllMembers))
    {
        if (mBlockRect.isNull())
        {
            mBlockRect = member->geometry();
            continue;
        }
        const QRect united = mBlockRect.united(member->geometry());
        // A strip on the same row leaves the height alone. Strips 100 high at y 0 and y 110 unite
        // to a height of 210, which shows that the block runs over more than one row.
        if (united.height() != mBlockRect.height())
            mWrapped = true;
        mBlockRect = united;
    }
    for (cChannelStripDragSource *member : qAsConst(mDraggableMembers))
        member->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    const int grow = int(4 * Factor());
    // Only the overlay grows above and below; mBlockRect keeps the strips' own bounds, which
    // DraggableGeometry returns.
    setGeometry(mBlockRect.adjusted(0, -grow, 0, grow));
    show();
    raise();
}

void cChannelBlockDragSource::ClearBlockMembers()
{
    hide();
    // Has to run before the maps are cleared, as they are the only record of which strips had
    // their mouse input turned off.
    for (cChannelStripDragSource *member : qAsConst(mDraggableMembers))
        member->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    mBlockRect = QRect();
    mDraggableMembers.clear();
    mAllMembers.clear();
    mWrapped = false;
}

void cChannelBlockDragSource::DropEvent(cDropReceiver *receiver)
{
    if (receiver != nullptr)
        ClearBlockMembers();
}

int cChannelBlockDragSource::DragThreshold() const
{
    return int(5 * ChannelBlockDragSourceDetail::Factor());
}

// Has each draggable member create its own draggable, moves the strip out of it into the block's
// layout and discards the shell. Returns null when nothing can be dragged.
cDraggableWidget *cChannelBlockDragSource::CreateDraggableWidget(QPoint globalPoint) const
{
    using namespace ChannelBlockDragSourceDetail;
    if (mDraggableMembers.isEmpty())
        return nullptr;
    const double s = Factor();
    cChannelStripDragSource *first = mDraggableMembers.first();
    const int count = mDraggableMembers.size();
    auto *block = new cDraggableBlock(count, first->width(), parentWidget());
    auto *layout = new QHBoxLayout(block);
    layout->setContentsMargins(int(18 * s), int(18 * s), 0, 0);
    layout->setSpacing(int(6 * s));
    layout->setSizeConstraint(QLayout::SetMaximumSize);

    // A press on the block's margin lies on no member: the block is then
    // taken by its first draggable member.
    int pressedIndex = mDraggableMembers.firstKey();
    for (auto it = mDraggableMembers.cbegin(); it != mDraggableMembers.cend(); ++it)
    {
        cChannelStripDragSource *member = it.value();
        auto *draggable = qobject_cast<cChannelStripDraggable *>(member->CreateDraggableWidget(QPoint(0, 0)));
        if (draggable == nullptr)
            continue;
        cChannelStripWidget *strip = draggable->GetStripWidget();
        strip->setMinimumSize(member->DraggableGeometry().size() -
                              QSize(cChannelStripDraggable::MARGIN, cChannelStripDraggable::MARGIN));
        // Adding the strip to the layout makes it a child of the block, so it survives when its
        // former draggable is deleted.
        layout->addWidget(strip);
        draggable->deleteLater();
        if (GlobalRect(member).contains(globalPoint))
            pressedIndex = it.key();
    }

    // Fixed members leave no gap in the block, so it is shifted right by one strip width for each
    // one before the pressed strip. With members 1 to 5, 2 fixed and 4 pressed, strip 4 is third
    // in the block instead of fourth; a shift of one width puts it back under the finger.
    int skipped = 0;
    for (auto it = mAllMembers.cbegin(); it != mAllMembers.cend() && it.key() < pressedIndex; ++it)
        if (!mDraggableMembers.contains(it.key()))
            ++skipped;
    const int width = mDraggableMembers.last()->width();
    const QRect firstGeometry = first->DraggableGeometry();
    int x = firstGeometry.left() + skipped * width;
    int top = firstGeometry.top();
    int bottom = firstGeometry.bottom();
    // A block over several rows is also offset by its first member's position. Top and bottom move
    // by the same amount, so the height is unchanged.
    if (mWrapped)
    {
        x += int(std::lround(-2 * s)) + first->x();
        top += int(std::lround(4 * s)) + first->y();
        bottom += int(std::lround(4 * s)) + first->y();
    }
    // QRect's bottom() is top + height - 1, hence the added 1: top 10 and bottom 109 give a height
    // of 100.
    block->setFixedSize(int(18 * s + width * count), bottom - top + 1);
    block->move(x, top);
    return block;
}

void cChannelBlockDragSource::paintEvent(QPaintEvent *)
{
    const QColor yellow(255, 255, 0);
    QPainter painter(this);
    painter.setPen(QPen(yellow, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QColor fill = yellow;
    // Partly transparent, so that the strips stay visible through the yellow.
    fill.setAlpha(180);
    painter.setBrush(fill);
    // The members are not children of the overlay, so their positions go through global
    // coordinates. Fixed members are left unpainted.
    for (cChannelStripDragSource *member : qAsConst(mDraggableMembers))
        painter.drawRect(QRect(mapFromGlobal(member->mapToGlobal(QPoint(0, 0))), member->size()));
}
