// A preamp net object on a recording driver: defaults from a fresh store,
// the gain-tracking delta, the muting sequence around pad and phantom
// switching, tracked and relative updates, MIDI changes and scene preview.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/AnalogueInput.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace AnalogueInputTestDetail
{
// Posts messages to one input object and checks both of its outputs: the calls that reach a
// recording driver and the messages that reach a listening panel. The fixture opens a store and an
// input on it, links five parameters to the panel and drops the driver calls made on the way. Take
// and Clear empty the two records, so an expectation covers only what happened since the last of
// them. The muting sequence moves on by ticks, which the tests hand out in exact numbers. Objects
// are made and destroyed under the poll lock.
constexpr const char *INPUT_NAME = "Test Analogue Input, Number 01";
constexpr const char *PANEL = "Preamp Panel";

// Records every call in order, as "gain 6912", "pad 1", "mute" ...
class cRecordingPreampDriver : public cAnalogueInputDriverBase
{
public:
    cRecordingPreampDriver() : cAnalogueInputDriverBase(nullptr) {}
    bool USBSetup() override { return false; }
    // The gain is recorded as the plain number in 1/256 dB, so 40 dB reads "gain 10240".
    void SetGain(UWORD, GAIN gain) override { mCalls.push_back("gain " + std::to_string(gain)); }
    void SetPad(UWORD, bool on) override { mCalls.push_back(std::string("pad ") + (on ? "1" : "0")); }
    void SetPhPwr(UWORD, bool on) override { mCalls.push_back(std::string("phantom ") + (on ? "1" : "0")); }
    void MuteInput(UWORD) override { mCalls.push_back("mute"); }
    void UnMuteInput(UWORD) override { mCalls.push_back("unmute"); }
    // Forwards to the input itself, so Open must have set mInput before a test switches the
    // preview on or off.
    void SetHardwareOffline(bool offline) override { mInput->SetOffline(offline); }
    cAnalogueInput *GetAnalogueInput(UWORD input) const override { return input == 0 ? mInput : nullptr; }
    // Swapping with an empty list hands over the calls and clears the record in one step, so a
    // second Take right away returns nothing.
    std::vector<std::string> Take()
    {
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }
    cAnalogueInput *mInput = nullptr;
    std::vector<std::string> mCalls;
};

// The form the gain parameters 0x1001 and 0x1002 use: 1/256 dB steps offset by 0x8000, so 33.5 dB
// is 0x8000 + 8576 = 0xA180. Fractions below 1/256 dB are cut off.
UWORD Word(double decibels) { return UWORD(0x8000 + int(decibels * 256)); }
// High byte first: 0xA180 becomes {0xA1, 0x80}.
std::vector<UBYTE> WordBytes(UWORD word) { return {UBYTE(word >> 8), UBYTE(word)}; }
// A whole status: version 1, the gain high byte first, then pad and phantom. Unlike Word the gain
// has no 0x8000 offset, so 40 dB with the pad on is {1, 0x28, 0, 1, 0}.
std::vector<UBYTE> Status(GAIN gain, bool pad, bool phantom)
{
    return {1, UBYTE(UWORD(gain) >> 8), UBYTE(gain), UBYTE(pad), UBYTE(phantom)};
}

class cAnalogueInputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        Open();
        {
            cSyscallPollLocker lock;
            mPanel = std::make_unique<cListener>(PANEL, 8);
            // Each parameter is linked to the same number on the panel, which is what lets Told
            // look up an announcement by the parameter's own number.
            for (UWORD p = 0x1001; p <= 0x1005; ++p)
                RequestParameterLink(INPUT_NAME, p, PANEL, p, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Opening the input already drives its stored values; they are dropped so that tests start
        // from an empty record.
        mDriver.Take();
    }
    void TearDown() override
    {
        // The input goes before the store it was built on, and the lock is held until all three
        // are gone.
        cSyscallPollLocker lock;
        mInput.reset();
        mPanel.reset();
        mStorage.reset();
    }
    // Also serves as a restart: called again, it reads the same store path, so the new input
    // starts from what the old one kept. The old input must go first because it was built on the
    // old store, and the driver's pointer must be renewed because it would otherwise name a
    // destroyed input.
    void Open()
    {
        cSyscallPollLocker lock;
        mInput.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Store", 0x1000, false, true);
        mInput = MakeNetObject<cAnalogueInput>(*mStorage, &mDriver, 0, INPUT_NAME);
        mDriver.mInput = mInput.get();
    }
    // The panel is the sender, so replies come to it, but it is not told back the parameter it has
    // just set. A failed assertion here ends only this helper, not the test that called it.
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mInput->GetHandle(), method, payload, mPanel->GetHandle()));
    }
    // Sent by an object that is not a listener, so it hears what comes back.
    void SendFromOutside(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mInput->GetHandle(), method, payload));
    }
    std::vector<std::vector<UBYTE>> Told(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> values;
        for (const sReceived &r : mPanel->ReceivedWithMethod(parameter))
            values.push_back(r.mPayload);
        return values;
    }
    // The reply to a request: method and payload.
    std::pair<UWORD, std::vector<UBYTE>> Ask(UWORD method, const std::vector<UBYTE> &payload = {})
    {
        mPanel->Clear();
        Send(method, payload);
        for (const sReceived &r : mPanel->Received())
            if (r.mMethod == M_REPLY_OK || r.mMethod == M_REPLY_FAIL)
                return {r.mMethod, r.mPayload};
        return {0, {}};
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    cRecordingPreampDriver mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cAnalogueInput> mInput;
    std::unique_ptr<cListener> mPanel;
};

using tValues = std::vector<std::vector<UBYTE>>;

// The status bytes give 0x1B = 27 dB. No tick runs between setting the pad and reopening, yet the
// pad comes back on: the value is stored when it is set, not when the hardware switches.
TEST_F(cAnalogueInputTest, AFreshInputIsAt27dBWithPadAndPhantomOffAndKeepsItsValues)
{
    EXPECT_EQ(mInput->GetNumberOfParameters(), 6);
    EXPECT_EQ(Ask(M_ALL_GET_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{1, 0x1B, 0, 0, 0}));
    Send(0x1002, WordBytes(Word(40)));
    Send(0x1004, {1});
    mDriver.Take();
    Open();
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"gain 10240", "pad 1", "phantom 0"}))
        << "a restart drives the stored values at once, without muting";
    EXPECT_EQ(mInput->GetSwitchPhase(), cAnalogueInput::SWITCH_IDLE);
}

// The delta is the old whole decibels minus the new, in 1/256 dB: from 30 to 33.5 dB it is 30 - 33
// = -3, sent as -768. Only 0x1001 gives a delta; 0x1002 just moves the reference.
TEST_F(cAnalogueInputTest, WholeDecibelChangesOfTheTrackedGainAnnounceADelta)
{
    Send(0x1002, WordBytes(Word(30)));
    mPanel->Clear();
    Send(0x1001, WordBytes(Word(33.5)));
    EXPECT_EQ(Told(0x1002), (tValues{WordBytes(Word(33.5))})) << "the other gain parameter is told";
    EXPECT_TRUE(Told(0x1001).empty()) << "the sender is not told back";
    EXPECT_EQ(Told(0x1005), (tValues{WordBytes(UWORD(SWORD(-768)))}));
    mPanel->Clear();
    Send(0x1001, WordBytes(Word(33.9)));
    EXPECT_TRUE(Told(0x1005).empty()) << "still 33 whole decibels";

    // Without a delta the reference follows; the next tracked change
    // counts from there.
    Send(0x1002, WordBytes(Word(40)));
    EXPECT_TRUE(Told(0x1005).empty());
    mPanel->Clear();
    // Counted from the 40 dB just set, not from 33: 40 - 41 = -1, or -256.
    Send(0x1001, WordBytes(Word(41)));
    EXPECT_EQ(Told(0x1005), (tValues{WordBytes(UWORD(SWORD(-256)))}));
}

// Counted from the change, the mute falls on tick 1, the switching on tick 6 and the unmute on
// tick 26. Both switches are driven even if only one changed.
TEST_F(cAnalogueInputTest, PadChangesSwitchOnlyWhileTheInputIsMuted)
{
    Send(0x1004, {1});
    EXPECT_TRUE(mDriver.Take().empty()) << "nothing before the first tick";
    Ticks(1);
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"mute"}));
    Ticks(4);
    EXPECT_TRUE(mDriver.Take().empty());
    Ticks(1);
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"phantom 0", "pad 1"})) << "phantom power, then the pad";
    Ticks(19);
    EXPECT_TRUE(mDriver.Take().empty());
    Ticks(1);
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"unmute"})) << "on the 26th tick";
    EXPECT_EQ(mInput->GetSwitchPhase(), cAnalogueInput::SWITCH_IDLE);

    // A change during the sequence mutes again and starts the count anew.
    Send(0x1003, {1});
    Ticks(3);
    Send(0x1004, {0});
    // This mute belongs to the phantom change. The pad change then restarts the sequence, so the
    // next tick mutes again and both new values are switched together five ticks later.
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"mute"}));
    Ticks(1);
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"mute"}));
    Ticks(5);
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"phantom 1", "pad 0"}));

    // The same value again is passed on but neither switches nor counts
    // as a change.
    Ticks(25);
    mDriver.Take();
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mPanel->Clear();
    // Sent from outside because the panel would not hear its own change back, and hearing it is
    // what shows that the value is passed on.
    SendFromOutside(0x1004, {0});
    EXPECT_EQ(Told(0x1004), (tValues{{0}}));
    Ticks(6);
    EXPECT_TRUE(mDriver.Take().empty());
    EXPECT_FALSE(mInput->IsChanged());
}

// A relative update carries two statuses, from and to, and answers with the current gain plus
// their difference, held within 5 to 60 dB. The reply is only a proposal: the input keeps its own
// gain.
TEST_F(cAnalogueInputTest, TrackedUpdatesAnswerOnlyOnceSomethingChanged)
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const std::vector<UBYTE> relative = {1, 0x1E, 0, 0, 0, 1, 0x28, 0, 0, 0}; // 30 dB, then 40 dB
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_FAIL), std::vector<UBYTE>{}));
    EXPECT_EQ(Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, relative),
              std::make_pair(UWORD(M_REPLY_FAIL), std::vector<UBYTE>{}));
    EXPECT_FALSE(mInput->IsChanged()) << "reading a relative update changes nothing";

    // MIDI moves the gain without counting as a change.
    {
        cSyscallPollLocker lock;
        mDriver.MIDISetGain(0, 0x2000);
    }
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);

    Send(M_ALL_SET_CURRENT_STORE, Status(0x3700, false, false)); // 55 dB
    EXPECT_EQ(Ask(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), std::make_pair(UWORD(M_REPLY_OK), Status(0x3700, false, false)));
    EXPECT_EQ(Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, relative),
              std::make_pair(UWORD(M_REPLY_OK), Status(0x3C00, false, false)))
        << "55 + 40 - 30 stops at 60 dB";
    Send(M_ALL_SET_CURRENT_STORE, Status(0x0C00, false, false)); // 12 dB
    const std::vector<UBYTE> reverse = {1, 0x28, 0, 0, 0, 1, 0x1E, 0, 0, 0};
    EXPECT_EQ(Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, reverse),
              std::make_pair(UWORD(M_REPLY_OK), Status(0x0500, false, false)))
        << "12 + 30 - 40 stops at 5 dB";
    std::vector<UBYTE> wrongVersion = reverse;
    // Byte 5 is the version of the second status, so both halves have to be valid.
    wrongVersion[5] = 2;
    EXPECT_EQ(Ask(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, wrongVersion).first, M_REPLY_FAIL);
    EXPECT_EQ(mInput->GetGain(), 0x0C00) << "an update leaves the input as it is";
}

// A recall drives the gain at once but takes the pad through the muting sequence, so only the gain
// is recorded before a tick. Phantom stays the same and is not announced.
TEST_F(cAnalogueInputTest, RecalledStatusesDriveAndAnnounceWhatDiffersAndRefuseTheRest)
{
    mPanel->Clear();
    Send(M_ALL_SET_CURRENT_STORE, Status(0x2800, true, false));
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"gain 10240"}));
    EXPECT_EQ(Told(0x1001), (tValues{WordBytes(Word(40))}));
    EXPECT_EQ(Told(0x1002), (tValues{WordBytes(Word(40))}));
    EXPECT_EQ(Told(0x1004), (tValues{{1}}));
    EXPECT_TRUE(Told(0x1003).empty());
    EXPECT_TRUE(Told(0x1005).empty()) << "a recall moves the reference without a delta";
    EXPECT_EQ(mInput->GetSwitchPhase(), cAnalogueInput::SWITCH_MUTING);

    // With gain compensation the delta is announced.
    mPanel->Clear();
    // 0x2A80 is 42.5 dB. The earlier recall left the reference at 40, so the delta is 40 - 42 =
    // -2, or -512.
    Send(cAnalogueInput::M_SET_STATUS_WITH_GAIN_COMPENSATION, Status(0x2A80, true, false));
    EXPECT_EQ(Told(0x1005), (tValues{WordBytes(UWORD(SWORD(-512)))}));

    // Filtered, the scene leaves it; unfiltered the store applies anyway.
    {
        cSyscallPollLocker lock;
        mDriver.SetRecallFilter(0, true);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(0x1000, false, false));
    EXPECT_EQ(mInput->GetGain(), 0x2A80);
    Send(M_ALL_SET_CURRENT_STORE, Status(0x1000, false, false));
    EXPECT_EQ(mInput->GetGain(), 0x1000);

    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mInput->GetHandle(), {{"version 2", M_ALL_SET_CURRENT_STORE, {2, 0x20, 0, 0, 0}},
                              {"short status", M_ALL_SET_CURRENT_STORE, {1, 0x20, 0, 0}},
                              {"short gain", 0x1001, {0x80}},
                              {"pad without a value", 0x1004, {}}}));
    // The gain still being that of the last valid recall shows that no refused message was applied
    // in part.
    EXPECT_EQ(mInput->GetGain(), 0x1000);
}

TEST_F(cAnalogueInputTest, DefaultsAndPreviewAnnounceAndGiveTheValuesBack)
{
    Send(0x1002, WordBytes(Word(30)));
    Send(0x1003, {1});
    mDriver.Take();
    mPanel->Clear();
    // Unlike a recall, this drives pad and phantom at once, with no tick and no mute.
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mDriver.Take(), (std::vector<std::string>{"gain 6912", "pad 0", "phantom 0"}));
    EXPECT_EQ(Told(0x1003), (tValues{{0}}));
    EXPECT_EQ(Told(0x1005), (tValues{WordBytes(UWORD(SWORD(768)))})) << "30 dB down to 27";

    Send(0x1002, WordBytes(Word(44)));
    {
        cSyscallPollLocker lock;
        mDriver.SetHardwareOffline(true);
    }
    Send(0x1002, WordBytes(Word(10)));
    Send(0x1004, {1});
    mPanel->Clear();
    // Drops whatever was driven during the preview, so the last check sees only what leaving it
    // does.
    mDriver.Take();
    {
        cSyscallPollLocker lock;
        mDriver.SetHardwareOffline(false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mInput->GetGain(), 44 * 256);
    EXPECT_FALSE(mInput->GetPad());
    EXPECT_EQ(Told(0x1002), (tValues{WordBytes(Word(44))}));
    EXPECT_EQ(Told(0x1004), (tValues{{0}}));
    EXPECT_TRUE(mDriver.Take().empty()) << "leaving the preview drives nothing";
}
} // namespace AnalogueInputTestDetail
