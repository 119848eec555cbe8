#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/NotificationPopupManager.h"
#include "TouchScreen/Core/RTAMenuHandler.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/WestMenuHandler.h"
#include "TouchScreen/Forms/Home/CornerForms.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/Scenes/SceneConfirmationPopupsForm.h"
#include "TouchScreen/Forms/Setup/EventLogForm.h"
#include "TouchScreen/Forms/Setup/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Setup/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Setup/UnconnectedDisplayDriver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace UserInterfaceDialogDetail
{
const QColor BACKGROUND(14, 12, 13);
// How often a pending recall looks whether the system builder is idle.
constexpr int BUILDER_IDLE_POLL_MS = 20;
const char *const SPLASH_IMAGE = "://Backgrounds/Splash screen.png";
const char *const BACKGROUND_IMAGE = ":/Backgrounds/Background01.png";
const char *const AUTO_UPDATE_TEST_ARGUMENT = "--AutoUpdateTest";
constexpr int EXTERNAL_APP_TYPE_LAST = 10;
constexpr int FIRST_RACK_SIDE_FAILURE = 5;
constexpr int LAST_RACK_SIDE_FAILURE = 12;

cUserInterfaceDialog::RestartHandler gRestartHandler = nullptr; // GUI thread
qint64 gApplicationStartTime = 0;
QString gFirmwareUpdateRequestFilePath;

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
        // The application type read from the settings file picks the area.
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

bool AutoUpdateTestRequested()
{
    return QCoreApplication::arguments().contains(QString::fromLatin1(AUTO_UPDATE_TEST_ARGUMENT));
}

QLabel *MakeSplashLabel(QWidget *parent, int x)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(QString::fromLatin1(SPLASH_IMAGE)));
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(x, 0, 1024, 768));
    label->hide();
    return label;
}

} // namespace UserInterfaceDialogDetail

const char *const cUserInterfaceDialog::SwitchStatePath[NUMBER_OF_TFT_SWITCH_STATES] = {
    "Processing", "Meters",  "FX",      "IO",   "Scenes", "Ganging", "VodAzuv",
    "Surface",    "Utility", "Routing", "RTA1", "RTA2",   "None"};

void cUserInterfaceDialog::SetRestartHandler(RestartHandler handler)
{
    UserInterfaceDialogDetail::gRestartHandler = handler;
}

void cUserInterfaceDialog::SetApplicationStartTime(qint64 msSinceEpoch)
{
    UserInterfaceDialogDetail::gApplicationStartTime = msSinceEpoch;
}

void cUserInterfaceDialog::SetFirmwareUpdateRequestFilePath(const QString &path)
{
    UserInterfaceDialogDetail::gFirmwareUpdateRequestFilePath = path;
}

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, ExternalControlFlags flags, QWidget *parent)
    : QWidget(parent), cMenuHandlerParent(type, flags)
{
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    CreateBookmarkSignals();
    const UserInterfaceDialogDetail::sTypeDetail detail = UserInterfaceDialogDetail::DetailForType(type);
    setWindowTitle(QString::fromLatin1(detail.mTitle));
    mTFTState = detail.mInitialTFTState;
    if (type == TOUCHSCREEN_EXTERNAL)
    {
        mExternalAppType = 0;
        ReadExternalAppSettingsFromFile();
        ConfigureExternalAppTFTSwitchState();
    }
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMouseRedirect = new cMouseRedirectingManager(this);
    for (int state = 0; state < TFT_SWITCH_NONE; ++state)
        mFullScreen.insert(state, false);
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    CreateLayout();
    CreateHelpViewer();

    // The help switch is named and linked once the surface is known.
    mHelpSwitch = new cQtSignalSlotSwitchDriver(nullptr, 50, true);
    connect(mHelpSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::HardwareHelpSwitchPressed);
    if (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED)
    {
        mHomeSwitch = new cQtSignalSlotSwitchDriver("TouchScreen Home Switch", 50, true);
        connect(mHomeSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::HardwareHomeSwitchPressed);
        mHomeLinkPending = true;
    }

    mShowRecallSplash = new cShowRecallSplashScreen(this);
    mShowRecallSplash->hide();
    mShowRecallSplash->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));

    mUnconnectedDisplay = new cUnconnectedDisplayDriver(*this, this);
    mUnconnectedDisplay->ShowConnectingToSurfaceScreen();
    mUnconnectedDisplay->show();

    const int hotPlugX = type == TOUCHSCREEN_SETTINGS ? 1024 : type == TOUCHSCREEN_EXTERNAL ? 2048 : 0;
    mHotPlugSplash = UserInterfaceDialogDetail::MakeSplashLabel(this, hotPlugX);
    mHotPlugSplash->setAttribute(Qt::WA_AcceptTouchEvents);
    mLoginSplash = UserInterfaceDialogDetail::MakeSplashLabel(this, 2048);

    mHotPlugTimer = new QTimer(this);
    mHotPlugTimer->setInterval(HOT_PLUG_SPLASH_MS);
    mHotPlugTimer->setSingleShot(true);
    connect(mHotPlugTimer, &QTimer::timeout, this, &cUserInterfaceDialog::VgaHotPlugComplete);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::RecallingShow, this, &cUserInterfaceDialog::RecallingShow,
            Qt::QueuedConnection);
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    using UserInterfaceDialogDetail::DeleteAndClear;
    DeleteAndClear(mHotPlugTimer);
    DeleteAndClear(mHotPlugSplash);
    DeleteAndClear(mLoginSplash);
    DeleteAndClear(mUnconnectedDisplay);
    // The handlers take their holders and forms with them; the holders
    // may sit on the main widget.
    DeleteAndClear(mHome);
    DeleteMenuHandlers(true);
    DeleteAndClear(mEventLogForm);
    {
        cSyscallPollLocker lock;
        DeleteAndClear(mScreenStateObject);
        DeleteAndClear(mExternalScreen);
        DeleteAndClear(mSceneCustomMIDI);
        DeleteAndClear(mTFTManager);
        DeleteAndClear(mSoftRotaryManager);
    }
    DeleteAndClear(mHelpSwitch);
    DeleteAndClear(mHomeSwitch);
    DeleteAndClear(mSurfaceLockNameSwitch);
    DeleteAndClear(mMouseRedirect);
    DeleteAndClear(mHelpViewer);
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

void cUserInterfaceDialog::DeleteMenuHandlers(bool all)
{
    using UserInterfaceDialogDetail::DeleteAndClear;
    DeleteAndClear(mLogin);
    // The home handler and the event log form outlive the screens they
    // are shown on; the outputs handler too, unless everything goes.
    if (mHome != nullptr)
        mHome->HideCurrentFormAndNullParent();
    if (mEventLogForm != nullptr)
        mEventLogForm->setParent(nullptr);
    DeleteAndClear(mProcessing);
    DeleteAndClear(mMetering);
    DeleteAndClear(mFX);
    if (all)
        DeleteAndClear(mOutputs);
    else if (mOutputs != nullptr)
        mOutputs->HideCurrentFormAndNullParent();
    DeleteAndClear(mScenes);
    DeleteAndClear(mGanging);
    DeleteAndClear(mVodazuvSetup);
    DeleteAndClear(mSurfaceSetup);
    DeleteAndClear(mUtilitySetup);
    DeleteAndClear(mRouting);
    DeleteAndClear(mRTA1);
    DeleteAndClear(mRTA2);
    DeleteAndClear(mWest);
    DeleteAndClear(mEast);
    DeleteAndClear(mSouth);
    DeleteAndClear(mSurfaceLock);
    mSurfaceLocked = false;
    {
        cSyscallPollLocker lock;
        // Its fixed popups sit on the layout.
        DeleteAndClear(mNotificationPopupManager);
        DeleteAndClear(mTalkbackNetObject);
    }
    DeleteAndClear(mTalkbackForm);
    DeleteAndClear(mSceneConfirmations);
    DeleteNotifications();
}

void cUserInterfaceDialog::CreateVirtualSoundCheckNotification()
{
    // Made again with the user interface after the screens were cleared.
    mVirtualSoundCheckWanted = true;
    if (mVirtualSoundCheck != nullptr)
        return;
    mVirtualSoundCheck = new cVirtualSoundCheckNotification(*this, mLayout, this);
}

void cUserInterfaceDialog::CreateLayout()
{
    delete mLayout;
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    mLayout = new cLayeredWidgetLayout(screen, this);
    setLayout(mLayout);
}

void cUserInterfaceDialog::CreateHelpViewer()
{
    if (mHelpViewer != nullptr)
        return;
    mHelpViewer = new cHelpViewer(mLayout, nullptr);
    connect(mHelpViewer, &cHelpViewer::AllHelpTurnedOff, this, &cUserInterfaceDialog::TurnHelpSwitchOff);
}

void cUserInterfaceDialog::ReadExternalAppSettingsFromFile()
{
    const QString path = GetServicePaths().mExternalAppTypePath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Only the text before the first NUL counts.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    // Not a number reads as 0.
    mExternalAppType = QString::fromLatin1(bytes).trimmed().toInt();
}

void cUserInterfaceDialog::ConfigureExternalAppTFTSwitchState()
{
    if (GetTouchScreenType() != TOUCHSCREEN_EXTERNAL)
        return;
    if (mExternalAppType < 0 || mExternalAppType > UserInterfaceDialogDetail::EXTERNAL_APP_TYPE_LAST)
    {
        ERR_TRACE("Unknown External App type %d", mExternalAppType);
        return;
    }
    // 0 metering ... 10 the second RTA screen.
    mTFTState = mExternalAppType + 1;
}

void cUserInterfaceDialog::UpdateExternalAppType()
{
    ReadExternalAppSettingsFromFile();
    ConfigureExternalAppTFTSwitchState();
    TFTSwitchStateChanged(mTFTState);
}

bool cUserInterfaceDialog::CurrentUserNeedsLogin() const
{
    const cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles != nullptr && profiles->CurrentUserNeedsLogin();
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    mInitialEnquiryComplete = true;
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->InitialEnquiryComplete();
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->InitialEnquiryComplete();

    mUserProfilesHandled = false;
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles != nullptr)
        connect(profiles, &cUIUserProfileManager::UserProfileInquiryComplete, this,
                &cUserInterfaceDialog::UserProfileInquiryComplete,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));

    if (mSurfaceLockNameSwitch == nullptr)
    {
        const sNetObjectName name = ApplyPrefix(GetTouchScreenType(), "System Info Surface Lock Name");
        mSurfaceLockNameSwitch = new cQtSignalSlotSwitchDriver(name, 50, true);
        const std::string source =
            cSurfaceDiscovery::NamePrefix() + IdentificationProtocol::SURFACE_IDENTIFICATION_NAME;
        {
            cSyscallPollLocker lock;
            mSurfaceLockNameSwitch->Link(source.c_str(), 0x1005, false, true, false);
        }
        connect(mSurfaceLockNameSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::SurfaceLockChanged);
    }
    if (UserInterfaceDialogDetail::AutoUpdateTestRequested())
        QTimer::singleShot(AUTO_UPDATE_TEST_MS, this, &cUserInterfaceDialog::AutoUpdateTest);

    // Without a profile manager there is nothing to wait for.
    if (profiles == nullptr || profiles->IsInquiryComplete())
        UserProfileInquiryComplete();
}

void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mUserProfilesHandled || !mInitialEnquiryComplete)
        return;
    mUserProfilesHandled = true;
    SyscallSetStartTicks(true);
    UserInterfaceDialogDetail::DeleteAndClear(mUnconnectedDisplay);
    if (cShowRecallActivationClient *recall = cUIManagerHolder::Instance()->GetShowRecallActivationClient())
    {
        connect(recall, &cShowRecallActivationClient::ShowRecallPending, this,
                &cUserInterfaceDialog::RecallShowStarted, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(recall, &cShowRecallActivationClient::ShowRecallComplete, this,
                &cUserInterfaceDialog::RecallShowComplete, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        // A recall announced before the connection waits for this screen too.
        if (recall->IsPending())
            QMetaObject::invokeMethod(this, &cUserInterfaceDialog::RecallShowStarted, Qt::QueuedConnection);
    }
    // The screens are up already (a second enquiry without a clear).
    if (mMainWidget != nullptr)
        return;
    CreateMainWidget();
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    if (mSoftRotaryManager != nullptr)
        return;
    const std::string prefix = cSurfaceDiscovery::NamePrefix();
    const int type = GetTouchScreenType();
    cSyscallPollLocker lock;
    mSoftRotaryManager = new cTFTSoftRotaryManager(eTouchScreenType(type), prefix);
    if (mScreenStateObject == nullptr)
    {
        mScreenStateObject = new cScreenStateNetObject(eTouchScreenType(type), prefix);
        connect(mScreenStateObject, &cScreenStateNetObject::ScreenRequestReceived, this,
                &cUserInterfaceDialog::ScreenRequestReceived, Qt::QueuedConnection);
    }
    // The external screen settings and a scene's custom MIDI string, for the
    // external screen page and the scenes screen.
    if (mExternalScreen == nullptr)
    {
        mExternalScreen = new cUIExternalScreenNetObject(ApplyPrefix(type, "UI External Screen"), prefix);
        mExternalScreen->CreateStaticAssignments();
    }
    if (mSceneCustomMIDI == nullptr)
    {
        mSceneCustomMIDI =
            new cUISceneCustomMIDI(ApplyPrefix(type, "UI Scene Custom MIDI"), cDiscovery::NamePrefix());
    }
}

void cUserInterfaceDialog::CreateMainWidget()
{
    using namespace UserInterfaceDialogDetail;
    auto *main = new cImageWidget(this);
    mMainWidget = main;
    mMainWidget->setObjectName(QStringLiteral("Main Widget"));
    const double factor = cScreenScaling::GetScalingFactor();
    const QImage background(QString::fromLatin1(BACKGROUND_IMAGE));
    if (!background.isNull())
        main->SetImage(background.scaled(int(std::lround(background.width() * factor)),
                                         int(std::lround(background.height() * factor)), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation),
                       cImageWidget::STRETCHED);
    // Without the artwork the screen is black under the forms.
    QPalette palette = mMainWidget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    mMainWidget->setPalette(palette);
    mMainWidget->setAutoFillBackground(true);
    mMainWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    // The main widget is the base layer under every popup and overlay.
    if (mLayout != nullptr)
        mLayout->SetBaseWidget(mMainWidget);
    else
        mMainWidget->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    CreateUserInterface();
    if (CurrentUserNeedsLogin())
    {
        CreateLoginUserInterface();
        VgaSplashScreenAtLogin();
    }
    else
    {
        DisplayUserInterface();
    }
    if (gApplicationStartTime > 0)
        TRACE("UID Complete in: %lld ms", static_cast<long long>(QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime));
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
    case TOUCHSCREEN_EXTERNAL:
        CreateExternalAppUserInterface();
        break;
    default:
        ERR_TRACE("Unhandled Screen Mode: %d", type);
        return;
    }
    ConnectHelpHideSignals();
    if ((type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED) && mTFTManager == nullptr)
    {
        const std::string prefix = cSurfaceDiscovery::NamePrefix();
        cSyscallPollLocker lock;
        mTFTManager = new cTFTSwitchRotaryManager(this, prefix);
    }
    if (type != TOUCHSCREEN_EXTERNAL)
        CreateCommonNetObjects();
    mSurfaceLock = new cSurfaceLockMenuHandler(this);
    mSurfaceLock->CreateSurfaceLockForm();
    if (type != TOUCHSCREEN_EXTERNAL)
        CreateCommonAppUserInterface();
    if (mNotificationPopupManager == nullptr)
    {
        cSyscallPollLocker lock;
        mNotificationPopupManager = new cNotificationPopupManager(eTouchScreenType(type), mLayout);
        mNotificationPopupManager->AddToGlobalLayer();
    }
    CreateNotifications();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // The bookmark dialogue finds this screen's pages here, and a followed
    // bookmark's page follows the selection.
    if (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED)
        cBookmarkHost::SetSettingsHost(this);
    if (type == TOUCHSCREEN_PROCESSING || type == TOUCHSCREEN_UNIFIED)
        cBookmarkHost::SetProcessingHost(this);
    if (type != TOUCHSCREEN_EXTERNAL)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::UpdateBookmarkStatusForSelChange,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    emit holder->UserInterfaceDialogCreated();
}

void cUserInterfaceDialog::ConnectBookmarkUpdates(cMenuHandlerBase *handler)
{
    if (handler == nullptr)
        return;
    connect(handler, &cMenuHandlerBase::FormStateForBookmarkActiveChanged, this,
            &cUserInterfaceDialog::UpdateBookmarkStatusForPathChange,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void cUserInterfaceDialog::CreateProcessingAppUserInterface()
{
    mProcessing = new cProcessingMenuHandler(this);
    ConnectBookmarkUpdates(mProcessing);
    if (GetTouchScreenType() == TOUCHSCREEN_PROCESSING)
    {
        if (mHome == nullptr)
            mHome = new cHomeMenuHandler(this);
        else if (mHome->GetCurrentFormHolder() != nullptr && mMainWidget != nullptr)
            mHome->GetCurrentFormHolder()->setParent(mMainWidget);
        ConnectBookmarkUpdates(mHome);
    }
}

void cUserInterfaceDialog::CreateSettingsAppUserInterface()
{
    if (mHome == nullptr)
        mHome = new cHomeMenuHandler(this);
    ConnectBookmarkUpdates(mHome);
    mMetering = new cMeteringMenuHandler(this);
    ConnectBookmarkUpdates(mMetering);
    mFX = new cFXMenuHandler(this);
    ConnectBookmarkUpdates(mFX);
    if (mOutputs == nullptr)
        mOutputs = new cOutputsMenuHandler(this);
    ConnectBookmarkUpdates(mOutputs);
    mScenes = new cScenesMenuHandler(this);
    ConnectBookmarkUpdates(mScenes);
    mGanging = new cGangingMenuHandler(this);
    ConnectBookmarkUpdates(mGanging);
    mVodazuvSetup = new cVodazuvSetupMenuHandler(this);
    ConnectBookmarkUpdates(mVodazuvSetup);

    mTalkbackForm = new cTalkbackAssignmentForm(*this, false, this);
    mTalkbackForm->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(QRect(QPoint(127, 88), QPoint(890, 583))));
    mTalkbackForm->hide();
    {
        const std::string surface = cSurfaceDiscovery::NamePrefix();
        cSyscallPollLocker lock;
        mTalkbackNetObject = new cUITalkbackNetObject(TouchScreenTalkbackProtocol::TALKBACK_OBJECT_NAME,
                                                      GetTouchScreenType(), surface, cDiscovery::NamePrefix(), this);
    }
    mSceneConfirmations = new cSceneConfirmationPopupsForm(*this, this);

    mSurfaceSetup = new cSurfaceSetupMenuHandler(this);
    ConnectBookmarkUpdates(mSurfaceSetup);
    if (mEventLogForm == nullptr)
        mEventLogForm = new cEventLogForm(*this, nullptr);
    mUtilitySetup = new cUtilitySetupMenuHandler(this, mEventLogForm);
    ConnectBookmarkUpdates(mUtilitySetup);
    mRouting = new cRoutingMenuHandler(this);
    ConnectBookmarkUpdates(mRouting);
    mRTA1 = new cRTAMenuHandler(this, 1);
    ConnectBookmarkUpdates(mRTA1);
    mRTA2 = new cRTAMenuHandler(this, 2);
    ConnectBookmarkUpdates(mRTA2);
}

void cUserInterfaceDialog::CreateExternalAppUserInterface()
{
    mMetering = new cMeteringMenuHandler(this);
    mFX = new cFXMenuHandler(this);
    if (mOutputs == nullptr)
        mOutputs = new cOutputsMenuHandler(this);
    mScenes = new cScenesMenuHandler(this);
    mGanging = new cGangingMenuHandler(this);
    mVodazuvSetup = new cVodazuvSetupMenuHandler(this);
    mSurfaceSetup = new cSurfaceSetupMenuHandler(this);
    mUtilitySetup = new cUtilitySetupMenuHandler(this, nullptr);
    mRouting = new cRoutingMenuHandler(this);
    mRTA1 = new cRTAMenuHandler(this, 1);
    mRTA2 = new cRTAMenuHandler(this, 2);
}

void cUserInterfaceDialog::ConnectHelpHideSignals()
{
    const auto unique = Qt::UniqueConnection;
    const int type = GetTouchScreenType();
    if (cUISetupSwitchManager *setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cUserInterfaceDialog::HideHelp, unique);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
        scenes != nullptr && (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED))
        connect(scenes, &cSceneManagerIntermediateClient::SurfaceUpdateSwitchIsPressed, this,
                &cUserInterfaceDialog::HideHelp, unique);
    if (type != TOUCHSCREEN_PROCESSING && type != TOUCHSCREEN_UNIFIED)
        return;
    if (auto *libraries =
            holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
        connect(libraries, &cLibraryFormIntermediate::LibrarySwitchToCloseHelp, this, &cUserInterfaceDialog::HideHelp,
                unique);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::HideHelp, unique);
    if (cUIBankSwitcherManager *banks = holder->GetBankSwitcherManager())
        connect(banks, &cUIBankSwitcherManager::BankSwitcherLayerChange, this, &cUserInterfaceDialog::HideHelp, unique);
}

void cUserInterfaceDialog::CreateCommonAppUserInterface()
{
    if (mHelpLinkPending)
        LinkHelpSwitchDriver();
    if (mHomeLinkPending)
        LinkHomeSwitchDriver();
    mWest = new cWestMenuHandler(this);
    mSouth = new cSouthMenuHandler(this);
    mEast = new cEastMenuHandler(this);
}

void cUserInterfaceDialog::LinkHelpSwitchDriver()
{
    mHelpLinkPending = false;
    const bool processing = GetTouchScreenType() == TOUCHSCREEN_PROCESSING;
    mHelpSwitch->setNetObjectName(
        QString::fromLatin1(processing ? "Processing Touchscreen Help Switch" : "Touchscreen Help Switch"), true);
    const std::string source = cSurfaceDiscovery::NamePrefix() + (processing ? "Control Surface Processing Help Switch"
                                                             : "Control Surface Settings Help Switch");
    cSyscallPollLocker lock;
    mHelpSwitch->Link(source.c_str(), PARAMETER_BASE, false, true, true);
}

void cUserInterfaceDialog::LinkHomeSwitchDriver()
{
    mHomeLinkPending = false;
    const int type = GetTouchScreenType();
    if (mHomeSwitch == nullptr || (type != TOUCHSCREEN_SETTINGS && type != TOUCHSCREEN_UNIFIED))
        return;
    const std::string source = cSurfaceDiscovery::NamePrefix() + BankSwitcherProtocol::HOME_SWITCH_NAME;
    cSyscallPollLocker lock;
    mHomeSwitch->Link(source.c_str(), PARAMETER_BASE, false, true, true);
}

void cUserInterfaceDialog::CreateLoginUserInterface()
{
    SuspendNotifications();
    if (mLogin == nullptr)
        mLogin = new cLoginMenuHandler(this);
    if (cFormBase *form = mLogin->GetFormIfMade())
        form->setContentsMargins(5, 5, 5, 5);
    ShowForm(mLogin->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
    if (cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
    {
        const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete,
                queued);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::VgaSplashScreenAtLogin,
                queued);
    }
}

void cUserInterfaceDialog::VgaSplashScreenAtLogin()
{
    if (mLoginSplash != nullptr)
        mLoginSplash->setVisible(CurrentUserNeedsLogin());
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    if (mLogin == nullptr)
        return;
    HideForm(FORM_POSITION_FULL_SCREEN);
    mFormHolders[FORM_POSITION_FULL_SCREEN] = nullptr;
    UserInterfaceDialogDetail::DeleteAndClear(mLogin);
    DisplayUserInterface();
    ResumeNotifications();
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
    CreateNotificationWidget();
    if (GetTouchScreenType() != TOUCHSCREEN_EXTERNAL)
    {
        if (mEast != nullptr)
            ShowForm(mEast->GetCurrentForm(), FORM_POSITION_EAST);
        if (mSouth != nullptr)
            ShowForm(mSouth->GetCurrentForm(), FORM_POSITION_SOUTH);
        if (mWest != nullptr)
            ShowForm(mWest->GetCurrentForm(), FORM_POSITION_WEST);
    }
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cUICopyPasteResetManager *copyPaste = holder->GetCopyPasteResetManager())
        connect(copyPaste, &cUICopyPasteResetManager::TaskPendingChanged, this,
                &cUserInterfaceDialog::CopyPasteResetPendingChanged,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (mTFTManager != nullptr)
        mTFTManager->SetTFTState(mTFTState);
    else
        TFTSwitchStateChanged(mTFTState);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::ChangeChannel,
            Qt::UniqueConnection);
    ChangeChannel(holder->GetSelectedChannel());
}

void cUserInterfaceDialog::ShowForm(cFormHolder *holder, eFormPosition position)
{
    if (mCommsLost || holder == nullptr || position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return;
    cFormHolder *shown = mFormHolders[size_t(position)];
    if (shown != nullptr && shown != holder)
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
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
    if (mCommsLost || position < 0 || position >= NUMBER_OF_FORM_POSITIONS)
        return;
    cFormHolder *shown = mFormHolders[size_t(position)];
    if (shown != nullptr)
    {
        shown->AboutToHideForm();
        shown->hide();
    }
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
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
    case TFT_SWITCH_SETUP_UTILITY:
        return mUtilitySetup;
    case TFT_SWITCH_ROUTING:
        return mRouting;
    case TFT_SWITCH_RTA1:
        return mRTA1;
    case TFT_SWITCH_RTA2:
        return mRTA2;
    case TFT_SWITCH_NONE:
        return processingScreen ? nullptr : mHome;
    default:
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
    cMenuHandlerBase *handler = nullptr;
    if (state == TFT_SWITCH_NONE)
        handler = mHome;
    else if (state >= 0 && state < TFT_SWITCH_NONE)
        handler = GetMenuHandlerForState(state);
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
            if (mUtilitySetup != nullptr)
                mUtilitySetup->SetScreenState(eScreenState(state));
            break;
        case SCREEN_STATE_NOTHING:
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
    if (mRecallShowStarting || mShowRecallInProgress)
        return;
    mRecallShowStarting = true;
    mRecallWaitStartMs = QDateTime::currentMSecsSinceEpoch();
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->ExitAnySetupState();
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    FinishRecallShowStart();
}

void cUserInterfaceDialog::FinishRecallShowStart()
{
    using UserInterfaceDialogDetail::DeleteAndClear;
    if (!mRecallShowStarting)
        return; // completed meanwhile
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
    {
        // The GUI keeps running while the links are made; a builder that
        // never goes idle does not hold the recall up for ever.
        if (QDateTime::currentMSecsSinceEpoch() - mRecallWaitStartMs < RECALL_BUILDER_WAIT_MS)
        {
            QTimer::singleShot(UserInterfaceDialogDetail::BUILDER_IDLE_POLL_MS, this,
                               &cUserInterfaceDialog::FinishRecallShowStart);
            return;
        }
        ERR_TRACE("System builder still busy after %d ms: the show recall goes on", RECALL_BUILDER_WAIT_MS);
    }
    mRecallShowStarting = false;
    ChangeChannel(nullptr);
    mShowRecallSplash->raise();
    mShowRecallSplash->show();
    mShowRecallInProgress = true;
    mTransitionsBlocked = true;
    if (mMainWidget != nullptr)
        mMainWidget->hide();
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // A library popup of this screen enables the Libraries switch again.
    if (auto *libraries =
            holder->GetHeld<cLibraryFormIntermediate>(cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE))
        libraries->SetLibrarySwitchDisabled(eTouchScreenType(GetTouchScreenType()), true, false);
    DeleteMenuHandlers(false);
    // The corner holders go with the main widget.
    if (mLayout != nullptr && mMainWidget != nullptr)
        mLayout->SetBaseWidget(nullptr);
    DeleteAndClear(mMainWidget);
    mCurrentChannel = nullptr;
    mLastRequestedChannel = nullptr;
    mFormHolders.fill(nullptr);
    if (cShowRecallActivationClient *recall = holder->GetShowRecallActivationClient())
        recall->ShowRecallActivationReady();
}

void cUserInterfaceDialog::RecallShowComplete()
{
    mRecallShowStarting = false;
    if (!mShowRecallInProgress)
        return;
    mShowRecallInProgress = false;
    mShowRecallSplash->hide();
    CreateMainWidget();
    // As an unblock with the controller detached.
    if (mTransitionsBlocked)
        DisableScreenTransition(false, true);
    ChangeChannel(static_cast<cChannel *>(mLastRequestedChannel.data()));
}

void cUserInterfaceDialog::SurfaceLockChanged(bool locked)
{
    if (locked == mSurfaceLocked)
        return;
    mSurfaceLocked = locked;
    if (locked)
    {
        // Re-applied on unlock.
        mLastRequestedChannel = mCurrentChannel;
        if (mSurfaceLock != nullptr)
            ShowForm(mSurfaceLock->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
        SuspendNotifications();
        return;
    }
    HideForm(FORM_POSITION_FULL_SCREEN);
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->SetFullScreenPosition(false);
    ResumeNotifications();
    ChangeChannel(static_cast<cChannel *>(mLastRequestedChannel.data()));
}

void cUserInterfaceDialog::CopyPasteResetPendingChanged(eCopyPasteResetTask task)
{
    mCopyPasteResetPending = task != CPR_TASK_NONE;
}

void cUserInterfaceDialog::ShowHomeScreen()
{
    const int type = GetTouchScreenType();
    if (mTFTManager == nullptr || (type != TOUCHSCREEN_SETTINGS && type != TOUCHSCREEN_UNIFIED))
        return;
    mTFTManager->ShowHomeScreen();
}

void cUserInterfaceDialog::HardwareHomeSwitchPressed(bool pressed)
{
    if (pressed)
        ShowHomeScreen();
}

void cUserInterfaceDialog::ShowFullUI()
{
    for (cMenuHandlerBase *handler :
         std::initializer_list<cMenuHandlerBase *>{mProcessing, mVodazuvSetup, mSurfaceSetup, mUtilitySetup, mOutputs,
                                                   mHome, mMetering, mScenes, mGanging, mRouting, mRTA1, mRTA2,
                                                   mSurfaceLock})
        if (handler != nullptr)
            ShowForm(handler->GetCurrentForm(), FORM_POSITION_MAIN);
    CreateLoginUserInterface();
}

bool cUserInterfaceDialog::HasProcessingShortcuts(const QObject *channel) const
{
    const int type = GetTouchScreenType();
    return channel != nullptr && mProcessing != nullptr &&
           (type == TOUCHSCREEN_PROCESSING || type == TOUCHSCREEN_UNIFIED);
}

cProcessingForm *cUserInterfaceDialog::GetVisibleProcessingForm(const QObject *channel) const
{
    if (!HasProcessingShortcuts(channel))
        return nullptr;
    cProcessingForm *form = mProcessing->GetProcessingForm();
    return form != nullptr && form->isVisible() ? form : nullptr;
}

void cUserInterfaceDialog::ChangeProccessingTab(eProcessingState state)
{
    if (cProcessingForm *form = GetVisibleProcessingForm(mCurrentChannel))
        form->ChangeProccessingTab(state);
}

void cUserInterfaceDialog::TryToTFTConnectFilter(bool highPass)
{
    if (cProcessingForm *form = GetVisibleProcessingForm(mCurrentChannel))
        form->TryToTFTConnectFilter(highPass);
}

void cUserInterfaceDialog::ForceProcessingMultiChannelTabForChannelType(cChannel *channel)
{
    if (cProcessingForm *form = GetVisibleProcessingForm(channel))
        form->ForceMultiChannelTabForChannelType(channel);
}

void cUserInterfaceDialog::HideProcessing(bool hidden)
{
    if (!HasProcessingShortcuts(mCurrentChannel))
        return;
    if (cFormHolder *holder = mProcessing->GetCurrentForm())
        holder->setVisible(!hidden);
}

void cUserInterfaceDialog::ShowDCAOptions()
{
    if (mRouting != nullptr)
        mRouting->ShowDCAOptions();
}

cFormHolder *cUserInterfaceDialog::GetCurrentSouthForm() const
{
    return mSouth != nullptr ? mSouth->GetCurrentForm() : nullptr;
}

void cUserInterfaceDialog::FullScreenPopupDisplayed(bool shown)
{
    if (mVirtualSoundCheck != nullptr)
        mVirtualSoundCheck->SetFullScreenPosition(shown);
}

void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mMainWidget != nullptr)
        ClearUI();
    if (mUnconnectedDisplay != nullptr)
        return;
    CreateLayout();
    mUnconnectedDisplay = new cUnconnectedDisplayDriver(*this, this);
    mUnconnectedDisplay->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    mUnconnectedDisplay->show();
    CreateHelpViewer();
}

void cUserInterfaceDialog::ClearUI()
{
    using UserInterfaceDialogDetail::DeleteAndClear;
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
    // No link may be made to an object about to go.
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
    cSyscallPollLocker lock;
    DeleteAndClear(mUnconnectedDisplay);
    DeleteMenuHandlers(true);
    if (mLayout != nullptr)
        mLayout->SetBaseWidget(nullptr);
    DeleteAndClear(mMainWidget);
    DeleteAndClear(mTFTManager);
    delete mVirtualSoundCheck;
    mVirtualSoundCheck = nullptr;
    DeleteAndClear(mLayout);
    DeleteAndClear(mHelpViewer);
    mFormHolders.fill(nullptr);
    // Every other child goes but the splashes, which are shown again
    // after the screens are rebuilt.
    const QList<QObject *> spared{mShowRecallSplash, mHotPlugSplash, mLoginSplash};
    // One at a time: deleting one child may take others with it.
    for (;;)
    {
        QObject *victim = nullptr;
        for (QObject *child : children())
            if (child->isWidgetType() && !spared.contains(child))
            {
                victim = child;
                break;
            }
        if (victim == nullptr)
            break;
        delete victim;
    }
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowCancelConnectionScreen();
}

void cUserInterfaceDialog::ShowConnectingToVodAzuvScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowConnectingToVodAzuvScreen();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(int subType)
{
    using namespace UserInterfaceDialogDetail;
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowConnectionFailedScreen(subType);
    if (subType < FIRST_RACK_SIDE_FAILURE || subType > LAST_RACK_SIDE_FAILURE)
        return;
    // The surface answers: its help key works on the failure screen.
    bool surfaceKnown = false;
    {
        cSyscallPollLocker lock;
        surfaceKnown = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject() != nullptr;
    }
    if (mHelpLinkPending && surfaceKnown)
        LinkHelpSwitchDriver();
    if (AutoUpdateTestRequested())
        QTimer::singleShot(AUTO_UPDATE_TEST_MS, this, &cUserInterfaceDialog::AutoUpdateTestSurfaceFailure);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost)
{
    mCommsLost = true;
    TransitionToUnconnected();
    mUnconnectedDisplay->ShowLostCommsScreen(surfaceReported, surfaceLost, rackLost);
}

void cUserInterfaceDialog::VgaHotPlugStart()
{
    mHotPlugTimer->start();
    mHotPlugSplash->raise();
    mHotPlugSplash->show();
}

void cUserInterfaceDialog::VgaHotPlugComplete()
{
    mHotPlugTimer->stop();
    mHotPlugSplash->hide();
}

void cUserInterfaceDialog::ShutDown()
{
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

void cUserInterfaceDialog::PrivateRestart()
{
    if (UserInterfaceDialogDetail::gRestartHandler != nullptr)
        UserInterfaceDialogDetail::gRestartHandler();
}

void cUserInterfaceDialog::AutoUpdateTest()
{
    const QString path = UserInterfaceDialogDetail::gFirmwareUpdateRequestFilePath;
    QFile marker(path);
    if (path.isEmpty() || !marker.open(QIODevice::WriteOnly))
        ERR_TRACE("Could not open file %s", qPrintable(path));
    else
        marker.close();
    RestartApplication();
}

void cUserInterfaceDialog::AutoUpdateTestSurfaceFailure()
{
    // The kernel log capture of the console has nothing to capture here.
    RestartSBC();
}

cChannel *cUserInterfaceDialog::GetCurrentChannel() const
{
    return static_cast<cChannel *>(mCurrentChannel.data());
}

void cUserInterfaceDialog::ChangeChannel(cChannel *channel)
{
    if (mCommsLost)
        return;
    mLastRequestedChannel = channel;
    if (mShowRecallInProgress || mSurfaceLocked)
        return;
    QObject *previous = mCurrentChannel;
    mCurrentChannel = channel;
    if ((channel == nullptr) != (previous == nullptr))
        SwapHomeAndProcessingForChannel();
    ShowFXShortcutForChannel(channel);
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString &tag)
{
    mOverrideHelpTags.append(tag);
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PushOverrideHelpTagGroup(QStringList{tag});
    }
}

void cUserInterfaceDialog::PushOverrideHelpTagGroup(const QStringList &tags)
{
    mOverrideHelpTags.append(tags);
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PushOverrideHelpTagGroup(tags);
    }
}

void cUserInterfaceDialog::SetCurrentOverrideHelpTagGroup(const QStringList &tags)
{
    if (mHelpViewer == nullptr)
        return;
    mHelpViewer->SetCurrentOverrideHelpTagGroup(tags);
    UpdateHelpPath();
}

void cUserInterfaceDialog::PopOverrideHelpTagGroup()
{
    if (!mOverrideHelpTags.isEmpty())
        mOverrideHelpTags.removeLast();
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PopOverrideHelpTagGroup();
    }
}

QStringList cUserInterfaceDialog::BuildHelpPath(const cHelpLinkedObject *object)
{
    QStringList path;
    // A chain that loops back is cut where it does.
    QList<const cHelpLinkedObject *> seen;
    while (object != nullptr && !seen.contains(object))
    {
        seen.append(object);
        path.append(object->GetHelpName());
        path.append(object->GetActiveHelpTags());
        object = object->GetLinkedChild();
    }
    return path;
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    if (mHelpViewer == nullptr)
        return;
    if (mUnconnectedDisplay != nullptr)
    {
        mHelpViewer->SetHelpPath(QStringList{QStringLiteral("UnconnectedScreen")} +
                                 BuildHelpPath(mUnconnectedDisplay->GetFormBase()));
        return;
    }
    cFormHolder *main = mFormHolders[FORM_POSITION_MAIN];
    cFormHolder *south = mFormHolders[FORM_POSITION_SOUTH];
    if (main == nullptr || south == nullptr)
    {
        TurnHelpSwitchOff();
        return;
    }
    QStringList path;
    switch (GetTouchScreenType())
    {
    case TOUCHSCREEN_PROCESSING:
        path.append(QStringLiteral("ProcessingScreen"));
        break;
    case TOUCHSCREEN_SETTINGS:
        path.append(QStringLiteral("SettingsScreen"));
        break;
    case TOUCHSCREEN_UNIFIED:
        path.append(QStringLiteral("UnifiedScreen"));
        break;
    default:
        break;
    }
    path.append(BuildHelpPath(main->GetForm()));
    path.append(BuildHelpPath(south->GetForm()));
    mHelpViewer->SetHelpPath(path);
}

void cUserInterfaceDialog::HardwareHelpSwitchPressed(bool on)
{
    if (mHelpViewer == nullptr || mShowRecallInProgress)
    {
        if (on)
            mHelpSwitch->setValue(false);
        return;
    }
    if (on)
    {
        UpdateHelpPath();
        // The path may have turned the switch off again.
        if (mHelpSwitch->GetValue())
            mHelpViewer->Show();
    }
    else
    {
        mHelpViewer->Hide();
    }
}

void cUserInterfaceDialog::HideHelp()
{
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
}

void cUserInterfaceDialog::TurnHelpSwitchOff()
{
    // The link carries the state to the surface's help key; a value set
    // here raises no change of its own, so the viewer is hidden here.
    mHelpSwitch->setValue(false);
    HideHelp();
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

void cUserInterfaceDialog::SetBackgroundPixmap(const QPixmap &pixmap)
{
    mBackground = pixmap;
    update();
}

void cUserInterfaceDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mBackground.isNull())
        painter.fillRect(rect(), UserInterfaceDialogDetail::BACKGROUND);
    else
        painter.drawPixmap(QRect(0, 0, width(), height()), mBackground);
}

void cUserInterfaceDialog::mousePressEvent(QMouseEvent *event)
{
    mMouseRedirect->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent *event)
{
    mMouseRedirect->RedirectMouseReleaseEvent(event);
}
