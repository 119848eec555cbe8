// "FX Send Mixer" and its driver on a running core, beside the real DCA
// object: the send and PAFL words each setting leaves in the FX DSP's Y
// memory, the listen keys, the status with its length and version checks,
// a new configuration, and a rack without FX DSPs.
#include "DCARackFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"

#include <functional>

namespace FXSendMixerTest
{
namespace FXSendMixerTestDetail
{
using namespace DCARack;

constexpr UBYTE SEND = 3; // on DSP 1, the odd half
constexpr int DSP = SEND / 2;
// The send and each listen bus use a pair of words, this address and the next one, and both words
// of a pair carry the same value.
constexpr ULONG SEND_WORD = 0x602;
constexpr ULONG PAFL_0_WORD = 0x608;
constexpr ULONG PAFL_1_WORD = 0x618;

class cFXSendMixerTest : public cDCARackTest
{
  protected:
    // The parameter number of the send's own listen key on a bus; the twin number used further
    // down addresses the same key.
    static UWORD Key(UBYTE send, UBYTE bus) { return FXSendMixerProtocol::PAFLState(send, bus); }

    // The last word written to an address of the send's DSP, or -1 when
    // none was written since the last look.
    long long Word(const std::map<std::pair<int, ULONG>, ULONG> &writes, ULONG address)
    {
        const auto it = writes.find({DSP, address});
        return it == writes.end() ? -1 : (long long)it->second;
    }

    // Builds a whole status: the version byte, then for each send two gain bytes, three flags and
    // one byte per DCA group.
    static std::vector<UBYTE> Status(GAIN gain, UBYTE version = FXSendMixerProtocol::STATUS_VERSION)
    {
        std::vector<UBYTE> status{version};
        for (int s = 0; s < cFXSendMixer::NUMBER_OF_SENDS; ++s)
        {
            // The gain goes high byte first. The cast to an unsigned word keeps the sign out of
            // the shift: -1024 is 0xFC00 and is stored as 0xFC, 0x00.
            status.push_back(UBYTE(UWORD(gain) >> 8));
            status.push_back(UBYTE(gain));
            status.push_back(0);       // mute
            // The wedge flag alternates and each send joins the group of its own number, so
            // records that were shifted or swapped would not survive the round trip.
            status.push_back(s & 1);   // wedge
            status.push_back(0);       // IEM
            for (int d = 0; d < cFXSendMixer::NUMBER_OF_DCAS; ++d)
                status.push_back(d == s ? 1 : 0);
        }
        return status;
    }
};

TEST_F(cFXSendMixerTest, EachSettingLeavesItsWordsInTheFXDSP)
{
    // Gains count in 1/256 dB, so -2560 is -10 dB. The send word is computed 9246 (about 36.1 dB)
    // below the send's level and the listen word 6164 (about 24.1 dB) below it.
    const ULONG c0 = cFXSendMixerDriver::GetCoefficient(-9246);
    const ULONG pflWord = cFXSendMixerDriver::GetCoefficient(-6164);
    const struct
    {
        const char *mName;
        // Runs after the send has been opened to 0 dB, so a case states just what differs from
        // that.
        std::function<void(cFXSendMixerTest &)> mSetUp;
        long long mSend;  // word at 0x602 and 0x603
        long long mPAFL0; // word at 0x608 and 0x609
    } cases[] = {
        {"0 dB", [](cFXSendMixerTest &) {}, (long long)c0, 0},
        {"muted", [](cFXSendMixerTest &t) { t.SendFXSend(FXSendMixerProtocol::Mute(SEND), {1}); }, 0, 0},
        {"below the floor",
         [](cFXSendMixerTest &t) {
             // -23522 is about -91.9 dB. Down there the word becomes exactly 0 instead of a very
             // small coefficient.
             t.SendFXSend(FXSendMixerProtocol::Gain(SEND), MixerRack::Word(GainToUWORD(-23522)));
         },
         0, 0},
        {"short send off",
         [](cFXSendMixerTest &t) {
             t.SendFXSend(Key(SEND, 0), {1});
             // The key stays pressed, but its feed closes while the send itself keeps its level.
             t.Locked([&] { t.mSendDriver->TurnOnShortSend(SEND, false); });
         },
         (long long)c0, 0},
        {"muted by a DCA",
         [](cFXSendMixerTest &t) {
             t.SendFXSend(FXSendMixerProtocol::InDCAGroup(SEND, 9), {1});
             t.SendDCA(DCALevelsAndMutesProtocol::Mute(9), {1});
         },
         0, 0},
        {"PFL listen, muted",
         [](cFXSendMixerTest &t) {
             // Mode 0 turns the listen into PFL, which is taken before the mute and the level: the
             // send word is 0 and the bus still gets its full word.
             t.SendDCA(DCALevelsAndMutesProtocol::OutputAFLMode(0), {0});
             t.SendFXSend(FXSendMixerProtocol::Mute(SEND), {1});
             t.SendFXSend(Key(SEND, 0), {1});
         },
         0, (long long)pflWord},
        {"AFL listen at -10 dB",
         [](cFXSendMixerTest &t) {
             // AFL follows the send's level, so the -2560 enters both words: -2560 - 9246 = -11806
             // for the send and -2560 - 6164 = -8724 for the bus.
             t.SendFXSend(FXSendMixerProtocol::Gain(SEND), MixerRack::Word(GainToUWORD(-2560)));
             t.SendFXSend(Key(SEND, 0), {1});
         },
         (long long)cFXSendMixerDriver::GetCoefficient(-2560 - 9246),
         (long long)cFXSendMixerDriver::GetCoefficient(-2560 - 6164)},
        {"AFL listen through a DCA",
         [](cFXSendMixerTest &t) {
             // The send's own key is not pressed here; listening to a DCA group feeds its members
             // to the bus.
             t.SendFXSend(FXSendMixerProtocol::InDCAGroup(SEND, 4), {1});
             t.SendDCA(DCALevelsAndMutesProtocol::PAFLState(4, 0), {1});
         },
         (long long)c0, (long long)cFXSendMixerDriver::GetCoefficient(-6164)},
        {"listen while the monitor manager mutes the bus",
         [](cFXSendMixerTest &t) {
             t.SendFXSend(Key(SEND, 0), {1});
             t.Locked([&] { t.mSends->MutePAFLBuss(true, 0); });
         },
         (long long)c0, 0},
    };
    for (const auto &c : cases)
    {
        // A new start for each case is what keeps settings apart: the AFL cases rely on the mode
        // being back after the PFL case changed it.
        Start();
        SendFXSend(FXSendMixerProtocol::Gain(SEND), MixerRack::Word(0x8000));
        c.mSetUp(*this);
        // Every level written once more, so each case reads both words.
        Locked([&] { mSends->RefreshSend(SEND); });
        // The map holds the last word per DSP and address, so the words of the opening gain and of
        // steps in between do not show.
        const auto writes = TakeDSPWrites();
        EXPECT_EQ(Word(writes, SEND_WORD), c.mSend) << c.mName;
        EXPECT_EQ(Word(writes, SEND_WORD + 1), c.mSend) << c.mName;
        EXPECT_EQ(Word(writes, PAFL_0_WORD), c.mPAFL0) << c.mName;
        EXPECT_EQ(Word(writes, PAFL_0_WORD | 1), c.mPAFL0) << c.mName;
        // Expecting 0 and not -1 means that bus 1 must really be written as closed, not just left
        // alone.
        EXPECT_EQ(Word(writes, PAFL_1_WORD), 0) << c.mName;
        // The same address on DSP 0 belongs to send 1, since 1 / 2 = 0 and 1 is odd as well.
        EXPECT_EQ(writes.count({DSP - 1, SEND_WORD}), 0u) << c.mName << ": other sends untouched";
    }
}

TEST_F(cFXSendMixerTest, KeysAreMirroredAndOnlyBusesZeroAndOneFeedTheDSP)
{
    // Has to be set before Start, so that the rack comes up with a bus 3 to listen on.
    mConfiguration.mNumberOfPAFLs = 4;
    Start();
    Link(FXSendMixerProtocol::OBJECT_NAME, {Key(SEND, 3), FXSendMixerProtocol::PAFLStateTwin(SEND, 3)});
    SendFXSend(Key(SEND, 3), {1});
    Locked([&] { EXPECT_TRUE(mSends->GetSend(SEND).mPAFL[3]); });
    // The press came in on the key itself, and a client linked to the twin hears of it exactly
    // once.
    EXPECT_EQ(Informs(FXSendMixerProtocol::PAFLStateTwin(SEND, 3)), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(TakeDSPWrites().empty()) << "a bus-3 listen has no feed";

    // The mirror works the other way too. The last inform is taken because the press above may
    // have left an earlier one for this key.
    SendFXSend(FXSendMixerProtocol::PAFLStateTwin(SEND, 3), {0});
    EXPECT_EQ(Informs(Key(SEND, 3)).back(), (std::vector<UBYTE>{0}));

    testing::internal::CaptureStdout();
    // Calls the driver directly with bus 2, which is configured here but has no feed. The driver
    // has to trace it and return without touching a DSP word.
    Locked([&] { mSendDriver->SetFXSendPAFL(SEND, 2, 0); });
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid PAFLNumber(2) for FX sends"), std::string::npos);
    EXPECT_TRUE(TakeDSPWrites().empty());
}

TEST_F(cFXSendMixerTest, ASoloInPlaceChangeClearsTheKeysAndTheirFeeds)
{
    Start();
    SendDCA(DCALevelsAndMutesProtocol::OutputAFLMode(0), {0}); // PFL: a listen feeds at 0 dB
    SendFXSend(Key(SEND, 0), {1});
    EXPECT_EQ(Word(TakeDSPWrites(), PAFL_0_WORD), (long long)cFXSendMixerDriver::GetCoefficient(-6164));
    // Switching solo in place on releases the key in the mixer's state and closes its feed in the
    // DSP; both are checked, since one without the other would leave a bus sounding with no key
    // lit.
    SendDCA(DCALevelsAndMutesProtocol::SIP_STATE, {1});
    Locked([&] { EXPECT_FALSE(mSends->GetSend(SEND).mPAFL[0]); });
    EXPECT_EQ(Word(TakeDSPWrites(), PAFL_0_WORD), 0) << "the cleared key stops feeding the bus";
    // While solo in place owns the bus a key springs back.
    Link(FXSendMixerProtocol::OBJECT_NAME, {Key(SEND, 0)});
    SendFXSend(Key(SEND, 0), {1});
    // Exactly one inform, with 0: the client is told that its press was not taken, so that its
    // lamp goes out again. The link is made after the first clearing, which therefore does not
    // show up here.
    EXPECT_EQ(Informs(Key(SEND, 0)), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(cFXSendMixerTest, AnOutputListenClearsTheBusAndDropsTheStash)
{
    Start();
    // The input takes bus 1 first. With add mode off a bus serves one kind of source at a time, so
    // the send's key below has to push it out.
    SendTo(mInput, InputMixerProtocol::PAFLState(4, 1), {1});
    SendFXSend(Key(SEND, 1), {1});
    Locked([&] {
        EXPECT_FALSE(mInput->GetPAFLOn(4, 1)) << "add mode off: the input's listen is cleared";
        EXPECT_TRUE(mSends->GetSend(SEND).mPAFL[1]);
        EXPECT_TRUE(mSends->GetGlobalPAFLActive(1));
        // The input's listen is dropped for good, not set aside, so releasing the send's key would
        // not bring it back.
        EXPECT_FALSE(mDCA->IsStashed(1));
    });
    // An input listen now stashes the send's; its end brings it back.
    SendTo(mInput, InputMixerProtocol::PAFLState(4, 1), {1});
    // The other direction differs: an input takes the bus from a send for as long as it listens,
    // and the send's key returns by itself afterwards.
    Locked([&] { EXPECT_FALSE(mSends->GetSend(SEND).mPAFL[1]); });
    SendTo(mInput, InputMixerProtocol::PAFLState(4, 1), {0});
    Locked([&] { EXPECT_TRUE(mSends->GetSend(SEND).mPAFL[1]); });
}

TEST_F(cFXSendMixerTest, StatusRoundTripsAndShortOrForeignStatusesAreRefused)
{
    Start();
    SendFXSend(M_ALL_SET_CURRENT_STORE, Status(-1024));
    SendFXSend(M_ALL_GET_CURRENT_STORE, {});
    auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, Status(-1024));

    // The refused statuses carry -2560, while the mixer still holds -1024 from the accepted one,
    // so a status that was applied even in part would show in the gain.
    const std::vector<UBYTE> status = Status(-2560);
    // The first is one byte short with a correct version, the second has its full length and
    // version 2, so each check is tested alone.
    for (const auto &bad : {std::vector<UBYTE>(status.begin(), status.end() - 1), Status(-2560, 2)})
    {
        testing::internal::CaptureStdout();
        SendFXSend(M_ALL_SET_CURRENT_STORE, bad);
        // One trace line per refused status, however many sends it holds.
        EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 1u) << bad.size();
        Locked([&] { EXPECT_EQ(mSends->GetSend(5).mGain.mGain, -1024); });
    }
}

TEST_F(cFXSendMixerTest, ARelativeUpdateMovesTheScopedSendsOnly)
{
    Start();
    SendFXSend(FXSendMixerProtocol::Gain(2), MixerRack::Word(GainToUWORD(-1024)));
    SendFXSend(FXSendMixerProtocol::Gain(3), MixerRack::Word(GainToUWORD(-1024)));
    // Puts the gain of send 2 in scope and leaves send 3 out, though both start from the same
    // level.
    mUpdateFilter.mFXSends[2].Set(cFXSendMixer::FILTER_GAIN);
    std::vector<UBYTE> payload = Status(-1536);
    const std::vector<UBYTE> after = Status(-2560);
    // The payload is two complete statuses, A and then B, each with its own version byte.
    payload.insert(payload.end(), after.begin(), after.end());
    SendFXSend(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, payload);
    const auto replies = Replies();
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mPayload.size(), size_t(FXSendMixerProtocol::STATUS_LENGTH));
    const auto gain = [&](int send) {
        // Skips the version byte and then whole records; the gain is the first field of a record.
        const size_t at = size_t(1 + FXSendMixerProtocol::STATUS_RECORD_SIZE * send);
        // Joined as an unsigned word first and then read as signed, so 0xF8, 0x00 becomes -2048.
        return GAIN(UWORD((replies[0].mPayload[at] << 8) | replies[0].mPayload[at + 1]));
    };
    // B - A is -2560 - (-1536) = -1024, which added to the level in use gives -2048.
    EXPECT_EQ(gain(2), -1024 - 1024) << "the scoped send moves from its level in use by B - A";
    EXPECT_EQ(gain(3), -2560) << "outside the scope the second status is taken";
    // The update just answers with the resulting status; the mixer keeps its own level.
    Locked([&] { EXPECT_EQ(mSends->GetSend(2).mGain.mGain, -1024); });
}

TEST_F(cFXSendMixerTest, ANewConfigurationTurnsEverySendOff)
{
    Start();
    SendFXSend(FXSendMixerProtocol::Gain(SEND), MixerRack::Word(0x8000));
    SendFXSend(FXSendMixerProtocol::InDCAGroup(SEND, 2), {1});
    SendFXSend(Key(SEND, 0), {1});
    // Throws away the words of the setup, so the zeros checked below can come from the new
    // configuration alone.
    TakeDSPWrites();
    Locked([&] { mSendDriver->NewMixerConfiguration(); });
    Locked([&] {
        const auto &send = mSends->GetSend(SEND);
        // A send goes to the bottom of the gain range here, not to 0 dB, and leaves its groups and
        // listens as well.
        EXPECT_EQ(send.mGain.mGain, -32767);
        EXPECT_FALSE(send.mInDCAGroup[2]);
        EXPECT_FALSE(send.mPAFL[0]);
    });
    const auto writes = TakeDSPWrites();
    EXPECT_EQ(Word(writes, SEND_WORD), 0);
    EXPECT_EQ(Word(writes, PAFL_0_WORD), 0);
}

TEST_F(cFXSendMixerTest, WithoutFXDSPsNothingIsWrittenAndTheStateIsKept)
{
    // The rack is started without FX DSPs. Settings must still be accepted and kept, so the mixer
    // may not depend on a driver write to update its state.
    Start(false);
    SendFXSend(FXSendMixerProtocol::Gain(SEND), MixerRack::Word(0x7000));
    SendFXSend(Key(SEND, 0), {1});
    EXPECT_TRUE(TakeDSPWrites().empty());
    Locked([&] {
        EXPECT_EQ(mSends->GetSend(SEND).mGain.mGain, UWORDToGain(0x7000));
        EXPECT_TRUE(mSends->GetSend(SEND).mPAFL[0]);
    });
}

TEST_F(cFXSendMixerTest, GainMuteAndAssignmentGoToMIDI)
{
    Start();
    SendFXSend(FXSendMixerProtocol::Gain(1), MixerRack::Word(0x8000));
    SendFXSend(FXSendMixerProtocol::Mute(1), {1});
    SendFXSend(FXSendMixerProtocol::InDCAGroup(1, 3), {1});
    const auto sent = mMIDISink.Take();
    // Fatal, because the messages are indexed below.
    ASSERT_EQ(sent.size(), 3u);
    // Mono FX send 2 is note 1 on the base channel + 4.
    EXPECT_EQ(sent[0][0], 0xB4);
    EXPECT_EQ(sent[0][2], 1);
    // A note-on for note 1 at full velocity, then the same note at velocity 0. The second pair has
    // no status byte of its own, as MIDI running status allows.
    EXPECT_EQ(sent[1], (std::vector<UBYTE>{0x94, 1, 0x7F, 1, 0x00}));
    // The assignment ends in 0x40 plus the group number, so group 3 gives 0x43.
    EXPECT_EQ(sent[2].back(), 0x40 + 3);
}
} // namespace FXSendMixerTest
} // namespace FXSendMixerTestDetail
