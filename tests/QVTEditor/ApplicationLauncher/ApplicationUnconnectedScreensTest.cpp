// The failure page and its target pages in a launcher pass with the
// program's hooks, run in a copy of this test program with a home of its
// own: the application's failure request reaches the touch screen's
// display, whose page makes its network-connection counter; a target
// chosen on the page is stored, and the pass ends for a restart, after
// which the next pass runs on the stored target. A new rack goes through
// the program's own surface, a new surface through the application.
//
// The units of this program are in the process and always answer, so the
// failure is asked for the way the application's state machine asks for
// it, through the program's unit hooks.
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ProgramUnitHooks.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLauncherHooks.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IPKeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetVodAzuvFormParent.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"
#include "LauncherChild.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace ApplicationUnconnectedScreensTest
{
const char *const CHILD_ENV = "KV_UNCONNECTED_SCREENS_TEST_CHILD";
// A pass boots the whole program in the copy.
const int PASS_LIMIT_MS = WaitLimits::BootMs();
constexpr int TICK_MS = 100;

enum eTarget
{
    TARGET_VODAZUV,
    TARGET_SURFACE
};

struct sSeen
{
    bool mConnected = false;
    bool mRootPage = false;
    bool mSurfaceCounter = false;
    bool mRackCounter = false;
    bool mTargetPage = false;
    bool mCounterGoneWithPage = false;
    int mPasses = 0;
    int mStatus = -1;
    QByteArray mStoredTarget;
};

bool IsRegistered(const char *name)
{
    cSyscallPollLocker lock;
    return gRegistryRouter != nullptr && gRegistryRouter->FindObjectByName(name) != nullptr;
}

// The surface's discovery has heard the surface's target over its two-way
// link, which also carries a new target back.
bool SurfaceTargetKnown()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr && surface->IsStageBoxHostReceived();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types 127.0.0.5 on the target page of the sub-page, as the keypad would,
// and confirms it.
template <typename tParent>
bool ChooseAddressOn(cUnconnectedSubForm *sub)
{
    auto *parent = sub != nullptr ? qobject_cast<tParent *>(sub->GetPage()) : nullptr;
    if (parent == nullptr)
        return false;
    auto *page = parent->GetForm();
    page->ShowIPAddressKeyboard();
    page->GetKeypad()->SetAddress(QHostAddress(QStringLiteral("127.0.0.5")));
    emit page->GetKeypad()->KeyboardResult(page->GetKeypad(), MESSAGE_RESULT_POSITIVE);
    page->ApplyPressed();
    parent->PopupResult(page->GetConfirmation(), MESSAGE_RESULT_POSITIVE);
    return true;
}

bool ChooseAddress(cUnconnectedRootForm *root, eTarget target)
{
    if (target == TARGET_VODAZUV)
    {
        root->ChooseVodAzuvPressed();
        return ChooseAddressOn<cSelectTargetVodAzuvFormParent>(
            root->GetSubPage(cUnconnectedRootForm::SUB_PAGE_TARGET_VODAZUV));
    }
    root->ChooseSurfacePressed();
    return ChooseAddressOn<cSelectTargetSurfaceFormParent>(
        root->GetSubPage(cUnconnectedRootForm::SUB_PAGE_TARGET_SURFACE));
}

sSeen RunRetargetPasses(eTarget target)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Norvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalix Vantor 1.9A"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    cProgramUnitHooks unitHooks;
    cApplication::SetDefaultUnitHooks(&unitHooks);
    cApplicationLauncher::sHooks hooks;
    AddRemoteConnectionLauncherHooks(hooks);
    cApplicationLauncher::SetHooks(hooks);
    const QByteArray surfaceCounter(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, cUIManagerHolder::SURFACE_COUNTER_NAME));
    const QByteArray rackCounter(cControlData::ApplyPrefix(TOUCHSCREEN_UNIFIED, cUIManagerHolder::RACK_COUNTER_NAME));
    sSeen seen;
    {
        cApplicationLauncher launcher;
        int ticks = 0;
        int secondPassTicks = 0;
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
            if (launcher.GetPassCount() > 1)
            {
                // The next pass is up: a few turns, then the end.
                if (application == nullptr || ++secondPassTicks < 5)
                    return;
                driver.stop();
                launcher.GetMainWindow()->close();
                return;
            }
            if (seen.mConnected || application == nullptr ||
                application->GetTouchscreenApplicationState() != TSAS_CONNECTED || !SurfaceTargetKnown())
                return;
            // The connected screens take the connecting page's place once the
            // user profiles are in; a failure page shown before then would go
            // with it, and the target chosen on it with the page.
            auto *connectedDialog = qobject_cast<cUserInterfaceDialog *>(application->GetUserInterfaceDialog());
            if (connectedDialog == nullptr || connectedDialog->GetMainWidget() == nullptr)
                return;
            seen.mConnected = true;
            // What the application's state 5 asks of the program, twice: the
            // second page takes the first one's place and counter name.
            unitHooks.ShowConnectionFailedScreen(TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
            auto *dialog = qobject_cast<cUserInterfaceDialog *>(application->GetUserInterfaceDialog());
            cUnconnectedDisplayDriver *display = dialog != nullptr ? dialog->GetUnconnectedDisplay() : nullptr;
            if (display == nullptr)
                return;
            const QPointer<cFormBase> first = display->GetFormBase();
            seen.mSurfaceCounter = IsRegistered(surfaceCounter.constData());
            seen.mRackCounter = IsRegistered(rackCounter.constData());
            unitHooks.ShowConnectionFailedScreen(TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
            auto *root = qobject_cast<cUnconnectedRootForm *>(display->GetFormBase());
            seen.mRootPage = qobject_cast<cUnconnectedRootForm *>(first.data()) == nullptr && root != nullptr;
            seen.mCounterGoneWithPage = first.isNull() && IsRegistered(surfaceCounter.constData());
            if (root != nullptr)
                seen.mTargetPage = ChooseAddress(root, target);
        });
        driver.start();
        seen.mStatus = launcher.exec(QCoreApplication::instance());
        seen.mPasses = launcher.GetPassCount();
        EXPECT_EQ(cApplication::Instance(), nullptr);
    }
    cApplicationLauncher::SetHooks(cApplicationLauncher::sHooks());
    cApplication::SetDefaultUnitHooks(nullptr);
    seen.mStoredTarget = ReadFile(target == TARGET_VODAZUV ? cFileLocations::StageBoxHostNameFilePath()
                                                           : cFileLocations::SurfaceHostNameFilePath(APP_TYPE_VANTOR));
    return seen;
}

void ExpectARestartOnTheNewTarget(const sSeen &seen)
{
    ASSERT_TRUE(seen.mConnected);
    EXPECT_TRUE(seen.mRootPage) << "the failure request did not show a fresh failure page";
    EXPECT_TRUE(seen.mSurfaceCounter) << "the answering surface has no counter";
    EXPECT_FALSE(seen.mRackCounter) << "a rack that timed out does not answer";
    EXPECT_TRUE(seen.mTargetPage);
    EXPECT_TRUE(seen.mCounterGoneWithPage) << "the new page needs the counter's name";
    EXPECT_EQ(seen.mPasses, 2) << "the retarget ended the program instead of restarting it";
    EXPECT_TRUE(seen.mStoredTarget.startsWith("127.0.0.5")) << seen.mStoredTarget.constData();
    EXPECT_EQ(seen.mStatus, 0);
}
} // namespace ApplicationUnconnectedScreensTest

#define KV_IN_UNCONNECTED_CHILD(testName)                                                                              \
    if (qEnvironmentVariableIsEmpty(ApplicationUnconnectedScreensTest::CHILD_ENV))                                     \
    {                                                                                                                  \
        QByteArray output;                                                                                             \
        EXPECT_EQ(RunTestInChild(ApplicationUnconnectedScreensTest::CHILD_ENV, testName, output,                       \
                                 ApplicationUnconnectedScreensTest::PASS_LIMIT_MS + WaitLimits::EndMs()),              \
                  0)                                                                                                   \
            << output.constData();                                                                                     \
        return;                                                                                                        \
    }

TEST(ApplicationUnconnectedScreens, AVodAzuvChosenOnTheFailurePageRestartsTheProgramOnIt)
{
    KV_IN_UNCONNECTED_CHILD("AVodAzuvChosenOnTheFailurePageRestartsTheProgramOnIt")
    ApplicationUnconnectedScreensTest::ExpectARestartOnTheNewTarget(
        ApplicationUnconnectedScreensTest::RunRetargetPasses(ApplicationUnconnectedScreensTest::TARGET_VODAZUV));
}

TEST(ApplicationUnconnectedScreens, ASurfaceChosenOnTheFailurePageRestartsTheProgramOnIt)
{
    KV_IN_UNCONNECTED_CHILD("ASurfaceChosenOnTheFailurePageRestartsTheProgramOnIt")
    ApplicationUnconnectedScreensTest::ExpectARestartOnTheNewTarget(
        ApplicationUnconnectedScreensTest::RunRetargetPasses(ApplicationUnconnectedScreensTest::TARGET_SURFACE));
}
