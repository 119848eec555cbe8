// What the remote connection and a scene recall ask of the editor's own
// units, answered by the program itself: a launcher pass with the program's
// own hooks, its application and the application's real rack and surface,
// run in a copy of this test program with a home of its own.
//
// No screen of the program starts a connection attempt yet, and another copy
// of the program cannot play the unit (it calls itself by the editor's name
// and its option card discovery is a name without behaviour), so the
// requests are made here as the remote connection manager and its link
// manager make them, to the accessor the application installed.
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/NameColourManager.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ProgramUnitHooks.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLauncherHooks.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/LastShowRecalledManager.h"
#include "RirizOdu/Core/ZKBox.h"
#include "LauncherChild.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/Surface/Surface.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ApplicationLocalSystemTest
{
const char *const CHILD_ENV = "KV_LOCAL_SYSTEM_TEST_CHILD";
// A pass boots the whole program in the copy.
const int PASS_LIMIT_MS = WaitLimits::BootMs();

int RunInPass(const char *testName, QByteArray &output)
{
    return RunTestInChild(CHILD_ENV, testName, output, PASS_LIMIT_MS + WaitLimits::EndMs());
}

// One launcher pass with the program's hooks: `step` runs every 100 ms once
// the editor is up on its own units, until it returns true (or the limit
// passes); then the pass ends.
bool RunProgramPass(const std::function<bool(cApplication &)> &step)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Norvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalix Vantor 1.9A"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    cProgramUnitHooks unitHooks;
    cApplication::SetDefaultUnitHooks(&unitHooks);
    cApplicationLauncher::sHooks hooks;
    AddRemoteConnectionLauncherHooks(hooks);
    cApplicationLauncher::SetHooks(hooks);
    bool done = false;
    {
        cApplicationLauncher launcher;
        int ticks = 0;
        QTimer driver;
        driver.setInterval(100);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            cApplication *application = cApplication::Instance();
            const bool up = application != nullptr && application->GetTouchscreenApplicationState() == TSAS_CONNECTED;
            if (up)
                done = step(*application);
            if (done || ++ticks > PASS_LIMIT_MS / 100)
            {
                driver.stop();
                launcher.GetMainWindow()->close();
            }
        });
        driver.start();
        EXPECT_EQ(launcher.exec(QCoreApplication::instance()), 0);
    }
    cApplicationLauncher::SetHooks(cApplicationLauncher::sHooks());
    cApplication::SetDefaultUnitHooks(nullptr);
    return done;
}

// Sends `method` with `payload` to the local object `name`, as one of its
// links would; false when there is no such object.
bool SendToLocal(const char *name, UWORD method, const std::vector<UBYTE> &payload)
{
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName(name);
    if (object == nullptr)
        return false;
    cJTNetMessage message(UWORD(payload.size()));
    message.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object->GetHandle();
    message.mSource = object->GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    return true;
}

// The editor's own rack and surface: whether each holds back its own
// follow-on actions now.
bool RackSuppressing(cApplication &application)
{
    cSyscallPollLocker lock;
    cZKBox *box = application.GetZKBox();
    return box != nullptr && box->GetAudioCoreDM() != nullptr &&
           box->GetAudioCoreDM()->IsSuppressingEditorLocalDependencies();
}

bool SurfaceSuppressing(cApplication &application)
{
    cSyscallPollLocker lock;
    return application.GetSurface() != nullptr && application.GetSurface()->IsSuppressingEditorLocalDependencies();
}

#define KV_IN_PROGRAM_PASS(testName)                                                                                   \
    if (qEnvironmentVariableIsEmpty(CHILD_ENV))                                                                        \
    {                                                                                                                  \
        QByteArray output;                                                                                             \
        EXPECT_EQ(RunInPass(testName, output), 0) << output.constData();                                               \
        return;                                                                                                        \
    }

// The link manager's first step and the clean-up's last reach the editor's
// own rack and surface; the links of the surface's banks, the show reported
// complete and the last show's name come from their objects.
TEST(ApplicationLocalSystem, TheRemoteConnectionsRequestsReachTheEditorsOwnRackAndSurface)
{
    KV_IN_PROGRAM_PASS("TheRemoteConnectionsRequestsReachTheEditorsOwnRackAndSurface")

    constexpr const char *SHOWS = "Local System Test Show Listener";
    std::unique_ptr<cListener> shows;
    int step = 0;
    int settled = 0;
    std::vector<bool> rack;    // linked, offline again
    std::vector<bool> surface; // linked, offline again
    std::vector<std::string> bankSwitchers;
    std::string lastShow;
    std::vector<std::string> showsComplete;
    const bool done = RunProgramPass([&](cApplication &application) {
        cRemoteConnectionLocalSystem *local = cRemoteConnectionLocalSystem::Instance();
        switch (step)
        {
        case 0:
        {
            cSyscallPollLocker lock;
            shows = std::make_unique<cListener>(SHOWS, 1);
            RequestParameterLink(ShowFileManagerProtocol::OBJECT_NAME, ShowFileManagerProtocol::P_RECALL_COMPLETE,
                                 SHOWS, PARAMETER_BASE, false, false);
        }
            // The unit's last show reaches the rack's manager over its link.
            {
                std::vector<UBYTE> recalled{0};
                for (const char *c = "Matinee"; *c != '\0'; ++c)
                    recalled.push_back(UBYTE(*c));
                recalled.push_back(0);
                SendToLocal(RackObjectNames::LAST_SHOW_RECALLED_MANAGER, cLastShowRecalledManager::P_RECALL_COMPLETE,
                            recalled);
            }
            ++step;
            return false;
        case 1:
            if (++settled < 10)
                return false;
            // As the link manager does when it starts linking.
            local->SetRackSuppressEditorLocalDependencies(true, false);
            local->SetSurfaceSuppressEditorLocalDependencies(true);
            rack.push_back(RackSuppressing(application));
            surface.push_back(SurfaceSuppressing(application));
            bankSwitchers = local->GetLocalSurfaceBankSwitcherNames();
            lastShow = local->GetLastShowRecalledName();
            {
                cSyscallPollLocker lock;
                // The rack's manager may already have told the surface's of
                // the show over their own link: only the report made here counts.
                shows->Clear();
                local->SendShowCompleteMessage(lastShow);
            }
            // As the clean-up does once every unit is gone.
            local->SetRackSuppressEditorLocalDependencies(false, true);
            local->SetSurfaceSuppressEditorLocalDependencies(false);
            rack.push_back(RackSuppressing(application));
            surface.push_back(SurfaceSuppressing(application));
            settled = 0;
            ++step;
            return false;
        default:
            if (++settled < 5)
                return false;
            for (const sReceived &show : shows->ReceivedWithMethod(PARAMETER_BASE))
                if (show.mPayload.size() > 1)
                    showsComplete.emplace_back(reinterpret_cast<const char *>(show.mPayload.data() + 1));
            cSyscallPollLocker lock;
            shows.reset();
            return true;
        }
    });
    ASSERT_TRUE(done) << "the editor never came up on its own units";
    EXPECT_EQ(rack, (std::vector<bool>{true, false})) << "the rack's own gang links, follow pan, DCA and FX sends";
    EXPECT_EQ(surface, (std::vector<bool>{true, false}));
    // The default surface model has a left and a right bank.
    EXPECT_EQ(bankSwitchers, (std::vector<std::string>{BankSwitcherProtocol::LEFT_BANK_SWITCHER,
                                                       BankSwitcherProtocol::RIGHT_BANK_SWITCHER}));
    EXPECT_EQ(lastShow, "Matinee");
    EXPECT_EQ(showsComplete, std::vector<std::string>{"Matinee"}) << "the surface's show file manager reports it";
}

// The editor's surface, as the program sets it up, takes a role's recall
// filter from that role's scene safe manager: role 2's filter holds MIDI
// strip 0's name, so a recall under role 2 leaves the name alone and one
// under no role does not. A whole scene recall cannot finish on the
// program's surface yet (its MIDI strips give no status for the undo scene),
// so the surface's own scene manager step is taken here: the recall filter
// of the scene (none) and the role, handed to the surface before a recall.
TEST(ApplicationLocalSystem, ARecallUnderARoleOnTheEditorsSurfaceTakesThatRolesFilter)
{
    KV_IN_PROGRAM_PASS("ARecallUnderARoleOnTheEditorsSurfaceTakesThatRolesFilter")

    constexpr UBYTE ROLE = 2;
    constexpr size_t MIDI_STRIP_0_NAME_COLOUR = 35;
    bool filterSet = false;
    int settled = 0;
    std::vector<bool> nameHeld; // under role 2, then under no role
    const bool done = RunProgramPass([&](cApplication &application) {
        if (!filterSet)
        {
            // As the role filter screen sends it, and the role the surface
            // takes.
            char roleSafes[64];
            std::snprintf(roleSafes, sizeof(roleSafes), SurfaceObjectNames::ROLE_SCENE_SAFE_MANAGER, ROLE + 1);
            std::vector<UBYTE> filter(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH, 0);
            filter[MIDI_STRIP_0_NAME_COLOUR] = 1;
            filterSet = SendToLocal(roleSafes, cSurfaceSceneSafeManager::P_FILTER, filter) &&
                        SendToLocal(RoleManagerProtocol::SURFACE_OBJECT_NAME, RoleManagerProtocol::SURFACE_PARAM_ROLE,
                                    {ROLE});
            return false;
        }
        if (++settled < 5)
            return false;
        cSyscallPollLocker lock;
        cSurface *surface = application.GetSurface();
        auto *names =
            surface != nullptr ? static_cast<cNameColourManager *>(surface->GetObject(cSurface::OBJ_MIDI_STRIP_NAME_COLOUR))
                               : nullptr;
        if (names == nullptr)
            return true;
        const std::vector<UBYTE> noSceneFilter(cSurface::RECALL_FILTER_SIZE, 0);
        for (UBYTE role : {ROLE, UBYTE(0)})
        {
            surface->SetRecallFiltersAndRoleID(noSceneFilter, role, false);
            nameHeld.push_back(names->GetChannelNameFilter(0, 0));
        }
        return true;
    });
    ASSERT_TRUE(done) << "the editor never came up on its own units";
    EXPECT_EQ(nameHeld, (std::vector<bool>{true, false})) << "held under role 2, not without a role";
}

// The user picks another touch-screen size, goes windowed and comes back,
// then quits: each time the touch screen goes while the dispatch thread
// keeps delivering to its drivers. The old screen (and the old window) go
// with the dispatch thread held off: a message sent to a probe while one of
// them is destroyed arrives only once it is gone, so no driver's message
// meets a widget half destroyed.
TEST(ApplicationLocalSystem, TheTouchScreenGoesWithTheDispatchThreadHeldOff)
{
    KV_IN_PROGRAM_PASS("TheTouchScreenGoesWithTheDispatchThreadHeldOff")

    constexpr const char *PROBE = "Local System Test Dispatch Probe";
    // Long enough for a dispatch thread that is not held off to deliver.
    constexpr int DELIVERY_WAIT_MS = 500;
    constexpr int MUTED_INPUTS = 8;
    tNetObjectPtr<cProbe> probe;
    std::vector<std::string> deliveredWhileGoing; // what went while the probe heard
    int remade = 0;
    bool endSeen = false;
    // The probe leaves with the last screen, while the router stands, or
    // with the pass's last step when the screens did not all go.
    const auto finish = [&probe] {
        cSyscallPollLocker lock;
        probe.reset();
        return true;
    };
    const auto watch = [&](QWidget *widget, const char *what, bool last) {
        QObject::connect(widget, &QObject::destroyed, [&, what, last] {
            probe->Clear();
            SendToLocal(PROBE, PARAMETER_BASE, {1});
            QElapsedTimer timer;
            timer.start();
            while (probe->Received().empty() && timer.elapsed() < DELIVERY_WAIT_MS)
                QThread::msleep(5);
            if (!probe->Received().empty())
                deliveredWhileGoing.push_back(what);
            if (last)
            {
                endSeen = true;
                finish();
            }
        });
    };
    // The screen's mute switches get changes queued ahead of the new screen.
    const auto muteTraffic = [](UBYTE state) {
        for (int input = 1; input <= MUTED_INPUTS; ++input)
        {
            char name[64];
            std::snprintf(name, sizeof name, ChannelObjectNames::MUTE_DRIVER, int(cChannel::INPUT_KIND), input);
            SendToLocal(name, PARAMETER_BASE, {state});
        }
    };
    const bool done = RunProgramPass([&](cApplication &application) {
        if (!probe)
        {
            cSyscallPollLocker lock;
            probe = MakeNetObject<cProbe>(PROBE, 1);
            return false;
        }
        QPointer<QWidget> old = application.GetUserInterfaceDialog();
        if (old.isNull())
            return finish();
        muteTraffic(UBYTE(remade % 2));
        if (remade == 3)
        {
            // The pass ends here: the application takes the screen down.
            watch(old, "the touch screen at the end", true);
            return true;
        }
        watch(old, "the touch screen", false);
        // Windowed, the screen sits in a window that goes when the user
        // leaves windowed mode.
        QPointer<QWidget> window = application.windowedTouchScreen() ? old->parentWidget() : nullptr;
        if (!window.isNull())
            watch(window, "the touch-screen window", false);
        if (remade == 0)
            application.resetSizeSlider();
        else
            application.setTouchscreenSettings(!application.windowedTouchScreen(),
                                               application.windowedTouchScreenSize());
        if (!old.isNull() || application.GetUserInterfaceDialog() == nullptr)
            return finish();
        ++remade;
        return false;
    });
    // A probe still here outlived the router it was registered with: it
    // can no longer leave it, and is let go.
    if (probe)
        (void)probe.release();
    ASSERT_TRUE(done) << "the editor never came up on its own units";
    EXPECT_EQ(remade, 3) << "the touch screen was not made again each time";
    EXPECT_TRUE(endSeen) << "the last touch screen did not go with the application";
    EXPECT_EQ(deliveredWhileGoing, std::vector<std::string>{})
        << "the dispatch thread delivered while these were destroyed";
}

// The touch screen's dialog gives the keyboard back to the main view (as
// its name editor does when it hides), and its tab key walks the strips of
// the main view; so does each dialog made again for another form, embedded,
// windowed and embedded again. The remote connection hears that the editor
// has restarted once each new dialog has built its user interface.
TEST(ApplicationLocalSystem, EachTouchScreenDialogGivesTheKeyboardToTheMainViewAndWalksItsStrips)
{
    KV_IN_PROGRAM_PASS("EachTouchScreenDialogGivesTheKeyboardToTheMainViewAndWalksItsStrips")

    constexpr int DIALOGS = 3;
    std::vector<bool> keyboardBack;
    std::vector<bool> stripsWalked;
    std::vector<bool> builtWhenRestartHeard;
    QObject restarts;
    const bool done = RunProgramPass([&](cApplication &application) {
        auto *dialog = qobject_cast<cUserInterfaceDialog *>(application.GetUserInterfaceDialog());
        auto *strips = qobject_cast<cSurfaceQmlBackEnd *>(application.surfaceQmlBackEnd());
        QWidget *mainView = application.GetMainQmlWidget();
        if (dialog == nullptr || strips == nullptr || mainView == nullptr || strips->GetBankList()->count() == 0)
            return false;
        // The keyboard elsewhere in the main window first.
        QWidget elsewhere(mainView->window());
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.show();
        elsewhere.setFocus(Qt::OtherFocusReason);
        const bool movedAway = mainView->window()->focusWidget() == &elsewhere;
        emit dialog->TopLevelFocusRequested();
        keyboardBack.push_back(movedAway && mainView->window()->focusWidget() == mainView);

        strips->setSelectedBank(nullptr);
        emit dialog->TabPressed();
        stripsWalked.push_back(strips->GetSelectedBank() != nullptr);

        if (int(keyboardBack.size()) == DIALOGS)
            return true;
        if (keyboardBack.size() == 1)
        {
            auto *manager = qobject_cast<cRemoteConnectionManager *>(application.remoteConnectionManager());
            if (manager == nullptr)
                return true;
            QObject::connect(manager, &cRemoteConnectionManager::ApplicationRestartedSignal, &restarts, [&] {
                auto *made = qobject_cast<cUserInterfaceDialog *>(application.GetUserInterfaceDialog());
                builtWhenRestartHeard.push_back(made != nullptr && made->IsInitialEnquiryComplete());
            });
        }
        application.setTouchscreenSettings(!application.windowedTouchScreen(), application.windowedTouchScreenSize());
        return false;
    });
    ASSERT_TRUE(done) << "the editor never came up on its own units";
    EXPECT_EQ(keyboardBack, std::vector<bool>(DIALOGS, true));
    EXPECT_EQ(stripsWalked, std::vector<bool>(DIALOGS, true));
    EXPECT_EQ(builtWhenRestartHeard, std::vector<bool>(DIALOGS - 1, true));
}
} // namespace ApplicationLocalSystemTest
