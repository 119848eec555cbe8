// Small safes areas for the tree's tests: header classes of one test area
// (keys and parent accessors as an area's own headers have them), an event
// filter that counts the recomputes a node receives, and a 2 x 2 area built
// the way a safes model links its headers and cells.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QVector>

#include <memory>

namespace SafesArea
{
enum class eColumn
{
    Level = 0
};
enum class eRow
{
    Channel = 0
};
typedef cSceneSafeCellImpl<eColumn, eRow> tCell;

inline QString GroupKey(const NodeList &children)
{
    QString key = QStringLiteral("_");
    for (cSceneSafeNode *child : children)
        key += static_cast<cSceneSafeHeader *>(child)->hash();
    return key;
}

class cColumnHeader : public cSceneSafeColumnHeader
{
public:
    cColumnHeader(const QString &name, UBYTE number, QObject *parent)
        : cSceneSafeColumnHeader(QString(name), QString(name), parent), mKey(HashHeaderData(0, number))
    {
    }
    cColumnHeader(const QString &name, NodeList children, QObject *parent)
        : cSceneSafeColumnHeader(QString(name), QString(name), children, Column, true, parent),
          mKey(GroupKey(children))
    {
    }
    QString hash() const override { return mKey; }
    cSceneSafeHeader *parentHeader() const override { return qobject_cast<cSceneSafeHeader *>(columnParent()); }
    cSceneSafeNode *columnParentNode() const override { return columnParent(); }

private:
    QString mKey;
};

class cRowHeader : public cSceneSafeRowHeader
{
public:
    cRowHeader(const QString &name, UBYTE number, QObject *parent)
        : cSceneSafeRowHeader(QString(name), QString(name), parent), mKey(HashHeaderData(1, number))
    {
    }
    cRowHeader(const QString &name, NodeList children, QObject *parent)
        : cSceneSafeRowHeader(QString(name), QString(name), children, Row, true, parent),
          mKey(GroupKey(children))
    {
    }
    QString hash() const override { return mKey; }
    cSceneSafeHeader *parentHeader() const override { return qobject_cast<cSceneSafeHeader *>(rowParent()); }
    cSceneSafeNode *rowParentNode() const override { return rowParent(); }

private:
    QString mKey;
};

// Counts, per watched object, the recompute events (1001 to 1016) delivered
// to it, and keeps their order.
class cRecomputeCounter : public QObject
{
public:
    void Watch(QObject *object) { object->installEventFilter(this); }
    int Count(QObject *object, int type) const { return mSeen.value(object).count(type); }
    int Total(QObject *object) const { return mSeen.value(object).size(); }
    QVector<int> Seen(QObject *object) const { return mSeen.value(object); }
    void Clear() { mSeen.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const int type = int(event->type());
        if (type >= QEvent::User + 1 && type <= QEvent::User + 16)
            mSeen[watched].append(type);
        return false;
    }

private:
    QHash<QObject *, QVector<int>> mSeen;
};

// Enough turns for a change to climb the deepest tree of these tests.
inline void RunPosted()
{
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::sendPostedEvents();
}

// Two column leaves under a column root, two row leaves under a row root,
// a leaf cell at each leaf crossing, the cells above them and the all-cell,
// each header holding the cells of its line: as a safes model builds it.
struct sSmallArea
{
    QObject owner;
    cColumnHeader *column[2] = {};
    cRowHeader *row[2] = {};
    cColumnHeader *columnRoot = nullptr;
    cRowHeader *rowRoot = nullptr;
    tCell *leaf[2][2] = {};     // [column][row]
    tCell *rowCell[2] = {};     // (column root, row j) over leaf[*][j]
    tCell *columnCell[2] = {};  // (column i, row root) over leaf[i][*]
    tCell *allCell = nullptr;

    sSmallArea()
    {
        for (int i = 0; i < 2; ++i)
        {
            column[i] = new cColumnHeader(QStringLiteral("Column %1").arg(i), UBYTE(i), &owner);
            row[i] = new cRowHeader(QStringLiteral("Row %1").arg(i), UBYTE(i), &owner);
        }
        NodeList columns{column[0], column[1]};
        NodeList rows{row[0], row[1]};
        columnRoot = new cColumnHeader(QStringLiteral("All Columns"), columns, &owner);
        rowRoot = new cRowHeader(QStringLiteral("All Rows"), rows, &owner);
        SetupHeaderTree(columnRoot);
        SetupHeaderTree(rowRoot);
        for (int i = 0; i < 2; ++i)
        {
            for (int j = 0; j < 2; ++j)
                leaf[i][j] = Line(new tCell(column[i], row[j], true, nullptr));
        }
        for (int j = 0; j < 2; ++j)
            rowCell[j] = Line(new tCell(columnRoot, row[j], NodeList{leaf[0][j], leaf[1][j]},
                                        cSceneSafeNode::Column, nullptr));
        for (int i = 0; i < 2; ++i)
            columnCell[i] = Line(new tCell(column[i], rowRoot, NodeList{leaf[i][0], leaf[i][1]},
                                           cSceneSafeNode::Row, nullptr));
        allCell = Line(new tCell(columnRoot, rowRoot, NodeList{columnCell[0], columnCell[1]},
                                 cSceneSafeNode::Column, nullptr));
        for (int j = 0; j < 2; ++j)
        {
            allCell->addChild(rowCell[j]);
            rowCell[j]->setRowParentNode(allCell);
        }
        allCell->setAllCell(true);
        ReparentCells();
        RunPosted();
    }

    tCell *Line(tCell *cell)
    {
        cell->columnHeader()->addChild(cell);
        cell->rowHeader()->addChild(cell);
        return cell;
    }

    // The model owns every cell once the area is built.
    void ReparentCells()
    {
        for (int i = 0; i < 2; ++i)
        {
            rowCell[i]->setParent(&owner);
            columnCell[i]->setParent(&owner);
            for (int j = 0; j < 2; ++j)
                leaf[i][j]->setParent(&owner);
        }
        allCell->setParent(&owner);
    }

    // Every node of the area, headers first.
    QVector<cSceneSafeNode *> All() const
    {
        QVector<cSceneSafeNode *> nodes{columnRoot, rowRoot, column[0], column[1], row[0], row[1], allCell};
        for (int i = 0; i < 2; ++i)
        {
            nodes << rowCell[i] << columnCell[i];
            for (int j = 0; j < 2; ++j)
                nodes << leaf[i][j];
        }
        return nodes;
    }
};
} // namespace SafesArea
