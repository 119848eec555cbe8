// Safes areas as the safes screen takes them: a model over the small 2 x 2
// area, a model whose root column spans a single column, and a model with
// no cells (so no all-node), in a list the way the model manager holds it.
#pragma once

#include "SafesArea.h"

#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include <memory>

namespace SafesScreenAreas
{
// Stands in for the real safes areas with fixed ones that a test builds by hand. The model hands
// back what its constructor was given, so the headers and cells have to be wired beforehand, which
// the two structs here and the small 2 x 2 area do. The headers and cells are only pointed to and
// this class deletes none of them, so the area must outlive any use of the model. The three-area
// struct puts three such models in one list.
class cTestModel : public cSafesModel
{
public:
    cTestModel(const QString &name, bool shouldShow, cSceneSafeHeader *columns, cSceneSafeHeader *rows,
               CellModel cells, cSceneSafeCell *all)
        : cSafesModel(nullptr), mName(name), mShouldShow(shouldShow), mColumns(columns), mRows(rows), mCells(cells),
          mAll(all)
    {
    }
    QString name() const override { return mName; }
    bool shouldShow() const override { return mShouldShow; }
    // The areas are fixed: nothing to rebuild.
    void Rebuild(const cChannelProxyManager &, const cSurfaceHardwareDiscoveryBase &) override {}
    QString CellName(const QString &) const override { return QString(); }
    cSceneSafeNode *columns() const override { return mColumns; }
    cSceneSafeNode *rows() const override { return mRows; }
    CellModel cells() const override { return mCells; }
    cSceneSafeCell *allNode() const override { return mAll; }
    // As a rebuild that changes the cells ends.
    void SetCells(const CellModel &cells)
    {
        // The new cells are stored before the signal goes out, so a slot that reads cells() gets
        // the new set. The all-node and the two roots stay those of the constructor.
        mCells = cells;
        emit cellsChanged();
    }

private:
    QString mName;
    bool mShouldShow;
    cSceneSafeHeader *mColumns;
    cSceneSafeHeader *mRows;
    CellModel mCells;
    cSceneSafeCell *mAll;
};

// One column leaf under the column root, two rows: the row headers alone
// carry the state.
struct sOneColumnArea
{
    // Parent given to every header and cell below; as a QObject it deletes its children, so the
    // raw pointers are good for as long as this struct lives.
    QObject owner;
    SafesArea::cColumnHeader *column = nullptr;
    SafesArea::cRowHeader *row[2] = {};
    SafesArea::cColumnHeader *columnRoot = nullptr;
    SafesArea::cRowHeader *rowRoot = nullptr;
    SafesArea::tCell *leaf[2] = {};
    SafesArea::tCell *rowCell[2] = {};
    SafesArea::tCell *columnCell = nullptr;
    SafesArea::tCell *allCell = nullptr;

    // Builds from the leaves up, because each constructor takes its children ready made: single
    // headers, then the roots over them, then leaf cells, line cells and the all cell.
    sOneColumnArea()
    {
        column = new SafesArea::cColumnHeader(QStringLiteral("Preamp"), 0, &owner);
        for (int j = 0; j < 2; ++j)
            row[j] = new SafesArea::cRowHeader(QStringLiteral("Socket %1").arg(j + 1), UBYTE(j), &owner);
        columnRoot = new SafesArea::cColumnHeader(QStringLiteral("All Columns"), NodeList{column}, &owner);
        rowRoot = new SafesArea::cRowHeader(QStringLiteral("All Rows"), NodeList{row[0], row[1]}, &owner);
        SetupHeaderTree(columnRoot);
        SetupHeaderTree(rowRoot);
        for (int j = 0; j < 2; ++j)
            leaf[j] = Line(new SafesArea::tCell(column, row[j], true, &owner));
        // A row's cell under the column root has one child, since there is a single column:
        // rowCell[1] holds just leaf[1]. The column's cell below holds both leaves.
        for (int j = 0; j < 2; ++j)
            rowCell[j] = Line(new SafesArea::tCell(columnRoot, row[j], NodeList{leaf[j]}, cSceneSafeNode::Column,
                                                   &owner));
        columnCell = Line(new SafesArea::tCell(column, rowRoot, NodeList{leaf[0], leaf[1]}, cSceneSafeNode::Row,
                                               &owner));
        allCell = Line(new SafesArea::tCell(columnRoot, rowRoot, NodeList{columnCell}, cSceneSafeNode::Column,
                                            &owner));
        // The all cell was given only the column's cell, so the two row cells are added afterwards
        // and told of their parent one by one. It ends with three children.
        for (int j = 0; j < 2; ++j)
        {
            allCell->addChild(rowCell[j]);
            rowCell[j]->setRowParentNode(allCell);
        }
        allCell->setAllCell(true);
        SafesArea::RunPosted();
    }

    // Files a cell under both of its headers, which is how a header knows the cells on its line.
    // It returns the same pointer, so a cell can be made, filed and stored in one statement.
    SafesArea::tCell *Line(SafesArea::tCell *cell)
    {
        cell->columnHeader()->addChild(cell);
        cell->rowHeader()->addChild(cell);
        return cell;
    }
};

// Every cell of the 2 x 2 area by a key of its own.
inline CellModel CellsOf(const SafesArea::sSmallArea &area)
{
    // Gives nine entries: two row cells, two column cells, four leaves and the all cell. The leaf
    // of column 1 and row 0 has the key "leaf10".
    CellModel cells;
    for (int i = 0; i < 2; ++i)
    {
        cells.insert(QStringLiteral("row%1").arg(i), area.rowCell[i]);
        cells.insert(QStringLiteral("column%1").arg(i), area.columnCell[i]);
        for (int j = 0; j < 2; ++j)
            cells.insert(QStringLiteral("leaf%1%2").arg(i).arg(j), area.leaf[i][j]);
    }
    cells.insert(QStringLiteral("all"), area.allCell);
    return cells;
}

// "Inputs" (2 x 2), "Sockets" (one column) and "Other" (no cells), shown.
struct sThreeAreas
{
    SafesArea::sSmallArea inputs;
    sOneColumnArea sockets;
    QObject otherOwner;
    SafesArea::cColumnHeader *otherColumnRoot = nullptr;
    SafesArea::cRowHeader *otherRowRoot = nullptr;
    // Declared after the areas and otherOwner, so it is destroyed before them and the headers and
    // cells its models point to are still there at that time.
    QQmlObjectListModel<cSafesModel> models;
    cTestModel *model[3] = {};

    // otherShown changes only what the third model answers to shouldShow(); that model is in the
    // list either way.
    explicit sThreeAreas(bool otherShown = true)
    {
        otherColumnRoot = new SafesArea::cColumnHeader(QStringLiteral("All Columns"), NodeList{}, &otherOwner);
        otherRowRoot = new SafesArea::cRowHeader(QStringLiteral("All Rows"), NodeList{}, &otherOwner);
        model[0] = new cTestModel(QStringLiteral("Inputs"), true, inputs.columnRoot, inputs.rowRoot,
                                  CellsOf(inputs), inputs.allCell);
        // Six entries: two leaves, two row cells, the column's cell and the all cell.
        CellModel socketCells;
        for (int j = 0; j < 2; ++j)
        {
            socketCells.insert(QStringLiteral("leaf%1").arg(j), sockets.leaf[j]);
            socketCells.insert(QStringLiteral("row%1").arg(j), sockets.rowCell[j]);
        }
        socketCells.insert(QStringLiteral("column"), sockets.columnCell);
        socketCells.insert(QStringLiteral("all"), sockets.allCell);
        model[1] = new cTestModel(QStringLiteral("Sockets"), true, sockets.columnRoot, sockets.rowRoot,
                                  socketCells, sockets.allCell);
        // The roots exist but have no children, the cell map is empty and the all-node is null, so
        // a screen showing this area meets the null case.
        model[2] = new cTestModel(QStringLiteral("Other"), otherShown, otherColumnRoot, otherRowRoot, CellModel(),
                                  nullptr);
        models.append(QList<cSafesModel *>{model[0], model[1], model[2]});
    }
};
} // namespace SafesScreenAreas
