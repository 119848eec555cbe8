// The cells of a matrix whose channel rows take one socket each (an input
// channel's source, its virtual sound-check input): one cell per row, kept
// on the row and moved along it to the socket that feeds the row, two cells
// wide for a stereo channel. The rows are made for the cells and belong to
// the matrix; the cells come from and go back to its pool. GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/PatchingMatrixTypes.h"

#include <QMap>
#include <QPointer>

class cChannelIORow;
class cIOCell;
class cIORow;
class cQuickMatrix;
class cSocketProxy;

class cMatrixRowCells
{
public:
    explicit cMatrixRowCells(cQuickMatrix &matrix) : mMatrix(matrix) {}
    cMatrixRowCells(const cMatrixRowCells &) = delete;
    cMatrixRowCells &operator=(const cMatrixRowCells &) = delete;

    // Makes the channel rows of `group` for the matrix's type, each with
    // its cell placed where the row's patch is; the rows made are returned
    // so that the matrix can follow them.
    QList<cChannelIORow *> Create(ePatchScreenGroupings group);
    // Every cell back to the pool; the rows go (deferred), since a signal
    // of theirs may be on its way.
    void Cleanup();
    // Moves the row's cell to the socket that now feeds the row, or hides
    // it; false for a row without a cell.
    bool Place(cIORow *row, bool assigned);
    // The socket a row's cell shows; null while it is hidden.
    cSocketProxy *Shown(cIORow *row) const;
    cIOCell *CellOf(ePatchScreenGroupings group, int rowNumber) const;
    int Count() const { return mCells.size(); }

private:
    struct sCellOfRow
    {
        cChannelIORow *mRow = nullptr;
        int mNumber = 0;
        QPointer<cIOCell> mCell;
        QPointer<cSocketProxy> mShown;
    };

    void Place(sCellOfRow &entry, bool assigned);

    cQuickMatrix &mMatrix;
    QMap<cIORow *, sCellOfRow> mCells;
};
