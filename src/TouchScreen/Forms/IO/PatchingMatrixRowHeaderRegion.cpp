/*
 * Owns the row objects of a header region and rebuilds them with their cells when the mixer's
 * configuration changes. Derived classes supply the rows and cells through CreateCells and forget
 * their lookups in ClearRowMap; the two handlers here fix the order of those calls. Input groups
 * follow input changes, and the remaining groups follow mix changes.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

#include "TouchScreen/Forms/IO/IORow.h"

cPatchingMatrixRowHeaderRegion::cPatchingMatrixRowHeaderRegion(QUrl cellComponent, double cellSize,
                                                               ePatchScreenGroupings group, ePatchingMatrixType type,
                                                               QQuickItem *parent,
                                                               cSocket::eSocketLocation rowLocation)
    : cPatchingMatrixHeaderRegion(std::move(cellComponent), cellSize, type, parent), mGroup(group),
      mRowLocation(rowLocation)
{
}

cPatchingMatrixRowHeaderRegion::~cPatchingMatrixRowHeaderRegion()
{
    // The cells that show the rows go before them.
    DeleteCells();
    qDeleteAll(mRows);
    mRows.clear();
}

void cPatchingMatrixRowHeaderRegion::CleanupCells()
{
    ClearCells();
    for (QObject *item : mFurtherItems)
        item->deleteLater();
    mFurtherItems.clear();
}

void cPatchingMatrixRowHeaderRegion::CreateCells()
{
}

cPatchingMatrixHeaderRegion::tCellProperties cPatchingMatrixRowHeaderRegion::RowCellProperties() const
{
    // The x value moves each cell one cell size to the right within the region.
    return {{"output", mType == PATCHING_MATRIX_OUTPUT}, {"x", mCellSize}};
}

void cPatchingMatrixRowHeaderRegion::DeleteRows()
{
    // Deletion waits for the event loop, because cells still point to these rows until the caller
    // clears them.
    for (cIORow *row : mRows)
        row->deleteLater();
    mRows.clear();
}

void cPatchingMatrixRowHeaderRegion::InputConfigurationChanged()
{
    if (!PatchingMatrixTypes::IsInputGroup(mGroup))
        return;
    DeleteRows();
    CleanupCells();
    ClearRowMap();
    CreateCells();
    // Sent last, so that listeners find the new rows and not the ones awaiting deletion.
    emit RowsRebuilt();
}

void cPatchingMatrixRowHeaderRegion::MixerConfigurationChanged()
{
    if (PatchingMatrixTypes::IsInputGroup(mGroup))
        return;
    DeleteRows();
    // The row cells of a changed mix configuration are not kept for reuse.
    DeleteCells();
    ClearRowMap();
    // The cells are already gone by now; this call is for whatever else the region's own cleanup
    // removes, such as the further items.
    CleanupCells();
    CreateCells();
    emit RowsRebuilt();
}
