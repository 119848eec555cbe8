// The user interface's mirror of the surface's soft keys ("UI Surface Soft
// Control Manager"), linked to the surface's "Surface Soft Controls": a copy
// of each of the 26 keys' switch and LED settings, which the soft-key setup
// page reads and changes (changes go to the surface once per tick), and the
// user interface's side of the bookmark dialogue: it shows the bookmark
// candidates when the surface starts a bookmark configuration, sends the
// page picked back, jumps to a bookmarked page (and back again) when a
// bookmark key is pressed, and tells the surface which key's page shows.
//
// Messages and ticks arrive on the dispatch thread; everything else runs
// on the GUI thread. The settings lock guards both setting arrays, the send
// lock the indices waiting to be sent; the send lock is only ever taken
// inside the settings lock or alone.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

class cBookmarkHost;
class cNotificationPopupProxy;
class cSoftSetting;
class cSurfaceSoftSettingFactory;

class cUISoftControlManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char OBJECT_NAME[] = "UI Surface Soft Control Manager";
    static constexpr UWORD NUMBER_OF_SOFT_KEYS = SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 59;

    // Key i's switch setting at P_SWITCH_SETTING + i, its LED setting at
    // P_LED_SETTING + i, each linked both ways with the surface's.
    static constexpr UWORD P_SWITCH_SETTING = 0x1000;
    static constexpr UWORD P_LED_SETTING = 0x101A;
    static constexpr UWORD P_BEGIN_BOOKMARK_CONFIG = 0x1034;
    static constexpr UWORD P_CANCEL_BOOKMARK_CONFIG = 0x1035;
    static constexpr UWORD P_SET_BOOKMARK_CONFIG = 0x1036;
    static constexpr UWORD P_GO_TO_BOOKMARK = 0x1037;
    static constexpr UWORD P_BOOKMARK_WAS_RESET = 0x1038;
    static constexpr UWORD P_PROCESSING_BOOKMARK_PAGE_ACTIVE = 0x1039;
    static constexpr UWORD P_SETTINGS_BOOKMARK_PAGE_ACTIVE = 0x103A;

    static constexpr int BOOKMARK_POPUP_MS = 2000;

    // GUI thread, under the dispatch lock; queues the links to the surface
    // prefix + "Surface Soft Controls", with sync where the settings are.
    explicit cUISoftControlManager(const char *name = OBJECT_NAME, const std::string &surfacePrefix = std::string());
    ~cUISoftControlManager() override;
    cUISoftControlManager(const cUISoftControlManager &) = delete;
    cUISoftControlManager &operator=(const cUISoftControlManager &) = delete;

    // Any thread, not blocking for long. A copy of the stored setting made
    // under the settings lock, owned by the caller; null (traced) for an
    // index of 26 or more.
    std::unique_ptr<cSoftSetting> GetSoftSwitchSetting(UWORD index) const;
    std::unique_ptr<cSoftSetting> GetSoftLEDSetting(UWORD index) const;
    // GUI thread. Stores a copy of `setting` (the caller keeps its own) and
    // sends it on the next tick, unless it equals the stored one; an index
    // of 26 or more or a null setting is traced and changes nothing.
    void SetSoftSwitchSetting(UWORD index, const cSoftSetting *setting);
    void SetSoftLEDSetting(UWORD index, const cSoftSetting *setting);
    // GUI thread. Sends the stored setting on the next tick.
    void SignalSwitchSettingChangesToNetwork(UWORD index);
    void SignalLEDSettingChangesToNetwork(UWORD index);
    // Under the dispatch lock (or on the dispatch thread): sends the stored
    // setting now.
    void SendSoftSwitchSettingMessage(UWORD index);
    void SendSoftLEDSettingMessage(UWORD index);

    // GUI thread. The bookmark dialogue.
    void BeginBookmarkConfig(bool wasReset);
    bool IsBookmarkConfiguring() const { return mBookmarkConfiguring; }
    bool JumpToSettingsDialogBookmark(const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                      bool withChannel, const QString &targetPath,
                                      const sChannelStripKey &targetKey, const QString &currentPath,
                                      const sChannelStripKey &currentKey, bool forward, UWORD softKey);
    bool JumpToProcessingDialogBookmark(const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                        bool withChannel, const QString &targetPath,
                                        const sChannelStripKey &targetKey, const QString &currentPath,
                                        const sChannelStripKey &currentKey, bool forward, UWORD softKey);
    // GUI thread. Where the bookmark texts go; the holder's proxy when none
    // is given.
    void SetNotificationPopupProxy(cNotificationPopupProxy *proxy);

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

signals:
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD SwitchIndex);
    void BeginBookmarkConfigInternalSignal();
    void CancelBookmarkConfigInternalSignal();
    void GoToBookmarkInternalSignal(QString Path, UBYTE StripType, UBYTE StripNumber, UBYTE WithChannel,
                                    UWORD SoftKey);
    void BookmarkWasResetInternalSignal();

public slots:
    void BeginBookmarkConfigInternalSlot();
    void CancelBookmarkConfigInternalSlot();
    void ReShowBookmarkConfigInternalSlot();
    void BookmarkWasResetInternalSlot();
    void GoToBookmarkInternalSlot(QString Path, UBYTE StripType, UBYTE StripNumber, UBYTE WithChannel,
                                  UWORD SoftKey);
    // A candidate picked: the page and whether the bookmark takes the
    // selected channel.
    void SetBookmarkConfigSlot(QString Path, bool WithChannel);
    void SetProcessingBookmarkPageActive(UWORD SoftKey, bool Active);
    void SetSettingsBookmarkPageActive(UWORD SoftKey, bool Active);
    void ConnectBookmarksToUserInterfaceDialog();

private slots:
    // The press held while no screen was built, if any.
    void GoToHeldBookmark();

private:
    // A bookmark key's press, as the surface sends it.
    struct sBookmarkPress
    {
        QString mPath;
        UBYTE mStripType = 0;
        UBYTE mStripNumber = 0;
        UBYTE mWithChannel = 0;
        UWORD mSoftKey = 0;
    };

    using tSettings = std::array<std::unique_ptr<cSoftSetting>, NUMBER_OF_SOFT_KEYS>;

    void CreateAssignments(const std::string &surfacePrefix);
    std::unique_ptr<cSoftSetting> CopyOf(const tSettings &settings, UWORD index, const char *what) const;
    // False when the setting was the stored one already.
    bool Change(tSettings &settings, QList<UWORD> &toSend, UWORD index, const cSoftSetting *setting,
                const char *what);
    void QueueToSend(QList<UWORD> &toSend, UWORD index);
    void SendSetting(const tSettings &settings, UWORD parameter, UWORD index);
    void NewSoftSetting(tSettings &settings, UWORD index, cJTNetMessage &message, bool led);
    void GoToBookmarkReceived(const cJTNetMessage &message);
    void PublishPageActive(UWORD parameter, UWORD softKey, bool active);
    bool JumpToBookmark(cBookmarkHost *dialog, cBookmarkHost *other, UWORD activeParameter,
                        const QString &bookmarkPath, const sChannelStripKey &bookmarkKey, bool withChannel,
                        const QString &targetPath, const sChannelStripKey &targetKey, const QString &currentPath,
                        const sChannelStripKey &currentKey, bool forward, UWORD softKey);
    // The settings dialog, then the processing dialog when it is another.
    QList<cBookmarkHost *> BookmarkHosts() const;
    void CancelBookmarkCandidates();
    sChannelStripKey SelectedChannelKey() const;
    QString ChannelDescription(const sChannelStripKey &key) const;
    cNotificationPopupProxy *Popups() const;
    void ShowTimedPopup(const QString &text);

    std::unique_ptr<cSurfaceSoftSettingFactory> mFactory;
    mutable QMutex mSettingsMutex;
    tSettings mSwitchSettings; // guarded by mSettingsMutex
    tSettings mLEDSettings;    // guarded by mSettingsMutex
    QMutex mSendMutex;
    QList<UWORD> mSwitchesToSend; // guarded by mSendMutex
    QList<UWORD> mLEDsToSend;     // guarded by mSendMutex
    std::atomic<bool> mSendPending{false};
    bool mBookmarkConfiguring = false; // GUI thread
    // The latest press that came before any screen was built (GUI thread).
    std::optional<sBookmarkPress> mHeldBookmark;
    QPointer<cNotificationPopupProxy> mPopups;
};
