// The rack's "FX Return Mixer" on its driver: its own map, mute informs,
// MIDI on the FX channel, matrix sends on its own object, short returns.
#include "MixerRackFixture.h"

#include "AES-Standards/ValueConversions.h"

namespace FXMixerTestDetail
{
using namespace MixerRack;

namespace
{
// Starts the rack before each test. FX looks an input up under the poll lock, and Handle gives the
// object that the messages are sent to.
class cFXMixerTest : public cMixerRackTest
{
  protected:
    void SetUp() override { Start(); }
    UWORD Handle() const { return mFX->GetHandle(); }
    const cMixer::sInputAttributes &FX(UBYTE input)
    {
        cSyscallPollLocker lock;
        return mFX->GetInputAttributes(input);
    }
};
} // namespace

TEST_F(cFXMixerTest, ReturnsArePairsWithTheirOwnMap)
{
    EXPECT_EQ(mFX->GetNumberOfParameters(), FXReturnMixerProtocol::NUMBER_OF_PARAMETERS);
    EXPECT_STREQ(mFX->GetName(), FXReturnMixerProtocol::OBJECT_NAME);
    // The 32 inputs form 16 stereo returns: even inputs are left sides, and return n is inputs 2n
    // and 2n + 1.
    for (UBYTE input = 0; input < 32; ++input)
        EXPECT_EQ(FX(input).IsLeftSide(), input % 2 == 0) << int(input);
    // The left input carries its partner.
    Send(Handle(), FXReturnMixerProtocol::MainGain(4), Word(0x7000));
    EXPECT_EQ(FX(5).mMainGain.mGain, UWORDToGain(0x7000));
    // Raw gains and the PAFL twin on the FX blocks.
    Link(FXReturnMixerProtocol::OBJECT_NAME,
         {FXReturnMixerProtocol::PAFLState(2, 0), FXReturnMixerProtocol::PAFLStateTwin(2, 0)});
    // PAFL can be written through either of two methods. Writing the twin has to inform both, so
    // that a client linked to just one of them still follows the state.
    Send(Handle(), FXReturnMixerProtocol::PAFLStateTwin(2, 0), {1});
    EXPECT_EQ(Informs(FXReturnMixerProtocol::PAFLState(2, 0)).size(), 1u);
    EXPECT_EQ(Informs(FXReturnMixerProtocol::PAFLStateTwin(2, 0)).size(), 1u);
    EXPECT_TRUE(FX(2).mPAFLOn[0]);
}

// As the input mixer's: the read-only block is the net object's.
TEST_F(cFXMixerTest, AWriteToTheReadOnlyBlockIsAnUnknownMethodAndChangesNothing)
{
    const UWORD method = FXReturnMixerProtocol::MutedByDCAOrSIP(3);
    // Without this link the missing inform further down would prove nothing, as nobody would be
    // listening.
    Link(FXReturnMixerProtocol::OBJECT_NAME, {method});
    Send(Handle(), M_ALL_GET_CURRENT_STORE, {});
    // The whole status is kept as the reference, so a change to any stored value would show in the
    // comparison at the end.
    const std::vector<sReceived> before = mSurface->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(before.size(), 1u);
    mSurface->Clear();
    // Drops the commands queued so far; those read after the write can then only come from it.
    Commands();
    testing::internal::CaptureStdout();
    Send(Handle(), method, {1});
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Occurrences(trace, "Unknown Method"), 1u) << trace;
    EXPECT_TRUE(Informs(method).empty()) << "not passed on";
    EXPECT_TRUE(Commands().empty());
    Send(Handle(), M_ALL_GET_CURRENT_STORE, {});
    const std::vector<sReceived> after = mSurface->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].mPayload, before[0].mPayload);
}

TEST_F(cFXMixerTest, MuteInformsItsChangeAndTheEcho)
{
    Link(FXReturnMixerProtocol::OBJECT_NAME, {FXReturnMixerProtocol::MainMute(1)});
    Send(Handle(), FXReturnMixerProtocol::MainMute(1), {1});
    // A real change informs twice, once for the change and once as the echo to the write.
    // Repeating the same state leaves the echo alone.
    EXPECT_EQ(Informs(FXReturnMixerProtocol::MainMute(1)).size(), 2u);
    EXPECT_TRUE(FX(1).mMute);
    mPanel->Clear();
    Send(Handle(), FXReturnMixerProtocol::MainMute(1), {1});
    EXPECT_EQ(Informs(FXReturnMixerProtocol::MainMute(1)).size(), 1u);
    mPanel->Clear();
    // The input is already muted, so a single inform shows that 2 counts as the same state as 1
    // and not as a new value.
    Send(Handle(), FXReturnMixerProtocol::MainMute(1), {2}); // any non-zero byte mutes
    EXPECT_EQ(Informs(FXReturnMixerProtocol::MainMute(1)).size(), 1u);
}

TEST_F(cFXMixerTest, MonitorSwitchesTakeTheBooleanConversion)
{
    const struct
    {
        const char *mName;
        UWORD mMethod;
        // A pointer to member lets one loop check both switches on the attributes of either side.
        bool cMixer::sInputAttributes::*mField;
    } cases[] = {
        {"wedge", FXReturnMixerProtocol::WedgeSwitch(2), &cMixer::sInputAttributes::mWedgeOn},
        {"IEM", FXReturnMixerProtocol::IEMSwitch(2), &cMixer::sInputAttributes::mIEMOn},
    };
    for (const auto &c : cases)
    {
        testing::internal::CaptureStdout();
        // A byte of 2 still switches on, but the conversion reports it; the 0 sent afterwards is a
        // proper boolean and passes silently.
        Send(Handle(), c.mMethod, {2});
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), 1u) << c.mName << ": a byte above 1 is traced\n" << out;
        EXPECT_TRUE(FX(2).*c.mField) << c.mName;
        EXPECT_TRUE(FX(3).*c.mField) << c.mName << ": both sides of the return";
        testing::internal::CaptureStdout();
        Send(Handle(), c.mMethod, {0});
        out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), 0u) << c.mName << "\n" << out;
        EXPECT_FALSE(FX(2).*c.mField) << c.mName;
    }
}

TEST_F(cFXMixerTest, MIDIOnTheFXChannel)
{
    // The messages below carry channel nibble 2, which is lower than the base of 14: the FX
    // channel wraps round within the sixteen.
    mMIDI.SetBaseMIDIChannel(14);
    Send(Handle(), FXReturnMixerProtocol::MainGain(5), Word(0x8000)); // input 5: right side of return 2
    auto midi = mMIDISink.Take();
    ASSERT_EQ(midi.size(), 1u);
    // A control change with running status: 0x63 and 0x62 select the parameter by its high and low
    // byte, and 0x06 carries the value. The high byte 0x22 is 0x20 plus return 2.
    EXPECT_EQ(midi[0], (std::vector<UBYTE>{0xB2, 0x63, 0x22, 0x62, 0x17, 0x06, 107}));
    EXPECT_EQ(FX(5).mMainGain.mGain, 0);
    EXPECT_EQ(FX(4).mMainGain.mGain, cMixer::GAIN_OFF) << "a right input changes alone";
    Send(Handle(), FXReturnMixerProtocol::MainMute(4), {1});
    midi = mMIDISink.Take();
    ASSERT_EQ(midi.size(), 1u);
    // A note on with velocity 0x7F, followed under running status by the same note at velocity 0,
    // which ends it. The stereo pair sends one message, not one for each side.
    EXPECT_EQ(midi[0], (std::vector<UBYTE>{0x92, 0x22, 0x7F, 0x22, 0x00}));
    // Group switches and matrix levels send no MIDI; the matrix level is
    // echoed on this object's own block.
    const UWORD matrix = FXReturnMixerProtocol::MatrixGain(4, MONO_MATRIX);
    Link(FXReturnMixerProtocol::OBJECT_NAME, {matrix});
    Send(Handle(), FXReturnMixerProtocol::GroupOn(4, MONO_GROUP), {1});
    Send(Handle(), matrix, Word(0x8000));
    EXPECT_TRUE(mMIDISink.Take().empty());
    EXPECT_EQ(Informs(matrix).size(), 1u);
    EXPECT_EQ(FX(4).mMatrixGain[MONO_MATRIX].mGain, 0);
}

TEST_F(cFXMixerTest, ShortReturnOffWritesZeroIntoEveryMix)
{
    // Input 6 is a left side and carries 7, so both sides of return 3 have a level to take away
    // and bring back.
    Send(Handle(), FXReturnMixerProtocol::MainGain(6), Word(0x8000));
    Commands();
    Locked([&] { mFXDriver->TurnOnShortReturn(3, false); });
    std::vector<sFDSPCommand> commands = Commands();
    // One command for each mix and side.
    ASSERT_EQ(commands.size(), size_t(2 * mFPGA->GetNumberOfMixes()));
    for (size_t i = 0; i < commands.size(); ++i)
    {
        // The first half of the commands belongs to the left input and the second half to the
        // right, each running through the mixes in order.
        const int input = i < commands.size() / 2 ? 6 : 7;
        const int mix = int(i % (commands.size() / 2));
        EXPECT_EQ(commands[i].mWords, std::vector<ULONG>{0});
        // The row is the FX base plus the input plus 32 rows for each mix frame, and the slot
        // fills the bits below ROW_SHIFT. Input 7 in frame 1 is thus row base + 39.
        EXPECT_EQ(commands[i].mAddress,
                  UWORD(((mFPGA->GetFXRowBase() + input + mFPGA->GetMixFrame(mix) * 32) << cFPGAMixer::ROW_SHIFT) +
                        mFPGA->GetMixSlot(mix)));
    }
    Locked([&] { mFXDriver->TurnOnShortReturn(3, false); });
    EXPECT_TRUE(Commands().empty()) << "no change, nothing written";
    Locked([&] { mFXDriver->TurnOnShortReturn(3, true); });
    commands = Commands();
    EXPECT_FALSE(commands.empty());
    bool any = false;
    for (const sFDSPCommand &command : commands)
        any |= command.mWords[0] != 0;
    EXPECT_TRUE(any) << "the return's crosspoints come back";
    // With 16 returns the last index is 15, so 16 is ignored.
    Locked([&] { mFXDriver->TurnOnShortReturn(16, false); });
    EXPECT_TRUE(Commands().empty());
}

TEST_F(cFXMixerTest, StatusRecallOnTheFXArea)
{
    // Gains count 256 to the dB, so this is -3 dB.
    Locked([&] { mFX->SetMainGain(2, -768, 0); });
    mSurface->Clear();
    Send(Handle(), M_ALL_GET_CURRENT_STORE, {});
    const auto replies = mSurface->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // 12 bytes and one status block for each of the 32 inputs.
    EXPECT_EQ(replies[0].mPayload.size(), size_t(12 + 32 * cMixer::GetStatusBlockLength(mConfiguration, true)));
    // Moves the gain away from the saved value, so that a recall that took effect can be told from
    // one that did not.
    Locked([&] { mFX->SetMainGain(2, 0, 0); });
    mRecallFilter.mFXReturns[2].Set(cMixer::FLAG_MAIN_LEVEL);
    Send(Handle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, replies[0].mPayload);
    EXPECT_EQ(FX(2).mMainGain.mGain, 0) << "safed in the FX return area";
    // The safe is still set here, but this method does not heed it, and the saved gain returns to
    // both sides.
    Send(Handle(), M_ALL_SET_CURRENT_STORE, replies[0].mPayload);
    EXPECT_EQ(FX(2).mMainGain.mGain, -768);
    EXPECT_EQ(FX(3).mMainGain.mGain, -768);
}
} // namespace FXMixerTestDetail
