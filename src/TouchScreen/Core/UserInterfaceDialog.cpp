#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/DialogBookmarks.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/NotificationPopupManager.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Forms/Home/CornerForms.h"

#include <QPainter>
#include <QTimer>

namespace UserInterfaceDialogDetail
{
const QColor BACKGROUND(14, 12, 13);
// How often a pending recall looks whether the system builder is idle.
constexpr int BUILDER_IDLE_POLL_MS = 20;

struct sTypeDetail
{
    const char *mTitle;
    int mInitialTFTState;
};

sTypeDetail DetailForType(int type)
{
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
        return {"Kalix Firmware UI - Processing", TFT_SWITCH_PROCESSING};
    case TOUCHSCREEN_SETTINGS:
        return {"Kalix Firmware UI - Settings", TFT_SWITCH_NONE};
    case TOUCHSCREEN_UNIFIED:
        return {"Kalix Firmware UI - Unified", TFT_SWITCH_PROCESSING};
    case TOUCHSCREEN_EXTERNAL:
        return {"Kalix Firmware UI - External", TFT_SWITCH_METERS};
    default:
        ERR_TRACE("Unhandled TouchScreenType: %d", type);
        return {"Kalix Firmware UI", TFT_SWITCH_PROCESSING};
    }
}

template <class T> void DeleteAndClear(T *&pointer)
{
    delete pointer;
    pointer = nullptr;
}
} // namespace UserInterfaceDialogDetail

const char *const cUserInterfaceDialog::SwitchStatePath[NUMBER_OF_TFT_SWITCH_STATES] = {
    "Processing", "Meters",  "FX",      "IO",   "Scenes", "Ganging", "VodAzuv",
    "Surface",    "Utility", "Routing", "RTA1", "RTA2",   "None"};

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, ExternalControlFlags flags, QWidget *parent)
    : QWidget(parent), cMenuHandlerParent(type, flags)
{
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    mBookmarks = std::make_unique<cDialogBookmarks>(*this);
    const UserInterfaceDialogDetail::sTypeDetail detail = UserInterfaceDialogDetail::DetailForType(type);
    setWindowTitle(QString::fromLatin1(detail.mTitle));
    mTFTState = detail.mInitialTFTState;
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int state = 0; state < TFT_SWITCH_NONE; ++state)
        mFullScreen.insert(state, false);
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    CreateLayout();
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    using UserInterfaceDialogDetail::DeleteAndClear;
    // The handlers take their holders and forms with them; the holders
    // may sit on the main widget.
    DeleteAndClear(mHome);
    DeleteMenuHandlers();
    {
        cSyscallPollLocker lock;
        DeleteAndClear(mScreenStateObject);
        DeleteAndClear(mExternalScreen);
        DeleteAndClear(mSceneCustomMIDI);
        DeleteAndClear(mTFTManager);
        DeleteAndClear(mSoftRotaryManager);
        // Its fixed popups sit on the layout, which goes below.
        DeleteAndClear(mNotificationPopupManager);
    }
    // Forms and controls hold copies of the control data: they go first,
    // with the layout and every other child. The banner takes itself off
    // the layout, so it goes before it.
    delete mVirtualSoundCheck;
    mVirtualSoundCheck = nullptr;
    delete mLayout;
    mLayout = nullptr;
    // One at a time: deleting one child may take others with it.
    while (QWidget *child = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    mMainWidget = nullptr;
    DestroyControlData();
}

void cUserInterfaceDialog::DeleteMenuHandlers()
{
    using UserInterfaceDialogDetail::DeleteAndClear;
    DeleteAndClear(mLogin);
    DeleteAndClear(mProcessing);
    DeleteAndClear(mMetering);
    DeleteAndClear(mFX);
    DeleteAndClear(mOutputs);
    DeleteAndClear(mScenes);
    DeleteAndClear(mGanging);
    DeleteAndClear(mVodazuvSetup);
    DeleteAndClear(mSurfaceSetup);
    DeleteAndClear(mRouting);
    DeleteAndClear(mEast);
    DeleteAndClear(mSouth);
    DeleteAndClear(mSurfaceLock);
}

void cUserInterfaceDialog::CreateVirtualSoundCheckNotification()
{
    if (mVirtualSoundCheck != nullptr)
        return;
    mVirtualSoundCheck = new cVirtualSoundCheckNotification(*this, mLayout, this);
}

void cUserInterfaceDialog::CreateLayout()
{
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    mLayout = new cLayeredWidgetLayout(screen, this);
    setLayout(mLayout);
}

std::string cUserInterfaceDialog::SurfacePrefix()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetNamePrefix() : std::string();
}

bool cUserInterfaceDialog::CurrentUserNeedsLogin() const
{
    const cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles != nullptr && profiles->CurrentUserNeedsLogin();
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    if (mInitialEnquiryComplete)
        return;
    mInitialEnquiryComplete = true;
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->InitialEnquiryComplete();
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->InitialEnquiryComplete();
    CreateMainWidget();
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    if (mScreenStateObject != nullptr)
        return;
    const std::string prefix = SurfacePrefix();
    cSyscallPollLocker lock;
    // The soft rotaries beside this screen; an external screen has none.
    if (mSoftRotaryManager == nullptr && GetTouchScreenType() != TOUCHSCREEN_EXTERNAL)
        mSoftRotaryManager = new cTFTSoftRotaryManager(eTouchScreenType(GetTouchScreenType()), prefix);
    mScreenStateObject = new cScreenStateNetObject(eTouchScreenType(GetTouchScreenType()), prefix);
    connect(mScreenStateObject, &cScreenStateNetObject::ScreenRequestReceived, this,
            &cUserInterfaceDialog::ScreenRequestReceived, Qt::QueuedConnection);
    // The external screen settings and a scene's custom MIDI string, for the
    // external screen page and the scenes screen.
    const int type = GetTouchScreenType();
    mExternalScreen = new cUIExternalScreenNetObject(ApplyPrefix(type, "UI External Screen"), prefix);
    mExternalScreen->CreateStaticAssignments();
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    mSceneCustomMIDI = new cUISceneCustomMIDI(ApplyPrefix(type, "UI Scene Custom MIDI"),
                                              rack != nullptr ? rack->GetNamePrefix() : std::string());
    // A show recall disables the Libraries switch until a library popup of
    // this screen enables it again.
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::RecallingShow, this, [this] {
        if (auto *libraries = cUIManagerHolder::Instance()->GetHeld<cLibraryFormIntermediate>(
                cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
            libraries->SetLibrarySwitchDisabled(eTouchScreenType(GetTouchScreenType()), true, false);
    });
}

void cUserInterfaceDialog::CreateMainWidget()
{
    mMainWidget = new QWidget(this);
    mMainWidget->setObjectName(QStringLiteral("Main Widget"));
    QPalette palette = mMainWidget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    mMainWidget->setPalette(palette);
    mMainWidget->setAutoFillBackground(true);
    // The main widget is the base layer under every popup and overlay.
    if (mLayout != nullptr)
        mLayout->SetBaseWidget(mMainWidget);
    else
        mMainWidget->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    CreateUserInterface();
    if (CurrentUserNeedsLogin())
        CreateLoginUserInterface();
    else
        DisplayUserInterface();
    mMainWidget->show();
}

void cUserInterfaceDialog::CreateUserInterface()
{
    const int type = GetTouchScreenType();
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
        CreateProcessingAppUserInterface();
        break;
    case TOUCHSCREEN_SETTINGS:
        CreateSettingsAppUserInterface();
        break;
    case TOUCHSCREEN_UNIFIED:
        CreateProcessingAppUserInterface();
        CreateSettingsAppUserInterface();
        break;
    default:
        ERR_TRACE("Unhandled Screen Mode: %d", type);
        return;
    }
    if (mNotificationPopupManager == nullptr)
    {
        cSyscallPollLocker lock;
        mNotificationPopupManager = new cNotificationPopupManager(eTouchScreenType(type), mLayout);
        mNotificationPopupManager->AddToGlobalLayer();
    }
    if ((type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED) && mTFTManager == nullptr)
    {
        const std::string prefix = SurfacePrefix();
        cSyscallPollLocker lock;
        mTFTManager = new cTFTSwitchRotaryManager(this, prefix);
    }
    CreateCommonNetObjects();
    mSurfaceLock = new cSurfaceLockMenuHandler(this);
    mSurfaceLock->CreateSurfaceLockForm();
    CreateCommonAppUserInterface();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::RecallingShow, this, &cUserInterfaceDialog::RecallingShow,
            Qt::UniqueConnection);
    if (cShowRecallActivationClient *recall = holder->GetShowRecallActivationClient())
    {
        connect(recall, &cShowRecallActivationClient::ShowRecallPending, this,
                &cUserInterfaceDialog::RecallShowStarted, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(recall, &cShowRecallActivationClient::ShowRecallComplete, this,
                &cUserInterfaceDialog::RecallShowComplete, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        // A recall announced before the connection waits for this screen too.
        if (recall->IsPending())
            QMetaObject::invokeMethod(this, &cUserInterfaceDialog::RecallShowStarted, Qt::QueuedConnection);
    }
    // The bookmark dialogue finds this screen's pages here.
    if (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED)
        cBookmarkHost::SetSettingsHost(mBookmarks.get());
    if (type == TOUCHSCREEN_PROCESSING || type == TOUCHSCREEN_UNIFIED)
        cBookmarkHost::SetProcessingHost(mBookmarks.get());
    emit holder->UserInterfaceDialogCreated();
}

void cUserInterfaceDialog::CreateProcessingAppUserInterface()
{
    mProcessing = new cProcessingMenuHandler(this);
    if (GetTouchScreenType() == TOUCHSCREEN_PROCESSING && mHome == nullptr)
        mHome = new cHomeMenuHandler(this);
}

void cUserInterfaceDialog::CreateSettingsAppUserInterface()
{
    if (mHome == nullptr)
        mHome = new cHomeMenuHandler(this);
    mMetering = new cMeteringMenuHandler(this);
    mFX = new cFXMenuHandler(this);
    if (mOutputs == nullptr)
        mOutputs = new cOutputsMenuHandler(this);
    mScenes = new cScenesMenuHandler(this);
    mGanging = new cGangingMenuHandler(this);
    mVodazuvSetup = new cVodazuvSetupMenuHandler(this);
    mSurfaceSetup = new cSurfaceSetupMenuHandler(this);
    mRouting = new cRoutingMenuHandler(this);
}

void cUserInterfaceDialog::CreateCommonAppUserInterface()
{
    mSouth = new cSouthMenuHandler(this);
    mEast = new cEastMenuHandler(this);
}

void cUserInterfaceDialog::CreateLoginUserInterface()
{
    mLogin = new cLoginMenuHandler(this);
    if (cFormBase *form = mLogin->GetFormIfMade())
        form->setContentsMargins(5, 5, 5, 5);
    ShowForm(mLogin->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
    if (cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete,
                Qt::QueuedConnection);
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    if (mLogin == nullptr)
        return;
    HideForm(FORM_POSITION_FULL_SCREEN);
    mFormHolders[FORM_POSITION_FULL_SCREEN] = nullptr;
    UserInterfaceDialogDetail::DeleteAndClear(mLogin);
    DisplayUserInterface();
}

void cUserInterfaceDialog::CreateCornerForms()
{
    if (mNorthWestHolder != nullptr || mNorthEastHolder != nullptr)
        return;
    mNorthWest = new cNorthWestCornerForm(*this, this);
    mNorthEast = new cNorthEastCornerForm(*this, this);
    connect(mNorthWest, &cNorthWestCornerForm::GoTimerStarted, mNorthEast, &cNorthEastCornerForm::GoTimerStarted);
    connect(mNorthWest, &cNorthWestCornerForm::GoTimerComplete, mNorthEast, &cNorthEastCornerForm::GoTimerComplete);
    connect(mNorthWest, &cNorthWestCornerForm::StartAnimateSceneIndication, mNorthEast,
            &cNorthEastCornerForm::AnimateSceneIndication);
    const double factor = cScreenScaling::GetScalingFactor();
    const QSize size(int(112 * factor), int(55 * factor));
    struct sCorner
    {
        cFormBase *mForm;
        const char *mName;
        int mX;
        QPointer<cFormHolder> *mHolder;
    };
    for (const sCorner &corner : {sCorner{mNorthWest, "NorthWestCornerFormHolder", 0, &mNorthWestHolder},
                                  sCorner{mNorthEast, "NorthEastCornerFormHolder", 912, &mNorthEastHolder}})
    {
        auto *holder = new cFormHolder(*this, corner.mForm, size);
        holder->setObjectName(QString::fromLatin1(corner.mName));
        holder->setParent(mMainWidget != nullptr ? mMainWidget : this);
        holder->setFixedSize(size);
        holder->move(int(corner.mX * factor), 0);
        holder->AboutToShowForm();
        holder->show();
        *corner.mHolder = holder;
    }
}

void cUserInterfaceDialog::DisplayUserInterface()
{
    CreateCornerForms();
    if (GetTouchScreenType() != TOUCHSCREEN_EXTERNAL)
    {
        ShowForm(mEast->GetCurrentForm(), FORM_POSITION_EAST);
        ShowForm(mSouth->GetCurrentForm(), FORM_POSITION_SOUTH);
    }
    if (mTFTManager != nullptr)
        mTFTManager->SetTFTState(mTFTState);
    else
        TFTSwitchStateChanged(mTFTState);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::ChangeChannel,
            Qt::UniqueConnection);
    ChangeChannel(holder->GetSelectedChannel());
}

void cUserInterfaceDialog::ShowForm(cFormHolder *holder, eFormPosition position)
{
    if (holder == nullptr || position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return;
    cFormHolder *shown = mFormHolders[size_t(position)];
    if (shown != nullptr && shown != holder)
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    if (holder->parentWidget() == nullptr)
        holder->setParent(mMainWidget != nullptr ? mMainWidget : this);
    mFormHolders[size_t(position)] = holder;
    SetFormPosition(holder, position);
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->SetFullScreenPosition(position == FORM_POSITION_FULL_SCREEN);
    holder->AboutToShowForm();
    holder->show();
    holder->raise();
}

void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    if (position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return;
    cFormHolder *shown = mFormHolders[size_t(position)];
    if (shown == nullptr)
        return;
    shown->AboutToHideForm();
    shown->hide();
}

cFormHolder *cUserInterfaceDialog::GetFormAt(eFormPosition position) const
{
    if (position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return nullptr;
    return mFormHolders[size_t(position)];
}

void cUserInterfaceDialog::SetFormPosition(QWidget *widget, eFormPosition position)
{
    static const QPoint POINTS[NUMBER_OF_FORM_POSITIONS] = {{0, 0},   {912, 0}, {912, 59}, {0, 605},
                                                            {0, 59},  {117, 0}, {0, 0}};
    if (widget == nullptr)
        return;
    if (position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
    {
        ERR_TRACE("Unhandled SetFormPosition");
        return;
    }
    if (position == FORM_POSITION_FULL_SCREEN)
    {
        widget->move(POINTS[position]);
        return;
    }
    const double factor = cScreenScaling::GetScalingFactor();
    widget->move(int(POINTS[position].x() * factor), int(POINTS[position].y() * factor));
}

cMenuHandlerBase *cUserInterfaceDialog::GetMenuHandlerForState(int state) const
{
    const bool processingScreen = GetTouchScreenType() == TOUCHSCREEN_PROCESSING;
    switch (state)
    {
    case TFT_SWITCH_PROCESSING:
        if (mCurrentChannel != nullptr || processingScreen)
            return mProcessing;
        return mHome;
    case TFT_SWITCH_METERS:
        return mMetering;
    case TFT_SWITCH_FX:
        return mFX;
    case TFT_SWITCH_IO:
        return mOutputs;
    case TFT_SWITCH_SCENES:
        return mScenes;
    case TFT_SWITCH_GANGING:
        return mGanging;
    case TFT_SWITCH_SETUP_VODAZUV:
        return mVodazuvSetup;
    case TFT_SWITCH_SETUP_SURFACE:
        return mSurfaceSetup;
    case TFT_SWITCH_ROUTING:
        return mRouting;
    case TFT_SWITCH_NONE:
        return processingScreen ? nullptr : mHome;
    default:
        // The utility setup and the two RTA screens have no handler here.
        return nullptr;
    }
}

void cUserInterfaceDialog::TFTSwitchStateChanged(int state)
{
    if (mTransitionsBlocked)
    {
        mPendingTFTState = state;
        mTFTStatePending = true;
        return;
    }
    if (cMenuHandlerBase *handler = GetMenuHandlerForState(state))
    {
        const bool fullScreen = mFullScreen.value(state, false);
        HideForm(FORM_POSITION_FULL_SCREEN);
        HideForm(FORM_POSITION_MAIN);
        ShowForm(handler->GetCurrentForm(), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
    }
    mTFTState = state;
}

void cUserInterfaceDialog::ShowFullscreen(int state, bool fullScreen)
{
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    cMenuHandlerBase *handler = state == TFT_SWITCH_NONE ? mHome : GetMenuHandlerForState(state);
    if (handler != nullptr)
        ShowForm(handler->GetCurrentForm(), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
    mFullScreen.insert(state, fullScreen);
}

void cUserInterfaceDialog::SetFullscreen(int state, bool fullScreen)
{
    mFullScreen.insert(state, fullScreen);
}

int cUserInterfaceDialog::GetTFTState() const
{
    return mTFTManager != nullptr ? int(mTFTManager->GetTFTState()) : int(TFT_SWITCH_NONE);
}

void cUserInterfaceDialog::SetTFTState(int state)
{
    const int type = GetTouchScreenType();
    if (mTFTManager != nullptr && (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED))
        mTFTManager->SetTFTState(state);
}

void cUserInterfaceDialog::SetScreenState(int state)
{
    if (!mTransitionsBlocked)
    {
        switch (state)
        {
        case SCREEN_STATE_SURFACE_USB_AUDIO:
        case SCREEN_STATE_SURFACE_DIMMER:
        case SCREEN_STATE_SURFACE_AUDIO_SYNC:
        case SCREEN_STATE_SURFACE_SOFT_KEYS:
        case SCREEN_STATE_SURFACE_SIP:
        case SCREEN_STATE_SURFACE_STRIP_ASSIGN:
            if (mSurfaceSetup != nullptr)
                mSurfaceSetup->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_UTILITY_EVENT_LOG:
        case SCREEN_STATE_UTILITY_ERROR_1:
        case SCREEN_STATE_UTILITY_ERROR_2:
        case SCREEN_STATE_UTILITY_ERROR_3:
        case SCREEN_STATE_NOTHING:
            // No utility setup area on this screen yet; 6 asks for nothing.
            break;
        case SCREEN_STATE_IO_USB_RECORD:
        case SCREEN_STATE_IO_USB_PLAYBACK:
        case SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK:
            if (mOutputs != nullptr)
                mOutputs->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_SCENES_CUE_LIST:
        case SCREEN_STATE_SCENES_UPDATE:
        case SCREEN_STATE_SCENES_MANAGER:
            if (mScenes != nullptr)
                mScenes->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_RACK_AUDIO_SYNC:
            if (mVodazuvSetup != nullptr)
                mVodazuvSetup->SetScreenState(eScreenState(state));
            break;
        default:
            ERR_TRACE("Unknown screen state %d", state);
            return;
        }
    }
    if (state == SCREEN_STATE_SURFACE_DIMMER && mSurfaceSetup != nullptr)
        mSurfaceSetup->ConnectTFTBrightnessControl();
}

void cUserInterfaceDialog::OpenBrightnessPage()
{
    if (!mTransitionsBlocked && mSurfaceSetup != nullptr)
        mSurfaceSetup->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    if (mSurfaceSetup != nullptr)
        mSurfaceSetup->ConnectTFTBrightnessControl();
}

void cUserInterfaceDialog::SetSettingsScreenState(int tftState, int screenState)
{
    if (mScreenStateObject == nullptr)
        return;
    cSyscallPollLocker lock;
    mScreenStateObject->SetScreenState(tftState, screenState);
}

void cUserInterfaceDialog::ScreenRequestReceived(int tftState, int screenState)
{
    const int type = GetTouchScreenType();
    if (tftState != GetTFTState() && mTFTManager != nullptr &&
        (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED))
        mTFTManager->SetTFTState(tftState);
    SetScreenState(screenState);
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable, bool detachExternalController)
{
    if (disable == mTransitionsBlocked)
        return;
    mTransitionsBlocked = disable;
    if (detachExternalController && GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    if (!mTransitionsBlocked && mTFTStatePending)
    {
        mTFTStatePending = false;
        TFTSwitchStateChanged(mPendingTFTState);
    }
}

void cUserInterfaceDialog::RecallShowStarted()
{
    if (mRecallShowStarting)
        return;
    mRecallShowStarting = true;
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->ExitAnySetupState();
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    FinishRecallShowStart();
}

void cUserInterfaceDialog::FinishRecallShowStart()
{
    if (!mRecallShowStarting)
        return; // completed meanwhile
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
    {
        // The GUI keeps running while the links are made.
        QTimer::singleShot(UserInterfaceDialogDetail::BUILDER_IDLE_POLL_MS, this,
                           &cUserInterfaceDialog::FinishRecallShowStart);
        return;
    }
    mRecallShowStarting = false;
    ChangeChannel(nullptr);
    DisableScreenTransition(true, false);
    if (cShowRecallActivationClient *recall = cUIManagerHolder::Instance()->GetShowRecallActivationClient())
        recall->ShowRecallActivationReady();
}

void cUserInterfaceDialog::RecallShowComplete()
{
    mRecallShowStarting = false;
    DisableScreenTransition(false, false);
}

cChannel *cUserInterfaceDialog::GetCurrentChannel() const
{
    return static_cast<cChannel *>(mCurrentChannel.data());
}

void cUserInterfaceDialog::ChangeChannel(cChannel *channel)
{
    QObject *previous = mCurrentChannel;
    mCurrentChannel = channel;
    if ((channel == nullptr) == (previous == nullptr))
        return;
    if (GetTouchScreenType() == TOUCHSCREEN_SETTINGS || mTFTState != TFT_SWITCH_PROCESSING)
        return;
    cMenuHandlerBase *handler = GetMenuHandlerForState(TFT_SWITCH_PROCESSING);
    if (handler == nullptr || (handler != mHome && handler != mProcessing))
        return;
    const bool fullScreen = mFullScreen.value(TFT_SWITCH_PROCESSING, false);
    HideForm(FORM_POSITION_FULL_SCREEN);
    HideForm(FORM_POSITION_MAIN);
    ShowForm(handler->GetCurrentForm(), fullScreen ? FORM_POSITION_FULL_SCREEN : FORM_POSITION_MAIN);
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString &tag)
{
    mOverrideHelpTags.append(tag);
}

void cUserInterfaceDialog::PopOverrideHelpTagGroup()
{
    if (!mOverrideHelpTags.isEmpty())
        mOverrideHelpTags.removeLast();
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    emit AddToGlobalLayer(detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget *widget)
{
    emit RemoveFromGlobalLayer(widget);
}

void cUserInterfaceDialog::AddingToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->AddToLayer(detail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget *widget)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->RemoveFromLayer(widget);
}

void cUserInterfaceDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), UserInterfaceDialogDetail::BACKGROUND);
}
