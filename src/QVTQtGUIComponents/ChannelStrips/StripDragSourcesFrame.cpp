/*
 * Holds draggable strips in a grid and, in block select mode, intercepts their presses to build a
 * block that one shared block source drags. mSources gives the order of the block, independent of
 * the grid cells. The event filter swallows mouse and touch events of the strips and passes the
 * presses to StripPressed, which steps from no anchor to an anchor to a chosen block. Leaving the
 * mode, changing tab or clearing the frame resets that state through ClearBlock.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelBlockDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ShowPlacedStrip.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QSpacerItem>

namespace StripDragSourcesFrameDetail
{
constexpr int ROW_SPACING = 10;

bool IsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::TouchBegin;
}

// What a strip does not get to see while blocks are chosen, so that it
// does not start a drag of its own.
bool IsConsumed(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}
} // namespace StripDragSourcesFrameDetail

cStripDragSourcesFrame::cStripDragSourcesFrame(cDragAndDropFramework *framework, int topMargin, int columnSpacing,
                                               QWidget *parent)
    : cTabLinkedWidget(parent), mFramework(framework), mGrid(new QGridLayout(this)),
      mBlockSource(new cChannelBlockDragSource(this))
{
    mGrid->setContentsMargins(0, topMargin, 0, 0);
    mGrid->setHorizontalSpacing(columnSpacing);
    mGrid->setVerticalSpacing(int(StripDragSourcesFrameDetail::ROW_SPACING * cScreenScaling::GetScalingFactor()));
    mBlockSource->lower();
    if (mFramework != nullptr)
        mFramework->RegisterSource(mBlockSource);
}

cStripDragSourcesFrame::cStripDragSourcesFrame(QWidget *parent)
    : cTabLinkedWidget(parent), mGrid(new QGridLayout(this)), mBlockSource(new cChannelBlockDragSource(this))
{
    mGrid->setContentsMargins(0, 0, 0, 0);
    mGrid->setSpacing(0);
    mBlockSource->lower();
}

cStripDragSourcesFrame::~cStripDragSourcesFrame()
{
    // The pointer is null if no framework was given or it has already been deleted. The block
    // source is a child widget and is destroyed only after this body, so it is still valid here.
    if (mFramework != nullptr)
        mFramework->UnRegisterSource(mBlockSource);
}

void cStripDragSourcesFrame::AddStrip(int index, cChannelStripDragSource *strip, int row, int column)
{
    if (strip == nullptr || mSources.contains(strip))
        return;
    // An index out of range is clamped: with three strips, -1 inserts at 0 and 9 at 3.
    mSources.insert(qBound(0, index, mSources.size()), strip);
    mGrid->addWidget(strip, row, column);
    // Ahead of the framework's filter, which the page installed first.
    strip->installEventFilter(this);
    ShowPlacedStrip(this, strip);
}

void cStripDragSourcesFrame::FillRemainingSpace(int rows, int columns)
{
    // Each pass adds one spacer in the first column or row not yet there, so the counts grow until
    // the loops end. With 3 columns in the grid and columns at 4, spacers go into columns 3 and 4;
    // a repeated call adds none.
    const int lastRow = qMax(0, mGrid->rowCount() - 1);
    while (mGrid->columnCount() <= columns)
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), lastRow,
                       mGrid->columnCount());
    while (mGrid->rowCount() <= rows)
        mGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), mGrid->rowCount(), 0);
}

void cStripDragSourcesFrame::Clear()
{
    // Comes first, so that neither the block source nor the anchor keeps a pointer to a strip
    // about to be deleted.
    ClearBlock();
    const QList<cChannelStripDragSource *> sources = mSources;
    mSources.clear();
    for (cChannelStripDragSource *source : sources)
    {
        source->removeEventFilter(this);
        mGrid->removeWidget(source);
        source->deleteLater();
    }
    // The spacers stay: the grid never shrinks, so the next fill finds them
    // in place rather than adding new ones.
}

void cStripDragSourcesFrame::InstallBlockSelectSwitch(cSwitchWidget *blockSelectSwitch)
{
    if (blockSelectSwitch != nullptr)
        connect(blockSelectSwitch, &cSwitchWidget::StateChangedSignal, this,
                &cStripDragSourcesFrame::BlockSelectModeChanged);
}

QList<cChannelStripDragSource *> cStripDragSourcesFrame::GetBlock(cChannelStripDragSource *a,
                                                                  cChannelStripDragSource *b) const
{
    const int first = mSources.indexOf(a);
    const int second = mSources.indexOf(b);
    QList<cChannelStripDragSource *> block;
    // A strip that is not in the frame has index -1. With one missing and the other at 2 the block
    // runs from 0 to 2; with both missing it is empty.
    for (int index = qMax(0, qMin(first, second)); index <= qMax(first, second) && index < mSources.size(); ++index)
        block.append(mSources.at(index));
    return block;
}

void cStripDragSourcesFrame::TabChanged()
{
    // The mode itself stays as it was, so with the switch still on the next press starts a new
    // block.
    ClearBlock();
}

void cStripDragSourcesFrame::BlockSelectModeChanged(UBYTE state)
{
    mBlockSelectMode = state != 0;
    if (!mBlockSelectMode)
        ClearBlock();
}

void cStripDragSourcesFrame::ClearBlock()
{
    mBlockSource->ClearBlockMembers();
    mBlockAnchor = nullptr;
    mBlockChosen = false;
}

bool cStripDragSourcesFrame::eventFilter(QObject *watched, QEvent *event)
{
    using namespace StripDragSourcesFrameDetail;
    auto *source = qobject_cast<cChannelStripDragSource *>(watched);
    if (!mBlockSelectMode || source == nullptr || !source->IsDraggable() || !mSources.contains(source) ||
        !IsConsumed(event->type()))
        return cTabLinkedWidget::eventFilter(watched, event);
    if (IsPress(event->type()))
        StripPressed(source);
    // Returning true keeps the event from the strip, and accepting it stops it from going on to
    // the parent. An unaccepted touch can also come back from Qt as a mouse press, which would
    // count one tap twice.
    event->accept();
    return true;
}

// Pressing strips 2, 5 and 3 in turn makes 2 the anchor, then chooses 2 to 5, then clears the
// block; the third press does not make 3 a new anchor. Pressing the same strip twice chooses a
// block of one.
void cStripDragSourcesFrame::StripPressed(cChannelStripDragSource *source)
{
    // A block dropped on a place has gone with its members: the next press
    // starts afresh.
    if (mBlockSource->GetAllMembers().isEmpty())
    {
        mBlockAnchor = nullptr;
        mBlockChosen = false;
    }
    if (mBlockAnchor == nullptr && !mBlockChosen)
    {
        mBlockAnchor = source;
        mBlockSource->AddBlockMembers({source});
        return;
    }
    if (!mBlockChosen)
    {
        const QList<cChannelStripDragSource *> block = GetBlock(mBlockAnchor, source);
        // The anchor has been a member since the first press and belongs to the new block too, so
        // the members are cleared to avoid adding it a second time.
        mBlockSource->ClearBlockMembers();
        mBlockSource->AddBlockMembers(block);
        mBlockAnchor = nullptr;
        mBlockChosen = true;
        return;
    }
    ClearBlock();
}
