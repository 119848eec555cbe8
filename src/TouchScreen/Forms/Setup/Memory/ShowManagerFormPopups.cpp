// The show manager page's fixed popups, made once, and the one place their
// results arrive: each is handed to the flow that owns the popup.
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/PopupRowText.h"

#include <QCoreApplication>

namespace ShowManagerFormPopupsDetail
{
// This must stay equal to the context spelled out in each QT_TRANSLATE_NOOP below. That macro
// needs a literal context, because the extraction tool reads the source text, so the constant can
// only serve the lookup at run time.
constexpr const char *OWN = "cShowManagerForm";
constexpr const char *COMMON = "Common Popup Messages";

// One popup as plain data. The texts are kept untranslated here and are only looked up when
// CreatePopupMessages builds the popup, so the table itself does not depend on a translator being
// loaded.
struct sPopupRow
{
    // The slot in mPopups that the finished popup goes to. It is stored in the row, so the order
    // of the table does not matter.
    cShowManagerForm::ePopup mPopup;
    const char *mObjectName; // null: the name the popup makes from its title
    // Title and text carry separate contexts because a row may mix them: POPUP_STORING has a title
    // of the page's own and a text from the common messages. A text looked up under the wrong
    // context would stay untranslated.
    const char *mTitleContext;
    sPopupRowText mTitle;
    const char *mTextContext;
    sPopupRowText mText;
    const sButtonDetail *mButtons;
    eMessageIcon mIcon;
    // True for POPUP_STORING and POPUP_RECALLING, the two popups whose UpdateProgress is called by
    // the store and recall flows and by the client's progress signals.
    bool mProgress;
};

using F = cShowManagerForm;
// Texts used by several rows are marked for translation once and shared. The macro only yields the
// literal, so these are still source texts and not translated ones.
const char *const OVERWRITE_EXISTING = QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite existing show.\nContinue?");
const char *const NO_SPACE = QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space");
const char *const ERROR_RECALLING = QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling");

// Some rows repeat a literal without the macro, such as "Delete?" for the USB popup. The same text
// is marked in another row under the same context, and that one entry serves both. When changing
// such a text, change each copy, or the unmarked one loses its translation.
const sPopupRow POPUPS[] = {
    {F::POPUP_DELETE_SBC, "DeleteSBCShowMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Delete?"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Delete Kalix show.\nContinue?"), BUTTONS_YES_NO, MESSAGE_ICON_QUESTION,
     false},
    {F::POPUP_DELETE_USB, "DeleteUSBShowMessage", OWN, "Delete?", OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Delete USB show.\nContinue?"), BUTTONS_YES_NO, MESSAGE_ICON_QUESTION,
     false},
    {F::POPUP_DELETING, "DeletingShowMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Delete"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Deleting show"), BUTTONS_NONE, MESSAGE_ICON_WARNING, false},
    {F::POPUP_DELETE_ERROR, nullptr, OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Error"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Could not delete show"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_RENAME_CLASH, "ReNameNotUniqueMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite?"), OWN,
     OVERWRITE_EXISTING, BUTTONS_YES_NO, MESSAGE_ICON_QUESTION, false},
    {F::POPUP_RENAME_PREVENTED, "ReNamePreventedMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Rename Prevented"),
     OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Show name not changed."), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_STORE_CLASH, "ArchiveNameNotUniqueMessage", OWN, "Overwrite?", OWN, OVERWRITE_EXISTING, BUTTONS_YES_NO,
     MESSAGE_ICON_QUESTION, false},
    {F::POPUP_COPYING, "CopyMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Copy"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Copying show(s) - do not remove USB"), BUTTONS_CANCEL,
     MESSAGE_ICON_WARNING, false},
    {F::POPUP_COPY_ERROR, "CopyErrorMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Error Copying"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Error copying show"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_COPY_NAME_TOO_LONG, "CopyErrorMessageNameTooLong", OWN, "Error Copying", OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Error copying show - name too long"), BUTTONS_OK, MESSAGE_ICON_WARNING,
     false},
    {F::POPUP_STORING, "ArchivingShowMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Storing Show"), COMMON,
     PLEASE_WAIT_TEXT, BUTTONS_NONE, MESSAGE_ICON_INFORMATION, true},
    {F::POPUP_STORE_ERROR, "ArchiveShowErrorMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Error Storing"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Error storing show"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_RECALLING, "RestoringShowMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Recalling Show"), COMMON,
     PLEASE_WAIT_TEXT, BUTTONS_NONE, MESSAGE_ICON_INFORMATION, true},
    {F::POPUP_EXTRACT_FAILED, "ExtractFailedErrorMessage", OWN, ERROR_RECALLING, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Failed to extract show file"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_CORRUPT, "CorruptShowErrorMessage", OWN, ERROR_RECALLING, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Corrupt show file"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_BAD_VERSION, "VersionErrorMessage", OWN, ERROR_RECALLING, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Invalid show version"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_NOT_FOUND, "ShowNotFoundErrorMessage", OWN, ERROR_RECALLING, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Show not found"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_LEGACY, "LegacyVersionWarningMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Legacy Show"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "New features will not be reset.\nContinue?"), BUTTONS_YES_NO,
     MESSAGE_ICON_INFORMATION, false},
    {F::POPUP_RECALL_PENDING, "ShowRecallPendingErrorMessage", OWN, ERROR_RECALLING, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "A show recall is already pending"), BUTTONS_OK, MESSAGE_ICON_WARNING,
     false},
    {F::POPUP_STORED, "ArchiveCompleteMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Show Stored"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Store complete"), BUTTONS_OK, MESSAGE_ICON_INFORMATION, false},
    {F::POPUP_RECALLED, "RestoreCompleteMessage", OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Show Recalled"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Recall complete"), BUTTONS_OK, MESSAGE_ICON_INFORMATION, false},
    {F::POPUP_RECALL_ERROR, "RestoreErrorMessage", OWN, ERROR_RECALLING, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Error recalling show"), BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_OVERWRITE, "PerformUpdateShowMessage", OWN, "Overwrite?", OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "This will overwrite all show settings"), BUTTONS_YES_NO,
     MESSAGE_ICON_QUESTION, false},
    {F::POPUP_BLANK_NAME, "ShowNameBlankMessage", COMMON, EMPTY_NAME_TEXT, COMMON, ENTER_NAME_TEXT, BUTTONS_OK,
     MESSAGE_ICON_WARNING, false},
    {F::POPUP_NO_SPACE_TO_STORE, "DiskSpaceArchiveErrorMessage", OWN, NO_SPACE, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space to store a new show.\nPlease delete some existing "
                                           "shows to free disk space."),
     BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_NO_SPACE_ON_DESK, "DiskSpaceCopyErrorMessage", OWN, NO_SPACE, OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space to copy the show to the desk.\nPlease delete some "
                                           "existing shows to free disk space."),
     BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_NO_SPACE_ON_USB, "DiskSpaceCopyErrorMessage", OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space on USB key"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm",
                       "Not enough disk space to copy the show to the USB key.\nPlease free up some disk space."),
     BUTTONS_OK, MESSAGE_ICON_WARNING, false},
    {F::POPUP_DUPLICATES, nullptr, OWN, QT_TRANSLATE_NOOP("cShowManagerForm", "Duplicate Show(s) Found"), OWN,
     QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite or Duplicate?"), DUPLICATE_SHOW_BUTTONS, MESSAGE_ICON_QUESTION,
     false},
};
// Only the number of rows is checked. Two rows with the same ePopup would still compile, and would
// leave another slot without its popup.
static_assert(sizeof POPUPS / sizeof POPUPS[0] == cShowManagerForm::NUMBER_OF_POPUPS, "one row a popup");
} // namespace ShowManagerFormPopupsDetail

// Walks the table and fills mPopups, then joins the client's signals to the results. It has to run
// before any flow uses ShowPopup, ClosePopup or UpdateProgress, since those use the slots without
// a null test. A second run would replace the pointers and double the connections.
void cShowManagerForm::CreatePopupMessages()
{
    using namespace ShowManagerFormPopupsDetail;
    for (const sPopupRow &row : POPUPS)
    {
        // The translation happens here, once, so the texts keep the language that was active when
        // the popups were made.
        auto *popup = new cPopupMessage(this, row.mTitle.Translated(row.mTitleContext),
                                        row.mText.Translated(row.mTextContext), row.mButtons,
                                        row.mIcon, true, true, nullptr, row.mProgress);
        if (row.mObjectName != nullptr)
            popup->setObjectName(QString::fromLatin1(row.mObjectName));
        mPopups[row.mPopup] = popup;
    }
    // Without a client the popups still exist, and the page can show its questions and errors;
    // only the signals are left out. The connections come after the loop because two of them use
    // finished popups as receivers.
    if (mClient != nullptr)
    {
        // Progress goes straight to the popup, not through the form. The queued connection
        // delivers it from the receiver's event loop, so the popup's widgets are not touched from
        // inside the client's emit.
        connect(mClient, &cShowManagerClient::ArchiveProgressUpdated, mPopups[POPUP_STORING],
                &cPopupMessage::UpdateProgress, Qt::QueuedConnection);
        connect(mClient, &cShowManagerClient::RestoreProgressUpdated, mPopups[POPUP_RECALLING],
                &cPopupMessage::UpdateProgress, Qt::QueuedConnection);
        // This answer concerns the whole form rather than one popup. It comes back later through
        // the event loop, which is why the flows note in mDiskCheck what they asked for before
        // sending the query.
        connect(mClient, &cShowManagerClient::QueryShowSpaceResponseReceived, this,
                &cShowManagerForm::ShowSpaceAvailable, Qt::QueuedConnection);
    }
}

// Shows the one lasting popup for this value. Showing it again reuses the same object, so a
// progress popup needs UpdateProgress(0) first or it would open with the last run's value.
void cShowManagerForm::ShowPopup(ePopup popup)
{
    mPopups[popup]->Display(UI_LAYER_POPUP);
}

void cShowManagerForm::ClosePopup(ePopup popup)
{
    // The test lets a flow close a popup without knowing whether it was shown. DeleteComplete
    // relies on this: it closes POPUP_DELETING even after the delete of an overwrite or rename,
    // which did not open it.
    if (mPopups[popup]->IsDisplaying())
        mPopups[popup]->Close();
}

// Finds the owning flow by comparing the popup's pointer with the known ones. A popup with no
// branch here, such as the plain error messages with an OK button, needs no follow-up and falls
// through to the end.
void cShowManagerForm::ActionPopupResult(cPopupMessage *source, eMessageResult result)
{
    // A null source would otherwise match any popup pointer that is itself null, and start that
    // popup's action.
    if (source == nullptr)
        return;
    // The recall confirmation is built anew for each recall and is not in mPopups, so it is
    // compared on its own. Both questions lead to ConfirmRecall, which tells them apart again by
    // the source.
    if (source == mRecallConfirmation || source == mPopups[POPUP_LEGACY])
    {
        ConfirmRecall(source, result);
        return;
    }
    // For the yes/no questions below, each result other than positive counts as a no. The
    // duplicates question has three outcomes and reads the result itself.
    const bool yes = result == MESSAGE_RESULT_POSITIVE;
    if (source == mPopups[POPUP_DELETE_SBC] || source == mPopups[POPUP_DELETE_USB])
    {
        // The popup tells which list the question was about, and ConfirmDelete then reads that
        // list's selection again.
        if (yes)
            ConfirmDelete(source == mPopups[POPUP_DELETE_USB] ? SIDE_USB : SIDE_SBC);
    }
    else if (source == mPopups[POPUP_STORE_CLASH])
    {
        // Nothing has been changed on the way to this question, so a no needs no undoing.
        if (!yes || mClient == nullptr)
            return;
        // First half of a store over an existing name. If "Gig" is taken, mConflictKey names the
        // old "Gig", which is deleted here; mNewStoreKey then describes the new "Gig", and
        // DeleteComplete creates it once the delete has succeeded.
        mClient->DeleteShow(mConflictKey);
        // PerformArchive has closed the keyboard but kept the object, so the name is read from it.
        // The conflict key supplies the name if there is no keyboard.
        const QString name = mStoreKeyboard != nullptr ? mStoreKeyboard->GetText() : mConflictKey.mName;
        mNewStoreKey = sShowKey(name, mConflictKey.mLocation, 0, QString());
        // Tells DeleteComplete that this delete is followed by a store. A failed delete clears the
        // flag, and nothing is stored.
        mStorePendingAfterDelete = true;
        ShowPopup(POPUP_DELETING);
    }
    else if (source == mPopups[POPUP_RENAME_CLASH])
    {
        if (!yes || mClient == nullptr)
            return;
        // The show being deleted is the one that already has the wanted name. The show to be
        // renamed waits in mRenameSourceKey and is not touched until DeleteComplete reports
        // success.
        mClient->DeleteShow(mConflictKey);
        mRenamePendingAfterDelete = true;
    }
    else if (source == mPopups[POPUP_OVERWRITE])
    {
        if (!yes)
            return;
        // A desk show is only deleted once there is room to store it again.
        if (mOverwriteKey.mLocation != SHOW_LOCATION_USB && mClient != nullptr)
        {
            // Set before the query is sent, because a new store sends the same query with
            // DISK_CHECK_STORE and the answer has to be matched to the right flow.
            mDiskCheck = DISK_CHECK_OVERWRITE;
            mClient->SendDiskSpaceQuery();
        }
        else
            PerformShowUpdate();
    }
    else if (source == mPopups[POPUP_DUPLICATES])
    {
        // Positive overwrites and custom duplicates. With another result neither call is made, so
        // this branch copies nothing.
        if (result == MESSAGE_RESULT_POSITIVE)
            CopyShowButtonClickedPostDuplicateCheck(SHOW_COPY_ACTION_OVERWRITE);
        else if (result == MESSAGE_RESULT_CUSTOM)
            CopyShowButtonClickedPostDuplicateCheck(SHOW_COPY_ACTION_DUPLICATE);
    }
    else if (source == mPopups[POPUP_COPYING])
        PostCancelTask();
}
