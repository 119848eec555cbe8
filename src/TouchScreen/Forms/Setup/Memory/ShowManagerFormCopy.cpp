// The show manager page's transfers between desk and USB drive: one show or
// all shows of a side, the room checks before them, the overwrite-or-
// duplicate question, the count of copies in progress with its popup, and
// cancelling the rest when one fails.
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include <QTimer>

// The side is read from sender(), so this must run as a slot. Any sender other than the
// copy-to-desk button, including none on a direct call, means desk to USB.
void cShowManagerForm::CopyButtonClicked()
{
    const eSide from = sender() == mCopyToSBCButton ? SIDE_USB : SIDE_SBC;
    sShowKey key;
    if (!SelectedKey(from, key))
        return;
    if (!IsListedNameAcceptable(key.mName))
    {
        ERR_TRACE("Show name refused: \"%s\"", key.mName.toLocal8Bit().constData());
        return;
    }
    mCopySourceKey = key;
    mCopyDestinationKey =
        sShowKey(key.mName, from == SIDE_USB ? SHOW_LOCATION_USER : SHOW_LOCATION_USB, 0, QString());
    // Only a copy to the desk under a name it doesn't have yet asks for room first. mDiskCheck is
    // set before the query so that the answer can be matched to a copy and not to a store or an
    // overwrite. A clashing name goes straight on to the duplicates question.
    if (from == SIDE_USB && IsShowUnique(mCopyDestinationKey) && mClient != nullptr)
    {
        mDiskCheck = DISK_CHECK_COPY;
        mClient->SendDiskSpaceQuery();
        return;
    }
    CopyButtonClickedPostDiskCheck();
}

void cShowManagerForm::CopyButtonClickedPostDiskCheck()
{
    if (!IsShowUnique(mCopyDestinationKey))
    {
        // An earlier copy all leaves this flag true. Cleared here, it makes
        // CopyShowButtonClickedPostDuplicateCheck take the single show path with mCopySourceKey.
        mCopyAllMode = false;
        ShowPopup(POPUP_DUPLICATES);
        return;
    }
    CopyShow(mCopySourceKey, SHOW_COPY_ACTION_OVERWRITE);
}

// From the desk only the user location is read, so factory shows are not part of a copy all. The
// first clash is enough to ask, because the one action chosen is then applied to the whole batch.
void cShowManagerForm::CopyAllButtonClicked()
{
    mCopyAllMode = true;
    const bool toDesk = sender() == mCopyAllToSBCButton;
    mCopyAllSource = toDesk ? SHOW_LOCATION_USB : SHOW_LOCATION_USER;
    mCopyAllDestination = toDesk ? SHOW_LOCATION_USER : SHOW_LOCATION_USB;
    QList<sShowKey> sources;
    if (mClient != nullptr)
        mClient->GetShows(sources, mCopyAllSource);
    for (const sShowKey &source : sources)
        if (!IsShowUnique(sShowKey(source.mName, mCopyAllDestination, 0, QString())))
        {
            ShowPopup(POPUP_DUPLICATES);
            return;
        }
    CopyShowButtonClickedPostDuplicateCheck(SHOW_COPY_ACTION_OVERWRITE);
}

void cShowManagerForm::CopyShowButtonClickedPostDuplicateCheck(eShowCopyAction action)
{
    if (!mCopyAllMode)
    {
        CopyShow(mCopySourceKey, action);
        return;
    }
    QList<sShowKey> sources;
    if (mClient != nullptr)
        mClient->GetShows(sources, mCopyAllSource);
    // An empty side still asks for the desk's reserve: a desk short of it is
    // told so, and otherwise the copy all copies nothing.
    qint64 needed = 0;
    // Widening before the multiplication keeps large shows from overflowing 32 bits. Shows of 2048
    // and 1024 KB need 3145728 bytes, and a copy to the desk raises that to 108003328 with the
    // reserve.
    for (const sShowKey &source : sources)
        needed += qint64(source.mSizeKB) * 1024;
    const bool toDesk = mCopyAllDestination != SHOW_LOCATION_USB;
    qint64 free = 0;
    if (toDesk)
    {
        needed += DESK_RESERVE_BYTES;
        free = cShowManagerPageServices::FreeBytes(GetServicePaths().mDataDirectory);
    }
    else
    {
        const cUSBHotPlugFileManager *usb = cShowManagerPageServices::USBManager();
        // Without a USB manager the free space counts as 0, so any batch with a size above zero is
        // refused below.
        free = usb != nullptr ? cShowManagerPageServices::FreeBytes(usb->GetUSBDriveDirectory()) : 0;
    }
    if (free < needed)
    {
        if (toDesk)
            ERR_TRACE("%s : Not enough disk space on Kalix: needed:%dKb", "CopyShowButtonClickedPostDuplicateCheck",
                      int(needed / 1024));
        else
            ERR_TRACE("%s : Not enough disk space on USB: needed:%dKb", "CopyShowButtonClickedPostDuplicateCheck",
                      int(needed / 1024));
        ShowPopup(toDesk ? POPUP_NO_SPACE_ON_DESK : POPUP_NO_SPACE_ON_USB);
        return;
    }
    emit CopyAllShowsSignal(action);
}

// The list is fetched again from mCopyAllSource, which must still hold the side the button chose.
// A refused name skips that show alone and the rest are still copied.
void cShowManagerForm::CopyAllShowsSlot(eShowCopyAction action)
{
    QList<sShowKey> sources;
    if (mClient != nullptr)
        mClient->GetShows(sources, mCopyAllSource);
    for (const sShowKey &source : sources)
    {
        if (!IsListedNameAcceptable(source.mName))
        {
            ERR_TRACE("Show name refused: \"%s\"", source.mName.toLocal8Bit().constData());
            continue;
        }
        CopyShow(source, action);
    }
}

void cShowManagerForm::CopyShow(const sShowKey &key, eShowCopyAction action)
{
    // Leaving before the count goes up matters: with no client no answer would come to bring it
    // down again and close the popup.
    if (mClient == nullptr)
        return;
    IncOperationsInProgress();
    mClient->CopyShow(key, action);
}

void cShowManagerForm::IncOperationsInProgress()
{
    ++mCopiesInProgress;
    if (!mPopups[POPUP_COPYING]->IsDisplaying())
        ShowPopup(POPUP_COPYING);
    EnableTransferButtons(false);
}

void cShowManagerForm::DecOperationsInProgress()
{
    // Answers can still arrive after PostCancelTask has zeroed the count. The count is unsigned,
    // so decrementing it at 0 would wrap to its maximum and keep the buttons off.
    if (mCopiesInProgress > 0)
    {
        --mCopiesInProgress;
        if (mCopiesInProgress > 0)
        {
            EnableTransferButtons(false);
            return;
        }
        ClosePopup(POPUP_COPYING);
    }
    EnableTransferButtons(!mCancelPending && IsUSBPresent());
}

void cShowManagerForm::CopyComplete(ShowFileManagerProtocol::eShowCopyResult result)
{
    namespace SFM = ShowFileManagerProtocol;
    // Queued is not a final answer, so the copy stays counted until its real result arrives.
    if (result == SFM::COPY_RESULT_QUEUED)
        return;
    DecOperationsInProgress();
    const bool failed = result == 1 || result == SFM::COPY_RESULT_FAILED || result == SFM::COPY_RESULT_NO_SUCH_SHOW;
    if (!failed && result != SFM::COPY_RESULT_NAME_TOO_LONG)
        return;
    ShowPopup(failed ? POPUP_COPY_ERROR : POPUP_COPY_NAME_TOO_LONG);
    // With three copies counted, a failure only brings the count to 2 and leaves the progress
    // popup open, so it is closed here before the rest are cancelled.
    ClosePopup(POPUP_COPYING);
    PostCancelTask();
}

void cShowManagerForm::PostCancelTask()
{
    if (mClient == nullptr)
        return;
    // DecOperationsInProgress may just have enabled the buttons. They go off again until the
    // confirmation or the timeout clears mCancelPending.
    EnableTransferButtons(false);
    mClient->CancelPendingTasks();
    mCopiesInProgress = 0;
    mCancelPending = true;
    mCancelTimer->start();
}

void cShowManagerForm::CancelPendingResponseReceivedSlot()
{
    mCancelTimer->stop();
    mCancelPending = false;
    EnableTransferButtons(IsUSBPresent());
}

void cShowManagerForm::CancelConfirmTimedOut()
{
    // A timeout that arrives after the confirmation finds the flag cleared and changes nothing.
    if (!mCancelPending)
        return;
    ERR_TRACE("The show file manager did not confirm the copy cancel within %d ms", CANCEL_CONFIRM_TIMEOUT_MS);
    mCancelPending = false;
    EnableTransferButtons(IsUSBPresent() && mCopiesInProgress == 0);
}
