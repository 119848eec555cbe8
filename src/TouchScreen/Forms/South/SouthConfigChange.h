// One recorded edit of a south view list (add, remove, move or change of a
// view), with a copy of the view's record, and the compaction of a list of
// such edits before the south area applies it. Applying a list in order to
// a list of views means:
// - add at p: insert a view built from the record at p;
// - remove at p: take the view at p out;
// - move p to d: take the view at p out, then insert it at d, counted in the
//   list without it;
// - change at p: give the view at p a copy of the record.
// Plain values; any thread that owns them.
#pragma once

#include <QList>
#include <QString>

#include <memory>

class cSouthConfigDataBase;

class cSouthConfigChange
{
public:
    enum eTask : int
    {
        TASK_ADD = 0,
        TASK_REMOVE = 1,
        TASK_MOVE = 2,
        TASK_CHANGE = 3,
    };

    // Keeps a clone of the record (none when null). `destination` is the
    // end position of a move and -1 for the other tasks.
    cSouthConfigChange(eTask task, const cSouthConfigDataBase *record, int position, int destination = -1);
    cSouthConfigChange(const cSouthConfigChange &other);
    cSouthConfigChange &operator=(const cSouthConfigChange &other);
    virtual ~cSouthConfigChange();

    // Takes the other's task and positions and a clone of its record.
    void Copy(const cSouthConfigChange &other);

    eTask GetTask() const { return mTask; }
    // Null when the change was made without one.
    const cSouthConfigDataBase *GetConfigData() const { return mConfigData.get(); }
    int GetPosition() const { return mPosition; }
    int GetDestination() const { return mDestination; }

    // The changes, none, one or both, with the effect of `first` followed
    // by `second`.
    static QList<cSouthConfigChange> Merge(const cSouthConfigChange &first, const cSouthConfigChange &second);
    // A list with the same effect: neighbours taken in pairs from the front
    // (0 and 1, 2 and 3, ...) are merged, and the result is compacted again
    // while a pass merges anything. The order is kept.
    static QList<cSouthConfigChange> Compact(const QList<cSouthConfigChange> &changes);

    // One line for traces: "Add @ 2", "Remove 3", "Move from 1 to 4",
    // "Change 0" or "Unknown task".
    QString Describe() const;
    // The lines of the list joined by ", ".
    static QString DescribeResult(const QList<cSouthConfigChange> &changes);

private:
    // The change with this one's task and position and `other`'s record.
    cSouthConfigChange WithRecordOf(const cSouthConfigChange &other) const;

    eTask mTask;
    std::unique_ptr<cSouthConfigDataBase> mConfigData;
    int mPosition;
    int mDestination;
};
