/*
 * Gives each channel row of a group one cell and moves that cell to the socket the row is assigned
 * to. Create fills a map keyed by row, Place looks a row up there and repositions its cell, and
 * Cleanup hands the cells back to the matrix and drops the rows. Row pointers obtained from Create
 * must not be used after Cleanup.
 */
#include "TouchScreen/Forms/IO/MatrixRowCells.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

QList<cChannelIORow *> cMatrixRowCells::Create(ePatchScreenGroupings group)
{
    QList<cChannelIORow *> made;
    const QList<cIORow *> rows = cPatchingMatrixRegion::GetChannelsForTab(
        group, ePatchingMatrixType(mMatrix.type()), cSocket::eSocketLocation(cPatchingMatrixRegion::NO_LOCATION));
    for (int i = 0; i < rows.size(); ++i)
    {
        auto *row = qobject_cast<cChannelIORow *>(rows[i]);
        if (!row)
        {
            // The fetched rows are this method's to dispose of, so one that is not a channel row
            // has to be deleted here.
            delete rows[i];
            continue;
        }
        row->setParent(&mMatrix);
        sCellOfRow &entry = mCells[row];
        entry.mRow = row;
        // The position in the fetched list, skipped rows included: if the second of three is
        // dropped, the others keep 0 and 2 and the gap stays.
        entry.mNumber = i;
        entry.mCell = mMatrix.CreateCell();
        entry.mCell->setY(i * mMatrix.cellSize());
        Place(entry, row->Assigned());
        made.append(row);
    }
    return made;
}

void cMatrixRowCells::Cleanup()
{
    QList<cIOCell *> cells;
    for (const sCellOfRow &entry : qAsConst(mCells))
    {
        if (entry.mCell)
            cells.append(entry.mCell);
        // The rows live on until the event loop deletes them, so their signals to the matrix are
        // cut now.
        QObject::disconnect(entry.mRow, nullptr, &mMatrix, nullptr);
        entry.mRow->deleteLater();
    }
    mCells.clear();
    mMatrix.ReleaseCells(cells);
}

// False tells the caller that the row is not one of those held here.
bool cMatrixRowCells::Place(cIORow *row, bool assigned)
{
    auto it = mCells.find(row);
    if (it == mCells.end())
        return false;
    Place(it.value(), assigned);
    return true;
}

cSocketProxy *cMatrixRowCells::Shown(cIORow *row) const
{
    auto it = mCells.constFind(row);
    return it == mCells.constEnd() ? nullptr : it.value().mShown.data();
}

cIOCell *cMatrixRowCells::CellOf(ePatchScreenGroupings group, int rowNumber) const
{
    for (const sCellOfRow &entry : mCells)
        if (entry.mRow->Grouping() == group && entry.mNumber == rowNumber)
            return entry.mCell;
    return nullptr;
}

void cMatrixRowCells::Place(sCellOfRow &entry, bool assigned)
{
    cIOCell *cell = entry.mCell;
    if (!cell)
        return;
    cSocketProxy *socket = assigned ? entry.mRow->lookupAssignment() : nullptr;
    cPatchingMatrixRegion *region =
        socket ? mMatrix.GetCellRegion(cSocket::eSocketLocation(socket->GetProxyKey().mLocation),
                                       entry.mRow->Grouping())
               : nullptr;
    // An assigned socket counts as shown only if the matrix has a region for its location and the
    // row's group, so Shown can give null for an assigned row.
    entry.mShown = region ? socket : nullptr;
    if (!region)
    {
        cell->setParentItem(&mMatrix);
        cell->setVisible(false);
        return;
    }
    const double size = mMatrix.cellSize();
    cell->setParentItem(region);
    // Relative to the region: with cells of 50, socket index 3 puts the cell at x = 150.
    cell->setX(socket->GetSocketIndex() * size);
    cell->setY(entry.mNumber * size);
    cell->SetStereo(entry.mRow->Stereo());
    cell->setSocket(socket);
    cell->setChannel(entry.mRow->GetChannel());
    cell->setVisible(true);
}
