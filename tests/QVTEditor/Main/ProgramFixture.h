// What the program tests share: the program started in a fresh home of its
// own, and a second unit in the test process that links to it over loopback.
#pragma once

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SeekObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "Support/CoreHarness.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QThread>
#include <functional>
#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <signal.h>


namespace ProgramFixture
{
constexpr int START_LIMIT_MS = 60000; // a loaded machine with sanitizers boots slowly
// Full allocation stacks make every allocation several times slower: a boot
// that takes 15 s on a loaded machine takes over a minute with them.
constexpr int FULL_STACKS_START_LIMIT_MS = 240000;
// Teardown frees every object and link the boot made; with full stacks on
// every allocation (below) a loaded machine takes tens of seconds for it.
constexpr int END_LIMIT_MS = 90000;

inline quint16 FreeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

class KalixVantorProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        ASSERT_TRUE(mTemp.isValid());
        ASSERT_NE(mPort, 0);
    }

    void TearDown() override
    {
        for (auto &process : mProcesses)
            if (process->state() != QProcess::NotRunning)
            {
                process->kill();
                process->waitForFinished(END_LIMIT_MS);
            }
    }

    QProcess *Start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", mHome.path());
        environment.insert("TMPDIR", mTemp.path()); // where the single-instance lock file lives
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("XDG_CONFIG_HOME");
        environment.remove("XDG_DATA_HOME");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // Finds, announcements and the message port stay on this machine.
        environment.insert("KV_LOOPBACK_ONLY", "1");
        // Full stacks, so that the plugin's own leak can be told apart from
        // ours; they slow every allocation several times over.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS", "detect_leaks=1") +
                                               (mFullStacks ? ":fast_unwind_on_malloc=0" : ""));
        environment.insert("LSAN_OPTIONS",
                           QStringLiteral("suppressions=") + KV_LSAN_SUPPRESSIONS + ":print_suppressions=0");
        // A listener of its own on loopback: copies of other tests running
        // at the same time never answer for this one.
        environment.insert("KV_LOOPBACK_ONLY", "1");
        environment.insert("KV_TCP_PORT", QString::number(mPort));
        mProcesses.emplace_back(new QProcess);
        QProcess *process = mProcesses.back().get();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(KV_PROGRAM_PATH), QStringList());
        return process;
    }

    // Reads the program's output until `text` appears; false when it ends
    // or the limit passes first.
    static bool WaitForOutput(QProcess *process, const QByteArray &text, QByteArray &seen,
                              int limitMs = START_LIMIT_MS)
    {
        QElapsedTimer timer;
        timer.start();
        while (!seen.contains(text))
        {
            if (timer.elapsed() > limitMs)
                return false;
            if (!process->waitForReadyRead(200) && process->state() == QProcess::NotRunning)
            {
                seen += process->readAll();
                return seen.contains(text);
            }
            seen += process->readAll();
        }
        return true;
    }

    bool Running(QProcess *process, QByteArray &output) const
    {
        return WaitForOutput(process, "Booted in:", output,
                             mFullStacks ? FULL_STACKS_START_LIMIT_MS : START_LIMIT_MS);
    }

    // Sends `signalNumber` to the program, only when it is a running child
    // with a real process id: kill(0, ...) would signal the whole process
    // group, ctest and its callers included.
    static ::testing::AssertionResult Signal(QProcess *process, int signalNumber)
    {
        const qint64 pid = process->processId();
        if (process->state() != QProcess::Running || pid <= 0)
            return ::testing::AssertionFailure() << "not a running child (pid " << pid << ")";
        if (kill(pid_t(pid), signalNumber) != 0)
            return ::testing::AssertionFailure() << "kill failed";
        return ::testing::AssertionSuccess();
    }

    // Ends a running copy as the desktop would, and asks for the clean exit
    // with status 0; what it printed is added to `output`.
    ::testing::AssertionResult Stop(QProcess *process, QByteArray &output)
    {
        const ::testing::AssertionResult sent = Signal(process, SIGTERM);
        if (!sent)
            return sent;
        const bool ended = process->waitForFinished(END_LIMIT_MS);
        output += process->readAll();
        if (!ended)
            return ::testing::AssertionFailure() << "the program did not end";
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            return ::testing::AssertionFailure() << "status " << process->exitCode() << ": " << output.constData();
        return ::testing::AssertionSuccess();
    }

    // Starts one more copy while another runs: it must step aside at once,
    // with status 0 and the program's text, and never boot.
    ::testing::AssertionResult StepsAside()
    {
        QProcess *copy = Start();
        if (!copy->waitForFinished(END_LIMIT_MS))
            return ::testing::AssertionFailure() << "the second copy kept running";
        const QByteArray output = copy->readAll();
        if (copy->exitStatus() != QProcess::NormalExit || copy->exitCode() != 0)
            return ::testing::AssertionFailure() << "status " << copy->exitCode() << ": " << output.constData();
        if (!output.contains("An instance of Kalix Vantor is already running.") || output.contains("Booted in:"))
            return ::testing::AssertionFailure() << "unexpected output: " << output.constData();
        return ::testing::AssertionSuccess();
    }

    // Only the test that reads the exit's leak report closely pays for them.
    bool mFullStacks = false;
    quint16 mPort = FreeLoopbackPort();
    QTemporaryDir mHome;
    QTemporaryDir mTemp;
    std::vector<std::unique_ptr<QProcess>> mProcesses;
};

class cSceneManagerStandIn : public cNetObject
{
public:
    cSceneManagerStandIn() : cNetObject(cSurfaceUserIdentification::SCENE_MANAGER_NAME, 16) {}
    ~cSceneManagerStandIn() override { Unregister(); }
};

// A second unit in this test process: its own router, dispatch thread, action
// ticks and connection table, linking to the running program over loopback
// as a console's screens would.
class cPeerUnit
{
public:
    explicit cPeerUnit(quint16 programPort)
    {
        cNetworkConnection::AllowInstanceOf(true);
        InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, true);
        cNetworkConnection::SetRemoteTcpPort(programPort);
        // A sanitizer build of the program on a busy machine may take longer
        // than a unit's few seconds to greet while it makes its boot links:
        // the peer waits as long as it waits for anything else.
        cNetworkConnection::SetHelloTimeoutMs(START_LIMIT_MS);
        if (cNetworkConnection *table = cNetworkConnection::Instance())
            table->InitialiseLostComms();
        mBase = std::make_unique<cApplicationBase>();
        {
            cSyscallPollLocker lock;
            mBase->CreateSyscallThread();
            mBase->CreateActionTickDriver();
        }
        mBase->StartSyscall();
        mBase->StartActionTicks();
        SyscallSetStartTicks(true);
    }
    ~cPeerUnit()
    {
        {
            cSyscallPollLocker lock;
            mUsers.reset();
            mUserIdentification.reset();
            mSceneManager.reset();
        }
        SyscallSetStartTicks(false);
        cNetworkConnection::SetHelloTimeoutMs(cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS);
        mBase->DeleteActionTickDriver();
        mBase->QuitSyscallAndWait();
        if (cNetworkConnection *table = cNetworkConnection::Existing())
            table->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        cNetworkConnection::AllowInstanceOf(false);
        mBase.reset();
        UninitialiseSyscall();
        cNetworkConnection::SetRemoteTcpPort(cNetworkConnection::DEFAULT_REMOTE_TCP_PORT);
    }

    // Runs this thread's events until the condition holds; false after the limit.
    static bool WaitUntil(const std::function<bool()> &condition, int limitMs = START_LIMIT_MS)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition())
        {
            if (timer.elapsed() > limitMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return true;
    }

    std::unique_ptr<cApplicationBase> mBase;
    std::unique_ptr<cNetObject> mSceneManager;
    tNetObjectPtr<cSurfaceUserIdentification> mUserIdentification;
    tNetObjectPtr<cUIUserProfileManager> mUsers;
};

// Looks names up on another unit, one at a time, as the system builder does.
class cNameFinder : public cSeekObject
{
public:
    cNameFinder() : cSeekObject("Program Test Name Finder", 1, false, 16) {}
    ~cNameFinder() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    // The handle of `name` on its unit, or INVALID_HANDLE when it is not there.
    UWORD Find(const std::string &name)
    {
        {
            QMutexLocker lock(&mMutex);
            mAnswered = false;
        }
        {
            cSyscallPollLocker lock;
            if (SeekObject(name.c_str())) // a search of ours still runs
                return INVALID_HANDLE;
        }
        cPeerUnit::WaitUntil([this] {
            QMutexLocker lock(&mMutex);
            return mAnswered;
        });
        QMutexLocker lock(&mMutex);
        return mAnswered ? mHandle : INVALID_HANDLE;
    }
    void FoundObject(const char *, UWORD connectionId, UWORD handle) override
    {
        QMutexLocker lock(&mMutex);
        mHandle = handle;
        mConnectionId = connectionId;
        mAnswered = true;
    }
    // The connection of the last name found.
    UWORD GetConnectionId()
    {
        QMutexLocker lock(&mMutex);
        return mConnectionId;
    }
    // Asks `object`, on the connection of the last name found, for its
    // current store; `replyTo` hears the answer.
    void AskForCurrentStore(UWORD object, const cNetObject &replyTo)
    {
        const UWORD connection = GetConnectionId();
        cSyscallPollLocker lock;
        cJTNetMessage message(0);
        message.mConnectionId = connection;
        message.mDestination = object;
        message.mSource = replyTo.GetHandle();
        message.mMethod = M_ALL_GET_CURRENT_STORE;
        message.SetLength(0);
        SyscallSendMessage(message);
    }

private:
    QMutex mMutex;
    bool mAnswered = false;
    UWORD mHandle = INVALID_HANDLE;
    UWORD mConnectionId = INVALID_CONNECTION_ID;
};

// Links `state` to the running surface's application state and waits until
// it reports connected (3) without a failure: the second stage has run.
inline bool SurfaceReportsConnected(std::unique_ptr<cListener> &state)
{
    constexpr const char *STATE_LISTENER = "Program Test Surface State Listener";
    {
        cSyscallPollLocker lock;
        state = std::make_unique<cListener>(STATE_LISTENER, 1);
        RequestParameterLink(std::string("127.0.0.1/") + IdentificationProtocol::SURFACE_IDENTIFICATION_NAME,
                             IdentificationProtocol::P_SURFACE_APPLICATION_STATE, STATE_LISTENER, PARAMETER_BASE,
                             true, false);
    }
    return cPeerUnit::WaitUntil([&] {
        for (const sReceived &record : state->ReceivedWithMethod(PARAMETER_BASE))
            if (record.mPayload == std::vector<UBYTE>{3, 0})
                return true;
        return false;
    });
}

} // namespace ProgramFixture
