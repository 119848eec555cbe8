/*
 * Runs cSurfaceUSBAudioDriver and the net object it hands out against a drive simulated in memory.
 * A test calls Create, puts files on the drive, then makes requests as messages from the page or
 * as direct calls on the driver. An accepted play or stop waits in the driver as a pending command
 * until Step lets the drive serve it; the same step ticks the net object and drains its reports to
 * the page. Because the test decides when a step happens, it can inspect a command before the
 * board has taken it.
 */
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "Support/CoreHarness.h"

#include "SimulatedUSBDrive.h"
#include "Support/WaitLimits.h"
#include "Surface/Core/USBAudio/SurfaceUSBAudioDriver.h"
#include "Surface/Core/USBAudio/USBAudioSurfaceNetObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace
{
using tUSBBytes = std::vector<UBYTE>;

// The driver and its net object on a core drained by hand, a simulated drive
// serving the board, and the touch screen's USB audio page listening.
class USBAudio : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }

    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The "data" folder does not exist yet. A test that wants a mode file in place before the
        // driver starts has to make the folder itself.
        mModeFile = mDir.filePath("data/USBAudioPlaybackMode.dat");
    }
    void TearDown() override
    {
        {
            // The driver goes before the base class tears the core down, and under the poll lock,
            // as it was made. mNet came from the driver and must not be used after this.
            cSyscallPollLocker lock;
            mDriver.reset();
        }
        cCoreTest::TearDown();
    }

    // Kept out of SetUp so that a test can first write a mode file or capture what the driver
    // prints while it starts. Everything that uses mDriver, mNet or mPage needs this call first.
    void Create()
    {
        {
            cSyscallPollLocker lock;
            mDriver = std::make_unique<cSurfaceUSBAudioDriver>(&mLink, mModeFile);
        }
        mNet = mDriver->GetNetObject();
        mPage = Make<cListener>("USB Audio Page", 15);
    }

    // Puts the page on the inform list for one parameter, given as both first and last of the
    // range. With `sync` 1 the current value is sent at once, where there is one; tests that count
    // later reports leave it 0.
    void Listen(UWORD parameter, UBYTE sync = 0)
    {
        Post(0, mNet->GetHandle(), mPage->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(0, mPage->GetHandle(), parameter, parameter, 0, sync));
        Drain();
    }

    // On return the net object has handled the request, but the board has not: a command it led to
    // still needs a Step.
    void Send(UWORD method, const tUSBBytes &payload)
    {
        Post(0, mNet->GetHandle(), mPage->GetHandle(), method, payload);
        Drain();
    }

    // One board transfer, then one tick of the net object.
    void Step()
    {
        {
            // The transfer comes before the tick so that the net object sees what the board has
            // just answered. The drain follows outside the lock and delivers what the tick
            // reported.
            cSyscallPollLocker lock;
            mDrive.Serve(*mDriver);
            mNet->ActionTick();
        }
        Drain();
    }
    // Waits until driver and net object agree, since a request can move the driver's state at
    // once, ahead of the net object. `limit` counts steps, not milliseconds, though its default
    // comes from a time limit. A state that already holds returns true without a step.
    bool StepUntil(eUSBAudioState state, int limit = WaitLimits::ConditionMs())
    {
        for (int i = 0; i < limit; ++i)
        {
            if (mDriver->GetState() == state && mNet->GetAudioState() == state)
                return true;
            Step();
        }
        return false;
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Step();
    }

    // A drive with the play list [A, B, C] and no recordings, read through.
    void InsertABC()
    {
        // The list is filled before Insert, so the scan finds all three names. An ASSERT that
        // fails here ends this helper and not the calling test.
        mDrive.mPlay = {cSimulatedUSBDrive::File("A"), cSimulatedUSBDrive::File("B"), cSimulatedUSBDrive::File("C")};
        mDrive.Insert();
        ASSERT_TRUE(StepUntil(USB_AUDIO_NO_FILE_SET));
        ASSERT_EQ(mNet->GetPlayFileCount(), 3);
    }

    // Chooses play-list track `index` and waits until it is loaded.
    void Choose(UWORD index)
    {
        // The payload is the folder, 0 for the play list, then the index with its high byte first:
        // index 2 goes out as {0, 0, 2}, index 258 as {0, 1, 2}.
        Send(0x1006, {0, UBYTE(index >> 8), UBYTE(index)});
        ASSERT_TRUE(StepUntil(USB_AUDIO_STOPPED));
    }

    // Looks at commands the board took, not at those merely requested. Tests compare the size
    // before and after an action to count file loads.
    std::vector<int> SetFileCommands() const
    {
        std::vector<int> set;
        for (int command : mDrive.mTaken)
            if (command == USB_AUDIO_CMD_SET_FILE)
                set.push_back(command);
        return set;
    }

    QTemporaryDir mDir;
    QString mModeFile;
    // The driver keeps working through this link by its address, so it is declared before mDriver
    // and outlives it.
    cUSBManager mLink{"/dev/jt_dig_audio", "Version 3.2"};
    std::unique_ptr<cSurfaceUSBAudioDriver> mDriver;
    // Borrowed from the driver; null until Create.
    cUSBAudioSurfaceNetObject *mNet = nullptr;
    cListener *mPage = nullptr;
    cSimulatedUSBDrive mDrive;
};

// Returns what the action printed to standard output, where the traces checked here go. Google
// Test allows one capture at a time, so calls must not be nested.
std::string Captured(const std::function<void()> &action)
{
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

TEST_F(USBAudio, WithoutADriveRequestsAreRefusedAndTheModeFileIsMade)
{
    Create();
    EXPECT_STREQ(mNet->GetName(), USBAudioProtocol::MANAGER_NAME);
    EXPECT_EQ(mNet->GetNumberOfParameters(), 15);
    EXPECT_EQ(mLink.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mLink.GetDriverOrder(0), 21);
    EXPECT_FALSE(mDriver->USBSetup());
    std::string out = Captured([this] { EXPECT_FALSE(mDriver->Play()); });
    EXPECT_NE(out.find("Cannot start play during state 0"), std::string::npos) << out;
    out = Captured([this] { EXPECT_FALSE(mDriver->FormatKey()); });
    EXPECT_NE(out.find("Cannot format during state 0"), std::string::npos) << out;
    // A refused request must leave nothing behind for the board to take later.
    EXPECT_FALSE(mDriver->IsCommandPending());

    // The driver made both the folder and the file, holding the mode as text.
    QFile file(mModeFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "0");
    Listen(0x1002, 1);
    ASSERT_EQ(mPage->Received().size(), 1u);
    EXPECT_EQ(mPage->Received()[0].mPayload, tUSBBytes{0});
}

TEST_F(USBAudio, AnUnknownModeInTheFileIsReplacedAndANewModeIsStoredSilently)
{
    // QFile creates a file but not its folder, so the folder has to come first.
    QDir().mkpath(mDir.filePath("data"));
    {
        QFile file(mModeFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("7\n");
    }
    std::string out = Captured([this] { Create(); });
    EXPECT_NE(out.find("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead..."), std::string::npos);
    EXPECT_EQ(mNet->GetPlaybackMode(), PLAY_SINGLE_MODE);
    QFile file(mModeFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "0");
    // A QFile that is still open cannot be opened again, and the file is reopened below to read
    // the new mode.
    file.close();

    // Covers all 15 parameters, 0x1000 to 0x100E, so that the silence checked below holds for each
    // of them.
    for (UWORD parameter = 0x1000; parameter <= 0x100E; ++parameter)
        Listen(parameter);
    // Discards whatever came in so far; anything found after the next request was caused by it.
    mPage->Take();
    Send(0x1001, {3});
    EXPECT_TRUE(mPage->Take().empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "3");
    EXPECT_EQ(mNet->GetPlaybackMode(), REPEAT_ALL_MODE);
}

TEST_F(USBAudio, ADriveIsScannedAndTheNextRecordingIsNumberedAboveTheHighestFound)
{
    Create();
    Listen(0x1004);
    Listen(0x1005);
    mDrive.mRecord = {cSimulatedUSBDrive::File("KALIX001"), cSimulatedUSBDrive::File("KALIX007"),
                      cSimulatedUSBDrive::File("KALIX003")};
    mDrive.mPlay = {cSimulatedUSBDrive::File("INTRO"),
                    cSimulatedUSBDrive::File("GONE"),
                    cSimulatedUSBDrive::File("SUBDIR", "   ", 0x10),
                    cSimulatedUSBDrive::File("SONG", "MP3"),
                    cSimulatedUSBDrive::File("WALKIN")};
    mDrive.mPlay[1].mShortName[0] = char(0xE5); // deleted
    mDrive.Insert();
    ASSERT_TRUE(StepUntil(USB_AUDIO_NO_FILE_SET));

    std::vector<std::string> play, rec;
    // The page listens to just two parameters, so whatever is not 0x1004 is a recording. The casts
    // rely on each name ending in a zero byte.
    for (const sReceived &r : mPage->Take())
        (r.mMethod == 0x1004 ? play : rec).push_back(reinterpret_cast<const char *>(r.mPayload.data()));
    // Of five entries two remain: the deleted one, SUBDIR and the MP3 are left out. Play names
    // arrive with a dot and no padding, recordings as the bare 11 characters.
    EXPECT_EQ(play, (std::vector<std::string>{"INTRO.WAV", "WALKIN.WAV"}));
    EXPECT_EQ(rec, (std::vector<std::string>{"KALIX001WAV", "KALIX007WAV", "KALIX003WAV"}));
    // Five entries take six reads: index 5 is the one past the end, where the scan stops.
    EXPECT_EQ(mDrive.mPlayIndexesRead, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // The highest number counts, not the last one listed: 1, 7, 3 gives 7, so the next recording
    // is KALIX008.
    EXPECT_EQ(mDriver->GetHighestRecordingNumber(), 7);

    ASSERT_TRUE(mDriver->ArmRecording());
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(mDriver->GetCommandArgument())), "KALIX008.WAV");
    EXPECT_EQ(mDriver->GetState(), USB_AUDIO_ARMING);

    // A new listener of the play list gets one message per file, in order.
    cListener *late = Make<cListener>("Late USB Audio Page", 15);
    Post(0, mNet->GetHandle(), late->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, late->GetHandle(), 0x1004, 0x1004, 0, 1));
    Drain();
    ASSERT_EQ(late->Received().size(), 2u);
    EXPECT_STREQ(reinterpret_cast<const char *>(late->Received()[1].mPayload.data()), "WALKIN.WAV");
}

TEST_F(USBAudio, RecordingArmsRecordsAndAddsTheNewFile)
{
    Create();
    Listen(0x100D);
    Listen(0x1005);
    InsertABC();
    // The transport request carries one byte; in these tests 3 arms, 4 records, 1 plays and 0
    // stops.
    Send(0x1003, {3});
    ASSERT_TRUE(StepUntil(USB_AUDIO_ARMED));
    std::vector<sReceived> armed = mPage->ReceivedWithMethod(0x100D);
    ASSERT_EQ(armed.size(), 1u);
    // The capacity is sent high word first: 1000000 is 0x000F4240, and its high word 0x000F is 15.
    // The name starts at byte 8.
    EXPECT_EQ(armed[0].Word(0), 15); // 1000000 samples of capacity
    EXPECT_STREQ(reinterpret_cast<const char *>(armed[0].mPayload.data() + 8), "KALIX001.WAV");
    Send(0x1003, {4});
    ASSERT_TRUE(StepUntil(USB_AUDIO_RECORDING));
    Send(0x1003, {0});
    ASSERT_TRUE(StepUntil(USB_AUDIO_NO_FILE_SET));
    // Reaching the state does not by itself show that the new file is in the list, so two more
    // steps run before the counts are checked.
    Steps(2);
    EXPECT_EQ(mNet->GetRecFileCount(), 1);
    EXPECT_EQ(mDriver->GetHighestRecordingNumber(), 1);

    // Stop while armed disarms at once, with no board command.
    ASSERT_TRUE(mDriver->ArmRecording());
    ASSERT_TRUE(StepUntil(USB_AUDIO_ARMED));
    const size_t taken = mDrive.mTaken.size();
    EXPECT_TRUE(mDriver->Stop());
    EXPECT_EQ(mDriver->GetState(), USB_AUDIO_STOPPED);
    EXPECT_FALSE(mDriver->IsCommandPending());
    // Gives the board a chance to take a command; without this step the unchanged count would
    // prove nothing.
    Step();
    EXPECT_EQ(mDrive.mTaken.size(), taken);
}

TEST_F(USBAudio, ASecondRequestBeforeTheBoardTakesTheFirstIsRefused)
{
    Create();
    InsertABC();
    Choose(0);
    // No step follows, so the play stays pending and the second request meets it.
    ASSERT_TRUE(mDriver->Play());
    EXPECT_EQ(mDriver->GetCurrentCommand(), 9);
    const std::string out = Captured([this] { EXPECT_FALSE(mDriver->Play()); });
    EXPECT_NE(out.find("Cannot play. Command 9 already requested."), std::string::npos) << out;

    // A name read asked meanwhile leaves the pending command alone.
    Captured([this] { mDriver->PlayReadName(0); });
    EXPECT_EQ(mDriver->GetCurrentCommand(), 9);
    ASSERT_TRUE(StepUntil(USB_AUDIO_PLAYING));
}

TEST_F(USBAudio, APermanentStopEndsPlaybackAndRefusesEverythingAfter)
{
    Create();
    InsertABC();
    Choose(1);
    Send(0x1003, {1});
    ASSERT_TRUE(StepUntil(USB_AUDIO_PLAYING));
    mDriver->ForcePermanentStop();
    // The forced stop is itself a command, number 10, which the board still has to take; the
    // requests below are refused even while it waits.
    EXPECT_TRUE(mDriver->IsCommandPending());
    EXPECT_EQ(mDriver->GetCurrentCommand(), 10);
    const std::string out = Captured([this] {
        EXPECT_FALSE(mDriver->Pause());
        EXPECT_FALSE(mDriver->SetPlaybackFolder(1));
    });
    EXPECT_NE(out.find("Cannot pause. mForcedPermanentStop. mCurrentCommand: 10"), std::string::npos) << out;
    EXPECT_NE(out.find("Cannot change folder. mForcedPermanentStop. mCurrentCommand: 10"), std::string::npos);
    ASSERT_TRUE(StepUntil(USB_AUDIO_STOPPED));
    // The refusal outlasts the stop command: with the board finished and the state stopped, a play
    // is still turned down.
    Captured([this] { EXPECT_FALSE(mDriver->Play()); });
}

TEST_F(USBAudio, FormattingReportsProgressAndEndsByItsStatus)
{
    Create();
    Listen(0x1009);
    InsertABC();
    mDrive.mFormatSteps = 4;
    mDrive.mFormatTotal = 1000;
    Send(0x1008, {});
    EXPECT_EQ(mDriver->GetState(), USB_AUDIO_FORMATTING);
    ASSERT_TRUE(StepUntil(USB_AUDIO_RESETTING_AFTER_FORMAT));
    std::vector<UBYTE> percents;
    for (const sReceived &r : mPage->ReceivedWithMethod(0x1009))
        percents.push_back(r.mPayload[0]);
    ASSERT_FALSE(percents.empty());
    // With four steps the last progress reported is three quarters, not 100. The end of the format
    // is told by the state, so a listener must not wait for 100.
    EXPECT_EQ(percents.back(), 75);
    EXPECT_EQ(mNet->GetPlayFileCount(), 0);
    ASSERT_TRUE(StepUntil(USB_AUDIO_NO_FILE_SET));

    // A failed format leaves the drive incompatible.
    mDrive.mFormatSteps = 0;
    mDrive.mFormatFails = true;
    ASSERT_TRUE(mDriver->FormatKey());
    ASSERT_TRUE(StepUntil(USB_AUDIO_DRIVE_INCOMPATIBLE));

    // Before the board reports a total the progress reads 0 %.
    EXPECT_EQ(cUSBAudioSurfaceNetObject::FormatPercent(5, 0), 0);
    // The product needs more than 32 bits: 0xFFFFFFFF times 100 would wrap to 4294967196, and
    // dividing that by the total would give 0 instead of 100. The next case shows rounding down,
    // 33.3 to 33.
    EXPECT_EQ(cUSBAudioSurfaceNetObject::FormatPercent(0xFFFFFFFFu, 0xFFFFFFFFu), 100);
    EXPECT_EQ(cUSBAudioSurfaceNetObject::FormatPercent(1, 3), 33);
}

TEST_F(USBAudio, ARemovedDriveDropsThePendingCommandAndEmptiesTheLists)
{
    Create();
    InsertABC();
    Choose(2);
    ASSERT_TRUE(mDriver->Play());
    // The board reports the drive gone before it took the play.
    sUSBAudioStatusReply removed;
    // The reply goes straight into the state machine, not through Step, which would let the
    // simulated board take the play first.
    removed.mDrive = 0;
    {
        cSyscallPollLocker lock;
        mDriver->USBAudioFSM(&removed);
    }
    EXPECT_FALSE(mDriver->IsCommandPending());
    // 0xFF is the value read when no command is waiting.
    EXPECT_EQ(mDriver->GetCurrentCommand(), 0xFF);
    mDrive.Remove();
    Step();
    EXPECT_EQ(mDriver->GetState(), USB_AUDIO_NO_DRIVE);
    EXPECT_EQ(mNet->GetAudioState(), USB_AUDIO_NO_DRIVE);
    EXPECT_FALSE(mDriver->IsCommandPending());
    EXPECT_EQ(mNet->GetPlayFileCount(), 0);
    // With the drive gone the track index reads 0xFFFF, not 0, which is a valid first track.
    EXPECT_EQ(mNet->GetCurrentTrackIndex(), 0xFFFF);
    EXPECT_STREQ(mNet->GetCurrentFileName(), "");
}

TEST_F(USBAudio, AFolderScanEndsAtTheNineHundredAndNinetyNinthName)
{
    Create();
    for (int i = 0; i < 1001; ++i)
        mDrive.mPlay.push_back(cSimulatedUSBDrive::File("T" + std::to_string(i)));
    mDrive.Insert();
    ASSERT_TRUE(StepUntil(USB_AUDIO_NO_FILE_SET, WaitLimits::ConditionMs()));
    // The 999 names are indexes 0 to 998. Unlike a short folder, which ends on a read past its
    // last entry, the scan stops on the count and index 999 is not requested.
    EXPECT_EQ(mNet->GetPlayFileCount(), 999);
    EXPECT_EQ(mDrive.mPlayIndexesRead.size(), 999u);
    EXPECT_EQ(mDrive.mPlayIndexesRead.count(999), 0u);
}

// Play list [A, B, C]: what each playback mode does when a track ends.
struct sModeCase
{
    const char *mName;
    UBYTE mMode;
    UWORD mStartTrack;
    eUSBAudioState mFinalState;
    UWORD mFinalTrack;
    bool mAutoPlay;
    size_t mReloads; // file loads after the end of the first track
};

class USBAudioModes : public USBAudio, public testing::WithParamInterface<sModeCase>
{
};

TEST_P(USBAudioModes, TheEndOfATrackFollowsThePlaybackMode)
{
    const sModeCase &c = GetParam();
    Create();
    InsertABC();
    Send(0x1001, {c.mMode});
    Choose(c.mStartTrack);
    Send(0x1003, {1});
    ASSERT_TRUE(StepUntil(USB_AUDIO_PLAYING));
    // Taken once the track plays, so the load made by Choose is not counted.
    const size_t loads = SetFileCommands().size();
    mDrive.EndTrack();
    Step();
    // A fixed number of steps, because StepUntil would return at once for the cases that end
    // playing: the state already holds before the track ends.
    Steps(8);
    EXPECT_EQ(mDriver->GetState(), c.mFinalState);
    EXPECT_EQ(mNet->GetCurrentTrackIndex(), c.mFinalTrack);
    EXPECT_EQ(mNet->IsAutoPlay(), c.mAutoPlay);
    EXPECT_EQ(SetFileCommands().size() - loads, c.mReloads);
}

// In the list of three, track 2 is the last. Repeat all wraps from 2 to 0 with one load; play all
// goes from 0 to 1, but at 2 loads the same file again, stops and clears auto play. The two single
// modes load nothing, and differ in whether the file starts again.
const sModeCase MODE_CASES[] = {
    {"PlaySingleStops", PLAY_SINGLE_MODE, 2, USB_AUDIO_STOPPED, 2, true, 0},
    {"RepeatAllGoesBackToTheFirst", REPEAT_ALL_MODE, 2, USB_AUDIO_PLAYING, 0, true, 1},
    {"PlayAllGoesOnToTheNext", PLAY_ALL_MODE, 0, USB_AUDIO_PLAYING, 1, true, 1},
    {"PlayAllReloadsTheLastAndStops", PLAY_ALL_MODE, 2, USB_AUDIO_STOPPED, 2, false, 1},
    {"RepeatSinglePlaysTheSameFileAgain", REPEAT_SINGLE_MODE, 1, USB_AUDIO_PLAYING, 1, true, 0},
};

// Google Test appends these names to the test name, so each must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Mode, USBAudioModes, testing::ValuesIn(MODE_CASES),
                         [](const testing::TestParamInfo<sModeCase> &info) { return std::string(info.param.mName); });

TEST_F(USBAudio, ChoosingATrackChecksItsIndexAndChangesFolderFirst)
{
    Create();
    mDrive.mRecord = {cSimulatedUSBDrive::File("KALIX001")};
    InsertABC();
    Choose(1);
    // The current name is kept in its padded form, eight characters and a three-character
    // extension without a dot.
    EXPECT_STREQ(mNet->GetCurrentFileName(), "B       WAV");

    // Index 5 of 3: traced, and the previous file is asked for again.
    const size_t loads = SetFileCommands().size();
    const std::string out = Captured([this] { Send(0x1006, {0, 0, 5}); });
    EXPECT_NE(out.find("Track Index 5 out of bounds"), std::string::npos) << out;
    ASSERT_TRUE(StepUntil(USB_AUDIO_STOPPED));
    EXPECT_EQ(SetFileCommands().size(), loads + 1);
    EXPECT_STREQ(mNet->GetCurrentFileName(), "B       WAV");

    // A track of the record folder: the folder changes, then the file loads.
    Listen(0x100A, 1);
    Send(0x1006, {1, 0, 0});
    // Checked before any step: the request itself puts the driver into the folder change, and the
    // file is loaded in later steps.
    EXPECT_EQ(mDriver->GetState(), USB_AUDIO_CHANGING_FOLDER);
    ASSERT_TRUE(StepUntil(USB_AUDIO_STOPPED));
    EXPECT_EQ(mNet->GetCurrentFolder(), USB_AUDIO_RECORD_FOLDER);
    EXPECT_EQ(mDrive.mLoaded, "KALIX001WAV");
    const std::vector<sReceived> details = mPage->ReceivedWithMethod(0x100A);
    ASSERT_FALSE(details.empty());
    // The details take 19 bytes; byte 16 is the folder and bytes 17 and 18 the track index.
    ASSERT_EQ(details.back().mPayload.size(), 19u);
    EXPECT_EQ(details.back().mPayload[16], 1); // the record folder
    EXPECT_EQ(details.back().Word(17), 0);
}

TEST_F(USBAudio, FileDetailsGoToANewListenerOnlyWhileAFileIsLoaded)
{
    Create();
    InsertABC();
    cListener *early = Make<cListener>("Early USB Audio Page", 15);
    Post(0, mNet->GetHandle(), early->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(0, early->GetHandle(), 0x100A, 0x100A, 0, 1));
    Drain();
    // Although this listener asked for the current value, it gets no message at all, not an empty
    // one, as long as no file is loaded.
    EXPECT_TRUE(early->Received().empty());
    Choose(0);
    Listen(0x100A, 1);
    const std::vector<sReceived> got = mPage->ReceivedWithMethod(0x100A);
    ASSERT_EQ(got.size(), 1u);
    // The last three bytes are folder 0 and track 0, the choice made above.
    EXPECT_EQ(got[0].mPayload, (tUSBBytes{0, 7, 0x53, 0, 0, 1, 0x77, 0, 0, 0, 0xBB, 0x80, 0, 24, 0, 0, 0, 0, 0}));
}

TEST_F(USBAudio, ShortOrUnknownRequestsAreTracedAndDropped)
{
    Create();
    InsertABC();
    Choose(0);
    // Four payloads are shorter than their request needs; {9} has the right length but an unknown
    // value. Both kinds must end the same way.
    const struct
    {
        const char *mName;
        UWORD mMethod;
        tUSBBytes mPayload;
    } cases[] = {
        {"short playback mode", 0x1001, {}},
        {"short transport", 0x1003, {}},
        {"unknown transport", 0x1003, {9}},
        {"short track choice", 0x1006, {0, 0}},
        {"short seek", 0x1007, {0, 0, 1}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string out = Captured([&] { Send(c.mMethod, c.mPayload); });
        // Exactly one trace line for each request, while the pending command, track and mode stay
        // as Choose(0) left them. The cases share one driver, so a request that got through would
        // also upset those after it.
        EXPECT_EQ(CountTraceLines(out), 1u) << out;
        EXPECT_FALSE(mDriver->IsCommandPending());
        EXPECT_EQ(mNet->GetCurrentTrackIndex(), 0);
        EXPECT_EQ(mNet->GetPlaybackMode(), PLAY_SINGLE_MODE);
    }
}
} // namespace
