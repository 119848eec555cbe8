#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesCellTable.h"

cSafesModel::cSafesModel(QObject *parent) : QObject(parent), mCellTable(std::make_unique<sSafesCellTable>())
{
    // Made before any other connection, so that whoever follows the signal
    // already gets the new table.
    connect(this, &cSafesModel::cellsChanged, this, [this]() { mCellTableStale = true; });
}

cSafesModel::~cSafesModel() = default;

const sSafesCellTable &cSafesModel::CellTable() const
{
    if (mCellTableStale)
    {
        mCellTable->Build(cells());
        mCellTableStale = false;
    }
    return *mCellTable;
}
