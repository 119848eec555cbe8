// The dialog's user interface, built once the units have answered and
// the user profiles are known: the net objects every screen shares, the
// main widget, the menu handlers of the screen type and the signals they
// hear, the links of the surface's help and home keys, the login screen
// and the corner forms; and the handlers taken down again.
#include "Constants/StyleKeys.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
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
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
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
#include "TouchScreen/Core/UserInterfaceDialogShared.h"
#include "TouchScreen/Core/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/WestMenuHandler.h"
#include "TouchScreen/Forms/Home/CornerForms.h"
#include "TouchScreen/Forms/Scenes/SceneConfirmationPopupsForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace UserInterfaceDialogBuildDetail
{
// Milliseconds since the epoch. Zero means no start time was given, and CreateMainWidget then
// skips its timing trace.
qint64 gApplicationStartTime = 0;
} // namespace UserInterfaceDialogBuildDetail

void cUserInterfaceDialog::SetApplicationStartTime(qint64 msSinceEpoch)
{
    UserInterfaceDialogBuildDetail::gApplicationStartTime = msSinceEpoch;
}

// Takes down what CreateUserInterface and its helpers built, so that they can build again. Each
// pointer is cleared along with its object, because the builders and DisplayUserInterface decide
// by null tests. The flag affects only the outputs handler.
void cUserInterfaceDialog::DeleteMenuHandlers(bool all)
{
    using UserInterfaceDialogShared::DeleteAndClear;
    DeleteAndClear(mLogin);
    // The home handler and the event log form outlive the screens they
    // are shown on; the outputs handler too, unless everything goes.
    if (mHome != nullptr)
        mHome->HideCurrentFormAndNullParent();
    // A Qt parent deletes its children, so the form is detached before the screens go. This also
    // comes before mUtilitySetup is deleted, the handler that was given this form.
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
    // The lock form has gone with its handler, so the flag must not go on claiming that the
    // surface is locked.
    mSurfaceLocked = false;
    {
        // The braces limit the locker to the two resets; the forms below are deleted after it has
        // been released.
        cSyscallPollLocker lock;
        // Its fixed popups sit on the layout.
        mNotificationPopupManager.reset();
        mTalkbackNetObject.reset();
    }
    DeleteAndClear(mTalkbackForm);
    DeleteAndClear(mSceneConfirmations);
    DeleteNotifications();
}

bool cUserInterfaceDialog::CurrentUserNeedsLogin() const
{
    // Without a profile manager nobody has to log in, and CreateMainWidget goes straight to the
    // normal screens.
    const cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles != nullptr && profiles->CurrentUserNeedsLogin();
}

// First of the two conditions for building the screens; the second is that the user profiles are
// known. UserProfileInquiryComplete tests both, so it may be reached by signal or by the direct
// call at the end.
void cUserInterfaceDialog::InitialEnquiryComplete()
{
    // Set before anything else, because UserProfileInquiryComplete returns at once while this is
    // false.
    mInitialEnquiryComplete = true;
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->InitialEnquiryComplete();
    if (GetSetupSwitchManager() != nullptr)
        GetSetupSwitchManager()->InitialEnquiryComplete();

    // A new enquiry lets the profile step run once more; without this reset a second enquiry would
    // be ignored as already handled.
    mUserProfilesHandled = false;
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    // This can run more than once for the same dialog, so the connection is unique. Being queued,
    // the slot runs from the event loop and not inside the manager's signal.
    if (profiles != nullptr)
        connect(profiles, &cUIUserProfileManager::UserProfileInquiryComplete, this,
                &cUserInterfaceDialog::UserProfileInquiryComplete,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));

    // Made on the first enquiry only and reused on later ones, so SurfaceLockChanged is connected
    // a single time.
    if (mSurfaceLockNameSwitch == nullptr)
    {
        const sNetObjectName name = ApplyPrefix(GetTouchScreenType(), "System Info Surface Lock Name");
        mSurfaceLockNameSwitch = new cQtSignalSlotSwitchDriver(name, 50, true);
        // The source is addressed by full name: the surface's prefix followed by the name of its
        // identification object.
        const std::string source =
            cSurfaceDiscovery::NamePrefix() + IdentificationProtocol::SURFACE_IDENTIFICATION_NAME;
        {
            cSyscallPollLocker lock;
            mSurfaceLockNameSwitch->Link(source.c_str(), IdentificationProtocol::P_SURFACE_LOCK, false, true, false);
        }
        connect(mSurfaceLockNameSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::SurfaceLockChanged);
    }
    if (UserInterfaceDialogShared::AutoUpdateTestRequested())
        QTimer::singleShot(AUTO_UPDATE_TEST_MS, this, &cUserInterfaceDialog::AutoUpdateTest);

    // Without a profile manager there is nothing to wait for.
    if (profiles == nullptr || profiles->IsInquiryComplete())
        UserProfileInquiryComplete();
}

// Second condition for building the screens, and the step that starts the build. It can be called
// both directly and by the queued signal after one enquiry; mUserProfilesHandled turns the later
// call into a no-op.
void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mUserProfilesHandled || !mInitialEnquiryComplete)
        return;
    mUserProfilesHandled = true;
    SyscallSetStartTicks(true);
    // The display for the unconnected state is removed before the main widget is created in its
    // place.
    UserInterfaceDialogShared::DeleteAndClear(mUnconnectedDisplay);
    if (cShowRecallActivationClient *recall = cUIManagerHolder::Instance()->GetShowRecallActivationClient())
    {
        // These connections are made before the early return below, so they also exist when the
        // screens are already up. Unique connections keep a second enquiry from doubling them.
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
    // Everything visible follows from this call: handlers first, then either the login screen or
    // the normal forms.
    CreateMainWidget();
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    // The soft rotary manager stands for the whole set: while it exists nothing here is made
    // again. The other two have their own tests, so one that is still present when the rotary
    // manager has gone is kept.
    if (mSoftRotaryManager != nullptr)
        return;
    const std::string prefix = cSurfaceDiscovery::NamePrefix();
    const int type = GetTouchScreenType();
    // Held until the function returns, so it covers the making of all three objects and the static
    // assignments.
    cSyscallPollLocker lock;
    mSoftRotaryManager = MakeNetObject<cTFTSoftRotaryManager>(eTouchScreenType(type), prefix);
    if (mScreenStateObject == nullptr)
    {
        mScreenStateObject = MakeNetObject<cScreenStateNetObject>(eTouchScreenType(type), prefix);
        // Queued, so a screen request is handled from the event loop, after the locker above has
        // been released if it arrives meanwhile.
        connect(mScreenStateObject.get(), &cScreenStateNetObject::ScreenRequestReceived, this,
                &cUserInterfaceDialog::ScreenRequestReceived, Qt::QueuedConnection);
    }
    // The external screen settings, for the external screen page.
    if (mExternalScreen == nullptr)
    {
        mExternalScreen = MakeNetObject<cUIExternalScreenNetObject>(ApplyPrefix(type, "UI External Screen"), prefix);
        mExternalScreen->CreateStaticAssignments();
    }
}

void cUserInterfaceDialog::CreateSceneCustomMIDI()
{
    // A scene's custom MIDI string, for the scenes screen, which every screen
    // type can show (an external screen among them).
    if (mSceneCustomMIDI != nullptr)
        return;
    const int type = GetTouchScreenType();
    cSyscallPollLocker lock;
    // The source prefix comes from cDiscovery here, while CreateCommonNetObjects takes its prefix
    // from cSurfaceDiscovery.
    mSceneCustomMIDI = MakeNetObject<cUISceneCustomMIDI>(ApplyPrefix(type, ScenesScreenProtocol::SCENE_CUSTOM_MIDI_NAME),
                                                         cDiscovery::NamePrefix());
}

// Builds in a fixed order: background, base layer, handlers, then the login screen or the forms.
// The corner forms take mMainWidget as their parent, so it has to be set before they are created.
void cUserInterfaceDialog::CreateMainWidget()
{
    using namespace UserInterfaceDialogBuildDetail;
    auto *main = new cImageWidget(this);
    mMainWidget = main;
    mMainWidget->setObjectName(QStringLiteral("Main Widget"));
    const double factor = cScreenScaling::GetScalingFactor();
    const QImage background(::BACKGROUND_IMAGE);
    // Width and height are scaled by the same factor and rounded to the nearest pixel: at a factor
    // of 1.25 an image 1024 wide becomes 1280 wide. A picture that fails to load is simply left
    // out.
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
    // Must come before the branch below, since DisplayUserInterface asks the west, south and east
    // handlers made here for their forms.
    CreateUserInterface();
    // With a login due, only the login form is shown; InitialLoginComplete calls
    // DisplayUserInterface later.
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

// Makes the handlers and net objects for the screen type and connects them, but leaves showing the
// normal forms to DisplayUserInterface. Objects that can survive DeleteMenuHandlers are tested for
// null before being made.
void cUserInterfaceDialog::CreateUserInterface()
{
    // The remote connection may have been set up after this dialog.
    RelayRemoteConnectionChanges();
    const int type = GetTouchScreenType();
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
        CreateProcessingAppUserInterface();
        break;
    case TOUCHSCREEN_SETTINGS:
        CreateSettingsAppUserInterface();
        break;
    // The unified screen is both applications in one dialog. The processing part leaves the home
    // handler to the settings part in this case, so only one is created.
    case TOUCHSCREEN_UNIFIED:
        CreateProcessingAppUserInterface();
        CreateSettingsAppUserInterface();
        break;
    case TOUCHSCREEN_EXTERNAL:
        CreateExternalAppUserInterface();
        break;
    default:
        ERR_TRACE("Unhandled Screen Mode: %d", type);
        // An unknown type gets no handlers, lock form or notifications, and the creation signal is
        // not sent. DisplayUserInterface can still run, which is one reason for its null tests.
        return;
    }
    ConnectHelpHideSignals();
    // Only these types get a TFT manager. On the others it stays null, and DisplayUserInterface
    // sets the state by calling the slot directly.
    if ((type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED) && mTFTManager == nullptr)
    {
        const std::string prefix = cSurfaceDiscovery::NamePrefix();
        cSyscallPollLocker lock;
        mTFTManager = MakeNetObject<cTFTSwitchRotaryManager>(this, prefix);
    }
    if (type != TOUCHSCREEN_EXTERNAL)
        CreateCommonNetObjects();
    CreateSceneCustomMIDI();
    // Made for every known type, the external screen included, unlike the common forms that
    // follow.
    mSurfaceLock = new cSurfaceLockMenuHandler(this);
    mSurfaceLock->CreateSurfaceLockForm();
    if (type != TOUCHSCREEN_EXTERNAL)
        CreateCommonAppUserInterface();
    // The popup manager is given mLayout and puts fixed popups on it, so DeleteMenuHandlers
    // discards it and it is made anew here.
    if (mNotificationPopupManager == nullptr)
    {
        cSyscallPollLocker lock;
        mNotificationPopupManager = MakeNetObject<cNotificationPopupManager>(eTouchScreenType(type), mLayout);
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
    // The same ChannelChanged signal also drives HideHelp and ChangeChannel. This one is queued
    // and takes no channel: the slot asks the holder for the selection when it runs.
    if (type != TOUCHSCREEN_EXTERNAL)
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::UpdateBookmarkStatusForSelChange,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Sent last, so that listeners find the handlers, net objects and bookmark hosts in place. The
    // normal forms are not necessarily on screen yet.
    emit holder->UserInterfaceDialogCreated();
}

void cUserInterfaceDialog::ConnectBookmarkUpdates(cMenuHandlerBase *handler)
{
    if (handler == nullptr)
        return;
    // The home and outputs handlers can be kept across a rebuild and come through here again. A
    // doubled connection would add 2 to the update count for a single page change, so two changes
    // would already pass the limit of 3. Queued delivery lets the handler finish its change before
    // the path is read.
    connect(handler, &cMenuHandlerBase::FormStateForBookmarkActiveChanged, this,
            &cUserInterfaceDialog::UpdateBookmarkStatusForPathChange,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void cUserInterfaceDialog::CreateProcessingAppUserInterface()
{
    mProcessing = new cProcessingMenuHandler(this);
    ConnectBookmarkUpdates(mProcessing);
    // Only the pure processing screen takes its home handler from here; for the unified screen
    // CreateSettingsAppUserInterface makes and connects it.
    if (GetTouchScreenType() == TOUCHSCREEN_PROCESSING)
    {
        // A kept home handler lost its form's parent in DeleteMenuHandlers, so its form holder is
        // put onto the new main widget; a missing one is made.
        if (mHome == nullptr)
            mHome = new cHomeMenuHandler(this);
        else if (mHome->GetCurrentFormHolder() != nullptr && mMainWidget != nullptr)
            mHome->GetCurrentFormHolder()->setParent(mMainWidget);
        ConnectBookmarkUpdates(mHome);
    }
}

void cUserInterfaceDialog::CreateSettingsAppUserInterface()
{
    // Home and outputs may have survived the last teardown and are reused; the other handlers were
    // deleted and are always made new. Both kinds go through ConnectBookmarkUpdates, which
    // tolerates repeats.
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
    // The rectangle is given by two corner points, and QRect counts both as inside: it is 890 -
    // 127 + 1 = 764 wide and 583 - 88 + 1 = 496 high before scaling.
    mTalkbackForm->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(QRect(QPoint(127, 88), QPoint(890, 583))));
    // Hidden explicitly, because Qt would otherwise show a child widget together with its parent.
    mTalkbackForm->hide();
    {
        // The talkback object takes two prefixes, the surface's and that of cDiscovery. The block
        // releases the locker before the remaining forms are made.
        const std::string surface = cSurfaceDiscovery::NamePrefix();
        cSyscallPollLocker lock;
        mTalkbackNetObject =
            MakeNetObject<cUITalkbackNetObject>(TouchScreenTalkbackProtocol::TALKBACK_OBJECT_NAME, GetTouchScreenType(),
                                                surface, cDiscovery::NamePrefix(), this);
    }
    mSceneConfirmations = new cSceneConfirmationPopupsForm(*this, this);

    mSurfaceSetup = new cSurfaceSetupMenuHandler(this);
    ConnectBookmarkUpdates(mSurfaceSetup);
    // Has to exist before the utility handler, which receives it in its constructor. It is made
    // without a parent and is kept by DeleteMenuHandlers, so a rebuild reuses it.
    if (mEventLogForm == nullptr)
        mEventLogForm = new cEventLogForm(*this, nullptr);
    mUtilitySetup = new cUtilitySetupMenuHandler(this, mEventLogForm);
    ConnectBookmarkUpdates(mUtilitySetup);
    mRouting = new cRoutingMenuHandler(this);
    ConnectBookmarkUpdates(mRouting);
    // Two separate analyser handlers of one class, told apart by the number passed in.
    mRTA1 = new cRTAMenuHandler(this, 1);
    ConnectBookmarkUpdates(mRTA1);
    mRTA2 = new cRTAMenuHandler(this, 2);
    ConnectBookmarkUpdates(mRTA2);
}

// The external screen has no home handler, talkback form or scene confirmations, and its utility
// handler gets no event log form. None of the handlers is connected for bookmark updates, matching
// CreateUserInterface, which does not register this type as a bookmark host.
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

// Closes the help when the user turns to something else on the surface. It runs on each build of
// the interface, so all connections are unique; managers that do not exist are skipped.
void cUserInterfaceDialog::ConnectHelpHideSignals()
{
    const auto unique = Qt::UniqueConnection;
    const int type = GetTouchScreenType();
    if (cUISetupSwitchManager *setup = GetSetupSwitchManager())
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cUserInterfaceDialog::HideHelp, unique);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient();
        scenes != nullptr && (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED))
    {
        connect(scenes, &cSceneManagerIntermediateClient::SurfaceUpdateSwitchIsPressed, this,
                &cUserInterfaceDialog::HideHelp, unique);
        // The surface's update key opens the scenes page of this dialog.
        QPointer<cUserInterfaceDialog> dialog(this);
        // The hook is stored in the scenes client and may be called after this dialog is gone. The
        // guarded pointer then reads as null and nothing happens.
        scenes->SetSceneStoreScreenHook([dialog] {
            if (dialog.isNull())
                return;
            // The screen is chosen before the page within it, and a screen already shown is not
            // set again.
            if (dialog->GetTFTState() != cSceneManagerIntermediateClient::SCENE_STORE_TFT_STATE)
                dialog->SetTFTState(cSceneManagerIntermediateClient::SCENE_STORE_TFT_STATE);
            dialog->SetScreenState(cSceneManagerIntermediateClient::SCENE_STORE_SCREEN_STATE);
        });
    }
    // What follows concerns only screens with the processing part: library keys, channel selection
    // and bank layers.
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
    // Linking was put off until the interface is built; each link function clears its own flag, so
    // a rebuild does not link a second time.
    if (mHelpLinkPending)
        LinkHelpSwitchDriver();
    if (mHomeLinkPending)
        LinkHomeSwitchDriver();
    // Only created here; DisplayUserInterface places their forms around the screen.
    mWest = new cWestMenuHandler(this);
    mSouth = new cSouthMenuHandler(this);
    mEast = new cEastMenuHandler(this);
}

void cUserInterfaceDialog::LinkHelpSwitchDriver()
{
    mHelpLinkPending = false;
    const bool processing = GetTouchScreenType() == TOUCHSCREEN_PROCESSING;
    // The object needs its name before it is linked. Only the pure processing screen uses the
    // processing key; the unified screen takes the settings name and the settings key.
    mHelpSwitch->setNetObjectName(
        QString::fromLatin1(processing ? "Processing Touchscreen Help Switch" : "Touchscreen Help Switch"), true);
    const std::string source =
        cSurfaceDiscovery::NamePrefix() +
        (processing ? SurfaceObjectNames::PROCESSING_HELP_SWITCH : SurfaceObjectNames::SETTINGS_HELP_SWITCH);
    cSyscallPollLocker lock;
    mHelpSwitch->Link(source.c_str(), SurfaceObjectNames::SWITCH_VALUE, false, true, true);
}

void cUserInterfaceDialog::LinkHomeSwitchDriver()
{
    // Cleared before the checks, so a screen that has no home key to link is not asked again on
    // the next build.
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
    // Notifications stay suspended while the login form is up. InitialLoginComplete resumes them,
    // so the two calls belong together.
    SuspendNotifications();
    if (mLogin == nullptr)
        mLogin = new cLoginMenuHandler(this);
    if (cFormBase *form = mLogin->GetFormIfMade())
        form->setContentsMargins(5, 5, 5, 5);
    ShowForm(mLogin->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
    if (cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager())
    {
        // InitialLoginComplete deletes the login handler. Queued delivery keeps that from
        // happening while the signal is still being sent, and uniqueness keeps repeated logins
        // from stacking connections.
        const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete,
                queued);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::VgaSplashScreenAtLogin,
                queued);
    }
}

void cUserInterfaceDialog::VgaSplashScreenAtLogin()
{
    // Serves both directions: called when the login screen is made and again after the login, it
    // shows or hides the splash by whether a login is still needed.
    if (mLoginSplash != nullptr)
        mLoginSplash->setVisible(CurrentUserNeedsLogin());
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    // A repeated login signal finds no handler and changes nothing.
    if (mLogin == nullptr)
        return;
    // The form is hidden while its handler still exists. The slot is then set to null, so that
    // mFormHolders keeps no pointer to the login form's holder once the handler is deleted.
    HideForm(FORM_POSITION_FULL_SCREEN);
    mFormHolders[FORM_POSITION_FULL_SCREEN] = nullptr;
    UserInterfaceDialogShared::DeleteAndClear(mLogin);
    DisplayUserInterface();
    // Comes after DisplayUserInterface, which creates the notification widget.
    ResumeNotifications();
}

void cUserInterfaceDialog::CreateCornerForms()
{
    // Guarded pointers go null when their widgets are destroyed, so after a teardown the corners
    // are built again, and otherwise a second call does nothing.
    if (mNorthWestHolder != nullptr || mNorthEastHolder != nullptr)
        return;
    mNorthWest = new cNorthWestCornerForm(*this, this);
    mNorthEast = new cNorthEastCornerForm(*this, this);
    cUIManagerHolder::Instance()->SetNorthWestCornerForm(mNorthWest);
    // The manager holder outlives the form and would be left with a dangling pointer, so the entry
    // is taken back when the form is destroyed.
    connect(mNorthWest, &QObject::destroyed, this, [] { cUIManagerHolder::Instance()->SetNorthWestCornerForm(nullptr); });
    // The north-west form leads: its timer and scene animation are passed on, so both corners act
    // together.
    connect(mNorthWest, &cNorthWestCornerForm::GoTimerStarted, mNorthEast, &cNorthEastCornerForm::GoTimerStarted);
    connect(mNorthWest, &cNorthWestCornerForm::GoTimerComplete, mNorthEast, &cNorthEastCornerForm::GoTimerComplete);
    connect(mNorthWest, &cNorthWestCornerForm::StartAnimateSceneIndication, mNorthEast,
            &cNorthEastCornerForm::AnimateSceneIndication);
    const double factor = cScreenScaling::GetScalingFactor();
    // Sizes are for a screen 1024 wide and are cut, not rounded: a factor of 1.25 gives 112 * 1.25
    // = 140 and 55 * 1.25 = 68.75, stored as 68.
    const QSize size(int(112 * factor), int(55 * factor));
    struct sCorner
    {
        cFormBase *mForm;
        const char *mName;
        int mX;
        // Points at the member to fill, so that one loop can build both corners.
        QPointer<cFormHolder> *mHolder;
    };
    // The right corner starts at 912, and 912 + 112 = 1024 ends exactly at the right edge. At a
    // factor of 1.25 it starts at 1140 and ends at 1280.
    for (const sCorner &corner : {sCorner{mNorthWest, "NorthWestCornerFormHolder", 0, &mNorthWestHolder},
                                  sCorner{mNorthEast, "NorthEastCornerFormHolder", 912, &mNorthEastHolder}})
    {
        auto *holder = new cFormHolder(*this, corner.mForm, size);
        holder->setObjectName(QString::fromLatin1(corner.mName));
        holder->setParent(mMainWidget != nullptr ? mMainWidget : this);
        holder->setFixedSize(size);
        holder->move(int(corner.mX * factor), 0);
        // The form is told before its holder becomes visible, so it can prepare its contents
        // first.
        holder->AboutToShowForm();
        holder->show();
        *corner.mHolder = holder;
    }
}

// Puts the normal screens up, either directly from CreateMainWidget or after the login. It relies
// on CreateUserInterface having run, and its connections are unique.
void cUserInterfaceDialog::DisplayUserInterface()
{
    CreateCornerForms();
    CreateNotificationWidget();
    if (GetTouchScreenType() != TOUCHSCREEN_EXTERNAL)
    {
        // An edge form is shown only if its handler was made, which is not so for an unknown
        // screen type.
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
    // Brings up the screen for the remembered state. Where a TFT manager exists the state goes
    // through it; otherwise the slot is called as if the state had just changed.
    if (mTFTManager != nullptr)
        mTFTManager->SetTFTState(mTFTState);
    else
        TFTSwitchStateChanged(mTFTState);
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::ChangeChannel,
            Qt::UniqueConnection);
    // The signal reports only later changes, so the present selection is handed over once by hand.
    // It is null when no channel is selected.
    ChangeChannel(holder->GetSelectedChannel());
}
