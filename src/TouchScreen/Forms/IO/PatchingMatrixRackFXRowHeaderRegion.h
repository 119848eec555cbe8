// Row headers of the rack's FX units: one cell per unit, two rows high,
// one row per FX output. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

class cPatchingMatrixRackFXRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixRackFXRowHeaderRegion(double cellSize, ePatchScreenGroupings group, ePatchingMatrixType type,
                                         QQuickItem *parent);
    ~cPatchingMatrixRackFXRowHeaderRegion() override;

public slots:
    void CleanupCells() override;
    void CreateCells() override;
    cIORow *RowFromRowNumber(int number) const override;
    cIORow *RowFromData(QObject *) const override { return nullptr; }
    int RowNumberFromRow(cIORow *row) const override;
    void ClearRowMap() override {}
};
