/*
 * Builds row headers on two levels: a row object for each output of a present FX unit, but a
 * single cell per unit that spans its rows. The rows go into the list that the base class owns and
 * deletes, and the cells only point to them. CreateCells appends to that list, so it must be empty
 * beforehand; the base's rebuild handlers call DeleteRows first.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixRackFXRowHeaderRegion.h"

#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"

cPatchingMatrixRackFXRowHeaderRegion::cPatchingMatrixRackFXRowHeaderRegion(double cellSize,
                                                                           ePatchScreenGroupings group,
                                                                           ePatchingMatrixType type,
                                                                           QQuickItem *parent)
    : cPatchingMatrixRowHeaderRegion(QUrl(QStringLiteral("qrc:/IO/RackFXHeader.qml")), cellSize, group, type, parent,
                                     cSocket::eSocketLocation(cPatchingMatrixRegion::NO_LOCATION))
{
}

cPatchingMatrixRackFXRowHeaderRegion::~cPatchingMatrixRackFXRowHeaderRegion() = default;

void cPatchingMatrixRackFXRowHeaderRegion::CleanupCells()
{
    // The rows stay in the list; only the cells go back to the pool.
    ClearCells();
}

void cPatchingMatrixRackFXRowHeaderRegion::CreateCells()
{
    const cFXRack *rack = cUIManagerHolder::Instance()->GetFXRack();
    QVector<sCell> cells;
    for (int unit = 0; unit < cFXRack::NUMBER_OF_FX_UNITS; ++unit)
    {
        cFXUnit *fx = rack ? rack->GetFXUnit(UBYTE(unit)) : nullptr;
        if (!fx)
            continue;
        cFXUnitIORow *last = nullptr;
        for (int output = 0; output < cFXUnitIORow::NUMBER_OF_FX_OUTS; ++output)
        {
            last = new cFXUnitIORow(fx, output);
            mRows.append(last);
        }
        cells.append({last, unit});
    }
    SetCells("row", {{"output", mType == PATCHING_MATRIX_OUTPUT}}, cells);
    // The height comes from the constants, so it is the same with or without a rack.
    mRowCount = cFXRack::NUMBER_OF_FX_UNITS * cFXUnitIORow::NUMBER_OF_FX_OUTS;
    setWidth(3 * mCellSize);
    setHeight(mRowCount * mCellSize);
}

cIORow *cPatchingMatrixRackFXRowHeaderRegion::RowFromRowNumber(int number) const
{
    return number >= 0 && number < mRows.size() ? mRows[number] : nullptr;
}

int cPatchingMatrixRackFXRowHeaderRegion::RowNumberFromRow(cIORow *row) const
{
    return row ? row->SourceNumber() : -1;
}
