// A safe shut-down that does not quit, asked for by the program's own
// objects (connection 0) through the real surface identification: a
// launcher pass with the program's hooks, run in a copy of this test
// program with a home of its own. The units stop; no screen is left over
// the stopped dispatch; the network table and its links are gone; SIGTERM and closing the window still end the
// program in order with status 0.
//
// No screen of the program asks for this shut-down yet, so the request is
// sent here as the touch screen's surface discovery sends it, from within
// the process.
#include "Common/Qt/UnixSignalManager.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ProgramUnitHooks.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLauncherHooks.h"
#include "LauncherChild.h"
#include "Support/CoreHarness.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace ApplicationSafeShutDownTest
{
const char *const CHILD_ENV = "KV_SAFE_SHUTDOWN_TEST_CHILD";
// A pass boots the whole program in the copy.
const int PASS_LIMIT_MS = WaitLimits::BootMs();
constexpr int TICK_MS = 100;

enum eEnd
{
    END_BY_SIGTERM,
    END_BY_CLOSING_THE_WINDOW
};

struct sSeen
{
    bool mConnected = false;
    bool mHadTouchScreen = false;
    bool mShutDown = false;
    bool mApplicationKept = false;
    bool mTouchScreenGone = false;
    bool mSurfaceViewGone = false;
    bool mNetworkTableGone = false;
    bool mEndAsked = false;
    int mStatus = -1;
};

// Sends the surface identification a shut-down without quitting, as the
// program's own objects do.
bool AskForShutDownWithoutQuit()
{
    namespace Ident = IdentificationProtocol;
    cSyscallPollLocker lock;
    cNetObject *identification = gRegistryRouter->FindObjectByName(Ident::SURFACE_IDENTIFICATION_NAME);
    if (identification == nullptr)
        return false;
    cJTNetMessage message = MakeCoreMessage(LOCAL_CONNECTION_ID, identification->GetHandle(),
                                            identification->GetHandle(), Ident::M_SURFACE_SAFE_SHUTDOWN, {0});
    SyscallSendMessage(message);
    return true;
}

// One launcher pass: up on its own units, the shut-down, then the end the
// case names, each step on the pass's event loop.
sSeen RunShutDownPass(eEnd end)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Norvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalix Vantor 1.9A"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    cUnixSignalManager::SetUpUnixHandler();
    cProgramUnitHooks unitHooks;
    cApplication::SetDefaultUnitHooks(&unitHooks);
    cApplicationLauncher::sHooks hooks;
    AddRemoteConnectionLauncherHooks(hooks);
    cApplicationLauncher::SetHooks(hooks);
    sSeen seen;
    {
        cApplicationLauncher launcher;
        int ticks = 0;
        int ticksInShutDown = 0;
        QTimer driver;
        driver.setInterval(TICK_MS);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (++ticks > PASS_LIMIT_MS / TICK_MS)
            {
                driver.stop();
                QCoreApplication::exit(2);
                return;
            }
            cApplication *application = cApplication::Instance();
            if (!seen.mConnected)
            {
                if (application == nullptr || application->GetTouchscreenApplicationState() != TSAS_CONNECTED)
                    return;
                seen.mConnected = true;
                seen.mHadTouchScreen = application->GetUserInterfaceDialog() != nullptr;
                if (!AskForShutDownWithoutQuit())
                {
                    driver.stop();
                    QCoreApplication::exit(3);
                }
                return;
            }
            if (!seen.mShutDown)
            {
                seen.mShutDown = application != nullptr &&
                                 application->GetTouchscreenApplicationState() == TSAS_SAFE_SHUTDOWN &&
                                 application->GetSurfaceApplicationState() == SAS_SAFE_SHUTDOWN;
                return;
            }
            // A few more turns of the loop, for anything the shut-down queued.
            if (++ticksInShutDown < 5)
                return;
            driver.stop();
            seen.mApplicationKept = application != nullptr;
            seen.mTouchScreenGone = application != nullptr && application->GetUserInterfaceDialog() == nullptr &&
                                    application->GetTouchScreenWindow() == nullptr;
            seen.mSurfaceViewGone = application != nullptr && application->GetMainQmlWidget() == nullptr;
            seen.mNetworkTableGone = cNetworkConnection::Existing() == nullptr;
            seen.mEndAsked = true;
            if (end == END_BY_SIGTERM)
                ::kill(::getpid(), SIGTERM);
            else
                launcher.GetMainWindow()->close();
        });
        driver.start();
        seen.mStatus = launcher.exec(QCoreApplication::instance());
        EXPECT_EQ(cApplication::Instance(), nullptr);
    }
    cApplicationLauncher::SetHooks(cApplicationLauncher::sHooks());
    cApplication::SetDefaultUnitHooks(nullptr);
    return seen;
}

void ExpectAnOrderlyEnd(const sSeen &seen)
{
    EXPECT_TRUE(seen.mConnected);
    EXPECT_TRUE(seen.mHadTouchScreen);
    ASSERT_TRUE(seen.mShutDown) << "the shut-down never reached both machines";
    EXPECT_TRUE(seen.mApplicationKept) << "its signal handling and end-of-pass order go with it";
    EXPECT_TRUE(seen.mTouchScreenGone) << "a touch screen is left over the stopped dispatch";
    EXPECT_TRUE(seen.mSurfaceViewGone) << "the surface view is left over the stopped dispatch";
    EXPECT_TRUE(seen.mNetworkTableGone) << "every link stays open until the window is closed";
    EXPECT_TRUE(seen.mEndAsked);
    EXPECT_EQ(seen.mStatus, 0);
}
} // namespace ApplicationSafeShutDownTest

#define KV_IN_SHUT_DOWN_CHILD(testName)                                                                                \
    if (qEnvironmentVariableIsEmpty(ApplicationSafeShutDownTest::CHILD_ENV))                                           \
    {                                                                                                                  \
        QByteArray output;                                                                                             \
        EXPECT_EQ(RunTestInChild(ApplicationSafeShutDownTest::CHILD_ENV, testName, output,                             \
                                 ApplicationSafeShutDownTest::PASS_LIMIT_MS + WaitLimits::EndMs()),                    \
                  0)                                                                                                   \
            << output.constData();                                                                                     \
        return;                                                                                                        \
    }

TEST(ApplicationSafeShutDown, AShutDownWithoutQuitStillEndsOnSIGTERM)
{
    KV_IN_SHUT_DOWN_CHILD("AShutDownWithoutQuitStillEndsOnSIGTERM")
    ApplicationSafeShutDownTest::ExpectAnOrderlyEnd(
        ApplicationSafeShutDownTest::RunShutDownPass(ApplicationSafeShutDownTest::END_BY_SIGTERM));
}

TEST(ApplicationSafeShutDown, AShutDownWithoutQuitStillEndsWhenTheWindowIsClosed)
{
    KV_IN_SHUT_DOWN_CHILD("AShutDownWithoutQuitStillEndsWhenTheWindowIsClosed")
    ApplicationSafeShutDownTest::ExpectAnOrderlyEnd(
        ApplicationSafeShutDownTest::RunShutDownPass(ApplicationSafeShutDownTest::END_BY_CLOSING_THE_WINDOW));
}
