/*
 * Keeps an ordered table of row objects and renumbers them as rows are added, moved or removed.
 * Growth goes through MakeRow, which creates a row as a child of the manager and stores it, while
 * its callers look after mCount. Single removals go through TakeAt, which closes the gap and cuts
 * the row's signals; its callers then delete the row at once, delete it later or hand it over. A
 * move combines the two: TakeAt, then InsertScene with a fresh row.
 */
#include "TouchScreen/Forms/Scenes/CueListWidgetManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"

#include <algorithm>

namespace CueListWidgetManagerDetail
{
// Scene numbers run 0 to 499, as many as the list can hold.
constexpr UWORD NUMBER_OF_SCENES = cCueListWidgetManager::CAPACITY;

// Traces the refusal itself, so callers simply return on false. 499 passes; 500 and NO_SCENE
// (0xFFFF) do not.
bool SceneKnown(UWORD scene)
{
    if (scene < NUMBER_OF_SCENES)
        return true;
    ERR_TRACE("Scene %d out of range", int(scene));
    return false;
}
} // namespace CueListWidgetManagerDetail

cCueListWidgetManager::cCueListWidgetManager(QObject *parent) : QObject(parent) {}

// The rows are children and go with the manager, those waiting for a
// deferred delete included.
cCueListWidgetManager::~cCueListWidgetManager() = default;

// Overwrites the entry's pointer without deleting what it held and leaves mCount alone, so any
// former row must be moved or disposed of beforehand. The position must be below CAPACITY.
cSceneListWidgetPainterWithDelete *cCueListWidgetManager::MakeRow(UWORD scene, UWORD position)
{
    auto *row = new cSceneListWidgetPainterWithDelete(scene, position, this);
    // Signal to signal: listeners connect to the manager once, however many rows come and go.
    connect(row, &cSceneListWidgetPainterWithDelete::RequestDeletion, this,
            &cCueListWidgetManager::CueListItemDeleteRequest);
    mRows[position] = row;
    return row;
}

void cCueListWidgetManager::Empty()
{
    // Visits every entry, not just the first mCount, because CreateNewSceneWidget can place a row
    // beyond the count.
    for (cSceneListWidgetPainterWithDelete *&row : mRows)
    {
        delete row;
        row = nullptr;
    }
    mCount = 0;
}

void cCueListWidgetManager::AppendScene(UWORD scene)
{
    if (mCount >= CAPACITY)
    {
        ERR_TRACE("Playlist is full, can't add anymore");
        return;
    }
    if (!CueListWidgetManagerDetail::SceneKnown(scene))
        return;
    // The count is the new row's position, so it may only grow afterwards: with 3 rows, the new
    // one takes position 3 and the count becomes 4.
    MakeRow(scene, mCount);
    IncrementNextIndex();
}

void cCueListWidgetManager::InsertScene(UWORD scene, UWORD position)
{
    if (position >= CAPACITY)
    {
        ERR_TRACE("Insert Index %d out of bounds", int(position));
        return;
    }
    if (!CueListWidgetManagerDetail::SceneKnown(scene))
        return;
    // Past the last row would leave a hole the array cannot express.
    position = std::min(position, mCount);
    // Both refusals come before this, so a bad scene number never costs the last row. With 500
    // rows and position 499, the last row is replaced and the loop below moves nothing.
    if (mCount == CAPACITY)
    {
        delete mRows[CAPACITY - 1];
        mRows[CAPACITY - 1] = nullptr;
        --mCount;
        position = std::min(position, mCount);
    }
    // Runs from the end so that no pointer is overwritten before it has moved. With 4 rows and
    // position 1, row 3 goes to 4, 2 to 3 and 1 to 2. Each entry from the position up to the count
    // must hold a row.
    for (int k = int(mCount) - 1; k >= int(position); --k)
    {
        mRows[k + 1] = mRows[k];
        mRows[k + 1]->SetCuePosition(UWORD(k + 1));
    }
    MakeRow(scene, position);
    IncrementNextIndex();
}

cSceneListWidgetPainterWithDelete *cCueListWidgetManager::CreateNewSceneWidget(UWORD scene, UWORD position)
{
    if (position >= CAPACITY)
    {
        ERR_TRACE("Insert Index %d out of bounds", int(position));
        return nullptr;
    }
    if (!CueListWidgetManagerDetail::SceneKnown(scene))
        return nullptr;
    if (cSceneListWidgetPainterWithDelete *former = mRows[position])
    {
        // Until its deferred delete the former row still exists, so it is cut off first; a press
        // in it would otherwise be relayed as if it were still listed.
        disconnect(former, nullptr, this, nullptr);
        former->deleteLater();
    }
    return MakeRow(scene, position);
}

void cCueListWidgetManager::IncrementNextIndex()
{
    if (mCount < CAPACITY)
        ++mCount;
}

void cCueListWidgetManager::DecrementNextIndex()
{
    if (mCount > 0)
        --mCount;
}

cSceneListWidgetPainterWithDelete *cCueListWidgetManager::GetSceneListWidget(UWORD position) const
{
    return position < CAPACITY ? mRows[position] : nullptr;
}

UWORD cCueListWidgetManager::GetSceneIndex(UWORD scene) const
{
    for (UWORD position = 0; position < mCount; ++position)
    {
        // An entry below the count can be empty when IncrementNextIndex was called without a row
        // being made.
        if (mRows[position] != nullptr && mRows[position]->GetSceneIndex() == scene)
            return position;
    }
    return CAPACITY;
}

cSceneListWidgetPainterWithDelete *cCueListWidgetManager::TakeAt(UWORD position)
{
    // Only occupied positions: a removal beyond the rows would otherwise
    // shorten the list by a row it never had.
    if (position >= mCount || mRows[position] == nullptr)
        return nullptr;
    cSceneListWidgetPainterWithDelete *row = mRows[position];
    // With 4 rows and position 1, rows 2 and 3 move to 1 and 2. Entry 3 is then cleared using the
    // old count, which is why the decrement comes last.
    for (UWORD k = position; k + 1 < mCount; ++k)
    {
        mRows[k] = mRows[k + 1];
        mRows[k]->SetCuePosition(k);
    }
    mRows[mCount - 1] = nullptr;
    DecrementNextIndex();
    // A late press of its delete button must not remove whatever row now
    // holds its former position.
    disconnect(row, nullptr, this, nullptr);
    return row;
}

void cCueListWidgetManager::RemoveAndDeleteSceneAtIndex(UWORD position)
{
    delete TakeAt(position);
}

void cCueListWidgetManager::RemoveAndDeleteSceneLaterAtIndex(UWORD position)
{
    if (cSceneListWidgetPainterWithDelete *row = TakeAt(position))
        row->deleteLater();
}

cSceneListWidgetPainterWithDelete *cCueListWidgetManager::RemoveAtIndex(UWORD position)
{
    cSceneListWidgetPainterWithDelete *row = TakeAt(position);
    // Without a parent the row no longer goes with the manager, so the caller has to delete it or
    // give it a new parent.
    if (row != nullptr)
        row->setParent(nullptr);
    return row;
}

cSceneListWidgetPainterWithDelete *cCueListWidgetManager::TakeScene(UWORD scene)
{
    const UWORD position = GetSceneIndex(scene);
    return position < CAPACITY ? TakeAt(position) : nullptr;
}

void cCueListWidgetManager::RemoveAndDeleteScene(UWORD scene)
{
    delete TakeScene(scene);
}

void cCueListWidgetManager::RemoveAndDeleteSceneLater(UWORD scene)
{
    if (cSceneListWidgetPainterWithDelete *row = TakeScene(scene))
        row->deleteLater();
}

void cCueListWidgetManager::StoreToCuelist(UWORD *list) const
{
    if (list == nullptr)
    {
        ERR_TRACE("No cue list to store to");
        return;
    }
    // The array must have room for CAPACITY values. Writing all of them also wipes the tail of a
    // longer list stored there before.
    for (UWORD position = 0; position < CAPACITY; ++position)
        list[position] = mRows[position] != nullptr ? mRows[position]->GetSceneIndex() : NO_SCENE;
}

void cCueListWidgetManager::IncrementItemPosition(UWORD position)
{
    if (position >= CAPACITY || position + 1 >= mCount)
        return;
    cSceneListWidgetPainterWithDelete *row = TakeAt(position);
    if (row == nullptr)
        return;
    // The position counts in the list TakeAt has shortened: moving A in A B C leaves B C, then
    // gives B A C. A full list is down to 499 rows by now, so InsertScene drops none.
    InsertScene(row->GetSceneIndex(), UWORD(position + 1));
    row->deleteLater();
}

void cCueListWidgetManager::DecrementItemPosition(UWORD position)
{
    if (position == 0 || position >= mCount)
        return;
    cSceneListWidgetPainterWithDelete *row = TakeAt(position);
    if (row == nullptr)
        return;
    // Rows before the taken one have not shifted, so position - 1 still means the same place:
    // moving C in A B C leaves A B, then gives A C B.
    InsertScene(row->GetSceneIndex(), UWORD(position - 1));
    row->deleteLater();
}
