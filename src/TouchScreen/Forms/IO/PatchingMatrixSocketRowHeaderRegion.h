// Row headers whose rows are the input sockets of one location (the rows
// of the tie-line matrix), drawn as numbered socket cells. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"

#include <QHash>

class cSocketProxy;

class cPatchingMatrixSocketRowHeaderRegion : public cPatchingMatrixRowHeaderRegion
{
    Q_OBJECT
public:
    cPatchingMatrixSocketRowHeaderRegion(double cellSize, cSocket::eSocketLocation location, ePatchingMatrixType type,
                                         QQuickItem *parent);
    ~cPatchingMatrixSocketRowHeaderRegion() override;

    QString Title() const;

public slots:
    void CleanupCells() override;
    void CreateCells() override;
    void UpdateHeaderForPortB();
    cIORow *RowFromRowNumber(int number) const override;
    cIORow *RowFromData(QObject *object) const override;
    int RowNumberFromRow(cIORow *row) const override;
    void ClearRowMap() override {}

private:
    QHash<cSocketProxy *, int> mRowMap;
    QQuickItem *mGroupHeader = nullptr;
    bool mCardsFollowed = false;
};
