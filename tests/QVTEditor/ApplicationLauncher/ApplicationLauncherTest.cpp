// The launcher's restart loop as a whole, run in a copy of this test
// program with a temporary HOME, since the file locations are fixed from
// HOME when a process loads. Each child listens on a free loopback port of
// its own, so that it never meets another program's listener.
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/JTNetTCPServer.h"
#include "QVTCommon/Protocol/SystemBusyStatusProtocol.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLauncherHooks.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "LauncherChild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QAbstractState>
#include <QStateMachine>
#include <QSettings>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace
{
const char *const CHILD_ENV = "KV_LAUNCHER_TEST_CHILD";

// Runs the named test in a child with a fresh HOME; its exit status.
int RunChild(const char *testName, QByteArray &output)
{
    return RunTestInChild(CHILD_ENV, testName, output);
}
} // namespace

TEST(ApplicationLauncher, RestartRunsASecondPassAndClosingTheWindowEndsTheProgram)
{
    if (qEnvironmentVariableIsEmpty(CHILD_ENV))
    {
        QByteArray output;
        EXPECT_EQ(RunChild("RestartRunsASecondPassAndClosingTheWindowEndsTheProgram", output), 0)
            << output.constData();
        return;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Norvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalix Vantor 1.9A"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    std::vector<qint64> processBoot;
    std::vector<qint64> passBoot;
    bool listening = false;
    bool applicationDuringPass = false;
    int busyManagersFound = 0;
    {
        cApplicationLauncher launcher;
        int pass = 0;
        // Each pass: look around once the loop runs, then restart or close.
        QTimer driver;
        driver.setInterval(300);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            ++pass;
            processBoot.push_back(launcher.GetLastProcessBootMs());
            passBoot.push_back(launcher.GetLastPassBootMs());
            applicationDuringPass = cApplication::Instance() != nullptr;
            {
                // Each pass has its own busy status manager, registered by name.
                cSyscallPollLocker lock;
                cSystemBusyStatusManager *manager = gSystemBusyStatusManager.load();
                if (manager != nullptr && gRegistryRouter != nullptr &&
                    gRegistryRouter->FindObjectByName(SystemBusyStatusProtocol::MANAGER_NAME) == manager)
                    ++busyManagersFound;
            }
            QTcpSocket socket;
            socket.connectToHost(QStringLiteral("127.0.0.1"), cJTNetTCPServer::DefaultPort());
            listening = socket.waitForConnected(2000);
            if (pass == 1)
                cApplicationLauncher::RequestApplicationRestart();
            else
                launcher.GetMainWindow()->close();
        });
        driver.start();
        EXPECT_EQ(launcher.exec(QCoreApplication::instance()), 0);
        EXPECT_EQ(launcher.GetPassCount(), 2);
        EXPECT_EQ(cApplicationLauncher::GetFontRegistrationCount(), 1);
        EXPECT_EQ(cApplication::Instance(), nullptr);
        EXPECT_EQ(busyManagersFound, 2);
        EXPECT_EQ(gSystemBusyStatusManager.load(), nullptr);
        EXPECT_GE(launcher.GetMainWindow()->minimumWidth(), 800);
        EXPECT_GE(launcher.GetMainWindow()->minimumHeight(), 600);
    }
    ASSERT_EQ(processBoot.size(), 2u);
    EXPECT_GT(processBoot[1], processBoot[0]);
    EXPECT_LT(passBoot[1], processBoot[1]);
    EXPECT_TRUE(listening);
    EXPECT_TRUE(applicationDuringPass);
    EXPECT_TRUE(QFileInfo::exists(cFileLocations::BootedDirectory() + QStringLiteral(".booted_successfully")));
    QFile history(cFileLocations::FirmwareHistoryFilePath(APP_TYPE_VANTOR));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.9A - Rev. 81794"));
}

// The remote connection manager is made once and lives through every pass
// with its running state machine.
TEST(ApplicationLauncher, TheRemoteConnectionManagerLivesThroughEveryPass)
{
    if (qEnvironmentVariableIsEmpty(CHILD_ENV))
    {
        QByteArray output;
        EXPECT_EQ(RunChild("TheRemoteConnectionManagerLivesThroughEveryPass", output), 0) << output.constData();
        return;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Norvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalix Vantor 1.9A"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    cApplicationLauncher::sHooks hooks;
    AddRemoteConnectionLauncherHooks(hooks);
    cApplicationLauncher::SetHooks(hooks);
    std::vector<QObject *> managers;
    std::vector<bool> unconnected;
    {
        cApplicationLauncher launcher;
        QTimer driver;
        driver.setInterval(300);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto *manager = qobject_cast<cRemoteConnectionManager *>(launcher.GetRemoteConnectionManager());
            managers.push_back(manager);
            bool inUnconnected = false;
            if (manager != nullptr)
                for (QAbstractState *state : manager->GetStateMachine()->findChildren<QAbstractState *>())
                    if (state->objectName() == QLatin1String("Unconnected"))
                        inUnconnected = state->active();
            unconnected.push_back(inUnconnected && manager->GetStateMachine()->isRunning());
            if (managers.size() == 1)
                cApplicationLauncher::RequestApplicationRestart();
            else
                launcher.GetMainWindow()->close();
        });
        driver.start();
        EXPECT_EQ(launcher.exec(QCoreApplication::instance()), 0);
        EXPECT_EQ(launcher.GetRemoteConnectionManager(), nullptr) << "deleted after the loop";
    }
    cApplicationLauncher::SetHooks(cApplicationLauncher::sHooks());
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_NE(managers[0], nullptr);
    EXPECT_EQ(managers[0], managers[1]);
    EXPECT_EQ(unconnected, (std::vector<bool>{true, true}));
}

TEST(FirmwareHistory, OlderVersionIsReplacedByExactlyTheProgramVersion)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/sub/VantorFirmwareHistory.dat");
    QDir().mkpath(dir.path() + QStringLiteral("/sub"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("V1.9A - Rev. 80000 and a long tail of older text");
    file.close();
    EXPECT_TRUE(cApplication::CheckFirmwareVersionCompatibility(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("V1.9A - Rev. 81794"));
}
