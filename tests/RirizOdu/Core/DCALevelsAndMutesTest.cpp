// "DCA Levels and Mutes" on a running core with the four mixers it tells:
// a fresh store, DCA gain, mute and force to 0 dB reaching every mixer,
// cross-fades on ticks, the listen keys with cancel, stash and restore,
// solo in place, the status with its length and version checks, scene
// updates, and MIDI.
#include "DCARackFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"

namespace DCALevelsAndMutesTest
{
namespace DCALevelsAndMutesTestDetail
{
using namespace DCARack;

// Gains count 256 steps to the decibel, so -2560 is -10 dB. Off is a value of its own below that
// scale.
constexpr GAIN OFF = -32767;
constexpr UBYTE INPUT = 0;
constexpr UBYTE GROUP = 0;    // mono group, input side
constexpr UBYTE MONO_AUX = 8; // output side
constexpr UBYTE SEND = 0;

// Adds helpers for sending to the DCA object and its mixers, and for reading results back. Values
// sent go through messages; reads of core objects go through Locked().
class cDCALevelsAndMutesTest : public cDCARackTest
{
  protected:
    // A listen key of one DCA on one bus. PAFLStateTwin() addresses a second key for the same
    // pair, and the two mirror each other.
    static UWORD DCAKey(UBYTE dca, UBYTE bus) { return DCALevelsAndMutesProtocol::PAFLState(dca, bus); }

    // Input 0, FX return 0, group 0 and FX send 0 at 0 dB, each assigned to
    // `dca`.
    void AssignOneOfEach(UBYTE dca)
    {
        // A gain parameter carries the gain plus 0x8000, so this is 0 dB. With every member at 0
        // dB, a total equals what the DCA contributes.
        SendTo(mInput, InputMixerProtocol::MainGain(INPUT), Word(0x8000));
        SendTo(mInput, InputMixerProtocol::InDCAGroup(INPUT, dca), {1});
        SendTo(mFX, FXReturnMixerProtocol::MainGain(0), Word(0x8000));
        SendTo(mFX, FXReturnMixerProtocol::InDCAGroup(0, dca), {1});
        SendTo(mMix, MixMixerProtocol::MixGain(GROUP), Word(0x8000));
        SendTo(mMix, MixMixerProtocol::InDCAGroup(GROUP, dca), {1});
        SendFXSend(FXSendMixerProtocol::Gain(SEND), Word(0x8000));
        SendFXSend(FXSendMixerProtocol::InDCAGroup(SEND, dca), {1});
    }

    // What each mixer makes of input 0 / return 0 / group 0 / send 0.
    std::vector<GAIN> Totals()
    {
        std::vector<GAIN> totals;
        // The four totals are computed under one lock, so they belong to the same moment.
        Locked([&] {
            totals = {mInput->CalculateTotalMainGain(INPUT), mFX->CalculateTotalMainGain(0),
                      mMix->CalculateTotalMainGain(GROUP), mSends->CalculateTotalMainGain(SEND)};
        });
        return totals;
    }

    GAIN CurrentGain(UBYTE dca)
    {
        GAIN gain = 0;
        // This is the gain in use. Status replies can hold other values, as the update tests below
        // show.
        Locked([&] { gain = mDCA->GetDCA(dca).mGain.mGain; });
        return gain;
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }

    // A status whose DCAs all hold `gain`, unmuted and not forced.
    static std::vector<UBYTE> Status(GAIN gain, UBYTE version = DCALevelsAndMutesProtocol::STATUS_VERSION)
    {
        // One version byte, then four bytes per DCA: mute, force to 0 dB, and the gain high byte
        // first. The gain is stored signed without the 0x8000 offset of the parameters, so -2560
        // is F6 00 here but 76 00 in a Gain message.
        std::vector<UBYTE> status{version};
        for (int n = 0; n < cDCALevelsAndMutes::NUMBER_OF_DCAS; ++n)
        {
            status.push_back(0);
            status.push_back(0);
            status.push_back(UBYTE(UWORD(gain) >> 8));
            status.push_back(UBYTE(gain));
        }
        return status;
    }
    static GAIN StatusGain(const std::vector<UBYTE> &status, UBYTE dca)
    {
        // The gain is the third and fourth byte of a DCA's block, after the version byte: DCA 6
        // reads bytes 27 and 28. The cast to GAIN brings back the sign, 0xF600 becoming -2560.
        return GAIN(UWORD((status[size_t(3 + 4 * dca)] << 8) | status[size_t(4 + 4 * dca)]));
    }
};

TEST_F(cDCALevelsAndMutesTest, AFreshStoreHoldsTheLastSevenDCAsAtZeroDecibelsAndAnswersListenersSo)
{
    Start();
    // The last argument asks for the present values on linking, so each parameter answers once
    // without any change being made.
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME,
         {DCALevelsAndMutesProtocol::Gain(0), DCALevelsAndMutesProtocol::Gain(25), DCALevelsAndMutesProtocol::Mute(3),
          DCALevelsAndMutesProtocol::ForceTo0dB(24), DCALevelsAndMutesProtocol::ForceTo0dB(25),
          DCALevelsAndMutesProtocol::ForceTo0dB(31), DCALevelsAndMutesProtocol::AddMode(0),
          DCALevelsAndMutesProtocol::InputAFLMode(0), DCALevelsAndMutesProtocol::OutputAFLMode(0),
          DCALevelsAndMutesProtocol::OutputAFLMode(9), DCALevelsAndMutesProtocol::SIP_STATE,
          DCALevelsAndMutesProtocol::SIP_BUS},
         true);
    // DCAs 24 and 25 sit on either side of the border: 25 to 31 start forced. Listen modes differ
    // too, inputs starting with 0 and outputs with 1.
    const struct
    {
        UWORD mParameter;
        std::vector<UBYTE> mValue;
    } cases[] = {
        {DCALevelsAndMutesProtocol::Gain(0), {0x80, 0x00}}, {DCALevelsAndMutesProtocol::Gain(25), {0x80, 0x00}},
        {DCALevelsAndMutesProtocol::Mute(3), {0}},          {DCALevelsAndMutesProtocol::ForceTo0dB(24), {0}},
        {DCALevelsAndMutesProtocol::ForceTo0dB(25), {1}},   {DCALevelsAndMutesProtocol::ForceTo0dB(31), {1}},
        {DCALevelsAndMutesProtocol::AddMode(0), {0}},       {DCALevelsAndMutesProtocol::InputAFLMode(0), {0}},
        {DCALevelsAndMutesProtocol::OutputAFLMode(0), {1}}, {DCALevelsAndMutesProtocol::OutputAFLMode(9), {1}},
        {DCALevelsAndMutesProtocol::SIP_STATE, {0}},        {DCALevelsAndMutesProtocol::SIP_BUS, {0}}};
    for (const auto &c : cases)
    {
        const auto informs = Informs(c.mParameter);
        // Exactly one answer per link is required, which also makes front() valid below.
        ASSERT_EQ(informs.size(), 1u) << std::hex << c.mParameter;
        EXPECT_EQ(informs.front(), c.mValue) << std::hex << c.mParameter;
    }
}

TEST_F(cDCALevelsAndMutesTest, AForcedDCABouncesEveryGainButZeroDecibels)
{
    Start();
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME,
         {DCALevelsAndMutesProtocol::Gain(25), DCALevelsAndMutesProtocol::Gain(3)});
    const struct
    {
        const char *mName;
        UBYTE mDCA;
        UWORD mWord;
        std::vector<std::vector<UBYTE>> mInforms;
        // A refused gain is answered with 0x8000, so that the control that sent it returns to 0
        // dB. Sending 0 dB to a forced DCA needs no correction and gives no inform. The free DCA
        // passes its new gain on: 0x7600 - 0x8000 = -2560.
        GAIN mGain;
    } cases[] = {{"forced, -10 dB", 25, 0x7600, {{0x80, 0x00}}, 0},
                 {"forced, 0 dB", 25, 0x8000, {}, 0},
                 {"forced, off", 25, 0x0000, {{0x80, 0x00}}, 0},
                 {"free, -10 dB", 3, 0x7600, {{0x76, 0x00}}, -2560}};
    for (const auto &c : cases)
    {
        // Informs pile up in the panel, so it is emptied to let each case see only its own.
        mPanel->Clear();
        SendDCA(DCALevelsAndMutesProtocol::Gain(c.mDCA), Word(c.mWord));
        EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::Gain(c.mDCA)), c.mInforms) << c.mName;
        EXPECT_EQ(CurrentGain(c.mDCA), c.mGain) << c.mName;
    }
    // Forcing a DCA that is not at 0 dB brings it there and tells everyone.
    SendDCA(DCALevelsAndMutesProtocol::ForceTo0dB(3), {1});
    EXPECT_EQ(CurrentGain(3), 0);
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::Gain(3)).back(), (std::vector<UBYTE>{0x80, 0x00}));
}

TEST_F(cDCALevelsAndMutesTest, GainAndMuteReachEveryMixerThatHoldsMembers)
{
    Start();
    AssignOneOfEach(4);
    EXPECT_EQ(Totals(), (std::vector<GAIN>{0, 0, 0, 0}));
    // The members stay at 0 dB, so each total becomes the DCA's -2560.
    SendDCA(DCALevelsAndMutesProtocol::Gain(4), Word(0x8000 - 2560));
    EXPECT_EQ(Totals(), (std::vector<GAIN>{-2560, -2560, -2560, -2560}));
    // The FX DSP of send 0 takes the new level (36 dB below the total).
    const auto writes = TakeDSPWrites();
    // The count is checked before at(), which throws on a missing key.
    ASSERT_EQ(writes.count({0, 0x600}), 1u);
    EXPECT_EQ(writes.at({0, 0x600}), cFXSendMixerDriver::GetCoefficient(-2560 - 9246));

    Link(FXSendMixerProtocol::OBJECT_NAME, {FXSendMixerProtocol::MutedByDCA(SEND)});
    SendDCA(DCALevelsAndMutesProtocol::Mute(4), {1});
    // Mute overrides the -10 dB still set on the DCA and gives off, not a lowered gain.
    EXPECT_EQ(Totals(), (std::vector<GAIN>{OFF, OFF, OFF, OFF}));
    EXPECT_EQ(Informs(FXSendMixerProtocol::MutedByDCA(SEND)).back(), (std::vector<UBYTE>{1}));
    // Off becomes coefficient 0 in the DSP, with no 36 dB offset to be seen.
    EXPECT_EQ(TakeDSPWrites().at({0, 0x600}), 0u);
}

TEST_F(cDCALevelsAndMutesTest, AFadeStepsEveryFourthTickAndDropsToOffBelowMinus72Decibels)
{
    Start();
    AssignOneOfEach(2);
    // 0 dB to off over 16 frames: steps of (-18432 / 16) x 4.
    SendDCA(DCALevelsAndMutesProtocol::Gain(2), Words({0x0000, 16}));
    EXPECT_EQ(CurrentGain(2), 0) << "the mixers keep the gain until a tick moves it";
    std::vector<GAIN> seen;
    // Four steps of -4608 reach -18432, which is -72 dB. The fifth goes to off, and the sixth
    // shows that it stays there.
    for (int step = 0; step < 6; ++step)
    {
        Ticks(4);
        seen.push_back(CurrentGain(2));
    }
    EXPECT_EQ(seen, (std::vector<GAIN>{-4608, -9216, -13824, -18432, OFF, OFF}));
    EXPECT_EQ(Totals(), (std::vector<GAIN>{OFF, OFF, OFF, OFF}));

    // From off a fade starts at -72 dB; a step that rounds to 0 moves by 1.
    SendDCA(DCALevelsAndMutesProtocol::Gain(2), Words({0x8000, 4}));
    EXPECT_EQ(CurrentGain(2), -18432);
    Ticks(4);
    EXPECT_EQ(CurrentGain(2), 0);
    EXPECT_EQ(Totals(), (std::vector<GAIN>{0, 0, 0, 0}));
    // The distance is 1 over 100 frames, which divides to 0. Without the least step of 1 this fade
    // would never arrive.
    SendDCA(DCALevelsAndMutesProtocol::Gain(2), Words({0x8001, 100}));
    Ticks(4);
    EXPECT_EQ(CurrentGain(2), 1);
    Ticks(8);
    // Starts as true so that the check fails if the value is never read.
    bool fading = true;
    Locked([&] { fading = mDCA->IsFadeActive(); });
    EXPECT_FALSE(fading) << "a step that moves nothing ends the fade";
}

TEST_F(cDCALevelsAndMutesTest, AnInputSideDCAListenStashesOutputListensAndTheLastOneOffRestoresThem)
{
    Start();
    // Add mode keeps the two output listens side by side.
    SendDCA(DCALevelsAndMutesProtocol::AddMode(0), {1});
    SendTo(mInput, InputMixerProtocol::InDCAGroup(INPUT, 1), {1});
    SendTo(mMix, MixMixerProtocol::PAFLState(MONO_AUX, 0), {1});
    SendFXSend(FXSendMixerProtocol::PAFLState(SEND, 0), {1});
    Locked([&] {
        EXPECT_TRUE(mMix->GetMixAttributes(MONO_AUX).mPAFLOn[0]);
        EXPECT_TRUE(mSends->GetSend(SEND).mPAFL[0]);
    });
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME,
         {DCALevelsAndMutesProtocol::PAFLActive(0), DCAKey(1, 0), DCALevelsAndMutesProtocol::PAFLStateTwin(1, 0)});

    // The output listens must be on before this key, as the stash takes what is on at that moment.
    // Add mode does not keep them beside an input-side listen.
    SendDCA(DCAKey(1, 0), {1});
    Locked([&] {
        EXPECT_TRUE(mDCA->IsStashed(0));
        EXPECT_FALSE(mMix->GetMixAttributes(MONO_AUX).mPAFLOn[0]);
        EXPECT_FALSE(mSends->GetSend(SEND).mPAFL[0]);
        EXPECT_TRUE(mInput->IsPAFLActive(INPUT, 0)) << "the member listens through its DCA";
    });
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::PAFLStateTwin(1, 0)), (std::vector<std::vector<UBYTE>>{{1}}))
        << "mirrored";
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::PAFLActive(0)).back(), (std::vector<UBYTE>{1}));

    // Switched off through the twin, to show that either key ends the listen and updates the
    // other. It was the last input-side listen on bus 0, so the stash is given back.
    SendDCA(DCALevelsAndMutesProtocol::PAFLStateTwin(1, 0), {0});
    Locked([&] {
        EXPECT_FALSE(mDCA->IsStashed(0));
        EXPECT_TRUE(mMix->GetMixAttributes(MONO_AUX).mPAFLOn[0]);
        EXPECT_TRUE(mSends->GetSend(SEND).mPAFL[0]);
    });
    EXPECT_EQ(Informs(DCAKey(1, 0)).back(), (std::vector<UBYTE>{0})) << "mirrored back";
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::PAFLActive(0)).back(), (std::vector<UBYTE>{1}))
        << "the restored listens are heard";
}

TEST_F(cDCALevelsAndMutesTest, WithoutAddModeANewListenClearsTheOthersOfTheBus)
{
    const struct
    {
        const char *mName;
        UBYTE mAddMode;
        bool mInputStillListens;
        bool mOtherDCAStillListens;
    } cases[] = {{"add mode off", 0, false, false}, {"add mode on", 1, true, true}};
    for (const auto &c : cases)
    {
        Start();
        // Add mode belongs to a bus, so it is set for bus 1, where all three listens are made.
        SendDCA(DCALevelsAndMutesProtocol::AddMode(1), {c.mAddMode});
        SendTo(mInput, InputMixerProtocol::PAFLState(5, 1), {1});
        SendDCA(DCAKey(7, 1), {1});
        // With add mode off, DCA 7 has already cleared input 5 and DCA 8 now clears DCA 7, so only
        // the newest listen remains.
        SendDCA(DCAKey(8, 1), {1});
        Locked([&] {
            EXPECT_EQ(mInput->GetPAFLOn(5, 1), c.mInputStillListens) << c.mName;
            EXPECT_EQ(mDCA->GetDCA(7).mPAFL[1] != 0, c.mOtherDCAStillListens) << c.mName;
            EXPECT_TRUE(mDCA->GetDCA(8).mPAFL[1]) << c.mName;
        });
    }
}

TEST_F(cDCALevelsAndMutesTest, ClearingOneBusLeavesTheDCAListensOfAnother)
{
    Start();
    // DCA 6 gets an input and a group as members, so that the listen can be checked in both
    // mixers.
    SendTo(mInput, InputMixerProtocol::InDCAGroup(INPUT, 6), {1});
    SendTo(mMix, MixMixerProtocol::InDCAGroup(GROUP, 6), {1});
    SendDCA(DCAKey(6, 1), {1});
    // Linked after the key was pressed, so the panel holds no inform of it going on.
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME, {DCAKey(6, 1), DCALevelsAndMutesProtocol::PAFLStateTwin(6, 1)});
    // The bus to clear is part of the parameter; the payload stays empty.
    SendDCA(DCALevelsAndMutesProtocol::Clear(0), {});
    Locked([&] {
        EXPECT_TRUE(mInput->IsPAFLActive(INPUT, 1));
        EXPECT_TRUE(mMix->IsPAFLActive(GROUP, 1));
    });
    // Clearing the DCA's own bus turns both of its key blocks off.
    SendDCA(DCALevelsAndMutesProtocol::Clear(1), {});
    Locked([&] { EXPECT_FALSE(mInput->IsPAFLActive(INPUT, 1)); });
    // A single 0 covers both clears: had clearing bus 0 touched this key, there would be a second
    // inform.
    EXPECT_EQ(Informs(DCAKey(6, 1)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::PAFLStateTwin(6, 1)), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(cDCALevelsAndMutesTest, SoloInPlaceOwnsItsBus)
{
    Start();
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME,
         {DCALevelsAndMutesProtocol::SIP_STATE, DCALevelsAndMutesProtocol::PAFLActive(0), DCAKey(0, 0)});
    // A normal listen lights bus 0 first, so that switching the solo on has something to put out.
    SendTo(mInput, InputMixerProtocol::PAFLState(3, 0), {1});
    SendDCA(DCALevelsAndMutesProtocol::SIP_STATE, {2});
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::PAFLActive(0)).back(), (std::vector<UBYTE>{0}))
        << "the SIP bus never lights";
    // A DCA key on the SIP bus springs back.
    SendDCA(DCAKey(0, 0), {1});
    // The key gets only a 0 back and never a 1, since the listen is refused before it takes
    // effect.
    EXPECT_EQ(Informs(DCAKey(0, 0)), (std::vector<std::vector<UBYTE>>{{0}}));
    Locked([&] { EXPECT_FALSE(mDCA->GetDCA(0).mPAFL[0]); });

    // Clearing the SIP bus ends the solo; a new SIP bus switches it off.
    SendDCA(DCALevelsAndMutesProtocol::Clear(0), {});
    // Clearing takes the state from 2 to 1, whereas the change of bus below takes it to 0.
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::SIP_STATE).back(), (std::vector<UBYTE>{1}));
    // The solo is switched on again, because the clear has ended it and the bus change needs one
    // to switch off.
    SendDCA(DCALevelsAndMutesProtocol::SIP_STATE, {2});
    SendDCA(DCALevelsAndMutesProtocol::SIP_BUS, {1});
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::SIP_STATE).back(), (std::vector<UBYTE>{0}));
    Locked([&] { EXPECT_EQ(mDCA->GetSoloInPlacePAFLIndex(), 1); });
}

TEST_F(cDCALevelsAndMutesTest, OutOfRangeSoloValuesAndShortPayloadsAreRefused)
{
    Start();
    const std::vector<UBYTE> status = Status(-2560);
    // Each entry breaks one rule: a bus index past 9, a state past 2, a gain of one byte, a mute
    // without its byte, and a status one byte short.
    const std::vector<cJTNetMessage> bad = {
        MakeCoreMessage(LOCAL_CONNECTION_ID, mDCA->GetHandle(), 0, DCALevelsAndMutesProtocol::SIP_BUS, {10}),
        MakeCoreMessage(LOCAL_CONNECTION_ID, mDCA->GetHandle(), 0, DCALevelsAndMutesProtocol::SIP_STATE, {3}),
        MakeCoreMessage(LOCAL_CONNECTION_ID, mDCA->GetHandle(), 0, DCALevelsAndMutesProtocol::Gain(0), {0x76}),
        MakeCoreMessage(LOCAL_CONNECTION_ID, mDCA->GetHandle(), 0, DCALevelsAndMutesProtocol::Mute(0), {}),
        MakeCoreMessage(LOCAL_CONNECTION_ID, mDCA->GetHandle(), 0, M_ALL_SET_CURRENT_STORE,
                        std::vector<UBYTE>(status.begin(), status.end() - 1))};
    for (const cJTNetMessage &message : bad)
    {
        testing::internal::CaptureStdout();
        std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        ASSERT_TRUE(cCoreRunner::Post(mDCA->GetHandle(), message.mMethod, payload));
        const std::string out = testing::internal::GetCapturedStdout();
        // One trace line per message shows that the refusal was reported, and reported once.
        EXPECT_EQ(CountTraceLines(out), 1u) << std::hex << message.mMethod << out;
    }
    // Everything still has its starting value, so no bad message was applied even in part.
    Locked([&] {
        EXPECT_EQ(mDCA->GetSoloInPlacePAFLIndex(), 0);
        EXPECT_EQ(mDCA->GetSoloInPlaceState(), SOLO_IN_PLACE_OFF);
        EXPECT_EQ(mDCA->GetDCA(0).mGain.mGain, 0);
    });
}

TEST_F(cDCALevelsAndMutesTest, StatusRoundTripsAndAWrongVersionChangesNothing)
{
    Start();
    SendDCA(DCALevelsAndMutesProtocol::Mute(5), {1});
    SendDCA(DCALevelsAndMutesProtocol::Gain(6), Word(0x8000 - 1024));
    SendDCA(M_ALL_GET_CURRENT_STORE, {});
    auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mMethod, M_REPLY_OK);
    const std::vector<UBYTE> status = replies[0].mPayload;
    ASSERT_EQ(status.size(), size_t(DCALevelsAndMutesProtocol::STATUS_LENGTH));
    // Mute is the first byte of a DCA's block and force the second, each block starting at 1 + 4 x
    // DCA.
    EXPECT_EQ(status[1 + 4 * 5], 1);
    EXPECT_EQ(status[2 + 4 * 25], 1) << "force to 0 dB";
    EXPECT_EQ(StatusGain(status, 6), -1024);

    testing::internal::CaptureStdout();
    // The length is right and only the version differs, so DCA 6 must keep its -1024.
    SendDCA(M_ALL_SET_CURRENT_STORE, Status(-2560, 2));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Version number mismatch, Version  = 2"), std::string::npos);
    EXPECT_EQ(CurrentGain(6), -1024);

    // A status replaces the whole store: it sets DCA 6 to -2560 and also unmutes DCA 5, since
    // Status() writes 0 for every mute.
    SendDCA(M_ALL_SET_CURRENT_STORE, Status(-2560));
    EXPECT_EQ(CurrentGain(6), -2560);
    Locked([&] { EXPECT_FALSE(mDCA->GetDCA(5).mMute); });
    // Method 14 keeps a safed DCA.
    mSafesFilter.mDCAs[7].Set(cDCALevelsAndMutes::FILTER_LEVEL);
    SendDCA(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(-512));
    EXPECT_EQ(CurrentGain(7), -2560);
    EXPECT_EQ(CurrentGain(8), -512);

    // A recall with a cross-fade time fades on ticks and says so.
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME, {DCALevelsAndMutesProtocol::Gain(8)});
    // Set only now, so that the recalls above take effect at once and the next one fades.
    gCrossFadeTimeInFrames = 8;
    SendDCA(M_ALL_SET_CURRENT_STORE, Status(0));
    // The inform has the form of a fade message: target 0x8000, then 8 frames. The gain in use has
    // not moved yet.
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::Gain(8)), (std::vector<std::vector<UBYTE>>{{0x80, 0x00, 0x00, 0x08}}));
    EXPECT_EQ(CurrentGain(8), -512);
    // From -512 to 0 in 8 frames is 64 a frame, so 256 on every fourth tick: two steps arrive at
    // 0.
    Ticks(8);
    EXPECT_EQ(CurrentGain(8), 0);
}

TEST_F(cDCALevelsAndMutesTest, WhileTrackingAnAbsoluteUpdateKeepsWhatChanged)
{
    Start();
    // Tracking has to be on before the gain is sent, or DCA 4 would not count as changed.
    SendDCA(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    SendDCA(DCALevelsAndMutesProtocol::Gain(4), Word(0x8000 - 768));
    // The merged status comes back in the reply: DCA 4 from what is in use, the rest from this
    // payload.
    SendDCA(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(-2560));
    const auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(StatusGain(replies[0].mPayload, 4), -768) << "the changed DCA keeps its value in use";
    EXPECT_EQ(StatusGain(replies[0].mPayload, 5), -2560) << "the others take the message's";
    EXPECT_EQ(CurrentGain(5), 0) << "an update never touches what is in use";
}

TEST_F(cDCALevelsAndMutesTest, RelativeUpdatesAddTheChangeAndStopAtPlusTenDecibels)
{
    Start();
    const struct
    {
        const char *mName;
        // The result is current + (B - A), held to +10 dB. Case one: 0 + (-2560 + 1536) = -1024.
        // Case two: 0 + 5120 is cut to 2560. Case three: off counts as -25344, equal to B, so
        // nothing changes. Case four: -25000 - 1000 = -26000 lies under -25600 and becomes off.
        GAIN mCurrent, mA, mB, mExpected;
    } cases[] = {{"-6 to -10 from 0", 0, -1536, -2560, -1024},
                 {"capped", 0, -2560, 2560, 2560},
                 {"off reads -99 dB", -2560, OFF, -25344, -2560},
                 {"below -100 dB is off", -25000, 0, -1000, OFF}};
    // The update filter marks the level of DCA 1 as the one to update; the loop looks at that DCA
    // alone.
    mUpdateFilter.mDCAs[1].Set(cDCALevelsAndMutes::FILTER_LEVEL);
    for (const auto &c : cases)
    {
        SendDCA(DCALevelsAndMutesProtocol::Gain(1), Word(GainToUWORD(c.mCurrent)));
        std::vector<UBYTE> payload = Status(c.mA);
        const std::vector<UBYTE> b = Status(c.mB);
        // A relative update takes two whole statuses in one payload, A and then B.
        payload.insert(payload.end(), b.begin(), b.end());
        SendDCA(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, payload);
        const auto replies = Replies();
        ASSERT_EQ(replies.size(), 1u) << c.mName;
        EXPECT_EQ(StatusGain(replies[0].mPayload, 1), c.mExpected) << c.mName;
        EXPECT_EQ(CurrentGain(1), c.mCurrent) << c.mName << ": an update never touches what is in use";
    }
    // Tracking with nothing changed: refused with no payload.
    SendDCA(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    SendDCA(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(0));
    auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies[0].mPayload.empty());
}

TEST_F(cDCALevelsAndMutesTest, GainAndMuteGoToMIDIAndMIDIComesBackWithoutEcho)
{
    Start();
    SendDCA(DCALevelsAndMutesProtocol::Gain(2), Word(0x8000));
    SendDCA(DCALevelsAndMutesProtocol::Mute(2), {1});
    const auto sent = mMIDISink.Take();
    ASSERT_EQ(sent.size(), 2u);
    // One control change status covers three pairs: 0x63 and 0x62 select the parameter, with the
    // DCA number added to 54, and 0x06 carries the level.
    EXPECT_EQ(sent[0], (std::vector<UBYTE>{0xB4, 0x63, 54 + 2, 0x62, 0x17, 0x06,
                                           cStageBoxMIDIManager::GetMIDILevel(0x8000)}));
    // Mute on is a note at velocity 0x7F, followed under the same status by velocity 0, which
    // releases it.
    EXPECT_EQ(sent[1], (std::vector<UBYTE>{0x94, 54 + 2, 0x7F, 54 + 2, 0x00}));

    Link(DCALevelsAndMutesProtocol::OBJECT_NAME,
         {DCALevelsAndMutesProtocol::Gain(2), DCALevelsAndMutesProtocol::Gain(26)});
    // Tracking is on so that the dirty check below would notice if a MIDI change were counted.
    SendDCA(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    testing::internal::CaptureStdout();
    Locked([&] {
        // These are direct calls under the lock, not messages, so Settle() follows before the
        // results are read. DCA 26 is passed over silently; the one trace line comes from number
        // 32.
        mDCA->MIDISetDCAGroupGain(2, 0x7600);
        mDCA->MIDISetDCAGroupGain(26, 0x7600); // forced: ignored
        mDCA->MIDISetDCAGroupGain(32, 0x7600); // no such DCA
    });
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 1u);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(CurrentGain(2), -2560);
    EXPECT_EQ(CurrentGain(26), 0);
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::Gain(2)).back(), (std::vector<UBYTE>{0x76, 0x00}));
    EXPECT_TRUE(mMIDISink.Take().empty()) << "MIDI is not sent back";
    bool dirty = true;
    Locked([&] {
        // Asking for the gain sends it out, which accounts for the single message found at the
        // end.
        mDCA->MIDIRequestDCAGroupGain(2);
        dirty = mDCA->GetDirty();
    });
    EXPECT_FALSE(dirty) << "MIDI changes are not tracked";
    EXPECT_EQ(mMIDISink.Take().size(), 1u);
}

TEST_F(cDCALevelsAndMutesTest, PFLTrimsFollowWhatIsHeardAndInWhichMode)
{
    Start();
    mMonitor.mTrims.clear();
    SendTo(mInput, InputMixerProtocol::PAFLState(2, 1), {1});
    bool active = false;
    // The trim is asked for on bus 1, where input 2 listens.
    Locked([&] { active = mDCA->IsPFLTrimActive(1); });
    EXPECT_TRUE(active) << "input AFL mode is PFL by default";
    EXPECT_FALSE(mMonitor.mTrims.empty());
    // The monitor records the bus of each trim, so the last entry must be bus 1.
    EXPECT_EQ(mMonitor.mTrims.back(), 1);
    SendDCA(DCALevelsAndMutesProtocol::InputAFLMode(1), {1});
    Locked([&] { active = mDCA->IsPFLTrimActive(1); });
    EXPECT_FALSE(active) << "in AFL mode nothing is trimmed";
    // A listen on bus 0 passes the channel's wedge and IEM choice.
    SendTo(mInput, InputMixerProtocol::WedgeSwitch(2), {1});
    SendTo(mInput, InputMixerProtocol::PAFLState(2, 0), {1});
    ASSERT_FALSE(mMonitor.mMonitorChoices.empty());
    EXPECT_EQ(mMonitor.mMonitorChoices.back(), std::make_pair(true, false));
}

TEST_F(cDCALevelsAndMutesTest, AMixsDCAAssignRefreshesTheListenOfTheBusesInUseOnly)
{
    Start();
    Link(DCALevelsAndMutesProtocol::OBJECT_NAME,
         {DCALevelsAndMutesProtocol::PAFLActive(1), DCALevelsAndMutesProtocol::PAFLActive(2),
          DCALevelsAndMutesProtocol::PAFLActive(9)});
    // Emptied after linking, so that only the effect of the assign is seen.
    mPanel->Clear();
    mMonitor.mTrims.clear();
    SendTo(mMix, MixMixerProtocol::InDCAGroup(GROUP, 4), {1});
    EXPECT_EQ(mMonitor.mTrims, (std::vector<UBYTE>{0, 1})) << "the two configured buses";
    // The refresh sends the state again although nobody listens and it is still 0. Buses 2 and 9
    // lie past the two configured ones and stay silent.
    EXPECT_EQ(Informs(DCALevelsAndMutesProtocol::PAFLActive(1)), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(Informs(DCALevelsAndMutesProtocol::PAFLActive(2)).empty());
    EXPECT_TRUE(Informs(DCALevelsAndMutesProtocol::PAFLActive(9)).empty());
}
} // namespace DCALevelsAndMutesTest
} // namespace DCALevelsAndMutesTestDetail
