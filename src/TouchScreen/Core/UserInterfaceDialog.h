// The touch screen's dialog: the window every form of one touch screen is
// shown in. It owns the screen's control data (its external controller
// manager and setup switch manager) and the global UI layers, which cover
// the whole scaled 1024 by 768 screen and keep what is shown on them while
// forms change.
//
// Once the units have answered their initial enquiry it builds the user
// interface: the menu handlers of its screen type, each owning the form of
// one screen area, its screen-state object and (settings and unified
// screens) the manager of the surface's screen-select switches. The TFT
// switch state picks the area shown in the main position; the screen
// state picks the page inside an area.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/BookmarkHost.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/MenuHandlerParent.h"
#include "QVTQtGUIComponents/HelpBubbleHost.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class cBookMarkWidget;
class cChannel;
class cProcessingForm;
enum eProcessingState : int;
class cEastMenuHandler;
class cEventLogForm;
class cHelpLinkedObject;
class cHelpViewer;
class cMouseRedirectingManager;
class cQtSignalSlotSwitchDriver;
class cSceneConfirmationPopupsForm;
class cShowRecallSplashScreen;
class cSystemBuilderIdleWait;
class cTalkbackAssignmentForm;
class cUITalkbackNetObject;
class cUnconnectedDisplayDriver;
class cUtilitySetupMenuHandler;
class cWestMenuHandler;
class QLabel;
class QTimer;
class cFXMenuHandler;
class cGangingMenuHandler;
class cHomeMenuHandler;
class cLayeredWidgetLayout;
class cLoginMenuHandler;
class cMenuHandlerBase;
class cMeteringMenuHandler;
class cNorthEastCornerForm;
class cTFTSoftRotaryManager;
class cNorthWestCornerForm;
class cNotificationPopupManager;
class cOutputsMenuHandler;
class cProcessingMenuHandler;
class cRoutingMenuHandler;
class cScenesMenuHandler;
class cScreenStateNetObject;
class cSouthMenuHandler;
class cSurfaceLockMenuHandler;
class cSurfaceSetupMenuHandler;
class cTFTSwitchRotaryManager;
class cUIExternalScreenNetObject;
class cUISceneCustomMIDI;
class cVirtualSoundCheckNotification;
class cVodazuvSetupMenuHandler;
struct sLayeredWidgetDetail;
class cGainShareNotification;
class cNotificationWidget;
class cRTAMenuHandler;
class cSoloInPlaceNotification;

class cUserInterfaceDialog : public QWidget, public cMenuHandlerParent, public cGlobalLayerHost, public cScreenStateHost,
                             public cBookmarkHost, public cHelpBubbleHost
{
    Q_OBJECT
public:
    // The path name of each TFT switch state.
    static const char *const SwitchStatePath[NUMBER_OF_TFT_SWITCH_STATES];
    // The "--AutoUpdateTest" wait, after the enquiry or a failure screen.
    static constexpr int AUTO_UPDATE_TEST_MS = 20000;
    static constexpr int HOT_PLUG_SPLASH_MS = 6000;

    // What the program does for the dialog's restart requests; installed at
    // start (nothing without one).
    using RestartHandler = void (*)();
    static void SetRestartHandler(RestartHandler handler);
    // Milliseconds since the epoch at which the program started, for the
    // build time in the log.
    static void SetApplicationStartTime(qint64 msSinceEpoch);
    // The marker file the "--AutoUpdateTest" run writes.
    static void SetFirmwareUpdateRequestFilePath(const QString &path);

    // GUI thread. Makes the control data for the type and flags, then the
    // global layers over the scaled screen.
    cUserInterfaceDialog(eTouchScreenType type, ExternalControlFlags flags, QWidget *parent);
    // Frees the menu handlers, the net objects and the control data once
    // the dialog's children are gone.
    ~cUserInterfaceDialog() override;

    // GUI thread. Show a widget on, or take it off, the global layers.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override;
    void PublicRemoveFromGlobalLayer(QWidget *widget) override;

    // Null until CreateLayout has run.
    cLayeredWidgetLayout *GetGlobalLayout() const { return mLayout; }

    // An external screen's application type, read from its settings file;
    // 0 before it is read.
    int GetExternalAppType() const { return mExternalAppType; }
    // Rereads the settings file; an external screen shows the area of the
    // type read (a type outside 0 to 10 keeps the area).
    void UpdateExternalAppType();

    // GUI thread, once the fonts exist: the banner that shows on the global
    // notification layer while the rack plays a virtual sound check. The
    // build of the user interface makes it with the other notifications and
    // their teardown deletes it; a second call does nothing.
    void CreateVirtualSoundCheckNotification();
    cVirtualSoundCheckNotification *GetVirtualSoundCheckNotification() const { return mVirtualSoundCheck; }

    // Forms. Positions: 0 (0, 0), 1 (912, 0), 2 (912, 59), 3 (0, 605),
    // 4 (0, 59), 5 (117, 0) times the scaling factor; 6 (0, 0).
    void ShowForm(cFormHolder *holder, eFormPosition position) override;
    void HideForm(eFormPosition position);
    static void SetFormPosition(QWidget *widget, eFormPosition position);
    // The holder last shown at the position, shown or hidden; null for none.
    cFormHolder *GetFormAt(eFormPosition position) const;
    // Null before the user interface is built.
    QWidget *GetMainWidget() const { return mMainWidget; }

    // The handler of a TFT switch state: for 0 the processing handler while
    // a channel is selected (always on a processing screen), else the home
    // handler; for 12 the home handler except on a processing screen.
    cMenuHandlerBase *GetMenuHandlerForState(int state) const;
    cHomeMenuHandler *GetHomeMenuHandler() const { return mHome; }
    cWestMenuHandler *GetWestMenuHandler() const { return mWest; }
    cUtilitySetupMenuHandler *GetUtilitySetupMenuHandler() const { return mUtilitySetup; }
    cLoginMenuHandler *GetLoginMenuHandler() const { return mLogin; }
    cEventLogForm *GetEventLogForm() const { return mEventLogForm; }
    // Settings-side screens only; null elsewhere.
    cTalkbackAssignmentForm *GetTalkbackAssignmentForm() const { return mTalkbackForm; }
    cUITalkbackNetObject *GetTalkbackNetObject() const { return mTalkbackNetObject.get(); }
    // The switches the surface's help and home keys drive (the home switch
    // on settings and unified screens only) and the surface lock mirror.
    cQtSignalSlotSwitchDriver *GetHelpSwitchDriver() const { return mHelpSwitch; }
    cQtSignalSlotSwitchDriver *GetHomeSwitchDriver() const { return mHomeSwitch; }
    cQtSignalSlotSwitchDriver *GetSurfaceLockNameSwitch() const { return mSurfaceLockNameSwitch; }
    bool IsHelpLinkPending() const { return mHelpLinkPending; }
    // Null after ClearUI until the unconnected screens come back.
    cHelpViewer *GetHelpViewer() const { return mHelpViewer; }
    // Null once the user interface is built.
    cUnconnectedDisplayDriver *GetUnconnectedDisplay() const { return mUnconnectedDisplay; }
    cShowRecallSplashScreen *GetShowRecallSplash() const { return mShowRecallSplash; }
    QLabel *GetHotPlugSplash() const { return mHotPlugSplash; }
    QLabel *GetLoginSplash() const { return mLoginSplash; }
    bool IsShowRecallInProgress() const { return mShowRecallInProgress; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    bool AreCommunicationsLost() const { return mCommsLost; }
    bool IsCopyPasteResetPending() const { return mCopyPasteResetPending; }
    // The background drawn behind everything; none fills the dark colour.
    void SetBackgroundPixmap(const QPixmap &pixmap);
    cProcessingMenuHandler *GetProcessingMenuHandler() const { return mProcessing; }
    cSurfaceSetupMenuHandler *GetSurfaceSetupMenuHandler() const { return mSurfaceSetup; }
    cOutputsMenuHandler *GetOutputsMenuHandler() const { return mOutputs; }
    cScenesMenuHandler *GetScenesMenuHandler() const { return mScenes; }
    cSurfaceLockMenuHandler *GetSurfaceLockMenuHandler() const { return mSurfaceLock; }
    cTFTSwitchRotaryManager *GetTFTSwitchRotaryManager() const { return mTFTManager.get(); }
    // Null on an external screen.
    cTFTSoftRotaryManager *GetTFTSoftRotaryManager() const { return mSoftRotaryManager.get(); }
    cScreenStateNetObject *GetScreenStateNetObject() const { return mScreenStateObject.get(); }
    cUIExternalScreenNetObject *GetExternalScreenNetObject() const { return mExternalScreen.get(); }
    cUISceneCustomMIDI *GetSceneCustomMIDI() const { return mSceneCustomMIDI.get(); }
    // Null before the user interface is built.
    cNotificationPopupManager *GetNotificationPopupManager() const { return mNotificationPopupManager.get(); }
    // The corner forms' holders; null before the user interface is shown.
    cFormHolder *GetNorthWestCornerFormHolder() const { return mNorthWestHolder; }
    cFormHolder *GetNorthEastCornerFormHolder() const { return mNorthEastHolder; }
    cNorthWestCornerForm *GetNorthWestCornerForm() const { return mNorthWestHolder != nullptr ? mNorthWest : nullptr; }
    cNorthEastCornerForm *GetNorthEastCornerForm() const { return mNorthEastHolder != nullptr ? mNorthEast : nullptr; }

    // Screen states, GUI thread. The TFT state of the screen-select
    // switches' manager, 12 without one.
    int GetTFTState() const override;
    // The state the dialog shows; 0 for a unified screen before the first
    // change.
    int GetShownTFTState() const { return mTFTState; }
    // Through the switches' manager; nothing without one.
    void SetTFTState(int state) override;
    // Hands the page to the area's form; 18 and above are traced.
    void SetScreenState(int state) override;
    // Sends the request to the other touch screens.
    void SetSettingsScreenState(int tftState, int screenState) override;
    // While blocked, a TFT state change is kept until unblocked.
    void DisableScreenTransition(bool disable, bool detachExternalController);
    bool AreScreenTransitionsDisabled() const { return mTransitionsBlocked; }
    void ShowFullscreen(int state, bool fullScreen);
    void SetFullscreen(int state, bool fullScreen);
    bool IsFullscreen(int state) const { return mFullScreen.value(state, false); }
    // Settings and unified screens: the home screen through the switches'
    // manager.
    void ShowHomeScreen();

    // Processing screen shortcuts, while a channel is selected: the page of
    // a processing state, the Bank tab of a channel's kind and the filter
    // rotary reach the processing screen only while it is visible.
    void ForceProcessingMultiChannelTabForChannelType(cChannel *channel);
    void HideProcessing(bool hidden);
    void ShowDCAOptions();
    cFormHolder *GetCurrentSouthForm() const;
    void FullScreenPopupDisplayed(bool shown);

    // Connection screens, from the application's touch-screen states.
    void ShowCancelConnectionScreen();
    void ShowConnectingToVodAzuvScreen();
    void ShowConnectionFailedScreen(int subType);
    void ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost);
    void TransitionToUnconnected();
    // Takes everything down but the splashes, under the dispatch lock.
    void ClearUI();

    // Requests that complete after the caller's popup has closed.
    void ShutDown() override;
    void RestartApplication();
    void RestartSBC();

    // Help.
    void PushOverrideHelpTagGroup(const QStringList &tags);
    void SetCurrentOverrideHelpTagGroup(const QStringList &tags);
    // The screen kind and the help names and tags of the forms shown.
    static QStringList BuildHelpPath(const cHelpLinkedObject *object);
    // The surface setup's brightness page, with the TFT rotary on the
    // brightness control.
    void OpenBrightnessPage();

    // Null while no channel is selected.
    cChannel *GetCurrentChannel() const;

    // Help tags that forms push over the normal help path; a stack.
    void PushOverrideHelpTag(const QString &tag);
    void PopOverrideHelpTagGroup();
    const QStringList &GetOverrideHelpTags() const { return mOverrideHelpTags; }

    // Bookmarks, GUI thread, all of them. A bookmark path is the path name
    // of a TFT state, "/" and the path below it that the state's menu
    // handler understands ("FX/3"). The soft control manager drives them
    // through cBookmarkHost; it is registered once the user interface exists.
    //
    // The candidates of the state shown, their paths with the state's name.
    QList<sBookmarkCandidate> GetBookmarkCandidates() const;
    // The path of the page shown, without a trailing "/"; empty for a state
    // without a path name.
    QString GetCurrentTabPath() const override;
    // Whether the current path (second) is the bookmarked page (first) or
    // a page below it; one trailing "/" on either does not count.
    bool CheckIfBookmarkPathsMatch(const QString &bookmarkPath, const QString &currentPath) const override;
    // False for a path whose first section names no TFT state or a state
    // without a handler here; else the handler's answer.
    bool CanGoToBookmark(const QString &path, const sChannelStripKey &key) const override;
    // Selects the key's channel (the left input of a stereo pair; a channel
    // missing from the configuration only shows why and gives false), shows
    // the state through the TFT switches' manager and hands the rest of the
    // path to the state's handler. A path naming no state changes nothing.
    bool GoToBookmark(const QString &path, const sChannelStripKey &key) override;
    // Stores the record; an active record starts the arrival count again.
    void SetBookmarkReturnPathInfo(const QString &bookmarkPath, const sChannelStripKey &bookmarkKey,
                                   const QString &returnPath, const sChannelStripKey &returnKey, bool channelSpecific,
                                   int pageId, bool active, bool arrived) override;
    // Off also forgets the bookmark, without reporting the page inactive.
    void MarkBookmarkAsActive(bool active);
    sBookmarkReturnRecord GetBookmarkReturnRecord() const override { return mBookmarkRecord; }
    // The page the next status update reports inactive.
    void SetPreviousBookmarkSoftKey(int pageId) override { mBookmarkRecord.mPreviousSoftKey = pageId; }
    cBookmarkHostSignals *GetBookmarkSignals() override { return mBookmarkSignals.get(); }
    // The bookmark widgets shown, oldest first.
    QList<cBookMarkWidget *> GetBookmarkWidgets() const;
    // The handler the bookmark operations use for a state: that of
    // GetMenuHandlerForState unless a lookup is installed (a screen whose
    // areas are served by other handlers); an empty lookup restores it.
    using tBookmarkHandlerLookup = std::function<cMenuHandlerBase *(int state)>;
    void SetBookmarkHandlerLookup(tBookmarkHandlerLookup lookup) { mBookmarkHandlerLookup = std::move(lookup); }

    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }

    // The two RTA areas (settings, unified and external screens) and the
    // notices the user interface shows over every area; null before the
    // user interface is built (the notification widget on settings and
    // unified screens only, once shown).
    cRTAMenuHandler *GetRTAMenuHandler(int screenNumber) const;
    cNotificationWidget *GetNotificationWidget() const { return mNotificationWidget; }
    cSoloInPlaceNotification *GetSoloInPlaceNotification() const { return mSoloInPlace; }
    cGainShareNotification *GetGainShareNotification() const { return mGainShare; }

signals:
    // The remote connection is about to change (relayed from the remote
    // connection's state).
    void RemoteConnectionStateChanging();
    void AddToGlobalLayer(const sLayeredWidgetDetail &detail);
    void RemoveFromGlobalLayer(QWidget *widget);
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    void BookmarkPageActiveStateChanged(unsigned short softKey, bool active);
    void BookmarkablePageChanged();

public slots:
    // The units have answered: the user interface is built once the user
    // profiles are known.
    void InitialEnquiryComplete();
    virtual void UserProfileInquiryComplete();
    // The area of the state goes to the main position (or full screen).
    void TFTSwitchStateChanged(int state);
    // The selected channel: in state 0 the home and processing forms swap
    // as a selection appears or goes.
    void ChangeChannel(cChannel *channel);
    // Shortcuts of other screens into the processing screen (see above).
    void ChangeProccessingTab(eProcessingState state);
    void TryToTFTConnectFilter(bool lpf);
    void InitialLoginComplete();
    void VgaSplashScreenAtLogin();
    void RecallingShow() {}
    void CopyPasteResetPendingChanged(eCopyPasteResetTask task);
    void HardwareHelpSwitchPressed(bool on);
    void HardwareHomeSwitchPressed(bool pressed);
    void SurfaceLockChanged(bool locked);
    void UpdateHelpPath();
    void HideHelp() override;
    void TurnHelpSwitchOff();
    void ShowFullUI();
    void VgaHotPlugStart();
    void VgaHotPlugComplete();
    void AutoUpdateTest();
    void AutoUpdateTestSurfaceFailure();
    // A screen request from another touch screen.
    void ScreenRequestReceived(int tftState, int screenState);
    // A show recall is pending (queued from the show recall client): leaves
    // any setup state, detaches the external controller, waits without
    // blocking until the system builder is idle, deselects the channel,
    // holds screen transitions and answers the client that this screen is
    // ready.
    void RecallShowStarted();
    // The recall is complete: transitions again, with a TFT state that came
    // meanwhile applied.
    void RecallShowComplete();

    // Bookmarks (see above). The candidates of the state shown go on the
    // help layer as buttons that report to the manager; the out flag is
    // set when a candidate was left out because no channel is selected.
    bool ShowBookmarkCandidates(cUISoftControlManager *manager, bool &needsChannel) override;
    void CancelBookmarkCandidates() override;
    // Arrival tracking of a followed bookmark: a matching path (and, for a
    // channel bookmark, selection), or three changes, mean the user has
    // arrived; leaving the page afterwards reports it inactive.
    void UpdateBookmarkStatus();
    void UpdateBookmarkStatusForPathChange();
    void UpdateBookmarkStatusForSelChange();
    void ManualUpdateForBookmarkPathStatus() override;
    void ManualUpdateForBookmarkSelStatus() override;

private slots:
    void PrivateShutDown() {}
    void PrivateRestart();
    void PrivateRestartSBC() {}
    void AddingToGlobalLayer(const sLayeredWidgetDetail &detail);
    // Polled until the system builder is idle, then the ready answer.
    void FinishRecallShowStart();
    void RemovingFromGlobalLayer(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Whether the shortcuts apply: a processing or unified screen with its
    // processing handler, and `channel` set. The form only while shown.
    bool HasProcessingShortcuts(const QObject *channel) const;
    cProcessingForm *GetVisibleProcessingForm(const QObject *channel) const;

    // The global layers over the scaled 1024 by 768 screen; owned by the
    // dialog as its Qt layout.
    void CreateLayout();
    void ReadExternalAppSettingsFromFile();
    // The area an external screen shows for its application type.
    void ConfigureExternalAppTFTSwitchState();
    void CreateCommonNetObjects();
    void CreateSceneCustomMIDI();
    void RelayRemoteConnectionChanges();
    void CreateExternalAppUserInterface();
    void ConnectHelpHideSignals();
    void LinkHelpSwitchDriver();
    void LinkHomeSwitchDriver();
    void CreateHelpViewer();
    // Updates the help path and shows the viewer while the switch is on.
    void ShowHelpOnThePath();
    void CreateMainWidget();
    void CreateUserInterface();
    void CreateProcessingAppUserInterface();
    void CreateSettingsAppUserInterface();
    void CreateCommonAppUserInterface();
    void CreateLoginUserInterface();
    void DisplayUserInterface();
    // Every handler; without `all` the home and outputs handlers and the
    // event log form survive, taken off the screen.
    void DeleteMenuHandlers(bool all);
    void ConnectBookmarkUpdates(cMenuHandlerBase *handler);
    // Bookmarks.
    void CreateBookmarkSignals();
    cMenuHandlerBase *BookmarkHandlerForState(int state) const;
    void SelectBookmarkChannel(const sChannelStripKey &key);
    void DeleteBookmarkWidgets();
    void CreateCornerForms();
    bool CurrentUserNeedsLogin() const;

    // The screens' notices: made with the user interface, suspended while
    // the login or the surface lock is up.
    void CreateNotifications();
    void CreateNotificationWidget();
    void DeleteNotifications();
    void SuspendNotifications();
    void ResumeNotifications();
    // A channel selection appearing or going swaps the home and processing
    // forms in state 0.
    void SwapHomeAndProcessingForChannel();
    // An FX send or return whose unit has the short cut selects the unit on
    // the FX screen, shown in the main area only in the FX state.
    void ShowFXShortcutForChannel(cChannel *channel);

    cLayeredWidgetLayout *mLayout = nullptr;
    cVirtualSoundCheckNotification *mVirtualSoundCheck = nullptr; // a child
    QWidget *mMainWidget = nullptr;                              // a child
    std::array<QPointer<cFormHolder>, NUMBER_OF_FORM_POSITIONS> mFormHolders{};
    QMap<int, bool> mFullScreen;

    // Owned.
    cHomeMenuHandler *mHome = nullptr;
    cProcessingMenuHandler *mProcessing = nullptr;
    cMeteringMenuHandler *mMetering = nullptr;
    cFXMenuHandler *mFX = nullptr;
    cOutputsMenuHandler *mOutputs = nullptr;
    cScenesMenuHandler *mScenes = nullptr;
    cGangingMenuHandler *mGanging = nullptr;
    cVodazuvSetupMenuHandler *mVodazuvSetup = nullptr;
    cSurfaceSetupMenuHandler *mSurfaceSetup = nullptr;
    cRoutingMenuHandler *mRouting = nullptr;
    cEastMenuHandler *mEast = nullptr;
    cSouthMenuHandler *mSouth = nullptr;
    cSurfaceLockMenuHandler *mSurfaceLock = nullptr;
    cLoginMenuHandler *mLogin = nullptr;
    cWestMenuHandler *mWest = nullptr;
    cUtilitySetupMenuHandler *mUtilitySetup = nullptr;
    cEventLogForm *mEventLogForm = nullptr;
    cTalkbackAssignmentForm *mTalkbackForm = nullptr; // a child
    tNetObjectPtr<cUITalkbackNetObject> mTalkbackNetObject;
    cSceneConfirmationPopupsForm *mSceneConfirmations = nullptr; // a child
    cHelpViewer *mHelpViewer = nullptr;
    cQtSignalSlotSwitchDriver *mHelpSwitch = nullptr;
    cQtSignalSlotSwitchDriver *mHomeSwitch = nullptr;
    cQtSignalSlotSwitchDriver *mSurfaceLockNameSwitch = nullptr;
    bool mHelpLinkPending = true;
    bool mHomeLinkPending = false;
    cUnconnectedDisplayDriver *mUnconnectedDisplay = nullptr; // a child
    // Spared by ClearUI: used again after the screens are rebuilt.
    cShowRecallSplashScreen *mShowRecallSplash = nullptr; // a child
    QLabel *mHotPlugSplash = nullptr;                      // a child
    QLabel *mLoginSplash = nullptr;                        // a child
    QTimer *mHotPlugTimer = nullptr;
    cMouseRedirectingManager *mMouseRedirect = nullptr;
    QPixmap mBackground;
    int mExternalAppType = 0;
    bool mUserProfilesHandled = false;
    // The remote connection's changes are relayed (RemoteConnectionStateChanging).
    bool mRelayingRemoteChanges = false;
    bool mShowRecallInProgress = false;
    bool mSurfaceLocked = false;
    bool mCommsLost = false;
    bool mCopyPasteResetPending = false;
    tNetObjectPtr<cTFTSwitchRotaryManager> mTFTManager;
    tNetObjectPtr<cTFTSoftRotaryManager> mSoftRotaryManager;
    tNetObjectPtr<cScreenStateNetObject> mScreenStateObject;
    tNetObjectPtr<cUIExternalScreenNetObject> mExternalScreen;
    tNetObjectPtr<cUISceneCustomMIDI> mSceneCustomMIDI;
    tNetObjectPtr<cNotificationPopupManager> mNotificationPopupManager;
    // The corners' forms, each owned by its holder; the holders sit on the
    // main widget.
    cNorthWestCornerForm *mNorthWest = nullptr;
    cNorthEastCornerForm *mNorthEast = nullptr;
    QPointer<cFormHolder> mNorthWestHolder;
    QPointer<cFormHolder> mNorthEastHolder;

    QPointer<QObject> mCurrentChannel; // a cChannel; the holder owns it
    // Asked for while changes were held back; applied when they resume.
    QPointer<QObject> mLastRequestedChannel;
    int mTFTState = TFT_SWITCH_PROCESSING;
    int mPendingTFTState = TFT_SWITCH_PROCESSING;
    bool mTFTStatePending = false;
    bool mTransitionsBlocked = false;
    bool mInitialEnquiryComplete = false;
    QStringList mOverrideHelpTags;

    // Bookmarks: the followed bookmark's record and its arrival tracking,
    // the candidates shown, and the signals the soft control manager hears.
    sBookmarkReturnRecord mBookmarkRecord;
    int mBookmarkUpdateCount = 0;
    bool mBookmarkSelectionMatched = false;
    bool mBookmarkPathMatched = false;
    QList<QPointer<cBookMarkWidget>> mBookmarkWidgets; // on the layout; ClearUI may delete them
    std::unique_ptr<cBookmarkHostSignals> mBookmarkSignals;
    tBookmarkHandlerLookup mBookmarkHandlerLookup;
    // Between a pending recall and the ready answer.
    bool mRecallShowStarting = false;
    // A recall's start waits for the system builder to be idle.
    cSystemBuilderIdleWait *mRecallBuilderWait = nullptr;

    // Owned.
    cRTAMenuHandler *mRTA1 = nullptr;
    cRTAMenuHandler *mRTA2 = nullptr;
    cNotificationWidget *mNotificationWidget = nullptr;
    cSoloInPlaceNotification *mSoloInPlace = nullptr;
    cGainShareNotification *mGainShare = nullptr;
};
