/*
 * Makes, reuses and drops the QML cells of a matrix header and tells them which part of the header
 * is in view. SetCells stores a description of the cells, and FollowShown turns it into items when
 * the region wants them or deletes the items when it may not keep them. The description outlives
 * the items, so they can be made again. Released cells wait in a pool that CreateCell empties
 * before it makes new ones. The view comes from the matrix and is converted to the region's own
 * coordinates whenever either moves.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixHeaderRegion.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

cPatchingMatrixHeaderRegion::cPatchingMatrixHeaderRegion(QUrl cellComponent, double cellSize,
                                                         ePatchingMatrixType type, QQuickItem *parent)
    : cSubSurface(cellSize, type, parent), mCellUrl(std::move(cellComponent))
{
    // The view rectangle is relative to the region, so moving the region changes it even while the
    // matrix view stands still.
    connect(this, &QQuickItem::xChanged, this, &cPatchingMatrixHeaderRegion::UpdateViewRect);
    connect(this, &QQuickItem::yChanged, this, &cPatchingMatrixHeaderRegion::UpdateViewRect);
}

cPatchingMatrixHeaderRegion::~cPatchingMatrixHeaderRegion()
{
    DeleteCells();
    // The pool holds guarded pointers, so a cell that is already gone is skipped.
    for (const QPointer<QQuickItem> &cell : mPool)
        if (cell)
            cell->deleteLater();
}

QString cPatchingMatrixHeaderRegion::SocketLocationSuffix(ePatchingMatrixType type)
{
    switch (type)
    {
    case PATCHING_MATRIX_INPUT:
        return QCoreApplication::translate("cPatchingMatrixHeaderRegion", " Inputs");
    case PATCHING_MATRIX_OUTPUT:
    case PATCHING_MATRIX_TIE_LINE:
        return QCoreApplication::translate("cPatchingMatrixHeaderRegion", " Outputs");
    // Types not named here, such as virtual sound check, get no suffix.
    default:
        return QString();
    }
}

void cPatchingMatrixHeaderRegion::setActive(bool active)
{
    if (active == mActive)
        return;
    mActive = active;
    emit ActiveChanged(active);
}

void cPatchingMatrixHeaderRegion::SetCellsOnlyWhileShown(bool onlyWhileShown)
{
    mCellsOnlyWhileShown = onlyWhileShown;
    // Applied at once: switching the mode on while the region is not shown drops its cells, and
    // switching it off makes those still missing.
    FollowShown();
}

// Counts the cells in use and those waiting in the pool, but not pool entries whose item has been
// deleted.
int cPatchingMatrixHeaderRegion::GetHeldCellCount() const
{
    int held = mCells.size();
    for (const QPointer<QQuickItem> &cell : mPool)
        if (cell)
            ++held;
    return held;
}

void cPatchingMatrixHeaderRegion::itemChange(ItemChange change, const ItemChangeData &value)
{
    cSubSurface::itemChange(change, value);
    // The scene change matters as well as visibility, because WantsCells also asks for a window.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        FollowShown();
}

void cPatchingMatrixHeaderRegion::ShownChanged()
{
    // Hidden while its page is away, the region sees no change of its
    // drawn state.
    FollowShown();
}

bool cPatchingMatrixHeaderRegion::WantsCells() const
{
    // Out of a window the item only seems shown: a tree taken apart
    // leaves its items without a parent, and so visible.
    return !mCellsOnlyWhileShown || (isVisible() && window());
}

bool cPatchingMatrixHeaderRegion::MayKeepCells() const
{
    // A region keeps its cells while its page is away, so that coming
    // back to it makes nothing, and while it fades out.
    return !mCellsOnlyWhileShown || IsShown();
}

// There is a state between dropping and making: a region that may keep its cells but does not want
// them yet is left as it is. Items are made only if none exist and a description is stored, so
// repeated calls do no harm.
void cPatchingMatrixHeaderRegion::FollowShown()
{
    if (!MayKeepCells())
        DropCellItems();
    else if (WantsCells() && mCells.isEmpty() && !mCellList.isEmpty())
        MakeCellItems();
}

void cPatchingMatrixHeaderRegion::SetCells(const char *lineProperty, const tCellProperties &shared,
                                           const QVector<sCell> &cells)
{
    // The old cells go to the pool first, so that FollowShown can reuse them for the new list. If
    // the region may not keep cells, the same call deletes them, and only the description remains.
    ReleaseCells(mCells);
    mCells.clear();
    mLineProperty = lineProperty;
    mSharedProperties = shared;
    mCellList = cells;
    FollowShown();
}

void cPatchingMatrixHeaderRegion::ClearCells()
{
    // The items are pooled for the next SetCells, whereas DeleteCells discards them.
    SetCells(mLineProperty, {}, {});
}

void cPatchingMatrixHeaderRegion::DeleteCells()
{
    for (QQuickItem *cell : qAsConst(mCells))
        Discard(cell);
    mCells.clear();
    mSharedProperties.clear();
    // With the description gone, a later FollowShown has nothing to make. The pool is left alone.
    mCellList.clear();
}

void cPatchingMatrixHeaderRegion::Discard(QQuickItem *cell)
{
    // Out of the scene at once: a cell made again before the deferred
    // delete does not stand on top of it.
    cell->setVisible(false);
    cell->setParentItem(nullptr);
    cell->deleteLater();
}

void cPatchingMatrixHeaderRegion::MakeCellItems()
{
    for (const sCell &entry : qAsConst(mCellList))
    {
        // Copied for each cell, so that one cell's backend and line do not end up in the shared
        // set.
        tCellProperties properties = mSharedProperties;
        properties.insert("backend", QVariant::fromValue(entry.mBackend));
        properties.insert(mLineProperty, entry.mLine);
        QQuickItem *cell = CreateCell(properties, this, true);
        // The component or its context is missing: no later cell could be
        // made either.
        if (!cell)
            break;
        mCells.append(cell);
    }
}

void cPatchingMatrixHeaderRegion::DropCellItems()
{
    for (QQuickItem *cell : qAsConst(mCells))
        Discard(cell);
    mCells.clear();
    // Pooled cells go as well, so a region that may not keep cells holds none. The description
    // stays, and MakeCellItems builds from it once the region is shown again.
    for (const QPointer<QQuickItem> &cell : qAsConst(mPool))
        if (cell)
            Discard(cell);
    mPool.clear();
}

void cPatchingMatrixHeaderRegion::setAlternateColour(bool alternate)
{
    if (alternate == mAlternateColour)
        return;
    mAlternateColour = alternate;
    emit alternateColourChanged(alternate);
}

QRectF cPatchingMatrixHeaderRegion::Everything()
{
    // Large but finite, so that adding offsets and sizes still gives ordinary numbers.
    constexpr double FAR_AWAY = 1e7;
    return QRectF(-FAR_AWAY, -FAR_AWAY, 2 * FAR_AWAY, 2 * FAR_AWAY);
}

// With `across` the view limits columns, otherwise rows; the other direction is left unlimited.
void cPatchingMatrixHeaderRegion::SetMatrixView(const QRectF &view, bool across)
{
    mMatrixView = view;
    mAcross = across;
    UpdateViewRect();
}

void cPatchingMatrixHeaderRegion::UpdateViewRect()
{
    // Without a matrix view nothing counts as out of view.
    if (mMatrixView.isEmpty())
    {
        SetViewRect(Everything());
        return;
    }
    // Widened to whole cells, so that the cells are told only as a column
    // or row comes into view, not on every step of a pan.
    const double cell = GetCellSize() > 0 ? GetCellSize() : 1.0;
    // Subtracting the region's position gives its own coordinates. With a cell size of 20, a
    // region at x 40 and a view from 130 to 290, the span is 90 to 250 and is widened to 80 to
    // 260. Panning by 5 gives 95 to 255 and the same widened span, so no signal goes out.
    const double from = mAcross ? mMatrixView.left() - x() : mMatrixView.top() - y();
    const double to = mAcross ? mMatrixView.right() - x() : mMatrixView.bottom() - y();
    const double first = std::floor(from / cell) * cell;
    const double length = std::ceil(to / cell) * cell - first;
    const QRectF everything = Everything();
    SetViewRect(mAcross ? QRectF(first, everything.y(), length, everything.height())
                        : QRectF(everything.x(), first, everything.width(), length));
}

void cPatchingMatrixHeaderRegion::SetViewRect(const QRectF &rect)
{
    if (rect == mViewRect)
        return;
    mViewRect = rect;
    emit viewRectChanged(rect);
}

// Returns a pooled cell or a new one with the properties set. Null means that there is no QML
// context or that the component did not yield an item.
QQuickItem *cPatchingMatrixHeaderRegion::CreateCell(const QHash<const char *, QVariant> &properties,
                                                    QQuickItem *parent, bool visible)
{
    QQuickItem *cell = nullptr;
    bool made = false;
    // Takes entries until one is still alive; null entries left by deleted cells are dropped on
    // the way.
    while (!mPool.isEmpty() && !cell)
        cell = mPool.takeFirst();
    if (!cell)
    {
        // The context comes from the parent item, so the region must already sit under an item
        // that has one. Pooled cells do not need it.
        QQmlContext *context = parentItem() ? qmlContext(parentItem()) : nullptr;
        if (!context || !context->engine())
        {
            ERR_TRACE("cPatchingMatrixHeaderRegion: no QML context for %s", qPrintable(mCellUrl.toString()));
            return nullptr;
        }
        if (!mCellComponent)
            mCellComponent = PatchingMatrixQml::MakeComponent(context->engine(), mCellUrl, this);
        // Creation is split so that the properties and the parent are set before completeCreate
        // runs the completion handlers, which then see the final values.
        QObject *object = mCellComponent->beginCreate(context);
        cell = qobject_cast<QQuickItem *>(object);
        if (!cell)
        {
            delete object;
            return nullptr;
        }
        // This is the owning parent. The visual parent is set separately below and may be another
        // item.
        cell->setParent(this);
        // Set only when the cell is made; a pooled cell keeps the size it got then.
        PatchingMatrixQml::Set(cell, "cellSize", mCellSize);
        made = true;
        ++mMadeCells;
    }
    // A reused cell gets just the properties passed in, and its other properties keep their
    // earlier values.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        PatchingMatrixQml::Set(cell, it.key(), it.value());
    cell->setVisible(visible);
    cell->setParentItem(parent);
    // A pooled cell finished its creation when it was first made.
    if (made)
        mCellComponent->completeCreate();
    return cell;
}

// The caller must forget the cells afterwards, as SetCells does by clearing its list, or an item
// could be in use in two places.
void cPatchingMatrixHeaderRegion::ReleaseCells(const QList<QQuickItem *> &cells)
{
    for (QQuickItem *cell : cells)
    {
        if (!cell)
            continue;
        cell->setVisible(false);
        cell->setParentItem(this);
        mPool.append(cell);
    }
}

QQuickItem *cPatchingMatrixHeaderRegion::CreateItem(const QUrl &url, const QHash<const char *, QVariant> &properties)
{
    return PatchingMatrixQml::CreateItem(url, parentItem(), this, mCellSize, properties);
}

QString cPatchingMatrixHeaderRegion::GetPortBCardDescription(int location)
{
    // Slots 0 to 2 are the three VODAZUV ports and 3 and 4 the two surface ports. Other locations
    // return before the slot is used.
    int slot = -1;
    switch (location)
    {
    case cSocket::LOC_VODAZUV_IO_PORT_A:
        slot = 0;
        break;
    case cSocket::LOC_VODAZUV_IO_PORT_B:
        slot = 1;
        break;
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        slot = 2;
        break;
    case cSocket::LOC_SURFACE_IO_PORT_A:
        slot = 3;
        break;
    case cSocket::LOC_SURFACE_IO_PORT_B:
        slot = 4;
        break;
    default:
        return QString();
    }
    const cUIOptionCardManager *cards = cUIManagerHolder::Instance()->GetOptionCardManager();
    const cOptionCard *card = cards ? cards->GetOptionCard(UBYTE(slot)) : nullptr;
    // Without a card the text is empty, so the caller can append it unconditionally.
    return card ? QStringLiteral(" - ") + card->GetOptionCardName() : QString();
}

QString cPatchingMatrixHeaderRegion::LocationTitle(int location, ePatchingMatrixType type)
{
    const auto socketLocation = cSocket::eSocketLocation(location);
    QString title = cSocket::GetLocationName(socketLocation);
    // In the input matrix an IO port reads as its location name, then " Inputs", then " - " and
    // the card's name. The USB location shows its name alone.
    if (socketLocation != cSocket::LOC_SURFACE_USB)
        title += SocketLocationSuffix(type) + GetPortBCardDescription(location);
    return title;
}
