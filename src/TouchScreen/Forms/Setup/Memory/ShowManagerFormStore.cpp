// The show manager page's store, overwrite, rename and delete: the naming
// keyboards, the name checks, the clash questions, and the chaining by
// which an answered clash first deletes the other show and then stores or
// renames once the delete has completed.
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "Constants/KeyCharSets.h"
#include "Constants/PopupButtons.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/KeyboardForm.h"

namespace ShowManagerFormStoreDetail
{
// A name that would leave its folder or break the naming rules goes no
// further than the page.
bool Refused(const QString &name)
{
    // The result is true in each case, so a caller can write "not acceptable && Refused(name)":
    // the trace is written only after the check has failed, and the caller then returns.
    ERR_TRACE("Show name refused: \"%s\"", name.toLocal8Bit().constData());
    return true;
}
} // namespace ShowManagerFormStoreDetail

// Only asks for the free space. The keyboard for the name is opened by
// ArchiveButtonClickedPostDiskCheck.
void cShowManagerForm::ArchiveButtonClicked()
{
    if (mClient == nullptr)
        return;
    mDiskCheck = DISK_CHECK_STORE;
    mClient->SendDiskSpaceQuery();
}

// Takes the pointer by reference, so the keyboard is made on first use, stored in the caller's
// member and reused with a new text afterwards.
void cShowManagerForm::OpenKeyboard(cKeyboardForm *&keyboard, const QString &text)
{
    if (keyboard == nullptr)
    {
        keyboard = new cKeyboardForm(text, BUTTONS3_APPLY_CANCEL, CHAR_SET_ALPHANUMERIC, MAX_NAME_LENGTH, this);
        cQVTScreenScaling::ScaleWidget(keyboard);
        cQVTScreenScaling::ScaleWidgetUIChildren(keyboard);
        // Connected only on creation. Doing it at each opening would deliver one key press to
        // KeyboardResult several times.
        connect(keyboard, &cKeyboardForm::KeyboardResult, this, &cShowManagerForm::KeyboardResult);
    }
    else
        keyboard->SetText(text);
    keyboard->Open(cQVTScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cShowManagerForm::KeyboardCancelButtonPressed(cKeyboardForm *keyboard)
{
    if (keyboard != nullptr)
        keyboard->Close();
}

void cShowManagerForm::ArchiveButtonClickedPostDiskCheck()
{
    // The empty text clears the name typed at the last store, as the keyboard is reused.
    OpenKeyboard(mStoreKeyboard, QString());
}

// Serves the store keyboard and the rename keyboard of each side, and tells them apart by pointer.
void cShowManagerForm::KeyboardResult(cKeyboardForm *keyboard, eMessageResult result)
{
    const bool rename = keyboard == mRenameKeyboards[SIDE_SBC] || keyboard == mRenameKeyboards[SIDE_USB];
    // Null is tested separately because it would equal a keyboard that has not been made yet.
    if (keyboard == nullptr || (!rename && keyboard != mStoreKeyboard))
        return;
    if (result == MESSAGE_RESULT_NO_ACTION)
    {
        KeyboardCancelButtonPressed(keyboard);
        return;
    }
    // Results other than apply and cancel leave the keyboard open.
    if (result != MESSAGE_RESULT_POSITIVE)
        return;
    if (rename)
    {
        // The apply step receives only the new name, so the side is passed to it through this
        // member.
        mRenameSide = keyboard == mRenameKeyboards[SIDE_USB] ? SIDE_USB : SIDE_SBC;
        ReNameShowApplyButtonPressed(keyboard->GetText());
    }
    else
        PerformArchive(keyboard->GetText());
}

// Checks the typed name and either stores at once or asks about a clash. The keyboard is closed
// before the checks, so after a refused name the user starts again from the store button.
void cShowManagerForm::PerformArchive(QString name)
{
    if (mStoreKeyboard != nullptr)
        mStoreKeyboard->Close();
    if (name.isEmpty())
    {
        ShowPopup(POPUP_BLANK_NAME);
        return;
    }
    if (!IsTypedNameAcceptable(name) && ShowManagerFormStoreDetail::Refused(name))
        return;
    const sShowKey key(name, SHOW_LOCATION_USER, 0, QString());
    if (!IsShowUnique(key))
    {
        // Kept for ActionPopupResult, which deletes this show if the user agrees to overwrite it.
        mConflictKey = key;
        ShowPopup(POPUP_STORE_CLASH);
        return;
    }
    if (mClient == nullptr)
        return;
    mPopups[POPUP_STORING]->UpdateProgress(0);
    ShowPopup(POPUP_STORING);
    mClient->CreateShow(key);
}

// Handles requests that are turned down before storing begins. Other results leave the progress
// popup up, and ArchiveComplete closes it.
void cShowManagerForm::ArchiveRequestResponse(ShowFileManagerProtocol::eShowArchiveRequestResult result)
{
    namespace SFM = ShowFileManagerProtocol;
    if (result == SFM::ARCHIVE_REQUEST_EXISTS)
    {
        ClosePopup(POPUP_STORING);
        ShowPopup(POPUP_STORE_ERROR);
    }
    else if (result == SFM::ARCHIVE_REQUEST_VERSION_NOT_WRITTEN || result == SFM::ARCHIVE_REQUEST_LOCATION_REFUSED)
        ClosePopup(POPUP_STORING);
}

void cShowManagerForm::ArchiveComplete(eShowArchiveCompleteResult result)
{
    ClosePopup(POPUP_STORING);
    if (result == SHOW_ARCHIVE_COMPLETE_OK)
        ShowPopup(POPUP_STORED);
    else if (result == SHOW_ARCHIVE_COMPLETE_FAILED)
        ShowPopup(POPUP_STORE_ERROR);
}

// Asks before replacing the selected show with the current settings. Factory shows are refused
// here and again in PerformShowUpdate.
void cShowManagerForm::UpdateButtonClicked()
{
    const eSide side = SenderSide();
    sShowKey key;
    if (!SelectedKey(side, key) || key.mLocation == SHOW_LOCATION_FACTORY)
        return;
    if (!IsListedNameAcceptable(key.mName) && ShowManagerFormStoreDetail::Refused(key.mName))
        return;
    // The delete and the store that follow happen later, so the key is kept now instead of reading
    // the selection again.
    mOverwriteKey = key;
    mSides[side].mList->PublicRequestDisconnection();
    ShowPopup(POPUP_OVERWRITE);
}

// An overwrite is a delete followed by a store under the same key. Only the delete is sent here;
// DeleteComplete does the store when it sees mOverwritePendingAfterDelete.
void cShowManagerForm::PerformShowUpdate()
{
    if (!mOverwriteKey.IsValid() || mOverwriteKey.mLocation == SHOW_LOCATION_FACTORY || mClient == nullptr)
        return;
    mClient->DeleteShow(mOverwriteKey);
    mOverwritePendingAfterDelete = true;
}

void cShowManagerForm::ReNameButtonClicked()
{
    const eSide side = SenderSide();
    sShowKey key;
    if (!SelectedKey(side, key) || key.mLocation == SHOW_LOCATION_FACTORY)
        return;
    mSides[side].mList->PublicRequestDisconnection();
    // Each side has its own keyboard, which is how KeyboardResult knows the list the rename
    // belongs to.
    OpenKeyboard(mRenameKeyboards[side], key.mName);
}

// Unlike PerformArchive, a blank or refused name returns before the keyboard is closed, so the
// user can correct it.
void cShowManagerForm::ReNameShowApplyButtonPressed(QString newName)
{
    if (newName.isEmpty())
    {
        ShowPopup(POPUP_BLANK_NAME);
        return;
    }
    if (!IsTypedNameAcceptable(newName) && ShowManagerFormStoreDetail::Refused(newName))
        return;
    const eSide side = mRenameSide;
    if (mRenameKeyboards[side] != nullptr)
        mRenameKeyboards[side]->Close();
    sShowKey oldKey;
    // The selection is read again because it may have changed, or gone, while the keyboard was
    // open.
    if (!SelectedKey(side, oldKey) || oldKey.mLocation == SHOW_LOCATION_FACTORY || mClient == nullptr)
        return;
    if (!IsListedNameAcceptable(oldKey.mName) && ShowManagerFormStoreDetail::Refused(oldKey.mName))
        return;
    const sShowKey newKey(newName, oldKey.mLocation, 0, QString());
    // Three outcomes for a show "A": a free name "B" is applied at once, "A" again is refused, and
    // a "B" held by another show leads to the question. The unchanged name must be caught before
    // the question, since a yes would delete the very show being renamed.
    if (IsShowUnique(newKey))
        mClient->RenameShow(oldKey, newName);
    else if (newName == oldKey.mName)
        ShowPopup(POPUP_RENAME_PREVENTED);
    else
    {
        // Two keys wait for the answer: the show to rename, and the one in its way, whose name is
        // also the new name.
        mRenameSourceKey = oldKey;
        mConflictKey = newKey;
        ShowPopup(POPUP_RENAME_CLASH);
    }
}

void cShowManagerForm::ReNameComplete(ShowFileManagerProtocol::eShowRenameResult)
{
    // The lists follow through their change notices; a failed rename is not
    // reported here.
}

// Only asks. The delete is sent by ConfirmDelete after a yes.
void cShowManagerForm::DeleteButtonClicked()
{
    const eSide side = SenderSide();
    sShowKey key;
    if (!SelectedKey(side, key) || key.mLocation == SHOW_LOCATION_FACTORY)
        return;
    mSides[side].mList->PublicRequestDisconnection();
    ShowPopup(side == SIDE_USB ? POPUP_DELETE_USB : POPUP_DELETE_SBC);
}

void cShowManagerForm::ConfirmDelete(eSide side)
{
    sShowKey key;
    // Repeats the checks of the button, because the selection can change while the question is
    // open.
    if (!SelectedKey(side, key) || key.mLocation == SHOW_LOCATION_FACTORY || mClient == nullptr)
        return;
    if (!IsListedNameAcceptable(key.mName) && ShowManagerFormStoreDetail::Refused(key.mName))
        return;
    ShowPopup(POPUP_DELETING);
    mClient->DeleteShow(key);
}

// The common end of a plain delete and of the deletes that come before a store, an overwrite or a
// rename. The pending flags say which step follows; with none set the work is done.
void cShowManagerForm::DeleteComplete(eShowDeleteResult result)
{
    ClosePopup(POPUP_DELETING);
    if (result == 1 || result == 2)
    {
        ClosePopup(POPUP_COPYING);
        ShowPopup(POPUP_DELETE_ERROR);
        // With the old show possibly still there, the waiting step is dropped. A flag left set
        // would make the next successful delete start an unrelated store or rename.
        mStorePendingAfterDelete = false;
        mOverwritePendingAfterDelete = false;
        mRenamePendingAfterDelete = false;
        return;
    }
    if (result != SHOW_DELETE_OK || mClient == nullptr)
        return;
    if (mStorePendingAfterDelete)
    {
        // Cleared before the request goes out, so that one delete leads to one store.
        mStorePendingAfterDelete = false;
        mPopups[POPUP_STORING]->UpdateProgress(0);
        ShowPopup(POPUP_STORING);
        mClient->CreateShow(mNewStoreKey);
    }
    else if (mOverwritePendingAfterDelete)
    {
        mOverwritePendingAfterDelete = false;
        mPopups[POPUP_STORING]->UpdateProgress(0);
        ShowPopup(POPUP_STORING);
        mClient->CreateShow(mOverwriteKey);
    }
    else if (mRenamePendingAfterDelete)
    {
        mRenamePendingAfterDelete = false;
        // The conflict key's show is gone now, so its name is free for the waiting show.
        mClient->RenameShow(mRenameSourceKey, mConflictKey.mName);
    }
}
