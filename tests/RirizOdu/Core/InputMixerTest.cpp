// The rack's "Input Mixer" and "Input to Matrix Proxy" on their driver, on a
// running core: the parameter map with its echoes, stereo pairs, gangs,
// MIDI, PAFL and solo in place, the FPGA words, and the driver's rules.
#include "MixerRackFixture.h"
#include "PositionMessageCases.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"
#include "RirizOdu/Core/CoeffLookup.h"

namespace InputMixerTestDetail
{
using namespace MixerRack;

namespace
{
class cInputMixerTest : public cMixerRackTest
{
  protected:
    void SetUp() override { Start(); }

    UWORD Handle() const { return mInput->GetHandle(); }

    // The FPGA word the driver writes for an input, mix and gain.
    sFDSPCommand Expected(UBYTE input, UBYTE mix, GAIN gain, int source = cInputMixerDriver::DEFAULT_SOURCE_POINT)
    {
        sFDSPCommand command;
        command.mProcessor = FPGA_MIXER;
        command.mAddress = UWORD(((input + mFPGA->GetMixFrame(mix) * 128) << cFPGAMixer::ROW_SHIFT) +
                                 mFPGA->GetMixSlot(mix));
        command.mWords = {cInputMixerDriver::GetCoefficientWord(gain, source)};
        return command;
    }
};

bool Same(const sFDSPCommand &a, const sFDSPCommand &b)
{
    return a.mProcessor == b.mProcessor && a.mAddress == b.mAddress && a.mWords == b.mWords;
}
} // namespace

TEST_F(cInputMixerTest, FaderMoveEchoesInformsWritesTheEngineAndSendsMIDI)
{
    Link(InputMixerProtocol::OBJECT_NAME,
         {InputMixerProtocol::MainGain(5), InputMixerProtocol::TotalGain(5), InputMixerProtocol::RawGain(5, MAIN_L),
          InputMixerProtocol::RawGain(5, MAIN_R)});
    Commands();
    Send(Handle(), InputMixerProtocol::MainGain(5), Word(0x8000)); // 0 dB

    ASSERT_EQ(Informs(InputMixerProtocol::MainGain(5)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::MainGain(5))[0].mPayload, Word(0x8000));
    ASSERT_EQ(Informs(InputMixerProtocol::TotalGain(5)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::TotalGain(5))[0].Word(0), 0x8000);
    ASSERT_EQ(Informs(InputMixerProtocol::RawGain(5, MAIN_L)).size(), 1u);
    EXPECT_EQ(UWORDToGain(Informs(InputMixerProtocol::RawGain(5, MAIN_L))[0].Word(0)), mInput->GetRawGain(5, MAIN_L));
    EXPECT_TRUE(mSurface->Received().empty()) << "the sender is not echoed";

    const std::vector<sFDSPCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(Same(commands[0], Expected(5, MAIN_L, mInput->GetRawGain(5, MAIN_L))));
    EXPECT_TRUE(Same(commands[1], Expected(5, MAIN_R, mInput->GetRawGain(5, MAIN_R))));

    const auto midi = mMIDISink.Take();
    ASSERT_EQ(midi.size(), 1u);
    EXPECT_EQ(midi[0], (std::vector<UBYTE>{0xB0, 0x63, 0x05, 0x62, 0x17, 0x06, 107}));
}

TEST(cStageBoxMIDIManagerTest, LevelRuleNeverSendsOffForALevelThatIsOn)
{
    const struct
    {
        UWORD mWord;
        UBYTE mLevel;
    } cases[] = {{0, 0},        {1, 1},      {0x4A00, 1},   {0x4A01, 1},   {0x4A80, 1},  {0x4A81, 1},
                 {0x4B02, 2},   {0x8000, 107}, {0x89FF, 127}, {0x8A00, 127}, {0xFFFF, 127}};
    for (const auto &c : cases)
        EXPECT_EQ(cStageBoxMIDIManager::GetMIDILevel(c.mWord), c.mLevel) << std::hex << c.mWord;
    UBYTE previous = 0;
    for (int word = 0; word <= 0xFFFF; ++word)
    {
        const UBYTE level = cStageBoxMIDIManager::GetMIDILevel(UWORD(word));
        ASSERT_GE(level, previous) << std::hex << word;
        previous = level;
    }
    EXPECT_EQ(cStageBoxMIDIManager::GetGainWordFromMIDILevel(0), 0);
    EXPECT_EQ(cStageBoxMIDIManager::GetGainWordFromMIDILevel(107), 107 * 129 + 0x4A00);
}

TEST_F(cInputMixerTest, MIDIMessagesOfTheSetters)
{
    mMIDI.SetBaseMIDIChannel(2);
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        std::vector<UBYTE> mMIDI;
    } cases[] = {
        {InputMixerProtocol::MainMute(5), {1}, {0x92, 0x05, 0x7F, 0x05, 0x00}},
        {InputMixerProtocol::MainMute(5), {0}, {0x92, 0x05, 0x3F, 0x05, 0x00}},
        {InputMixerProtocol::MainOn(5), {0}, {0xB2, 0x63, 0x05, 0x62, 0x18, 0x06, 0x00}},
        {InputMixerProtocol::MainOn(5), {1}, {0xB2, 0x63, 0x05, 0x62, 0x18, 0x06, 0x7F}},
        {InputMixerProtocol::InDCAGroup(5, 3), {1}, {0xB2, 0x63, 0x05, 0x62, 0x40, 0x06, 0x43}},
        {InputMixerProtocol::InDCAGroup(5, 3), {0}, {0xB2, 0x63, 0x05, 0x62, 0x40, 0x06, 0x03}},
    };
    for (const auto &c : cases)
    {
        Send(Handle(), c.mMethod, c.mPayload);
        const auto midi = mMIDISink.Take();
        ASSERT_EQ(midi.size(), 1u) << std::hex << c.mMethod;
        EXPECT_EQ(midi[0], c.mMIDI) << std::hex << c.mMethod;
    }
    // Sends into a mix go as system-exclusive frames on the input's channel.
    Send(Handle(), InputMixerProtocol::SendGain(5, MONO_AUX), Word(0x8000));
    auto midi = mMIDISink.Take();
    ASSERT_EQ(midi.size(), 1u);
    ASSERT_EQ(midi[0].size(), 15u);
    EXPECT_EQ(midi[0][8], 2);     // the input's channel
    EXPECT_EQ(midi[0][9], 0x0D);  // send level
    EXPECT_EQ(midi[0][10], 5);    // input note
    EXPECT_EQ(midi[0][11], 4);    // aux channel: base + 2
    EXPECT_EQ(midi[0][12], 0);    // aux 0 (mix 4)
    EXPECT_EQ(midi[0][13], 107);
    EXPECT_EQ(midi[0][14], 0xF7);
    // A pending value received from MIDI gives way to the change made here.
    mMIDI.SetPending(cStageBoxMIDIManager::PENDING_MAIN_GAIN, {INPUT_CHANNEL, 5});
    Send(Handle(), InputMixerProtocol::MainGain(5), Word(0x7000));
    EXPECT_FALSE(mMIDI.IsPending(cStageBoxMIDIManager::PENDING_MAIN_GAIN, {INPUT_CHANNEL, 5}));
    // Without a MIDI manager nothing is sent.
    mMIDISink.Take();
    Locked([&] { mInput->SetMIDIManager(nullptr); });
    Send(Handle(), InputMixerProtocol::MainMute(5), {1});
    EXPECT_TRUE(mMIDISink.Take().empty());
}

TEST_F(cInputMixerTest, EchoRulesOfTheMap)
{
    Link(InputMixerProtocol::OBJECT_NAME,
         {InputMixerProtocol::RawGain(0, 5), InputMixerProtocol::AMMInput(5), InputMixerProtocol::SIPSafe(5),
          InputMixerProtocol::MutedByDCAOrSIP(5), InputMixerProtocol::TotalGain(5), InputMixerProtocol::AllGroupOn(5),
          InputMixerProtocol::LCRMode(5)});
    Commands();
    // A raw gain equal to the stored entry reaches no driver but is echoed.
    const UWORD raw = GainToUWORD(mInput->GetRawGain(0, 5));
    Send(Handle(), InputMixerProtocol::RawGain(0, 5), Word(raw));
    EXPECT_EQ(Informs(InputMixerProtocol::RawGain(0, 5)).size(), 1u);
    EXPECT_TRUE(Commands().empty());
    Send(Handle(), InputMixerProtocol::RawGain(0, 5), Word(0x8000));
    EXPECT_EQ(Informs(InputMixerProtocol::RawGain(0, 5)).size(), 2u);
    EXPECT_EQ(Commands().size(), 1u);
    EXPECT_EQ(mInput->GetRawGain(0, 5), 0);

    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        size_t mEchoes;
    } cases[] = {
        {InputMixerProtocol::AMMInput(5), {1}, 0},       // the automatic mic mixer's value
        {InputMixerProtocol::SIPSafe(5), {1}, 1},       // solo-in-place safe
        {InputMixerProtocol::MutedByDCAOrSIP(5), {1}, 0},       // muted by DCA or SIP: read only
        {InputMixerProtocol::TotalGain(5), Word(0), 0},   // total gain: read only
        {InputMixerProtocol::AllGroupOn(5), {1}, 1},       // all inputs' group switch of mix 5
        {InputMixerProtocol::LCRMode(5), {1}, 1},       // LCR mode
    };
    for (const auto &c : cases)
    {
        mPanel->Clear();
        Send(Handle(), c.mMethod, c.mPayload);
        size_t echoes = 0;
        for (const sReceived &r : Informs(c.mMethod))
            echoes += r.mPayload == c.mPayload;
        EXPECT_EQ(echoes, c.mEchoes) << std::hex << c.mMethod;
    }
    EXPECT_TRUE(mInputDriver->GetAMMInputStatus(5));
    EXPECT_TRUE(Record(5).mSIPSafe);
}

TEST_F(cInputMixerTest, BadPayloadsAreRefusedWithOneTrace)
{
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::MainGain(5), InputMixerProtocol::ImageControl1(5),
                                           InputMixerProtocol::LCRMode(5), InputMixerProtocol::SendGain(5, MONO_AUX)});
    const cMixer::sInputAttributes before = Record(5);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Handle(),
        {{"gain of one byte", InputMixerProtocol::MainGain(5), {0x80}},
         {"gain of three bytes", InputMixerProtocol::MainGain(5), {0x80, 0x00, 0x01}},
         {"position of three bytes", InputMixerProtocol::ImageControl1(5), {0, 10, 0}},
         {"position the record cannot hold", InputMixerProtocol::ImageControl1(5), Word(256)},
         {"LCR mode without a byte", InputMixerProtocol::LCRMode(5), {}},
         {"switch without a byte", InputMixerProtocol::MainMute(5), {}},
         {"send level of one byte", InputMixerProtocol::SendGain(5, MONO_AUX), {1}},
         {"status of one byte", M_ALL_SET_CURRENT_STORE, {2}},
         {"status of an unknown version", M_ALL_SET_CURRENT_STORE, {3, 0, 0}},
         {"SIP status too short", MixerSIPProtocol::M_SET_SIP_STATUS, {1, 1, 1}}}));
    EXPECT_TRUE(mPanel->Received().empty()) << "a refused change is not echoed";
    const cMixer::sInputAttributes after = Record(5);
    EXPECT_EQ(after.mMainGain.mTarget, before.mMainGain.mTarget);
    EXPECT_EQ(after.mImageControl1.mTarget, before.mImageControl1.mTarget);
    EXPECT_EQ(after.mLCRMode, before.mLCRMode);
    EXPECT_FALSE(after.mSIPSafe);
}

TEST_F(cInputMixerTest, ALongPositionTakesItsTargetFromItsSecondWord)
{
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::ImageControl1(5)});
    for (const PositionMessageCases::sCase &c : PositionMessageCases::All())
    {
        Send(Handle(), InputMixerProtocol::ImageControl1(5), c.mPayload);
        EXPECT_EQ(Record(5).mImageControl1.mTarget >> 8, c.mTarget) << c.mName;
    }
}

TEST_F(cInputMixerTest, PositionsPastThePanLawAreKeptWithTheirGains)
{
    const struct
    {
        const char *mName;
        UWORD mParameter;
        std::function<UWORD(const cMixer::sInputAttributes &)> mStored;
    } cases[] = {
        {"image control 1", InputMixerProtocol::ImageControl1(5),
         [](const cMixer::sInputAttributes &r) { return r.mImageControl1.mTarget; }},
        {"image control 2", InputMixerProtocol::ImageControl2(5),
         [](const cMixer::sInputAttributes &r) { return r.mImageControl2.mTarget; }},
        {"divergence", InputMixerProtocol::Divergence(5),
         [](const cMixer::sInputAttributes &r) { return r.mDivergence; }},
        {"aux pan", InputMixerProtocol::SendPan(5, STEREO_AUX_L),
         [](const cMixer::sInputAttributes &r) { return r.mAuxPan[STEREO_AUX_L].mTarget; }},
    };
    for (const auto &c : cases)
    {
        Link(InputMixerProtocol::OBJECT_NAME, {c.mParameter});
        mPanel->Clear();
        const cMixer::sInputAttributes before = Record(5);
        Send(Handle(), c.mParameter, Word(80));
        EXPECT_EQ(c.mStored(Record(5)) >> 8, 80) << c.mName;
        ASSERT_EQ(Informs(c.mParameter).size(), 1u) << c.mName << ": echoed";
        EXPECT_EQ(Informs(c.mParameter)[0].mPayload, Word(80)) << c.mName;
        const cMixer::sInputAttributes after = Record(5);
        EXPECT_EQ(after.mMainLGain, before.mMainLGain) << c.mName << ": the gains stay";
        EXPECT_EQ(after.mMainRGain, before.mMainRGain) << c.mName;
        EXPECT_EQ(after.mAuxPanGainL[STEREO_AUX_L], before.mAuxPanGainL[STEREO_AUX_L]) << c.mName;
        EXPECT_EQ(after.mAuxPanGainR[STEREO_AUX_L + 1], before.mAuxPanGainR[STEREO_AUX_L + 1]) << c.mName;
    }
    // A new listener and a stored status get the position in force.
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::SendPan(5, STEREO_AUX_L)}, true);
    ASSERT_FALSE(Informs(InputMixerProtocol::SendPan(5, STEREO_AUX_L)).empty());
    EXPECT_EQ(Informs(InputMixerProtocol::SendPan(5, STEREO_AUX_L)).back().mPayload, Word(80));
}

TEST_F(cInputMixerTest, AnUnknownLCRModeIsKeptAndPansLeftAndRightOnly)
{
    mConfiguration.mMainMixMode = MAIN_MIX_MODE_LCR;
    Start();
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::LCRMode(5)});
    Send(Handle(), InputMixerProtocol::ImageControl1(5), Word(20));
    Send(Handle(), InputMixerProtocol::LCRMode(5), {0});
    const cMixer::sInputAttributes leftAndRight = Record(5);
    Send(Handle(), InputMixerProtocol::LCRMode(5), {1});
    ASSERT_NE(Record(5).mMainCGain, leftAndRight.mMainCGain) << "mode 1 feeds the centre";
    mPanel->Clear();
    Send(Handle(), InputMixerProtocol::LCRMode(5), {3});
    EXPECT_EQ(Record(5).mLCRMode, 3);
    ASSERT_EQ(Informs(InputMixerProtocol::LCRMode(5)).size(), 1u) << "echoed";
    EXPECT_EQ(Informs(InputMixerProtocol::LCRMode(5))[0].mPayload, std::vector<UBYTE>{3});
    EXPECT_EQ(Record(5).mMainLGain, leftAndRight.mMainLGain);
    EXPECT_EQ(Record(5).mMainRGain, leftAndRight.mMainRGain);
    EXPECT_EQ(Record(5).mMainCGain, cMixer::GAIN_OFF);
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::LCRMode(5)}, true);
    EXPECT_EQ(Informs(InputMixerProtocol::LCRMode(5)).back().mPayload, std::vector<UBYTE>{3});
}

TEST_F(cInputMixerTest, PAFLBlocksMirrorEachOther)
{
    Link(InputMixerProtocol::OBJECT_NAME,
         {InputMixerProtocol::PAFLStateTwin(0, 5), InputMixerProtocol::PAFLState(0, 5),
          InputMixerProtocol::PAFLState(0, 0), InputMixerProtocol::PAFLStateTwin(0, 0)});
    Send(Handle(), InputMixerProtocol::PAFLStateTwin(0, 5), {1}); // input 0, PAFL bus 5: not configured
    ASSERT_EQ(Informs(InputMixerProtocol::PAFLStateTwin(0, 5)).size(), 1u);
    ASSERT_EQ(Informs(InputMixerProtocol::PAFLState(0, 5)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLStateTwin(0, 5))[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLState(0, 5))[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_FALSE(Record(0).mPAFLOn[5]);

    mPanel->Clear();
    SendFromPanel(Handle(), InputMixerProtocol::PAFLStateTwin(0, 0), {1}); // input 0, PAFL bus 0, from a linked key
    EXPECT_TRUE(Informs(InputMixerProtocol::PAFLStateTwin(0, 0)).empty())
        << "an accepted change is not told back to its sender: a linked peer would answer it again";
    ASSERT_EQ(Informs(InputMixerProtocol::PAFLState(0, 0)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLState(0, 0))[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(Record(0).mPAFLOn[0]);
    EXPECT_EQ(mDCA.mCancelled, std::vector<UBYTE>{0}) << "a key going on cancels the others on its bus";

    mPanel->Clear();
    SendFromPanel(Handle(), InputMixerProtocol::PAFLStateTwin(0, 5), {1}); // a linked key on a bus not configured
    ASSERT_EQ(Informs(InputMixerProtocol::PAFLStateTwin(0, 5)).size(), 1u) << "a refused key springs back";
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLStateTwin(0, 5))[0].mPayload, std::vector<UBYTE>{0});
    ASSERT_EQ(Informs(InputMixerProtocol::PAFLState(0, 5)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLState(0, 5))[0].mPayload, std::vector<UBYTE>{0});
}

TEST_F(cInputMixerTest, PFLFeedsFullLevelAndAFLFollowsTheFader)
{
    Locked([&] {
        mInput->SetMainGain(3, -2560, 0);
        mInput->SetMainMute(3, true);
    });
    Send(Handle(), InputMixerProtocol::PAFLState(3, 0), {1});
    EXPECT_EQ(mInput->GetRawGain(3, PAFL_L), 0) << "PFL: 0 dB whatever the fader and mute";
    EXPECT_EQ(mInput->GetRawGain(3, PAFL_R), 0);
    Locked([&] { mInput->SetAFLMode(true, 0); });
    EXPECT_EQ(mInput->GetRawGain(3, PAFL_L), cMixer::GAIN_OFF) << "AFL: the mute removes it";
    Locked([&] { mInput->SetMainMute(3, false); });
    EXPECT_EQ(mInput->GetRawGain(3, PAFL_L), -2560 + Record(3).mPAFLPanGainL);
    Locked([&] { mInput->SetAFLTrim(-512, 0); });
    EXPECT_EQ(mInput->GetRawGain(3, PAFL_L), -2560 + Record(3).mPAFLPanGainL - 512);
    Locked([&] { mInput->MutePAFLBuss(true, 0); });
    EXPECT_EQ(mInput->GetRawGain(3, PAFL_R), cMixer::GAIN_OFF);
    Locked([&] { mInput->MutePAFLBuss(false, 0); });
    EXPECT_NE(mInput->GetRawGain(3, PAFL_R), cMixer::GAIN_OFF);
    // Indexes from another object are checked before they are stored.
    Locked([&] {
        mInput->SetAFLMode(false, 10);
        mInput->SetAFLTrim(0, 200);
    });
    EXPECT_NE(mInput->GetRawGain(3, PAFL_R), cMixer::GAIN_OFF);
}

TEST_F(cInputMixerTest, SoloInPlaceMutesTheOthersAndReleasesOnTheLastSolo)
{
    mDCA.mState = SOLO_IN_PLACE_ENABLED;
    mDCA.mIndex = 0;
    Locked([&] {
        for (UBYTE input : {1, 2, 3})
        {
            mInput->SetMainGain(input, 0, 0);
            mInput->SetAuxOnSwitch(input, MONO_AUX, true);
            mInput->SetAuxPreSwitch(input, MONO_AUX, true);
            mInput->SetAuxGain(input, MONO_AUX, 0, 0);
        }
        mInput->SetSIPSafe(3, true);
    });
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::PAFLState(3, 0), InputMixerProtocol::PAFLStateTwin(3, 0),
                                           InputMixerProtocol::MutedByDCAOrSIP(2)});
    ASSERT_NE(mInput->GetRawGain(2, MONO_AUX), cMixer::GAIN_OFF);

    Send(Handle(), InputMixerProtocol::PAFLState(1, 0), {1}); // solo input 1
    EXPECT_EQ(mDCA.mState, SOLO_IN_PLACE_SOLOING);
    EXPECT_EQ(Record(2).mTotalMainGain, cMixer::GAIN_OFF);
    EXPECT_EQ(mInput->GetRawGain(2, MAIN_L), cMixer::GAIN_OFF);
    EXPECT_EQ(mInput->GetRawGain(2, MONO_AUX), cMixer::GAIN_OFF) << "pre-fader sends go too";
    EXPECT_NE(mInput->GetRawGain(1, MAIN_L), cMixer::GAIN_OFF);
    EXPECT_NE(mInput->GetRawGain(3, MAIN_L), cMixer::GAIN_OFF) << "a safe input plays on";
    EXPECT_TRUE(Record(3).mPAFLOn[0]) << "a safe input is soloed with the first solo";
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLState(3, 0)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::PAFLStateTwin(3, 0)).size(), 1u);
    ASSERT_FALSE(Informs(InputMixerProtocol::MutedByDCAOrSIP(2)).empty());
    EXPECT_EQ(Informs(InputMixerProtocol::MutedByDCAOrSIP(2)).back().mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(mInput->GetRawGain(1, PAFL_L), cMixer::GAIN_OFF) << "no PAFL feed to the solo bus";

    Send(Handle(), InputMixerProtocol::PAFLState(1, 0), {0}); // release the last non-safe solo
    EXPECT_EQ(mDCA.mState, SOLO_IN_PLACE_ENABLED);
    EXPECT_FALSE(Record(3).mPAFLOn[0]);
    EXPECT_NE(mInput->GetRawGain(2, MAIN_L), cMixer::GAIN_OFF);
    EXPECT_EQ(Informs(InputMixerProtocol::MutedByDCAOrSIP(2)).back().mPayload, std::vector<UBYTE>{0});
}

TEST_F(cInputMixerTest, TotalGainIsServedForEveryInput)
{
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::TotalGain(100), InputMixerProtocol::TotalGain(127)});
    Send(Handle(), InputMixerProtocol::MainGain(100), Word(0x7000));
    Send(Handle(), InputMixerProtocol::MainGain(127), Word(0x8100));
    ASSERT_EQ(Informs(InputMixerProtocol::TotalGain(100)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::TotalGain(100))[0].Word(0), 0x7000);
    EXPECT_EQ(Informs(InputMixerProtocol::TotalGain(127))[0].Word(0), 0x8100);
    // A new listener is brought up to date on the same numbers.
    mPanel->Clear();
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::TotalGain(96), InputMixerProtocol::LCRMode(4)}, true);
    ASSERT_EQ(Informs(InputMixerProtocol::TotalGain(96)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::TotalGain(96))[0].Word(0), GainToUWORD(Record(0x60).mTotalMainGain));
    ASSERT_EQ(Informs(InputMixerProtocol::LCRMode(4)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::LCRMode(4))[0].mPayload.size(), 1u) << "the LCR mode is one byte";
}

TEST_F(cInputMixerTest, MakingAPairStereoResetsBothButTheLeftSafe)
{
    Locked([&] {
        mInput->SetSIPSafe(2, true);
        mInput->SetSIPSafe(3, false);
        mInput->SetMainGain(2, -512, 0);
        mInput->SetMainGain(3, -1024, 0);
    });
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::MainGain(2), InputMixerProtocol::MainGain(3)});
    mPairs.mStereo[1] = 1;
    Locked([&] { mInputDriver->NewInputStereoConfiguration(); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Record(2).IsLeftSide());
    EXPECT_TRUE(Record(3).IsRightSide());
    EXPECT_TRUE(Record(2).mSIPSafe);
    EXPECT_TRUE(Record(3).mSIPSafe);
    EXPECT_EQ(Record(2).mMainGain.mTarget, cMixer::GAIN_OFF);
    EXPECT_EQ(Record(3).mMainGain.mTarget, cMixer::GAIN_OFF);
    EXPECT_EQ(Informs(InputMixerProtocol::MainGain(2)).size(), 1u);
    EXPECT_TRUE(Informs(InputMixerProtocol::MainGain(3)).empty()) << "only the left input of a pair is informed";

    // The left input carries its partner; a stereo group takes four switches.
    Send(Handle(), InputMixerProtocol::GroupOn(2, STEREO_GROUP_L), {1});
    for (UBYTE input : {2, 3})
        for (UBYTE bus : {UBYTE(STEREO_GROUP_L), UBYTE(STEREO_GROUP_L + 1)})
            EXPECT_TRUE(Record(input).mGroupOn[bus]) << int(input) << " " << int(bus);
    // MIDI on either input of the pair sets both and informs the left.
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::MainGain(6)});
    mPairs.mStereo[3] = 1;
    Locked([&] { mInputDriver->NewInputStereoConfiguration(); });
    ASSERT_TRUE(cCoreRunner::Settle());
    mPanel->Clear();
    Locked([&] { mInput->MIDISetMainGain(7, InputMixerProtocol::SendOn(68, 0)); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Record(6).mMainGain.mGain, UWORDToGain(0x7000));
    EXPECT_EQ(Record(7).mMainGain.mGain, UWORDToGain(0x7000));
    EXPECT_EQ(Informs(InputMixerProtocol::MainGain(6)).size(), 1u);
}

TEST_F(cInputMixerTest, GangsFollowByAttribute)
{
    mGanging.mGang.mMembers[0] = 0;
    mGanging.mGang.mMembers[1] = 1;
    mGanging.mGang.mMembers[2] = 2;
    mGanging.mGang.mMembers[3] = 200; // past the inputs: skipped
    mGanging.mGang.mAttributes.mFader = true;
    mGanging.mGang.mAttributes.mPans = true;
    Link(InputMixerProtocol::OBJECT_NAME,
         {InputMixerProtocol::MainGain(0), InputMixerProtocol::MainGain(1), InputMixerProtocol::MainGain(2),
          InputMixerProtocol::ImageControl1(1), InputMixerProtocol::ImageControl1(2)});
    mMIDISink.Take();

    Send(Handle(), InputMixerProtocol::MainGain(0), Words({0x7000, 100}));
    for (UBYTE input : {0, 1, 2})
    {
        EXPECT_EQ(Record(input).mMainGain.mTarget, UWORDToGain(0x7000)) << int(input);
        EXPECT_TRUE(Record(input).mMainGain.IsRamping()) << int(input);
    }
    for (UWORD parameter : {InputMixerProtocol::MainGain(1), InputMixerProtocol::MainGain(2)})
    {
        ASSERT_EQ(Informs(parameter).size(), 1u);
        EXPECT_EQ(Informs(parameter)[0].mPayload, Words({0x7000, 100}));
    }
    EXPECT_EQ(mMIDISink.Take().size(), 1u) << "one level message, for the input moved";

    // A pan with fade frames moves only the addressed input.
    Send(Handle(), InputMixerProtocol::ImageControl1(0), Words({37, 10, 20}));
    EXPECT_EQ(Record(0).mImageControl1.mTarget, 10 << 8);
    EXPECT_EQ(Record(1).mImageControl1.mTarget, 37 << 8);
    EXPECT_TRUE(Informs(InputMixerProtocol::ImageControl1(1)).empty());
    // Without frames every member follows.
    Send(Handle(), InputMixerProtocol::ImageControl1(0), Word(20));
    EXPECT_EQ(Record(1).mImageControl1.mPan, 20 << 8);
    EXPECT_EQ(Record(2).mImageControl1.mPan, 20 << 8);
    ASSERT_EQ(Informs(InputMixerProtocol::ImageControl1(2)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::ImageControl1(2))[0].mPayload, Word(20));
    // Mute is not linked by this gang.
    Send(Handle(), InputMixerProtocol::MainMute(0), {1});
    EXPECT_FALSE(Record(1).mMute);
    // Gang linking copies a setting, refusing members past the inputs.
    Locked([&] {
        mInput->SyncMainMute(0, 5);
        mInput->SyncMainMute(0, 200);
    });
    EXPECT_TRUE(Record(5).mMute);
}

TEST_F(cInputMixerTest, AuxPanOnAFollowPanBusIsRefused)
{
    Locked([&] {
        cFollowPanSettings::tFollowPanSettings settings = mFollowPan->GetFollowPanSettings();
        for (sFollowPanSetting &setting : settings)
            setting.mFollow = setting.mChannelStripKey.mChannelStripType == STEREO_AUX_CHANNEL;
        cJTNetMessage message;
        mFollowPan->PackJTNetMessage(message, settings);
        mFollowPan->SetFromJTNetMessage(message);
    });
    const UWORD parameter = InputMixerProtocol::SendPan(4, STEREO_AUX_L);
    Link(InputMixerProtocol::OBJECT_NAME, {parameter});
    SendFromPanel(Handle(), parameter, Word(10));
    ASSERT_EQ(Informs(parameter).size(), 1u) << "the current value only, no echo";
    EXPECT_EQ(Informs(parameter)[0].mPayload, Word(37)) << "the sending control springs back";
    EXPECT_EQ(Record(4).mAuxPan[STEREO_AUX_L].mPan, 37 << 8);
    // A main pan carries the send pan along.
    Send(Handle(), InputMixerProtocol::ImageControl1(4), Word(20));
    EXPECT_EQ(Record(4).mAuxPan[STEREO_AUX_L].mPan, 20 << 8);
}

TEST_F(cInputMixerTest, ABCDRelayReachesThePatchBay)
{
    Locked([&] {
        mInput->SetDCAGroupAssign(2, 7, true);
        mInput->SetDCAGroupAssign(2, 9, true);
        mInput->CreateAssignments();
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::ABCD_REQUEST});
    Send(Handle(), InputMixerProtocol::ABCD_REQUEST, {2, 3});
    const auto relayed = mPatchBay->ReceivedWithMethod(ChannelMapperProtocol::P_SET_ARRAY_ACTIVE_INPUT_SOURCE);
    ASSERT_EQ(relayed.size(), 1u);
    ASSERT_EQ(relayed[0].mPayload.size(), 129u);
    EXPECT_EQ(relayed[0].mPayload[0], 3);
    for (int input = 0; input < 128; ++input)
        EXPECT_EQ(relayed[0].mPayload[1 + input], input == 7 || input == 9 ? 1 : 0) << input;
    EXPECT_EQ(Informs(InputMixerProtocol::ABCD_REQUEST).size(), 1u);

    Send(Handle(), InputMixerProtocol::ABCD_REQUEST, {24, 3});
    EXPECT_EQ(mPatchBay->ReceivedWithMethod(ChannelMapperProtocol::P_SET_ARRAY_ACTIVE_INPUT_SOURCE).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::ABCD_REQUEST).size(), 2u) << "still echoed";

    // One too short to name a DCA and a selection is refused, and not passed on.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Handle(), {{"ABCD request of one byte", InputMixerProtocol::ABCD_REQUEST, {2}},
                   {"ABCD request without a byte", InputMixerProtocol::ABCD_REQUEST, {}}}));
    EXPECT_EQ(Informs(InputMixerProtocol::ABCD_REQUEST).size(), 2u);
    EXPECT_EQ(mPatchBay->ReceivedWithMethod(ChannelMapperProtocol::P_SET_ARRAY_ACTIVE_INPUT_SOURCE).size(), 1u);
}

// The read-only blocks are the net object's: a write is traced as a method
// the mixer does not take, changes nothing and reaches no listener.
TEST_F(cInputMixerTest, AWriteToAReadOnlyBlockIsAnUnknownMethodAndChangesNothing)
{
    Locked([&] { mInput->CreateAssignments(); });
    ASSERT_TRUE(cCoreRunner::Settle());
    const struct
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"muted by DCA or SIP", InputMixerProtocol::MutedByDCAOrSIP(3), {1}},
        {"total gain", InputMixerProtocol::TotalGain(3), Word(0x8000)},
        {"ABCD relay", InputMixerProtocol::ABCD_RELAY, std::vector<UBYTE>(InputMixerProtocol::ABCD_RELAY_LENGTH, 1)},
    };
    for (const auto &c : cases)
        Link(InputMixerProtocol::OBJECT_NAME, {c.mMethod});
    Send(Handle(), M_ALL_GET_CURRENT_STORE, {});
    const std::vector<sReceived> before = mSurface->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(before.size(), 1u);
    Commands();
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mPanel->Clear();
        mSurface->Clear();
        testing::internal::CaptureStdout();
        Send(Handle(), c.mMethod, c.mPayload);
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(Occurrences(trace, "Unknown Method"), 1u) << trace;
        EXPECT_TRUE(Informs(c.mMethod).empty()) << "not passed on";
        EXPECT_TRUE(mPatchBay->Received().empty()) << "nothing relayed to the patch bay";
        EXPECT_TRUE(Commands().empty()) << "nothing written to the engine";
        Send(Handle(), M_ALL_GET_CURRENT_STORE, {});
        const std::vector<sReceived> after = mSurface->ReceivedWithMethod(M_REPLY_OK);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].mPayload, before[0].mPayload) << "nothing changed";
    }
}

TEST_F(cInputMixerTest, MatrixSendsGoThroughTheProxy)
{
    mPairs.mStereo[2] = 1;
    Locked([&] { mInputDriver->NewInputStereoConfiguration(); });
    const UWORD proxy = mInput->GetProxy()->GetHandle();
    const UWORD on = InputToMatrixProxyProtocol::MatrixOn(4, STEREO_MATRIX_L);
    Link(InputToMatrixProxyProtocol::OBJECT_NAME, {on, InputToMatrixProxyProtocol::MatrixGain(4, MONO_MATRIX)});
    Send(proxy, on, {0});
    for (UBYTE input : {4, 5})
        for (UBYTE bus : {UBYTE(STEREO_MATRIX_L), UBYTE(STEREO_MATRIX_L + 1)})
            EXPECT_FALSE(Record(input).mMatrixOn[bus]) << int(input) << " " << int(bus);
    EXPECT_EQ(Informs(on).size(), 1u);

    mMIDISink.Take();
    Send(proxy, InputToMatrixProxyProtocol::MatrixGain(4, MONO_MATRIX), Words({0x8000, 0}));
    EXPECT_EQ(Record(4).mMatrixGain[MONO_MATRIX].mTarget, 0);
    EXPECT_EQ(Informs(InputToMatrixProxyProtocol::MatrixGain(4, MONO_MATRIX)).size(), 1u);
    EXPECT_EQ(mMIDISink.Take().size(), 1u) << "an input's matrix level goes to MIDI";
    // The proxy carries the input mixer's own matrix informs.
    mPanel->Clear();
    Locked([&] { mInput->SetMCASendDelta(0, {MONO_MATRIX_CHANNEL, 0}, 256); });
    EXPECT_TRUE(Informs(InputToMatrixProxyProtocol::MatrixGain(4, MONO_MATRIX)).empty()) << "input 4 is in no DCA";
    Locked([&] {
        mInput->SetDCAGroupAssign(0, 4, true);
        mInput->SetMCASendDelta(0, {MONO_MATRIX_CHANNEL, 0}, 256);
        mInput->SetMCASendDelta(40, {MONO_MATRIX_CHANNEL, 0}, 256); // no such DCA
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Record(4).mMatrixGain[MONO_MATRIX].mTarget, 256);
    EXPECT_EQ(Informs(InputToMatrixProxyProtocol::MatrixGain(4, MONO_MATRIX)).size(), 1u);
}

TEST_F(cInputMixerTest, AnMCAMoveTellsEachSendItsGainWordAlone)
{
    Locked([&] {
        for (cMixer *mixer : {static_cast<cMixer *>(mInput), static_cast<cMixer *>(mFX)})
        {
            mixer->SetDCAGroupAssign(0, 4, true);
            mixer->SetMatrixGain(4, MONO_MATRIX, 0, 0);
            mixer->SetAuxGain(4, MONO_AUX, 0, 0);
        }
    });
    const struct
    {
        const char *mName;
        cMixer *mMixer;
        const char *mObject;
        sChannelStripKey mMix;
        UWORD mParameter;
    } cases[] = {
        {"input into a matrix", mInput, InputToMatrixProxyProtocol::OBJECT_NAME, {MONO_MATRIX_CHANNEL, 0},
         InputToMatrixProxyProtocol::MatrixGain(4, MONO_MATRIX)},
        {"input into an aux", mInput, InputMixerProtocol::OBJECT_NAME, {MONO_AUX_CHANNEL, 0},
         InputMixerProtocol::SendGain(4, MONO_AUX)},
        {"return into a matrix", mFX, FXReturnMixerProtocol::OBJECT_NAME, {MONO_MATRIX_CHANNEL, 0},
         FXReturnMixerProtocol::MatrixGain(4, MONO_MATRIX)},
        {"return into an aux", mFX, FXReturnMixerProtocol::OBJECT_NAME, {MONO_AUX_CHANNEL, 0},
         FXReturnMixerProtocol::SendGain(4, MONO_AUX)},
    };
    for (const auto &c : cases)
    {
        Link(c.mObject, {c.mParameter});
        mPanel->Clear();
        Locked([&] { c.mMixer->SetMCASendDelta(0, c.mMix, 256); });
        ASSERT_TRUE(cCoreRunner::Settle());
        const auto informs = Informs(c.mParameter);
        ASSERT_EQ(informs.size(), 1u) << c.mName;
        EXPECT_EQ(informs[0].mPayload, Word(GainToUWORD(256))) << c.mName;
    }
}

TEST_F(cInputMixerTest, DriverWordsAndPickOffPoints)
{
    EXPECT_EQ(cInputMixerDriver::GetCoefficientWord(-26604, 3), 3u);
    EXPECT_EQ(cInputMixerDriver::GetCoefficientWord(cMixer::GAIN_OFF, 5), 5u);
    EXPECT_EQ(cInputMixerDriver::GetCoefficientWord(-26603, 3),
              (ULONG(COEFF_LOOKUP.GetCoeffS4d27(-26603)) & ~ULONG(0xF)) | 3u);
    Commands();
    Locked([&] { mInputDriver->SetMatrixGain(3, 40, 0); }); // past the engine's mixes
    EXPECT_TRUE(Commands().empty());

    // An automatic-mic-mixer input feeds the PAFL buses from its own point.
    Locked([&] {
        mInput->SetPAFLState(3, 0, true);
        mInputDriver->SetAMMSendSourcePoint(PAFL_L, 7);
        mInputDriver->SetAMMSendSourcePoint(PAFL_R, 7);
    });
    Commands();
    Send(Handle(), InputMixerProtocol::AMMInput(3), {1});
    std::vector<sFDSPCommand> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(Same(commands[0], Expected(3, PAFL_L, 0, 7)));
    EXPECT_TRUE(Same(commands[1], Expected(3, PAFL_R, 0, 7)));
    Locked([&] { mInputDriver->SetSendSourcePoint(MAIN_L, 9); });
    commands = Commands();
    EXPECT_EQ(commands.size(), 128u) << "every input into that mix again";
    EXPECT_TRUE(Same(commands[3], Expected(3, MAIN_L, mInput->GetRawGain(3, MAIN_L), 9)));
    Locked([&] {
        mInputDriver->SetSendSourcePoint(64, 1);
        mInputDriver->SetSendSourcePoint(0, 16);
        mInputDriver->SetAMMInputStatus(128, true);
    });
    EXPECT_TRUE(Commands().empty());
}

TEST_F(cInputMixerTest, AMMStatusOnlyStoresWithoutAPAFLBus)
{
    // The first rack's links are made before it goes: links still queued
    // for a mixer that is gone keep the builder looking for it.
    ASSERT_TRUE(cCoreRunner::Settle());
    mConfiguration.mNumberOfPAFLs = 0;
    Start();
    Commands();
    Send(Handle(), InputMixerProtocol::AMMInput(3), {1});
    EXPECT_TRUE(mInputDriver->GetAMMInputStatus(3));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(cInputMixerTest, DCAMastersActOnTotalGainAndMutedByDCA)
{
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::TotalGain(6), InputMixerProtocol::MutedByDCAOrSIP(6),
                                           InputMixerProtocol::InDCAGroup(6, 4)});
    Send(Handle(), InputMixerProtocol::MainGain(6), Word(0x8000));
    Send(Handle(), InputMixerProtocol::InDCAGroup(6, 4), {1});
    EXPECT_EQ(Informs(InputMixerProtocol::InDCAGroup(6, 4)).size(), 1u);
    EXPECT_EQ(Record(6).mTotalMainGain, cMixer::GAIN_OFF) << "the DCA's level starts off";
    Locked([&] { mInput->SetDCAGroupGain(4, -512); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Record(6).mTotalMainGain, -512);
    EXPECT_EQ(Informs(InputMixerProtocol::TotalGain(6)).back().Word(0), GainToUWORD(-512));
    Locked([&] { mInput->SetDCAGroupMute(4, true); });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(Record(6).mTotalMainGain, cMixer::GAIN_OFF);
    EXPECT_EQ(mInput->GetRawGain(6, MAIN_L), cMixer::GAIN_OFF);
    ASSERT_FALSE(Informs(InputMixerProtocol::MutedByDCAOrSIP(6)).empty());
    EXPECT_EQ(Informs(InputMixerProtocol::MutedByDCAOrSIP(6)).back().mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(mInput->IsChannelMuted(6));
    EXPECT_FALSE(mInput->GetInputMute(6));
    // A DCA listen key makes its members listen without their own keys.
    Locked([&] { mInput->SetDCAGroupPAFLState(4, 0, true); });
    EXPECT_TRUE(mInput->IsPAFLActive(6, 0));
    EXPECT_FALSE(Record(6).mPAFLOn[0]);
    EXPECT_EQ(mInput->GetRawGain(6, PAFL_L), 0);
    Locked([&] { mInput->CancelPAFLs(0, false, true); });
    EXPECT_FALSE(mInput->IsPAFLActive(6, 0));
    EXPECT_EQ(mInput->GetRawGain(6, PAFL_L), cMixer::GAIN_OFF);
}

TEST_F(cInputMixerTest, GangLinkingCopiesEachSetting)
{
    Locked([&] {
        mInput->SetMainGain(1, -300, 0);
        mInput->SetMainMute(1, true);
    });
    Locked([&] {
        mInput->SetMainOnSwitch(1, false);
        mInput->SetGroupSwitch(1, MONO_GROUP, true);
        mInput->SetAuxGain(1, MONO_AUX, -700, 0);
        mInput->SetDCAGroupAssign(9, 1, true);
        mInput->SetMatrixGain(1, MONO_MATRIX, -900, 0);
    });
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::MainGain(8), InputMixerProtocol::MainMute(8),
                                           InputMixerProtocol::MainOn(8), InputMixerProtocol::GroupOn(8, MONO_GROUP)});
    Locked([&] {
        mInput->SyncMainGain(1, 8);
        mInput->SyncMainMute(1, 8);
        mInput->SyncMainRouting(1, 8);
        mInput->SyncMainGain(1, 128); // a member past the inputs
        mInput->SyncMainRouting(200, 8);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    const cMixer::sInputAttributes &to = Record(8);
    EXPECT_EQ(to.mMainGain.mGain, -300);
    EXPECT_TRUE(to.mMute);
    EXPECT_FALSE(to.mMainOn);
    EXPECT_TRUE(to.mGroupOn[MONO_GROUP]);
    EXPECT_EQ(to.mAuxGain[MONO_AUX].mGain, -700);
    EXPECT_TRUE(to.mInDCAGroup[9]);
    EXPECT_EQ(to.mMatrixGain[MONO_MATRIX].mGain, -900);
    for (UWORD parameter : {InputMixerProtocol::MainGain(8), InputMixerProtocol::MainMute(8),
                            InputMixerProtocol::MainOn(8), InputMixerProtocol::GroupOn(8, MONO_GROUP)})
        EXPECT_EQ(Informs(parameter).size(), 1u) << std::hex << parameter;
}

TEST_F(cInputMixerTest, MIDIEntryPointsAndRequests)
{
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::MainMute(9), InputMixerProtocol::SendOn(9, MONO_AUX)});
    Locked([&] {
        mInput->MIDISetMainMute(9, true);
        mInput->MIDISetInputAuxOn(9, MONO_AUX, false);
        mInput->MIDISetMainMute(130, true);       // numbers from another object are checked
        mInput->MIDISetAuxGain(9, 64, 0x8000);
        mInput->MIDISetDCAGroupAssign(32, 9, true);
    });
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Record(9).mMute);
    EXPECT_FALSE(Record(9).mAuxOn[MONO_AUX]);
    EXPECT_EQ(Informs(InputMixerProtocol::MainMute(9)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::SendOn(9, MONO_AUX)).size(), 1u);
    EXPECT_TRUE(mMIDISink.Take().empty()) << "nothing goes back to MIDI";
    Locked([&] {
        mInput->MIDIRequestMainMute(9);
        mInput->MIDIRequestMainOn(9);
        mInput->MIDIRequestAuxOn(9, MONO_AUX);
    });
    const auto midi = mMIDISink.Take();
    ASSERT_EQ(midi.size(), 3u);
    EXPECT_EQ(midi[0], (std::vector<UBYTE>{0x90, 0x09, 0x7F, 0x09, 0x00}));
    EXPECT_EQ(midi[1], (std::vector<UBYTE>{0xB0, 0x63, 0x09, 0x62, 0x18, 0x06, 0x7F}));
    EXPECT_EQ(midi[2][9], 0x0E);
    EXPECT_EQ(midi[2][13], 0x3F);
}
} // namespace InputMixerTestDetail
