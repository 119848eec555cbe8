// The touch-screen dialog's bookmarks: the candidates of the page shown,
// the path of the page shown, following a stored bookmark, and tracking
// whether the user is still on a followed bookmark's page.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QVTQtGUIComponents/MenuHandlerBase.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/BookMarkWidget.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"

namespace UserInterfaceDialogBookmarksDetail
{
constexpr int INVALID_CHANNEL_POPUP_MS = 2000;
// Path or selection changes after which a followed bookmark counts as
// reached even when its page never matched (a page that names itself
// differently once shown).
constexpr int ARRIVAL_UPDATES = 3;

// Paths are compared and built without a closing slash, so "A/B/" and "A/B" count as the same
// page. Just one slash is taken off, and an empty path comes back empty.
QString WithoutTrailingSlash(QString path)
{
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The TFT state a path name stands for; -1 for none.
int StateOfPathName(const QString &name)
{
    // The reverse of the prefix that GetBookmarkCandidates and GetCurrentTabPath write: the first
    // part of a path must equal a SwitchStatePath entry exactly, letter case included. The -1 is
    // then turned into a null handler by BookmarkHandlerForState, so callers can pass it on
    // unchecked.
    for (int state = 0; state < NUMBER_OF_TFT_SWITCH_STATES; ++state)
        if (name == QLatin1String(cUserInterfaceDialog::SwitchStatePath[state]))
            return state;
    return -1;
}

// The key form of the selection, for comparing with a bookmark's stored key. With nothing selected
// it gives UNUSED_CHANNEL_KEY instead of failing, so callers need no null test of their own.
sChannelStripKey SelectedChannelKey()
{
    if (const cChannel *channel = cUIManagerHolder::Instance()->GetSelectedChannel())
        return channel->GetChannelStripKey();
    return UNUSED_CHANNEL_KEY;
}
} // namespace UserInterfaceDialogBookmarksDetail

void cUserInterfaceDialog::CreateBookmarkSignals()
{
    // Not a child: ClearUI deletes the dialog's children, and the soft
    // control manager stays connected across it.
    mBookmarkSignals = std::make_unique<cBookmarkHostSignals>();
    // Signals are forwarded to signals, so listeners connect to the separate object and need not
    // know the dialog. Calling this again replaces that object, and its old connections end with
    // it.
    connect(this, &cUserInterfaceDialog::BookmarkPageActiveStateChanged, mBookmarkSignals.get(),
            &cBookmarkHostSignals::BookmarkPageActiveStateChanged);
    connect(this, &cUserInterfaceDialog::BookmarkablePageChanged, mBookmarkSignals.get(),
            &cBookmarkHostSignals::BookmarkablePageChanged);
}

// The one place where a state becomes a handler for bookmarks. A lookup set in
// mBookmarkHandlerLookup takes precedence over the dialog's own handlers. The range test guards
// against the -1 of StateOfPathName, and the result may be null, which callers must test.
cMenuHandlerBase *cUserInterfaceDialog::BookmarkHandlerForState(int state) const
{
    if (state < 0 || state >= NUMBER_OF_TFT_SWITCH_STATES)
        return nullptr;
    return mBookmarkHandlerLookup ? mBookmarkHandlerLookup(state) : GetMenuHandlerForState(state);
}

QList<sBookmarkCandidate> cUserInterfaceDialog::GetBookmarkCandidates() const
{
    cMenuHandlerBase *handler = BookmarkHandlerForState(mTFTState);
    if (handler == nullptr)
        return {};
    // A handler knows paths only within its own screen. The state's name is put in front, so that
    // a candidate "A/B" is stored as "STATE/A/B" and GoToBookmark can later find the screen from
    // the first part.
    const QString prefix = QLatin1String(SwitchStatePath[mTFTState]) + QLatin1Char('/');
    QList<sBookmarkCandidate> candidates = handler->GetBookmarkCandidates();
    for (sBookmarkCandidate &candidate : candidates)
        candidate.mPath.prepend(prefix);
    return candidates;
}

// Puts one pressable widget over each candidate of the page shown. The result is true only if at
// least one widget was made; when every candidate was skipped for want of a channel it is false
// with needsChannel set.
bool cUserInterfaceDialog::ShowBookmarkCandidates(cUISoftControlManager *manager, bool &needsChannel)
{
    // Widgets of an earlier call go first, so repeated calls never stack two sets on the layer.
    DeleteBookmarkWidgets();
    if (mLayout == nullptr)
        return false;
    // The manager asks every dialog with one flag: it is only ever set here.
    const bool channelSelected = cUIManagerHolder::Instance()->GetSelectedChannel() != nullptr;
    // Candidate rectangles are in global coordinates and the layer wants the dialog's own. With
    // the dialog at (100, 50), a rectangle at (300, 250) is placed at (200, 200).
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (const sBookmarkCandidate &candidate : GetBookmarkCandidates())
    {
        // A page that depends on a channel cannot be stored without one, so it gets no widget,
        // while the remaining candidates are still offered.
        if (candidate.mChannelSpecific && !channelSelected)
        {
            needsChannel = true;
            continue;
        }
        auto *widget = new cBookMarkWidget(candidate);
        mBookmarkWidgets.append(widget);
        if (manager != nullptr)
            connect(widget, &cBookMarkWidget::BookmarkPressed, manager, &cUISoftControlManager::SetBookmarkConfigSlot);
        mLayout->AddToLayer({widget, candidate.mRect.translated(-origin), UI_LAYER_HELP, false});
    }
    return !mBookmarkWidgets.isEmpty();
}

void cUserInterfaceDialog::CancelBookmarkCandidates()
{
    // The momentary message is taken down through the popup proxy if there is one; the widgets are
    // removed in either case.
    if (cNotificationPopupProxy *popups = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
        emit popups->HideMessageSignal(cNotificationPopupProxy::MOMENTARY_PRIORITY, false);
    DeleteBookmarkWidgets();
}

void cUserInterfaceDialog::DeleteBookmarkWidgets()
{
    // The list holds guarded pointers because the widgets can be destroyed elsewhere, for instance
    // with the dialog's other children. Such entries read as null and are passed over.
    for (const QPointer<cBookMarkWidget> &widget : mBookmarkWidgets)
    {
        if (widget == nullptr)
            continue;
        if (mLayout != nullptr)
            mLayout->RemoveFromLayer(widget);
        // The press that picks a candidate ends here, inside the widget's
        // own signal.
        widget->deleteLater();
    }
    // Cleared at once although the widgets die later, so the next ShowBookmarkCandidates starts
    // from an empty list.
    mBookmarkWidgets.clear();
}

QList<cBookMarkWidget *> cUserInterfaceDialog::GetBookmarkWidgets() const
{
    QList<cBookMarkWidget *> widgets;
    for (const QPointer<cBookMarkWidget> &widget : mBookmarkWidgets)
        if (widget != nullptr)
            widgets.append(widget);
    return widgets;
}

// The full path of the page shown, in the form bookmarks are stored in: state name, slash, then
// the handler's form path. Without a handler, or with an empty form path, only the state name is
// left once the slash is trimmed.
QString cUserInterfaceDialog::GetCurrentTabPath() const
{
    if (mTFTState < 0 || mTFTState >= NUMBER_OF_TFT_SWITCH_STATES)
        return QString();
    QString path = QLatin1String(SwitchStatePath[mTFTState]) + QLatin1Char('/');
    if (cMenuHandlerBase *handler = BookmarkHandlerForState(mTFTState))
        path += handler->GetCurrentFormPath();
    return UserInterfaceDialogBookmarksDetail::WithoutTrailingSlash(path);
}

// A bookmark matches its own page and any page beneath it. Bookmark "A/B" has depth 1, so for
// "A/B/C" the first two parts, "A/B", are compared and match. "A/Bx/C" gives "A/Bx" and fails, and
// the shorter "A" can never equal the bookmark.
bool cUserInterfaceDialog::CheckIfBookmarkPathsMatch(const QString &bookmarkPath, const QString &currentPath) const
{
    using UserInterfaceDialogBookmarksDetail::WithoutTrailingSlash;
    const QString bookmark = WithoutTrailingSlash(bookmarkPath);
    const QString current = WithoutTrailingSlash(currentPath);
    const int depth = bookmark.count(QLatin1Char('/'));
    if (depth == current.count(QLatin1Char('/')))
        return bookmark == current;
    return current.section(QLatin1Char('/'), 0, depth) == bookmark;
}

// Asks without changing anything: neither selection nor screen moves. The handler receives the
// path without its first part, as in GoToBookmark.
bool cUserInterfaceDialog::CanGoToBookmark(const QString &path, const sChannelStripKey &key) const
{
    const int state = UserInterfaceDialogBookmarksDetail::StateOfPathName(path.section(QLatin1Char('/'), 0, 0));
    cMenuHandlerBase *handler = BookmarkHandlerForState(state);
    return handler != nullptr && handler->CanGoToBookmark(path.section(QLatin1Char('/'), 1), key);
}

// The order is channel, then screen, then page: the handler is asked for its page only after the
// selection and the TFT state have been set for it.
bool cUserInterfaceDialog::GoToBookmark(const QString &path, const sChannelStripKey &key)
{
    // A path naming no screen is refused before the selection changes.
    const int state = UserInterfaceDialogBookmarksDetail::StateOfPathName(path.section(QLatin1Char('/'), 0, 0));
    if (state < 0)
        return false;
    if (key.mChannelStripType != NO_CHANNEL_STRIP)
    {
        // A stored channel may be absent from the present configuration. The user is told and the
        // jump is dropped before the selection or the screen has changed.
        if (!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key))
        {
            if (cNotificationPopupProxy *popups = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
                emit popups->NewTimedPopup(tr("Bookmark: Stored channel selection not valid"),
                                           UserInterfaceDialogBookmarksDetail::INVALID_CHANNEL_POPUP_MS, 0);
            return false;
        }
        SelectBookmarkChannel(key);
    }
    const int type = GetTouchScreenType();
    // Only these screen types have their state driven by the TFT manager, and a state already set
    // is not set again.
    if ((type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED) && mTFTManager != nullptr &&
        int(mTFTManager->GetTFTState()) != state)
        mTFTManager->SetTFTState(state);
    cMenuHandlerBase *handler = BookmarkHandlerForState(state);
    if (handler == nullptr)
        return false;
    // The rest of the path after the first slash: "STATE/A/B" passes "A/B", and a bare "STATE"
    // passes an empty string.
    handler->GoToBookmark(path.section(QLatin1Char('/'), 1), key);
    return true;
}

void cUserInterfaceDialog::SelectBookmarkChannel(const sChannelStripKey &key)
{
    // The right input of a stereo pair is selected as the pair's left.
    sChannelStripKey selected = key;
    // Numbers count from zero, so a right input is odd. Input 5 belongs to pair 5 / 2 = 2; if that
    // pair is stereo, 4 is selected.
    if (key.mChannelStripType == INPUT_CHANNEL && key.mChannelStripNumber % 2 == 1 &&
        sRackConfiguration::Current().IsInputPairStereo(key.mChannelStripNumber / 2))
        selected.mChannelStripNumber = UBYTE(key.mChannelStripNumber - 1);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cUIChannelSelectListener *listener = holder->GetChannelSelectListener())
    {
        // The listener takes the selection over completely, so the holder is not set here as well.
        listener->SelectChannel(selected);
        return;
    }
    // No surface to tell: the user interface's selection only.
    const cChannelManager *channels = holder->GetChannelManager();
    holder->SetSelectedChannel(channels != nullptr ? channels->GetChannel(selected) : nullptr);
}

void cUserInterfaceDialog::SetBookmarkReturnPathInfo(const QString &bookmarkPath,
                                                     const sChannelStripKey &bookmarkKey, const QString &returnPath,
                                                     const sChannelStripKey &returnKey, bool channelSpecific,
                                                     int pageId, bool active, bool arrived)
{
    // The record is filled in one go by whoever follows or leaves a bookmark; mPreviousSoftKey is
    // not touched, so a pending notice for an earlier key survives.
    mBookmarkRecord.mBookmarkPath = bookmarkPath;
    mBookmarkRecord.mBookmarkKey = bookmarkKey;
    mBookmarkRecord.mReturnPath = returnPath;
    mBookmarkRecord.mReturnKey = returnKey;
    mBookmarkRecord.mChannelSpecific = channelSpecific;
    mBookmarkRecord.mSoftKey = pageId;
    mBookmarkRecord.mActive = active;
    mBookmarkRecord.mArrived = arrived;
    // A newly followed bookmark starts counting from nothing. Old matches left standing would make
    // it count as reached at the first update.
    if (active)
    {
        mBookmarkUpdateCount = 0;
        mBookmarkSelectionMatched = false;
        mBookmarkPathMatched = false;
    }
}

void cUserInterfaceDialog::MarkBookmarkAsActive(bool active)
{
    // Dropping a bookmark forgets its target but keeps the return path and key. No signal is sent
    // from here, unlike when UpdateBookmarkStatus finds that the user has left.
    if (!active)
    {
        mBookmarkRecord.mBookmarkPath.clear();
        mBookmarkRecord.mBookmarkKey = UNUSED_CHANNEL_KEY;
        mBookmarkRecord.mArrived = false;
        mBookmarkRecord.mChannelSpecific = false;
        mBookmarkRecord.mSoftKey = -1;
    }
    mBookmarkRecord.mActive = active;
}

void cUserInterfaceDialog::UpdateBookmarkStatusForSelChange()
{
    if (mBookmarkRecord.mActive && !mBookmarkRecord.mArrived)
    {
        // The match is remembered, not rechecked, so selection and page may arrive in either
        // order. Bookmarks that are not channel specific never need it.
        if (mBookmarkRecord.mChannelSpecific &&
            UserInterfaceDialogBookmarksDetail::SelectedChannelKey() == mBookmarkRecord.mBookmarkKey)
            mBookmarkSelectionMatched = true;
        ++mBookmarkUpdateCount;
    }
    UpdateBookmarkStatus();
}

void cUserInterfaceDialog::ManualUpdateForBookmarkSelStatus()
{
    UpdateBookmarkStatusForSelChange();
}

void cUserInterfaceDialog::UpdateBookmarkStatusForPathChange()
{
    if (mBookmarkRecord.mActive && !mBookmarkRecord.mArrived)
    {
        // Remembered like the selection match. Matched or not, the change counts towards
        // ARRIVAL_UPDATES.
        if (CheckIfBookmarkPathsMatch(mBookmarkRecord.mBookmarkPath, GetCurrentTabPath()))
            mBookmarkPathMatched = true;
        ++mBookmarkUpdateCount;
    }
    UpdateBookmarkStatus();
}

void cUserInterfaceDialog::ManualUpdateForBookmarkPathStatus()
{
    UpdateBookmarkStatusForPathChange();
}

// Moves a followed bookmark through its stages: active, arrived, left. One call makes at most one
// step, so the test for leaving first runs on the update after arrival.
void cUserInterfaceDialog::UpdateBookmarkStatus()
{
    sBookmarkReturnRecord &record = mBookmarkRecord;
    if (record.mActive)
    {
        if (record.mArrived)
        {
            // Once arrived, the live path and selection are compared, not the remembered matches.
            // Going deeper beneath the bookmarked page does not count as leaving; another channel
            // does if the bookmark is channel specific.
            const bool left =
                !CheckIfBookmarkPathsMatch(record.mBookmarkPath, GetCurrentTabPath()) ||
                (record.mChannelSpecific &&
                 UserInterfaceDialogBookmarksDetail::SelectedChannelKey() != record.mBookmarkKey);
            if (left)
            {
                // The signal needs the key number, so it is sent before the record is cleared. A
                // negative number means no soft key is tied to the bookmark.
                if (record.mSoftKey >= 0)
                    emit BookmarkPageActiveStateChanged(static_cast<unsigned short>(record.mSoftKey), false);
                record.mBookmarkPath.clear();
                record.mBookmarkKey = UNUSED_CHANNEL_KEY;
                record.mChannelSpecific = false;
                record.mSoftKey = -1;
                record.mActive = false;
                record.mArrived = false;
            }
        }
        else if ((mBookmarkPathMatched && (mBookmarkSelectionMatched || !record.mChannelSpecific)) ||
                 mBookmarkUpdateCount >= UserInterfaceDialogBookmarksDetail::ARRIVAL_UPDATES)
        {
            record.mArrived = true;
        }
    }
    // The key of a bookmark that was replaced is told once that it is no longer active, whatever
    // the state of the present one; -1 then keeps it from being told again.
    if (record.mPreviousSoftKey >= 0)
    {
        emit BookmarkPageActiveStateChanged(static_cast<unsigned short>(record.mPreviousSoftKey), false);
        record.mPreviousSoftKey = -1;
    }
    emit BookmarkablePageChanged();
}
