// The input mixer's status message: size, recall with filters, length
// checks, version 1, scene updates, change tracking, recall cross-fades and
// the solo-in-place status.
#include "MixerRackFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"

namespace MixerStatusTestDetail
{
using namespace MixerRack;

namespace
{
// Comes to 76 bytes: three groups, two mono auxes of 4, a stereo aux of 5, the matrices in the
// same shape, 15 for the mains and 32 at the end. A whole status is then 12 + 128 x 76 = 9740
// bytes. Every offset below depends on this order.
constexpr int BLOCK = 3 + 2 * 4 + 5 + 2 * 4 + 5 + 15 + 32; // of the test configuration
constexpr int HEADER = 12;
// The first mono aux's level is at 5 and the second's at 9, since a mono send takes four bytes:
// on, pre and a two-byte level.
constexpr int MONO_AUX_GAIN = 3 + 2; // offset in a block: groups, then on and pre

// Tests take a status, change the mixer behind its back, send the bytes back, edited or not, and
// compare the records. Byte positions are counted as HEADER + input x BLOCK + offset, so they hold
// only for the fixture's own configuration.
class cMixerStatusTest : public cMixerRackTest
{
  protected:
    void SetUp() override { Start(); }
    UWORD Handle() const { return mInput->GetHandle(); }

    // Method 11, as the scene manager asks it.
    std::vector<UBYTE> Status()
    {
        // Forgets earlier messages, so that the single reply counted below is the answer to this
        // request.
        mSurface->Clear();
        Send(Handle(), M_ALL_GET_CURRENT_STORE, {});
        const auto replies = mSurface->ReceivedWithMethod(M_REPLY_OK);
        // A non-fatal check, because googletest's ASSERT macros work only in functions returning
        // void. Without a reply the caller gets an empty vector.
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? std::vector<UBYTE>() : replies[0].mPayload;
    }

    // Unlike Status this takes a reply of any method, so a test can also look at a refusal and its
    // payload.
    sReceived Reply(UWORD method, const std::vector<UBYTE> &payload)
    {
        mSurface->Clear();
        Send(Handle(), method, payload);
        const auto replies = mSurface->Received();
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? sReceived() : replies[0];
    }

    static GAIN GainAt(const std::vector<UBYTE> &status, int input, int offset)
    {
        // For input 3 and the main gain at offset 32 this is 12 + 3 x 76 + 32 = 272.
        const size_t at = size_t(HEADER + input * BLOCK + offset);
        // The high byte comes first. The two bytes are joined as an unsigned word and then read as
        // signed: 0xFD and 0x00 give 0xFD00, which is -768 or -3 dB.
        return GAIN(SWORD(UWORD((status[at] << 8) | status[at + 1])));
    }
};
} // namespace

TEST_F(cMixerStatusTest, StatusSizeFollowsTheConfiguration)
{
    // All 128 inputs have a block, whether or not they were ever touched.
    EXPECT_EQ(Status().size(), size_t(HEADER + 128 * BLOCK));
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = 2;
    c.mNumberOfStereoGroups = 2;
    c.mNumberOfMonoAuxes = 4;
    c.mNumberOfStereoAuxes = 2;
    c.mMainMixMode = MAIN_MIX_MODE_LR;
    c.mNumberOfPAFLs = 1;
    mConfiguration = c;
    Start();
    // Four groups, 4 x 4 for the mono auxes, 2 x 5 for the stereo auxes, no matrices, 15 and 32
    // make 77. With 128 blocks and the header that is the 9868 expected below.
    EXPECT_EQ(cMixer::GetStatusBlockLength(c, true), 77);
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 9868u);
    EXPECT_EQ(status[0], 2);
    // Eleven bytes describing the configuration follow the version byte. Mono auxes (4) come
    // before stereo auxes (2), and the zeros show that kinds of bus with no members still keep
    // their place.
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 1, status.begin() + 12),
              (std::vector<UBYTE>{2, 2, 0, 0, 4, 2, 0, 0, 1, 0, 1}));
}

TEST_F(cMixerStatusTest, RecallRestoresAndAnEqualRecallWritesNothing)
{
    // Each setting gets a value of its own (-3, -5 and -10 dB), so a level recalled into the wrong
    // field would show.
    Locked([&] {
        mInput->SetMainGain(3, -768, 0);
        mInput->SetAuxGain(3, MONO_AUX, -1280, 0);
        mInput->SetGroupSwitch(3, MONO_GROUP, true);
        mInput->SetDCAGroupAssign(4, 3, true);
        mInput->SetMatrixGain(3, STEREO_MATRIX_L, -2560, 0);
    });
    const std::vector<UBYTE> stored = Status();
    // Moves every setting away from the stored scene; otherwise the recall would find nothing to
    // change and the checks would prove nothing.
    Locked([&] {
        mInput->SetMainGain(3, 0, 0);
        mInput->SetAuxGain(3, MONO_AUX, 0, 0);
        mInput->SetGroupSwitch(3, MONO_GROUP, false);
        mInput->SetDCAGroupAssign(4, 3, false);
        mInput->SetMatrixGain(3, STEREO_MATRIX_L, 0, 0);
    });
    // Linked only after the setters have run, so the informs counted later come from the recall.
    Link(InputMixerProtocol::OBJECT_NAME,
         {InputMixerProtocol::MainGain(3), InputMixerProtocol::GroupOn(3, MONO_GROUP)});
    // Called for its side effect: it takes away the commands the setters caused, leaving only
    // those of the recall for the check below.
    Commands();
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(Record(3).mMainGain.mGain, -768);
    EXPECT_EQ(Record(3).mAuxGain[MONO_AUX].mGain, -1280);
    EXPECT_TRUE(Record(3).mGroupOn[MONO_GROUP]);
    EXPECT_TRUE(Record(3).mInDCAGroup[4]);
    EXPECT_EQ(Record(3).mMatrixGain[STEREO_MATRIX_L].mGain, -2560);
    EXPECT_EQ(Record(3).mMatrixGain[STEREO_MATRIX_L + 1].mGain, -2560) << "a stereo matrix takes both buses";
    EXPECT_EQ(Informs(InputMixerProtocol::MainGain(3)).size(), 1u);
    EXPECT_FALSE(Commands().empty());
    // Encoding the recalled records again must give the same bytes, which covers every field of
    // the block and not just the ones checked by name.
    EXPECT_EQ(Status(), stored);

    // Only the panel needs clearing here, as the commands were already taken by the check above.
    mPanel->Clear();
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_TRUE(Commands().empty()) << "an equal recall writes nothing";
    EXPECT_TRUE(mPanel->Received().empty()) << "and informs nothing";
}

TEST_F(cMixerStatusTest, ATruncatedStatusAppliesNothing)
{
    // Input 127 has the last block, the one that loses a byte below.
    Locked([&] { mInput->SetMainGain(127, -768, 0); });
    std::vector<UBYTE> stored = Status();
    // Input 0 now differs from its stored level, which is off. A recall that applied block after
    // block until the data ran out would turn it off before noticing the short end.
    Locked([&] {
        mInput->SetMainGain(0, -256, 0);
        mInput->SetMainGain(127, 0, 0);
    });
    stored.pop_back();
    // Two lengths are tried: one byte less than a full status, and the 12 header bytes with no
    // block at all. The wrapper ends the test if the helper itself fails fatally.
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(Handle(), {{"one byte short", M_ALL_SET_CURRENT_STORE, stored},
                                                 {"header only", M_ALL_SET_CURRENT_STORE,
                                                  std::vector<UBYTE>(stored.begin(), stored.begin() + 12)}}));
    EXPECT_EQ(Record(0).mMainGain.mGain, -256) << "the first block is not applied either";
    EXPECT_EQ(Record(127).mMainGain.mGain, 0);
}

TEST_F(cMixerStatusTest, RecallFilterGuardsMethod14Only)
{
    // Taken while both faders are still off, so a recall that gets through shows as GAIN_OFF.
    const std::vector<UBYTE> stored = Status();
    Locked([&] {
        mInput->SetMainGain(3, -768, 0);
        mInput->SetMainGain(4, -768, 0);
    });
    // Guards one parameter of one input. Input 4 gets the same change without a guard and serves
    // as the comparison.
    mRecallFilter.mInputs[3].Set(cMixer::FLAG_MAIN_LEVEL);
    Send(Handle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, stored);
    EXPECT_EQ(Record(3).mMainGain.mGain, -768);
    EXPECT_EQ(Record(4).mMainGain.mGain, cMixer::GAIN_OFF);
    // The filter is still set, yet this method restores input 3 as well.
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(Record(3).mMainGain.mGain, cMixer::GAIN_OFF);
}

TEST_F(cMixerStatusTest, VersionOneLeavesMatrixSendsAlone)
{
    // One send of each kind is stored at -2 dB, so the same recall shows the aux coming back and
    // the matrix staying.
    Locked([&] {
        mInput->SetAuxGain(2, MONO_AUX, -512, 0);
        mInput->SetMatrixGain(2, MONO_MATRIX, -512, 0);
    });
    const std::vector<UBYTE> v2 = Status();
    // The same status as version 1: six counts, blocks without matrices.
    std::vector<UBYTE> v1 = {1, v2[1], v2[2], v2[3], v2[4], v2[5], v2[6]};
    // Bytes 16 to 28 of a block are the matrices: two mono of 4 and one stereo of 5. Leaving them
    // out gives blocks of 76 - 13 = 63 bytes behind a 7-byte header.
    for (int input = 0; input < 128; ++input)
    {
        const auto block = v2.begin() + HEADER + input * BLOCK;
        v1.insert(v1.end(), block, block + 16);
        v1.insert(v1.end(), block + 29, block + BLOCK);
    }
    // Both sends go to 0 dB. If the matrix were recalled after all, or the later fields were read
    // 13 bytes off, the records would show it.
    Locked([&] {
        mInput->SetAuxGain(2, MONO_AUX, 0, 0);
        mInput->SetMatrixGain(2, MONO_MATRIX, 0, 0);
    });
    Send(Handle(), M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(Record(2).mAuxGain[MONO_AUX].mGain, -512);
    EXPECT_EQ(Record(2).mMatrixGain[MONO_MATRIX].mGain, 0);
}

TEST_F(cMixerStatusTest, RelativeUpdateCarriesTheActiveDifference)
{
    Locked([&] {
        mInput->SetAuxGain(0, MONO_AUX, -2560, 0);
        mInput->SetAuxGain(0, MONO_AUX + 1, -1280, 0);
    });
    const std::vector<UBYTE> reference = Status(); // A, as recalled
    Locked([&] { mInput->SetAuxGain(0, MONO_AUX + 1, -3840, 0); });
    const std::vector<UBYTE> scene = Status(); // B
    // The active mixer is now 3 dB above A on the first aux and 5 dB above A on the second.
    Locked([&] {
        mInput->SetAuxGain(0, MONO_AUX, -2560 + 768, 0); // 3 dB above A
        mInput->SetAuxGain(0, MONO_AUX + 1, 0, 0);
    });
    // Only the first aux is selected. Were the second selected too, its 5 dB would be added to B,
    // giving -3840 + 1280 = -2560 instead of -3840.
    mUpdateFilter.mInputs[0].Set(cMixer::FLAG_AUX_LEVEL + MONO_AUX);
    // The request is two whole statuses back to back, first A and then B. The reply is a single
    // status: B with the selected differences added.
    std::vector<UBYTE> message = reference;
    message.insert(message.end(), scene.begin(), scene.end());
    const sReceived reply = Reply(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message);
    ASSERT_EQ(reply.mMethod, M_REPLY_OK);
    ASSERT_EQ(reply.mPayload.size(), reference.size());
    EXPECT_EQ(GainAt(reply.mPayload, 0, MONO_AUX_GAIN), -1792) << "-10 dB + 3 dB";
    EXPECT_EQ(GainAt(reply.mPayload, 0, MONO_AUX_GAIN + 4), -3840) << "unselected: B's level";

    // A B that is cut short fails the update and changes nothing.
    message.pop_back();
    EXPECT_EQ(Reply(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, message).mMethod, M_REPLY_FAIL);
    // Still the level set by hand: neither the successful update nor the refused one writes to the
    // active records.
    EXPECT_EQ(Record(0).mAuxGain[MONO_AUX].mGain, -1792);
}

TEST_F(cMixerStatusTest, RelativeGainArithmetic)
{
    // The result is the new level plus current minus old. In the first row -2560 + (-1792 + 2560)
    // = -1792.
    const struct
    {
        GAIN mOld, mCurrent;
        int mNew;
        bool mUnlimited;
        GAIN mResult;
    } cases[] = {
        {-2560, -1792, -2560, true, -1792},
        {cMixer::GAIN_OFF, -25344, 0, false, 0},   // off counts as -99 dB
        {0, 2560, 2560, false, 2560},              // a fader stops at +10 dB
        {0, 2560, 32000, true, 0x7FFF},            // a send at the top
        {0, -20000, -10000, false, cMixer::GAIN_OFF},
        {0, -20000, -13000, true, cMixer::GAIN_OFF},
    };
    // In the second row old and current both count as -25344, so the difference is 0. In the
    // fourth 32000 + 2560 = 34560 does not fit 16 bits and stops at 32767. In the fifth -30000
    // would fit but becomes off.
    for (const auto &c : cases)
        EXPECT_EQ(cMixer::AddRelativeGain(c.mOld, c.mCurrent, c.mNew, c.mUnlimited), c.mResult)
            << c.mOld << " " << c.mCurrent << " " << c.mNew;
}

TEST_F(cMixerStatusTest, AbsoluteUpdateAndChangeTracking)
{
    const std::vector<UBYTE> stored = Status();
    Locked([&] {
        mInput->SetMainGain(3, -768, 0);
        mInput->SetMainGain(4, -768, 0);
    });
    // Inputs 3 and 4 have the same active change; only input 3 is selected, so input 4 shows what
    // happens without selection.
    mUpdateFilter.mInputs[3].Set(cMixer::FLAG_MAIN_LEVEL);
    sReceived reply = Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    ASSERT_EQ(reply.mMethod, M_REPLY_OK);
    // Offset 32: groups and auxes take 16 bytes, the matrices 13 and the main switches 3.
    const int mainGain = 3 + 8 + 5 + 13 + 3;
    EXPECT_EQ(GainAt(reply.mPayload, 3, mainGain), -768) << "selected: the active value";
    EXPECT_EQ(GainAt(reply.mPayload, 4, mainGain), cMixer::GAIN_OFF) << "the stored scene otherwise";
    EXPECT_EQ(Record(3).mMainGain.mGain, -768) << "an update changes nothing active";

    // Starts tracking with no changes noted yet, so the next update has nothing to carry and is
    // refused with an empty payload.
    Send(Handle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    reply = Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    EXPECT_EQ(reply.mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(reply.mPayload.empty());
    // Changes a third input, one that the filter does not select, so its level in the reply can
    // only come from tracking.
    Send(Handle(), InputMixerProtocol::MainGain(5), Word(0x7000));
    reply = Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    ASSERT_EQ(reply.mMethod, M_REPLY_OK);
    EXPECT_EQ(GainAt(reply.mPayload, 5, mainGain), UWORDToGain(0x7000)) << "tracked change kept";
    EXPECT_EQ(GainAt(reply.mPayload, 3, mainGain), cMixer::GAIN_OFF) << "tracking replaces the filter";
}

TEST_F(cMixerStatusTest, GangLinkedSendPansAreTrackedChanges)
{
    // Pan offsets in a block: groups, mono auxes, then the stereo aux's on,
    // pre and level; the matrices follow the auxes alike.
    constexpr int AUX_PAN = 3 + 2 * 4 + 4;
    // Offset 28, the last byte of the matrix part, just as 15 is the last byte of the aux part.
    constexpr int MATRIX_PAN = 3 + 2 * 4 + 5 + 2 * 4 + 4;
    const UWORD proxy = mInput->GetProxy()->GetHandle();
    // Gives input 1 pans that differ from each other and from the centre, 37, where the later
    // members still stand.
    Send(Handle(), InputMixerProtocol::SendPan(1, STEREO_AUX_L), Word(10));
    Send(proxy, InputToMatrixProxyProtocol::MatrixPan(1, STEREO_MATRIX_L), Word(12));
    const std::vector<UBYTE> stored = Status();
    const struct
    {
        const char *mName;
        void (cInputMixer::*mSync)(UBYTE, UBYTE);
        UBYTE mMember;
        int mOffset;
        UBYTE mPosition;
    } cases[] = {
        {"aux pans", &cInputMixer::SyncAuxPans, 8, AUX_PAN, 10},
        {"matrix pans", &cInputMixer::SyncMatrixPans, 9, MATRIX_PAN, 12},
    };
    for (const auto &c : cases)
    {
        // Sent again for each case because it also forgets earlier changes. Without that the
        // second round would find the first member's pans still noted, and the update expected to
        // fail would succeed.
        Send(Handle(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
        ASSERT_EQ(Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).mMethod, M_REPLY_FAIL) << c.mName;
        // Copies the pans of input 1 to the gang member by a direct call, with no pan message for
        // the member itself.
        Locked([&] { (mInput->*c.mSync)(1, c.mMember); });
        const sReceived reply = Reply(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
        ASSERT_EQ(reply.mMethod, M_REPLY_OK) << c.mName << ": the member's pans are a change";
        EXPECT_EQ(reply.mPayload[size_t(HEADER + c.mMember * BLOCK + c.mOffset)], c.mPosition) << c.mName;
        // The stored scene has the centre here, so the position in the reply must have come from
        // the active record.
        EXPECT_EQ(stored[size_t(HEADER + c.mMember * BLOCK + c.mOffset)], 37) << c.mName;
    }
}

TEST_F(cMixerStatusTest, RecallCrossFadesOverTheSceneTime)
{
    Locked([&] { mInput->SetMainGain(3, -2560, 0); });
    const std::vector<UBYTE> stored = Status();
    Locked([&] { mInput->SetMainGain(3, 0, 0); });
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::MainGain(3)});
    // A global that the running core reads too, hence set under the lock.
    Locked([&] { gCrossFadeTimeInFrames = 50; });
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    ASSERT_EQ(Informs(InputMixerProtocol::MainGain(3)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::MainGain(3))[0].mPayload, Words({GainToUWORD(-2560), 50}))
        << "the target, at the start";
    EXPECT_EQ(Record(3).mMainGain.mGain, 0);
    // The core is ticked by hand, so the test depends on counted ticks and not on real time.
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Record(3).mMainGain.mGain, 0) << "ramps move on every fourth tick";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_LT(Record(3).mMainGain.mGain, 0);
    // Counts the four ticks already run.
    int ticks = 4;
    // The bound of 200 ends the loop if the fade never arrives.
    while (Record(3).mMainGain.mGain != -2560 && ticks < 200)
    {
        ASSERT_TRUE(cCoreRunner::Tick());
        ++ticks;
    }
    // A step is (-2560 / 50) x 4 = -204 in whole numbers, so 12 steps reach -2448 and the
    // thirteenth, at tick 52, lands on the target. The window allows for rounding of this kind.
    EXPECT_GE(ticks, 44);
    EXPECT_LE(ticks, 56);
    EXPECT_EQ(Informs(InputMixerProtocol::MainGain(3)).size(), 1u) << "no informs while moving";
    // The crosspoint has followed the fader: it is the final level plus this input's pan gain.
    EXPECT_EQ(mInput->GetRawGain(3, MAIN_L), -2560 + Record(3).mMainLGain);
}

TEST_F(cMixerStatusTest, SoloInPlaceStatus)
{
    Locked([&] { mInput->SetSIPSafe(9, true); });
    const sReceived reply = Reply(MixerSIPProtocol::M_GET_SIP_STATUS, {});
    // A version byte and then one byte for each of the 128 inputs.
    ASSERT_EQ(reply.mPayload.size(), 129u);
    EXPECT_EQ(reply.mPayload[0], 1);
    EXPECT_EQ(reply.mPayload[1 + 9], 1);
    EXPECT_EQ(reply.mPayload[1 + 8], 0);

    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::SIPSafe(9), InputMixerProtocol::SIPSafe(10)});
    // A full status replaces all flags: the zero for input 9 takes its flag away while input 10
    // gains one, so both send an inform.
    std::vector<UBYTE> status(129, 0);
    status[0] = 1;
    status[1 + 10] = 1;
    Send(Handle(), MixerSIPProtocol::M_SET_SIP_STATUS, status);
    EXPECT_FALSE(Record(9).mSIPSafe);
    EXPECT_TRUE(Record(10).mSIPSafe);
    EXPECT_EQ(Informs(InputMixerProtocol::SIPSafe(9)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::SIPSafe(10)).size(), 1u);
    status[0] = 2;
    ASSERT_NO_FATAL_FAILURE(
        ExpectEachRefusedWithOneTrace(Handle(), {{"version 2", MixerSIPProtocol::M_SET_SIP_STATUS, status}}));
    EXPECT_TRUE(Record(10).mSIPSafe);
}

TEST_F(cMixerStatusTest, ALeftSideRecallsItsPartnerWhateverThePartnersBlockSays)
{
    constexpr int MAIN_GAIN = 3 + 8 + 5 + 13 + 3; // after the sends and the main switches
    // Pairs are counted from 0, so pair 1 holds inputs 2 (left) and 3 (right).
    mPairs.mStereo[1] = 1; // inputs 2 and 3
    Locked([&] { mInputDriver->NewInputStereoConfiguration(); });
    std::vector<UBYTE> stored = Status();
    // Writes a level in the form GainAt reads, high byte first: -5120 is 0xEC00 and becomes 0xEC,
    // 0x00.
    auto put = [&](int input, int offset, GAIN gain) {
        stored[size_t(HEADER + input * BLOCK + offset)] = UBYTE(UWORD(gain) >> 8);
        stored[size_t(HEADER + input * BLOCK + offset + 1)] = UBYTE(gain);
    };
    // The partner's block disagrees on purpose: -20 dB against -3 dB on the fader and +2 dB
    // against -1 dB on the aux. Applying block 3 after block 2 would leave these on input 3.
    put(2, MAIN_GAIN, -768);
    put(3, MAIN_GAIN, -5120);
    put(2, MONO_AUX_GAIN, -256);
    put(3, MONO_AUX_GAIN, 512);
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    for (UBYTE input : {2, 3})
    {
        // Compares the targets, which hold the recalled level even if a fade is still on its way.
        EXPECT_EQ(Record(input).mMainGain.mTarget, -768) << int(input);
        EXPECT_EQ(Record(input).mAuxGain[MONO_AUX].mTarget, -256) << int(input);
    }
}

TEST_F(cMixerStatusTest, AStoredSendPanOnAFollowPanBusGivesWayToTheMainPan)
{
    constexpr int AUX_PAN = 3 + 2 * 4 + 4;
    constexpr int IMAGE_CONTROL_1 = 3 + 8 + 5 + 13 + 5;
    // Works on a copy of the settings, turns follow on for stereo auxes and off for all other
    // strips, then hands the copy back by way of a message.
    Locked([&] {
        cFollowPanSettings::tFollowPanSettings settings = mFollowPan->GetFollowPanSettings();
        for (sFollowPanSetting &setting : settings)
            setting.mFollow = setting.mChannelStripKey.mChannelStripType == STEREO_AUX_CHANNEL;
        cJTNetMessage message;
        mFollowPan->PackJTNetMessage(message, settings);
        mFollowPan->SetFromJTNetMessage(message);
    });
    std::vector<UBYTE> stored = Status();
    // A position is stored as one byte but kept in the high byte of a word, so 20 becomes 0x1400.
    // The aux gets 60, which would be 0x3C00 if the stored value won.
    stored[size_t(HEADER + 4 * BLOCK + IMAGE_CONTROL_1)] = 20;
    stored[size_t(HEADER + 4 * BLOCK + AUX_PAN)] = 60;
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(Record(4).mImageControl1.mTarget, 20 << 8);
    EXPECT_EQ(Record(4).mAuxPan[STEREO_AUX_L].mPan, 20 << 8) << "the main pan, not the stored one";
}

TEST_F(cMixerStatusTest, AnUnknownStoredLCRModeIsRecalledAsStored)
{
    constexpr int LCR_MODE = 3 + 8 + 5 + 13 + 5 + 2; // after the sends, mains, fader and image controls
    std::vector<UBYTE> stored = Status();
    const size_t at = size_t(HEADER + 2 * BLOCK + LCR_MODE);
    // Makes sure that 3 is a change; an equal value would send no inform.
    ASSERT_NE(stored[at], 3);
    stored[at] = 3;
    Link(InputMixerProtocol::OBJECT_NAME, {InputMixerProtocol::LCRMode(2)});
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(Record(2).mLCRMode, 3);
    ASSERT_EQ(Informs(InputMixerProtocol::LCRMode(2)).size(), 1u);
    EXPECT_EQ(Informs(InputMixerProtocol::LCRMode(2))[0].mPayload, std::vector<UBYTE>{3});
    EXPECT_EQ(Status()[at], 3) << "stored again as recalled";
}

TEST_F(cMixerStatusTest, PositionsPastTheEndAreRecalledAsStoredWithTheirGains)
{
    constexpr int AUX_PAN = 3 + 2 * 4 + 4;
    std::vector<UBYTE> stored = Status();
    // Offset 34 of input 0. The second image control, the LCR mode and the divergence follow it,
    // one byte each.
    const int image1 = HEADER + 0 * BLOCK + 3 + 8 + 5 + 13 + 5;
    // Full right is 74, so 200, 255 and 90 all lie past the end of the pan law.
    stored[size_t(image1)] = 200;
    stored[size_t(image1 + 3)] = 255; // divergence
    stored[size_t(HEADER + AUX_PAN)] = 90;
    // A copy, so the gains from before the recall can still be compared afterwards.
    const cMixer::sInputAttributes before = Record(0);
    Send(Handle(), M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(Record(0).mImageControl1.mTarget, 200 << 8);
    // Only the high byte is compared, because the stored byte gives no more than that.
    EXPECT_EQ(Record(0).mDivergence >> 8, 255);
    EXPECT_EQ(Record(0).mAuxPan[STEREO_AUX_L].mTarget, 90 << 8);
    EXPECT_EQ(Record(0).mMainLGain, before.mMainLGain) << "the pan law keeps the gains";
    EXPECT_EQ(Record(0).mMainRGain, before.mMainRGain);
    EXPECT_EQ(Record(0).mAuxPanGainL[STEREO_AUX_L], before.mAuxPanGainL[STEREO_AUX_L]);
    EXPECT_EQ(Status(), stored) << "stored again as recalled";
}
} // namespace MixerStatusTestDetail
