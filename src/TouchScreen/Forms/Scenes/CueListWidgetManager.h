// The cue list editor's working copy of the current cue list: up to 500
// scene numbers in order, held as the list rows the editor shows. Rows
// always fill positions 0 to count - 1 without a gap, and each row's cue
// position equals its place. The manager knows nothing of files, names or
// permissions; the editor decides what to change and when to send.
//
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>

#include <array>

class cSceneListWidgetPainterWithDelete;

class cCueListWidgetManager : public QObject
{
    Q_OBJECT
public:
    static constexpr UWORD CAPACITY = 500;
    // An empty entry of the cue list array; also the "no such row" answer
    // of GetSceneIndex is CAPACITY.
    static constexpr UWORD NO_SCENE = 0xFFFF;

    explicit cCueListWidgetManager(QObject *parent = nullptr);
    ~cCueListWidgetManager() override;
    cCueListWidgetManager(const cCueListWidgetManager &) = delete;
    cCueListWidgetManager &operator=(const cCueListWidgetManager &) = delete;

    // The number of rows, which is also the next free position.
    UWORD Count() const { return mCount; }

    // Deletes every row at once.
    void Empty();
    // Refused with a trace when the list is full or the scene is not one of
    // the 500.
    void AppendScene(UWORD scene);
    // A position past the last row appends; 500 or more is refused with a
    // trace. Into a full list, the last row is dropped to make room.
    void InsertScene(UWORD scene, UWORD position);
    // A row at that entry, leaving the others and the count alone; a row
    // already there is replaced (deleted later). Pair it with
    // IncrementNextIndex to grow the list by hand. Null, traced, for an
    // entry of 500 or more.
    cSceneListWidgetPainterWithDelete *CreateNewSceneWidget(UWORD scene, UWORD position);
    void IncrementNextIndex();
    void DecrementNextIndex();

    // Null for an empty entry or a position of 500 and above.
    cSceneListWidgetPainterWithDelete *GetSceneListWidget(UWORD position) const;
    // The position of the first row showing the scene; CAPACITY for none.
    UWORD GetSceneIndex(UWORD scene) const;

    // Removals close the gap behind them. A position without a row is
    // ignored. The "Later" forms let a row remove itself from inside its
    // own signal.
    void RemoveAndDeleteSceneAtIndex(UWORD position);
    void RemoveAndDeleteSceneLaterAtIndex(UWORD position);
    // The removed row now belongs to the caller; null when there was none.
    cSceneListWidgetPainterWithDelete *RemoveAtIndex(UWORD position);
    // The first row showing the scene, if any.
    void RemoveAndDeleteScene(UWORD scene);
    void RemoveAndDeleteSceneLater(UWORD scene);

    // All 500 entries: the scene numbers in order, then NO_SCENE.
    void StoreToCuelist(UWORD *list) const;

    // One place towards the end / the front. The moved scene gets a new
    // row; the old one is deleted later. Ignored where there is no place
    // to move to.
    void IncrementItemPosition(UWORD position);
    void DecrementItemPosition(UWORD position);

signals:
    // The delete button of any row.
    void CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete *Item);

private:
    // The row leaves the table and stops speaking for the manager; the
    // caller decides what becomes of it.
    cSceneListWidgetPainterWithDelete *TakeAt(UWORD position);
    cSceneListWidgetPainterWithDelete *MakeRow(UWORD scene, UWORD position);
    // The first row showing the scene, taken out; null for none.
    cSceneListWidgetPainterWithDelete *TakeScene(UWORD scene);

    UWORD mCount = 0;
    std::array<cSceneListWidgetPainterWithDelete *, CAPACITY> mRows{};
};
