// The one application object of a pass of the launcher's loop: starts the
// local system (the local rack and surface, the event log server, dispatch
// thread, TCP server, action ticks, USB hot-plug watch, the touch screen and
// the main QML view), runs the touch-screen and surface state machines and
// takes the system down again in a fixed order. Also the place where other
// parts find the rack, the surface, the touch-screen dialog and the current
// user and role (Instance(), under SingletonMutex or from the GUI thread).
//
// GUI thread, except LostComms and ConnectionDisconnected (any thread: they
// only record under a mutex and emit queued requests) and the discovery
// call-backs (dispatch thread: they store ids and emit requests). The
// discovery objects of the local rack and surface report here through the
// two discovery interfaces, which forward to those call-backs.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/ApplicationBase/AppType.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/Surface/ApplicationStageboxInterface.h"
#include "QVTCommon/Surface/ApplicationSurfaceInterface.h"
#include "QVTCommon/StrondStatusManagerParent.h"
#include "Constants/UserPermissionTexts.h"
#include "QVTEditor/Application/ApplicationStates.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class cQQuickWidgetWithOwnContext;
class QWidget;
class cApplicationUnitHooks;
class cVodAzuvSceneHeaderGetter;
class cEditorMeteringRepeater;
struct sPAFLMixCounts;
class cJTNetTCPServer;
class cRackAssembly;
class cSurface;
class cSurfaceAssembly;
class cRemoteConnectionManager;
class cSurfaceQmlBackEnd;
struct sSurfaceSetup;
class cUSBHotPlugFileManager;
class cUnitUpdatePageBackend;
class cUserProfile;
class cZKBox;

class cApplication : public cApplicationBase,
                     public cApplicationStageboxInterface,
                     public cApplicationSurfaceInterface,
                     public cStrondStatusManagerParent
{
    Q_OBJECT
    Q_PROPERTY(QObject *surfaceQmlBackEnd READ surfaceQmlBackEnd NOTIFY surfaceQmlBackEndChanged)
    Q_PROPERTY(QObject *unitUpdatePageBackend READ unitUpdatePageBackend CONSTANT)
    Q_PROPERTY(float widthScalingFactor READ widthScalingFactor WRITE setWidthScalingFactor NOTIFY widthScalingFactorChanged)
    Q_PROPERTY(float heightScalingFactor READ heightScalingFactor WRITE setHeightScalingFactor NOTIFY heightScalingFactorChanged)
    Q_PROPERTY(float maxButtonSizeMM READ maxButtonSizeMM CONSTANT)
    Q_PROPERTY(bool windowedTouchScreen READ windowedTouchScreen NOTIFY windowedTouchScreenChanged)
    Q_PROPERTY(float windowedTouchScreenSize READ windowedTouchScreenSize NOTIFY windowedTouchScreenSizeChanged)
    Q_PROPERTY(QObject *remoteConnectionManager READ remoteConnectionManager CONSTANT)
public:
    static constexpr UWORD INVALID_CONNECTION_ID = 0xFFFF;
    static constexpr int SURFACE_HOST_NAME_LENGTH = 16;
    // The editor's one touch screen is a unified screen whose controls only
    // look attached while touched.
    static constexpr int TOUCH_SCREEN_TYPE = TOUCHSCREEN_UNIFIED;
    static constexpr int TOUCH_SCREEN_CONTROL_FLAGS = cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED;
    static const char *const MAIN_QML_SOURCE;          // "qrc:///qml/main.qml"
    static const char *const LEFT_PANEL_QML_SOURCE;    // "qrc:///qml/WindowedTouchScreenLeftPanel.qml"
    static const char *const RIGHT_PANEL_QML_SOURCE;   // "qrc:///qml/WindowedTouchScreenRightPanel.qml"
    static const char *const METERING_REPEATER_NAME;   // "Metering Repeater"

    // The discovery, dialog and user-interface calls every new instance
    // makes; null: the base class, for a program without them. The caller
    // keeps the hooks alive while instances exist.
    static void SetDefaultUnitHooks(cApplicationUnitHooks *hooks);

    static void CreateInstance();
    // The instance of this pass; null between passes. It changes only while
    // no other thread runs.
    static cApplication *Instance();
    static void DeleteInstance();
    static QMutex SingletonMutex;
    // Written under SingletonMutex; read by any thread without it.
    static std::atomic<cApplication *> Application;

    explicit cApplication(eAppType appType);
    ~cApplication() override;

    void StartApplication(QWidget *mainWindow, QObject *remoteConnectionManager);
    void InitialEnquiryComplete();
    void DialogInitialEnquiryComplete();
    void StopApplication();
    static bool CheckFirmwareVersionCompatibility(const QString &path);
    void CheckFirmwareVersionCompatibility();
    QString GetCurrentApplicationStateDescription() const { return QStringLiteral("NYI"); }

    // Touch screen.
    void CreateTouchScreen();
    void RecreateTouchScreen(bool windowedChanged, bool sizeChanged);
    static int GetPrimaryScreenAvailableHeight();
    static float GetRequiredTouchScreenHeight();
    static float MapScreenScalingToTouchScreenSizeFraction(float scaling);
    static float MapTouchScreenSizeFractionToScreenScaling(float fraction);
    static float GetScreenScalingFactor();
    // Quantises and applies the scaling; the cell size follows it.
    static void SetScreenScalingFactor();
    // The widget scaling factor in force (1.0 until set).
    static float GetWidgetScalingFactor();
    static void SetWidgetScalingFactor(float scaling);

    // Surface host-name file.
    void WriteSurfaceHostNameToFile();
    void ReadSurfaceNameFromFile();
    void LoadSurfaceHostName();
    void SetTargetSurfaceHostName(const char *hostName);
    const char *GetTargetSurfaceHostName() const { return mTargetSurfaceHostName; }

    // Discovery call-backs.
    enum eDiscoveryUnit
    {
        DISCOVERED_RACK = 0,
        DISCOVERED_SURFACE = 1
    };
    enum eDiscoveryFailure
    {
        DISCOVERY_TIMEOUT = 0,
        DISCOVERY_VERSION_MISMATCH = 1,
        DISCOVERY_UNIT_TYPE_INVALID = 2
    };
    void SurfaceInitialEnquiryComplete(UWORD connectionId, int hardwareFailureCode);
    void SurfacesConnectionState(int state, int reason) override;
    void SurfacePAFLNumberChanged(UBYTE paflNumber) override;
    void StageBoxInitialEnquiryComplete(UWORD connectionId, int hardwareFailureCode);
    // A unit's discovery failed: traced, the unit's connection noted where
    // the failure names one (a timeout names none), and shown on the touch
    // screen's state machine and, for the rack, on the surface's too.
    void DiscoveryFailed(eDiscoveryUnit unit, eDiscoveryFailure failure, UWORD connectionId);
    void NewMixerConfiguration(bool showRecall, bool changed) override;
    void ShutDownRequested(bool quit);
    // The safe shut-down that follows ends the pass for the next, which reads
    // the targets this one wrote (a new rack or surface); may be called on
    // the dispatch thread.
    void RestartRequested();
    // Stops the ticks and the dispatch thread and, when asked, the event
    // loop; without it the screens go and the main window stays until it is
    // closed or SIGTERM comes. The launcher takes the rest down at the end
    // of the pass.
    static void SafeShutDown(bool quit);
    void RestartPass();
    void ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType);

    void NewInputConfiguration() override;

    // Remote I/O status changes of the local rack (dispatch thread). The
    // local rack's audio core keeps no remote I/O routing of its own, so
    // there is nothing to pass on to it.
    void StrondDeviceStatusChanging(int location, const cStrondStatusManager::sStrondDeviceStatus &status) override;
    void StrondDeviceStatusChanged(int location, const cStrondStatusManager::sStrondDeviceStatus &status) override;

    // The discovery objects' reports (dispatch thread): the connection id
    // and boot status come from the singletons' current objects.
    void DiscoveryComplete(eDiscoveryUnit unit);
    void StageBoxInitialEnquiryComplete() override;
    void StageBoxConnectionTimeout(cDiscoveryObjectBase *discovery) override;
    void StageBoxVersionMissmatch(cDiscoveryObjectBase *discovery) override;
    void StageBoxUnitTypeInvalid(cDiscoveryObjectBase *discovery) override;
    void SurfaceConnectionTimeout(cDiscoveryObjectBase *discovery) override;
    void SurfaceUnitTypeInvalid(cDiscoveryObjectBase *discovery) override;
    void SurfaceVersionMissmatch(cDiscoveryObjectBase *discovery) override;
    void SurfaceInitialEnquiryComplete() override;

    // The local units; null outside StartApplication .. destruction.
    cZKBox *GetZKBox() const;
    cRackAssembly *GetRackAssembly() const { return mRack.get(); }
    cSurfaceAssembly *GetSurfaceAssembly() const { return mSurface.get(); }
    // The local surface's root; null outside a pass.
    cSurface *GetSurface() const override;
    // Where the local surface keeps its files, and whom it asks to shut down.
    static sSurfaceSetup SurfaceSetup();
    cUSBHotPlugFileManager *GetUSBHotPlugFileManager() const { return mUSBHotPlugFileManager.get(); }

    // The current user and role, as the surface knows them. Dispatch thread,
    // or a thread holding the dispatch lock. Null, false and 0 until the
    // surface has a user identification or a role manager.
    const cUserProfile *GetCurrentUserProfile() const;
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    UBYTE GetCurrentRoleID() const;
    // GUI thread: holds back (true) or allows the touch screen's transitions.
    void DisableScreenTransition(bool disable);

    // Queries.
    QWidget *GetUserInterfaceDialog() const { return mTouchScreenDialog; }
    QWidget *GetSecondaryUserInterfaceDialog() const { return GetUserInterfaceDialog(); }
    QWidget *GetExternalUserInterfaceDialog() const { return nullptr; }
    QWidget *GetTouchScreenWindow() const { return mTouchScreenWindow; }
    cQQuickWidgetWithOwnContext *GetLeftPanel() const { return mLeftPanel; }
    cQQuickWidgetWithOwnContext *GetRightPanel() const { return mRightPanel; }
    cQQuickWidgetWithOwnContext *GetMainQmlWidget() const { return mMainQmlWidget; }
    cJTNetTCPServer *GetTCPServer() const { return mTCPServer; }
    cEditorMeteringRepeater *GetMeteringRepeater() const { return mMeteringRepeater.get(); }
    eTouchScreenApplicationState GetTouchscreenApplicationState() const { return mTouchscreenApplicationState; }
    eSurfaceApplicationState GetSurfaceApplicationState() const { return mSurfaceApplicationState; }
    eTouchScreenConnectionFailedSubTypes GetConnectionFailedSubType() const { return mConnectionFailedSubType; }
    UWORD GetSurfaceConnectionId() const;
    UWORD GetStageboxConnectionId() const;
    struct sLossRecord
    {
        bool mLost = false;
        std::string mHostNameAtLoss;
        bool mDisconnected = false;
        bool mErrorOccurred = false;
        QAbstractSocket::SocketError mSocketError = QAbstractSocket::UnknownSocketError;
    };
    sLossRecord GetSurfaceLossRecord() const;
    sLossRecord GetStageboxLossRecord() const;

    // QML.
    // Null until the user interface exists.
    QObject *surfaceQmlBackEnd() const;
    QObject *unitUpdatePageBackend() const;
    float widthScalingFactor() const { return mWidthScalingFactor; }
    void setWidthScalingFactor(float value);
    float heightScalingFactor() const { return mHeightScalingFactor; }
    void setHeightScalingFactor(float value);
    float maxButtonSizeMM() const { return 15.0f; }
    bool windowedTouchScreen() const { return mWindowed; }
    float windowedTouchScreenSize() const { return mTouchScreenSize; }
    QObject *remoteConnectionManager() const;

    Q_INVOKABLE void setTouchscreenSettings(bool Windowed, float Size, bool Resetting = false);
    Q_INVOKABLE void resetSizeSlider();
    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();
    // The texts of the "about" box.
    static QString AboutTitle();
    static QString AboutText();

signals:
    void SetSurfaceApplicationState(eSurfaceApplicationState ApplicationState,
                                    eSurfaceConnectionFailedSubTypes ConnectionFailedSubType = SCFST_NONE);
    void SetTouchscreenApplicationState(eTouchScreenApplicationState ApplicationState,
                                        eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType = TSCFST_INVALID_STATE);
    void surfaceQmlBackEndChanged();
    void copyPasteResetPanelChanged();
    void talkPanelChanged();
    void scenePanelChanged();
    void softkeysPanelChanged();
    void touchscreenSpecificPanelChanged();
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void windowedTouchScreenChanged();
    void windowedTouchScreenSizeChanged();
    void UserInterfaceDialogChanged();
    void SurfacePAFLNumberChangedSignal(UBYTE PAFLNumber);

public slots:
    void SurfaceApplicationStateSlot(eSurfaceApplicationState ApplicationState,
                                     eSurfaceConnectionFailedSubTypes ConnectionFailedSubType = SCFST_NONE);
    void TouchscreenApplicationStateSlot(eTouchScreenApplicationState ApplicationState,
                                         eTouchScreenConnectionFailedSubTypes ConnectionFailedSubType = TSCFST_INVALID_STATE);
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CloseApplication();
    void SetTopLevelFocus();
    // Polls every 50 ms until the QML engine has finished creating objects.
    void WaitForIncubation();
    void UpdateWindowedTouchScreenVisibility();

private:
    // The metering repeater's counts, from the rack discovery object's copy
    // of the mixer configuration (dispatch thread).
    static sPAFLMixCounts RackMixCounts();
    void SurfaceActionStateChange(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes reason);
    void TouchscreenActionStateChange(eTouchScreenApplicationState state, eTouchScreenConnectionFailedSubTypes subType);
    void SetConnectionId(UWORD &id, UWORD value);
    // Asks the discovery objects to connect; without one, the unit in this
    // process answers through the call-backs, as a discovery would.
    void ConnectStageBoxDiscovery(const std::string &hostName, bool atStart);
    void ConnectSurfaceDiscovery(const std::string &hostName);
    void ApplyIPControllerInhibits();
    void CreateMainQmlWidget();
    void SetQmlSourceIfPresent(cQQuickWidgetWithOwnContext *widget, const char *source);
    cQQuickWidgetWithOwnContext *CreateSidePanel(QWidget *window);
    // The touch-screen dialog's tab keys walk the strips of the surface's
    // QML back end, and its hand-back of the keyboard gives it to the main
    // view. Once the back end exists, for each dialog.
    void FollowTouchScreenDialog();
    void ApplyUpdatePermissions();
    // A shut-down without quitting (GUI thread, dispatch stopped): takes the
    // screens down and leaves the main window to be closed.
    void LeaveStoppedUnits();

    cApplicationUnitHooks *mHooks;
    eAppType mAppType;
    std::unique_ptr<cRackAssembly> mRack;
    std::unique_ptr<cSurfaceAssembly> mSurface;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSBHotPlugFileManager;
    // The unit update page's back end and, through it, the update worker's
    // thread; a Qt child, made once the hot-plug manager exists.
    cUnitUpdatePageBackend *mUnitUpdatePageBackend = nullptr;
    bool mIncubationSeen = false;
    QWidget *mMainWindow = nullptr;
    cRemoteConnectionManager *mRemoteConnectionManager = nullptr;
    cJTNetTCPServer *mTCPServer = nullptr;
    tNetObjectPtr<cEditorMeteringRepeater> mMeteringRepeater;
    tNetObjectPtr<cVodAzuvSceneHeaderGetter> mSceneHeaderGetter;
    cQQuickWidgetWithOwnContext *mMainQmlWidget = nullptr;
    QPointer<QWidget> mTouchScreenDialog;
    cSurfaceQmlBackEnd *mSurfaceQmlBackEnd = nullptr; // child; deleted first, under the dispatch lock
    QWidget *mTouchScreenWindow = nullptr;
    cQQuickWidgetWithOwnContext *mLeftPanel = nullptr;
    cQQuickWidgetWithOwnContext *mRightPanel = nullptr;
    float mWidthScalingFactor = 1.0f;
    float mHeightScalingFactor = 1.0f;
    bool mWindowed = false;
    float mTouchScreenSize = 0.0f;

    eSurfaceApplicationState mSurfaceApplicationState = SAS_INITIALISING;
    eTouchScreenApplicationState mTouchscreenApplicationState = TSAS_STARTING;
    eTouchScreenConnectionFailedSubTypes mConnectionFailedSubType = TSCFST_INVALID_STATE;
    bool mSurfaceReportedLostComms = false;
    bool mShutDownWithQuit = false;
    bool mRestartAfterShutDown = false;
    char mTargetSurfaceHostName[SURFACE_HOST_NAME_LENGTH + 1] = {};

    // Written from network threads, read on the GUI thread.
    mutable QMutex mConnectionMutex;
    UWORD mSurfaceConnectionId = INVALID_CONNECTION_ID;
    UWORD mStageboxConnectionId = INVALID_CONNECTION_ID;
    // The record of the rack or surface link with that id, under mConnectionMutex.
    sLossRecord *LossRecordFor(UWORD connectionId, const char *&which);
    sLossRecord mSurfaceLoss;
    sLossRecord mStageboxLoss;
};
