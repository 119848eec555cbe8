// A touch-screen dialog's side of the bookmark dialogue, answering from a
// small record of its pages: the page showing, the pages that can be
// reached now, and the bookmark candidates of the page showing (with
// whether some need a selected channel). The record is set by whoever knows
// the pages (the screens, or a test); the return record of a followed
// bookmark is kept here.
//
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/BookmarkHost.h"

#include <QPointer>
#include <QStringList>

class cUserInterfaceDialog;

struct sBookmarkPages
{
    QString mCurrentPath;
    QStringList mReachablePaths;
    QStringList mCandidatePaths;
    bool mCandidatesNeedChannel = false;
};

class cDialogBookmarks : public cBookmarkHost
{
public:
    // The signals go out as the dialog's own.
    explicit cDialogBookmarks(cUserInterfaceDialog &dialog);

    void SetPages(const sBookmarkPages &pages) { mPages = pages; }
    const sBookmarkPages &GetPages() const { return mPages; }
    // The candidates shown, none while no configuration runs.
    const QStringList &GetShownCandidates() const { return mShownCandidates; }
    // A shown candidate pressed: the page goes to the soft control manager
    // that asked for the candidates; false for a page not shown.
    bool PressCandidate(const QString &path, bool withChannel);
    int GetPathStatusUpdates() const { return mPathStatusUpdates; }
    int GetSelectionStatusUpdates() const { return mSelectionStatusUpdates; }

    bool ShowBookmarkCandidates(cUISoftControlManager *manager, bool &needsChannel) override;
    void CancelBookmarkCandidates() override;
    bool CanGoToBookmark(const QString &path, const sChannelStripKey &key) const override;
    bool GoToBookmark(const QString &path, const sChannelStripKey &key) override;
    bool CheckIfBookmarkPathsMatch(const QString &first, const QString &second) const override;
    QString GetCurrentTabPath() const override { return mPages.mCurrentPath; }
    void SetBookmarkReturnPathInfo(const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                   const QString &returnPath, const sChannelStripKey &returnKey, bool withChannel,
                                   int softKey, bool active, bool chained) override;
    sBookmarkReturnRecord GetBookmarkReturnRecord() const override { return mReturn; }
    void SetPreviousBookmarkSoftKey(int softKey) override { mReturn.mPreviousSoftKey = softKey; }
    void ManualUpdateForBookmarkPathStatus() override { ++mPathStatusUpdates; }
    void ManualUpdateForBookmarkSelStatus() override { ++mSelectionStatusUpdates; }
    cBookmarkHostSignals *GetBookmarkSignals() override { return mSignals; }

private:
    cUserInterfaceDialog &mDialog;
    cBookmarkHostSignals *mSignals; // a child of the dialog
    sBookmarkPages mPages;
    sBookmarkReturnRecord mReturn;
    QStringList mShownCandidates;
    QPointer<cUISoftControlManager> mManager;
    int mPathStatusUpdates = 0;
    int mSelectionStatusUpdates = 0;
};
