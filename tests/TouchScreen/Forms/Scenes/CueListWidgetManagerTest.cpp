// The cue list editor's working copy of the cue list: a full list refuses
// appends and drops its last row on an insert, positions stay 0..n-1 through
// inserts, moves and removals, inserts beyond the rows append and removals
// beyond them change nothing, and the first of equal scenes is the one
// found and removed.
#include "TouchScreen/Forms/Scenes/CueListWidgetManager.h"

#include "QVTQtGUIComponents/SceneListItemPainters.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <array>
#include <memory>
#include <ostream>
#include <vector>

namespace CueListWidgetManagerTest
{
// Drives a cue list manager through its public calls and compares the outcome with plain vectors
// of scene numbers. Many tests build rows with Fill, change them and read them back through
// Scenes, which checks the rows against the stored array before a test sees the numbers. The tests
// start no event loop, so a row that is removed "later" stays alive until RunDeferredDeletes is
// called. Guarded pointers tell whether a row object still exists, and trace collectors count the
// messages of refused calls.
constexpr UWORD NO_SCENE = cCueListWidgetManager::NO_SCENE;

// The scene numbers in order, after checking that rows fill positions
// 0..count-1, that each row knows its position, and that the array sent
// to the surface is those scenes followed only by empty entries.
std::vector<UWORD> Scenes(const cCueListWidgetManager &manager)
{
    // The walk covers the whole capacity, not just Count(), so a row left behind past the end is
    // caught too. A hole is reported and skipped without ending the test, which makes the returned
    // vector shorter than Count().
    std::vector<UWORD> scenes;
    std::array<UWORD, cCueListWidgetManager::CAPACITY> list{};
    manager.StoreToCuelist(list.data());
    for (UWORD position = 0; position < cCueListWidgetManager::CAPACITY; ++position)
    {
        cSceneListWidgetPainterWithDelete *row = manager.GetSceneListWidget(position);
        if (position < manager.Count())
        {
            EXPECT_NE(row, nullptr) << "hole at " << position;
            if (row == nullptr)
                continue;
            EXPECT_EQ(row->GetCuePosition(), position);
            EXPECT_EQ(list[position], row->GetSceneIndex()) << position;
            scenes.push_back(row->GetSceneIndex());
        }
        else
        {
            EXPECT_EQ(row, nullptr) << "row past the end at " << position;
            EXPECT_EQ(list[position], NO_SCENE) << position;
        }
    }
    return scenes;
}

// Scene numbers run upwards from firstScene and wrap at the capacity, so each stays valid: 500
// rows from scene 1 give 499 at i = 498 and 0 at i = 499. Up to 500 rows thus hold no scene twice.
void Fill(cCueListWidgetManager &manager, UWORD rows, UWORD firstScene = 0)
{
    for (UWORD i = 0; i < rows; ++i)
        manager.AppendScene(UWORD((firstScene + i) % cCueListWidgetManager::CAPACITY));
}

void RunDeferredDeletes()
{
    // The null receiver covers the pending deletes of all objects. Naming the event type delivers
    // these deletes now and leaves other posted events waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using tScenes = std::vector<UWORD>;

TEST(CueListWidgetManagerTest, TheFiveHundredAndFirstAppendIsTracedAndTheListStaysFull)
{
    cCueListWidgetManager manager;
    Fill(manager, 500);
    ASSERT_EQ(manager.Count(), 500);
    // Kept to show that the refused append leaves the same row object at the end, not merely an
    // equal scene number.
    cSceneListWidgetPainterWithDelete *last = manager.GetSceneListWidget(499);
    cTraceCollector traces;
    manager.AppendScene(7);
    EXPECT_EQ(traces.Count(QStringLiteral("Playlist is full, can't add anymore")), 1);
    EXPECT_EQ(manager.Count(), 500);
    EXPECT_EQ(manager.GetSceneListWidget(499), last);
    const tScenes scenes = Scenes(manager);
    ASSERT_EQ(scenes.size(), 500u);
    EXPECT_EQ(scenes.back(), 499);
}

TEST(CueListWidgetManagerTest, InsertingFirstIntoAFullListDropsTheLastRow)
{
    cCueListWidgetManager manager;
    Fill(manager, 500, 1); // scenes 1..499, then 0
    // A QPointer becomes null when its object is destroyed, so the later check touches no freed
    // memory. No deferred deletes are run before that check, so a row merely scheduled for
    // deletion would fail it.
    QPointer<cSceneListWidgetPainterWithDelete> dropped = manager.GetSceneListWidget(499);
    ASSERT_EQ(dropped->GetSceneIndex(), 0);
    manager.InsertScene(42, 0);
    EXPECT_TRUE(dropped.isNull()) << "the dropped row is deleted at once";
    EXPECT_EQ(manager.Count(), 500);
    const tScenes scenes = Scenes(manager);
    ASSERT_EQ(scenes.size(), 500u);
    EXPECT_EQ(scenes[0], 42);
    EXPECT_EQ(scenes[1], 1);
    EXPECT_EQ(scenes[499], 499) << "the former 499th row is now the last";
}

TEST(CueListWidgetManagerTest, APositionOfFiveHundredOrMoreIsRefusedWithATrace)
{
    // 500 is the first position past the last valid one, 499, and 0xFFFF is the largest, where
    // adding one would wrap to 0. Each position gets a fresh manager, so no case depends on the
    // one before.
    for (UWORD position : {UWORD(500), UWORD(501), UWORD(0xFFFF)})
    {
        SCOPED_TRACE(position);
        cCueListWidgetManager manager;
        Fill(manager, 3, 10);
        cTraceCollector traces;
        manager.InsertScene(5, position);
        EXPECT_EQ(traces.Count(QStringLiteral("Insert Index %1 out of bounds").arg(position)), 1);
        EXPECT_EQ(Scenes(manager), (tScenes{10, 11, 12}));
    }
}

TEST(CueListWidgetManagerTest, AnInsertPastTheLastRowAppendsInsteadOfLeavingAHole)
{
    cCueListWidgetManager manager;
    Fill(manager, 3, 10);
    // Position 200 is within the capacity but beyond the three rows, so the scene lands at
    // position 3. In the empty list below, position 9 becomes 0 in the same way.
    manager.InsertScene(77, 200);
    EXPECT_EQ(Scenes(manager), (tScenes{10, 11, 12, 77}));
    cCueListWidgetManager empty;
    empty.InsertScene(5, 9);
    EXPECT_EQ(Scenes(empty), (tScenes{5}));
}

TEST(CueListWidgetManagerTest, ARemovalWhereThereIsNoRowChangesNothing)
{
    cCueListWidgetManager manager;
    Fill(manager, 3, 10);
    // The last row is at 2, so 3 is the first free position. Of the two lookups that return null,
    // 100 is within the capacity and 600 is outside it.
    manager.RemoveAndDeleteSceneAtIndex(3);
    manager.RemoveAndDeleteSceneLaterAtIndex(4);
    EXPECT_EQ(manager.RemoveAtIndex(100), nullptr);
    EXPECT_EQ(manager.RemoveAtIndex(600), nullptr);
    // Run before the check, so that a row scheduled for deletion by mistake would be gone when the
    // rows are read.
    RunDeferredDeletes();
    EXPECT_EQ(Scenes(manager), (tScenes{10, 11, 12}));

    cCueListWidgetManager empty;
    empty.RemoveAndDeleteSceneAtIndex(0);
    EXPECT_EQ(empty.Count(), 0);
    // The append must land at position 0, which it would not if the removal from the empty list
    // had changed the count.
    empty.AppendScene(3);
    EXPECT_EQ(Scenes(empty), (tScenes{3}));
}

TEST(CueListWidgetManagerTest, PositionsFollowEveryInsertMoveAndRemoval)
{
    cCueListWidgetManager manager;
    Fill(manager, 4, 20);                     // 20 21 22 23
    manager.InsertScene(5, 0);                // 5 20 21 22 23
    manager.InsertScene(6, 2);                // 5 20 6 21 22 23
    // Count() is 6 here, the first free position, and is accepted as an insert at the end.
    manager.InsertScene(7, manager.Count());  // ... 23 7
    manager.RemoveAndDeleteSceneAtIndex(1);   // 5 6 21 22 23 7
    manager.IncrementItemPosition(0);         // 6 5 21 22 23 7
    manager.DecrementItemPosition(5);         // 6 5 21 22 7 23
    manager.RemoveAndDeleteSceneLaterAtIndex(3); // 6 5 21 7 23
    // RemoveAtIndex gives the row to its caller, who has to delete it.
    delete manager.RemoveAtIndex(0);          // 5 21 7 23
    RunDeferredDeletes();
    EXPECT_EQ(Scenes(manager), (tScenes{5, 21, 7, 23}));

    manager.Empty();
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_TRUE(Scenes(manager).empty());
}

// One move within the list 0 1 2 3 4. mPosition is where the row stands before the move and
// mExpected the whole list after it; an unchanged list means the move must do nothing.
struct sMove
{
    const char *mName;
    bool mTowardsEnd;
    UWORD mPosition;
    tScenes mExpected;
};

// GoogleTest finds this function through the namespace of sMove and prints the name in place of
// the raw bytes, so it has to stay beside the struct.
void PrintTo(const sMove &move, std::ostream *out) { *out << move.mName; }

class CueListWidgetManagerMoveTest : public testing::TestWithParam<sMove>
{
};

TEST_P(CueListWidgetManagerMoveTest, MovesOneRowOnePlace)
{
    const sMove &move = GetParam();
    cCueListWidgetManager manager;
    Fill(manager, 5);
    QPointer<cSceneListWidgetPainterWithDelete> old = manager.GetSceneListWidget(move.mPosition);
    // Positions 5 and 7 have no row, so the pointer is null from the start. This keeps that case
    // apart from a row deleted by the move.
    const bool hadRow = !old.isNull();
    if (move.mTowardsEnd)
        manager.IncrementItemPosition(move.mPosition);
    else
        manager.DecrementItemPosition(move.mPosition);
    RunDeferredDeletes();
    EXPECT_EQ(Scenes(manager), move.mExpected);
    EXPECT_EQ(manager.Count(), 5);
    const bool moved = move.mExpected != tScenes({0, 1, 2, 3, 4});
    // A moved scene gets a new row; the old one goes once control returns.
    if (hadRow)
        EXPECT_EQ(old.isNull(), moved);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CueListWidgetManagerMoveTest,
    testing::Values(sMove{"RowTwoTowardsTheEnd", true, 2, {0, 1, 3, 2, 4}},
                    sMove{"RowTwoTowardsTheFront", false, 2, {0, 2, 1, 3, 4}},
                    sMove{"LastRowTowardsTheEnd", true, 4, {0, 1, 2, 3, 4}},
                    sMove{"FirstRowTowardsTheFront", false, 0, {0, 1, 2, 3, 4}},
                    sMove{"BeyondTheRowsTowardsTheFront", false, 5, {0, 1, 2, 3, 4}},
                    sMove{"BeyondTheRowsTowardsTheEnd", true, 7, {0, 1, 2, 3, 4}}),
    [](const testing::TestParamInfo<sMove> &info) { return std::string(info.param.mName); });

TEST(CueListWidgetManagerTest, TheFirstOfEqualScenesIsFoundAndRemoved)
{
    cCueListWidgetManager manager;
    for (UWORD scene : {4, 9, 4, 9})
        manager.AppendScene(scene);
    EXPECT_EQ(manager.GetSceneIndex(9), 1);
    EXPECT_EQ(manager.GetSceneIndex(4), 0);
    // A scene that is not in the list is answered with the capacity, which is no valid position.
    EXPECT_EQ(manager.GetSceneIndex(100), cCueListWidgetManager::CAPACITY);

    QPointer<cSceneListWidgetPainterWithDelete> first = manager.GetSceneListWidget(1);
    QPointer<cSceneListWidgetPainterWithDelete> second = manager.GetSceneListWidget(3);
    manager.RemoveAndDeleteScene(9);
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
    // Removing the second 9 instead would have left 4 9 4.
    EXPECT_EQ(Scenes(manager), (tScenes{4, 4, 9}));

    manager.RemoveAndDeleteSceneLater(4);
    // Checked before any deferred delete runs: the row leaves the list at once, and only its
    // object lives on.
    EXPECT_EQ(Scenes(manager), (tScenes{4, 9}));
    manager.RemoveAndDeleteScene(100);
    EXPECT_EQ(Scenes(manager), (tScenes{4, 9}));
}

TEST(CueListWidgetManagerTest, EveryRowsDeleteButtonReachesTheManagerUntilTheRowLeaves)
{
    cCueListWidgetManager manager;
    Fill(manager, 3, 30);
    std::vector<cSceneListWidgetPainterWithDelete *> requests;
    // The lambda runs inside the emit, so the requests can be counted right after it.
    QObject::connect(&manager, &cCueListWidgetManager::CueListItemDeleteRequest,
                     [&](cSceneListWidgetPainterWithDelete *row) { requests.push_back(row); });
    cSceneListWidgetPainterWithDelete *middle = manager.GetSceneListWidget(1);
    emit middle->RequestDeletion(middle);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], middle);

    // A row removed from inside its own signal lives until control returns,
    // and a second press on it must not remove the row now at its place.
    QPointer<cSceneListWidgetPainterWithDelete> gone = middle;
    manager.RemoveAndDeleteSceneLaterAtIndex(middle->GetCuePosition());
    ASSERT_FALSE(gone.isNull());
    emit gone->RequestDeletion(gone);
    EXPECT_EQ(requests.size(), 1u);
    RunDeferredDeletes();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(Scenes(manager), (tScenes{30, 32}));

    // A row handed over belongs to the caller and outlives the manager.
    auto owned = std::make_unique<cCueListWidgetManager>();
    Fill(*owned, 2, 40);
    std::unique_ptr<cSceneListWidgetPainterWithDelete> taken(owned->RemoveAtIndex(0));
    ASSERT_NE(taken, nullptr);
    // If the manager still owned the row, it would be deleted here and the read below would touch
    // a dead object.
    owned.reset();
    EXPECT_EQ(taken->GetSceneIndex(), 40);
}

TEST(CueListWidgetManagerTest, ScenesBeyondTheFiveHundredAreRefused)
{
    cCueListWidgetManager manager;
    Fill(manager, 2, 1);
    cTraceCollector traces;
    // Scenes run from 0 to 499, so 500 is the first one refused. The three calls, each by a
    // different way in, account for the three traces.
    manager.AppendScene(500);
    manager.InsertScene(NO_SCENE, 0);
    EXPECT_EQ(manager.CreateNewSceneWidget(600, 2), nullptr);
    EXPECT_EQ(traces.Count(QStringLiteral("out of range")), 3);
    EXPECT_EQ(Scenes(manager), (tScenes{1, 2}));
}

TEST(CueListWidgetManagerTest, ARowMadeByHandCountsOnceTheNextIndexMoves)
{
    cCueListWidgetManager manager;
    Fill(manager, 2, 1);
    // Making a row by hand takes two steps: this call puts it at position 2, and only
    // IncrementNextIndex makes it count.
    ASSERT_NE(manager.CreateNewSceneWidget(9, 2), nullptr);
    EXPECT_EQ(manager.Count(), 2);
    manager.IncrementNextIndex();
    EXPECT_EQ(Scenes(manager), (tScenes{1, 2, 9}));
    manager.DecrementNextIndex();
    EXPECT_EQ(manager.Count(), 2);
    cCueListWidgetManager empty;
    // At zero the count stays zero instead of wrapping round to the largest value.
    empty.DecrementNextIndex();
    EXPECT_EQ(empty.Count(), 0);
}
} // namespace CueListWidgetManagerTest
