// The cue list editor's edits of the list: drops, moves, deletions, the
// clear, the rebuild from the surface's echo and the selection that
// survives them.
#include "TouchScreen/Forms/Scenes/ScenePlaylistForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Scenes/CueListWidgetManager.h"

#include <QDropEvent>

#include <algorithm>
#include <array>

namespace ScenePlaylistFormEditsDetail
{
constexpr UWORD NO_SCENE = cCueListWidgetManager::NO_SCENE;
constexpr UWORD CAPACITY = cCueListWidgetManager::CAPACITY;
// Edits whose echo is awaited at the most; past it the oldest is forgotten
// and its echo is taken as the surface's own list.
constexpr int MOST_LISTS_IN_FLIGHT = 32;
} // namespace ScenePlaylistFormEditsDetail

// ---------------------------------------------------------------- the box

void cScenePlaylistForm::UpdateDropHelp() { mDropHelpLabel->setVisible(mCurrentPlaylistListbox->Count() == 0); }

void cScenePlaylistForm::TakeRowsOutOfListbox()
{
    mCurrentPlaylistListbox->RemoveAllItems();
    mCurrentPlaylistListbox->update();
    UpdateDropHelp();
}

void cScenePlaylistForm::RepopuplateCurrentPlaylistListbox()
{
    mCurrentPlaylistListbox->RemoveAllItems();
    for (UWORD position = 0; position < mManager->Count(); ++position)
        if (cSceneListWidgetPainterWithDelete *row = mManager->GetSceneListWidget(position))
            mCurrentPlaylistListbox->AddItemLater(row);
    mCurrentPlaylistListbox->UpdateingListIsComplete();
    UpdateDropHelp();
}

void cScenePlaylistForm::ResetLocalCueList()
{
    TakeRowsOutOfListbox();
    mManager->Empty();
}

void cScenePlaylistForm::FlushCueListToManager()
{
    using namespace ScenePlaylistFormEditsDetail;
    std::array<UWORD, CAPACITY> list{};
    mManager->StoreToCuelist(list.data());
    if (mClient == nullptr)
        return;
    if (mListsInFlight.size() >= MOST_LISTS_IN_FLIGHT)
        mListsInFlight.removeFirst();
    mListsInFlight.append(QVector<UWORD>(list.begin(), list.end()));
    mClient->SetCuelist(list.data());
}

bool cScenePlaylistForm::IsEchoOfAnEarlierEdit()
{
    using namespace ScenePlaylistFormEditsDetail;
    if (mListsInFlight.isEmpty() || mClient == nullptr)
        return false;
    QVector<UWORD> echoed(CAPACITY);
    for (UWORD position = 0; position < CAPACITY; ++position)
        echoed[position] = mClient->GetCueListEntry(position);
    // Echoes may come back merged: the list may already be a later edit's.
    const int echoOf = mListsInFlight.indexOf(echoed);
    if (echoOf < 0)
    {
        mListsInFlight.clear();
        return false;
    }
    mListsInFlight.remove(0, echoOf + 1);
    return !mListsInFlight.isEmpty();
}

// ---------------------------------------------------------------- selection

void cScenePlaylistForm::UpdateMoveButtons()
{
    const int r = mCurrentPlaylistListbox->GetSelectedIndex();
    const int count = mCurrentPlaylistListbox->Count();
    mDecrementIndexButton->setEnabled(r > 0 && r < count);
    mIncrementIndexButton->setEnabled(r >= 0 && r < count - 1);
}

void cScenePlaylistForm::SelectedPlayListItemChanged(bool Changed)
{
    if (!Changed)
        return;
    mSelectedRow = mCurrentPlaylistListbox->GetSelectedIndex();
    UpdateMoveButtons();
}

void cScenePlaylistForm::DeselectCurrentPlaylistWidget()
{
    mSelectedRow = -1;
    mCurrentPlaylistListbox->SetNoSelectedItem();
    mDecrementIndexButton->setEnabled(false);
    mIncrementIndexButton->setEnabled(false);
}

void cScenePlaylistForm::SelectRow(int row, int pixelsOffset)
{
    // The list reports the change itself; the buttons follow here too, for a
    // row that was selected already.
    mCurrentPlaylistListbox->SetSelectedIndex(row, pixelsOffset);
    mSelectedRow = mCurrentPlaylistListbox->GetSelectedIndex();
    UpdateMoveButtons();
}

// ---------------------------------------------------------------- the echo

void cScenePlaylistForm::LoadCueListToLocal()
{
    using namespace ScenePlaylistFormEditsDetail;
    const int offset = mCurrentPlaylistListbox->GetPixelsOffset();
    TakeRowsOutOfListbox();
    mManager->Empty();
    if (mClient != nullptr)
        for (UWORD position = 0; position < CAPACITY; ++position)
        {
            const UWORD scene = mClient->GetCueListEntry(position);
            if (scene != NO_SCENE)
                mManager->AppendScene(scene);
        }
    RepopuplateCurrentPlaylistListbox();
    const int count = mCurrentPlaylistListbox->Count();
    if (count == 0)
        DeselectCurrentPlaylistWidget();
    else if (mSelectedRow >= count)
        // The row is gone: no button may act on a selection nobody sees.
        DeselectCurrentPlaylistWidget();
    else if (mSelectedRow >= 0)
        SelectRow(mSelectedRow, offset);
}

// ---------------------------------------------------------------- drops

UWORD cScenePlaylistForm::DroppedScene(const QDropEvent *event) const
{
    using namespace ScenePlaylistFormEditsDetail;
    // Anything may be dropped here, text from other programs included:
    // only a row index dragged out of one of this program's scene lists is
    // a scene.
    const int index = cDragAndDropListboxWidget::ItemIndex(event->mimeData());
    if (index < 0)
    {
        TRACE("Cue list drop refused: not a scene row");
        return NO_SCENE;
    }
    QObject *source = event->source();
    if (source == nullptr)
        source = cDragAndDropListboxWidget::DraggingListbox();
    if (qobject_cast<cDragAndDropListboxWidget *>(source) == nullptr)
    {
        TRACE("Cue list drop refused: not dragged from a scene list");
        return NO_SCENE;
    }
    if (index >= NUMBER_OF_SCENES)
    {
        TRACE("Cue list drop refused: row %d is no scene", index);
        return NO_SCENE;
    }
    return UWORD(index);
}

void cScenePlaylistForm::ItemDropped(QWidget *listbox, QDropEvent *event)
{
    using namespace ScenePlaylistFormEditsDetail;
    if (listbox != mCurrentPlaylistListbox || event == nullptr)
        return;
    const UWORD scene = DroppedScene(event);
    if (scene == NO_SCENE)
        return;
    if (!MayEdit())
    {
        ShowPopup(mPermissionPopup);
        return;
    }
    if (scene < mAllScenesListBox->GetAllowedFirstScene() || scene > mAllScenesListBox->GetAllowedLastScene())
        return;

    const int count = mManager->Count();
    int position = count;
    const QPoint at = event->posF().toPoint();
    // The append box hands its drops on at (-1, -1).
    if (at != QPoint(-1, -1))
    {
        const int half = mCurrentPlaylistListbox->GetItemHeight() / 2;
        position = std::max(0, mCurrentPlaylistListbox->GetIndexOfItemAtLoaction(at.y() + half, false, false));
    }

    const int offset = mCurrentPlaylistListbox->GetPixelsOffset();
    TakeRowsOutOfListbox();
    mManager->InsertScene(scene, UWORD(position));
    RepopuplateCurrentPlaylistListbox();
    if (position < CAPACITY)
        // Where the manager put it: never past the rows, and a full list
        // made room at its end.
        SelectRow(std::min(position, std::min(count, CAPACITY - 1)), offset);
    else if (mSelectedRow >= 0 && mSelectedRow < mCurrentPlaylistListbox->Count())
        SelectRow(mSelectedRow, offset);
    FlushCueListToManager();
}

// ---------------------------------------------------------------- moves

void cScenePlaylistForm::MoveSelectedRow(int step)
{
    const int r = mCurrentPlaylistListbox->GetSelectedIndex();
    const int count = mCurrentPlaylistListbox->Count();
    const int target = r + step;
    if (r < 0 || r >= count || target < 0 || target >= count)
        return;
    const int offset = mCurrentPlaylistListbox->GetPixelsOffset();
    TakeRowsOutOfListbox();
    if (step < 0)
        mManager->DecrementItemPosition(UWORD(r));
    else
        mManager->IncrementItemPosition(UWORD(r));
    RepopuplateCurrentPlaylistListbox();
    SelectRow(target, offset);
    FlushCueListToManager();
}

// ---------------------------------------------------------------- deletion

void cScenePlaylistForm::CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete *Item)
{
    if (Item == nullptr)
        return;
    const UWORD position = Item->GetCuePosition();
    if (mManager->GetSceneListWidget(position) != Item)
    {
        TRACE("Cue list row %d is no longer in the list", int(position));
        return;
    }
    if (!MayEdit())
    {
        ShowPopup(mPermissionPopup);
        return;
    }
    const int selected = mCurrentPlaylistListbox->GetSelectedIndex();
    if (selected >= 0)
    {
        if (position < selected)
            SelectRow(selected - 1, mCurrentPlaylistListbox->GetPixelsOffset());
        else if (position == selected)
            DeselectCurrentPlaylistWidget();
    }
    // The row is still inside its own signal: the manager deletes it later.
    mCurrentPlaylistListbox->RemoveItem(Item);
    mManager->RemoveAndDeleteSceneLaterAtIndex(position);
    UpdateDropHelp();
    // The selected row may have become the last.
    UpdateMoveButtons();
    FlushCueListToManager();
}
