// What the soft control manager's bookmark dialogue needs of a touch
// screen's dialog: showing the pages that can be bookmarked, checking and
// performing a jump to a page, and the record of where a followed bookmark
// returns to. The dialogs live in a higher layer; each registers itself as
// the settings host, the processing host or both (a unified screen) once
// its user interface exists, and takes itself out when it goes.
//
// GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QObject>
#include <QString>

class cUISoftControlManager;

// Where a followed bookmark came from and returns to.
struct sBookmarkReturnRecord
{
    QString mBookmarkPath;
    sChannelStripKey mBookmarkKey = UNUSED_CHANNEL_KEY;
    QString mReturnPath;
    sChannelStripKey mReturnKey = UNUSED_CHANNEL_KEY;
    // The bookmark stores a channel, so the return key counts too.
    bool mChannelSpecific = false;
    // The soft key (bookmark page) whose active state follows the page; -1
    // for none.
    int mSoftKey = -1;
    // The dialog tracks whether the user is on the bookmarked page.
    bool mActive = false;
    // The user has reached the bookmarked page: a bookmark followed from
    // there returns to where this one came from.
    bool mArrived = false;
    // A soft key the dialog's next status update reports inactive; -1 none.
    int mPreviousSoftKey = -1;
};

// The dialog's bookmark signals, on an object the manager can connect to.
class cBookmarkHostSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A soft key's bookmarked page became active or inactive.
    void BookmarkPageActiveStateChanged(UWORD SoftKey, bool Active);
    // The page showing changed.
    void BookmarkablePageChanged();
};

class cBookmarkHost
{
public:
    cBookmarkHost() = default;
    virtual ~cBookmarkHost();
    cBookmarkHost(const cBookmarkHost &) = delete;
    cBookmarkHost &operator=(const cBookmarkHost &) = delete;

    // Shows the bookmark candidates of the page showing, each connected to
    // the manager's SetBookmarkConfigSlot; whether any shows, and
    // `needsChannel` set when one needs a selected channel.
    virtual bool ShowBookmarkCandidates(cUISoftControlManager *manager, bool &needsChannel) = 0;
    virtual void CancelBookmarkCandidates() = 0;
    // Whether the page exists now and, for a channel key, the channel can
    // be selected.
    virtual bool CanGoToBookmark(const QString &path, const sChannelStripKey &key) const = 0;
    // Shows the page (selecting the key's channel when given); whether it did.
    virtual bool GoToBookmark(const QString &path, const sChannelStripKey &key) = 0;
    virtual bool CheckIfBookmarkPathsMatch(const QString &first, const QString &second) const = 0;
    // The page showing, possibly with a trailing "/".
    virtual QString GetCurrentTabPath() const = 0;
    // Stores the return record; the previous soft key stays.
    virtual void SetBookmarkReturnPathInfo(const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                           const QString &returnPath, const sChannelStripKey &returnKey,
                                           bool withChannel, int softKey, bool active, bool arrived) = 0;
    virtual sBookmarkReturnRecord GetBookmarkReturnRecord() const = 0;
    virtual void SetPreviousBookmarkSoftKey(int softKey) = 0;
    // Refresh the indication of the active bookmark page or selection when
    // no page or selection change will.
    virtual void ManualUpdateForBookmarkPathStatus() = 0;
    virtual void ManualUpdateForBookmarkSelStatus() = 0;
    virtual cBookmarkHostSignals *GetBookmarkSignals() = 0;

    // Null until a dialog registers.
    static cBookmarkHost *GetSettingsHost();
    static cBookmarkHost *GetProcessingHost();
    static void SetSettingsHost(cBookmarkHost *host);
    static void SetProcessingHost(cBookmarkHost *host);
};
