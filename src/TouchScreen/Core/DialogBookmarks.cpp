/*
 * Answers bookmark requests for a dialog by comparing slash-separated page paths with the lists in
 * mPages, and moves the current path when a bookmark is followed. Showing candidates remembers the
 * asking manager and a copy of the list, and PressCandidate later sends a chosen path back to that
 * manager. Changes are emitted as the dialog's signals, which the constructor links to the host
 * signals, so listeners on either object hear them. The dialog must outlive this object.
 */
#include "TouchScreen/Core/DialogBookmarks.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

namespace DialogBookmarksDetail
{
// The manager holder must exist by now. A missing channel manager gives null, which
// CanGoToBookmark takes as a channel that cannot be reached.
cChannel *ChannelOf(const sChannelStripKey &key)
{
    const cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetChannel(key) : nullptr;
}
} // namespace DialogBookmarksDetail

cDialogBookmarks::cDialogBookmarks(cUserInterfaceDialog &dialog)
    : mDialog(dialog), mSignals(new cBookmarkHostSignals(&dialog))
{
    QObject::connect(&dialog, &cUserInterfaceDialog::BookmarkPageActiveStateChanged, mSignals,
                     &cBookmarkHostSignals::BookmarkPageActiveStateChanged);
    QObject::connect(&dialog, &cUserInterfaceDialog::BookmarkablePageChanged, mSignals,
                     &cBookmarkHostSignals::BookmarkablePageChanged);
}

// needsChannel is only ever raised to true here, so the caller must set it beforehand. The copied
// list stays as shown even if SetPages replaces the record afterwards.
bool cDialogBookmarks::ShowBookmarkCandidates(cUISoftControlManager *manager, bool &needsChannel)
{
    mManager = manager;
    mShownCandidates = mPages.mCandidatePaths;
    if (!mShownCandidates.isEmpty() && mPages.mCandidatesNeedChannel)
        needsChannel = true;
    return !mShownCandidates.isEmpty();
}

void cDialogBookmarks::CancelBookmarkCandidates()
{
    mShownCandidates.clear();
}

bool cDialogBookmarks::PressCandidate(const QString &path, bool withChannel)
{
    // The path must equal a shown candidate exactly; pages below one do not count. mManager turns
    // null by itself when the manager is destroyed.
    if (!mShownCandidates.contains(path) || mManager == nullptr)
        return false;
    mManager->SetBookmarkConfigSlot(path, withChannel);
    return true;
}

bool cDialogBookmarks::CheckIfBookmarkPathsMatch(const QString &first, const QString &second) const
{
    // The current path (second) matches a bookmark (first) when it is the
    // bookmarked page or a page below it.
    QString bookmark = first;
    QString current = second;
    if (bookmark.endsWith(QLatin1Char('/')))
        bookmark.chop(1);
    if (current.endsWith(QLatin1Char('/')))
        current.chop(1);
    const int depth = bookmark.count(QLatin1Char('/'));
    if (depth == current.count(QLatin1Char('/')))
        return bookmark == current;
    // The current path is cut to the bookmark's depth: for "A/B" the path "A/B/C" becomes "A/B"
    // and matches, while "A/BC/D" becomes "A/BC" and does not. A shallower "A" stays "A" and fails
    // too, so the order of the arguments matters.
    return current.section(QLatin1Char('/'), 0, depth) == bookmark;
}

bool cDialogBookmarks::CanGoToBookmark(const QString &path, const sChannelStripKey &key) const
{
    bool reachable = false;
    // The reachable page stands in the bookmark's place, so a path below a reachable page is
    // reachable as well.
    for (const QString &page : mPages.mReachablePaths)
        reachable = reachable || CheckIfBookmarkPathsMatch(page, path);
    if (!reachable)
        return false;
    return key.mChannelStripType == NO_CHANNEL_STRIP || DialogBookmarksDetail::ChannelOf(key) != nullptr;
}

bool cDialogBookmarks::GoToBookmark(const QString &path, const sChannelStripKey &key)
{
    // Checked before anything changes, so a refused bookmark leaves both selection and page as
    // they were.
    if (!CanGoToBookmark(path, key))
        return false;
    if (key.mChannelStripType != NO_CHANNEL_STRIP)
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        if (cUIChannelSelectListener *selection = holder->GetChannelSelectListener())
            selection->SelectChannel(key);
        else
            holder->SetSelectedChannel(DialogBookmarksDetail::ChannelOf(key));
    }
    // Already on the page or below it: going to "A/B" from "A/B/C" stays on "A/B/C" and emits
    // nothing, though the channel has been selected.
    if (CheckIfBookmarkPathsMatch(path, mPages.mCurrentPath))
        return true;
    // Path and return record are updated before the signals go out, so a receiver that asks back
    // gets the new state.
    mPages.mCurrentPath = path;
    if (mReturn.mActive && !CheckIfBookmarkPathsMatch(path, mReturn.mBookmarkPath))
    {
        // The bookmarked page is left.
        mReturn.mActive = false;
        emit mDialog.BookmarkPageActiveStateChanged(static_cast<unsigned short>(mReturn.mSoftKey), false);
    }
    emit mDialog.BookmarkablePageChanged();
    return true;
}

void cDialogBookmarks::SetBookmarkReturnPathInfo(const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                                 const QString &returnPath, const sChannelStripKey &returnKey,
                                                 bool withChannel, int softKey, bool active, bool chained)
{
    // The previous soft key is not among the arguments; it is set through
    // SetPreviousBookmarkSoftKey and has to be carried over the reset of the record.
    const int previous = mReturn.mPreviousSoftKey;
    mReturn = sBookmarkReturnRecord();
    mReturn.mBookmarkPath = bookmarkPath;
    mReturn.mBookmarkKey = bookmarkKey;
    mReturn.mReturnPath = returnPath;
    mReturn.mReturnKey = returnKey;
    mReturn.mReturnKeyValid = withChannel;
    mReturn.mSoftKey = softKey;
    mReturn.mActive = active;
    mReturn.mChained = chained;
    mReturn.mPreviousSoftKey = previous;
}
