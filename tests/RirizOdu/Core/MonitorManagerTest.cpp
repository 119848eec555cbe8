// The rack's "Monitor Manager" on its driver: a listen source mutes the
// mixers' PAFL feeds at once and switches the processors' listen points on
// the fourth tick; the register, listen-cell and FX DSP writes per point;
// short sources and bad buses refused; clearing on a new configuration and
// when an effect goes.
#include "MixerRackFixture.h"

#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "RirizOdu/Core/FPGAAudioProc.h"
#include "RirizOdu/Core/FXSendMixerLink.h"
#include "RirizOdu/Core/MonitorManager.h"
#include "RirizOdu/Core/MonitorManagerDrv.h"

#include <optional>

namespace MonitorManagerTest
{
using namespace MixerRack;

// Takes the place of the FX send mixer and only stores each mute call in order. Tests can then
// check which PAFL bus was muted or freed, and also that no call was made at all.
class cRecordingFXSendMixer : public cFXSendMixerLink
{
  public:
    void MutePAFLBuss(bool mute, UBYTE pafl) override { mCalls.push_back({mute, pafl}); }
    std::vector<std::pair<bool, UBYTE>> mCalls;
};

// One word landing at one address of one processor. Commands that carry several words are split
// into these, so the expected lists don't depend on how the words were grouped into commands, only
// on their order.
struct sWrite
{
    int mProcessor;
    UWORD mAddress;
    ULONG mWord;
    bool operator==(const sWrite &other) const
    {
        return mProcessor == other.mProcessor && mAddress == other.mAddress && mWord == other.mWord;
    }
};

// GoogleTest finds this by argument lookup when a comparison fails, so it has to stay in the
// namespace of sWrite. The switch back to std::dec prints the word in decimal and keeps hex from
// leaking into the next element.
void PrintTo(const sWrite &write, std::ostream *out)
{
    *out << "{" << write.mProcessor << ", 0x" << std::hex << write.mAddress << ", " << std::dec << write.mWord << "}";
}

using tDSPWrites = std::vector<std::pair<ULONG, ULONG>>;

constexpr ULONG ON = cFPGAMixer::LISTEN_ON_WORD;
// ORed with an address to form the first half of an expected DSP write, as in Y | 0x801; the
// second half is the data word.
constexpr ULONG Y = cDSPM5637x::Y_MEMORY_WRITE;

class cMonitorManagerTest : public cMixerRackTest
{
  protected:
    // The order matters: the processors and DSPs are built first and their start-up writes are
    // thrown away, and only then is the driver built. What ListenWrites() returns at the end is
    // therefore the work of the driver's constructor alone.
    void SetUp() override
    {
        Start();
        Locked([&] {
            mInputProc.reset(new cFPGAInputProc(&mFDSP));
            mMixProc.reset(new cFPGAMixProc(&mFDSP));
            mDynProc.reset(new cFPGADynProc(&mFDSP));
            mDSPs.reset(new cDSPManager(&mLink));
            // TakeWrites() empties the DSP's record as it returns it, so this drops whatever
            // building the manager wrote. Without it, the first DSP check of a test would see
            // those words too.
            for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
                mDSPs->GetFxDSP(d)->TakeWrites();
            Commands();
            cMonitorManagerDriver::sTargets targets;
            targets.mInputMixer = mInput;
            targets.mFXReturnMixer = mFX;
            targets.mFXSendMixer = &mFXSend;
            targets.mInputProc = mInputProc.get();
            targets.mMixProc = mMixProc.get();
            targets.mDynProc = mDynProc.get();
            targets.mFPGAMixer = mFPGA.get();
            targets.mDSPManager = mDSPs.get();
            mDriver.reset(new cMonitorManagerDriver(targets));
            // The manager is reached through the driver and never deleted here; the pointer must
            // not be used once mDriver is reset.
            mManager = mDriver->GetMonitorManager();
        });
        mConstructionWrites = ListenWrites();
    }
    // The driver goes first because its targets are raw pointers to the processors and DSPs reset
    // after it.
    void TearDown() override
    {
        Locked([&] {
            mDriver.reset();
            mDynProc.reset();
            mMixProc.reset();
            mInputProc.reset();
            mDSPs.reset();
        });
    }

    // Address of a listen cell, with the row counted from the first listen row. In the expected
    // values a channel is 2 * bus + side and its row is 4 * group + channel, where groups 0, 1 and
    // 2 are the input, mix and dynamics processors. The right side of bus 1 on dynamics is thus
    // row 4 * 2 + 3 = 11, column 3.
    UWORD Cell(int row, int column) const
    {
        return UWORD(((mFPGA->GetListenRowBase() + row) << cFPGAMixer::ROW_SHIFT) + column);
    }

    // The writes of the listen path: processor registers and listen cells,
    // leaving out the mixers' crosspoints.
    std::vector<sWrite> ListenWrites()
    {
        // Taking the commands also empties their record, so each call returns only what came since
        // the last one, and tests call this with the result unused to start afresh. Mixer words
        // below the first listen cell are dropped; word commands to other processors are kept
        // whatever their address.
        std::vector<sWrite> writes;
        const UWORD firstListen = Cell(0, 0);
        for (const sFDSPCommand &c : Commands())
            if (c.mKind == FDSP_COMMAND_WORDS && (c.mProcessor != FPGA_MIXER || c.mAddress >= firstListen))
                for (size_t w = 0; w < c.mWords.size(); ++w)
                    writes.push_back({c.mProcessor, UWORD(c.mAddress + w), c.mWords[w]});
        return writes;
    }

    // The listen cells of both channels of a bus closed, group by group.
    std::vector<sWrite> ListenOff(int bus)
    {
        // The order is part of what is compared: channel outside, group inside. Bus 1 gives rows
        // 2, 6, 10 in column 2, then rows 3, 7, 11 in column 3.
        std::vector<sWrite> writes;
        for (int channel = 2 * bus; channel < 2 * bus + 2; ++channel)
            for (int group = 0; group < 3; ++group)
                writes.push_back({FPGA_MIXER, Cell(4 * group + channel, channel), 0});
        return writes;
    }

    UWORD Handle() const { return mManager->GetHandle(); }

    cUSBManager mLink{"/dev/jt_mix_rack", "Version 3.4"};
    cRecordingFXSendMixer mFXSend;
    std::unique_ptr<cFPGAInputProc> mInputProc;
    std::unique_ptr<cFPGAMixProc> mMixProc;
    std::unique_ptr<cFPGADynProc> mDynProc;
    std::unique_ptr<cDSPManager> mDSPs;
    std::unique_ptr<cMonitorManagerDriver> mDriver;
    cMonitorManager *mManager = nullptr;
    // Kept apart because a test's first ListenWrites() call would no longer find these writes.
    std::vector<sWrite> mConstructionWrites;
};

// The last word written to an input's crosspoint into a mix.
std::optional<ULONG> CrosspointWord(const std::vector<sFDSPCommand> &commands, const cFPGAMixer &mixer, int input,
                                    int mix)
{
    // Each mix frame has its own block of NUMBER_OF_INPUTS rows, so the row is the input plus the
    // frame's offset, and the slot picks the column. Only a command that starts exactly at this
    // address is matched.
    const UWORD address =
        UWORD(((input + mixer.GetMixFrame(mix) * cFPGAMixer::NUMBER_OF_INPUTS) << cFPGAMixer::ROW_SHIFT) +
              mixer.GetMixSlot(mix));
    // Stays empty when the crosspoint was not written, which lets callers tell "no write" from "a
    // zero was written".
    std::optional<ULONG> word;
    for (const sFDSPCommand &c : commands)
        if (c.mProcessor == FPGA_MIXER && c.mKind == FDSP_COMMAND_WORDS && c.mAddress == address)
            word = c.mWords.front();
    return word;
}

// Expects twelve closing writes, six for bus 0 and then six for bus 1.
TEST_F(cMonitorManagerTest, ConstructionTurnsTheListenOffOnBothBuses)
{
    std::vector<sWrite> expected = ListenOff(0);
    for (const sWrite &w : ListenOff(1))
        expected.push_back(w);
    EXPECT_EQ(mConstructionWrites, expected);
    EXPECT_STREQ(mManager->GetName(), MonitorManagerProtocol::OBJECT_NAME);
    EXPECT_EQ(mManager->GetNumberOfParameters(), 2);
    EXPECT_TRUE(mFXSend.mCalls.empty()) << "nothing listened: the PAFL feeds stay";
}

TEST_F(cMonitorManagerTest, ASourceMutesThePAFLFeedsAtOnceAndTheProcessorsSwitchOnTheFourthTick)
{
    Link(cMonitorManager::OBJECT_NAME, {0x1000});
    ListenWrites();
    // A channel point is sent as point, channel type, first channel, second channel. Property
    // 0x1000 is bus 0 and 0x1001 is bus 1.
    Send(Handle(), 0x1000, {8, 0, 5, 9}); // PEQ of input 5 (and 9)
    EXPECT_EQ(mFXSend.mCalls, (std::vector<std::pair<bool, UBYTE>>{{true, 0}}));
    ASSERT_EQ(Informs(0x1000).size(), 1u);
    EXPECT_EQ(Informs(0x1000)[0].mPayload, (std::vector<UBYTE>{8, 0, 5, 9}));
    // The mute and the echo to the panel have already happened here, while the listen path must
    // still be untouched.
    EXPECT_TRUE(ListenWrites().empty());
    for (int tick = 1; tick <= 3; ++tick)
    {
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_TRUE(ListenWrites().empty()) << "tick " << tick;
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    // The two channel selects come first, then the same input code for both sides, and the cells
    // open last. The select words fit (channel % 8) * 512 + (channel / 8) * 16: input 5 gives 5 *
    // 512 = 2560, and input 9 gives 512 + 16 = 528.
    const std::vector<sWrite> expected = {
        {FPGA_INPUT_PROCESSOR, 0xE028, 2560}, {FPGA_INPUT_PROCESSOR, 0xE02A, 528},
        {FPGA_INPUT_PROCESSOR, 0xE004, 1040}, {FPGA_INPUT_PROCESSOR, 0xE005, 1040},
        {FPGA_MIXER, Cell(0, 0), ON},         {FPGA_MIXER, Cell(1, 1), ON},
    };
    EXPECT_EQ(ListenWrites(), expected);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(ListenWrites().empty()) << "applied once";
}

TEST_F(cMonitorManagerTest, TheSameSourceAgainDoesNotRestartTheCount)
{
    Send(Handle(), 0x1001, {16, 3, 4}); // multiband band 1 of dynamics 3 and 4
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    // Two ticks have passed, so the writes are due after two more. Had this repeat restarted the
    // count, the last tick below would be only the second and the list would be empty.
    Send(Handle(), 0x1001, {16, 3, 4});
    EXPECT_EQ(mFXSend.mCalls.size(), 1u);
    ASSERT_TRUE(cCoreRunner::Tick());
    // Drops anything written by the third tick, so a switch made too early also fails the
    // comparison below.
    ListenWrites();
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sWrite> expected = {
        {FPGA_DYNAMICS_PROCESSOR, 0xE01F, 1536}, {FPGA_DYNAMICS_PROCESSOR, 0xE020, 2048},
        {FPGA_DYNAMICS_PROCESSOR, 0xE01B, 1968}, {FPGA_DYNAMICS_PROCESSOR, 0xE01C, 1968},
        {FPGA_MIXER, Cell(10, 2), ON},           {FPGA_MIXER, Cell(11, 3), ON},
    };
    EXPECT_EQ(ListenWrites(), expected);
}

TEST_F(cMonitorManagerTest, TheInputMixersPAFLFeedGoesWhileASourceIsHeardAndComesBack)
{
    Send(mInput->GetHandle(), InputMixerProtocol::PAFLState(3, 0), {1});
    // Bus 0's left PAFL crosspoint for input 3 while the feed is audible, kept as the value that
    // must return later.
    const std::optional<ULONG> heard = CrosspointWord(Commands(), *mFPGA, 3, PAFL_L);
    ASSERT_TRUE(heard.has_value());
    Send(Handle(), 0x1000, {1, 0, 3, 3});
    const std::optional<ULONG> muted = CrosspointWord(Commands(), *mFPGA, 3, PAFL_L);
    ASSERT_TRUE(muted.has_value());
    EXPECT_NE(*muted, *heard);
    // Point 0 ends the listen and needs no further bytes. No tick is run in this test: muting and
    // restoring the feed both happen on the message itself.
    Send(Handle(), 0x1000, {0});
    EXPECT_EQ(CrosspointWord(Commands(), *mFPGA, 3, PAFL_L), heard);
    EXPECT_EQ(mFXSend.mCalls, (std::vector<std::pair<bool, UBYTE>>{{true, 0}, {false, 0}}));
}

TEST_F(cMonitorManagerTest, AChannelPointOnAnFXReturnMutesThePAFLFeedsButWritesNoRegister)
{
    ListenWrites();
    Send(Handle(), 0x1000, {3, AUDIO_CHANNEL_FX_RETURN, 2, 3});
    EXPECT_EQ(mFXSend.mCalls, (std::vector<std::pair<bool, UBYTE>>{{true, 0}}));
    // Five ticks go one past the fourth, when a listen point would be switched on.
    for (int tick = 0; tick < 5; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(ListenWrites().empty());
}

TEST_F(cMonitorManagerTest, TheOldPointIsClosedAtOnce)
{
    Send(Handle(), 0x1001, {2, 2, 7, 7}); // LPF of mix 7
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    ListenWrites();
    // Moving from a mix point to an effect closes all six cells of bus 1 before any tick, while
    // the new point still waits for its fourth tick.
    Send(Handle(), 0x1001, {14, 5}); // point 3 of effect 5
    EXPECT_EQ(ListenWrites(), ListenOff(1));
    for (int tick = 0; tick < 4; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    // Two effects share a DSP, so effect 5 is on DSP 5 / 2 = 2. The 2 in the address is the
    // point's offset from the first effect point, 14 - 12. Writing 0x7FFFFF opens the listen and 0
    // closes it.
    EXPECT_EQ(mDSPs->GetFxDSP(2)->TakeWrites(), (tDSPWrites{{Y | (0x890 + 2 + 4), 0x7FFFFF}}));
    Send(Handle(), 0x1001, {0});
    EXPECT_EQ(mDSPs->GetFxDSP(2)->TakeWrites(), (tDSPWrites{{Y | (0x890 + 2 + 4), 0}}));
    EXPECT_EQ(mFXSend.mCalls.back(), std::make_pair(false, UBYTE(1)));
}

// One direct call to the driver with all it should write. Only the DSP named by mDSP is checked,
// and a null mTrace means that nothing at all may be printed.
struct sSettingsCase
{
    const char *mName;
    eAudioChannelType mType;
    UBYTE mFirst, mSecond, mFX, mPoint, mBus;
    std::vector<sWrite> mWrites; // cells given as (row, column) in mAddress, mWord
    UBYTE mDSP;
    tDSPWrites mDSPWrites;
    const char *mTrace;
};

// Calls the driver directly, without the manager, so there is no PAFL mute and no four-tick wait:
// the writes are expected straight after the call.
TEST_F(cMonitorManagerTest, SettingsWriteTheRegistersCellsAndListenWordsOfEachPoint)
{
    constexpr int IN = FPGA_INPUT_PROCESSOR;
    constexpr int MX = FPGA_MIX_PROCESSOR;
    constexpr int DY = FPGA_DYNAMICS_PROCESSOR;
    constexpr int CELL = -1; // a listen cell: mAddress is row x 16 + column
    // The select words follow the channel rule at its limits too: input 127 gives 7 * 512 + 15 *
    // 16 = 3824, and mix 8 gives 0 * 512 + 1 * 16 = 16. An input code of 0 still opens the cells.
    // Effect 16 would need DSP 16 / 2 = 8, but the eight DSPs are numbered 0 to 7.
    const std::vector<sSettingsCase> cases = {
        {"input HPF on bus 1",
         AUDIO_CHANNEL_INPUT, 0, 127, 0, 1, 1,
         {{IN, 0xE038, 0}, {IN, 0xE039, 3824}, {IN, 0xE006, 448}, {IN, 0xE007, 448}, {CELL, 0x22, ON},
          {CELL, 0x33, ON}},
         0, {}, nullptr},
        {"mix compressor on bus 0",
         AUDIO_CHANNEL_MIX, 8, 9, 0, 11, 0,
         {{MX, 0xE01C, 16}, {MX, 0xE01D, 528}, {MX, 0xE018, 2448}, {MX, 0xE019, 2448}, {CELL, 0x40, ON},
          {CELL, 0x51, ON}},
         0, {}, nullptr},
        {"input NEQ has no input code",
         AUDIO_CHANNEL_INPUT, 1, 1, 0, 9, 0,
         {{IN, 0xE028, 512}, {IN, 0xE02A, 512}, {IN, 0xE004, 0}, {IN, 0xE005, 0}, {CELL, 0x00, ON},
          {CELL, 0x11, ON}},
         0, {}, nullptr},
        {"dynamic EQ band 4 on bus 0",
         AUDIO_CHANNEL_OTHER, 0, 1, 0, 23, 0,
         {{DY, 0xE01D, 0}, {DY, 0xE01E, 512}, {DY, 0xE019, 2496}, {DY, 0xE01A, 2496}, {CELL, 0x80, ON},
          {CELL, 0x91, ON}},
         0, {}, nullptr},
        {"insert return opens the cells with code 0",
         AUDIO_CHANNEL_INPUT, 2, 3, 0, 7, 0,
         {{IN, 0xE028, 1024}, {IN, 0xE02A, 1536}, {IN, 0xE004, 0}, {IN, 0xE005, 0}, {CELL, 0x00, ON},
          {CELL, 0x11, ON}},
         0, {}, "Unknown Monitor Select Type"},
        {"effect point 1 of FX 6 on bus 0", AUDIO_CHANNEL_OTHER, 1, 1, 6, 12, 0, {}, 3, {{Y | 0x800, 0x7FFFFF}}, nullptr},
        {"effect point 4 of FX 15 on bus 1", AUDIO_CHANNEL_OTHER, 1, 1, 15, 15, 1, {}, 7, {{Y | 0x897, 0x7FFFFF}},
         nullptr},
        {"an effect past the eighth DSP writes nothing", AUDIO_CHANNEL_OTHER, 1, 1, 16, 12, 0, {}, 0, {},
         "out of range"},
        {"nothing listened on bus 1", AUDIO_CHANNEL_INPUT, 1, 1, 0, 0, 1,
         {{CELL, 0x22, 0}, {CELL, 0x62, 0}, {CELL, 0xA2, 0}, {CELL, 0x33, 0}, {CELL, 0x73, 0}, {CELL, 0xB3, 0}},
         0, {}, nullptr},
        {"a channel point on an FX return writes nothing", AUDIO_CHANNEL_FX_RETURN, 1, 1, 0, 3, 0, {}, 0, {}, nullptr},
        {"a channel point on a monitor writes nothing", AUDIO_CHANNEL_MONITOR, 1, 1, 0, 3, 0, {}, 0, {}, nullptr},
        {"a point past the last is only traced", AUDIO_CHANNEL_OTHER, 1, 1, 0, 24, 0, {}, 0, {},
         "Unknown Monitor Select Type"},
        {"a third bus writes nothing", AUDIO_CHANNEL_INPUT, 1, 1, 0, 1, 2, {}, 0, {},
         "PAFL Number out of range for listen"},
    };
    // The cases share one driver and run in order, so the record is emptied before each call to
    // keep the previous case's writes out.
    for (const sSettingsCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ListenWrites();
        testing::internal::CaptureStdout();
        Locked([&] { mDriver->NewMonitorSettings(c.mType, c.mFirst, c.mSecond, c.mFX, c.mPoint, c.mBus); });
        const std::string trace = testing::internal::GetCapturedStdout();
        std::vector<sWrite> expected;
        // Turns the short cell form into a real mixer address: 0x51 becomes row 5, column 1. Other
        // entries are used as they stand.
        for (const sWrite &w : c.mWrites)
            expected.push_back(w.mProcessor == CELL ? sWrite{FPGA_MIXER, Cell(w.mAddress >> 4, w.mAddress & 15), w.mWord}
                                                    : w);
        EXPECT_EQ(ListenWrites(), expected);
        EXPECT_EQ(mDSPs->GetFxDSP(c.mDSP)->TakeWrites(), c.mDSPWrites);
        if (c.mTrace)
            EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        else
            EXPECT_TRUE(trace.empty()) << trace;
    }
}

TEST_F(cMonitorManagerTest, ClearingAnFXListenNeedsItsBusAndItsSwitchValue)
{
    testing::internal::CaptureStdout();
    // Each call breaks one rule: 11 lies just below the effect points that start at 12, and the
    // other two name bus 2 when only 0 and 1 exist. Each must leave one trace and write nothing;
    // effect 3 would be on DSP 3 / 2 = 1.
    Locked([&] {
        mDriver->ClearFXMonitorSettings(3, 11, 0);
        mDriver->ClearFXMonitorSettings(3, 12, 2);
        mDriver->ClearFPGAProcessorListenPoints(2);
    });
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("ClearFXMonitorSettings: Bad switch value: 11"), std::string::npos) << trace;
    EXPECT_EQ(CountTraceLines(trace), 3u) << trace;
    EXPECT_TRUE(mDSPs->GetFxDSP(1)->TakeWrites().empty());
    EXPECT_TRUE(ListenWrites().empty());
}

TEST_F(cMonitorManagerTest, ShortSourcesAndBadBusesAreRefused)
{
    Link(cMonitorManager::OBJECT_NAME, {0x1000});
    // The needed length depends on the point: four bytes for a channel point, two for an effect
    // point, three for a band point. ASSERT_NO_FATAL_FAILURE is needed because a fatal failure
    // inside a helper leaves only the helper, not the test.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(Handle(), {
                                                                        {"no point", 0x1000, {}},
                                                                        {"a channel point of three bytes", 0x1000, {1, 0, 4}},
                                                                        {"an effect point alone", 0x1000, {12}},
                                                                        {"a band point of two bytes", 0x1000, {20, 1}},
                                                                    }));
    EXPECT_TRUE(Informs(0x1000).empty());
    EXPECT_TRUE(mFXSend.mCalls.empty());
    testing::internal::CaptureStdout();
    // Starts as true so that the false checked below can only come from the call.
    bool changed = true;
    Locked([&] {
        changed = mManager->NewMonitorSource(2, 1, AUDIO_CHANNEL_INPUT, 1, 1, 0);
        mManager->ClearFXMonitorListen(0, 12, 7);
    });
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(changed);
    EXPECT_EQ(CountTraceLines(trace), 2u) << trace;
    EXPECT_TRUE(mFXSend.mCalls.empty());
    // Shows that the refused sources left nothing waiting to be applied on a later tick.
    for (int tick = 0; tick < 5; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(ListenWrites().empty());
}

TEST_F(cMonitorManagerTest, ANewConfigurationClearsOnlyTheBusesThatListen)
{
    Link(cMonitorManager::OBJECT_NAME, {0x1000, 0x1001});
    Locked([&] { mManager->ClearAllMonitorSource(); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mPanel->Received().empty()) << "nothing was listened";
    Send(Handle(), 0x1001, {4, 0, 1, 2});
    // Removes the echo of the source just sent, so that the one inform counted below comes from
    // the clearing.
    mPanel->Clear();
    Locked([&] { mManager->ClearAllMonitorSource(); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Informs(0x1000).empty());
    ASSERT_EQ(Informs(0x1001).size(), 1u);
    EXPECT_EQ(Informs(0x1001)[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(mFXSend.mCalls.back(), std::make_pair(false, UBYTE(1)));
}

TEST_F(cMonitorManagerTest, AnEffectGoingEndsOnlyAListenOnThatEffectAndPoint)
{
    Link(cMonitorManager::OBJECT_NAME, {0x1000});
    Send(Handle(), 0x1000, {13, 4});
    mPanel->Clear();
    Locked([&] {
        // Each of these three calls differs from the active listen in just one value: the effect,
        // the point or the bus. None may end it or inform the panel.
        mManager->ClearFXMonitorListen(5, 13, 0);
        mManager->ClearFXMonitorListen(4, 12, 0);
        mManager->ClearFXMonitorListen(4, 13, 1);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->GetListenSource(0).mPoint, 13);
    EXPECT_TRUE(Informs(0x1000).empty());
    // Empties the DSP's record so that only the closing write remains to be compared: effect 4 is
    // on DSP 4 / 2 = 2, and point 13 gives 0x800 + (13 - 12) = 0x801.
    mDSPs->GetFxDSP(2)->TakeWrites();
    Locked([&] { mManager->ClearFXMonitorListen(4, 13, 0); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->GetListenSource(0).mPoint, 0);
    ASSERT_EQ(Informs(0x1000).size(), 1u);
    EXPECT_EQ(Informs(0x1000)[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(mDSPs->GetFxDSP(2)->TakeWrites(), (tDSPWrites{{Y | 0x801, 0}}));
}

TEST_F(cMonitorManagerTest, ANewListenerGetsTheSourceInItsPointsForm)
{
    Send(Handle(), 0x1000, {17, 40, 41});
    Send(Handle(), 0x1001, {15, 9});
    // The link is made after both sources are set, so these informs carry the stored state and not
    // an echo. Each has the length its point uses when sent: three bytes for a band, two for an
    // effect.
    Link(cMonitorManager::OBJECT_NAME, {0x1000, 0x1001}, true);
    ASSERT_EQ(Informs(0x1000).size(), 1u);
    EXPECT_EQ(Informs(0x1000)[0].mPayload, (std::vector<UBYTE>{17, 40, 41}));
    ASSERT_EQ(Informs(0x1001).size(), 1u);
    EXPECT_EQ(Informs(0x1001)[0].mPayload, (std::vector<UBYTE>{15, 9}));
}
} // namespace MonitorManagerTest
