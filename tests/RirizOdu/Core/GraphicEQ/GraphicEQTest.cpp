/*
 * Drives a graphic equaliser unit through its messages and checks the filter words sent to the
 * DSP, the messages clients receive and the state that survives a restart. Start() builds the unit
 * and the links that most tests share. In the graphic types a fader message is only stored, and
 * the next tick computes and writes the bands; parametric frequency changes write at once, apart
 * from the staggered sections of an edge band. Commands() hands over the packets gathered so far,
 * so calling it without using the result discards earlier traffic. The last test joins two units
 * through an intermediate.
 */
#include "RirizOdu/Core/ProcessingFixture.h"

#include <map>

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQDriver.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEQUnit.h"
#include "RirizOdu/Core/GraphicEQ/GraphicEqIntermediate.h"

using namespace ProcessingFixture;
using namespace GraphicEQProtocol;

namespace GraphicEQTest
{
constexpr UBYTE MIX = 2;
// Each mix has its own block of 256 addresses: for mix 2 the sections start at 512 + 23 = 535,
// five addresses apart, so section 15 is at 610.
constexpr UWORD BASE = 256 * MIX + 23;
constexpr UWORD BYPASS_PATH = 256 * MIX + 163;
constexpr UWORD EQ_PATH = 256 * MIX + 164;
const double CENTRES[28] = {31.25,  39.37,  49.6,   62.5,   78.75,  99.2,   125.0,  157.49, 198.4,   250.0,
                            314.98, 396.85, 500.0,  629.963, 793.702, 1000.0, 1260.0, 1587.0, 1999.0, 2519.0,
                            3174.0, 3999.0, 5038.0, 6347.0, 7997.0, 10080.0, 12699.0, 16000.0};

// Faders count in steps of 1/256 dB, so 6 dB is 1536 before GainToUWORD() turns it into the
// message form, in which 0x8000 is 0 dB.
UWORD Fader(double db)
{
    return GainToUWORD(GAIN(std::lround(db * 256)));
}
} // namespace GraphicEQTest

using namespace GraphicEQTest;

// mClient and mUnit stay null until Start() runs; tests that set up their own listeners call
// Create() directly instead.
class GraphicEQ : public cProcessingTest
{
protected:
    // The addresses are derived from the mix, so two drivers with different mixes write to
    // separate blocks and can exist together. The lock is held while the driver is constructed.
    cGraphicEQDriver *Create(const char *name = "Graphic EQ, Aux Channel 03 ", UBYTE mix = MIX)
    {
        cSyscallPollLocker lock;
        return Own(new cGraphicEQDriver(name, &mMix, cGraphicEQDriver::CoefficientBaseForChannel(mix),
                                        cGraphicEQDriver::BypassPathForChannel(mix),
                                        cGraphicEQDriver::EQPathForChannel(mix), *mStorage, false));
    }
    // The packets and messages caused by building and linking are dropped at the end, so a test
    // sees only what follows from its own messages and ticks.
    void Start()
    {
        mDriver = Create();
        mUnit = mDriver->GetUnit();
        mClient = Listener("client");
        for (UWORD b = 0; b < 28; ++b)
            Link(mUnit->GetName(), UWORD(P_BAND_FADER_AND_WORDS + b), "client", UWORD(P_BAND_FADER_AND_WORDS + b));
        Link(mUnit->GetName(), P_BAND_COEFFICIENTS, "client", P_BAND_COEFFICIENTS);
        Link(mUnit->GetName(), P_FULL_SETTINGS, "client", P_FULL_SETTINGS);
        for (UWORD b = 0; b < 28; ++b)
            Link(mUnit->GetName(), UWORD(P_BAND_FADER + b), "client", UWORD(P_BAND_FADER + b));
        Link(mUnit->GetName(), UWORD(P_PEQ_BAND_DATA + 7), "client", UWORD(P_PEQ_BAND_DATA + 7));
        Commands();
        mClient->Clear();
    }
    // Takes the last packet for the section, the one left in force. With no packet it gives a
    // value-initialised section, so a test that must know a write happened checks At() as well.
    sSection SectionAt(const std::vector<sFDSPCommand> &commands, int section)
    {
        const auto found = At(commands, UWORD(BASE + 5 * section));
        return found.empty() ? sSection{} : FromPacket(found.back());
    }
    // Clears the client first, so messages collected before the call are lost; an empty vector
    // means that no reply came.
    std::vector<UBYTE> Status()
    {
        mClient->Clear();
        Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
        const auto replies = mClient->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }
    // Which bands were announced on 0x1003, in order.
    std::vector<int> AnnouncedBands()
    {
        std::vector<int> bands;
        for (const sReceived &r : mClient->ReceivedWithMethod(P_BAND_COEFFICIENTS))
            bands.push_back(r.mPayload[0]);
        return bands;
    }

    cGraphicEQDriver *mDriver = nullptr;
    cGraphicEQUnit *mUnit = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(GraphicEQ, FreshStoreIsFlatAndIn)
{
    mDriver = Create();
    const auto commands = Commands();
    cGraphicEQUnit *unit = mDriver->GetUnit();
    EXPECT_EQ(unit->GetNumberOfParameters(), 159);
    EXPECT_EQ(unit->GetType(), 0);
    EXPECT_FALSE(unit->IsBypassed());
    for (int b = 0; b < 28; ++b)
    {
        EXPECT_EQ(unit->GetFader(b), 0x8000);
        const sSection s = SectionAt(commands, b);
        // In a flat section the numerator equals the denominator: b0 is 1, and b2 is the negative
        // of c2 because the feedback words carry the opposite sign.
        EXPECT_NEAR(s.b0, 1.0, 1e-7) << b;
        EXPECT_NEAR(s.b2, -s.c2, 1e-7) << b;
    }
    // The two paths are complementary: one gets zero while the other gets 0x10000000, and a bypass
    // swaps them.
    EXPECT_EQ(At(commands, BYPASS_PATH).back(), std::vector<ULONG>{0});
    EXPECT_EQ(At(commands, EQ_PATH).back(), std::vector<ULONG>{0x10000000});
    cProbe *asker = Listener("asker");
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    ASSERT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    // The stored status is one byte longer than P_FULL_SETTINGS because it begins with a version
    // byte.
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK)[0].mPayload.size(), 1089u);
    // With true as the last argument the current value arrives together with the link, so one
    // message comes without any change.
    Link(unit->GetName(), P_FULL_SETTINGS, "asker", P_FULL_SETTINGS, true);
    ASSERT_EQ(asker->ReceivedWithMethod(P_FULL_SETTINGS).size(), 1u);
    EXPECT_EQ(asker->ReceivedWithMethod(P_FULL_SETTINGS)[0].mPayload.size(), 1088u);
}

TEST_F(GraphicEQ, FadersAtZeroKeepTheGainsFlatAndAnnounceEachBand)
{
    Start();
    // The faders already stand at 0x8000, so this shows that receiving a value, not changing it,
    // marks a band for the next tick.
    for (UWORD b = 0; b < 28; ++b)
        Send(mUnit, UWORD(P_BAND_FADER + b), cBytes().U16(0x8000));
    EXPECT_TRUE(Commands().empty());
    Tick();
    const auto commands = Commands();
    for (int b = 0; b < 28; ++b)
    {
        EXPECT_EQ(mUnit->GetCorrectedGain(b), 0.0f);
        EXPECT_NEAR(SectionAt(commands, b).b0, 1.0, 1e-7) << b;
        ASSERT_EQ(mClient->ReceivedWithMethod(UWORD(P_BAND_FADER_AND_WORDS + b)).size(), 1u) << b;
        EXPECT_EQ(mClient->ReceivedWithMethod(UWORD(P_BAND_FADER_AND_WORDS + b))[0].Word(0), 0x8000) << b;
    }
    EXPECT_EQ(AnnouncedBands().size(), 28u);
    // One tick uses up the marks, so a second one writes nothing.
    Tick();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(GraphicEQ, AFaderSentAgainIsAnnouncedOnEachFollowingTick)
{
    Start();
    // The second round sends the same value, which must still give one message on each of the two
    // band parameters.
    for (int round = 0; round < 2; ++round)
    {
        mClient->Clear();
        Send(mUnit, UWORD(P_BAND_FADER + 9), cBytes().U16(Fader(4)));
        Tick();
        ASSERT_EQ(mClient->ReceivedWithMethod(UWORD(P_BAND_FADER_AND_WORDS + 9)).size(), 1u) << round;
        EXPECT_EQ(mClient->ReceivedWithMethod(UWORD(P_BAND_FADER_AND_WORDS + 9))[0].Word(0), Fader(4)) << round;
        const std::vector<int> announced = AnnouncedBands();
        EXPECT_EQ(std::count(announced.begin(), announced.end(), 9), 1) << round;
        Commands();
    }
}

TEST_F(GraphicEQ, AFaderOnlyStoresTheTickCompensatesAndAnnounces)
{
    Start();
    Send(mUnit, UWORD(P_BAND_FADER + 15), cBytes().U16(Fader(6)));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(mClient->Received().empty());
    Tick();
    const auto commands = Commands();

    // The neighbours are pulled slightly down; at distance 1 pass 1 takes
    // (0.177 a + 0.0266 a^2)^3 * 0.00092 from them.
    const double e1 = 0.177 * 6 + 0.0266 * 36;
    // For 6 dB, e1 is 1.062 + 0.9576 = 2.0196 and one pass takes about 0.0076 dB, so three take
    // about 0.0227 dB, just under 6 steps of 1/256 dB.
    EXPECT_LT(mUnit->GetCorrectedGain(14), 0.0f);
    EXPECT_LT(mUnit->GetCorrectedGain(16), 0.0f);
    // Each of the three passes takes about as much again; then the result
    // is truncated to 1/256 dB.
    EXPECT_NEAR(mUnit->GetCorrectedGain(16), -3 * e1 * e1 * e1 * 0.00092, 1 / 256.0);
    EXPECT_NEAR(mUnit->GetCorrectedGain(15), 6.0, 0.01);
    // Band 0 is fifteen bands away and its correction comes out as exactly zero, which is why it
    // is neither written nor announced below.
    EXPECT_EQ(mUnit->GetCorrectedGain(0), 0.0f);

    // Band 15's section peaks at its corrected gain at its centre.
    const sSection band15 = SectionAt(commands, 15);
    // The section of band 15 is measured alone, because the small cuts in its neighbours would
    // shift the response of the whole chain at 1000 Hz.
    EXPECT_NEAR(20 * std::log10(Magnitude({band15}, CENTRES[15])), mUnit->GetCorrectedGain(15), 1e-3);
    // Every changed band was written and announced twice; the rest not.
    const std::vector<int> announced = AnnouncedBands();
    EXPECT_NE(std::find(announced.begin(), announced.end(), 15), announced.end());
    EXPECT_NE(std::find(announced.begin(), announced.end(), 14), announced.end());
    EXPECT_NE(std::find(announced.begin(), announced.end(), 16), announced.end());
    EXPECT_EQ(std::find(announced.begin(), announced.end(), 0), announced.end());
    // The two announcements are one P_BAND_COEFFICIENTS message and one P_BAND_FADER_AND_WORDS
    // message, against a single packet to the DSP.
    for (int b : announced)
    {
        EXPECT_EQ(At(commands, UWORD(BASE + 5 * b)).size(), 1u) << b;
        ASSERT_EQ(mClient->ReceivedWithMethod(UWORD(P_BAND_FADER_AND_WORDS + b)).size(), 1u) << b;
    }
    EXPECT_EQ(At(commands, BASE).size(), 0u);
    // The message carries the fader as it was set, not the corrected gain.
    EXPECT_EQ(mClient->ReceivedWithMethod(UWORD(P_BAND_FADER_AND_WORDS + 15))[0].Word(0), Fader(6));

    // Nothing more on the next tick.
    Tick();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(GraphicEQ, HybridTypeBoostsWithHybridBellsAndCutsWithConstantQ)
{
    Start();
    // The unit starts in type 0, so the first tick gives one boost and one cut in that type as the
    // reference for type 3.
    Send(mUnit, UWORD(P_BAND_FADER + 8), cBytes().U16(Fader(6)));
    Send(mUnit, UWORD(P_BAND_FADER + 22), cBytes().U16(Fader(-6)));
    Tick();
    const auto type0 = Commands();
    Send(mUnit, P_TYPE, cBytes().U8(3));
    Tick();
    const auto type3 = Commands();
    // The cut keeps its constant-Q section (same set, same neighbours); the
    // boost becomes a hybrid bell of another shape, still peaking at its gain.
    ASSERT_FALSE(At(type3, BASE + 5 * 22).empty());
    // back() picks the words left in force in case a section was written more than once.
    EXPECT_EQ(At(type3, BASE + 5 * 22).back(), At(type0, BASE + 5 * 22).back());
    ASSERT_FALSE(At(type3, BASE + 5 * 8).empty());
    EXPECT_NE(At(type3, BASE + 5 * 8).back(), At(type0, BASE + 5 * 8).back());
    const sSection hybrid = SectionAt(type3, 8);
    EXPECT_NEAR(20 * std::log10(Magnitude({hybrid}, CENTRES[8])), mUnit->GetCorrectedGain(8), 1e-2);
}

TEST_F(GraphicEQ, TypeChangeGivesATemporaryBypassOfNineTicks)
{
    Start();
    Send(mUnit, P_TYPE, cBytes().U8(1));
    EXPECT_TRUE(mUnit->IsTempBypassActive());
    // The EQ path goes to zero on the type message itself, with no tick in between and with
    // exactly one packet.
    EXPECT_EQ(At(Commands(), EQ_PATH), std::vector<std::vector<ULONG>>{{0}});
    // Nine ticks pass without a write to the path; the tenth opens it again and ends the temporary
    // bypass.
    for (int tick = 1; tick <= 9; ++tick)
    {
        Tick();
        EXPECT_TRUE(At(Commands(), EQ_PATH).empty()) << tick;
    }
    Tick();
    EXPECT_EQ(At(Commands(), EQ_PATH), std::vector<std::vector<ULONG>>{{0x10000000}});
    EXPECT_FALSE(mUnit->IsTempBypassActive());

    // While bypassed a type change starts none.
    Send(mUnit, P_BYPASS, cBytes().U8(1));
    const auto bypass = Commands();
    EXPECT_EQ(At(bypass, BYPASS_PATH).back(), std::vector<ULONG>{0x10000000});
    EXPECT_EQ(At(bypass, EQ_PATH).back(), std::vector<ULONG>{0});
    // The EQ path is already at zero here, so there is nothing left to mute during the change.
    Send(mUnit, P_TYPE, cBytes().U8(2));
    EXPECT_FALSE(mUnit->IsTempBypassActive());
}

TEST_F(GraphicEQ, ATypeChangeAfterARestartOrARecallReshapesTheBandsInForce)
{
    // What the bands of type 1 are for band 10 at +6 dB: the reference.
    Start();
    Send(mUnit, P_TYPE, cBytes().U8(1));
    Send(mUnit, UWORD(P_BAND_FADER + 10), cBytes().U16(Fader(6)));
    Tick();
    // The words are copied out because GetBandWords() points at data of the unit, which later
    // changes and is deleted in the restart round.
    const std::vector<SLONG> reshaped(mUnit->GetBandWords(10), mUnit->GetBandWords(10) + 5);
    Send(mUnit, P_TYPE, cBytes().U8(0));
    Tick();
    // Taken after the return to type 0 with the fader still at +6 dB, so the recall round restores
    // the same state that the restart finds in storage.
    const std::vector<UBYTE> status = Status();
    const std::vector<SLONG> typeZero(mUnit->GetBandWords(10), mUnit->GetBandWords(10) + 5);
    // If both types gave the same words, the comparisons below would prove nothing.
    ASSERT_NE(typeZero, reshaped);

    for (const char *how : {"restart", "recall"})
    {
        SCOPED_TRACE(how);
        if (std::string(how) == "restart")
        {
            // The driver was built on *mStorage, so it goes first, and the old storage is released
            // before the new one is created. mUnit belonged to the deleted driver and has to be
            // fetched again.
            Delete(mDriver);
            mStorage.reset();
            mStorage = NewStorage();
            mDriver = Create();
            mUnit = mDriver->GetUnit();
            // AnnouncedBands() is what the loop reads from the client, so this link is the one to
            // renew for the new unit.
            Link(mUnit->GetName(), P_BAND_COEFFICIENTS, "client", P_BAND_COEFFICIENTS);
        }
        else
        {
            // Going to the defaults first makes sure that the words checked below come from the
            // status and not from the state before it.
            Send(mUnit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
            Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
        }
        // The restored words must be those of type 0 before any tick has had a chance to compute
        // them anew.
        ASSERT_EQ(std::vector<SLONG>(mUnit->GetBandWords(10), mUnit->GetBandWords(10) + 5), typeZero);
        Commands();
        mClient->Clear();

        Send(mUnit, P_TYPE, cBytes().U8(1));
        Tick();
        EXPECT_EQ(std::vector<SLONG>(mUnit->GetBandWords(10), mUnit->GetBandWords(10) + 5), reshaped);
        const auto bands = AnnouncedBands();
        EXPECT_NE(std::find(bands.begin(), bands.end(), 10), bands.end());
        const auto written = At(Commands(), UWORD(BASE + 5 * 10));
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back(), Packet(reshaped[0], reshaped[1], reshaped[2], reshaped[3], reshaped[4]));
        // Back to type 0, so that the next round starts from the same shape.
        Send(mUnit, P_TYPE, cBytes().U8(0));
        Tick();
    }
}

TEST_F(GraphicEQ, ParametricModeFlattensTheGraphicBands)
{
    Start();
    Send(mUnit, UWORD(P_BAND_FADER + 3), cBytes().U16(Fader(4)));
    Tick();
    Commands();
    mClient->Clear();
    // No tick is needed: the type message itself resets and announces the faders, including those
    // already at 0x8000.
    Send(mUnit, P_TYPE, cBytes().U8(TYPE_PARAMETRIC));
    for (int b = 0; b < 28; ++b)
    {
        EXPECT_EQ(mUnit->GetFader(b), 0x8000);
        const auto faders = mClient->ReceivedWithMethod(UWORD(P_BAND_FADER + b));
        ASSERT_EQ(faders.size(), 1u) << b;
        EXPECT_EQ(faders[0].Word(0), 0x8000);
    }
    // A fader message in the parametric type leaves the sections alone.
    Commands();
    Send(mUnit, UWORD(P_BAND_FADER + 5), cBytes().U16(Fader(6)));
    Tick();
    EXPECT_TRUE(At(Commands(), BASE + 5 * 5).empty());
}

TEST_F(GraphicEQ, EdgeBandSwitchesItsSectionsOverEighteenTicks)
{
    Start();
    Send(mUnit, P_TYPE, cBytes().U8(TYPE_PARAMETRIC));
    Send(mUnit, UWORD(P_PEQ_GAIN + 0), cBytes().U16(Fader(3)));
    Commands();
    // A frequency code is about 4608 * log2(f / 4): 1 kHz gives roughly 36706 and 100 Hz roughly
    // 21399.
    Send(mUnit, UWORD(P_PEQ_FREQUENCY + 0), cBytes().U16(36707)); // 1 kHz: at once
    const auto atOnce = Commands();
    // Band 0 uses four sections, 0 to 3, and at 1 kHz all of them are written in one go.
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(At(atOnce, UWORD(BASE + 5 * s)).size(), 1u) << s;
    EXPECT_FALSE(mUnit->IsSafeSwitchInProgress());

    Send(mUnit, UWORD(P_PEQ_FREQUENCY + 0), cBytes().U16(21398)); // 100 Hz: staggered
    auto commands = Commands();
    EXPECT_EQ(At(commands, BASE).size(), 1u);
    EXPECT_TRUE(At(commands, BASE + 5).empty());
    // Holds the last tick on which each section was written; 0 means that no write was seen during
    // the ticks.
    std::vector<int> writtenOnTick(4, 0);
    for (int tick = 1; tick <= 19; ++tick)
    {
        // The check comes before the tick, so the switch must still be running after the 18th,
        // when section 3 is written, and be over after the 19th.
        EXPECT_TRUE(mUnit->IsSafeSwitchInProgress()) << tick;
        Tick();
        commands = Commands();
        for (int s = 1; s < 4; ++s)
            if (!At(commands, UWORD(BASE + 5 * s)).empty())
                writtenOnTick[s] = tick;
    }
    EXPECT_EQ(writtenOnTick[1], 5);
    EXPECT_EQ(writtenOnTick[2], 11);
    EXPECT_EQ(writtenOnTick[3], 18);
    EXPECT_FALSE(mUnit->IsSafeSwitchInProgress());

    // Band 5 at a low frequency never staggers.
    Send(mUnit, UWORD(P_PEQ_FREQUENCY + 5), cBytes().U16(16791));
    EXPECT_FALSE(mUnit->IsSafeSwitchInProgress());
    // The code is about 50 Hz, lower than the one that staggered band 0, yet section 8 is written
    // on the message itself.
    EXPECT_EQ(At(Commands(), BASE + 5 * 8).size(), 1u);
}

TEST_F(GraphicEQ, ParametricBandsDesignAndAnnounce)
{
    Start();
    Send(mUnit, P_TYPE, cBytes().U8(TYPE_PARAMETRIC));
    Commands();
    // Band 7 lives in section 10 and is announced with its words.
    Send(mUnit, UWORD(P_PEQ_GAIN + 7), cBytes().U16(Fader(-6)));
    const sSection s = SectionAt(Commands(), 10);
    EXPECT_NEAR(20 * std::log10(Magnitude({s}, Hertz(mUnit->GetPEQFrequency(7)))), -6.0, 1e-3);
    const auto update = mClient->ReceivedWithMethod(UWORD(P_PEQ_BAND_DATA + 7));
    ASSERT_EQ(update.size(), 1u);
    ASSERT_EQ(update[0].mPayload.size(), 91u);
    // The first section word starts at byte 11 of the 91-byte update, after the band's settings.
    EXPECT_EQ(SLONG(Long(update[0].mPayload, 11)), mUnit->GetSectionWords(10)[0]);

    // A low pass band at 30 Hz is designed at 40 Hz.
    Send(mUnit, UWORD(P_PEQ_TYPE + 4), cBytes().U8(3));
    Send(mUnit, UWORD(P_PEQ_FREQUENCY + 4), cBytes().U16(UWORD(std::lround(4608 * std::log2(30 / 4.0)))));
    // This is the usual bilinear low pass with Q = 0.7071: K is tan(pi * f / 96000), about 0.00131
    // for 40 Hz, and the first word is K * K / a0. At 30 Hz it would be little more than half as
    // large, so the check can tell the two designs apart.
    const double K = std::tan(3.141592654 * 40.0 / 96000.0);
    const double a0 = 1 + K / 0.707106781187 + K * K;
    EXPECT_EQ(mUnit->GetSectionWords(7)[0], Word28(K * K / a0));

    // Notch and unknown types keep the words; invalid edge filter types too.
    const SLONG before = mUnit->GetSectionWords(7)[0];
    Send(mUnit, UWORD(P_PEQ_TYPE + 4), cBytes().U8(5));
    Send(mUnit, UWORD(P_PEQ_TYPE + 4), cBytes().U8(9));
    EXPECT_EQ(mUnit->GetSectionWords(7)[0], before);
    Send(mUnit, UWORD(P_PEQ_TYPE + 0), cBytes().U8(4));
    // Read after band 0 has become type 4, so the comparison covers the filter type message alone.
    const SLONG hpf0 = mUnit->GetSectionWords(0)[0];
    Send(mUnit, P_HPF_TYPE, cBytes().U8(3));
    EXPECT_EQ(mUnit->GetSectionWords(0)[0], hpf0);
}

// The limits are the codes of 20 Hz and 20 kHz: 4608 * log2(20 / 4) is 10699 and 4608 * log2(20000
// / 4) is 56622. Code 5000, about 8.5 Hz, moves up to the lower limit, and 60000, about 33 kHz,
// moves down to the upper one.
TEST_F(GraphicEQ, WithdrawingTheFullRangePullsBandsBackIntoTheNormalRange)
{
    Start();
    Send(mUnit, P_TYPE, cBytes().U8(TYPE_PARAMETRIC));
    struct sCase
    {
        UBYTE band;
        UWORD code;
        UWORD expected;
        int section;
    };
    const sCase cases[] = {
        {3, 5000, 10699, 6},    // below 20 Hz
        {5, 60000, 56622, 8},   // above 20 kHz
        {11, 9000, 10699, 14},  // an edge band, switched safely
        {7, 30000, 30000, 10},  // inside: stays
    };
    for (const sCase &c : cases)
    {
        Link(mUnit->GetName(), UWORD(P_PEQ_FREQUENCY + c.band), "client", UWORD(P_PEQ_FREQUENCY + c.band));
        Link(mUnit->GetName(), UWORD(P_PEQ_RANGE + c.band), "client", UWORD(P_PEQ_RANGE + c.band));
        Link(mUnit->GetName(), UWORD(P_PEQ_BAND_DATA + c.band), "client", UWORD(P_PEQ_BAND_DATA + c.band));
    }
    // Switched on first because three of the four codes lie outside the normal limits.
    Send(mUnit, P_ALLOW_FULL_RANGE, cBytes().U8(1));
    std::map<int, std::vector<SLONG>> before;
    for (const sCase &c : cases)
    {
        Send(mUnit, UWORD(P_PEQ_GAIN + c.band), cBytes().U16(Fader(6)));
        Send(mUnit, UWORD(P_PEQ_FREQUENCY + c.band), cBytes().U16(c.code));
        // The words are copied, since the pointer would show the new design once the band has
        // moved.
        const SLONG *words = mUnit->GetSectionWords(c.section);
        before[c.band] = std::vector<SLONG>(words, words + 5);
    }
    // Band 11 switches its sections over several ticks. Twenty ticks outlast the 19 that band 0
    // needs in the edge band test, so no late write falls among the packets checked below.
    for (int tick = 0; tick < 20; ++tick)
        Tick();
    Commands();
    mClient->Clear();

    Send(mUnit, P_ALLOW_FULL_RANGE, cBytes().U8(0));
    const auto commands = Commands();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.band));
        EXPECT_EQ(mUnit->GetPEQFrequency(c.band), c.expected);
        // Each band in the table is told its new range, even band 7, whose frequency stays and for
        // which nothing else is announced or written.
        const auto range = mClient->ReceivedWithMethod(UWORD(P_PEQ_RANGE + c.band));
        ASSERT_EQ(range.size(), 1u);
        EXPECT_EQ(range[0].Word(0), 10699);
        EXPECT_EQ(range[0].Word(2), 56622);
        const auto frequency = mClient->ReceivedWithMethod(UWORD(P_PEQ_FREQUENCY + c.band));
        const auto update = mClient->ReceivedWithMethod(UWORD(P_PEQ_BAND_DATA + c.band));
        if (c.code == c.expected)
        {
            EXPECT_TRUE(frequency.empty());
            EXPECT_TRUE(update.empty());
            EXPECT_TRUE(At(commands, UWORD(BASE + 5 * c.section)).empty());
            continue;
        }
        ASSERT_EQ(frequency.size(), 1u);
        EXPECT_EQ(frequency[0].Word(0), c.expected);
        ASSERT_EQ(update.size(), 1u);
        EXPECT_EQ(update[0].Word(2), c.expected);
        // The band is designed again at its new frequency and written
        // (codes above 20 kHz already design at 20 kHz).
        const SLONG *words = mUnit->GetSectionWords(c.section);
        if (c.code < c.expected)
            EXPECT_NE(std::vector<SLONG>(words, words + 5), before[c.band]);
        const auto packets = At(commands, UWORD(BASE + 5 * c.section));
        // No tick has run since the range was withdrawn, so for band 11 too section 14 is written
        // on the message itself.
        ASSERT_EQ(packets.size(), 1u);
        EXPECT_EQ(packets[0], Packet(words[0], words[1], words[2], words[3], words[4]));
    }
}

// Byte 0 of a status is the version. The 28 graphic bands follow from byte 1 with 22 bytes each,
// so the fader of band 4 starts at 1 + 88 = 89, and the parametric part starts at byte 619.
TEST_F(GraphicEQ, StatusVersionsAndRefusals)
{
    Start();
    Send(mUnit, UWORD(P_PEQ_GAIN + 2), cBytes().U16(Fader(5)));
    std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 1089u);
    EXPECT_EQ(status[0], 2);
    // The gain is stored as a signed count of 1/256 dB, 1280 for 5 dB, unlike the message form
    // that Fader() builds.
    EXPECT_EQ(SWORD((status[619 + 18] << 8) | status[620 + 18]), 5 * 256); // raw gain

    // A version 1 status sets the graphic part and leaves the parametric one.
    std::vector<UBYTE> v1(status.begin(), status.begin() + 619);
    v1[0] = 1;
    v1[1 + 22 * 4] = 0x81; // band 4 fader
    // The gain now differs from the 5 dB in the saved status, so finding 512 afterwards shows that
    // the version 1 status left it alone.
    Send(mUnit, UWORD(P_PEQ_GAIN + 2), cBytes().U16(Fader(2)));
    Send(mUnit, M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(mUnit->GetFader(4) >> 8, 0x81);
    EXPECT_EQ(mUnit->GetPEQGain(2), 2 * 256);

    // Another version, a short version 2: nothing changes.
    status[0] = 3;
    // 0x90 differs from the 0x81 in force, so the fader would show it if one of these statuses
    // were accepted.
    status[1 + 22 * 4] = 0x90;
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    status[0] = 2;
    status.resize(1000);
    Send(mUnit, M_ALL_SET_CURRENT_STORE, status);
    // Each payload is one byte short of the 1088 and 22 bytes that these parameters take. Accepted
    // zeros would bring fader 1 to 0, which the last check rules out.
    Send(mUnit, P_FULL_SETTINGS, std::vector<UBYTE>(1087, 0));
    Send(mUnit, UWORD(P_BAND_FADER_AND_WORDS + 1), std::vector<UBYTE>(21, 0));
    EXPECT_EQ(mUnit->GetFader(4) >> 8, 0x81);
    EXPECT_NE(mUnit->GetFader(1), 0);
}

TEST_F(GraphicEQ, RestartKeepsTheStoredWords)
{
    Start();
    Send(mUnit, UWORD(P_BAND_FADER + 20), cBytes().U16(Fader(-9)));
    Tick();
    // Saved by value, since the unit goes away with its driver.
    const SLONG word = mUnit->GetBandWords(20)[0];
    Delete(mDriver);
    mStorage.reset();
    Commands();
    mStorage = NewStorage();
    mDriver = Create();
    EXPECT_EQ(mDriver->GetUnit()->GetFader(20), Fader(-9));
    // The new driver writes the stored words itself, without a fader message or a tick.
    const auto packets = At(Commands(), BASE + 5 * 20);
    ASSERT_EQ(packets.size(), 1u);
    // In a packet the first band word stands at index 2 with its low four bits cleared.
    EXPECT_EQ(packets[0][2], ULONG(word) & ~0xFu);
}

TEST_F(GraphicEQ, IntermediateKeepsTheClientsAndTheRightSideInStep)
{
    // Mixes 0 and 1 have their sections from 23 and 256 + 23 = 279, so band 10 is at 73 on the
    // left and at 329 on the right.
    cGraphicEQDriver *left = Create("Graphic EQ, Aux Channel 01 Left", 0);
    cGraphicEQDriver *right = Create("Graphic EQ, Aux Channel 01 Right", 1);
    const char *relay = "Graphic EQ, Mix Channel 01 - Intermediate";
    cGraphicEqIntermediate *intermediate = Make<cGraphicEqIntermediate>(relay, "Graphic EQ, Aux Channel 01 Left",
                                                                        "Graphic EQ, Aux Channel 01 Right");
    Drain();
    EXPECT_EQ(intermediate->GetNumberOfParameters(), 160);
    cProbe *client = Listener("client");
    // This one parameter carries all the bands, so linking it with the current value brings 28
    // messages, one per band.
    Link(relay, P_BAND_COEFFICIENTS, "client", P_BAND_COEFFICIENTS, true);
    EXPECT_EQ(client->ReceivedWithMethod(P_BAND_COEFFICIENTS).size(), 28u);
    Link(relay, UWORD(I_BAND_FADER + 10), "client", UWORD(I_BAND_FADER + 10), true);
    Link(relay, I_GRAPH_INVALIDATE, "client", I_GRAPH_INVALIDATE);
    Link(relay, UWORD(I_PEQ_GAIN + 3), "client", UWORD(I_PEQ_GAIN + 3), true);
    // Together with the links above, these make both parameters two-way, so a change made at the
    // client reaches the relay.
    Link("client", UWORD(I_BAND_FADER + 10), relay, UWORD(I_BAND_FADER + 10));
    Link("client", UWORD(I_PEQ_GAIN + 3), relay, UWORD(I_PEQ_GAIN + 3));
    Commands();
    client->Clear();

    // A fader from the client reaches the left unit (the links from the unit's
    // fader are both ways); the tick computes, the right side copies the words.
    client->Change(UWORD(I_BAND_FADER + 10), Fader(8), 0, client->GetHandle());
    Drain();
    EXPECT_EQ(left->GetUnit()->GetFader(10), Fader(8));
    Tick();
    EXPECT_EQ(right->GetUnit()->GetFader(10), Fader(8));
    // The neighbours are compared as well, because the compensation changes their words along with
    // those of band 10.
    for (int b = 8; b <= 12; ++b)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(right->GetUnit()->GetBandWords(b)[i], left->GetUnit()->GetBandWords(b)[i]) << b;
    const auto commands = Commands();
    // One packet on each side: the right unit takes over the words without writing the band a
    // second time.
    EXPECT_EQ(At(commands, 23 + 50).size(), 1u);
    EXPECT_EQ(At(commands, 256 + 23 + 50).size(), 1u);
    EXPECT_FALSE(client->ReceivedWithMethod(P_BAND_COEFFICIENTS).empty());
    EXPECT_FALSE(client->ReceivedWithMethod(I_GRAPH_INVALIDATE).empty());

    // A parametric gain comes back split from the band update, once.
    client->Clear();
    client->Change(UWORD(I_PEQ_GAIN + 3), Fader(2), 0, client->GetHandle());
    Drain();
    // Unlike the fader, a parametric gain reaches both sides without a tick; 2 dB is stored as
    // 512.
    EXPECT_EQ(left->GetUnit()->GetPEQGain(3), 512);
    EXPECT_EQ(right->GetUnit()->GetPEQGain(3), 512);
    // The client that made the change gets no message with its own gain back.
    EXPECT_TRUE(client->ReceivedWithMethod(UWORD(I_PEQ_GAIN + 3)).empty());
}
