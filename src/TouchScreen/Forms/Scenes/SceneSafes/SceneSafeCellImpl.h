// The concrete cell of one safes area, at the crossing of one column header
// and one row header, and the helpers a model uses to finish its header
// trees before it builds the cells over their leaves. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPointer>
#include <QVector>

// One instance per area, over the area's column and row type enumerations.
template <typename ColumnType, typename RowType>
class cSceneSafeCellImpl : public cSceneSafeCell
{
public:
    // The cell of a leaf column header and a leaf row header.
    cSceneSafeCellImpl(cSceneSafeColumnHeader *column, cSceneSafeRowHeader *row, bool exists,
                       QObject *parent)
        : cSceneSafeCell(QString(), exists, parent), mColumnHeader(column), mRowHeader(row)
    {
    }
    // A cell one level above others along the columns or along the rows;
    // its existence and flags follow from those cells.
    cSceneSafeCellImpl(cSceneSafeColumnHeader *column, cSceneSafeRowHeader *row, const NodeList &children,
                       eOrientation orientation, QObject *parent)
        : cSceneSafeCell(QString(), children, orientation, true, parent), mColumnHeader(column),
          mRowHeader(row)
    {
    }
    ~cSceneSafeCellImpl() override
    {
        if (mColumnHeader)
            mColumnHeader->removeChild(this);
        if (mRowHeader)
            mRowHeader->removeChild(this);
    }

    cSceneSafeColumnHeader *columnHeader() const override { return mColumnHeader; }
    cSceneSafeRowHeader *rowHeader() const override { return mRowHeader; }
    // A header already destroyed cannot be asked; such a cell stays hidden.
    bool rowCellsVisible() const override { return exists() && mRowHeader && mRowHeader->cellsVisible(); }
    bool columnCellsVisible() const override
    {
        return exists() && mColumnHeader && mColumnHeader->cellsVisible();
    }

private:
    QPointer<cSceneSafeColumnHeader> mColumnHeader;
    QPointer<cSceneSafeRowHeader> mRowHeader;
};

// Appends, depth first in child order, every header of the subtree that has
// no live child headers.
void CollectLeafHeaders(cSceneSafeHeader *header, QVector<cSceneSafeHeader *> &leaves);

// Finishes a freshly built header tree: chains the siblings, works out which
// headers are unfolded all the way up, lays the tree out from its top header
// and returns its leaves, over which the cells are built.
QVector<cSceneSafeHeader *> SetupHeaderTree(cSceneSafeHeader *root);
