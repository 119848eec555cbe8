// The model behind one safes area's grid, written once over the area's
// column and row types. The area builds its two header trees through the
// model's header pool; the model builds a cell for every pair of headers at
// any level (the lattice up to the all cell of the two roots), files the
// leaf cells with the scene-safe manager and hands it all to QML.
//
// A rebuild marks the old trees and cells orphaned, keeps every header and
// cell whose key the new trees reach again (same object, same flags, same
// fold state, same place in the view) and schedules the rest for deletion,
// so nothing of the previous pass goes before control returns to the event
// loop. Each area defines ModelName and StaticExists for its pair of types,
// and its trees in CreateColumns and CreateRows. GUI thread only.
#pragma once

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/NodeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <algorithm>

template <typename ColumnType, typename RowType>
void CreateCell(cSceneSafeColumnHeaderImpl<ColumnType> *column, cSceneSafeRowHeaderImpl<RowType> *row,
                CellModel &cells);

template <typename ColumnType, typename RowType>
class cSafesModelImpl : public cSafesModel
{
public:
    typedef cSceneSafeColumnHeaderImpl<ColumnType> tColumnHeader;
    typedef cSceneSafeRowHeaderImpl<RowType> tRowHeader;
    typedef cSceneSafeCellImpl<ColumnType, RowType> tCell;

    cSafesModelImpl(cUISceneSafeManager *sceneSafeManager, QObject *parent)
        : cSafesModel(parent), mNodeManager(new cNodeManager<ColumnType, RowType>(this)),
          mSceneSafeManager(sceneSafeManager)
    {
        setObjectName(QStringLiteral("cSafesModel %1").arg(ModelName()));
    }
    ~cSafesModelImpl() override
    {
        // The manager may outlive the model: leave no cell filed there.
        for (cSceneSafeCell *cell : qAsConst(mCells))
            Unregister(cell);
        delete mColumns.data();
        delete mRows.data();
        delete mNodeManager;
    }
    cSafesModelImpl(const cSafesModelImpl &) = delete;
    cSafesModelImpl &operator=(const cSafesModelImpl &) = delete;

    // Defined by each area for its own pair of types.
    static QString ModelName();
    static bool StaticExists(ColumnType column, RowType row);

    QString name() const override { return ModelName(); }
    CellModel cells() const override { return mCells; }
    cSceneSafeNode *columns() const override { return mColumns; }
    cSceneSafeNode *rows() const override { return mRows; }
    cSceneSafeCell *allNode() const override { return mAllNode; }

    void Rebuild(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override
    {
        Orphan(mColumns);
        Orphan(mRows);
        mColumns = CreateColumns(channels, surface);
        mRows = CreateRows(channels, surface);
        DropOrphans(mNodeManager->ColumnHeaders());
        DropOrphans(mNodeManager->RowHeaders());
        CreateModel();
        emit columnsChanged();
        emit rowsChanged();
        emit cellsChanged();
    }
    QString CellName(const QString &hash) const override
    {
        const cSceneSafeCell *cell = mCells.value(hash);
        return cell != nullptr ? cell->name() : QString();
    }

    // The cells over the current trees; a rebuild runs it.
    void CreateModel()
    {
        const QVector<cSceneSafeHeader *> columns = Leaves(mColumns);
        const QVector<cSceneSafeHeader *> rows = Leaves(mRows);
        for (cSceneSafeCell *cell : qAsConst(mCells))
            cell->markOrphaned();
        for (cSceneSafeHeader *column : columns)
            for (cSceneSafeHeader *row : rows)
                CreateCell<ColumnType, RowType>(static_cast<tColumnHeader *>(column), static_cast<tRowHeader *>(row),
                                                mCells);
        for (auto cell = mCells.begin(); cell != mCells.end();)
        {
            if (!(*cell)->isOrphaned())
            {
                ++cell;
                continue;
            }
            Unregister(*cell);
            (*cell)->deleteLater();
            cell = mCells.erase(cell);
        }
        FindAllNode();
        // Most cells of a rebuild are in place already.
        for (cSceneSafeCell *cell : qAsConst(mCells))
        {
            if (cell->parent() != this)
                cell->setParent(this);
            cSceneSafeRowHeader *row = cell->rowHeader();
            if (row != nullptr && !row->hasChild(cell))
                row->addChild(cell);
            cSceneSafeColumnHeader *column = cell->columnHeader();
            if (column != nullptr && !column->hasChild(cell))
                column->addChild(cell);
            Register(cell);
        }
    }

protected:
    // The area's trees, every header asked of the pool; the root is returned.
    virtual tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                         const cSurfaceHardwareDiscoveryBase &surface) = 0;
    virtual tRowHeader *CreateRows(const cChannelProxyManager &channels,
                                   const cSurfaceHardwareDiscoveryBase &surface) = 0;

    cNodeManager<ColumnType, RowType> &Nodes() { return *mNodeManager; }

private:
    static void Orphan(cSceneSafeHeader *header)
    {
        if (header == nullptr)
            return;
        header->markOrphaned();
        for (cSceneSafeHeader *child : header->ChildHeaders())
            Orphan(child);
    }
    template <typename Base>
    void DropOrphans(QHash<QString, Base *> &pool)
    {
        for (auto entry = pool.begin(); entry != pool.end();)
        {
            Base *header = *entry;
            if (!header->isOrphaned())
            {
                ++entry;
                continue;
            }
            // A column group is the QObject parent of its columns: one kept
            // under another group has moved already, one kept as a root
            // would go with the group.
            for (cSceneSafeHeader *child : header->ChildHeaders())
                if (!child->isOrphaned() && child->parent() == header)
                    child->setParent(this);
            header->deleteLater();
            entry = pool.erase(entry);
        }
    }
    // An empty group has no lines, so no cells.
    static QVector<cSceneSafeHeader *> Leaves(cSceneSafeHeader *root)
    {
        QVector<cSceneSafeHeader *> leaves = SetupHeaderTree(root);
        leaves.erase(std::remove_if(leaves.begin(), leaves.end(),
                                    [](const cSceneSafeHeader *leaf) { return leaf->hasChildren(); }),
                     leaves.end());
        return leaves;
    }
    void FindAllNode()
    {
        for (cSceneSafeCell *cell : qAsConst(mCells))
        {
            if (cell->isAllCell() || (cell->columnParent() == nullptr && cell->rowParent() == nullptr))
            {
                mAllNode = cell;
                cell->setAllCell(true);
                emit allNodeChanged();
                return;
            }
        }
        ERR_TRACE("All cell not found");
        // The cell it named may have been dropped in this pass.
        if (mAllNode != nullptr)
        {
            mAllNode = nullptr;
            emit allNodeChanged();
        }
    }
    // Leaf cells only: group cells are reached through the tree. An area
    // the manager keeps no table for (one made for a test) files nothing.
    void Register(cSceneSafeCell *cell) { File(cell, true); }
    void Unregister(cSceneSafeCell *cell) { File(cell, false); }
    void File(cSceneSafeCell *cell, bool filed)
    {
        if constexpr (cUISceneSafeManager::KeepsArea<ColumnType, RowType>())
        {
            const auto *column = static_cast<const tColumnHeader *>(cell->columnHeader());
            const auto *row = static_cast<const tRowHeader *>(cell->rowHeader());
            if (mSceneSafeManager == nullptr || !cell->children().isEmpty() || column == nullptr || row == nullptr)
                return;
            if (filed)
                mSceneSafeManager->RegisterCell(column->GetType(), column->GetNumber(), row->GetType(),
                                                row->GetNumber(), cell);
            else
                mSceneSafeManager->UnregisterCell(column->GetType(), column->GetNumber(), row->GetType(),
                                                  row->GetNumber(), cell);
        }
        else
        {
            (void)cell;
            (void)filed;
        }
    }

    cNodeManager<ColumnType, RowType> *mNodeManager;
    QPointer<tColumnHeader> mColumns;
    QPointer<tRowHeader> mRows;
    QPointer<cSceneSafeCell> mAllNode;
    QPointer<cUISceneSafeManager> mSceneSafeManager;
    CellModel mCells;
};

template <typename ColumnType, typename RowType>
QVector<cSceneSafeNode *> CreateParentCells(cSceneSafeCell *cell, CellModel &cells);

// The cell of the two headers, made when the table has none; it becomes the
// parent, along the orientation, of every node in children.
template <typename ColumnType, typename RowType>
cSceneSafeNode *GetOrCreateCell(cSceneSafeColumnHeaderImpl<ColumnType> *column, cSceneSafeRowHeaderImpl<RowType> *row,
                                cSceneSafeNode::eOrientation orientation, CellModel &cells,
                                const QVector<cSceneSafeNode *> &children)
{
    const QString key = HashHeaderPair(column, row);
    if (cSceneSafeCell *cell = cells.value(key))
    {
        for (cSceneSafeNode *child : children)
        {
            if (orientation == cSceneSafeNode::Row)
                child->setRowParentNode(cell);
            else
                child->setColumnParentNode(cell);
            cell->addChild(child);
        }
        // Met again in this pass: its parents are already walked. Met for
        // the first time, its parents are found anew: the old ones may be
        // on their way out, and a cell still linked to one would not be
        // taken for the all cell.
        if (cell->isOrphaned())
        {
            cell->adopt();
            cell->setColumnParentNode(nullptr);
            cell->setRowParentNode(nullptr);
            CreateParentCells<ColumnType, RowType>(cell, cells);
        }
        return cell;
    }
    typedef cSceneSafeCellImpl<ColumnType, RowType> tCell;
    cSceneSafeCell *cell =
        children.isEmpty()
            ? static_cast<cSceneSafeCell *>(new tCell(column, row,
                                                      cSafesModelImpl<ColumnType, RowType>::StaticExists(
                                                          column->GetType(), row->GetType()),
                                                      nullptr))
            : new tCell(column, row, children, orientation, nullptr);
    cells.insert(key, cell);
    CreateParentCells<ColumnType, RowType>(cell, cells);
    return cell;
}

// Links the cell to the cells of the groups above its two headers, making
// them as needed; returns them, the column one first.
template <typename ColumnType, typename RowType>
QVector<cSceneSafeNode *> CreateParentCells(cSceneSafeCell *cell, CellModel &cells)
{
    typedef cSceneSafeColumnHeaderImpl<ColumnType> tColumnHeader;
    typedef cSceneSafeRowHeaderImpl<RowType> tRowHeader;
    QVector<cSceneSafeNode *> parents;
    auto *column = static_cast<tColumnHeader *>(cell->columnHeader());
    auto *row = static_cast<tRowHeader *>(cell->rowHeader());
    if (column == nullptr || row == nullptr)
        return parents;
    // A group the new trees dropped is on its way out: no cells for it.
    auto *columnGroup = static_cast<tColumnHeader *>(column->columnParentNode());
    if (columnGroup != nullptr && !columnGroup->isOrphaned())
    {
        cSceneSafeNode *parent = GetOrCreateCell<ColumnType, RowType>(columnGroup, row, cSceneSafeNode::Column, cells,
                                                                      QVector<cSceneSafeNode *>{cell});
        cell->setColumnParentNode(parent);
        parents.append(parent);
    }
    auto *rowGroup = static_cast<tRowHeader *>(row->rowParentNode());
    if (rowGroup != nullptr && !rowGroup->isOrphaned())
    {
        cSceneSafeNode *parent = GetOrCreateCell<ColumnType, RowType>(column, rowGroup, cSceneSafeNode::Row, cells,
                                                                      QVector<cSceneSafeNode *>{cell});
        cell->setRowParentNode(parent);
        parents.append(parent);
    }
    return parents;
}

// The cell of a leaf column and a leaf row, linked into both headers.
template <typename ColumnType, typename RowType>
void CreateCell(cSceneSafeColumnHeaderImpl<ColumnType> *column, cSceneSafeRowHeaderImpl<RowType> *row,
                CellModel &cells)
{
    if (row->hasChildren() || column->hasChildren())
    {
        ERR_TRACE("CreateCell on non-leaf headers: %s, %s", column->name().toLocal8Bit().constData(),
                  row->name().toLocal8Bit().constData());
        return;
    }
    cSceneSafeNode *cell =
        GetOrCreateCell<ColumnType, RowType>(column, row, cSceneSafeNode::Column, cells, QVector<cSceneSafeNode *>());
    if (!row->hasChild(cell))
        row->addChild(cell);
    if (!column->hasChild(cell))
        column->addChild(cell);
}
