/*
 * Records single edits of a view list and shortens a run of them before it is applied. Compact
 * walks the list in pairs and hands each pair to Merge, which answers with none, one or two
 * changes; Compact calls itself again as long as a pass shortened something. Each change owns its
 * own clone of the record, so copies made while merging share nothing with the list they came
 * from.
 */
#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QStringList>

cSouthConfigChange::cSouthConfigChange(eTask task, const cSouthConfigDataBase *record, int position, int destination)
    : mTask(task), mConfigData(record != nullptr ? record->Clone() : nullptr), mPosition(position),
      mDestination(destination)
{
}

// Goes through the main constructor, which clones the record; the unique_ptr member rules out a
// default copy.
cSouthConfigChange::cSouthConfigChange(const cSouthConfigChange &other)
    : cSouthConfigChange(other.mTask, other.mConfigData.get(), other.mPosition, other.mDestination)
{
}

cSouthConfigChange &cSouthConfigChange::operator=(const cSouthConfigChange &other)
{
    Copy(other);
    return *this;
}

// Defined here because the header only forward-declares the record class, and the unique_ptr needs
// the full type to delete it.
cSouthConfigChange::~cSouthConfigChange() = default;

void cSouthConfigChange::Copy(const cSouthConfigChange &other)
{
    if (&other == this)
        return;
    mTask = other.mTask;
    mPosition = other.mPosition;
    mDestination = other.mDestination;
    mConfigData.reset(other.mConfigData ? other.mConfigData->Clone() : nullptr);
}

cSouthConfigChange cSouthConfigChange::WithRecordOf(const cSouthConfigChange &other) const
{
    return cSouthConfigChange(mTask, other.mConfigData.get(), mPosition, mDestination);
}

QList<cSouthConfigChange> cSouthConfigChange::Merge(const cSouthConfigChange &first, const cSouthConfigChange &second)
{
    // Every merge needs the second change to act on where the first one
    // left its view.
    const int firstEnd = first.mTask == TASK_MOVE ? first.mDestination : first.mPosition;
    // Positions count in the list as it stands when the change is applied, so a move from 1 to 4
    // is continued by a change at 4, not at 1.
    if (second.mPosition == firstEnd)
    {
        switch (first.mTask)
        {
        case TASK_ADD:
            if (second.mTask == TASK_REMOVE)
                return {};
            // Add at 2, then move 2 to 5: a single add at 5, since both count positions without
            // the view.
            if (second.mTask == TASK_MOVE)
                return {cSouthConfigChange(TASK_ADD, first.mConfigData.get(), second.mDestination)};
            if (second.mTask == TASK_CHANGE)
                return {first.WithRecordOf(second)};
            break;
        case TASK_MOVE:
            // The view still stands at its old place if the move is dropped: move 1 to 4, then
            // remove 4, becomes remove 1.
            if (second.mTask == TASK_REMOVE)
                return {cSouthConfigChange(TASK_REMOVE, second.mConfigData.get(), first.mPosition)};
            if (second.mTask == TASK_MOVE)
                return {cSouthConfigChange(TASK_MOVE, first.mConfigData.get(), first.mPosition, second.mDestination)};
            break;
        case TASK_CHANGE:
            if (second.mTask == TASK_REMOVE || second.mTask == TASK_CHANGE)
                return {second};
            break;
        // After a remove the position belongs to another view, so nothing can be joined.
        case TASK_REMOVE: break;
        }
    }
    return {first, second};
}

QList<cSouthConfigChange> cSouthConfigChange::Compact(const QList<cSouthConfigChange> &changes)
{
    QList<cSouthConfigChange> result;
    bool merged = false;
    int i = 0;
    for (; i + 1 < changes.size(); i += 2)
    {
        const QList<cSouthConfigChange> pair = Merge(changes.at(i), changes.at(i + 1));
        merged = merged || pair.size() < 2;
        result.append(pair);
    }
    // With an odd number of changes the last has no partner and is passed on as it is.
    if (i < changes.size())
        result.append(changes.at(i));
    // Ends because each merging pass leaves a shorter list. Merging also shifts the pairing, so
    // changes that sat in different pairs can meet in the next pass.
    return merged ? Compact(result) : result;
}

QString cSouthConfigChange::Describe() const
{
    switch (mTask)
    {
    case TASK_ADD: return QStringLiteral("Add @ %1").arg(mPosition);
    case TASK_REMOVE: return QStringLiteral("Remove %1").arg(mPosition);
    case TASK_MOVE: return QStringLiteral("Move from %1 to %2").arg(mPosition).arg(mDestination);
    case TASK_CHANGE: return QStringLiteral("Change %1").arg(mPosition);
    }
    return QStringLiteral("Unknown task");
}

QString cSouthConfigChange::DescribeResult(const QList<cSouthConfigChange> &changes)
{
    QStringList lines;
    for (const cSouthConfigChange &change : changes)
        lines.append(change.Describe());
    return lines.join(QStringLiteral(", "));
}
