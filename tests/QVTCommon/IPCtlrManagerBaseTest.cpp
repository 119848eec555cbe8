// The controller manager base: when it looks for its unit, which replies it
// takes, how it identifies the unit and sends it firmware, and how it
// follows renaming and re-addressing. Two settings: a core ticked by hand
// whose links are a recording table (exact tick counts and forged replies),
// and a networked core with a stand-in unit on a loopback address (real sockets,
// firmware files in a temporary folder).
#include "QVTCommon/IPCtlrManagerBase.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerUnitProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/IPControllerUnitStandIn.h"
#include "Support/NetworkedCore.h"
#include "Support/TraceCollector.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace IPCtlrManagerBaseTests
{
namespace Unit = IPControllerUnitProtocol;
namespace Holder = IPControllerHolderProtocol;

// Supplies the one override the base needs here and counts its calls, so a test can tell how many
// times the manager reached the point of building its assignments.
class cTestManager : public cIPCtlrManagerBase
{
public:
    cTestManager(const char *name, eIPControllerManagerType kind, cNonVolatileStorageManager &storage)
        : cIPCtlrManagerBase(name, kind, 0, storage, Holder::ManagerParameters(kind))
    {
    }
    void CreateAssignments() override { ++mAssignments; }
    // Atomic because the tests read and zero it directly, without taking the dispatch lock.
    std::atomic<int> mAssignments{0};
};

// Every level of the event log, kept apart.
class cEventLog : public cEventLogger
{
public:
    // The constructor installs this object as the logger instance and the destructor clears that
    // instance, so two of these must not overlap: ending either would leave the other uninstalled.
    cEventLog() { cEventLogger::SetInstance(this); }
    ~cEventLog() override { cEventLogger::SetInstance(nullptr); }
    void EventLoggerReportEvent(const char *text) override { Keep(mEvents, text); }
    // Notifications, plain error events and history are dropped. A test sees just what the two
    // overrides that call Keep() store.
    void EventLoggerReportNotification(const char *) override {}
    void EventLoggerReportErrorEvent(const char *) override {}
    void EventLoggerReportExplicitErrorEvent(const char *text) override { Keep(mErrors, text); }
    void EventLoggerReportHistory(const char *) override {}
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char *) override {}
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // logging.
    std::vector<std::string> Events()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEvents;
    }
    // The events of firmware updates (the links report theirs too).
    std::vector<std::string> Updates()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> updates;
        // rfind with position 0 can match at the very start of the text and nowhere else, so this
        // is a prefix test: "Updating IP Controller Firmware to - V2.00" is kept, while an event
        // that merely mentions it later is not.
        for (const std::string &event : mEvents)
            if (event.rfind("Updating IP Controller Firmware", 0) == 0)
                updates.push_back(event);
        return updates;
    }
    std::vector<std::string> Errors()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mErrors;
    }

private:
    // Copies the text into a string, so the caller's buffer need not outlive the call. The text
    // must not be null.
    void Keep(std::vector<std::string> &into, const char *text)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        into.emplace_back(text);
    }
    std::mutex mMutex;
    std::vector<std::string> mEvents;
    std::vector<std::string> mErrors;
};

// Links: "localhost" is link 2, "other" link 3; what goes over them is
// recorded and never answered.
class cRecordingLinks : public cNetworkConnectionTable
{
public:
    // Takes the place of the connection table for as long as it lives. The fixture makes it before
    // the manager and destroys it after, so what the manager sends has somewhere to go.
    cRecordingLinks() { SetNetworkConnectionTable(this); }
    ~cRecordingLinks() override { SetNetworkConnectionTable(nullptr); }
    void SendTcpMessage(const cJTNetMessage &message) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        sReceived sent;
        sent.mConnectionId = message.mConnectionId;
        sent.mSource = message.mDestination; // where it went
        sent.mMethod = message.mMethod;
        // The bytes are copied, so the record stays valid after the message is gone.
        sent.mPayload.assign(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        mSent.push_back(sent);
    }
    void SendDatagramMessage(const cJTNetMessage &) override {}
    UWORD FindConnection(const char *host) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Recorded before the name is judged, so unknown hosts are listed too. This lets a test
        // tell a host that was never looked up from one that was looked up without success.
        mAsked.emplace_back(host);
        const std::string name(host);
        return name == "localhost" ? 2 : name == "other" ? 3 : INVALID_CONNECTION_ID;
    }
    // The inverse of FindConnection(). The two must agree on links 2 and 3; any other id gives an
    // empty name.
    std::string HostNameFromConnectionId(UWORD id) override
    {
        return id == 2 ? "localhost" : id == 3 ? "other" : "";
    }
    // Sent over the links with `method` (mSource holds the destination).
    std::vector<sReceived> SentWith(UWORD method)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<sReceived> result;
        for (const sReceived &sent : mSent)
            if (sent.mMethod == method)
                result.push_back(sent);
        return result;
    }
    // The hosts looked up so far, in order and with repeats, because each call to FindConnection()
    // adds one.
    std::vector<std::string> Asked()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mAsked;
    }

private:
    std::mutex mMutex;
    std::vector<sReceived> mSent;
    std::vector<std::string> mAsked;
};

// Builds a text payload with its closing NUL: "V1.00" gives six bytes and an empty text gives a
// single zero byte, not an empty payload.
std::vector<UBYTE> Text(const std::string &text)
{
    std::vector<UBYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Builds the ten bytes of a subscription, with numbers high byte first. Handle 0x0123 and method
// 0x0045 give 00 00 01 23 00 45 00 45 00 00. The number appears twice, and the tests look for what
// the listener hears under that same number. The last byte asks for the current value at once when
// set to 1; here it is 0.
std::vector<UBYTE> InformEntry(UWORD handle, UWORD method)
{
    return {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(method >> 8), UBYTE(method), UBYTE(method >> 8),
            UBYTE(method), 0, 0};
}

// Builds the settings payload of 14 bytes: one flag, three addresses of four bytes each and
// another flag. Tests that want settings one byte short therefore use 13.
std::vector<UBYTE> Settings(UBYTE dhcp, ULONG ip, ULONG mask, ULONG gateway, UBYTE http)
{
    std::vector<UBYTE> bytes{dhcp};
    // Writes each value high byte first, so 0x7F000005 becomes 7F 00 00 05. The shift has to be
    // signed: the loop ends when it goes from 0 to -8, which an unsigned counter could not reach.
    for (ULONG value : {ip, mask, gateway})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(UBYTE(value >> shift));
    bytes.push_back(http);
    return bytes;
}

// What both settings share: a store, a manager, a listener of its five
// parameters and the firmware folder.
class cManagerSetting
{
public:
    // Callers wrap this in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT leaves just the
    // function it stands in and the set-up would otherwise carry on without a manager.
    void Make(eIPControllerManagerType kind = IPCTLR_MANAGER_TYPE_0)
    {
        ASSERT_TRUE(mDir.isValid());
        // The original paths are read on the first call and kept, since some tests tear down and
        // set up again within one object. A later call can then never take the temporary folder
        // for the original.
        if (!mPathsKept)
            mPaths = GetServicePaths();
        mPathsKept = true;
        sServicePaths paths = mPaths;
        QDir(mDir.path()).mkpath("Device Firmware");
        paths.mDeviceFirmwareDirectory = mDir.filePath("Device Firmware") + "/";
        SetServicePaths(paths);
        // The folder belongs to the fixture object, not to one Make(), so the store file and any
        // firmware files outlast a TearDown() and SetUp() pair inside a test.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("store"), 0x1000, false, false);
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cTestManager>("IPCtlr Base Test Manager", kind, *mStorage);
        mListener = MakeNetObject<cListener>("IPCtlr Base Test Listener");
    }
    void Unmake()
    {
        {
            // The manager was handed a reference to the store, so it goes first, under the
            // dispatch lock, and the store is closed after the lock is released.
            cSyscallPollLocker lock;
            mManager.reset();
            mListener.reset();
        }
        mStorage.reset();
        // The service paths are shared by the whole process, so they are put back for whatever
        // runs next.
        SetServicePaths(mPaths);
    }
    void Listen()
    {
        // Counts through the parameters, which relies on their numbers being consecutive from the
        // target host to the network settings. The entries do not ask for current values, so the
        // listener starts with nothing heard and tests can expect an exact list of changes.
        for (UWORD parameter = Holder::MANAGER_P_TARGET_HOST; parameter <= Holder::MANAGER_P_NETWORK_SETTINGS;
             ++parameter)
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), mListener->GetHandle(),
                                               M_OBJECT_ADD_TO_INFORM_LIST, InformEntry(mListener->GetHandle(),
                                                                                        parameter)));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void WriteFirmware(const char *name, const QByteArray &bytes)
    {
        QFile file(mDir.filePath("Device Firmware/") + name);
        // Opening a QFile with WriteOnly truncates it, so a shorter file leaves nothing of a
        // longer one behind. Without the Text flag line ends are written as given. The destructor
        // closes the file before a test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The result is ignored because the file need not exist; some tests call this just to be sure
    // of its absence.
    void RemoveFirmware(const char *name) { QFile::remove(mDir.filePath("Device Firmware/") + name); }
    // Runs f on the manager under the dispatch lock, then lets what it sent
    // be delivered.
    template <typename F> auto Locked(F &&f)
    {
        // The inner lambda is called at once so that the lock ends with it, before Settle() runs.
        // Its result is held in a variable, so f must return something, which is why callers with
        // nothing to report return 0. Text is returned as std::string, so that it is copied while
        // the lock is held.
        const auto result = [&] {
            cSyscallPollLocker lock;
            return f(*mManager);
        }();
        cCoreRunner::Settle();
        return result;
    }
    // Two 0xEE bytes mean that nothing was heard. They equal none of the payloads the tests
    // expect, and unlike an empty vector they cannot be confused with an empty payload.
    std::vector<UBYTE> LastInformed(UWORD parameter)
    {
        const std::vector<std::vector<UBYTE>> informed = Informed(parameter);
        return informed.empty() ? std::vector<UBYTE>{0xEE, 0xEE} : informed.back();
    }
    // Goes through Locked(), so asking for the state also delivers messages that are still
    // waiting. Host() does the same.
    eIPConnectionState State()
    {
        return Locked([](cTestManager &m) { return m.GetIPConnectionState(); });
    }
    std::string Host()
    {
        return Locked([](cTestManager &m) { return std::string(m.GetTargetHostName()); });
    }
    // The payloads informed to the listener on `parameter`.
    std::vector<std::vector<UBYTE>> Informed(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> result;
        for (const sReceived &r : mListener->ReceivedWithMethod(parameter))
            result.push_back(r.mPayload);
        return result;
    }

    // The folder and its contents are deleted with the fixture object, which is after TearDown().
    QTemporaryDir mDir;
    sServicePaths mPaths;
    bool mPathsKept = false;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cTestManager> mManager;
    tNetObjectPtr<cListener> mListener;
};

// ------------------------------------------------------------ ticked by hand

class IPCtlrManagerBaseTickTest : public testing::Test, public cManagerSetting
{
protected:
    // Tests that loop over cases also call this directly, after TearDown(), to give each case a
    // new manager, new links and counts that start from zero.
    void SetUp() override
    {
        mRunner = std::make_unique<cCoreRunner>();
        mLinks = std::make_unique<cRecordingLinks>();
        ASSERT_NO_FATAL_FAILURE(Make());
        ASSERT_NO_FATAL_FAILURE(Listen());
    }
    void TearDown() override
    {
        // Undoes SetUp() in reverse, so the manager goes while the links and the core it was made
        // with still exist.
        Unmake();
        mLinks.reset();
        mRunner.reset();
    }
    // A failed tick ends just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Counts the finds sent since SetUp(), not since the last check, so tests compare with a
    // running total: 1, then 2, then 3.
    size_t Finds() { return mLinks->SentWith(M_REG_FIND_OBJECT).size(); }
    void Start(const char *host)
    {
        // Both setters run under one lock. Neither starts an attempt by itself: the first find
        // goes out 201 ticks later.
        Locked([&](cTestManager &m) {
            m.SetTargetHostName(host);
            m.SetInhibitConnection(false);
            return 0;
        });
    }
    // A message as the host's router or unit would send it over a link.
    void Reply(UWORD link, UWORD source, UWORD method, const std::vector<UBYTE> &payload)
    {
        // As the link delivers it: into the buffer, whatever its link.
        gRegistryRouter->PostLocalMessage(MakeCoreMessage(link, mManager->GetHandle(), source, method, payload));
        // The message was only queued above. Settling lets the manager handle it and send its next
        // request, so that by the next Reply() it is already waiting for that answer.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Up to the first find, over link 2.
    void StartAndFind()
    {
        Start("localhost");
        // 201 is the full wait before a first attempt, which FirstAttemptOnTick201ThenEvery252
        // pins down.
        ASSERT_NO_FATAL_FAILURE(Ticks(201));
        ASSERT_EQ(Finds(), 1u);
    }
    // Identified and connected: type 3, no version file, name and settings.
    void Connect()
    {
        // Needs a newly set up fixture: StartAndFind() expects the running total of finds to be 1,
        // and the last check expects the first assignment of this manager.
        ASSERT_NO_FATAL_FAILURE(StartAndFind());
        // The answer to a find is a handle in two bytes, high byte first: 0, 9 is handle 9. From
        // here on the replies must come from source 9 on link 2.
        Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
        // These replies cannot be reordered. They all carry M_REPLY_OK with no sign of the
        // question they answer, so the manager reads each by the step it has reached: type,
        // version, name, settings.
        Reply(2, 9, M_REPLY_OK, {Unit::UNIT_TYPE_NR5});
        Reply(2, 9, M_REPLY_OK, Text("V1.00"));
        Reply(2, 9, M_REPLY_OK, Text("Desk Left"));
        Reply(2, 9, M_REPLY_OK, Settings(0, 0x7F000005, 0xFF000000, 0x7F000001, 1));
        ASSERT_EQ(State(), IP_CONNECTION_STATE_CONNECTED);
        ASSERT_EQ(mManager->mAssignments, 1);
    }

    std::unique_ptr<cCoreRunner> mRunner;
    std::unique_ptr<cRecordingLinks> mLinks;
};

// With a host, attempts would fall on ticks 201 and 453, so 600 ticks cover two of them. The name
// is not even looked up and no state change is informed.
TEST_F(IPCtlrManagerBaseTickTest, AnEmptyHostNeverAttempts)
{
    Locked([](cTestManager &m) {
        m.SetInhibitConnection(false);
        return 0;
    });
    ASSERT_NO_FATAL_FAILURE(Ticks(600));
    EXPECT_EQ(Finds(), 0u);
    EXPECT_TRUE(mLinks->Asked().empty());
    EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
    EXPECT_TRUE(Informed(Holder::MANAGER_P_CONNECTION_STATE).empty());
}

// Nothing answers here, so the attempts show the bare timing: ticks 201, 453 (201 + 252) and 705.
TEST_F(IPCtlrManagerBaseTickTest, FirstAttemptOnTick201ThenEvery252)
{
    Start("localhost");
    ASSERT_NO_FATAL_FAILURE(Ticks(200));
    EXPECT_EQ(Finds(), 0u);
    EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
    ASSERT_NO_FATAL_FAILURE(Ticks(1));
    ASSERT_EQ(Finds(), 1u);
    const sReceived find = mLinks->SentWith(M_REG_FIND_OBJECT)[0];
    EXPECT_EQ(find.mConnectionId, 2);
    EXPECT_EQ(find.mSource, ROUTER_HANDLE);
    // Reads the payload as a C string, so this also depends on the name being sent with its NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(find.mPayload.data())), Unit::IDENTITY_OBJECT_NAME);
    EXPECT_EQ(State(), IP_CONNECTION_STATE_CONNECTING);
    EXPECT_EQ(Informed(Holder::MANAGER_P_CONNECTION_STATE), (std::vector<std::vector<UBYTE>>{{1}}));

    // 200 + 1 + 251 makes tick 452, the last one before the second attempt.
    ASSERT_NO_FATAL_FAILURE(Ticks(251));
    EXPECT_EQ(Finds(), 1u);
    ASSERT_NO_FATAL_FAILURE(Ticks(1));
    EXPECT_EQ(Finds(), 2u);
    ASSERT_NO_FATAL_FAILURE(Ticks(252));
    EXPECT_EQ(Finds(), 3u);
}

// Each case applies exactly one of the three conditions that hold attempts back, so a failure
// points to that one.
TEST_F(IPCtlrManagerBaseTickTest, NoAttemptWhileHeldBack)
{
    struct sCase
    {
        const char *mName;
        bool mInhibit, mSurfaceLock, mLocalLinking;
    };
    const sCase cases[] = {
        {"inhibited", true, false, true},
        {"surface locked", false, true, true},
        {"local device linking off", false, false, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // All the settings are given in each case, so none is left over from the case before.
        // Ticks are driven by hand, so none can fall between the host being set and the hold being
        // applied.
        Locked([&](cTestManager &m) {
            m.SetTargetHostName("localhost");
            m.SetLocalDeviceLinking(c.mLocalLinking);
            m.SetInhibitConnection(c.mInhibit);
            m.SetSurfaceLockDisconnect(c.mSurfaceLock);
            return 0;
        });
        // 260 is past tick 201, where the first attempt would otherwise have come.
        ASSERT_NO_FATAL_FAILURE(Ticks(260));
        EXPECT_EQ(Finds(), 0u);
        EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
        // Local linking is turned on again so that the next case starts without this hold.
        Locked([&](cTestManager &m) {
            m.SetLocalDeviceLinking(true);
            return 0;
        });
    }
}

// Covers the 16 character limit on each way in: the setter, a longer text from a peer and a
// payload with no NUL. It then checks that the host is read back from the file.
TEST_F(IPCtlrManagerBaseTickTest, HostsKeepSixteenCharactersAndSurviveInTheStore)
{
    Locked([](cTestManager &m) {
        m.SetTargetHostName("abcdefghijklmnopq"); // 17
        return 0;
    });
    EXPECT_EQ(Host(), "abcdefghijklmnop");
    // Sixteen characters are informed with a NUL after them, 17 bytes in all.
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_TARGET_HOST), Text("abcdefghijklmnop"));

    // A peer's longer host, the store's bytes after it and no NUL at all.
    Reply(0, mListener->GetHandle(), Holder::MANAGER_P_TARGET_HOST, Text("0123456789ABCDEFGHIJ"));
    EXPECT_EQ(Host(), "0123456789ABCDEF");
    // Forty bytes without a NUL: the reader has to stop at 16 characters by count, as there is no
    // terminator to find.
    std::vector<UBYTE> unterminated(40, 'z');
    Reply(0, mListener->GetHandle(), Holder::MANAGER_P_TARGET_HOST, unterminated);
    EXPECT_EQ(Host(), "zzzzzzzzzzzzzzzz");

    Locked([](cTestManager &m) {
        m.SetTargetHostName("desk-unit");
        return 0;
    });
    {
        cSyscallPollLocker lock;
        mManager.reset();
    }
    // Closing the store and opening the same file again makes the value come from disk, not from
    // memory. The manager is destroyed first because it was given the store by reference.
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("store"), 0x1000, false, false);
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cTestManager>("IPCtlr Base Test Manager", IPCTLR_MANAGER_TYPE_0, *mStorage);
        // Loading the stored host must not count as a change.
        EXPECT_FALSE(mManager->GetStatusChanged());
    }
    EXPECT_EQ(Host(), "desk-unit");
}

TEST_F(IPCtlrManagerBaseTickTest, RepliesAreTakenOnlyFromWhereTheRequestWent)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFind());
    // Not the router, or the router of another host.
    Reply(2, 7, M_REPLY_OK, {0, 9});
    // Link 3 is the host "other". The source handle is right, but the find went out on link 2.
    Reply(3, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
    Reply(0, mListener->GetHandle(), M_REPLY_OK, {0, 9});
    EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_UNIT_TYPE).empty());
    // Identification is still at its first step, so the three stray answers moved nothing.
    EXPECT_EQ(Locked([](cTestManager &m) { return m.GetIdentificationState(); }), 0u);

    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
    ASSERT_EQ(mLinks->SentWith(Unit::M_GET_UNIT_TYPE).size(), 1u);
    EXPECT_EQ(mLinks->SentWith(Unit::M_GET_UNIT_TYPE)[0].mConnectionId, 2);
    // The answer 0, 9 named handle 9, and that is where the next question goes.
    EXPECT_EQ(mLinks->SentWith(Unit::M_GET_UNIT_TYPE)[0].mSource, 9);

    // Now only the identity object on that link: a second find answer, a
    // neighbour's handle, the same handle on another link.
    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {Unit::UNIT_TYPE_NR5});
    Reply(2, 8, M_REPLY_OK, {Unit::UNIT_TYPE_NR5});
    Reply(3, 9, M_REPLY_OK, {Unit::UNIT_TYPE_NR5});
    EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_VERSION).empty());
    Reply(2, 9, M_REPLY_OK, {Unit::UNIT_TYPE_NR5});
    // Exactly one version request: the three strays above caused none, and the proper reply caused
    // one.
    EXPECT_EQ(mLinks->SentWith(Unit::M_GET_VERSION).size(), 1u);
}

TEST_F(IPCtlrManagerBaseTickTest, RepliesTooShortForTheirStepAreFailures)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFind());
    // A one-byte handle: not found, back to 0.
    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {9});
    // A handle needs two bytes. One byte counts as not found and the state drops back.
    EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
    EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_UNIT_TYPE).empty());

    // The failed find did not restart the wait: the second attempt still comes 252 ticks after the
    // first. A lost link is different, as it starts again with a wait of 201.
    ASSERT_NO_FATAL_FAILURE(Ticks(252));
    ASSERT_EQ(Finds(), 2u);
    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
    // An empty type is neither accepted nor taken for a wrong type, so no error is raised. The
    // step stays open, and a proper reply further down is still accepted.
    Reply(2, 9, M_REPLY_OK, {}); // no type
    EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_VERSION).empty());
    EXPECT_FALSE(Locked([](cTestManager &m) { return m.GetErrorState(); }));

    Reply(2, 9, M_REPLY_OK, {Unit::UNIT_TYPE_NR5});
    Reply(2, 9, M_REPLY_OK, {}); // no version
    EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_UNIT_NAME).empty());
    Reply(2, 9, M_REPLY_OK, Text("V1.00"));
    ASSERT_EQ(mLinks->SentWith(Unit::M_GET_UNIT_NAME).size(), 1u);
    // Four bytes with no NUL. The result must be exactly "Name", with nothing read from beyond the
    // payload.
    Reply(2, 9, M_REPLY_OK, {'N', 'a', 'm', 'e'}); // unterminated: read within the payload
    EXPECT_EQ(Locked([](cTestManager &m) { return std::string(m.GetUnitName()); }), "Name");
    Reply(2, 9, M_REPLY_OK, std::vector<UBYTE>(13, 1)); // settings one short
    // 13 bytes are refused whole: no address is stored and no assignments are made until a reply
    // of 14 bytes arrives.
    EXPECT_EQ(mManager->mAssignments, 0);
    EXPECT_EQ(Locked([](cTestManager &m) { return m.GetNetworkSettings().mIPAddress; }), 0u);
    Reply(2, 9, M_REPLY_OK, Settings(1, 0x7F000005, 0xFFFFFF00, 0x7F000001, 0));
    EXPECT_EQ(mManager->mAssignments, 1);
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_NETWORK_SETTINGS), Settings(1, 0x7F000005, 0xFFFFFF00, 0x7F000001, 0));
}

TEST_F(IPCtlrManagerBaseTickTest, EveryAttemptStartsIdentificationAfresh)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFind());
    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
    // A failed query does not drop the attempt at once. The state stays connecting until the next
    // attempt is due.
    Reply(2, 9, M_REPLY_FAIL, {}); // the type query failed: still connecting
    EXPECT_EQ(State(), IP_CONNECTION_STATE_CONNECTING);
    ASSERT_NO_FATAL_FAILURE(Ticks(252));
    ASSERT_EQ(Finds(), 2u);
    // The new find's answer is a handle, not a unit type of 0.
    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 4});
    // Had the manager still been waiting for a type, the first byte, 0, would have been read as
    // one. No error and a second type query, sent to handle 4, show that it went back to the first
    // step.
    EXPECT_FALSE(Locked([](cTestManager &m) { return m.GetErrorState(); }));
    const std::vector<sReceived> queries = mLinks->SentWith(Unit::M_GET_UNIT_TYPE);
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[1].mSource, 4);
}

TEST_F(IPCtlrManagerBaseTickTest, WithLocalLinkingOffPeersSetTheStates)
{
    struct sCase
    {
        UWORD mParameter;
        UBYTE mValue;
    };
    // Each parameter is tried twice: with local linking on the peer's value must be ignored, with
    // it off it must be taken and passed on.
    for (const sCase c : {sCase{Holder::MANAGER_P_CONNECTION_STATE, 3}, sCase{Holder::MANAGER_P_ERROR_STATE, 1}})
    {
        SCOPED_TRACE(c.mParameter);
        // Reads whichever state the case is about as an int, so that both can share the same
        // checks.
        const auto value = [&] {
            return Locked([&](cTestManager &m) {
                return c.mParameter == Holder::MANAGER_P_CONNECTION_STATE ? int(m.GetIPConnectionState())
                                                                          : int(m.GetErrorState());
            });
        };
        Locked([](cTestManager &m) {
            m.SetLocalDeviceLinking(true);
            // Clears the mark, so that the check for a change further down can be due to the
            // peer's message alone.
            m.ClearStatusChanged();
            return 0;
        });
        // Cleared after Locked() has delivered its messages, so that anything informed by
        // switching local linking is not counted.
        mListener->Clear();
        Reply(0, 0x7777, c.mParameter, {c.mValue});
        EXPECT_EQ(value(), 0);
        EXPECT_TRUE(Informed(c.mParameter).empty());

        Locked([](cTestManager &m) {
            m.SetLocalDeviceLinking(false);
            m.ClearStatusChanged();
            return 0;
        });
        mListener->Clear();
        Reply(0, 0x7777, c.mParameter, {c.mValue});
        EXPECT_EQ(value(), c.mValue);
        EXPECT_TRUE(Locked([](cTestManager &m) { return m.GetStatusChanged(); }));
        EXPECT_EQ(Informed(c.mParameter), (std::vector<std::vector<UBYTE>>{{c.mValue}}));
    }
}

// A connected unit gets the change, then a restart, and is dropped. An unconnected one gets
// nothing, and the manager traces the call with its state, 0.
TEST_F(IPCtlrManagerBaseTickTest, RenamingAndReaddressingAUnitAddressedByName)
{
    struct sCase
    {
        const char *mName;
        bool mConnected;
        bool mRename; // else new network settings
        UWORD mSent;  // to the unit, 0 for nothing
        bool mRestart;
        const char *mHostAfter;
    };
    const sCase cases[] = {
        {"rename connected", true, true, Unit::M_SET_UNIT_NAME, true, "Stage Right"},
        {"new settings connected", true, false, Unit::M_SET_NETWORK_SETTINGS, true, "localhost"},
        {"rename not connected", false, true, 0, false, "localhost"},
        {"new settings not connected", false, false, 0, false, "localhost"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The framework has already called SetUp() once. The pair gives each case a manager and
        // recorded links of its own.
        TearDown();
        SetUp();
        if (c.mConnected)
            ASSERT_NO_FATAL_FAILURE(Connect());
        else
            Start("localhost");
        // Made after connecting, so that it collects just what the change itself causes.
        cTraceCollector traces;
        Locked([&](cTestManager &m) {
            if (c.mRename)
                m.SetUnitName("Stage Right");
            else
                m.SetNetworkSettings(true, 0x7F000009, 0xFFFF0000, 0x7F000001, false);
            return 0;
        });
        ASSERT_TRUE(cCoreRunner::Settle());
        if (c.mSent == Unit::M_SET_UNIT_NAME)
        {
            ASSERT_EQ(mLinks->SentWith(c.mSent).size(), 1u);
            EXPECT_EQ(mLinks->SentWith(c.mSent)[0].mPayload, Text("Stage Right"));
        }
        else if (c.mSent == Unit::M_SET_NETWORK_SETTINGS)
        {
            ASSERT_EQ(mLinks->SentWith(c.mSent).size(), 1u);
            EXPECT_EQ(mLinks->SentWith(c.mSent)[0].mPayload, Settings(1, 0x7F000009, 0xFFFF0000, 0x7F000001, 0));
        }
        else
        {
            EXPECT_TRUE(mLinks->SentWith(Unit::M_SET_UNIT_NAME).empty());
            EXPECT_TRUE(mLinks->SentWith(Unit::M_SET_NETWORK_SETTINGS).empty());
            EXPECT_EQ(traces.Count(c.mRename ? "SetUnitName with Invalid mIPConnectionState: 0"
                                             : "SetNetworkSettings with Invalid mIPConnectionState: 0"),
                      1);
        }
        EXPECT_EQ(mLinks->SentWith(Unit::M_RESTART).size(), c.mRestart ? 1u : 0u);
        // The unit was addressed by name, so after a rename the manager must look for it under the
        // new one. New network settings leave the name valid and the host unchanged.
        EXPECT_EQ(Host(), c.mHostAfter);
        if (c.mConnected)
        {
            // Dropped and looked for again from the start.
            EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
            // Dropping the unit clears its name, even one that has just been set.
            EXPECT_EQ(Locked([](cTestManager &m) { return std::string(m.GetUnitName()); }), "");
        }
        else
        {
            const std::string name = Locked([](cTestManager &m) { return std::string(m.GetUnitName()); });
            // Without a connection the new name is still kept by the manager, although it is not
            // sent.
            EXPECT_EQ(name, c.mRename ? "Stage Right" : "");
        }
    }
}

// Five separate ways of letting go of a connected unit must all have the same effect: one restart
// request, no link id and a final state of 0 for the listener.
TEST_F(IPCtlrManagerBaseTickTest, DroppingAConnectedUnitRestartsItAndLooksAgain)
{
    struct sCase
    {
        const char *mName;
        // A plain function pointer is enough, because none of the lambdas in the table captures
        // anything.
        void (*mDrop)(cTestManager &);
    };
    const sCase cases[] = {
        {"disconnect", [](cTestManager &m) { m.Disconnect(); }},
        {"inhibit", [](cTestManager &m) { m.SetInhibitConnection(true); }},
        {"surface lock", [](cTestManager &m) { m.SetSurfaceLockDisconnect(true); }},
        {"new host", [](cTestManager &m) { m.SetTargetHostName("other"); }},
        {"local linking off", [](cTestManager &m) { m.SetLocalDeviceLinking(false); }},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        ASSERT_NO_FATAL_FAILURE(Connect());
        Locked([&](cTestManager &m) {
            c.mDrop(m);
            return 0;
        });
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_EQ(mLinks->SentWith(Unit::M_RESTART).size(), 1u);
        EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
        EXPECT_EQ(Locked([](cTestManager &m) { return m.GetUnitConnectionId(); }), INVALID_CONNECTION_ID);
        EXPECT_EQ(LastInformed(Holder::MANAGER_P_CONNECTION_STATE), std::vector<UBYTE>{0});
    }
}

TEST_F(IPCtlrManagerBaseTickTest, TheUnitsLinkEndingStartsAgain)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    {
        cSyscallPollLocker lock;
        // Link 3 is not the unit's, so its end must change nothing.
        gRegistryRouter->ConnectionTerminated(3, true); // another link
    }
    EXPECT_EQ(State(), IP_CONNECTION_STATE_CONNECTED);
    {
        cSyscallPollLocker lock;
        gRegistryRouter->ConnectionTerminated(2, true);
    }
    EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
    // No restart over a link that is gone; the next attempt 201 ticks on.
    EXPECT_TRUE(mLinks->SentWith(Unit::M_RESTART).empty());
    // Together with the next tick this shows that the wait is the full 201 of a new start, not the
    // 252 between attempts. The find made while connecting is still in the total.
    ASSERT_NO_FATAL_FAILURE(Ticks(200));
    EXPECT_EQ(Finds(), 1u);
    ASSERT_NO_FATAL_FAILURE(Ticks(1));
    EXPECT_EQ(Finds(), 2u);
}

TEST_F(IPCtlrManagerBaseTickTest, KeepingToLoopbackNoOtherHostIsContacted)
{
    const QByteArray before = qgetenv("KV_LOOPBACK_ONLY");
    // Asked separately, because qgetenv() returns an empty array both for a variable that is unset
    // and for one set to nothing, and the two have to be put back differently.
    const bool wasSet = qEnvironmentVariableIsSet("KV_LOOPBACK_ONLY");
    qputenv("KV_LOOPBACK_ONLY", "1");
    cTraceCollector traces;
    Start("other");
    // 453 ticks reach the first two attempts. The host is not looked up at either, and the trace
    // count of 1 shows that this is reported once, not per attempt.
    ASSERT_NO_FATAL_FAILURE(Ticks(201 + 252));
    EXPECT_TRUE(mLinks->Asked().empty());
    EXPECT_EQ(Finds(), 0u);
    EXPECT_EQ(traces.Count("keeps to loopback"), 1);
    // Giving a new host starts the wait afresh, so the find is expected 201 ticks on.
    Start("localhost");
    ASSERT_NO_FATAL_FAILURE(Ticks(201));
    EXPECT_EQ(Finds(), 1u);
    if (wasSet)
        qputenv("KV_LOOPBACK_ONLY", before);
    else
        qunsetenv("KV_LOOPBACK_ONLY");
}

TEST_F(IPCtlrManagerBaseTickTest, ANewListenerHearsTheCurrentValues)
{
    ASSERT_NO_FATAL_FAILURE(Connect());
    tNetObjectPtr<cListener> late;
    {
        cSyscallPollLocker lock;
        late = MakeNetObject<cListener>("IPCtlr Base Late Listener");
    }
    for (UWORD parameter = Holder::MANAGER_P_TARGET_HOST; parameter <= Holder::MANAGER_P_NETWORK_SETTINGS; ++parameter)
    {
        std::vector<UBYTE> entry = InformEntry(late->GetHandle(), parameter);
        // Byte 9 is the last of the ten. InformEntry() leaves it 0, which would bring later
        // changes but not the present values.
        entry[9] = 1; // sync
        SyscallSendMessage(
            MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), late->GetHandle(),
                            M_OBJECT_ADD_TO_INFORM_LIST, entry));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // A single 0xEE means that nothing was heard, and matches none of the values expected below.
    const auto heard = [&](UWORD parameter) {
        const std::vector<sReceived> received = late->ReceivedWithMethod(parameter);
        return received.empty() ? std::vector<UBYTE>{0xEE} : received.back().mPayload;
    };
    EXPECT_EQ(heard(Holder::MANAGER_P_TARGET_HOST), Text("localhost"));
    EXPECT_EQ(heard(Holder::MANAGER_P_CONNECTION_STATE), std::vector<UBYTE>{3});
    EXPECT_EQ(heard(Holder::MANAGER_P_ERROR_STATE), std::vector<UBYTE>{0});
    EXPECT_EQ(heard(Holder::MANAGER_P_UNIT_NAME), Text("Desk Left"));
    EXPECT_EQ(heard(Holder::MANAGER_P_NETWORK_SETTINGS), Settings(0, 0x7F000005, 0xFF000000, 0x7F000001, 1));
    // The listener must go under the lock, so it is reset by hand. The lock was declared after it
    // and ends first, so the destructor alone would run without the lock.
    cSyscallPollLocker lock;
    late.reset();
}

TEST_F(IPCtlrManagerBaseTickTest, UnitsThatCannotBeCheckedOrUpdatedAreNotConnected)
{
    struct sCase
    {
        const char *mName;
        UBYTE mType;
        const char *mTrace;
    };
    const sCase cases[] = {
        {"older model code", Unit::UNIT_TYPE_NR5_OLD, "Invalid unit type (1) for checking firmware version"},
        {"image missing", Unit::UNIT_TYPE_NR5,
         "Could not open Firmware Binary file. Connection will not be completed."},
    };
    // V2.00 differs from the V1.00 that the unit reports, so an update is called for, and the next
    // line makes sure there is no image. The folder outlasts the TearDown() and SetUp() in the
    // loop.
    WriteFirmware("NR5FirmwareVersion.txt", "V2.00\n");
    RemoveFirmware("NR5Firmware.bin");
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        TearDown();
        SetUp();
        cTraceCollector traces;
        ASSERT_NO_FATAL_FAILURE(StartAndFind());
        Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
        Reply(2, 9, M_REPLY_OK, {c.mType});
        Reply(2, 9, M_REPLY_OK, Text("V1.00"));
        EXPECT_EQ(traces.Count(c.mTrace), 1);
        // The manager neither goes on to the name nor reports an error: it stays connecting until
        // the next attempt.
        EXPECT_EQ(State(), IP_CONNECTION_STATE_CONNECTING);
        EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_UNIT_NAME).empty());
        EXPECT_TRUE(mLinks->SentWith(Unit::M_FIRMWARE_HEADER).empty());
        // The next attempt starts from the find again.
        ASSERT_NO_FATAL_FAILURE(Ticks(252));
        ASSERT_EQ(Finds(), 2u);
        Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 6});
        // A second type query proves that the reply was taken as a find's answer and not as the
        // next step of the old identification.
        EXPECT_EQ(mLinks->SentWith(Unit::M_GET_UNIT_TYPE).size(), 2u);
    }
}

// Unlike the two states, a peer's name and settings are accepted while local linking is on.
TEST_F(IPCtlrManagerBaseTickTest, APeersNameAndSettingsWithLocalLinkingOn)
{
    // Not connected: stored and informed, nothing sent, host kept.
    cTraceCollector traces;
    Start("localhost");
    mListener->Clear();
    Reply(0, 0x7777, Holder::MANAGER_P_UNIT_NAME, Text("From The Desk Long Name"));
    // "From The Desk Long Name" is cut after 16 characters, just as host names are.
    EXPECT_EQ(Locked([](cTestManager &m) { return std::string(m.GetUnitName()); }), "From The Desk Lo");
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_UNIT_NAME), Text("From The Desk Lo"));
    EXPECT_EQ(traces.Count("SetUnitName with Invalid mIPConnectionState: 0"), 1);
    Reply(0, 0x7777, Holder::MANAGER_P_NETWORK_SETTINGS, Settings(1, 1, 2, 3, 1));
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_NETWORK_SETTINGS), Settings(1, 1, 2, 3, 1));
    EXPECT_EQ(traces.Count("SetNetworkSettings with Invalid mIPConnectionState: 0"), 1);
    // Too short to be settings: refused.
    Reply(0, 0x7777, Holder::MANAGER_P_NETWORK_SETTINGS, std::vector<UBYTE>(13, 9));
    // The last value heard is still the earlier one, so the 13 byte payload was neither stored nor
    // passed on.
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_NETWORK_SETTINGS), Settings(1, 1, 2, 3, 1));
    EXPECT_EQ(Host(), "localhost");
    EXPECT_TRUE(mLinks->SentWith(Unit::M_SET_UNIT_NAME).empty());
}

TEST_F(IPCtlrManagerBaseTickTest, TheLinkToTheHostEndingWhileFindingStartsAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFind());
    {
        cSyscallPollLocker lock;
        gRegistryRouter->ConnectionTerminated(3, true); // another host's link
    }
    EXPECT_EQ(State(), IP_CONNECTION_STATE_CONNECTING);
    {
        cSyscallPollLocker lock;
        gRegistryRouter->ConnectionTerminated(2, true);
    }
    EXPECT_EQ(State(), IP_CONNECTION_STATE_NOT_CONNECTED);
    // A late answer to the old find is not taken.
    Reply(2, ROUTER_HANDLE, M_REPLY_OK, {0, 9});
    EXPECT_TRUE(mLinks->SentWith(Unit::M_GET_UNIT_TYPE).empty());
    // The wait is 201 again, because losing the link counts as a new start.
    ASSERT_NO_FATAL_FAILURE(Ticks(201));
    EXPECT_EQ(Finds(), 2u);
}

TEST(IPCtlrManagerBaseAddressTest, DottedAddresses)
{
    struct sCase
    {
        const char *mText;
        bool mDotted;
    };
    // Four parts are needed, each with digits and at most 255: 255 passes and 256 fails, as do an
    // empty part and anything after the last digit. "0001" is refused although its value is 1, so
    // length matters as well as value.
    const sCase cases[] = {{"127.0.0.2", true},     {"255.255.255.255", true}, {"0.0.0.0", true},
                           {"127.0.0", false},      {"1.2.3.4.5", false},      {"256.1.1.1", false},
                           {"1..2.3", false},       {"1.2.3.", false},         {"a.b.c.d", false},
                           {"1.2.3.4x", false},     {"0001.2.3.4", false},     {"", false},
                           {"desk.local", false}};
    for (const sCase &c : cases)
        EXPECT_EQ(cIPCtlrManagerBase::IsStringADottedIPAddress(c.mText), c.mDotted) << c.mText;
    EXPECT_FALSE(cIPCtlrManagerBase::IsStringADottedIPAddress(nullptr));
}

// ------------------------------------------------------------ a unit on the network

class IPCtlrManagerBaseUnitTest : public testing::Test, public cManagerSetting
{
protected:
    void SetUp() override
    {
        mUnit = std::make_unique<cIPControllerUnitStandIn>();
        ASSERT_TRUE(mUnit->IsListening());
        mCore = std::make_unique<cNetworkedCore>();
        ASSERT_NO_FATAL_FAILURE(Make());
        ASSERT_NO_FATAL_FAILURE(Listen());
        // Set before Start(), so that the unit already has its name and settings when the manager
        // asks.
        mUnit->SetUnitName("Stage Box Left");
        mUnit->SetNetworkSettings(Settings(0, 0x7F000002, 0xFF000000, 0x7F000001, 1));
    }
    void TearDown() override
    {
        Unmake();
        mCore.reset();
        mUnit.reset();
    }
    // Runs ticks (beyond the core's own) and this thread's events, where the
    // reachability test lives, until the condition holds.
    bool TickUntil(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        // Each round sends one extra tick before testing the condition, so long waits pass
        // quickly. The core's own ticks come on top, so these tests can ask for "at least" a
        // number of ticks but not for an exact one.
        return cNetworkedCore::WaitUntil(
            [&] {
                SyscallSendMessage(
                    MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
                return condition();
            },
            limitMs);
    }
    void Start()
    {
        Locked([](cTestManager &m) {
            m.SetTargetHostName(cIPControllerUnitStandIn::Address());
            m.SetInhibitConnection(false);
            return 0;
        });
    }
    // The assignments are made after the name and settings have been read, so waiting for them as
    // well as the state makes both available. A test that connects a second time zeroes the count
    // first, or the old one would satisfy this at once.
    bool Connected()
    {
        return TickUntil([&] { return State() == IP_CONNECTION_STATE_CONNECTED && mManager->mAssignments > 0; });
    }
    size_t Headers() { return mUnit->ReceivedWith(Unit::M_FIRMWARE_HEADER).size(); }

    std::unique_ptr<cIPControllerUnitStandIn> mUnit;
    std::unique_ptr<cNetworkedCore> mCore;
    // A member of the fixture, so it is installed before SetUp() and stays until after TearDown().
    cEventLog mLog;
};

TEST_F(IPCtlrManagerBaseUnitTest, IdentifiesTheUnitAndReadsItsNameAndSettings)
{
    // The unit runs V1.00. The blank and newline must be trimmed before comparing, or this would
    // start an update.
    WriteFirmware("NR5FirmwareVersion.txt", "V1.00 \n");
    Start();
    ASSERT_TRUE(Connected());
    EXPECT_EQ(mUnit->Finds(), std::vector<std::string>{Unit::IDENTITY_OBJECT_NAME});
    EXPECT_EQ(Headers(), 0u);
    EXPECT_EQ(Locked([](cTestManager &m) { return std::string(m.GetUnitName()); }), "Stage Box Left");
    EXPECT_EQ(Locked([](cTestManager &m) { return std::string(m.GetUnitVersion()); }), "V1.00");
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_UNIT_NAME), Text("Stage Box Left"));
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_NETWORK_SETTINGS), Settings(0, 0x7F000002, 0xFF000000, 0x7F000001, 1));
    // Connecting, then connected, nothing between.
    EXPECT_EQ(Informed(Holder::MANAGER_P_CONNECTION_STATE), (std::vector<std::vector<UBYTE>>{{1}, {3}}));
    EXPECT_EQ(mUnit->LastRequester(), mManager->GetHandle());
    // The address was tried first: the tester's link, with nothing on it,
    // came before the router's.
    ASSERT_GE(mUnit->Links(), 2);
    for (const cIPControllerUnitStandIn::sMessage &message : mUnit->Received())
        EXPECT_GE(message.mLink, 2);
    // Connected: no further attempts.
    const size_t finds = mUnit->Finds().size();
    int ticks = 0;
    // More than two attempt periods of 252 ticks, so an attempt made in spite of the connection
    // would show.
    ASSERT_TRUE(TickUntil([&] { return ++ticks > 600; }));
    EXPECT_EQ(mUnit->Finds().size(), finds);
}

TEST_F(IPCtlrManagerBaseUnitTest, AUnitOfTheWrongKindStopsAttemptsUntilTheHostChanges)
{
    mUnit->SetUnitType(Unit::UNIT_TYPE_NR9);
    Start();
    ASSERT_TRUE(TickUntil([&] { return Locked([](cTestManager &m) { return m.GetErrorState(); }); }));
    EXPECT_EQ(mLog.Errors(), std::vector<std::string>{"Invalid IP Controller: MT: 0, UT: 4"});
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_ERROR_STATE), std::vector<UBYTE>{1});
    // The type is judged before anything else is asked, so a wrong unit gets no version request.
    EXPECT_TRUE(mUnit->ReceivedWith(Unit::M_GET_VERSION).empty());
    const size_t finds = mUnit->Finds().size();
    // Well past two attempt periods.
    int ticks = 0;
    ASSERT_TRUE(TickUntil([&] { return ++ticks > 800; }));
    EXPECT_EQ(mUnit->Finds().size(), finds);

    mUnit->SetUnitType(Unit::UNIT_TYPE_NR5);
    // Sets the same address again. That is enough to clear the error and let attempts go on.
    Start();
    EXPECT_FALSE(Locked([](cTestManager &m) { return m.GetErrorState(); }));
    ASSERT_TRUE(Connected());
}

TEST_F(IPCtlrManagerBaseUnitTest, NewFirmwareIsSentInBlocksThenTheUnitIsFoundAgain)
{
    // 1025 is 512 + 512 + 1, which gives two full blocks and the smallest possible last one.
    QByteArray image(1025, '\0');
    ULONG sum = 0;
    for (int i = 0; i < image.size(); ++i)
    {
        image[i] = char((i * 37 + 11) & 0xFF);
        // The cast matters where char is signed: a byte such as 0xF0 would otherwise lower the sum
        // instead of adding 240.
        sum += UBYTE(image[i]);
    }
    WriteFirmware("NR5FirmwareVersion.txt", "V2.00 \n");
    WriteFirmware("NR5Firmware.bin", image);
    Start();
    ASSERT_TRUE(TickUntil([&] { return mUnit->ReceivedWith(Unit::M_FIRMWARE_DATA).size() == 3; }));
    // The unit now runs the new version.
    mUnit->SetVersion("V2.00");
    EXPECT_EQ(mLog.Updates(), std::vector<std::string>{"Updating IP Controller Firmware to - V2.00"});

    const std::vector<cIPControllerUnitStandIn::sMessage> headers = mUnit->ReceivedWith(Unit::M_FIRMWARE_HEADER);
    ASSERT_EQ(headers.size(), 1u);
    // The header is the sum of all bytes and then the length, four bytes each, high byte first.
    // 1024 bytes hold every value four times, 130560, and the last byte adds 11: 130571 is
    // 0x0001FE0B. The length 1025 is 0x00000401.
    EXPECT_EQ(headers[0].mPayload, (std::vector<UBYTE>{UBYTE(sum >> 24), UBYTE(sum >> 16), UBYTE(sum >> 8), UBYTE(sum),
                                                       0, 0, 0x04, 0x01}));
    const std::vector<cIPControllerUnitStandIn::sMessage> data = mUnit->ReceivedWith(Unit::M_FIRMWARE_DATA);
    QByteArray sent;
    for (const auto &block : data)
        sent.append(reinterpret_cast<const char *>(block.mPayload.data()), int(block.mPayload.size()));
    EXPECT_EQ(data[0].mPayload.size(), 512u);
    EXPECT_EQ(data[1].mPayload.size(), 512u);
    EXPECT_EQ(data[2].mPayload.size(), 1u);
    EXPECT_EQ(sent, image);
    // The manager does not ask for a restart after the last block.
    EXPECT_TRUE(mUnit->ReceivedWith(Unit::M_RESTART).empty());

    // The last reply re-initialises: the states go 1, 2, 0, then the unit is
    // found again and, at its new version, connected.
    ASSERT_TRUE(Connected());
    EXPECT_EQ(Informed(Holder::MANAGER_P_CONNECTION_STATE),
              (std::vector<std::vector<UBYTE>>{{1}, {2}, {0}, {1}, {3}}));
    EXPECT_EQ(Headers(), 1u);
    EXPECT_EQ(mUnit->Finds().size(), 2u);
}

TEST_F(IPCtlrManagerBaseUnitTest, UnitsThatAreNotUpdated)
{
    struct sCase
    {
        const char *mName;
        const char *mUnitVersion;
        const char *mFileVersion; // null: no version file
    };
    const sCase cases[] = {
        {"development unit", "V9.99x", "V2.00 \n"},
        {"no version file", "V1.00", nullptr},
        {"same version, blanks around", "V1.00", "  V1.00 \n"},
    };
    // An image is present in every case, so a missing file cannot be the reason that nothing is
    // sent.
    WriteFirmware("NR5Firmware.bin", QByteArray(100, 'x'));
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mUnit->SetVersion(c.mUnitVersion);
        if (c.mFileVersion)
            WriteFirmware("NR5FirmwareVersion.txt", c.mFileVersion);
        else
            RemoveFirmware("NR5FirmwareVersion.txt");
        // Lets go of the unit from the case before, so that each case identifies it again.
        Locked([](cTestManager &m) {
            m.Disconnect();
            return 0;
        });
        // Zeroed after the drop and before the start, so that Connected() waits for this case's
        // own assignments.
        mManager->mAssignments = 0;
        Start();
        ASSERT_TRUE(Connected());
        EXPECT_EQ(Headers(), 0u);
        EXPECT_TRUE(mLog.Updates().empty());
    }
}

TEST_F(IPCtlrManagerBaseUnitTest, AnEmptyImageEndsAtTheFirstReply)
{
    WriteFirmware("NR5FirmwareVersion.txt", "V2.00");
    WriteFirmware("NR5Firmware.bin", QByteArray());
    Start();
    ASSERT_TRUE(TickUntil([&] { return Headers() == 1; }));
    // Sum 0 and length 0 make eight zero bytes. With no block to follow, the reply to the header
    // already ends the transfer.
    EXPECT_EQ(mUnit->ReceivedWith(Unit::M_FIRMWARE_HEADER)[0].mPayload, std::vector<UBYTE>(8, 0));
    // Waits for three states, 1, 2 and 0. More are allowed because attempts go on afterwards.
    ASSERT_TRUE(TickUntil([&] { return Informed(Holder::MANAGER_P_CONNECTION_STATE).size() >= 3; }));
    EXPECT_EQ(Informed(Holder::MANAGER_P_CONNECTION_STATE)[2], std::vector<UBYTE>{0});
    EXPECT_TRUE(mUnit->ReceivedWith(Unit::M_FIRMWARE_DATA).empty());
}

TEST_F(IPCtlrManagerBaseUnitTest, AFailedBlockAbandonsTheTransferInTheUpdatingState)
{
    WriteFirmware("NR5FirmwareVersion.txt", "V2.00");
    // 2000 bytes would need four blocks. The first is refused, so exactly one may arrive.
    WriteFirmware("NR5Firmware.bin", QByteArray(2000, 'q'));
    mUnit->FailRequests(Unit::M_FIRMWARE_DATA, 1);
    cTraceCollector traces;
    Start();
    ASSERT_TRUE(TickUntil([&] { return traces.Count("ACTION_ERROR") == 1; }));
    EXPECT_EQ(State(), IP_CONNECTION_STATE_UPDATING_FIRMWARE);
    int ticks = 0;
    // The updating state holds attempts back: over 600 ticks there is neither another find nor
    // another block.
    ASSERT_TRUE(TickUntil([&] { return ++ticks > 600; }));
    EXPECT_EQ(State(), IP_CONNECTION_STATE_UPDATING_FIRMWARE);
    EXPECT_EQ(mUnit->ReceivedWith(Unit::M_FIRMWARE_DATA).size(), 1u);
    EXPECT_EQ(mUnit->Finds().size(), 1u);
}

TEST_F(IPCtlrManagerBaseUnitTest, RenamingOrReaddressingAUnitAddressedByIP)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Connected());
    Locked([](cTestManager &m) {
        m.SetUnitName("Stage Right");
        return 0;
    });
    ASSERT_TRUE(TickUntil([&] { return mUnit->ReceivedWith(Unit::M_RESTART).size() == 1; }));
    EXPECT_EQ(mUnit->ReceivedWith(Unit::M_SET_UNIT_NAME).at(0).mPayload, Text("Stage Right"));
    // The host is a dotted address, so the new name does not replace it, unlike for a unit
    // addressed by name.
    EXPECT_EQ(Host(), cIPControllerUnitStandIn::Address());

    mManager->mAssignments = 0;
    ASSERT_TRUE(Connected());
    Locked([](cTestManager &m) {
        m.SetNetworkSettings(false, 0x7F000002, 0xFFFFFF00, 0x7F000001, true);
        return 0;
    });
    // The total includes the restart that followed the renaming, hence 2.
    ASSERT_TRUE(TickUntil([&] { return mUnit->ReceivedWith(Unit::M_RESTART).size() == 2; }));
    EXPECT_EQ(mUnit->ReceivedWith(Unit::M_SET_NETWORK_SETTINGS).at(0).mPayload,
              Settings(0, 0x7F000002, 0xFFFFFF00, 0x7F000001, 1));
    // 0x7F000002 written as a dotted address. The mask is what changes here, so the unit can still
    // be found where it listens.
    EXPECT_EQ(Host(), "127.0.0.2");
}
TEST_F(IPCtlrManagerBaseUnitTest, TheUnitsLinkEndingDropsItUntilItIsFoundAgain)
{
    Start();
    ASSERT_TRUE(Connected());
    // Zeroed before the links are closed, so that the later wait needs a new identification to
    // succeed.
    mManager->mAssignments = 0;
    mUnit->CloseLinks();
    ASSERT_TRUE(TickUntil([&] { return State() != IP_CONNECTION_STATE_CONNECTED; }));
    // The listener hears an empty name, a single NUL, so it does not go on showing a unit that is
    // gone.
    EXPECT_EQ(LastInformed(Holder::MANAGER_P_UNIT_NAME), Text(""));
    ASSERT_TRUE(Connected());
    EXPECT_EQ(mUnit->Finds().size(), 2u);
}
} // namespace IPCtlrManagerBaseTests
