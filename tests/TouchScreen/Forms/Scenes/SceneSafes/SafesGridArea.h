// A safes area laid out as a plain grid for the grid item's tests: column
// lines over row lines under their roots, a cell at every crossing, and
// optionally the first column line a group over two leaves (folded, its
// cells over theirs), built the way a safes model links headers and cells.
#pragma once

#include "SafesArea.h"
#include "SafesScreenAreas.h"

#include <QHash>
#include <QTest>
#include <QVector>

#include <memory>

namespace SafesGridArea
{
using SafesArea::cColumnHeader;
using SafesArea::cRowHeader;
using SafesArea::tCell;

// Twice a 200 ms move or fade, with room for a loaded machine.
inline void WaitForAnimations()
{
    QTest::qWait(400);
}

struct sGridArea
{
    QObject owner;
    QVector<cColumnHeader *> columns; // the root's column lines, left to right
    QVector<cRowHeader *> rows;       // the root's row lines, top to bottom
    cColumnHeader *pair = nullptr;    // with `grouped`: columns[0], over pairLeaves
    cColumnHeader *pairLeaves[2] = {};
    cColumnHeader *columnRoot = nullptr;
    cRowHeader *rowRoot = nullptr;
    QHash<QString, tCell *> byKey;
    std::unique_ptr<SafesScreenAreas::cTestModel> model;

    sGridArea(int columnLines, int rowLines, bool grouped = false)
    {
        NodeList topColumns;
        for (int i = 0; i < columnLines; ++i)
        {
            if (i == 0 && grouped)
            {
                pairLeaves[0] = new cColumnHeader(QStringLiteral("Left"), UBYTE(100), &owner);
                pairLeaves[1] = new cColumnHeader(QStringLiteral("Right"), UBYTE(101), &owner);
                pair = new cColumnHeader(QStringLiteral("Pair"), NodeList{pairLeaves[0], pairLeaves[1]}, &owner);
                columns.append(pair);
            }
            else
                columns.append(new cColumnHeader(QStringLiteral("Column %1").arg(i), UBYTE(i), &owner));
            topColumns.append(columns.last());
        }
        NodeList topRows;
        for (int j = 0; j < rowLines; ++j)
        {
            rows.append(new cRowHeader(QStringLiteral("Row %1").arg(j), UBYTE(j), &owner));
            topRows.append(rows.last());
        }
        columnRoot = new cColumnHeader(QStringLiteral("All Columns"), topColumns, &owner);
        rowRoot = new cRowHeader(QStringLiteral("All Rows"), topRows, &owner);
        SetupHeaderTree(columnRoot);
        SetupHeaderTree(rowRoot);
        for (cRowHeader *row : rows)
        {
            for (cColumnHeader *column : columns)
            {
                if (column != pair)
                {
                    Line(new tCell(column, row, true, nullptr));
                    continue;
                }
                tCell *left = Line(new tCell(pairLeaves[0], row, true, nullptr));
                tCell *right = Line(new tCell(pairLeaves[1], row, true, nullptr));
                Line(new tCell(pair, row, NodeList{left, right}, cSceneSafeNode::Column, nullptr));
            }
        }
        for (tCell *cell : byKey)
            cell->setParent(&owner);
        CellModel cells;
        for (auto it = byKey.begin(); it != byKey.end(); ++it)
            cells.insert(it.key(), it.value());
        model = std::make_unique<SafesScreenAreas::cTestModel>(QStringLiteral("Grid"), true, columnRoot, rowRoot,
                                                               cells, nullptr);
        SafesArea::RunPosted();
    }

    tCell *Line(tCell *cell)
    {
        cell->columnHeader()->addChild(cell);
        cell->rowHeader()->addChild(cell);
        byKey.insert(HashHeaderPair(cell->columnHeader(), cell->rowHeader()), cell);
        return cell;
    }

    tCell *At(cSceneSafeHeader *column, cSceneSafeHeader *row) const
    {
        return byKey.value(HashHeaderPair(static_cast<cSceneSafeColumnHeader *>(column),
                                          static_cast<cSceneSafeRowHeader *>(row)));
    }
    tCell *At(int column, int row) const { return At(columns[column], rows[row]); }

    // Every cell of the grid to `state` for the global safes, one by one.
    void SetAll(cSceneSafeNode::eSceneSafeOn state)
    {
        for (tCell *cell : byKey)
            cell->setOnGS(state);
        SafesArea::RunPosted();
    }
};
} // namespace SafesGridArea
