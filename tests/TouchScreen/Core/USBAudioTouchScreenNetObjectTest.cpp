// The touch screen's USB audio object on a running core, linked to a
// stand-in "Surface USB Audio Manager" and driving a page that records
// what it is told: the links, the commands the buttons send, the state
// reports and the control locking with its tick delays, the track skip,
// and the time reports with their guards.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Core/USBAudioPage.h"
#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "JTNet/Core/Syscall.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace USBAudioTestProtocol = USBAudioProtocol;

// The page: every call in order, as text.
class cRecordingUSBAudioPage : public cUSBAudioPage
{
public:
    void NoKeyState() override { mCalls << QStringLiteral("NoKeyState"); }
    void KeyIncompatibleState() override { mCalls << QStringLiteral("KeyIncompatibleState"); }
    void CheckingFileSystemState() override { mCalls << QStringLiteral("CheckingFileSystemState"); }
    void InvalidFileSystemState() override { mCalls << QStringLiteral("InvalidFileSystemState"); }
    void BuildingRecFolderState() override { mCalls << QStringLiteral("BuildingRecFolderState"); }
    void BuildingPlayFolderState() override { mCalls << QStringLiteral("BuildingPlayFolderState"); }
    void ChangingFolderState() override { mCalls << QStringLiteral("ChangingFolderState"); }
    // The argument is recorded as 0 or 1, so the tests can tell a state shown with the controls
    // still locked from the same state shown with them released.
    void NoPlaybackFileSetState(bool unlock) override { Add("NoPlaybackFileSetState", unlock); }
    void InvalidFileState() override { mCalls << QStringLiteral("InvalidFileState"); }
    void StoppedState(bool unlock) override { Add("StoppedState", unlock); }
    void PausedState(bool unlock) override { Add("PausedState", unlock); }
    void PlayingState(bool unlock) override { Add("PlayingState", unlock); }
    void RecordArmingState() override { mCalls << QStringLiteral("RecordArmingState"); }
    void RecordingArmedState(bool unlock) override { Add("RecordingArmedState", unlock); }
    void RecordingState(bool unlock) override { Add("RecordingState", unlock); }
    void FormattingState() override { mCalls << QStringLiteral("FormattingState"); }
    void ResettingState() override { mCalls << QStringLiteral("ResettingState"); }
    // The four label setters share one counter, which goes up when a label is shown and stays as
    // it is when one is hidden. Zero thus means that no label was ever shown.
    void SetTimeRemainingLabelVisible(bool visible) override { mLabels += visible ? 1 : 0; }
    void SetPausedLabelVisible(bool visible) override { mLabels += visible ? 1 : 0; }
    void SetArmedLabelVisible(bool visible) override { mLabels += visible ? 1 : 0; }
    void SetFormatLabelsVisible(bool visible) override { mLabels += visible ? 1 : 0; }
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) override { Add("PlaybackMode", int(mode)); }
    void AddFileToPlayList(QString name) override { mCalls << QStringLiteral("Play ") + name; }
    void AddFileToRecList(QString name) override { mCalls << QStringLiteral("Rec ") + name; }
    void TotalTrackTimeSlot(UWORD seconds) override { Add("Total", seconds); }
    void TimeElapsedSlot(UWORD seconds) override { Add("Elapsed", seconds); }
    void TimeRemainingSlot(UWORD seconds) override { Add("Remaining", seconds); }
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD bits) override
    {
        mCalls << QStringLiteral("Rate %1 %2").arg(rate).arg(bits);
    }
    void PlaybackSeekPosUpdate(float fraction) override
    {
        // Six significant digits hide the rounding of the float: 0.505f turned into a double is
        // not exactly 0.505, but it prints as such.
        mCalls << QStringLiteral("Pos %1").arg(double(fraction), 0, 'g', 6);
    }
    void SetTrackTitleText(QString title) override { mCalls << QStringLiteral("Title ") + title; }
    void SetFormatPercentElapsed(UBYTE percent) override { Add("Percent", percent); }
    void DiskFull(bool full) override { Add("DiskFull", full); }
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index) override
    {
        mCalls << QStringLiteral("Current %1 %2").arg(int(folder)).arg(index);
    }

    // Empties the record as well, so each check sees just the calls since the last one, and a call
    // too many shows up as a difference.
    QStringList Take()
    {
        QStringList taken = mCalls;
        mCalls.clear();
        return taken;
    }

    QStringList mCalls;
    int mLabels = 0;

private:
    // Flags, enums and numbers all pass through int, which gives one text form for all of them,
    // such as "DiskFull(1)" or "Elapsed(10)".
    void Add(const char *name, int value) { mCalls << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(value); }
};

// High byte first, as the reports and the seek command carry their numbers: 96000 is 0x00017700
// and gives 00 01 77 00.
std::vector<UBYTE> Long(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// Builds a 19 byte report: length, rate and a second rate of 48000 at four bytes each, then seven
// more bytes. The object works out times with the first rate and shows the second on the page, so
// the two differ here to reveal a mix-up.
std::vector<UBYTE> FileDetails(ULONG length, ULONG rate, UWORD index, UBYTE folder = 0)
{
    std::vector<UBYTE> payload = Long(length);
    for (ULONG value : {rate, ULONG(48000)})
    {
        const std::vector<UBYTE> bytes = Long(value);
        payload.insert(payload.end(), bytes.begin(), bytes.end());
    }
    // 0x0018 is the bit depth of 24. Two zero bytes follow, then the folder in one byte and the
    // track index as a word.
    payload.insert(payload.end(), {0x00, 0x18, 0x00, 0x00, folder, UBYTE(index >> 8), UBYTE(index)});
    return payload;
}

class USBAudio : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        {
            cSyscallPollLocker lock;
            // The manager has to exist before the static assignments are created, since those link
            // the object to it.
            mManager = std::make_unique<cListener>(USBAudioTestProtocol::MANAGER_NAME,
                                                   USBAudioTestProtocol::NUMBER_OF_PARAMETERS);
            // The object keeps a pointer to the page. mPage is a plain member of the fixture, and
            // TearDown destroys the object first, so the pointer stays valid.
            mObject = MakeNetObject<cUSBAudioTouchScreenNetObject>("Un USBTouchScreenNetObject", std::string(),
                                                                   &mPage, nullptr);
            mObject->CreateStaticAssignments();
        }
        // Every link in place before the first report.
        ASSERT_TRUE(cCoreRunner::WaitFor([this] {
            // The lock is taken anew for each check and released in between, so that the links can
            // go on being made while the test waits.
            cSyscallPollLocker lock;
            return mManager->HasListeners(USBAudioTestProtocol::P_STATE) &&
                   mManager->HasListeners(USBAudioTestProtocol::P_RECORDING_POSITION) &&
                   mObject->HasListeners(USBAudioTestProtocol::P_FORMAT);
        }));
        // Lets the first synced values through and throws away what they made the page record, so
        // every test starts with an empty list.
        Run();
        mPage.Take();
    }
    // The object goes before the manager, both under the lock, and the core last, once the lock is
    // released.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mObject.reset();
            mManager.reset();
        }
        mCore.reset();
    }

    // A report of the manager, with the GUI thread's queued calls run.
    void Report(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            // The message is filled in by hand and handed to the manager's listeners, so a test
            // can send payloads that a working manager would not, such as truncated ones.
            cJTNetMessage message(UWORD(payload.size()));
            message.mConnectionId = 0xFFFF;
            message.mSource = 0xFFFF;
            message.mMethod = parameter;
            message.SetLength(UWORD(payload.size()));
            for (size_t at = 0; at < payload.size(); ++at)
                message.SetDataBufferUBYTE(payload[at], int(at));
            mManager->InformOtherObjects(message);
        }
        // The lock is released by now. Run could not get the report delivered while holding it.
        Run();
    }
    void State(eUSBAudioState state) { Report(USBAudioTestProtocol::P_STATE, {UBYTE(state)}); }
    // One pass is not enough. The first Settle delivers messages, which queue calls for the GUI
    // thread; running those may send new messages, and these may queue calls again. The second
    // pass covers that.
    static void Run()
    {
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    // Advances the core's ticks one by one and runs the queued calls at the end, so a delay can be
    // tested to the exact tick without waiting in real time.
    static void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
            ASSERT_TRUE(cCoreRunner::Tick());
        Run();
    }
    // The commands the manager received since the last call.
    std::vector<std::pair<UWORD, std::vector<UBYTE>>> Commands()
    {
        // Run comes first, so that commands from buttons pressed just before have reached the
        // manager. Taking them also empties its list, and some tests call this only for that
        // effect.
        Run();
        std::vector<std::pair<UWORD, std::vector<UBYTE>>> commands;
        for (const sReceived &received : mManager->Take())
            commands.emplace_back(received.mMethod, received.mPayload);
        return commands;
    }
    using tCommands = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cListener> mManager;
    cRecordingUSBAudioPage mPage;
    tNetObjectPtr<cUSBAudioTouchScreenNetObject> mObject;
};

TEST_F(USBAudio, TheObjectIsLinkedToTheManagerBothWays)
{
    Run();
    EXPECT_STREQ(mObject->GetName(), "Un USBTouchScreenNetObject");
    // Ten reports and five commands, as listed below.
    EXPECT_EQ(mObject->GetNumberOfParameters(), 15);
    cSyscallPollLocker lock;
    for (UWORD report : {USBAudioTestProtocol::P_STATE, USBAudioTestProtocol::P_PLAYBACK_MODE,
                         USBAudioTestProtocol::P_PLAY_LIST_ITEM, USBAudioTestProtocol::P_REC_LIST_ITEM,
                         USBAudioTestProtocol::P_FORMAT_PROGRESS, USBAudioTestProtocol::P_FILE_DETAILS,
                         USBAudioTestProtocol::P_PLAYBACK_POSITION, USBAudioTestProtocol::P_RECORDING_POSITION,
                         USBAudioTestProtocol::P_RECORDING_ARMED, USBAudioTestProtocol::P_DISK_FULL})
        EXPECT_TRUE(mManager->HasListeners(report)) << report;
    // Commands run the other way: the object is the source and the manager listens. The second
    // check guards against linking a command as if it were a report.
    for (UWORD command :
         {USBAudioTestProtocol::P_SET_PLAYBACK_MODE, USBAudioTestProtocol::P_TRANSPORT,
          USBAudioTestProtocol::P_CHOOSE_TRACK, USBAudioTestProtocol::P_SEEK, USBAudioTestProtocol::P_FORMAT})
    {
        EXPECT_TRUE(mObject->HasListeners(command)) << command;
        EXPECT_FALSE(mManager->HasListeners(command)) << command;
    }
    // Synced: all reports but the recording position and format progress.
    std::vector<UWORD> synced;
    for (const cProbe::sSync &sync : mManager->mSyncs)
        synced.push_back(sync.mSourceMethod);
    // The order of the sync requests is not part of the check, so they are sorted. The expected
    // list must therefore stand in ascending parameter order.
    std::sort(synced.begin(), synced.end());
    EXPECT_EQ(synced,
              (std::vector<UWORD>{USBAudioTestProtocol::P_STATE, USBAudioTestProtocol::P_PLAYBACK_MODE,
                                  USBAudioTestProtocol::P_PLAY_LIST_ITEM, USBAudioTestProtocol::P_REC_LIST_ITEM,
                                  USBAudioTestProtocol::P_FILE_DETAILS, USBAudioTestProtocol::P_PLAYBACK_POSITION,
                                  USBAudioTestProtocol::P_RECORDING_ARMED, USBAudioTestProtocol::P_DISK_FULL}));
}

TEST_F(USBAudio, PlayUnlocksAtItsStateOrAfterTheUnlockDelay)
{
    State(USB_AUDIO_STOPPED);
    // Shown locked, because no command has asked for this state.
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("StoppedState(0)")});
    mObject->PlayPauseButtonPressed();
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {1}}}));
    // The requested state is remembered with the command. When a report brings that same state,
    // the controls are released at once, which is the 1 in PlayingState(1) below.
    EXPECT_EQ(mObject->GetRequestedState(), USB_AUDIO_PLAYING);
    State(USB_AUDIO_PLAYING);
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("PlayingState(1)")});
    EXPECT_EQ(mPage.mLabels, 0);

    // Pause then a state the command did not ask for: locked until 100
    // ticks after the report.
    mObject->PlayPauseButtonPressed();
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {2}}}));
    State(USB_AUDIO_NO_FILE_SET);
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("NoPlaybackFileSetState(0)")});
    // Both sides of the delay: nothing at tick 99, and at tick 100 the same state is shown again,
    // this time unlocked.
    Ticks(99);
    EXPECT_TRUE(mPage.Take().isEmpty());
    Ticks(1);
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("NoPlaybackFileSetState(1)")});
    // The delay runs out once. Further ticks must not call the page again.
    Ticks(150);
    EXPECT_TRUE(mPage.Take().isEmpty());
}

TEST_F(USBAudio, RecordAndPlayPauseSendByTheState)
{
    State(USB_AUDIO_ARMED);
    mPage.Take();
    // While armed, the record button sends 0, the command that the skip test sees sent to stop a
    // playing track.
    mObject->RecordButtonPressed();
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {0}}}));
    // No report has come since, so the object still counts as armed, and play/pause starts the
    // recording with 4 instead of playback with 1.
    mObject->PlayPauseButtonPressed();
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {4}}}));
    EXPECT_EQ(mObject->GetRequestedState(), USB_AUDIO_RECORDING);
    State(USB_AUDIO_RECORDING);
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("RecordingState(1)")});

    State(USB_AUDIO_PLAYING);
    // The record button does nothing while a track plays. From stopped, as below, it sends 3.
    mObject->RecordButtonPressed();
    EXPECT_TRUE(Commands().empty());
    State(USB_AUDIO_STOPPED);
    mObject->RecordButtonPressed();
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {3}}}));
    // Stop while stopped sends nothing; a seek outside pause or play neither.
    mObject->StopButtonPressed();
    mObject->PlaybackSeekSliderMoved(0.5f);
    EXPECT_TRUE(Commands().empty());

    // The mode travels as its number, 3 for repeat all, while the format command has no payload at
    // all.
    mObject->SetPlaybackMode(REPEAT_ALL_MODE);
    mObject->FormatButtonPressed();
    EXPECT_EQ(Commands(),
              (tCommands{{USBAudioTestProtocol::P_SET_PLAYBACK_MODE, {3}}, {USBAudioTestProtocol::P_FORMAT, {}}}));
    // After a format no file is set, so that is the state the object waits for to release the
    // controls.
    EXPECT_EQ(mObject->GetRequestedState(), USB_AUDIO_NO_FILE_SET);
}

TEST_F(USBAudio, ASkipWhilePlayingStopsSelectsAndPlays)
{
    // Makes track 2 the current one, with 30 seconds at 96000, so that selecting 5 below is a real
    // change.
    Report(USBAudioTestProtocol::P_FILE_DETAILS, FileDetails(96000 * 30, 96000, 2));
    State(USB_AUDIO_PLAYING);
    mPage.Take();
    Commands();
    // A selection waits 20 ticks before it acts: nothing is sent after 19, and the next tick sends
    // the stop. The skip then advances by the manager's reports and not by further ticks.
    mObject->SelectedItemChanged(5, USB_AUDIO_PLAY_FOLDER, true);
    Ticks(19);
    EXPECT_TRUE(Commands().empty());
    Ticks(1);
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {0}}}));
    State(USB_AUDIO_STOPPED);
    // The stop report triggers the choice of the track: folder 0, then index 5 as a word.
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_CHOOSE_TRACK, {0, 0, 5}}}));
    // Now the current track matches the selected one, so the second stopped report sends play and
    // not another choice. Without these details the object would still hold track 2 as current.
    Report(USBAudioTestProtocol::P_FILE_DETAILS, FileDetails(96000 * 40, 96000, 5));
    State(USB_AUDIO_STOPPED);
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_TRANSPORT, {1}}}));
    EXPECT_EQ(mObject->GetRequestedState(), USB_AUDIO_PLAYING);

    // The current track again: shown unlocked at once, nothing sent.
    State(USB_AUDIO_PLAYING);
    mPage.Take();
    // The page is told its state again with the controls released, since no command will follow
    // whose report could do it.
    mObject->SelectedItemChanged(5, USB_AUDIO_PLAY_FOLDER, false);
    Run();
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("PlayingState(1)")});
    // Another file without skip waits while playing, and asks for no state.
    mObject->SelectedItemChanged(7, USB_AUDIO_PLAY_FOLDER, false);
    // 25 ticks are more than the 20 of the selection delay, so the silence is not just a wait that
    // has yet to end.
    Ticks(25);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mObject->GetRequestedState(), USB_AUDIO_PLAYING);
    // A seek while playing sends the fraction of the track in samples.
    mObject->PlaybackSeekSliderMoved(1.5f);
    EXPECT_EQ(Commands(), (tCommands{{USBAudioTestProtocol::P_SEEK, Long(96000 * 40)}}));
}

TEST_F(USBAudio, TimesAreReportedOncePerSecondAndGuardedAgainstZero)
{
    // 882000 samples at 44100 make 20 seconds. The page shows the second rate, 48000, and the last
    // argument puts the file in folder 1.
    Report(USBAudioTestProtocol::P_FILE_DETAILS, FileDetails(882000, 44100, 3, 1));
    EXPECT_EQ(mPage.Take(), (QStringList{QStringLiteral("Total(20)"), QStringLiteral("Rate 48000 24"),
                                         QStringLiteral("Current 1 3")}));
    // 441000 samples are 10 seconds and half of the track. The next report is 10.1 seconds, still
    // second 10, so just the slider moves, to 445410 / 882000 = 0.505.
    Report(USBAudioTestProtocol::P_PLAYBACK_POSITION, Long(441000));
    Report(USBAudioTestProtocol::P_PLAYBACK_POSITION, Long(441000 + 4410));
    EXPECT_EQ(mPage.Take(),
              (QStringList{QStringLiteral("Elapsed(10)"), QStringLiteral("Pos 0.5"), QStringLiteral("Pos 0.505")}));

    // A zero rate or length: no times, position 0.
    Report(USBAudioTestProtocol::P_FILE_DETAILS, FileDetails(0, 0, 3));
    Report(USBAudioTestProtocol::P_PLAYBACK_POSITION, Long(1000));
    EXPECT_EQ(mPage.Take(),
              (QStringList{QStringLiteral("Rate 48000 24"), QStringLiteral("Current 0 3"), QStringLiteral("Pos 0")}));

    // Recording: time remaining from the free space, never below 0.
    std::vector<UBYTE> armed = Long(96000 * 100);
    const std::vector<UBYTE> rate = Long(96000);
    armed.insert(armed.end(), rate.begin(), rate.end());
    armed.insert(armed.end(), {'R', 'e', 'c', '1', 0});
    Report(USBAudioTestProtocol::P_RECORDING_ARMED, armed);
    EXPECT_EQ(mPage.Take(), (QStringList{QStringLiteral("Remaining(100)"), QStringLiteral("Title Rec1"),
                                         QStringLiteral("Rate 96000 24")}));
    // 40 of the 100 seconds are used, which leaves 60. At 150 the difference would be negative,
    // and in the unsigned word the page receives it would wrap to 65486, so it is held at 0.
    Report(USBAudioTestProtocol::P_RECORDING_POSITION, Long(96000 * 40));
    Report(USBAudioTestProtocol::P_RECORDING_POSITION, Long(96000 * 150));
    EXPECT_EQ(mPage.Take(), (QStringList{QStringLiteral("Elapsed(40)"), QStringLiteral("Remaining(60)"),
                                         QStringLiteral("Elapsed(150)"), QStringLiteral("Remaining(0)")}));

    // Short or unterminated reports are refused.
    cTraceCollector traces;
    std::vector<UBYTE> shortDetails = FileDetails(1000, 44100, 1);
    // One byte short of the full 19, which makes the 18 in the trace.
    shortDetails.pop_back();
    Report(USBAudioTestProtocol::P_FILE_DETAILS, shortDetails);
    Report(USBAudioTestProtocol::P_PLAYBACK_POSITION, {0, 0, 1});
    // The valid report from above without its closing zero, so the missing end of the title is the
    // only thing that can refuse it.
    std::vector<UBYTE> noEnd = armed;
    noEnd.pop_back();
    Report(USBAudioTestProtocol::P_RECORDING_ARMED, noEnd);
    Report(USBAudioTestProtocol::P_PLAY_LIST_ITEM, {'a', 'b'});
    // Each refused report is dropped whole: the page gets no partial values, and each leaves one
    // trace.
    EXPECT_TRUE(mPage.Take().isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("file details of 18 bytes")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("position of 3 bytes")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("without a title")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("file name without its end")), 1);
}

TEST_F(USBAudio, ListsAndFormattingAndTheDiskFullFlag)
{
    // List names arrive one per report, closed by a zero that is not part of the name, and are
    // added in the order they come.
    Report(USBAudioTestProtocol::P_PLAY_LIST_ITEM, {'S', 'o', 'n', 'g', 0});
    Report(USBAudioTestProtocol::P_PLAY_LIST_ITEM, {'I', 'n', 't', 'r', 'o', 0});
    Report(USBAudioTestProtocol::P_REC_LIST_ITEM, {'R', 'E', 'C', 0});
    Report(USBAudioTestProtocol::P_PLAYBACK_MODE, {2});
    Report(USBAudioTestProtocol::P_FORMAT_PROGRESS, {42});
    Report(USBAudioTestProtocol::P_DISK_FULL, {1});
    // The second, equal report changes nothing, so the page hears DiskFull(1) once.
    Report(USBAudioTestProtocol::P_DISK_FULL, {1});
    EXPECT_EQ(mPage.Take(), (QStringList{QStringLiteral("Play Song"), QStringLiteral("Play Intro"),
                                         QStringLiteral("Rec REC"), QStringLiteral("PlaybackMode(2)"),
                                         QStringLiteral("Percent(42)"), QStringLiteral("DiskFull(1)")}));
    EXPECT_EQ(mObject->GetPlayListCount(), 2);
    EXPECT_EQ(mObject->GetRecListCount(), 1);
    // Gives the object a selection, so that the check for 0xFFFF below shows it being cleared by
    // the format.
    mObject->SelectedItemChanged(1, USB_AUDIO_PLAY_FOLDER, false);
    State(USB_AUDIO_FORMATTING);
    EXPECT_EQ(mPage.Take(), QStringList{QStringLiteral("FormattingState")});
    // Formatting empties the stick, so the counts and the selection from before must not outlive
    // it.
    EXPECT_EQ(mObject->GetPlayListCount(), 0);
    EXPECT_EQ(mObject->GetRecListCount(), 0);
    EXPECT_EQ(mObject->GetSelectedItem(), 0xFFFF);
    // With no selection, a stop sends no index 0xFFFF.
    Report(USBAudioTestProtocol::P_FILE_DETAILS, FileDetails(1000, 44100, 3));
    Commands();
    State(USB_AUDIO_STOPPED);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(USBAudio, WithoutAPageStatesAreTracedAndIgnored)
{
    // Declared outside the block so that it outlives the lock, which is released before the state
    // is processed.
    tNetObjectPtr<cUSBAudioTouchScreenNetObject> orphan;
    {
        cSyscallPollLocker lock;
        orphan = MakeNetObject<cUSBAudioTouchScreenNetObject>("Orphan USB", std::string(), nullptr, nullptr);
    }
    cTraceCollector traces;
    // Called directly, because this object was given no links and a report from the manager would
    // not reach it.
    orphan->ProcessAudioState(USB_AUDIO_PLAYING);
    EXPECT_EQ(traces.Count(QStringLiteral("USB Audio Form is NULL")), 1);
    // The state is stored even though there is no page to show it.
    EXPECT_EQ(orphan->GetAudioState(), USB_AUDIO_PLAYING);
    // The object is destroyed under the lock and inside the test, while the core still runs.
    // TearDown does not know of it.
    cSyscallPollLocker lock;
    orphan.reset();
}
} // namespace
