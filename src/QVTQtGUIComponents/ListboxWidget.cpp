/*
 * Keeps the items and the selection of a list box and paints them on a child surface, whose paint
 * events the list box catches with an event filter. Changes to the items update the count, then
 * the list height, then the slider step, and the later values depend on the earlier ones. A new
 * selection does not scroll by itself: it raises mLocation, and mJump for a move without
 * animation, and the next paint of a non-empty list acts on them. The position from 0 to 1 is kept
 * beside the index for other threads, and UpdateToPos hands their changes to the GUI thread
 * through a queued call.
 */
#include "QVTQtGUIComponents/ListboxWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace ListboxWidgetDetail
{
double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// Falls back to black while there are no UI settings.
QColor ListBackgroundColour()
{
    const cUISettings *settings = gUISettings;
    return settings != nullptr ? settings->mListboxBackGroundColour : QColor(0, 0, 0);
}

bool DisplayAsConnectedEnabled()
{
    const cUISettings *settings = gUISettings;
    return settings == nullptr || settings->mEnableDisplayAsConnected;
}

// A null image becomes a null pixmap, which the painting code tests for and skips.
QPixmap ListImage(const QImage &image)
{
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
} // namespace ListboxWidgetDetail

using ListboxWidgetDetail::Scale;

// ---------------------------------------------------------------- surface

cListboxBoxWidget::cListboxBoxWidget(cListboxWidget *listbox)
    : QWidget(listbox), mBackgroundColour(ListboxWidgetDetail::ListBackgroundColour()),
      mListbox(listbox)
{
    setStyleSheet("background-color: rgb(77, 77, 79);");
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cListboxBoxWidget::~cListboxBoxWidget() = default;

void cListboxBoxWidget::Update()
{
    cDrawingUtility::Update(this);
}

unsigned char cListboxBoxWidget::GetScrollerWidth() const
{
    return static_cast<unsigned char>(static_cast<int>(8 * Scale()));
}

// The result is a byte, so 28 times the scale must stay below 256, which holds for scales up to
// about 9.1.
unsigned char cListboxBoxWidget::GetScrollerHeight() const
{
    return static_cast<unsigned char>(static_cast<int>(28 * Scale()));
}

// The images are made for the current surface size, item height, scale and scroll bar state, so
// they must be made again when one of these changes. Rows are 4 scaled pixels lower than the
// pitch, which leaves the gap between them, and 10 narrower when the scroll bar is on.
void cListboxBoxWidget::CreatePixmaps()
{
    const double s = Scale();
    const int w = width();
    const int h = height();
    const int itemHeight = static_cast<int>(mListbox->GetItemHeight() - 4 * s);
    const QSize itemSize(mScrollBarOn ? static_cast<int>(w - 10 * s) : w, itemHeight);
    auto *factory = cGraphicsFactory::Instance();
    using Item = cProjectGraphicsFactory::ListboxItemBackground;
    mPlainItem = ListboxWidgetDetail::ListImage(factory->GetImage<Item>(itemSize, "DEFAULT"));
    mActiveItem = ListboxWidgetDetail::ListImage(factory->GetImage<Item>(itemSize, "TFTACTIVE"));
    mSelectedItem = ListboxWidgetDetail::ListImage(factory->GetImage<Item>(itemSize, "SELECTED"));
    mTouchedItem = ListboxWidgetDetail::ListImage(factory->GetImage<Item>(itemSize, "TOUCHED"));
    mInactiveItem = ListboxWidgetDetail::ListImage(factory->GetImage<Item>(itemSize, "INACTIVE"));
    mSlider = ListboxWidgetDetail::ListImage(factory->GetImage<cProjectGraphicsFactory::ListboxSlider>(
        QSize(qRound(8 * s), qRound(28 * s)), "DEFAULT"));
    mGrooveRect = QRect(static_cast<int>(w - 8 * s), 0, static_cast<int>(8 * s), h);
    mGroove = ListboxWidgetDetail::ListImage(
        factory->GetImage<cProjectGraphicsFactory::ListboxSliderGroove>(mGrooveRect.size(), "DEFAULT"));
}

// The first match wins: no background, overlay disabled, selected, touched, inactive, plain. A
// selected row is therefore shown as selected even if it is inactive. At most one flag is set and
// none is cleared, so the caller must pass them in as false; it picks the font style by them. Null
// means that no background is drawn, and the pixmaps stay the property of the surface.
const QPixmap *cListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem *item, bool &selected,
                                                   bool &touched, bool &inactive)
{
    if (item != nullptr && item->HasNoBackground())
        return nullptr;
    if (mListbox->IsOverlayDisabled())
        return &mPlainItem;
    // With no selection, -1 turns into 65535 here and matches no row of a list shorter than that.
    if (index == static_cast<unsigned short>(mListbox->GetSelectedIndex()))
    {
        selected = true;
        return mListbox->IsDisplayedAsConnected() ? &mActiveItem : &mSelectedItem;
    }
    if (index == static_cast<unsigned short>(mListbox->GetTouchedIndex()))
    {
        touched = true;
        return &mTouchedItem;
    }
    if (mListbox->IsItemAppearingInactive(index) || mListbox->IsItemInactive(index))
    {
        inactive = true;
        return &mInactiveItem;
    }
    return &mPlainItem;
}

// Empty when there is nothing to scroll, which also keeps BeginGesture from starting a slider
// drag. Otherwise the top is the offset divided by the step: offset 100 at step 2 puts the slider
// at 50. It is held so that the slider does not stick out at the bottom.
QRect cListboxBoxWidget::GetScrollerRect() const
{
    if (mListbox->GetMaximumOffset() == 0)
        return QRect();
    const double s = Scale();
    const float step = mListbox->GetScrollerStep();
    int top = step > 0.0f ? static_cast<unsigned short>(static_cast<int>(mListbox->GetPixelsOffset() / step)) : 0;
    if (top > height() - 28 * s)
        top = static_cast<unsigned short>(static_cast<int>(height() - 28 * s));
    return QRect(QPoint(static_cast<int>(width() - 8 * s), top), mSlider.size());
}

void cListboxBoxWidget::paintEvent(QPaintEvent *)
{
    const double s = Scale();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), mBackgroundColour);
    if (mScrollBarOn && !mGroove.isNull())
        painter.drawPixmap(mGrooveRect, mGroove);
    const int count = mListbox->Count();
    // Leaves the location flag untouched, so a pending scroll request waits until there are items.
    if (count == 0)
        return;
    // Has to come before the slider and the rows, since a jump changes the offset they are drawn
    // with.
    if (mListbox->TakeLocationFlag())
        mListbox->EnsureIndexIsVisible(mListbox->GetSelectedIndex());
    if (mListbox->GetMaximumOffset() != 0 && mScrollBarOn && !mSlider.isNull())
        painter.drawPixmap(GetScrollerRect().topLeft(), mSlider);

    const QColor grey(189, 189, 189);
    painter.setPen(grey);
    painter.setBrush(grey);
    const int itemHeight = std::max(1, mListbox->GetItemHeight());
    const int offset = mListbox->GetPixelsOffset();
    // With an offset of 130 and rows of 40, painting starts at row 3, moved up by 10 so that it is
    // partly cut off. Rows above and below the surface are not visited.
    const unsigned short first = static_cast<unsigned short>(offset / itemHeight);
    const int remainder = offset % itemHeight;
    QRect row(0, -remainder, 0, static_cast<int>(itemHeight - 4 * s));
    // The right edge of a QRect is inclusive, hence the - 1.
    row.setRight(mScrollBarOn ? static_cast<int>(w - 8 * s) - 1 : w - 1);
    for (unsigned short index = first; index < count && row.top() < h; ++index)
    {
        cAbstractListItem *item = mListbox->GetItemAtIndex(index);
        bool selected = false;
        bool touched = false;
        bool inactive = false;
        if (const QPixmap *image = GetPixmapForItem(index, item, selected, touched, inactive))
            if (!image->isNull())
                painter.drawPixmap(row.topLeft(), *image);
        if (!mListbox->mDotPixmap.isNull() && mListbox->IsItemDotted(index))
            painter.drawPixmap(
                QPoint(row.right() - mListbox->mDotPixmap.width() - static_cast<int>(3 * s), row.top() + static_cast<int>(3 * s)),
                mListbox->mDotPixmap);
        const sFontStyle *style = &mListbox->NormalStyle();
        QFont font;
        if (inactive)
        {
            // Without an inactive font the row is still painted, with a default QFont.
            style = &mListbox->InactiveStyle();
            if (style->mFont == nullptr)
                ERR_TRACE("Inactive font style has not been set");
        }
        else if (selected)
            style = &mListbox->SelectedStyle();
        else if (touched)
            style = &mListbox->TouchedStyle();
        if (style->mFont != nullptr)
            font = style->mFont->mFont;
        painter.setFont(font);
        // A style without a colour leaves the current pen in place.
        if (style->mColour != nullptr)
            painter.setPen(*style->mColour);
        // Null entries are allowed in the list: such a row gets its background but no content.
        if (item != nullptr)
            item->CustomPaint(painter, row);
        row.translate(0, itemHeight);
    }
}

// ---------------------------------------------------------------- list box

cListboxWidget::cListboxWidget(int controlFlags, QWidget *parent) : cUserControl(controlFlags, parent)
{
    cUIUtility::SetTransparent(this);
    // Parent of the items the list box makes from text. DeleteOwnedItem knows them by it, and they
    // go with the list box at the latest.
    mItemOwner = new QObject(this);
    mSurface = new cListboxBoxWidget(this);
    PlaceSurface();
    // Sends the surface's paint events to eventFilter below.
    mSurface->installEventFilter(this);
    const cFontManager *fonts = cFontManager::Instance();
    mSelectedStyle = fonts->mStyle12White;
    mNormalStyle = fonts->mStyle12Grey;
    mTouchedStyle = fonts->mStyle12Black;
    mInactiveStyle = fonts->mStyle12Grey;
    // Needs the styles set above, as the height comes from the selected style's font.
    SetItemHeight();
    // Replaces the height just worked out, so that a new list is as high as its surface and has
    // nothing to scroll.
    mListHeight = mSurface->height();
    mPosition.store(0.0f);
    // The animation finds its target by this property name, so the two must stay the same.
    mOffsetAnimation = new QPropertyAnimation(this, "mPixelsOffset", this);
    mOffsetAnimation->setDuration(350);
    // Queued, so the listeners run from the event loop after ApplyNetworkPosition has returned.
    connect(this, &cListboxWidget::NetworkItemChanged, this, &cListboxWidget::SelectedItemChanged,
            Qt::QueuedConnection);
    mDecelerationTimer = new QTimer(this);
    // WeightedAverageMouseVelocity multiplies by the same 40 to get pixels per tick; change both
    // together.
    mDecelerationTimer->setInterval(40);
    connect(mDecelerationTimer, &QTimer::timeout, this, &cListboxWidget::DecelerationTimeout);
    EnableExternalControlEffect(ListboxWidgetDetail::DisplayAsConnectedEnabled());
}

cListboxWidget::~cListboxWidget()
{
    // Keeps the animation from writing the offset while the list box is being taken down.
    mOffsetAnimation->stop();
    SignalDeletion();
}

// Leaves a border of 4 scaled pixels on each side for the frame. The hit test in BeginGesture
// subtracts the same border from x.
void cListboxWidget::PlaceSurface()
{
    const double s = Scale();
    mSurface->setGeometry(static_cast<int>(4 * s), static_cast<int>(4 * s), static_cast<int>(width() - 8 * s),
                          static_cast<int>(height() - 8 * s));
}

// Takes over a replacement surface; null or the present one changes nothing. The old surface loses
// the filter and is deleted later from the event loop, as it may still be handling an event.
void cListboxWidget::SetListboxBoxWidget(cListboxBoxWidget *surface)
{
    if (surface == nullptr || surface == mSurface)
        return;
    if (mSurface != nullptr)
    {
        mSurface->removeEventFilter(this);
        mSurface->hide();
        mSurface->deleteLater();
    }
    mSurface = surface;
    PlaceSurface();
    mSurface->installEventFilter(this);
    if (!objectName().isEmpty())
        mSurface->setObjectName(QString("%1ListboxBoxWidget").arg(objectName()));
}

QSize cListboxWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListboxWidget::minimumSizeHint() const
{
    return QSize(20, 100);
}

// The surface gets a name derived from this one: "Presets" gives "PresetsListboxBoxWidget".
// SetListboxBoxWidget builds it the same way for a replacement.
void cListboxWidget::setObjectName(const QString &name)
{
    cUserControl::setObjectName(name);
    mSurface->setObjectName(QString("%1ListboxBoxWidget").arg(name));
}

void cListboxWidget::RepaintSurface()
{
    cDrawingUtility::Update(mSurface);
}

void cListboxWidget::UpdateList()
{
    RepaintSurface();
}

// ---------------------------------------------------------------- items

void cListboxWidget::AddItemLater(cAbstractListItem *item)
{
    // An inverted list puts the newest item on top.
    if (mInverted)
        mItems.prepend(item);
    else
        mItems.append(item);
    // Must come before the two calls below, which work out the height from the count. There is no
    // repaint and no ListModified here; a caller adding several items does that once at the end.
    ++mCount;
    SetMaxListHeight();
    SetScrollerStep();
    ConnectAbstractListItem(item);
}

void cListboxWidget::AddItemLater(const QString &text)
{
    AddItemLater(new cTextListItem(text, mItemOwner));
}

void cListboxWidget::AddItem(cAbstractListItem *item)
{
    AddItemLater(item);
    RepaintSurface();
    emit ListModified();
}

void cListboxWidget::AddItem(const QString &text)
{
    AddItemLater(text);
    RepaintSurface();
    emit ListModified();
}

// Repaints and signals once for the whole batch.
void cListboxWidget::AddItems(const QList<cAbstractListItem *> &items)
{
    mItems.reserve(mItems.size() + items.size());
    for (cAbstractListItem *item : items)
        AddItemLater(item);
    RepaintSurface();
    emit ListModified();
}

void cListboxWidget::AddAndAllocateItems(const QList<QString> &texts)
{
    QList<cAbstractListItem *> items;
    items.reserve(texts.size());
    for (const QString &text : texts)
        items.append(new cTextListItem(text, mItemOwner));
    AddItems(items);
}

// Spreads the rows evenly over 0 to 1: row 2 of five is 2 / 4 = 0.5. The divisor is at least 1, so
// a list of one item or none does not divide by zero.
void cListboxWidget::FollowSelection()
{
    const int d = mCount - 1 >= 2 ? mCount - 1 : 1;
    mPosition.store(static_cast<float>(mSelectedIndex) / d);
}

// Call it after a run of AddItemLater: the same row stands for another position once the count has
// changed.
void cListboxWidget::UpdateingListIsComplete()
{
    FollowSelection();
    RepaintSurface();
}

void cListboxWidget::RecalculateFloatValue()
{
    FollowSelection();
}

// Brings height, step and view in line with the items, in that order. The removing methods below
// end with it, apart from RemoveItemLater.
void cListboxWidget::ListHasModified()
{
    SetMaxListHeight();
    SetScrollerStep();
    RepaintSurface();
    emit ListModified();
}

// The unique connection keeps an item that is added twice from triggering its slots twice per
// signal. Null items are skipped.
void cListboxWidget::ConnectAbstractListItem(cAbstractListItem *item)
{
    if (item == nullptr)
        return;
    connect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged,
            Qt::UniqueConnection);
    connect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList, Qt::UniqueConnection);
}

// An item can outlive its place in the list; without this it would go on causing repaints here.
void cListboxWidget::DisconnectAbstractListItem(cAbstractListItem *item)
{
    if (item == nullptr)
        return;
    disconnect(item, &cAbstractListItem::DescriptionChanged, this, &cListboxWidget::ListItemDescriptionChanged);
    disconnect(item, &cAbstractListItem::NeedsRepaint, this, &cListboxWidget::UpdateList);
}

bool cListboxWidget::ContainsItem(cAbstractListItem *item) const
{
    return mItems.contains(item);
}

bool cListboxWidget::ContainsItem(const QString &text) const
{
    return std::any_of(mItems.begin(), mItems.end(),
                       [&text](cAbstractListItem *item) { return item != nullptr && item->GetDescription() == text; });
}

cAbstractListItem *cListboxWidget::GetItemAtIndex(int index) const
{
    return IndexIsInBounds(index) ? mItems.at(index) : nullptr;
}

cAbstractListItem *cListboxWidget::GetSelectedItem() const
{
    return GetItemAtIndex(mSelectedIndex);
}

// Gives an empty string when nothing is selected or the entry is null.
QString cListboxWidget::GetSelectedItemDescription() const
{
    cAbstractListItem *item = GetSelectedItem();
    return item != nullptr ? item->GetDescription() : QString("");
}

QString cListboxWidget::GetItemDescriptionAtIndex(int index) const
{
    cAbstractListItem *item = GetItemAtIndex(index);
    return item != nullptr ? item->GetDescription() : QString("");
}

// Joins the columns with tabs. A variant that is not a number converts to 0 and so asks for the
// first row.
QVariant cListboxWidget::ItemTexts(const QVariant &index) const
{
    const cAbstractListItem *item = GetItemAtIndex(index.toInt());
    return item != nullptr ? item->GetColumnTexts().join(QLatin1Char('\t')) : QString();
}

// Tests against the items themselves, so -1 for no selection is out of bounds like any other bad
// index.
bool cListboxWidget::IndexIsInBounds(int index) const
{
    return index >= 0 && index < mItems.size();
}

int cListboxWidget::GetListItemMargin() const
{
    return static_cast<int>(4 * Scale());
}

// At scale 1, a list box 200 wide with rows of 40 gives 200 - 8 - 10 - 8 = 174 by 28 with the
// scroll bar and 182 by 28 without.
QRect cListboxWidget::GetListItemInnerRect() const
{
    const double s = Scale();
    if (mSurface->IsScrollBarOn())
        return QRect(static_cast<int>(4 * s), 4,
                     static_cast<int>(width() - mSurface->GetScrollerWidth() - 10 - 8 * s),
                     static_cast<int>(mItemHeight - 12 * s));
    return QRect(static_cast<int>(4 * s), static_cast<int>(4 * s), static_cast<int>(width() - 18 * s),
                 static_cast<int>(mItemHeight - 12 * s));
}

void cListboxWidget::DeleteOwnedItem(cAbstractListItem *item)
{
    // Items handed in by pointer belong to someone else; deleting them here
    // would free them twice.
    QObject *owner = item != nullptr ? item->parent() : nullptr;
    // Deletes items whose parent is the list box or mItemOwner, and also items with no parent at
    // all. Whoever hands in an item and wants to keep it must give it another parent before
    // calling a deleting method.
    if (item == nullptr || (owner != nullptr && owner != this && owner != mItemOwner))
        return;
    // When the removal was set off by a signal of this very item, deleting it at once would
    // destroy it in the middle of its own emit.
    if (item == sender())
        item->deleteLater();
    else
        delete item;
}

// Removes the first item with this text and leaves later duplicates. ListModified is sent even if
// none was found.
void cListboxWidget::RemoveItem(const QString &text)
{
    for (int index = 0; index < mItems.size(); ++index)
    {
        cAbstractListItem *item = mItems.at(index);
        if (item != nullptr && item->GetDescription() == text)
        {
            DisconnectAbstractListItem(item);
            mItems.removeAt(index);
            --mCount;
            DeleteOwnedItem(item);
            break;
        }
    }
    ListHasModified();
}

// Takes the item out without deleting it and hands it back; null means that it was not in the
// list.
cAbstractListItem *cListboxWidget::RemoveItem(cAbstractListItem *item)
{
    cAbstractListItem *removed = nullptr;
    if (mItems.contains(item))
    {
        DisconnectAbstractListItem(item);
        mItems.removeOne(item);
        --mCount;
        removed = item;
    }
    ListHasModified();
    return removed;
}

// Leaves height, step and view as they were, so several removals can share one ListHasModified
// afterwards.
void cListboxWidget::RemoveItemLater(cAbstractListItem *item)
{
    if (!mItems.contains(item))
        return;
    DisconnectAbstractListItem(item);
    mItems.removeOne(item);
    --mCount;
}

// The items are let go but not deleted. Both indices and the count are reset before
// ListHasModified, which works out the height from the count and sends the signal. The loss of the
// selection is not signalled separately.
void cListboxWidget::RemoveAllItems()
{
    while (!mItems.isEmpty())
        DisconnectAbstractListItem(mItems.takeLast());
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mCount = 0;
    ListHasModified();
}

// Works like RemoveAllItems, but also frees those items that DeleteOwnedItem accepts.
void cListboxWidget::RemoveAndDeleteAllItems()
{
    while (!mItems.isEmpty())
    {
        cAbstractListItem *item = mItems.takeLast();
        DisconnectAbstractListItem(item);
        DeleteOwnedItem(item);
    }
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mCount = 0;
    ListHasModified();
}

// ---------------------------------------------------------------- selection

int cListboxWidget::ClampIndex(int index) const
{
    // With five items, -3 gives 0 and 9 gives 4. In an empty list index 0 gives -1, the value for
    // no selection.
    if (index < mCount)
        return index > 0 ? index : 0;
    return mCount - 1;
}

// SelectedItemChanged is sent even when the index stays the same, with false as its argument. The
// position is updated before the signal, so listeners already find the new value.
void cListboxWidget::SetIndex(int index, bool jumpToItem)
{
    const int clamped = ClampIndex(index);
    const bool changed = clamped != mSelectedIndex;
    if (changed)
    {
        mSelectedIndex = clamped;
        mTouchedIndex = clamped;
        mJump = jumpToItem;
        mLocation = true;
        FollowSelection();
        RepaintSurface();
    }
    emit SelectedItemChanged(changed);
}

void cListboxWidget::SetSelectedIndex(int Index, bool JumpToItem)
{
    if (Index >= 0)
    {
        SetIndex(Index, JumpToItem);
        // Overrides what SetIndex has set. Without JumpToItem the view stays where it is; with it,
        // the row is brought into view again even if it was already selected.
        mLocation = JumpToItem;
    }
    else
        SetNoSelectedItem();
}

// Null or an item that is not in the list clears the selection. If an item is listed twice, the
// first place counts.
void cListboxWidget::SetSelectedItem(cAbstractListItem *Item, bool JumpToItem)
{
    const int index = Item != nullptr ? mItems.indexOf(Item) : -1;
    if (index >= 0)
        SetSelectedIndex(index, JumpToItem);
    else
        SetNoSelectedItem();
}

// Clears the selection without sending SelectedItemChanged. The position becomes 0, the same value
// as for the first row, so it cannot tell the two apart.
void cListboxWidget::SetNoSelectedItem()
{
    if (mSelectedIndex == -1)
        return;
    mSelectedIndex = -1;
    mTouchedIndex = -1;
    mJump = false;
    mPosition.store(0.0f);
    RepaintSurface();
}

// Taps beside the rows arrive as -1 and are dropped, like taps on inactive rows. Otherwise
// SelectedItemChanged comes first and the two click signals after it. As no jump is asked for, the
// list glides to the new row.
void cListboxWidget::PrivateItemClicked(int index)
{
    if (mItems.isEmpty() || !IndexIsInBounds(index) || mInactive.contains(index))
        return;
    SetIndex(index, false);
    emit ItemClicked();
    emit ThisItemClicked(index);
}

void cListboxWidget::UpdateToPos(float position)
{
    // Stored at once, so a reader on another thread sees the new position before the GUI thread
    // has moved the selection.
    mPosition.store(position);
    // The indices belong to the GUI thread; the queued call is dropped when
    // the list box is gone first.
    QMetaObject::invokeMethod(
        this, [this, position]() { ApplyNetworkPosition(position); }, Qt::QueuedConnection);
}

void cListboxWidget::ApplyNetworkPosition(float position)
{
    const int d = mCount - 1 >= 2 ? mCount - 1 : 1;
    // Rounds up to the next row: with five items, 0.5 gives row 2, and 0.3 gives 1.2 and therefore
    // also row 2. Positions outside 0 to 1 end at the first or last row.
    const int index = ClampIndex(static_cast<int>(std::ceil(position * d)));
    // Small movements within one row end here without a signal. mPosition keeps the exact value
    // received and is not pulled to the row, so fine steps from a controller are not lost.
    if (index == mSelectedIndex)
        return;
    mSelectedIndex = index;
    mTouchedIndex = index;
    mJump = true;
    mLocation = true;
    RepaintSurface();
    // Reaches SelectedItemChanged through the queued connection made in the constructor.
    emit NetworkItemChanged(true);
}

void cListboxWidget::ListItemDescriptionChanged()
{
    RepaintSurface();
    // The sender tells which item has changed; the text is passed on only when that is the
    // selected one.
    cAbstractListItem *item = qobject_cast<cAbstractListItem *>(sender());
    if (item != nullptr && item == GetSelectedItem())
        emit SelectedItemDescriptionChanged(item->GetDescription());
}

// Removes the touch highlight and leaves the selection alone.
void cListboxWidget::ReleaseTouchedIndex()
{
    mTouchedIndex = -1;
    RepaintSurface();
}

namespace ListboxWidgetDetail
{
// Returns whether the list changed.
bool SetMember(QList<int> &list, int index, bool member)
{
    if (member)
    {
        // Keeps each index in the list at most once, so a repeated call reports no change.
        if (list.contains(index))
            return false;
        list.append(index);
        return true;
    }
    return list.removeAll(index) > 0;
}
} // namespace ListboxWidgetDetail

// Affects the look alone: the row is painted as inactive but can still be tapped. The change shows
// at the next repaint.
void cListboxWidget::SetItemAppearsActive(int index, bool active)
{
    ListboxWidgetDetail::SetMember(mLooksInactive, index, !active);
}

// Taps on the row are refused by PrivateItemClicked, and it is painted as inactive.
// SetSelectedIndex can still select it.
void cListboxWidget::SetItemIsActive(int index, bool active)
{
    ListboxWidgetDetail::SetMember(mInactive, index, !active);
}

void cListboxWidget::SetItemIsDotted(int index, bool dotted)
{
    if (ListboxWidgetDetail::SetMember(mDotted, index, dotted))
        RepaintSurface();
}

void cListboxWidget::SetScrollBarOff(bool off)
{
    mSurface->SetScrollBarOn(!off);
}

// ---------------------------------------------------------------- fonts and painting

void cListboxWidget::SetFontStyles(const sFontStyle &selected, const sFontStyle &normal, const sFontStyle &touched,
                                   const sFontStyle &inactive)
{
    mSelectedStyle = selected;
    mNormalStyle = normal;
    mTouchedStyle = touched;
    mInactiveStyle = inactive;
    // Must follow the assignment of the selected style, whose font decides the row height.
    SetItemHeight();
    // The rows may have moved, so the next paint goes back to the selection without animation.
    mJump = true;
    mLocation = true;
}

void cListboxWidget::SetItemHeight()
{
    int fontHeight = 0;
    if (const sFont *font = mSelectedStyle.mFont)
    {
        cFontUtility::CacheMetrics(*font);
        fontHeight = font->mHeight;
    }
    // A font height of 20 at scale 1 gives rows of 40. Without a font the 20 scaled pixels remain,
    // so the height is not zero.
    mItemHeight = static_cast<int>(fontHeight + 20 * Scale());
    SetMaxListHeight();
}

// The order counts: the row images are cut to the new item height, and the slider step needs the
// list height that SetItemHeight works out.
void cListboxWidget::FontSizeAdjusterChanged()
{
    SetItemHeight();
    mSurface->CreatePixmaps();
    SetScrollerStep();
    mJump = true;
    mLocation = true;
    RepaintSurface();
    emit ListModified();
}

// The frame images are made for the present size, so each resize makes them again, together with
// the surface's own.
void cListboxWidget::CreateBasePixmaps()
{
    auto *factory = cGraphicsFactory::Instance();
    mBackground = ListboxWidgetDetail::ListImage(
        factory->GetImage<cProjectGraphicsFactory::ListboxBackground>(size(), "DEFAULT"));
    mActiveBackground = ListboxWidgetDetail::ListImage(
        factory->GetImage<cProjectGraphicsFactory::ListboxBackground>(size(), "TFTACTIVE"));
    mSurface->CreatePixmaps();
}

void cListboxWidget::VisualUpdate()
{
    cUserControl::VisualUpdate();
    cDrawingUtility::Update(this);
    // The connected state shows in the frame and in the selected row, so both widgets need
    // repainting.
    RepaintSurface();
}

// Reads and clears in one go, so one request scrolls once; if the flag stayed set, later paints
// would restart the animation again and again.
bool cListboxWidget::TakeLocationFlag()
{
    const bool location = mLocation;
    mLocation = false;
    return location;
}

bool cListboxWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mSurface && event->type() == QEvent::Paint)
    {
        ListboxBoxPaintEvent(static_cast<QPaintEvent *>(event));
        // Ends the handling here, so the surface's own paintEvent is not called a second time by
        // Qt.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void cListboxWidget::ListboxBoxPaintEvent(QPaintEvent *event)
{
    mSurface->PaintSurface(event);
}

// Draws the frame behind the surface. Before the images exist nothing is drawn.
void cListboxWidget::paintEvent(QPaintEvent *)
{
    const QPixmap &image = IsDisplayedAsConnected() ? mActiveBackground : mBackground;
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
}

void cListboxWidget::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    // The surface gets its new size first, because the images and the slider step are worked out
    // from it.
    PlaceSurface();
    CreateBasePixmaps();
    SetScrollerStep();
    mJump = true;
    mLocation = true;
}

void cListboxWidget::hideEvent(QHideEvent *event)
{
    cUserControl::hideEvent(event);
    // When the list box is shown again it opens directly at the selection rather than gliding
    // there.
    mJump = true;
    mLocation = true;
}
