// "Mix Assignments Copy Paste Reset Manager" on real surface strips: the
// layouts a copy answers, pastes through the strips' setters (and their
// length checks), and the resets to defaults.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"

#include "Surface/Core/CopyPasteReset/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/SurfaceChannels/StripChannels.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <memory>

namespace
{
// Each test calls Build for the mixer it needs, sets up strips through their setters, then drives
// the manager by message with CopyOf, PasteOnto and Reset. Results are read back from the strips.
class MixAssignmentsCopyPasteReset : public cCoreTest
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The manager was given a plain pointer to the channels, so it has to go before them.
            mManager.reset();
            mChannels.reset();
        }
        cCoreTest::TearDown();
    }
    // Builds the strips and the manager for a configuration and input pairs.
    void Build(const sMixerConfigurationSettings &mixer, std::array<bool, 64> pairs = {})
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mChannels.reset();
        // Kept in members because the callbacks below read them later, after the arguments of
        // Build have gone.
        mMixer = mixer;
        mPairs = pairs;
        mChannels = std::make_unique<cSurfaceChannels>(
            [this] {
                sSurfaceChannelsConfiguration configuration;
                configuration.mMixer = mMixer;
                configuration.mStereoInputPairs = mPairs;
                return configuration;
            },
            0);
        mChannels->InitialEnquiryComplete();
        // The second callback counts refreshes in mRefreshes, which a further Build does not set
        // back to 0.
        mManager = MakeNetObject<cMixAssignmentsCopyPasteResetManager>(
            mChannels.get(), [this] { return mMixer; }, [this] { ++mRefreshes; }, mPairs);
        if (mListener == nullptr)
            mListener = Make<cListener>("Mix Assignments Listener");
    }
    // Gives null when the strip does not exist or is of another class.
    template <typename T> T *StripOf(eChannelStripType type, UBYTE number)
    {
        return dynamic_cast<T *>(mChannels->GetChannel(type, number));
    }
    // The reply to a copy request.
    sReceived CopyOf(eChannelStripType type, UBYTE number)
    {
        // Drops older messages, so the single message expected below can only be the reply to this
        // request.
        mListener->Take();
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), mListener->GetHandle(), M_ALL_GET_CURRENT_STORE,
             {UBYTE(type), number});
        Drain();
        std::vector<sReceived> replies = mListener->Take();
        // A non-fatal check, since this function returns a value; with no reply the caller gets a
        // default sReceived.
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? sReceived() : replies[0];
    }
    // A paste of a copy reply's layout onto (type, number).
    void PasteOnto(const sReceived &copy, eChannelStripType type, UBYTE number, size_t dropBytes = 0)
    {
        // A copy starts with version, strip type and number. A paste needs five bytes: version,
        // target type and number, then the source's type and number. The copy must therefore hold
        // at least three bytes.
        std::vector<UBYTE> paste{copy.mPayload[0], UBYTE(type), number, copy.mPayload[1], copy.mPayload[2]};
        // The layout itself starts at byte 3 of the copy. dropBytes cuts it from the end, to make
        // a paste that is too short.
        paste.insert(paste.end(), copy.mPayload.begin() + 3, copy.mPayload.end() - long(dropBytes));
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, paste);
        Drain();
    }
    void Reset(eChannelStripType type, UBYTE number)
    {
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE,
             {UBYTE(type), number});
        Drain();
    }

    sMixerConfigurationSettings mMixer;
    std::array<bool, 64> mPairs{};
    std::unique_ptr<cSurfaceChannels> mChannels;
    tNetObjectPtr<cMixAssignmentsCopyPasteResetManager> mManager;
    cListener *mListener = nullptr;
    int mRefreshes = 0;
};

// Checks byte positions as well as the round trip, because the main block moves with the number of
// aux and matrix mixes that the configuration has.
TEST_F(MixAssignmentsCopyPasteReset, InputLayoutPlacesTheMainBlockAfterAuxAndMatrixSends)
{
    // 8 mono auxes (mixes 0-7), 4 stereo matrices (mixes 10-17 after the mains).
    Build(MakeMixerConfiguration(0, 0, 0, 0, 8, 0, 1, true, 0, 4, 0));
    cStripInputChannel *input = StripOf<cStripInputChannel>(INPUT_CHANNEL, 0);
    ASSERT_NE(input, nullptr);
    // The strip setters take the value first and the index second; aux, DCA and mix indexes count
    // from 0.
    input->SetAuxAssign(true, 1);
    input->SetAuxGain(0x7000, 1);
    input->SetMainAssign(true);
    input->SetMainPan(20);
    input->SetDCAAssign(true, 23);
    const sReceived copy = CopyOf(INPUT_CHANNEL, 0);
    EXPECT_EQ(copy.mMethod, M_REPLY_OK);
    // Three header bytes and a body of 869.
    ASSERT_EQ(copy.mPayload.size(), 872u);
    EXPECT_EQ(copy.mPayload[0], 2);
    EXPECT_EQ(copy.mPayload[1], 1);
    // Skips the header, 64 bytes ahead of the sends, and the six-byte entry of aux 0, which gives
    // 73. An entry starts with the assign byte, the gain word 0x7000 and the pan word 37.
    const size_t aux1 = 3 + 64 + 6;
    EXPECT_EQ(std::vector<UBYTE>(copy.mPayload.begin() + long(aux1), copy.mPayload.begin() + long(aux1) + 6),
              (std::vector<UBYTE>{1, 0x70, 0x00, 0, 37, 0}));
    // Eight auxes take 8 * 6 = 48 bytes, and four stereo matrices count as eight mixes, so another
    // 48.
    EXPECT_EQ(copy.mPayload[163], 1) << "main assign at 3 + 64 + 48 + 48";
    EXPECT_EQ(copy.Word(165), 20) << "main pan";
    // The DCA bytes begin at 176, so index 23 is at 199; its neighbour must stay 0.
    EXPECT_EQ(copy.mPayload[199], 1) << "DCA 24";
    EXPECT_EQ(copy.mPayload[198], 0);

    PasteOnto(copy, INPUT_CHANNEL, 5);
    cStripInputChannel *target = StripOf<cStripInputChannel>(INPUT_CHANNEL, 5);
    EXPECT_TRUE(target->GetAuxSend(1).mAssign);
    EXPECT_EQ(target->GetAuxSend(1).mGain, 0x7000);
    EXPECT_TRUE(target->GetMainAssign());
    EXPECT_EQ(target->GetMainPan(), 20);
    EXPECT_TRUE(target->GetDCAAssign(23));
    // One accepted paste triggers one refresh, however many sends it changed.
    EXPECT_EQ(mRefreshes, 1);

    // Input onto an FX return is allowed.
    PasteOnto(copy, FX_RETURN_CHANNEL, 2);
    EXPECT_TRUE(StripOf<cStripFXReturnChannel>(FX_RETURN_CHANNEL, 2)->GetDCAAssign(23));
}

// The seventh argument of the configuration is the main mode, here 1. The source gets non-default
// values in the fields this mode leaves out, so any that leaked into the target would show.
TEST_F(MixAssignmentsCopyPasteReset, InModeLROnlyMainAssignAndPanArePasted)
{
    Build(MakeMixerConfiguration(0, 0, 0, 0, 2, 0, 1, true, 0, 0, 0));
    cStripInputChannel *source = StripOf<cStripInputChannel>(INPUT_CHANNEL, 0);
    source->SetMainMonoAssign(true);
    source->SetMainLCRMode(2);
    source->SetMainDivergence(50);
    const sReceived copy = CopyOf(INPUT_CHANNEL, 0);
    PasteOnto(copy, INPUT_CHANNEL, 1);
    cStripInputChannel *target = StripOf<cStripInputChannel>(INPUT_CHANNEL, 1);
    EXPECT_FALSE(target->GetMainMonoAssign());
    EXPECT_EQ(target->GetMainLCRMode(), 0);
    EXPECT_EQ(target->GetMainDivergence(), 0);
}

TEST_F(MixAssignmentsCopyPasteReset, GroupLayoutCoversInputUnits)
{
    std::array<bool, 64> pairs{};
    pairs[0] = pairs[1] = true;
    Build(MakeMixerConfiguration(2, 0, 0, 0, 0, 0, 1, true, 0, 0, 0), pairs);
    // Each stereo pair counts as one unit: 128 inputs less 2 leaves 126. Units 0 and 1 are the
    // pairs 0/1 and 2/3, so unit 2 is input 4.
    EXPECT_EQ(mManager->GetNumberOfInputUnits(), 126);
    EXPECT_EQ(mManager->GetInputUnitChannel(2), 4);
    cStripGroupChannel *group = StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    group->SetInputAssign(true, 4);
    group->SetFXReturnAssign(true, 31);
    const sReceived copy = CopyOf(MONO_GROUP_CHANNEL, 0);
    // 3 header bytes, 126 input units and 32 FX return entries make 161, which puts the last entry
    // at 3 + 126 + 31 = 160.
    ASSERT_EQ(copy.mPayload.size(), 161u);
    EXPECT_EQ(copy.mPayload[3 + 2], 1) << "unit 2 is input 4";
    EXPECT_EQ(copy.mPayload[160], 1) << "FX return entry 31";
    PasteOnto(copy, MONO_GROUP_CHANNEL, 1);
    EXPECT_TRUE(StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 1)->GetInputAssign(4));
    EXPECT_TRUE(StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 1)->GetFXReturnAssign(31));
}

TEST_F(MixAssignmentsCopyPasteReset, MonoMatrixCopyCentresEveryPan)
{
    Build(MakeMixerConfiguration(1, 0, 0, 0, 1, 0, 1, true, 1, 1, 0));
    // Matrix sends are indexed by mix number across the whole mixer, not by the matrix's own
    // number, so it has to be looked up.
    const UBYTE matrix = mMixer.GetNumberOfMixChannel(MONO_MATRIX_CHANNEL, 0);
    // A pan away from the centre, to show that the copy writes 37 whatever the strip holds.
    StripOf<cStripInputChannel>(INPUT_CHANNEL, 3)->SetMatrixPan(10, matrix);
    StripOf<cStripInputChannel>(INPUT_CHANNEL, 3)->SetMatrixAssign(true, matrix);
    const sReceived copy = CopyOf(MONO_MATRIX_CHANNEL, 0);
    // 128 inputs, 16 FX returns, 1 group, 1 aux, 1 main strip.
    ASSERT_EQ(copy.mPayload.size(), size_t(3 + 6 * (128 + 16 + 3)));
    // Input 3 has the fourth six-byte entry, which starts with its assign byte at 3 + 3 * 6 = 21.
    EXPECT_EQ(copy.mPayload[3 + 18], 1);
    for (size_t offset = 3; offset < copy.mPayload.size(); offset += 6)
        EXPECT_EQ(copy.Word(int(offset) + 3), 37) << offset;
    const UBYTE stereo = mMixer.GetNumberOfMixChannel(STEREO_MATRIX_CHANNEL, 0);
    PasteOnto(copy, STEREO_MATRIX_CHANNEL, 0);
    EXPECT_TRUE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 3)->GetMatrixSend(stereo).mAssign);
    // The stereo matrix does have a pan, and the paste gives it the centred value from the copy,
    // not the 10 set on the mono send.
    EXPECT_EQ(StripOf<cStripInputChannel>(INPUT_CHANNEL, 3)->GetMatrixSend(stereo).mPan, 37);
}

TEST_F(MixAssignmentsCopyPasteReset, RefusedCopiesAndPastesChangeNothing)
{
    Build(MakeMixerConfiguration(2, 0, 0, 0, 2, 0, 1, true, 0, 0, 0));
    // A main channel is refused as a copy source even though the strip type itself is valid.
    EXPECT_EQ(CopyOf(MAIN_CHANNEL, 0).mMethod, M_REPLY_FAIL);
    EXPECT_EQ(CopyOf(MONO_GROUP_CHANNEL, 7).mMethod, M_REPLY_FAIL) << "no such strip";
    const sReceived copy = CopyOf(INPUT_CHANNEL, 0);
    cStripGroupChannel *group = StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    cStripInputChannel *input = StripOf<cStripInputChannel>(INPUT_CHANNEL, 1);
    // The copied input has this DCA off, so a paste that got through by mistake would clear it.
    // The checks below use it as a marker.
    input->SetDCAAssign(true, 0);
    {
        cTraceCollector traces;
        PasteOnto(copy, MONO_GROUP_CHANNEL, 0);
        EXPECT_EQ(traces.Count("Mix assignments for channel type 2 are not compatible with channel type 1"), 1);
    }
    {
        cTraceCollector traces;
        // Leaves 112 bytes of body. With two auxes and no matrices the paste reads 64 + 12 + 13
        // for the main block + 24 for the DCAs = 113.
        PasteOnto(copy, INPUT_CHANNEL, 1, 869 - 112); // one byte short of what it reads
        EXPECT_EQ(traces.Count("too short"), 1);
        EXPECT_TRUE(input->GetDCAAssign(0));
    }
    {
        cTraceCollector traces;
        sReceived wrong = copy;
        // The layouts made by the manager carry version 2, so any other number must be refused
        // before a field is read.
        wrong.mPayload[0] = 1;
        PasteOnto(wrong, INPUT_CHANNEL, 1);
        EXPECT_EQ(traces.Count("Version number mismatch"), 1);
        EXPECT_TRUE(input->GetDCAAssign(0));
    }
    {
        // Three messages that fail for different reasons: an input number beyond the strips, a
        // paste shorter than its own header, and a reset of a group that does not exist.
        cTraceCollector traces;
        PasteOnto(copy, INPUT_CHANNEL, 200);
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, M_ALL_SET_CURRENT_STORE, {2, 1});
        Drain();
        Reset(MONO_GROUP_CHANNEL, 9);
        EXPECT_EQ(traces.Count("No strip to paste mix assignments to: type 1 number 200"), 1);
        EXPECT_EQ(traces.Count("paste too short"), 1);
        EXPECT_EQ(traces.Count("No strip to reset mix assignments of: type 2 number 9"), 1);
    }
    EXPECT_FALSE(group->GetInputAssign(0));
    // A refused request must not trigger a refresh either.
    EXPECT_EQ(mRefreshes, 0);
}

TEST_F(MixAssignmentsCopyPasteReset, InputResetTurnsSendsOnAtZeroCentredAndMainsOnInModeLR)
{
    Build(MakeMixerConfiguration(1, 0, 0, 0, 2, 0, 1, true, 0, 0, 0));
    cStripInputChannel *input = StripOf<cStripInputChannel>(INPUT_CHANNEL, 4);
    // The fields are moved away from their reset values first; the pre switch is set to show that
    // the reset passes over it.
    input->SetAuxPre(true, 1);
    input->SetAuxGain(0x9000, 1);
    input->SetGroupAssign(true, 0);
    input->SetDCAAssign(true, 5);
    input->SetMainLCRMode(2);
    Reset(INPUT_CHANNEL, 4);
    // The single group takes mix 0, so the two auxes are mixes 1 and 2.
    for (UBYTE aux : {UBYTE(1), UBYTE(2)})
    {
        EXPECT_TRUE(input->GetAuxSend(aux).mAssign);
        EXPECT_EQ(input->GetAuxSend(aux).mGain, 0);
        EXPECT_EQ(input->GetAuxSend(aux).mPan, 37);
    }
    EXPECT_TRUE(input->GetAuxSend(1).mPre) << "pre switches are left alone";
    EXPECT_FALSE(input->GetGroupAssign(0));
    EXPECT_FALSE(input->GetDCAAssign(5));
    EXPECT_TRUE(input->GetMainAssign());
    EXPECT_TRUE(input->GetMainMonoAssign());
    EXPECT_EQ(input->GetMainLCRMode(), 2) << "LCR mode untouched outside modes 5 and 6";
    EXPECT_EQ(mRefreshes, 1);

    Build(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 0, false, 0, 0, 0));
    // The second Build destroyed the old strip, so the pointer is fetched again.
    input = StripOf<cStripInputChannel>(INPUT_CHANNEL, 4);
    // Switched on first, so that the reset has something to turn off.
    input->SetMainAssign(true);
    Reset(INPUT_CHANNEL, 4);
    EXPECT_FALSE(input->GetMainAssign()) << "mode 0 has no mains";
}

TEST_F(MixAssignmentsCopyPasteReset, SurroundResetSetsLCRByStereoAndTheSurroundDefaults)
{
    std::array<bool, 64> pairs{};
    pairs[0] = true;
    // Mode 5 is a surround mode. Pair 0 makes inputs 0 and 1 stereo, while input 2 stays mono.
    Build(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 5, false, 0, 0, 0), pairs);
    cStripInputChannel *stereo = StripOf<cStripInputChannel>(INPUT_CHANNEL, 0);
    cStripInputChannel *mono = StripOf<cStripInputChannel>(INPUT_CHANNEL, 2);
    Reset(INPUT_CHANNEL, 0);
    Reset(INPUT_CHANNEL, 2);
    EXPECT_EQ(stereo->GetMainLCRMode(), 0);
    // In this mode the reset does write the LCR mode: 1 for a mono strip and 0 for a stereo one.
    EXPECT_EQ(mono->GetMainLCRMode(), 1);
    EXPECT_EQ(mono->GetMainDivergence(), 74);
    EXPECT_EQ(mono->GetMainLFESend(), 0);
    EXPECT_EQ(mono->GetMainNonLFELevel(), 0x8000);
}

TEST_F(MixAssignmentsCopyPasteReset, FXResetsSwitchOffTheirOwnFXLoop)
{
    // FX sends 0-3 mono at mixes 0-3.
    Build(MakeMixerConfiguration(0, 0, 4, 0, 0, 0, 1, true, 0, 0, 0));
    cStripFXReturnChannel *fxReturn = StripOf<cStripFXReturnChannel>(FX_RETURN_CHANNEL, 2);
    Reset(FX_RETURN_CHANNEL, 2);
    EXPECT_TRUE(fxReturn->GetAuxSend(0).mAssign);
    EXPECT_TRUE(fxReturn->GetAuxSend(1).mAssign);
    // Return 2 belongs to FX send 2, and turning that one send on would feed the effect back into
    // itself.
    EXPECT_FALSE(fxReturn->GetAuxSend(2).mAssign);
    EXPECT_TRUE(fxReturn->GetAuxSend(3).mAssign);

    cStripAuxChannel *send = StripOf<cStripAuxChannel>(MONO_FX_SEND_CHANNEL, 3);
    ASSERT_NE(send, nullptr);
    Reset(MONO_FX_SEND_CHANNEL, 3);
    // Each FX return has two entries, so send 3 must leave out 3 * 2 = 6 and 7 and turn the other
    // thirty on.
    for (UBYTE e = 0; e < 32; ++e)
        EXPECT_EQ(send->GetFXReturnAuxAssign(e), e != 6 && e != 7) << int(e);
    EXPECT_TRUE(send->GetInputAuxAssign(127));
}

// FX numbers run on from the mono sends to the stereo ones, so return 1 pairs with the stereo
// send. Both of its mixes must be off, not just the first.
TEST_F(MixAssignmentsCopyPasteReset, MonoThenStereoFXSendResetOfFXReturnOne)
{
    // Mono FX send 0 at mix 0, stereo FX send 0 (FX number 1) at mixes 1 and 2.
    Build(MakeMixerConfiguration(0, 0, 1, 1, 0, 0, 1, true, 0, 0, 0));
    cStripFXReturnChannel *fxReturn = StripOf<cStripFXReturnChannel>(FX_RETURN_CHANNEL, 1);
    Reset(FX_RETURN_CHANNEL, 1);
    EXPECT_TRUE(fxReturn->GetAuxSend(0).mAssign);
    EXPECT_FALSE(fxReturn->GetAuxSend(1).mAssign);
    EXPECT_FALSE(fxReturn->GetAuxSend(2).mAssign);
}

// In mode 3 main number 2 resets the mono assignments and number 0 the left and right ones. Each
// turns inputs and FX returns on and groups off, without touching the other kind.
TEST_F(MixAssignmentsCopyPasteReset, MainResetInModeLRPlusMActsOnTheMonoAssignments)
{
    Build(MakeMixerConfiguration(1, 0, 0, 0, 0, 0, 3, false, 0, 0, 0));
    cStripGroupChannel *group = StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    group->SetMainMonoAssign(true);
    // Set so that the first reset can be seen to leave it alone; it is cleared only by the reset
    // of main 0.
    group->SetMainAssign(true);
    Reset(MAIN_CHANNEL, 2);
    EXPECT_TRUE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 9)->GetMainMonoAssign());
    EXPECT_FALSE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 9)->GetMainAssign());
    EXPECT_TRUE(StripOf<cStripFXReturnChannel>(FX_RETURN_CHANNEL, 0)->GetMainMonoAssign());
    EXPECT_FALSE(group->GetMainMonoAssign());
    EXPECT_TRUE(group->GetMainAssign());
    Reset(MAIN_CHANNEL, 0);
    EXPECT_TRUE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 9)->GetMainAssign());
    EXPECT_FALSE(group->GetMainAssign());
}

TEST_F(MixAssignmentsCopyPasteReset, WedgeResetClearsEveryAudioStripWhateverTheNumber)
{
    Build(MakeMixerConfiguration(1, 0, 0, 0, 1, 0, 1, true, 0, 0, 0));
    StripOf<cStripInputChannel>(INPUT_CHANNEL, 0)->SetWedgeAssign(true);
    StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0)->SetWedgeAssign(true);
    // The number 7 matches no particular wedge; the reset goes by the strip type alone.
    Reset(MONO_WEDGE_CHANNEL, 7);
    EXPECT_FALSE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 0)->GetWedgeAssign());
    EXPECT_FALSE(StripOf<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0)->GetWedgeAssign());
    // Created after the wedge reset, so it counts only what the refused type reports.
    cTraceCollector traces;
    Reset(MIDI_STRIP_CHANNEL, 0);
    EXPECT_EQ(traces.Count("Cannot Reset mix assignments for channel type 16"), 1);
}

TEST_F(MixAssignmentsCopyPasteReset, DCALayoutHasOneByteperAudioStrip)
{
    Build(MakeMixerConfiguration(1, 0, 0, 0, 1, 0, 1, true, 0, 0, 0));
    StripOf<cStripInputChannel>(INPUT_CHANNEL, 1)->SetDCAAssign(true, 3);
    const sReceived copy = CopyOf(DCA_CHANNEL, 3);
    ASSERT_EQ(copy.mPayload.size(), 3 + mManager->GetAllAudioChannelStrips().size());
    // Input 1 is the second strip in the list, so its byte comes right after the header and input
    // 0.
    EXPECT_EQ(copy.mPayload[4], 1);
    // Pasting DCA 3 onto DCA 4 leaves input 1 in both, which lets the reset of 3 show that 4 is
    // not touched.
    PasteOnto(copy, DCA_CHANNEL, 4);
    EXPECT_TRUE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 1)->GetDCAAssign(4));
    Reset(DCA_CHANNEL, 3);
    EXPECT_FALSE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 1)->GetDCAAssign(3));
    EXPECT_TRUE(StripOf<cStripInputChannel>(INPUT_CHANNEL, 1)->GetDCAAssign(4));
}

TEST_F(MixAssignmentsCopyPasteReset, SetterInformsOnlyOnChangeForSwitchesAndAlwaysForLevels)
{
    Build(MakeMixerConfiguration(0, 0, 0, 0, 0, 0, 1, true, 0, 0, 0));
    cStripInputChannel *input = StripOf<cStripInputChannel>(INPUT_CHANNEL, 0);
    // Subscribes to 0x1001, which the main assign setter sends, and then to 0x1000, which the gain
    // setter sends.
    Post(LOCAL_CONNECTION_ID, input->GetHandle(), mListener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(LOCAL_CONNECTION_ID, mListener->GetHandle(), 0x1001, 0x1001));
    Post(LOCAL_CONNECTION_ID, input->GetHandle(), mListener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
         Entry(LOCAL_CONNECTION_ID, mListener->GetHandle(), 0x1000, 0x1000));
    Drain();
    mListener->Take();
    {
        // The setters are called directly here instead of by message, so the test takes the lock
        // itself.
        cSyscallPollLocker lock;
        input->SetMainAssign(true);
        input->SetMainAssign(true);
        input->SetMainGain(5);
        input->SetMainGain(5);
    }
    Drain();
    const std::vector<sReceived> heard = mListener->Take();
    // Setting the assign twice informs once, because the second call changes nothing; setting the
    // gain to 5 twice informs both times. That makes 1 + 2 = 3, in the order of the calls.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].mMethod, 0x1001);
    EXPECT_EQ(heard[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(heard[1].mMethod, 0x1000);
    EXPECT_EQ(heard[2].mMethod, 0x1000);
}
} // namespace
