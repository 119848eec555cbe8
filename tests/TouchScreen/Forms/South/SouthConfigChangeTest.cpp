/*
 * Checks how a list of edits to the south views is put into words and shortened. A table pins down
 * which neighbouring edits merge, giving both the text and the records expected, since the text
 * does not tell which record an edit carries. A random test then plays each list and its shortened
 * form on equal starting views through Apply and demands the same end result. Records carry a
 * number so that they can be told apart throughout.
 */
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using eTask = cSouthConfigChange::eTask;
constexpr eTask ADD = cSouthConfigChange::TASK_ADD;
constexpr eTask REMOVE = cSouthConfigChange::TASK_REMOVE;
constexpr eTask MOVE = cSouthConfigChange::TASK_MOVE;
constexpr eTask CHANGE = cSouthConfigChange::TASK_CHANGE;

// A record told apart by its number.
cRTAConfigData Numbered(int number)
{
    cRTAConfigData record;
    record.rtaNumber = number;
    return record;
}

// The record is a local that is gone when this returns, while NumberOf and Apply read it later, so
// a change has to keep a copy of its own. The destination matters for moves only.
cSouthConfigChange Make(eTask task, int number, int position, int destination = -1)
{
    const cRTAConfigData record = Numbered(number);
    return cSouthConfigChange(task, &record, position, destination);
}

// The cast is unchecked. It holds because Make puts nothing but cRTAConfigData into a change.
int NumberOf(const cSouthConfigChange &change)
{
    return static_cast<const cRTAConfigData *>(change.GetConfigData())->rtaNumber;
}

// A view of the list, as the south area keeps it: the record it shows.
using tViews = std::vector<std::unique_ptr<cSouthConfigDataBase>>;

// Plays the changes in order on `size` views numbered from 1000 up. A position refers to the list
// as the changes before it left it, and nothing is checked here: it must be below the current
// size, or equal to it for an add.
tViews Apply(const QList<cSouthConfigChange> &changes, int size)
{
    tViews views;
    for (int i = 0; i < size; ++i)
        views.emplace_back(new cRTAConfigData(Numbered(1000 + i)));
    for (const cSouthConfigChange &change : changes)
    {
        // Good for one use: adding or erasing makes the iterator invalid, so each case works with
        // it once or takes begin() anew.
        const auto at = views.begin() + change.GetPosition();
        switch (change.GetTask())
        {
        // The view gets a clone, as it owns its record and the change keeps its own.
        case cSouthConfigChange::TASK_ADD: views.emplace(at, change.GetConfigData()->Clone()); break;
        case cSouthConfigChange::TASK_REMOVE: views.erase(at); break;
        case cSouthConfigChange::TASK_MOVE:
        {
            // Taken out before the erase, which would otherwise delete it. The destination then
            // counts in the list without the moved view: with a, b, c, d a move from 0 to 2 gives
            // b, c, a, d, so the view ends up at index 2.
            std::unique_ptr<cSouthConfigDataBase> moved = std::move(*at);
            views.erase(at);
            views.insert(views.begin() + change.GetDestination(), std::move(moved));
            break;
        }
        case cSouthConfigChange::TASK_CHANGE: at->reset(change.GetConfigData()->Clone()); break;
        }
    }
    return views;
}

TEST(SouthConfigChange, CompactionTable)
{
    struct sCase
    {
        const char *mName;
        QList<cSouthConfigChange> mChanges;
        QString mCompacted;
        std::vector<int> mNumbers; // the compacted changes' records
    };
    // The rows expect merging in pairs counted from the front, repeated on the result. In the
    // first row Add 2 and Change 2 become Add 2 with record 2, which the move then turns into Add
    // 0. In the fourth row the add is paired with the change before it, so it never meets its
    // remove. Where two edits merge, the later record stays.
    const std::vector<sCase> cases = {
        {"an added view changed and moved is added where it ends, as changed",
         {Make(ADD, 1, 2), Make(CHANGE, 2, 2), Make(MOVE, 2, 2, 0)},
         "Add @ 0",
         {2}},
        {"an added view removed leaves nothing", {Make(ADD, 1, 3), Make(REMOVE, 1, 3)}, "", {}},
        {"a move and its way back stays a move onto itself",
         {Make(MOVE, 1, 1, 4), Make(MOVE, 1, 4, 1)},
         "Move from 1 to 1",
         {1}},
        {"an add and a remove in different pairs stay apart",
         {Make(CHANGE, 1, 0), Make(ADD, 2, 1), Make(REMOVE, 2, 1)},
         "Change 0, Add @ 1, Remove 1",
         {1, 2, 2}},
        {"a remove never merges with what follows it",
         {Make(REMOVE, 1, 2), Make(ADD, 2, 2)},
         "Remove 2, Add @ 2",
         {1, 2}},
        {"changes of two views stay apart", {Make(CHANGE, 1, 1), Make(CHANGE, 2, 2)}, "Change 1, Change 2", {1, 2}},
        {"two changes of one view leave the second", {Make(CHANGE, 1, 1), Make(CHANGE, 2, 1)}, "Change 1", {2}},
        {"a changed view removed is removed", {Make(CHANGE, 1, 1), Make(REMOVE, 2, 1)}, "Remove 1", {2}},
        {"a moved view removed is removed from where it was",
         {Make(MOVE, 1, 0, 3), Make(REMOVE, 1, 3)},
         "Remove 0",
         {1}},
        {"two moves of one view are one", {Make(MOVE, 1, 0, 3), Make(MOVE, 1, 3, 1)}, "Move from 0 to 1", {1}},
        {"a moved view then changed stays two", {Make(MOVE, 1, 0, 3), Make(CHANGE, 2, 3)}, "Move from 0 to 3, Change 3",
         {1, 2}},
        {"adds never merge", {Make(ADD, 1, 0), Make(ADD, 2, 0)}, "Add @ 0, Add @ 0", {1, 2}},
        {"an odd change at the end is kept", {Make(ADD, 1, 0), Make(REMOVE, 1, 0), Make(CHANGE, 3, 4)}, "Change 4",
         {3}},
        {"nothing", {}, "", {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const QList<cSouthConfigChange> compacted = cSouthConfigChange::Compact(c.mChanges);
        EXPECT_EQ(cSouthConfigChange::DescribeResult(compacted).toStdString(), c.mCompacted.toStdString());
        // Asserted because the loop below indexes mNumbers by the compacted list's positions.
        ASSERT_EQ(size_t(compacted.size()), c.mNumbers.size());
        for (int i = 0; i < compacted.size(); ++i)
            EXPECT_EQ(NumberOf(compacted.at(i)), c.mNumbers[size_t(i)]) << i;
    }
}

TEST(SouthConfigChange, DescribeNamesEachTask)
{
    EXPECT_EQ(Make(ADD, 0, 2).Describe(), "Add @ 2");
    EXPECT_EQ(Make(REMOVE, 0, 3).Describe(), "Remove 3");
    EXPECT_EQ(Make(MOVE, 0, 1, 4).Describe(), "Move from 1 to 4");
    EXPECT_EQ(Make(CHANGE, 0, 0).Describe(), "Change 0");
    // The tasks have the values 0 to 3, so 4 is the first that has no name.
    EXPECT_EQ(Make(eTask(4), 0, 0).Describe(), "Unknown task");
    EXPECT_EQ(cSouthConfigChange::DescribeResult({Make(ADD, 0, 2), Make(REMOVE, 0, 3)}), "Add @ 2, Remove 3");
    EXPECT_EQ(cSouthConfigChange::DescribeResult({}), "");
}

// Only the effect is compared, not how far the list was shortened; that is the table's task.
TEST(SouthConfigChange, ACompactedListHasTheEffectOfTheList)
{
    // A fixed seed, so a round that fails comes up again on the next run.
    std::mt19937 random(20261231);
    for (int round = 0; round < 2000; ++round)
    {
        const int start = int(random() % 5);
        int size = start;
        QList<cSouthConfigChange> changes;
        const int length = 1 + int(random() % 10);
        // Each edit refers to the list as the edits before it left it;
        // edits near one another are made likely, so that many merge.
        for (int i = 0; i < length; ++i)
        {
            // Where the previous edit left its view, which for a move is the destination.
            int last = 0;
            if (!changes.isEmpty())
            {
                const cSouthConfigChange &previous = changes.last();
                last = previous.GetTask() == MOVE ? previous.GetDestination() : previous.GetPosition();
            }
            // Half of the time the previous edit's place, provided that it still exists, else any
            // place. The count must not be 0, because of the modulo. After the last view was
            // removed, for instance, `last` equals the new size and a random place is taken
            // instead.
            const auto pick = [&](int count) {
                return random() % 2 == 0 && last < count ? last : int(random() % count);
            };
            // An empty list allows nothing but an add, which also keeps a count of 0 away from
            // pick.
            const eTask task = size == 0 ? ADD : eTask(random() % 4);
            // At most ten edits a round, so no two edits share a number.
            const int number = round * 100 + i;
            switch (task)
            {
            // One place more than there are views, since an add may also go to the end.
            case ADD: changes.append(Make(ADD, number, pick(size + 1))); ++size; break;
            case REMOVE: changes.append(Make(REMOVE, number, pick(size))); --size; break;
            // The destination counts without the moved view: of three views two remain, which
            // leaves the places 0, 1 and 2, as many as the size.
            case MOVE: changes.append(Make(MOVE, number, pick(size), int(random() % size))); break;
            case CHANGE: changes.append(Make(CHANGE, number, pick(size))); break;
            }
        }
        SCOPED_TRACE(cSouthConfigChange::DescribeResult(changes).toStdString());
        const QList<cSouthConfigChange> compacted = cSouthConfigChange::Compact(changes);
        ASSERT_LE(compacted.size(), changes.size());
        const tViews expected = Apply(changes, start);
        const tViews got = Apply(compacted, start);
        const std::string described = cSouthConfigChange::DescribeResult(compacted).toStdString();
        // Checked first, as the loop reads both lists with the same index.
        ASSERT_EQ(got.size(), expected.size()) << described;
        // Compares the records' contents; the pointers always differ, as each view has its own
        // clone.
        for (size_t v = 0; v < got.size(); ++v)
            EXPECT_EQ(*got[v], *expected[v]) << v << ": " << described;
    }
}
} // namespace
