// Row headers whose rows are channels (or PAFL sides): one row cell per
// row, a stereo pair taking one row where the matrix shows pairs as one.
// GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

#include <QHash>

class cPatchingMatrixChannelRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixChannelRowHeaderRegion(double cellSize, ePatchScreenGroupings group, ePatchingMatrixType type,
                                          QQuickItem *parent);
    ~cPatchingMatrixChannelRowHeaderRegion() override;

    // The rows that take a line of the grid (hidden right halves do not).
    int GetShownRowCount() const { return mShownRows; }

public slots:
    void CleanupCells() override;
    void CreateCells() override;
    cIORow *RowFromRowNumber(int number) const override;
    cIORow *RowFromData(QObject *object) const override;
    int RowNumberFromRow(cIORow *row) const override;
    void ClearRowMap() override;

private:
    QHash<QObject *, int> mRowMap;
    int mShownRows = 0;
};
