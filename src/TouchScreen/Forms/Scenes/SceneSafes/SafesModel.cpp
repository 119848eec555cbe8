#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

#include "TouchScreen/Forms/Scenes/SceneSafes/SafesCellTable.h"

#include <QSet>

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

// Qt finds a child in its parent's list from the front, each time one leaves.
// An area holds tens of thousands of cells, and those a rebuild drops are
// mostly the ones the last rebuilds appended: a few thousand of them leaving
// one by one would walk nearly the whole list each. A child taken from the
// front of the list is found at once, so every child up to the last one
// leaving is taken off the front, and those that stay are put back at the
// end in the order they had.
void cSafesModel::TakeOutOfChildren(const std::vector<cSceneSafeCell *> &leaving)
{
    // Fewer leave than it pays to move all the others for.
    if (leaving.size() < TAKE_IN_ONE_WALK_FROM)
        return;
    QSet<QObject *> out;
    out.reserve(int(leaving.size()));
    for (cSceneSafeCell *cell : leaving)
        out.insert(cell);
    const QObjectList children = this->children();
    int last = children.size() - 1;
    while (last >= 0 && !out.contains(children.at(last)))
        --last;
    for (int i = 0; i <= last; ++i)
    {
        QObject *child = children.at(i);
        child->setParent(nullptr);
        if (!out.contains(child))
            child->setParent(this);
    }
}
