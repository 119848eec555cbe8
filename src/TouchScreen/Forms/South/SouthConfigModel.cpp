/*
 * Keeps the edited rows and a log of what was done to them in step. Each edit changes the rows and
 * appends a change with the positions valid at that moment, so replaying the log in order on the
 * former list gives the present one. Changes of a view's own settings come in through its
 * ConfigChanged signal and are logged by the row the view has then. The log grows until
 * AcknowledgeChanges empties it.
 */
#include "TouchScreen/Forms/South/SouthConfigModel.h"

#include "JTNet/Core/Trace.h"

#include <algorithm>

cSouthConfigModel::cSouthConfigModel(const cControlData &controlData)
    : QQmlObjectListModel<cSouthConfigBase>(nullptr), cControlData(controlData)
{
}

// Reads the record from the row itself, so it must run while the view is there: after the insert
// for an add, before the removal for a remove or move.
void cSouthConfigModel::Record(cSouthConfigChange::eTask task, int row, int destination)
{
    const cSouthConfigBase *view = at(row);
    mChanges.append(cSouthConfigChange(task, view != nullptr ? view->GetConfigData() : nullptr, row, destination));
}

void cSouthConfigModel::Follow(cSouthConfigBase *view)
{
    // moveView follows a view a second time; the unique connection keeps one setting change from
    // being logged twice.
    connect(view, &cSouthConfigBase::ConfigChanged, this, &cSouthConfigModel::ConfigChangedSlot, Qt::UniqueConnection);
}

void cSouthConfigModel::insertView(int row, int Type)
{
    if (Type < 0 || Type >= cSouthConfigDataBase::NUMBER_OF_VIEW_TYPES)
    {
        ERR_TRACE("Not a valid south view type");
        emit ConfigModelChanged(false);
        return;
    }
    // In a list of 3, row 9 becomes 3 (append) and row -1 becomes 0.
    row = std::max(0, std::min(row, count()));
    const auto type = cSouthConfigDataBase::eSouthViewType(Type);
    cSouthConfigBase *view =
        cSouthConfigBase::CloneConfig(cSouthConfigDataBase::FactoryCreateConfigData(type), *this, this);
    if (view == nullptr)
        return;
    Follow(view);
    insert(row, view);
    Record(cSouthConfigChange::TASK_ADD, row);
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::removeView(int row)
{
    cSouthConfigBase *view = at(row);
    if (view == nullptr)
    {
        ERR_TRACE("Row out of range %d %d ", row, count());
        // Told as an edit that changed nothing, as a bad type is.
        emit ConfigModelChanged(false);
        return;
    }
    Record(cSouthConfigChange::TASK_REMOVE, row);
    remove(view);
    // QML may still hold it until the event loop comes round.
    view->deleteLater();
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::moveView(int fromRow, int insertionIndex)
{
    if (count() == 0)
        return;
    const int from = std::max(0, std::min(fromRow, count() - 1));
    const int to = std::max(0, std::min(insertionIndex, count()));
    // Inserting before itself or before its lower neighbour leaves the order as it was, so nothing
    // is logged.
    if (to == from || to == from + 1)
        return;
    // The target is counted with the view still in the list, the destination without it. Moving
    // row 1 to insertion index 4 gives destination 3; moving row 3 to index 1 stays 1.
    const int destination = to > from ? to - 1 : to;
    Record(cSouthConfigChange::TASK_MOVE, from, destination);
    cSouthConfigBase *view = at(from);
    remove(view);
    insert(destination, view);
    Follow(view);
    emit ConfigModelChanged(false);
}

void cSouthConfigModel::RemoveAllViews()
{
    // Counting down keeps each position valid on replay: three views log removes at 2, 1 and 0.
    // The rows are cleared only afterwards, because Record still reads them.
    for (int row = count() - 1; row >= 0; --row)
        Record(cSouthConfigChange::TASK_REMOVE, row);
    clear();
}

void cSouthConfigModel::AppendViews(const QList<cSouthConfigBase *> &views)
{
    QList<cSouthConfigBase *> kept;
    for (cSouthConfigBase *view : views)
        if (view != nullptr)
            kept.append(view);
    // Positions continue from the present end: two views added to three rows are logged at 3 and
    // 4. Null views are dropped beforehand so that they leave no gap in the numbering.
    const int first = count();
    for (int k = 0; k < kept.size(); ++k)
    {
        mChanges.append(cSouthConfigChange(cSouthConfigChange::TASK_ADD, kept.at(k)->GetConfigData(), first + k));
        Follow(kept.at(k));
    }
    append(kept);
}

void cSouthConfigModel::ConfigChangedSlot(bool Dirty)
{
    // SetDirty(false) also emits the signal; that marks a view as handled and is no edit.
    if (!Dirty)
        return;
    // The view is known only as the signal's sender, so this slot works only when invoked by a
    // signal, not by a plain call.
    auto *view = qobject_cast<cSouthConfigBase *>(sender());
    if (view == nullptr)
    {
        ERR_TRACE("Not a config");
        return;
    }
    // A configuration that is no row is recorded at -1, which the south
    // form skips; the change still counts as unsaved.
    Record(cSouthConfigChange::TASK_CHANGE, RowOf(view));
    emit ConfigModelChanged(false);
}
