// The media control interface manager with its real threads and UDP socket
// on 127.0.0.1, fake devices on further loopback addresses and a recording
// call-back.
#include "FakeMediaControlDevice.h"
#include "RecordingMediaControlInterface.h"
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInterfaceManager.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SennheiserMediaControlInterfaceManagerTestDetail
{
using RecordingMediaControlSupport::sReport;
using FakeMediaControlSupport::cFakeMediaControlDevice;
const eSennheiserMCDeviceType MANAGED_EM = SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER;
const eSennheiserMCDeviceType MANAGED_SR = SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER;

// The threads of this process.
std::size_t ThreadCount()
{
    // Counts the entries of /proc/self/task, where Linux keeps one directory per thread. Names
    // that begin with a dot are "." and "..", not threads. If the directory cannot be opened, the
    // result is 0.
    std::size_t count = 0;
    if (DIR *tasks = opendir("/proc/self/task"))
    {
        while (const dirent *entry = readdir(tasks))
            count += entry->d_name[0] != '.' ? 1 : 0;
        closedir(tasks);
    }
    return count;
}

// Gives each test an open manager and a recorder without reports, so the tests can count reports
// from zero.
class MediaControlManager : public testing::Test
{
protected:
    void SetUp() override
    {
        // With true as the last argument, assigning an address outside loopback is refused; the
        // tests of the init strings depend on that.
        mManager.reset(new cSennheiserMediaControlInterfaceManager(&mRecorder, 50, true));
        // Port "0" lets the system pick a free one, so test runs side by side do not collide;
        // LocalPort() tells which it became.
        mManager->Initialise("0", "SennheiserMediaControl");
        ASSERT_NE(mManager->LocalPort(), 0);
        const auto opened = mRecorder.ReportsOf(sReport::MANAGER);
        ASSERT_EQ(opened.size(), 1u);
        ASSERT_TRUE(opened[0].mFlag);
        // Removes the report of the opening, which has just been checked.
        mRecorder.Clear();
    }
    // The manager's destructor still reports to the recorder, so the manager has to go while
    // mRecorder exists.
    void TearDown() override { mManager.reset(); }

    std::vector<sReport> Assigned() const { return mRecorder.ReportsOf(sReport::ASSIGNED); }

    // Declared before mManager and therefore destroyed after it, which keeps the call-back target
    // valid for the manager's whole life.
    RecordingMediaControlSupport::cRecordingMediaControlInterface mRecorder;
    std::unique_ptr<cSennheiserMediaControlInterfaceManager> mManager;
};
// Runs `body` in a child process whose user may start no further thread
// until `body` lifts the limit it is given; returns what the child wrote,
// "child failed" when it did not end normally.
std::string InAChildWithoutThreads(const std::function<std::string(const std::function<void()> &lift)> &body)
{
    // The pipe carries the child's text to the parent: the child writes to ends[1], the parent
    // reads from ends[0].
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0)
    {
        close(ends[0]);
        // Root may exceed the limit: the child takes an unprivileged user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        rlimit before{};
        // The old limit is kept for `lift`. Only the soft limit is lowered; as the hard limit
        // stays, even an unprivileged process may raise the soft one again.
        getrlimit(RLIMIT_NPROC, &before);
        rlimit none = before;
        // The limit counts the threads of the user, and the child's own thread already uses up the
        // one allowed, so starting another fails.
        none.rlim_cur = 1;
        if (setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(3);
        const std::string result = body([&] { setrlimit(RLIMIT_NPROC, &before); });
        // A short write counts as a failure, so the parent does not compare half a text.
        const bool written = write(ends[1], result.data(), result.size()) == ssize_t(result.size());
        // _exit ends the child at once, without the exit handlers and buffered output it copied
        // from the test process. The codes 2, 3 and 4 tell the failed step apart, though the
        // parent turns them all into "child failed".
        _exit(written ? 0 : 4);
    }
    // The parent must close its own writing end: read reports the end of the data only when no
    // writer is left, and the loop below would otherwise never finish.
    close(ends[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, size_t(n));
    close(ends[0]);
    int status = 0;
    // The parent waits after it has read everything. Waiting first could block both sides if the
    // child filled the pipe.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

// Turns the manager's reports into one text in order of arrival, for example "closed open " for a
// failed start and then a good one. Each word is followed by a blank.
std::string OpenFlags(const RecordingMediaControlSupport::cRecordingMediaControlInterface &recorder)
{
    std::string flags;
    for (const sReport &report : recorder.ReportsOf(sReport::MANAGER))
        flags += report.mFlag ? "open " : "closed ";
    return flags;
}
} // namespace SennheiserMediaControlInterfaceManagerTestDetail

using namespace SennheiserMediaControlInterfaceManagerTestDetail;

TEST_F(MediaControlManager, AnAssignedReceiverIsSubscribedReportedAndConnected)
{
    cFakeMediaControlDevice fake(MANAGED_EM, "127.0.0.2");
    const std::string initId = fake.InitString();
    mManager->AssignDevice(initId);

    // Reports made on this thread come first and in this order; replies
    // handled on the tick thread only add changes without send all.
    std::vector<std::string> sequence;
    for (const sReport &report : mRecorder.Reports())
    {
        // State and cyclic reports enter the sequence only with the send-all flag, which leaves
        // out the changes that the tick thread may mix in at any moment.
        if (report.mKind == sReport::STATE && report.mFlag)
            sequence.push_back("state");
        else if (report.mKind == sReport::CYCLIC && report.mFlag)
            sequence.push_back("cyclic");
        else if (report.mKind == sReport::ASSIGNED)
        {
            sequence.push_back("assigned");
            EXPECT_EQ(report.mId, initId);
            EXPECT_EQ(report.mType, MANAGED_EM);
            // In an ASSIGNED report mFlag tells whether the device is connected and mFlag2 whether
            // the assignment was accepted.
            EXPECT_FALSE(report.mFlag) << "not responding until it answers";
            EXPECT_TRUE(report.mFlag2);
        }
    }
    // Must end the test when it fails, because begin() + 5 below would otherwise run past the end.
    // The wait for four received messages protects begin() + 4 in the same way.
    ASSERT_GE(sequence.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + 5),
              (std::vector<std::string>{"state", "cyclic", "assigned", "state", "cyclic"}));

    ASSERT_TRUE(fake.WaitUntil([&] { return fake.Received().size() >= 4; }));
    const auto received = fake.Received();
    EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 4),
              (std::vector<std::string>{"Push 0 0 3\r", "Push 0 0 2\r", "Push 0 100 3\r", "Push 0 0 2\r"}));

    ASSERT_TRUE(mRecorder.WaitFor(sReport::CONNECTION, [&](const sReport &report) { return report.mId == initId; }));
    const auto connection = mRecorder.ReportsOf(sReport::CONNECTION);
    EXPECT_TRUE(connection.front().mFlag);
    // Two of these messages are among the first four already, so a third one must have been sent
    // later.
    EXPECT_TRUE(fake.WaitForReceived("Push 0 0 2\r", 3)) << "the configuration request once connected";
    EXPECT_TRUE(mRecorder.WaitFor(sReport::CYCLIC, [](const sReport &report) {
        // These values come from the fake's replies, so they show the whole way from the socket to
        // the owner's call-back.
        return !report.mFlag && report.mCyclic.mRfLevel == 40 && report.mCyclic.mBatteryStatus == 3;
    }));
    EXPECT_EQ(mManager->DeviceCount(), 1u);
}

TEST_F(MediaControlManager, SetOperationsReachTheDeviceWithThatInitIdOnly)
{
    cFakeMediaControlDevice fake(MANAGED_EM, "127.0.0.2");
    mManager->AssignDevice(fake.InitString());
    EXPECT_TRUE(mManager->SetEMRelativeGain(fake.InitString(), -3));
    EXPECT_TRUE(fake.WaitForReceived("AfOut #-3\r"));
    EXPECT_TRUE(mRecorder.WaitFor(sReport::STATE, [](const sReport &report) {
        // The step of -3 is taken from the default of -24, which gives -27. The report arrives
        // only after the device has answered.
        return !report.mFlag && report.mState.mAfOut == -27;
    }));
    EXPECT_FALSE(mManager->SetSRStereoMode(fake.InitString(), true));
    // A bare address is enough for UnassignDevice, but here it matches no device and the call
    // returns false.
    EXPECT_FALSE(mManager->SetEMRelativeGain("127.0.0.2", 1)) << "per-device operations take init ids only";
    mManager->SendMessage(fake.InitString(), "Mute 1");
    EXPECT_TRUE(fake.WaitForReceived("Mute 1\r"));
    // Checked after "Mute 1" has arrived: a stereo message sent before it would have reached the
    // fake by then.
    EXPECT_EQ(fake.CountReceived("Mode 1\r"), 0u);
}

namespace SennheiserMediaControlInterfaceManagerTestDetail
{
// mInitString is what the caller passes; mInitId is the tidied form expected in both the trace and
// the report.
struct sDecodeCase
{
    const char *mName;
    const char *mInitString;
    const char *mInitId;
};
} // namespace SennheiserMediaControlInterfaceManagerTestDetail

class MediaControlInitStrings : public MediaControlManager, public testing::WithParamInterface<sDecodeCase>
{
};

// A string with three fields and a known type is reported even when it is refused: the report
// carries the decoded id and type with mFlag2 false, and no device is added.
TEST_P(MediaControlInitStrings, DecodeToTheirInitIdAndAreRefusedOutsideLoopback)
{
    testing::internal::CaptureStdout();
    mManager->AssignDevice(GetParam().mInitString);
    const std::string traced = testing::internal::GetCapturedStdout();
    EXPECT_NE(traced.find(std::string("ERROR: CSennheiserMediaControlDeviceManager: Error decoding initialisation "
                                      "string to create new device: ") +
                          GetParam().mInitId),
              std::string::npos)
        << traced;
    const auto assigned = Assigned();
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0].mId, GetParam().mInitId);
    EXPECT_EQ(assigned[0].mType, MANAGED_EM);
    EXPECT_FALSE(assigned[0].mFlag2);
    EXPECT_EQ(mManager->DeviceCount(), 0u);
}

// Blanks before the type are dropped, and so are text around it and a fourth field; a blank before
// the address stays and spoils it. The rows are refused for an address outside loopback, the
// broadcast address, or a port that is 0, a name, or 65536, one above the largest port.
INSTANTIATE_TEST_SUITE_P(
    Examples, MediaControlInitStrings,
    testing::Values(sDecodeCase{"Plain", "EM Mic Receiver,10.0.0.5,53212", "EM Mic Receiver,10.0.0.5,53212"},
                    sDecodeCase{"LeadingBlank", " EM Mic Receiver,10.0.0.5,53212", "EM Mic Receiver,10.0.0.5,53212"},
                    sDecodeCase{"TypeInsideTextAndExtraField", "Stage EM Mic Receiver 2,10.0.0.5,53212,x",
                                "EM Mic Receiver,10.0.0.5,53212"},
                    sDecodeCase{"BlankKeptAtTheStartOfTheAddress", "EM Mic Receiver, 10.0.0.5,53212",
                                "EM Mic Receiver, 10.0.0.5,53212"},
                    sDecodeCase{"BlankLedAddressIsNotDotted", "EM Mic Receiver, 127.0.0.2,53212",
                                "EM Mic Receiver, 127.0.0.2,53212"},
                    sDecodeCase{"Broadcast", "EM Mic Receiver,255.255.255.255,53212",
                                "EM Mic Receiver,255.255.255.255,53212"},
                    sDecodeCase{"PortZero", "EM Mic Receiver,127.0.0.2,0", "EM Mic Receiver,127.0.0.2,0"},
                    sDecodeCase{"PortNamed", "EM Mic Receiver,127.0.0.2,http", "EM Mic Receiver,127.0.0.2,http"},
                    sDecodeCase{"PortTooLarge", "EM Mic Receiver,127.0.0.2,65536",
                                "EM Mic Receiver,127.0.0.2,65536"}),
    [](const testing::TestParamInfo<sDecodeCase> &info) { return std::string(info.param.mName); });

// A receiver given by host name is looked up and assigned at the address
// the name gives, and reached there; the name stays in its init id.
TEST_F(MediaControlManager, AReceiverGivenByHostNameIsAssignedAtTheAddressItResolvesTo)
{
    cFakeMediaControlDevice fake(MANAGED_EM, "127.0.0.1");
    const std::string initId = "EM Mic Receiver,localhost," + std::to_string(fake.Port());
    mManager->AssignDevice(initId);
    const auto assigned = Assigned();
    ASSERT_EQ(assigned.size(), 1u);
    // The id keeps "localhost" and not the address found, so later calls must use the same text as
    // the assignment.
    EXPECT_EQ(assigned[0].mId, initId);
    ASSERT_TRUE(assigned[0].mFlag2);
    EXPECT_EQ(mManager->DeviceCount(), 1u);
    EXPECT_TRUE(fake.WaitForReceived("Push 0 0 3\r")) << "reached at the looked-up address";
}

// The checks hold for the address the lookup gives: a text that resolves to
// the broadcast address is refused also where any address is allowed.
TEST(MediaControlManagerAnywhere, AnAddressThatResolvesToTheBroadcastAddressIsRefused)
{
    RecordingMediaControlSupport::cRecordingMediaControlInterface recorder;
    // The fixture is not used, as it limits the manager to loopback. With false here, a refusal
    // can only come from a check that holds for every address.
    cSennheiserMediaControlInterfaceManager manager(&recorder, 50, false);
    manager.Initialise("0", "SennheiserMediaControl");
    recorder.Clear();
    // One 32-bit number, as the resolver reads an address: 255.255.255.255.
    const std::string initId = "EM Mic Receiver,4294967295,53212";
    testing::internal::CaptureStdout();
    manager.AssignDevice(initId);
    const std::string traced = testing::internal::GetCapturedStdout();
    EXPECT_NE(traced.find("Error decoding initialisation string to create new device: " + initId), std::string::npos)
        << traced;
    const auto assigned = recorder.ReportsOf(sReport::ASSIGNED);
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_FALSE(assigned[0].mFlag2);
    EXPECT_EQ(manager.DeviceCount(), 0u);
}

TEST_F(MediaControlManager, StringsWithTooFewFieldsOrNoKnownTypeAreNotReported)
{
    testing::internal::CaptureStdout();
    mManager->AssignDevice("EM Mic Receiver,10.0.0.5");
    mManager->AssignDevice("Shure Receiver,127.0.0.2,53212");
    const std::string traced = testing::internal::GetCapturedStdout();
    // The text ends in a tab right after the address, so the string is traced just as it was
    // given, two fields and all.
    EXPECT_NE(traced.find("ERROR: CSennheiserMediaControlDeviceManager: Error decoding initialisation string to "
                          "create new device: EM Mic Receiver,10.0.0.5\t"),
              std::string::npos)
        << traced;
    // A string with three fields but an unknown type is passed over silently: no trace and no
    // report, unlike a known type with a bad address or port.
    EXPECT_EQ(traced.find("Shure"), std::string::npos);
    EXPECT_TRUE(mRecorder.Reports().empty());
}

TEST_F(MediaControlManager, ASecondAssignOfAnExistingIdCreatesNothing)
{
    cFakeMediaControlDevice fake(MANAGED_SR, "127.0.0.3");
    mManager->AssignDevice(fake.InitString());
    // The second assignment must find the device connected, or its report would show mFlag false.
    ASSERT_TRUE(mRecorder.WaitFor(sReport::CONNECTION, [](const sReport &report) { return report.mFlag; }));
    mRecorder.Clear();
    mManager->AssignDevice(fake.InitString());
    const auto assigned = Assigned();
    // A repeated assignment is answered with a report like a new one, so the owner cannot tell by
    // mFlag2 that nothing was created.
    ASSERT_EQ(assigned.size(), 1u);
    EXPECT_TRUE(assigned[0].mFlag2);
    EXPECT_TRUE(assigned[0].mFlag) << "its connection state at that moment";
    EXPECT_EQ(mManager->DeviceCount(), 1u);
}

TEST_F(MediaControlManager, TheFiftyFirstDeviceIsRefused)
{
    // The devices share one address and differ in the port alone, 40001 to 40050, which is enough
    // to make fifty separate init ids.
    for (int index = 0; index < 50; ++index)
        mManager->AssignDevice("EM Mic Receiver,127.0.0.9," + std::to_string(40001 + index));
    ASSERT_EQ(mManager->DeviceCount(), 50u);
    mManager->AssignDevice("EM Mic Receiver,127.0.0.9,40051");
    const auto assigned = Assigned();
    // Each attempt gives one report, the refused one too: assigned[49] is the fiftieth device and
    // assigned[50] the one too many.
    ASSERT_EQ(assigned.size(), 51u);
    EXPECT_TRUE(assigned[49].mFlag2);
    EXPECT_FALSE(assigned[50].mFlag2);
    EXPECT_EQ(mManager->DeviceCount(), 50u);
    const auto initIds = mManager->DeviceInitIds();
    // First and last are still the devices from the loop, so none was pushed out to make room.
    EXPECT_EQ(initIds.front(), "EM Mic Receiver,127.0.0.9,40001");
    EXPECT_EQ(initIds.back(), "EM Mic Receiver,127.0.0.9,40050");
}

TEST_F(MediaControlManager, ADatagramReachesEveryDeviceAtItsAddressUnlessItFillsTheBuffer)
{
    cFakeMediaControlDevice fake(MANAGED_EM, "127.0.0.4");
    fake.SetSilent(true);
    const std::string first = fake.InitString();
    // The fake does not send from port 40000. This device still has to get the datagrams, which
    // shows that they are matched by the sender's address and not by its port.
    const std::string second = "EM Mic Receiver,127.0.0.4,40000";
    mManager->AssignDevice(first);
    mManager->AssignDevice(second);
    ASSERT_EQ(mManager->DeviceCount(), 2u);
    mRecorder.Clear();

    // "Name " and the carriage return take 6 bytes, so 1494 letters give 1500 in all. The other
    // text has 1499 and is the longest that is still accepted.
    const std::string tooLong = "Name " + std::string(1500 - 6, 'X') + "\r";
    const std::string longest = "Name " + std::string(1499 - 6, 'Y') + "\r";
    ASSERT_EQ(tooLong.size(), 1500u);
    // The refused datagram goes first. Once the devices show the second one, the first has been
    // dealt with, so the search for an 'X' below cannot come too early.
    ASSERT_TRUE(fake.SendToStack(tooLong, mManager->LocalPort(), true));
    ASSERT_TRUE(fake.SendToStack(longest, mManager->LocalPort(), true));
    for (const std::string &initId : {first, second})
        EXPECT_TRUE(mRecorder.WaitFor(sReport::STATE, [&](const sReport &report) {
            // Cuts off the 5 bytes of "Name " and the carriage return at the end, which leaves the
            // 1493 letters.
            return report.mId == initId && report.mState.mDeviceName == longest.substr(5, longest.size() - 6);
        })) << initId;
    for (const sReport &report : mRecorder.ReportsOf(sReport::STATE))
        EXPECT_EQ(report.mState.mDeviceName.find('X'), std::string::npos);
}

TEST_F(MediaControlManager, UnassigningByAddressDeletesEveryDeviceThere)
{
    mManager->AssignDevice("EM Mic Receiver,127.0.0.5,40001");
    mManager->AssignDevice("SR IEM Transmitter,127.0.0.5,40002");
    mManager->AssignDevice("EM Mic Receiver,127.0.0.6,40003");
    mRecorder.Clear();
    mManager->UnassignDevice("127.0.0.5");
    // No device has this id. The call is answered all the same, with mFlag false.
    mManager->UnassignDevice("EM Mic Receiver,127.0.0.7,40001");
    const auto removed = mRecorder.ReportsOf(sReport::REMOVED);
    // Removing by address gives one report with the address as its id, although two devices went.
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].mId, "127.0.0.5");
    EXPECT_TRUE(removed[0].mFlag);
    EXPECT_FALSE(removed[1].mFlag);
    EXPECT_EQ(mManager->DeviceInitIds(), std::vector<std::string>{"EM Mic Receiver,127.0.0.6,40003"});

    mRecorder.Clear();
    mManager->UnassignAllDevices();
    // Here the report names the removed device by its init id. With no devices left, the second
    // call reports nothing at all.
    ASSERT_EQ(mRecorder.ReportsOf(sReport::REMOVED).size(), 1u);
    EXPECT_EQ(mRecorder.ReportsOf(sReport::REMOVED)[0].mId, "EM Mic Receiver,127.0.0.6,40003");
    mRecorder.Clear();
    mManager->UnassignAllDevices();
    EXPECT_TRUE(mRecorder.Reports().empty());
}

namespace SennheiserMediaControlInterfaceManagerTestDetail
{
// The tick and the cycle are in milliseconds, the timeout in seconds; mTimer is the interval in
// milliseconds that the manager must derive from them.
struct sIntervalCase
{
    unsigned mTick;
    unsigned mTimeout;
    unsigned mCycle;
    unsigned mTimer;
};
} // namespace SennheiserMediaControlInterfaceManagerTestDetail

TEST_F(MediaControlManager, UpdateIntervalsSetTheTimerInterval)
{
    // With both times 0 the interval is 100 ms; a cycle of 200 ms alone is used as it is. With a
    // timeout set as well, 400 ms gives 100, and a cycle of 3 ms gives 50, no less than the tick.
    for (const sIntervalCase &interval : {sIntervalCase{50, 0, 0, 100}, sIntervalCase{50, 0, 200, 200},
                                          sIntervalCase{50, 10, 400, 100}, sIntervalCase{50, 10, 3, 50}})
    {
        mManager->SetUpdateIntervals(interval.mTick, interval.mTimeout, interval.mCycle);
        EXPECT_EQ(mManager->GetTimerInterval(), interval.mTimer)
            << interval.mTimeout << " s, " << interval.mCycle << " ms";
    }
}

TEST_F(MediaControlManager, WhileSuppressedBothThreadsStopAndNothingIsAssigned)
{
    const std::size_t running = ThreadCount();
    mManager->SetSuppressSennheiserUpdates(true);
    // Counted directly after the call, so both threads must have ended before it returns and not
    // some time later.
    EXPECT_EQ(ThreadCount(), running - 2);
    mManager->AssignDevice("EM Mic Receiver,127.0.0.2,40001");
    EXPECT_EQ(mManager->DeviceCount(), 0u);
    // An assignment made while suppressed is ignored without a refusal report, so the owner gets
    // no answer to it.
    EXPECT_TRUE(mRecorder.Reports().empty());
    mManager->SetSuppressSennheiserUpdates(false);
    EXPECT_EQ(ThreadCount(), running);
}

TEST_F(MediaControlManager, TheDumpOfADeviceGoesToStandardOutput)
{
    cFakeMediaControlDevice fake(MANAGED_SR, "127.0.0.3");
    mManager->AssignDevice(fake.InitString());
    EXPECT_TRUE(mManager->SetSRStereoMode(fake.InitString(), true));
    // The dump shows the stored state, which changes when the device's reply arrives and not when
    // the operation is sent; without this wait the mode could still be the old one.
    ASSERT_TRUE(mRecorder.WaitFor(sReport::STATE, [](const sReport &report) { return report.mState.mStereoMode; }));
    testing::internal::CaptureStdout();
    mManager->LogDeviceState(fake.InitString());
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find("\nMode: Stereo\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Device Type: SR IEM Transmitter\n"), std::string::npos);
}

TEST(MediaControlManagerLifetime, ClosingReportsAndTheDestructorReportsTheCloseAgain)
{
    RecordingMediaControlSupport::cRecordingMediaControlInterface recorder;
    {
        // The inner block ends the manager's life before the reports are read, and the recorder
        // outside it is still there for the destructor's report.
        cSennheiserMediaControlInterfaceManager manager(&recorder, 50, true);
        manager.Initialise("0", "SennheiserMediaControl");
        manager.AssignDevice("EM Mic Receiver,127.0.0.2,40001");
        manager.CloseNetworkInterface();
        // After closing, the port is given as 0, the same value that SetUp treats as not open.
        EXPECT_EQ(manager.LocalPort(), 0);
        // A device made with the closed interface neither sends nor fails.
        manager.SetMute("EM Mic Receiver,127.0.0.2,40001", true);
        manager.RequestDeviceState("EM Mic Receiver,127.0.0.2,40001");
    }
    const auto states = recorder.ReportsOf(sReport::MANAGER);
    // The three reports are the opening, the explicit close and the destructor, which reports
    // closed even though the interface was closed already.
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0].mFlag);
    EXPECT_FALSE(states[1].mFlag);
    EXPECT_FALSE(states[2].mFlag);
}

TEST(MediaControlManagerLifetime, WithoutATickThreadTheStackIsClosedUntilAStartSucceeds)
{
    // The child returns a text and uses no EXPECT of its own, since a failure noted there would be
    // lost with the child process.
    const std::string result = InAChildWithoutThreads([](const std::function<void()> &lift) {
        RecordingMediaControlSupport::cRecordingMediaControlInterface recorder;
        std::string seen;
        {
            cSennheiserMediaControlInterfaceManager manager(&recorder, 50, true);
            manager.Initialise("0", "SennheiserMediaControl");
            // Initialise must report closed when the thread cannot be started, even though opening
            // a socket is not affected by the limit.
            seen += "initialised: " + OpenFlags(recorder) + "| ";
            lift();
            // Switching the suppression on and off stops and starts the threads, and this second
            // start succeeds now that the limit is lifted.
            manager.SetSuppressSennheiserUpdates(true);
            manager.SetSuppressSennheiserUpdates(false);
            // The recorder is not cleared in between, so the text holds the first failure as well:
            // "closed open ".
            seen += "resumed: " + OpenFlags(recorder) + "| ";
            // The socket is read now: a receiver that answers connects.
            cFakeMediaControlDevice fake(MANAGED_EM, "127.0.0.2");
            manager.AssignDevice(fake.InitString());
            const bool connected = recorder.WaitFor(sReport::CONNECTION, [](const sReport &r) { return r.mFlag; });
            seen += connected ? "connected" : "not connected";
        }
        // The manager is gone by now, but `seen` was complete before its destructor added one more
        // closed report.
        return seen;
    });
    EXPECT_EQ(result, "initialised: closed | resumed: closed open | connected");
}

TEST_F(MediaControlManager, APollErrorIsOneLineOnStandardError)
{
    testing::internal::CaptureStderr();
    // Called straight from the test, as no real socket error is needed. The line prints the
    // description and the events first and the descriptor last, in a different order from the
    // arguments.
    mManager->TickPollErrorEvent(7, 8, "POLLERR");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "SennheiserMediaControlDeviceManager: Received error [POLLERR, 8] for Resource Id [7]\n");
    // A poll error stays a log line; the owner's call-back hears nothing of it.
    EXPECT_TRUE(mRecorder.Reports().empty());
}
