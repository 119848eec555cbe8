#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/HighPassFilter/HighPassFilter.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilterDriver.h"
#include "RirizOdu/Core/HighPassFilter/HighPassFilterIntermediate.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"

using namespace ProcessingFixture;
using namespace HighPassFilterProtocol;

namespace HighPassFilterTest
{
constexpr UBYTE CHANNEL = 10; // base 1024 + 256 + 20
constexpr UWORD BASE = 1300;
constexpr UWORD FLAGS = 0xE080 + CHANNEL;
constexpr ULONG BYPASS_BIT = 1u << 2;

// Textbook second-order high pass (K = tan(pi f T) with the rack's pi),
// as the coefficient words of one section.
std::vector<SLONG> TextbookHighPass(double q, double f)
{
    const double K = std::tan(3.141592654 * f / 96000.0);
    const double a0 = 1 + K / q + K * K;
    return {Word28(1 / a0), Word28(-2 / a0), Word28(1 / a0), Word28(-2 * (K * K - 1) / a0),
            Word28(-(1 - K / q + K * K) / a0)};
}

std::vector<UBYTE> FullData(const std::vector<SLONG> &words, UWORD frequency, UBYTE type, UBYTE bypass)
{
    cBytes b;
    for (SLONG w : words)
        b.U32(ULONG(w));
    return b.U16(frequency).U8(type).U8(bypass);
}
} // namespace HighPassFilterTest

using namespace HighPassFilterTest;

class HighPassFilter : public cProcessingTest
{
protected:
    cHighPassFilterDriver *Create(UBYTE channel = CHANNEL, const char *name = "Highpass Filter Input Channel 11")
    {
        cSyscallPollLocker lock;
        return Own(new cHighPassFilterDriver(name, &mInput, cHighPassFilterDriver::CoefficientBaseForChannel(channel),
                                             mInput.GetInputFlagAddressList(), channel, *mStorage));
    }
    cHighPassFilter *Start()
    {
        mDriver = Create();
        mUnit = mDriver->GetUnit();
        mUnit->SetStageBoxMIDIManager(&mMIDI, CHANNEL_STRIP_INPUT, CHANNEL);
        mClient = Listener("client");
        Link(mUnit->GetName(), P_FULL_DATA, "client", P_FULL_DATA);
        Link(mUnit->GetName(), P_BYPASS, "client", P_BYPASS);
        Commands();
        return mUnit;
    }
    std::vector<UBYTE> Status()
    {
        mClient->Clear();
        Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
        const auto replies = mClient->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }
    // The cascade the FPGA holds now, from the last two packets written.
    std::vector<sSection> Sections(const std::vector<sFDSPCommand> &commands)
    {
        const auto s0 = At(commands, BASE);
        const auto s1 = At(commands, BASE + 5);
        if (s0.empty() || s1.empty())
            return {};
        return {FromPacket(s0.back()), FromPacket(s1.back())};
    }

    cHighPassFilterDriver *mDriver = nullptr;
    cHighPassFilter *mUnit = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(HighPassFilter, BaseAddressesOfTheInputChannels)
{
    EXPECT_EQ(cHighPassFilterDriver::CoefficientBaseForChannel(0), 20u);
    EXPECT_EQ(cHighPassFilterDriver::CoefficientBaseForChannel(7), 916u);
    EXPECT_EQ(cHighPassFilterDriver::CoefficientBaseForChannel(CHANNEL), BASE);
    EXPECT_EQ(cHighPassFilterDriver::CoefficientBaseForChannel(127), 1024u * 15 + 128 * 7 + 20);
}

TEST_F(HighPassFilter, FreshStoreStartsBypassedAtOneHundredHertzTwelveDb)
{
    mDriver = Create();
    const auto commands = Commands();
    cHighPassFilter *unit = mDriver->GetUnit();
    EXPECT_EQ(unit->GetFrequency(), 21398);
    EXPECT_EQ(unit->GetType(), 0u);
    EXPECT_TRUE(unit->IsBypassed());
    EXPECT_EQ(mInput.GetFlagWord(CHANNEL), BYPASS_BIT);
    ASSERT_EQ(At(commands, FLAGS).size(), 1u);
    EXPECT_EQ(At(commands, FLAGS)[0], std::vector<ULONG>{BYPASS_BIT});

    const auto hp = TextbookHighPass(0.707106781187, Hertz(21398));
    ASSERT_EQ(At(commands, BASE).size(), 1u);
    EXPECT_EQ(At(commands, BASE)[0], Packet(hp[0], hp[1], hp[2], hp[3], hp[4]));
    // Section 1 of the 12 dB slope is flat: numerator equals denominator.
    ASSERT_EQ(At(commands, BASE + 5).size(), 1u);
    const sSection flat = FromPacket(At(commands, BASE + 5)[0]);
    EXPECT_NEAR(flat.b0, 1.0, 1e-7);
    EXPECT_NEAR(flat.b1, -flat.c1, 1e-7);
    EXPECT_NEAR(flat.b2, -flat.c2, 1e-7);
}

TEST_F(HighPassFilter, ButterworthSlopesAreThreeDbDownAtTheCorner)
{
    Start();
    struct sCase
    {
        const char *mName;
        UBYTE mType;
        double mAtCorner; // |H| at f
        double mOctaveBelowDb;
    };
    const sCase cases[] = {
        {"12dB Butterworth", 0, std::sqrt(0.5), -12.3},
        {"18dB Butterworth", 1, std::sqrt(0.5), -18.1},
        {"24dB Butterworth", 2, std::sqrt(0.5), -24.1},
    };
    Send(mUnit, P_TYPE, cBytes().U8(3));
    for (const sCase &c : cases)
    {
        Commands();
        Send(mUnit, P_TYPE, cBytes().U8(c.mType));
        const auto sections = Sections(Commands());
        ASSERT_EQ(sections.size(), 2u) << c.mName;
        const double f = Hertz(21398);
        // Within 0.02 dB: 28-bit words near z = 1 at 100 Hz.
        EXPECT_NEAR(Magnitude(sections, f), c.mAtCorner, 2e-3) << c.mName;
        EXPECT_NEAR(20 * std::log10(Magnitude(sections, f / 2)), c.mOctaveBelowDb, 0.2) << c.mName;
        EXPECT_NEAR(Magnitude(sections, 20000), 1.0, 1e-3) << c.mName;
        EXPECT_STREQ(TYPE_CAPTIONS[c.mType], c.mName);
    }
    // The Bessel slope passes more above the corner's third octave and is
    // flat well above it.
    Send(mUnit, P_TYPE, cBytes().U8(3));
    const auto bessel = Sections(Commands());
    ASSERT_EQ(bessel.size(), 2u);
    EXPECT_NEAR(Magnitude(bessel, 20000), 1.0, 1e-3);
    EXPECT_LT(Magnitude(bessel, Hertz(21398) / 4), 0.1);
}

TEST_F(HighPassFilter, TheSameValueAgainSendsNothing)
{
    Start();
    Send(mUnit, P_FREQUENCY, cBytes().U16(30000));
    Send(mUnit, P_TYPE, cBytes().U8(2));
    Send(mUnit, P_BYPASS, cBytes().U8(0));
    Commands();
    mClient->Clear();
    mMIDI.mSent.clear();
    Send(mUnit, P_FREQUENCY, cBytes().U16(30000));
    Send(mUnit, P_TYPE, cBytes().U8(2));
    Send(mUnit, P_BYPASS, cBytes().U8(0));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_TRUE(mMIDI.mSent.empty());
}

TEST_F(HighPassFilter, FrequencyChangeRecomputesInformsAndEchoesToMIDI)
{
    Start();
    mClient->Clear();
    Send(mUnit, P_FREQUENCY, cBytes().U16(26007)); // 200 Hz
    const auto commands = Commands();
    const auto hp = TextbookHighPass(0.707106781187, Hertz(26007));
    ASSERT_EQ(At(commands, BASE).size(), 1u);
    EXPECT_EQ(At(commands, BASE)[0], Packet(hp[0], hp[1], hp[2], hp[3], hp[4]));
    const auto informs = mClient->ReceivedWithMethod(P_FULL_DATA);
    ASSERT_EQ(informs.size(), 1u);
    ASSERT_EQ(informs[0].mPayload.size(), 44u);
    EXPECT_EQ(SLONG(Long(informs[0].mPayload, 0)), hp[0]);
    EXPECT_EQ(informs[0].Word(40), 26007);
    EXPECT_EQ(informs[0].mPayload[43], 1);
    ASSERT_EQ(mMIDI.mSent.size(), 1u);
    EXPECT_EQ(mMIDI.mSent[0].mKind, 'F');
    EXPECT_EQ(mMIDI.mSent[0].mChannel, CHANNEL);
    EXPECT_EQ(mMIDI.mSent[0].mValue, UBYTE((26007 * 127 - 1358773) / 30615));
}

TEST_F(HighPassFilter, BypassWritesOnlyTheFlagAndIsRelayed)
{
    Start();
    mClient->Clear();
    Send(mUnit, P_BYPASS, cBytes().U8(0));
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mAddress, FLAGS);
    EXPECT_EQ(commands[0].mWords, std::vector<ULONG>{0});
    EXPECT_EQ(mClient->ReceivedWithMethod(P_BYPASS).size(), 1u);
    ASSERT_EQ(mMIDI.mSent.size(), 1u);
    EXPECT_EQ(mMIDI.mSent[0].mKind, 'B');
    EXPECT_EQ(mMIDI.mSent[0].mValue, 0);

    // From MIDI: flag and inform, but no echo back to MIDI.
    mMIDI.mSent.clear();
    mClient->Clear();
    {
        cSyscallPollLocker lock;
        mUnit->MIDISetHPFBypassed(true);
    }
    Drain();
    EXPECT_EQ(mInput.GetFlagWord(CHANNEL), BYPASS_BIT);
    EXPECT_TRUE(mMIDI.mSent.empty());
    ASSERT_EQ(mClient->ReceivedWithMethod(P_BYPASS).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_BYPASS)[0].mPayload, std::vector<UBYTE>{1});
}

TEST_F(HighPassFilter, MIDIConversionsTruncateBothWays)
{
    EXPECT_EQ(cHighPassFilter::MIDIByteToFreq(0), 10699);
    EXPECT_EQ(cHighPassFilter::MIDIByteToFreq(1), 10940);
    EXPECT_EQ(cHighPassFilter::MIDIByteToFreq(127), 41314);
    EXPECT_EQ(cHighPassFilter::FreqToMIDIByte(10940), 0);
    EXPECT_EQ(cHighPassFilter::FreqToMIDIByte(41314), 127);
    // Outside 20 Hz..2 kHz the MIDI value holds at its ends.
    EXPECT_EQ(cHighPassFilter::FreqToMIDIByte(5000), 0);
    EXPECT_EQ(cHighPassFilter::FreqToMIDIByte(56622), 127);

    Start();
    {
        cSyscallPollLocker lock;
        mUnit->MIDISetHPFFreqParameter(1);
    }
    Drain();
    EXPECT_EQ(mUnit->GetFrequency(), 10940);
    ASSERT_FALSE(mMIDI.mSent.empty());
    EXPECT_EQ(mMIDI.mSent.back().mValue, 0);
}

TEST_F(HighPassFilter, FullDataIsTakenVerbatimAndRelayed)
{
    Start();
    mClient->Clear();
    const std::vector<SLONG> words = {0x01234560, 0x11111118, 0x22222228, 0x33333338, 0x44444448,
                                      0x55555558, 0x66666668, 0x77777778, 0x08888888, 0x09999998};
    Send(mUnit, P_FULL_DATA, FullData(words, 30000, 2, 0));
    const auto commands = Commands();
    ASSERT_EQ(At(commands, BASE).size(), 1u);
    EXPECT_EQ(At(commands, BASE)[0], Packet(words[0], words[1], words[2], words[3], words[4]));
    EXPECT_EQ(At(commands, BASE + 5)[0], Packet(words[5], words[6], words[7], words[8], words[9]));
    EXPECT_EQ(mInput.GetFlagWord(CHANNEL), 0u);
    EXPECT_EQ(mUnit->GetFrequency(), 30000);
    EXPECT_EQ(mUnit->GetType(), 2u);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_FULL_DATA).size(), 1u);

    // Short or unknown-type full data is refused whole.
    Send(mUnit, P_FULL_DATA, std::vector<UBYTE>(43, 0));
    Send(mUnit, P_FULL_DATA, FullData(words, 20000, 4, 1));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mUnit->GetFrequency(), 30000);
}

TEST_F(HighPassFilter, StatusVersionsAndRefusals)
{
    Start();
    Send(mUnit, P_FREQUENCY, cBytes().U16(30000));
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 45u);
    EXPECT_EQ(status[0], 2);
    EXPECT_EQ(SLONG(Long(status, 1)), mUnit->GetCoefficientWord(0));
    EXPECT_EQ((status[41] << 8) | status[42], 30000);

    // Version 1 carries each section's words as b2, b1, b0, c2, c1.
    cBytes v1;
    v1.U8(1);
    for (ULONG w : {3u, 2u, 1u, 5u, 4u, 8u, 7u, 6u, 10u, 9u})
        v1.U32(w << 4);
    v1.U16(21398).U8(1).U8(1);
    Commands();
    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, v1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(mUnit->GetCoefficientWord(i), SLONG((i + 1) << 4)) << i;
    EXPECT_EQ(mUnit->GetType(), 1u);
    EXPECT_TRUE(mUnit->IsBypassed());
    EXPECT_EQ(mClient->ReceivedWithMethod(P_FULL_DATA).size(), 1u);
    EXPECT_EQ(At(Commands(), BASE)[0], Packet(1 << 4, 2 << 4, 3 << 4, 4 << 4, 5 << 4));

    // Another version, a short status or a type without a design changes nothing.
    std::vector<UBYTE> bad = Status();
    bad[0] = 3;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, bad);
    bad[0] = 2;
    bad[43] = 9;
    bad[41] = 0x12;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, bad);
    Send(mUnit, M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(bad.begin(), bad.begin() + 44));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mUnit->GetType(), 1u);
    EXPECT_EQ(mUnit->GetFrequency(), 21398);
}

TEST_F(HighPassFilter, TrackingAnswersAbsoluteUpdates)
{
    Start();
    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1), mClient->GetHandle());
    mClient->Clear();
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    const auto fails = mClient->ReceivedWithMethod(M_REPLY_FAIL);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_TRUE(fails[0].mPayload.empty());

    // A recalled status whose type is refused still reached the filter: the
    // update takes the status in force, so the scene no longer keeps the
    // refused one.
    std::vector<UBYTE> refused = Status();
    refused[0] = 2;
    refused[43] = 9;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, refused);
    mClient->Clear();
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    const auto inForce = mClient->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(inForce.size(), 1u) << "answered as if no recall had reached the filter";
    ASSERT_EQ(inForce[0].mPayload.size(), 45u);
    EXPECT_EQ(inForce[0].mPayload[43], mUnit->GetType());
    EXPECT_LE(mUnit->GetType(), 3u);

    // Any status recall counts as a change, even one that changes nothing.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, Status());
    mClient->Clear();
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK)[0].mPayload.size(), 45u);

    // Recall-safe: method 14 is ignored, 10 is not.
    mDriver->SetRecallFilter(true);
    std::vector<UBYTE> status = Status();
    status[44] = 0;
    Send(mUnit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_TRUE(mUnit->IsBypassed());
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_FALSE(mUnit->IsBypassed());
}

TEST_F(HighPassFilter, TypesWithoutADesignAreRefused)
{
    Start();
    mClient->Clear();
    Send(mUnit, P_TYPE, cBytes().U8(4));
    Send(mUnit, P_TYPE, cBytes().U8(255));
    Send(mUnit, P_FULL_DATA, FullData(std::vector<SLONG>(10, 0x100), 30000, 4, 0));
    EXPECT_EQ(mUnit->GetType(), 0u);
    EXPECT_EQ(mUnit->GetFrequency(), cHighPassFilter::DEFAULT_FREQUENCY);
    EXPECT_TRUE(mUnit->IsBypassed());
    EXPECT_TRUE(Commands().empty());
    // Each refusal only tells the settings in force again.
    const auto received = mClient->Received();
    EXPECT_EQ(received.size(), 3u);
    for (const sReceived &r : received)
    {
        EXPECT_EQ(r.mMethod, P_FULL_DATA);
        ASSERT_EQ(r.mPayload.size(), FULL_DATA_LENGTH);
        EXPECT_EQ(r.mPayload[FULL_DATA_TYPE], 0);
        EXPECT_EQ(r.Word(FULL_DATA_FREQUENCY), cHighPassFilter::DEFAULT_FREQUENCY);
    }
}

TEST_F(HighPassFilter, ARefusedTypeBringsTheRelayAndItsClientsBackToTheTypeInForce)
{
    Start();
    const std::string relay = "Highpass Filter Input Channel 11 - Intermediate";
    {
        cSyscallPollLocker lock;
        Make<cHighPassFilterIntermediate>(relay.c_str(), mUnit->GetName(), nullptr);
    }
    Drain();
    cProbe *writer = Listener("hpf writer");
    cProbe *watcher = Listener("hpf watcher");
    Link(relay, P_TYPE, "hpf writer", P_TYPE, true);
    Link(relay, P_TYPE, "hpf watcher", P_TYPE, true);
    Link("hpf writer", P_TYPE, relay, P_TYPE);
    // A design the unit takes first, so the relay's cache is not at its
    // initial value by chance.
    writer->ChangeByte(P_TYPE, 2, 0, writer->GetHandle());
    Drain();
    ASSERT_EQ(mUnit->GetType(), 2u);
    Commands();
    writer->Clear();
    watcher->Clear();

    for (UBYTE refused : {UBYTE(6), UBYTE(4)})
    {
        SCOPED_TRACE(int(refused));
        writer->ChangeByte(P_TYPE, refused, 0, writer->GetHandle());
        Drain();
        EXPECT_EQ(mUnit->GetType(), 2u);
        EXPECT_TRUE(Commands().empty());
        for (cProbe *client : {writer, watcher})
        {
            const auto types = client->ReceivedWithMethod(P_TYPE);
            ASSERT_FALSE(types.empty());
            EXPECT_EQ(types.back().mPayload, std::vector<UBYTE>{2});
            client->Clear();
        }
        // A listener that comes later is answered with the type in force.
        const std::string lateName = "hpf late " + std::to_string(refused);
        cProbe *late = Listener(lateName.c_str());
        Link(relay, P_TYPE, lateName, P_TYPE, true);
        const auto answer = late->ReceivedWithMethod(P_TYPE);
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer[0].mPayload, std::vector<UBYTE>{2});
    }
}

TEST_F(HighPassFilter, FrequenciesAboveTwentyKilohertzDesignAtTwentyKilohertz)
{
    Start();
    Send(mUnit, P_FREQUENCY, cBytes().U16(56622));
    const auto at20k = At(Commands(), BASE);
    mClient->Clear();
    Send(mUnit, P_FREQUENCY, cBytes().U16(65000));
    const auto commands = Commands();
    ASSERT_EQ(At(commands, BASE).size(), 1u);
    EXPECT_EQ(At(commands, BASE)[0], at20k.back());
    // Stored and informed as received.
    EXPECT_EQ(mUnit->GetFrequency(), 65000);
    ASSERT_EQ(mClient->ReceivedWithMethod(P_FULL_DATA).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(P_FULL_DATA)[0].Word(40), 65000);
    for (const auto &packet : At(commands, BASE))
        for (ULONG w : packet)
            EXPECT_LT(std::abs(double(SLONG(w))), 4.0 * 268435456.0);
}

TEST_F(HighPassFilter, RestartKeepsTheStoredWordsWithoutRecomputing)
{
    Start();
    const std::vector<SLONG> words = {0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000, 0x7000, 0x8000, 0x9000, 0xA000};
    Send(mUnit, P_FULL_DATA, FullData(words, 30000, 3, 0));
    Delete(mDriver);
    mStorage.reset();
    Commands();

    mStorage = NewStorage();
    mDriver = Create();
    const auto commands = Commands();
    EXPECT_EQ(mDriver->GetUnit()->GetFrequency(), 30000);
    EXPECT_EQ(mDriver->GetUnit()->GetType(), 3u);
    ASSERT_EQ(At(commands, BASE).size(), 1u);
    EXPECT_EQ(At(commands, BASE)[0], Packet(words[0], words[1], words[2], words[3], words[4]));
    EXPECT_EQ(At(commands, BASE + 5)[0], Packet(words[5], words[6], words[7], words[8], words[9]));
    EXPECT_EQ(At(commands, FLAGS)[0], std::vector<ULONG>{0});
}

TEST_F(HighPassFilter, StereoPartnerRunsTheFirstChannelsWords)
{
    cHighPassFilterDriver *first = Create(0, "Highpass Filter Input Channel 01");
    cHighPassFilterDriver *second = Create(1, "Highpass Filter Input Channel 02");
    cProbe *client = Listener("hpf client");
    {
        cSyscallPollLocker lock;
        Make<cHighPassFilterIntermediate>("Highpass Filter Input Channel 01 - Intermediate",
                                          "Highpass Filter Input Channel 01", "Highpass Filter Input Channel 02");
    }
    Drain();
    const std::string relay = "Highpass Filter Input Channel 01 - Intermediate";
    Link(relay, P_FREQUENCY, "hpf client", P_FREQUENCY, true);
    Link(relay, P_TYPE, "hpf client", P_TYPE, true);
    Link(relay, P_BYPASS, "hpf client", P_BYPASS, true);
    Link("hpf client", P_FREQUENCY, relay, P_FREQUENCY);
    Link("hpf client", P_BYPASS, relay, P_BYPASS);
    // The sync of the unit's full data has filled the cache.
    const auto synced = client->ReceivedWithMethod(P_FREQUENCY);
    ASSERT_FALSE(synced.empty());
    EXPECT_EQ(synced.back().Word(0), 21398);
    Commands();
    client->Clear();

    // A client moves the frequency: the first unit computes, the partner
    // takes its words, the client hears the new frequency once.
    client->Change(P_FREQUENCY, 41314, 0, client->GetHandle());
    Drain();
    EXPECT_EQ(first->GetUnit()->GetFrequency(), 41314);
    EXPECT_EQ(second->GetUnit()->GetFrequency(), 41314);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(second->GetUnit()->GetCoefficientWord(i), first->GetUnit()->GetCoefficientWord(i));
    const auto commands = Commands();
    EXPECT_EQ(At(commands, 20).size(), 1u);  // channel 0, section 0
    EXPECT_EQ(At(commands, 148).size(), 1u); // channel 1, section 0
    EXPECT_EQ(At(commands, 20)[0], At(commands, 148)[0]);
    EXPECT_TRUE(client->ReceivedWithMethod(P_FREQUENCY).empty()); // its own change is not echoed

    // Bypass reaches both units through the relay.
    client->Change(P_BYPASS, 0, 0, client->GetHandle());
    Drain();
    EXPECT_FALSE(first->GetUnit()->IsBypassed());
    EXPECT_FALSE(second->GetUnit()->IsBypassed());
}
