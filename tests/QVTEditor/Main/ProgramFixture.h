// What the program tests share: the real program started in a fresh home of
// its own, and a second unit in the test process that links to it over
// loopback. A case reads:
//
//     TEST_F(KalixVantorProgram, APeerFindsTheMixer)
//     {
//         cRunningProgram program(KalixVantor()); // this case's home, temp folder and port
//         ASSERT_TRUE(program.Running());          // booted, and listening on the port
//         cPeerUnit peer(mPort);                   // gone before the program ends
//         cNameFinder &finder = peer.Finder();
//         EXPECT_NE(finder.Find("127.0.0.1/Mix Mixer"), INVALID_HANDLE);
//     } // the peer goes, then SIGTERM: a failure unless the program ends with status 0
//
// Listeners a case makes are reset under the dispatch lock before the peer
// goes. A case that reads files or output after the end calls
// program.Stop() first (in a scope of its own around the peer); one that
// ends the program another way (SIGINT, SIGKILL, a copy that steps aside)
// uses program.Signal() and program.WaitForEnd(). program.Output() is all
// it has printed. Two boots on one home are two guards, one after the other.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/SeekObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTEditor/FileLocations/FileLocationRoots.h"
#include "Support/CoreHarness.h"
#include "Support/NetworkedCore.h"
#include "Support/RunningProgram.h"
#include "Support/WaitLimits.h"
#include "Surface/Core/SurfaceUserIdentification/SurfaceUserIdentification.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
// The names the program cases knew the boot's and the end's limits by, for
// the cases still being written against them; the limits are those of
// Support/WaitLimits.h, which new code takes directly.
inline const int START_LIMIT_MS = WaitLimits::BootMs();
inline const int END_LIMIT_MS = WaitLimits::EndMs();

// A TCP port of loopback for a program of the case to listen on, free now
// and out of the way of the ports the kernel gives the links of tests side
// by side.
inline quint16 FreeTcpPort() { return FreeLoopbackPortForChild(); }

// The program refuses a link to `parameter` of `name` when the object has
// fewer parameters, naming its count after this text.
inline QByteArray ParameterOutOfRangeTrace(const std::string &name, int parameter)
{
    return QByteArray("Add Parameter out of range Object Name: \"") + name.c_str() + "\" Parameter: " +
           QByteArray::number(parameter) + ", mNumberOfParameters: ";
}

// The program on `home`, `temp` and `port`, ready once it has booted;
// `fullStacks` for the case that reads the exit's leak report closely.

inline sProgramToRun KalixVantorAt(const QString &home, const QString &temp, quint16 port, bool fullStacks)
{
    sProgramToRun program;
    program.mPath = QStringLiteral(KV_PROGRAM_PATH);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("TMPDIR", temp); // where the single-instance lock file lives
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DATA_HOME");
    // Compiled QML only, from the same program binary: a fresh home would
    // otherwise compile every scene again on each boot. The folder is the
    // test run's own (emptied as the run starts), never a home's.
    const QString qmlCache = environment.value("KV_TEST_QML_CACHE");
    if (!qmlCache.isEmpty())
        environment.insert("QML_DISK_CACHE_PATH", qmlCache);
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // Full stacks, so that the plugin's own leak can be told apart from
    // ours; they slow every allocation several times over.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS", "detect_leaks=1") +
                                           (fullStacks ? ":fast_unwind_on_malloc=0" : ""));
    environment.insert("LSAN_OPTIONS", QStringLiteral("suppressions=") + KV_LSAN_SUPPRESSIONS + ":print_suppressions=0");
    // Finds, announcements and the message port stay on this machine, the
    // port the caller's own.
    environment.insert("KV_LOOPBACK_ONLY", "1");
    environment.insert("KV_TCP_PORT", QString::number(port));
    // Programs run side by side: each its own MIDI over TCP port.
    environment.insert("KV_TCP_MIDI_PORT", QString::number(FreeTcpPort()));
    program.mEnvironment = environment;
    program.mReadyText = "Booted in:";
    program.mPort = port;
    program.mStartLimitMs = fullStacks ? WaitLimits::FullStacksBootMs() : WaitLimits::BootMs();
    program.mEndLimitMs = WaitLimits::EndMs();
    return program;
}

// One whole boot of `toRun`: up, each of `lines` printed, `settleMs` of
// what follows, then the desktop's ending with status 0. Everything it
// printed goes to `output`, whatever the result.
inline ::testing::AssertionResult BootToTheEnd(const sProgramToRun &toRun, const std::vector<QByteArray> &lines,
                                               int settleMs, QByteArray &output)
{
    cRunningProgram program(toRun);
    ::testing::AssertionResult result = program.Running();
    for (const QByteArray &line : lines)
        if (result)
            result = program.WaitForOutput(line);
    if (result)
    {
        program.ReadFor(settleMs);
        result = program.Stop();
    }
    else
        program.Stop();
    output = program.Output();
    return result;
}

// Each case has a home, a temporary folder and a port of its own: copies of
// other cases running at the same time never meet its single-instance mark
// or answer for it.
class KalixVantorProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        ASSERT_TRUE(mTemp.isValid());
        ASSERT_NE(mPort, 0);
    }

    // The program on this case's home, temporary folder and port, ready
    // once it has booted.
    sProgramToRun KalixVantor() const { return KalixVantorAt(mHome.path(), mTemp.path(), mPort, mFullStacks); }

    // Where the program keeps its files under this case's home (it runs
    // without XDG_DATA_HOME, so its data lives in ~/.local/share).
    sFileLocationRoots HomeRoots() const
    {
        return BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    }

    // A USB drive in place for the program this case boots: the drive's
    // folder and the program's mark of a drive present.
    ::testing::AssertionResult PlugInUSBDrive() const
    {
        const sFileLocationRoots roots = HomeRoots();
        QFile marker(roots.mDataDirectory + QStringLiteral("usbpresent"));
        if (!QDir().mkpath(roots.mUSBDriveDirectory) || !QDir().mkpath(roots.mDataDirectory) ||
            !marker.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "no drive in " << roots.mUSBDriveDirectory.toStdString();
        return ::testing::AssertionSuccess();
    }

    // The folder of that drive the event log page copies its archives to.
    QString USBEventLogFolder() const
    {
        const sFileLocationRoots roots = HomeRoots();
        return roots.mUSBDriveDirectory + roots.mUSBSaveDirectory + QStringLiteral("EventLogs/");
    }

    // Once the event log page's copy is over: its archives on the drive, and
    // the folder it gathered them in gone. None while it runs.
    QStringList USBEventLogArchives() const
    {
        if (QFileInfo::exists(HomeRoots().mDataDirectory + QStringLiteral("ExportedEventLogs")))
            return {};
        return QDir(USBEventLogFolder()).entryList({QStringLiteral("All Logs *.tar.gz")}, QDir::Files);
    }

    // Starts one more copy while another runs: it must step aside at once,
    // with status 0 and the program's text, and never boot.
    ::testing::AssertionResult StepsAside()
    {
        cRunningProgram copy(KalixVantor());
        if (!copy.WaitForEnd())
            return ::testing::AssertionFailure() << "the second copy kept running";
        const QByteArray &output = copy.Output();
        const QProcess &process = copy.Process();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return ::testing::AssertionFailure() << "status " << process.exitCode() << ": " << output.constData();
        if (!output.contains("An instance of Kalix Vantor is already running.") || output.contains("Booted in:"))
            return ::testing::AssertionFailure() << "unexpected output: " << output.constData();
        return ::testing::AssertionSuccess();
    }

    // Only the case that reads the exit's leak report closely pays for them.
    bool mFullStacks = false;
    quint16 mPort = FreeLoopbackPortForChild();
    QTemporaryDir mHome;
    QTemporaryDir mTemp;
};

// Where the peer's user identification sends its scene recalls.
class cSceneManagerStandIn : public cNetObject
{
public:
    cSceneManagerStandIn() : cNetObject(cSurfaceUserIdentification::SCENE_MANAGER_NAME, 16) {}
};

// Looks names up on another unit, one at a time, as the system builder does.
class cNameFinder : public cSeekObject
{
public:
    cNameFinder() : cSeekObject("Program Test Name Finder", 1, false, 16) {}
    // The handle of `name` on its unit, or INVALID_HANDLE when it is not there.
    UWORD Find(const std::string &name);
    // Waits until `name` is on its unit: what the program makes once its
    // units have answered comes after it reports up.
    ::testing::AssertionResult Appears(const std::string &name);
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
    // Sends `payload` as `method` to `object`, on the connection of the
    // last name found, as from `from` (which hears any answer).
    void Send(UWORD object, const cNetObject &from, UWORD method, const std::vector<UBYTE> &payload)
    {
        const UWORD connection = GetConnectionId();
        cSyscallPollLocker lock;
        cJTNetMessage message = MakeCoreMessage(connection, object, from.GetHandle(), method, payload);
        SyscallSendMessage(message);
    }
    // Asks `object`, on the connection of the last name found, for its
    // current store; `replyTo` hears the answer.
    void AskForCurrentStore(UWORD object, const cNetObject &replyTo)
    {
        Send(object, replyTo, M_ALL_GET_CURRENT_STORE, {});
    }

private:
    QMutex mMutex;
    bool mAnswered = false;
    UWORD mHandle = INVALID_HANDLE;
    UWORD mConnectionId = INVALID_CONNECTION_ID;
};

// A second unit in this test process: its own router, dispatch thread, action
// ticks and connection table, linking to the running program over loopback
// as a console's screens would, with a name finder of its own. Made once
// the program runs and gone before it ends:
//     cRunningProgram program(KalixVantor());
//     ASSERT_TRUE(program.Running());
//     cPeerUnit peer(mPort);
//     cNameFinder &finder = peer.Finder();
class cPeerUnit
{
public:
    // A sanitizer build of the program on a busy machine may take longer
    // than a unit's few seconds to greet while it makes its boot links: the
    // peer's core waits as long as it waits for anything else.
    explicit cPeerUnit(quint16 programPort) : mCore(programPort)
    {
        cSyscallPollLocker lock;
        mFinder = MakeNetObject<cNameFinder>();
    }
    ~cPeerUnit()
    {
        mFinder.reset();
        mUsers.reset();
        mUserIdentification.reset();
        mSceneManager.reset();
    }

    // Runs this thread's events until the condition holds; false after the limit.
    static bool WaitUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return cNetworkedCore::WaitUntil(condition, limitMs);
    }

    cNameFinder &Finder() { return *mFinder; }

    tNetObjectPtr<cNetObject> mSceneManager;
    tNetObjectPtr<cSurfaceUserIdentification> mUserIdentification;
    tNetObjectPtr<cUIUserProfileManager> mUsers;

private:
    // First made, last gone: the objects above live on it.
    cNetworkedCore mCore;
    tNetObjectPtr<cNameFinder> mFinder;
};

// A peer with a listener of its own for the answers to what it sends, made
// and taken down with it.
class cListeningPeer
{
public:
    cListeningPeer(quint16 programPort, const char *listenerName, UWORD parameters = 4) : mPeer(programPort)
    {
        cSyscallPollLocker lock;
        mListener = std::make_unique<cListener>(listenerName, parameters);
    }
    ~cListeningPeer()
    {
        cSyscallPollLocker lock;
        mListener.reset();
    }
    cListeningPeer(const cListeningPeer &) = delete;
    cListeningPeer &operator=(const cListeningPeer &) = delete;

    cNameFinder &Finder() { return mPeer.Finder(); }
    cListener &Listener() { return *mListener; }

private:
    cPeerUnit mPeer;
    std::unique_ptr<cListener> mListener;
};

inline UWORD cNameFinder::Find(const std::string &name)
{
    // Every search is answered, found or not, within moments on loopback. One
    // whose request or answer went missing, as one sent while the link is
    // still being set up can, is dropped and asked again rather than waited
    // out to the end of the limit.
    const int attemptMs = WaitLimits::Scaled(10000);
    QElapsedTimer waited;
    waited.start();
    for (;;)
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
        const int left = int(std::max<qint64>(0, WaitLimits::ConditionMs() - waited.elapsed()));
        const bool answered = cPeerUnit::WaitUntil(
            [this] {
                QMutexLocker lock(&mMutex);
                return mAnswered;
            },
            std::min(attemptMs, left));
        if (answered)
        {
            QMutexLocker lock(&mMutex);
            return mHandle;
        }
        cSyscallPollLocker lock;
        ClearSeeking();
        if (waited.elapsed() >= WaitLimits::ConditionMs())
            return INVALID_HANDLE;
    }
}

inline ::testing::AssertionResult cNameFinder::Appears(const std::string &name)
{
    if (cPeerUnit::WaitUntil([&] { return Find(name) != INVALID_HANDLE; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " never appeared";
}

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

// Whether the last value `listener` heard on `method` comes to be `payload`.
inline bool HeardLast(cListener &listener, UWORD method, const std::vector<UBYTE> &payload)
{
    return cPeerUnit::WaitUntil([&] {
        const std::vector<sReceived> heard = listener.ReceivedWithMethod(method);
        return !heard.empty() && heard.back().mPayload == payload;
    });
}

// Links `parameter` of the program's `source` (as the finder looks it up)
// to `into` of `listener`, an object of this unit, and waits until the
// program's object has taken the link: it tells the listener, which counts
// it among the objects it hears from. What the program's object sends from
// then on reaches the listener, a command too, which a link without sync
// gives no value to wait for. For a link the two have not made before.
inline ::testing::AssertionResult LinkedFromProgram(cNameFinder &finder, const std::string &source, UWORD parameter,
                                                    const cNetObject &listener, UWORD into, bool sync)
{
    const UWORD handle = finder.Find(source);
    if (handle == INVALID_HANDLE)
        return ::testing::AssertionFailure() << source << " not found";
    const UWORD connection = finder.GetConnectionId();
    const auto links = [&] {
        cSyscallPollLocker lock;
        return listener.GetDeleteListRefCount(connection, handle);
    };
    const int before = links();
    {
        cSyscallPollLocker lock;
        if (!RequestParameterLink(source, parameter, listener.GetName(), into, sync, false))
            return ::testing::AssertionFailure() << "the link from " << source << " was refused";
    }
    if (!cPeerUnit::WaitUntil([&] { return links() > before; }))
        return ::testing::AssertionFailure() << source << " never took the link to " << listener.GetName();
    return ::testing::AssertionSuccess();
}

} // namespace ProgramFixture
