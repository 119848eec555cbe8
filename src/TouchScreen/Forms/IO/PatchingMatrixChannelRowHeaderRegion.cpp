/*
 * Builds the header cells for one group of channel rows and answers lookups between rows, row
 * numbers and data objects. CreateCells fetches the rows, gives each a grid line, hands the cells
 * to the base class and sizes the region. A row number is an index into the full row list, while a
 * grid line counts shown rows only, so the two differ once a row is hidden.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixChannelRowHeaderRegion.h"

#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

cPatchingMatrixChannelRowHeaderRegion::cPatchingMatrixChannelRowHeaderRegion(double cellSize,
                                                                             ePatchScreenGroupings group,
                                                                             ePatchingMatrixType type,
                                                                             QQuickItem *parent)
    : cPatchingMatrixRowHeaderRegion(QUrl(QStringLiteral("qrc:/IO/RowHeaderCell.qml")), cellSize, group, type,
                                     parent, cSocket::eSocketLocation(cPatchingMatrixRegion::NO_LOCATION))
{
}

cPatchingMatrixChannelRowHeaderRegion::~cPatchingMatrixChannelRowHeaderRegion() = default;

void cPatchingMatrixChannelRowHeaderRegion::CleanupCells()
{
    cPatchingMatrixRowHeaderRegion::CleanupCells();
}

void cPatchingMatrixChannelRowHeaderRegion::CreateCells()
{
    mRows = cPatchingMatrixRegion::GetChannelsForTab(mGroup, mType,
                                                     cSocket::eSocketLocation(cPatchingMatrixRegion::NO_LOCATION));
    int shown = 0;
    QVector<sCell> cells;
    cells.reserve(mRows.size());
    for (int k = 0; k < mRows.size(); ++k)
    {
        cIORow *row = mRows[k];
        // If two rows shared a data object, the later one would replace the earlier in the map.
        mRowMap.insert(row->raw(), k);
        cells.append({row, shown});
        if (row->Visible() || mType == PATCHING_MATRIX_OUTPUT)
            ++shown;
    }
    SetCells("row", RowCellProperties(), cells);
    mShownRows = shown;
    // Counts hidden rows too, unlike the height and the title, which use the shown count.
    mRowCount = mRows.size();
    if (QQuickItem *title =
            CreateItem(QUrl(QStringLiteral("qrc:/IO/ChannelGroupHeader.qml")),
                       {{"titleText", cIORow::GetChannelTypeName(mGroup)}, {"heightInCells", shown}}))
        mFurtherItems.append(title);
    setWidth(3 * mCellSize);
    setHeight(shown * mCellSize);
}

cIORow *cPatchingMatrixChannelRowHeaderRegion::RowFromRowNumber(int number) const
{
    return number >= 0 && number < mRows.size() ? mRows[number] : nullptr;
}

cIORow *cPatchingMatrixChannelRowHeaderRegion::RowFromData(QObject *object) const
{
    // An unknown object gives -1, which RowFromRowNumber turns into null.
    const int index = mRowMap.value(object, -1);
    return RowFromRowNumber(index);
}

int cPatchingMatrixChannelRowHeaderRegion::RowNumberFromRow(cIORow *row) const
{
    return mRows.indexOf(row);
}

void cPatchingMatrixChannelRowHeaderRegion::ClearRowMap()
{
    mRowMap.clear();
}
