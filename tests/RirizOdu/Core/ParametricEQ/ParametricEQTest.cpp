/*
 * Drives equalizer units, their relays and their shared attribute objects through messages, and
 * checks the band state, the coefficient packets or DSP writes, and the messages that listeners
 * receive. The fixture class builds drivers on a shared storage object and hands back the unit
 * inside. Commands() hands over the packets gathered so far, so calling it before a change leaves
 * only that change's packets for the next call. Enabling a unit and calling its MIDI entry points
 * are done under the poll lock, while sends and drains run outside it.
 */
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/ParametricEQ/PEQAttributesNetObject.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQIntermediate.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQUnit.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQDriver.h"

using namespace ProcessingFixture;
using namespace ParametricEQProtocol;

namespace ParametricEQTest
{
constexpr UBYTE PEQ_CHANNEL = 3;
// Coefficient blocks lie 128 addresses apart per channel, so channel 3 has its four-band block at
// 96 + 384 = 480. A band has five words, which puts the bands at 480, 485, 490 and 495.
constexpr UWORD INPUT_BASE = 96 + 128 * PEQ_CHANNEL;
constexpr UWORD LPF_BASE = 30 + 128 * PEQ_CHANNEL;
// Pi to nine decimals. The exact word comparisons below depend on it, and a longer value could
// change their lowest bits.
constexpr double PEQ_PI10 = 3.141592654;

UWORD Gain(UBYTE bands, UBYTE band)
{
    return UnitBandParameter(FIELD_GAIN, bands, band);
}
} // namespace ParametricEQTest

using namespace ParametricEQTest;

class ParametricEQ : public cProcessingTest
{
protected:
    // Builds the driver under the poll lock and passes it to Own, so callers get a plain pointer.
    // The driver works on the fixture's mStorage, so a test that swaps the storage has to remove
    // the driver first.
    cParametricEQDriver *Create(const char *name, const sParametricEQSettings &settings,
                                const sParametricEQTarget &target)
    {
        cSyscallPollLocker lock;
        return Own(new cParametricEQDriver(name, settings, target, *mStorage));
    }
    // The name and the channel are independent: the channel only chooses the coefficient base, so
    // 1 gives 96 + 128 = 224, and the caller has to pass a name that goes with it. No bypass flag
    // is set up here, so bypass on these units shows as flat coefficients.
    cParametricEQUnit *InputPEQ(const char *name = "Parametric EQ, Input Channel 04",
                                UBYTE channel = PEQ_CHANNEL, bool withAttributes = false)
    {
        sParametricEQSettings settings;
        // The builder seeks a missing attribute object until it appears,
        // holding back later links: only ask for it where it exists.
        settings.mAttributesName = withAttributes ? INPUT_ATTRIBUTES_NAME : nullptr;
        sParametricEQTarget target;
        target.mProcessor = &mInput;
        target.mCoefficientBase = 96 + 128u * channel;
        return Create(name, settings, target)->GetUnit();
    }
    cParametricEQUnit *InputLPF()
    {
        sParametricEQSettings settings;
        // One band plus flag bypass makes this the low pass unit. Bypass then goes into the
        // channel's flag word instead of the coefficients, so the target needs the flag list and
        // channel as well as the base.
        settings.mBands = 1;
        settings.mFlagMemoryBypass = true;
        sParametricEQTarget target;
        target.mProcessor = &mInput;
        target.mCoefficientBase = LPF_BASE;
        target.mFlagList = mInput.GetInputFlagAddressList();
        target.mChannel = PEQ_CHANNEL;
        return Create("Lowpass Filter Input Channel 04", settings, target)->GetUnit();
    }
    std::vector<UBYTE> Status(cNetObject *unit, cProbe *asker)
    {
        // Clears the asker first, so whatever that probe had received before is lost. The last
        // reply is taken, and no reply gives an empty vector, so callers that index into the
        // status rely on an answer.
        asker->Clear();
        Send(unit, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
        const auto replies = asker->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }
    std::vector<sSection> Section(const std::vector<sFDSPCommand> &commands, UWORD address)
    {
        // Only the last packet at the address counts, since a later write replaces an earlier one.
        // With no packet the result is empty, so tests check for size 1 before using element 0.
        const auto found = At(commands, address);
        return found.empty() ? std::vector<sSection>() : std::vector<sSection>{FromPacket(found.back())};
    }
};

TEST_F(ParametricEQ, FreshFourBandUnitIsFlatBellsAtItsDefaults)
{
    cParametricEQUnit *unit = InputPEQ();
    const auto commands = Commands();
    EXPECT_EQ(unit->GetNumberOfParameters(), 0x23);
    EXPECT_FALSE(unit->IsBypassed());
    // Frequencies are stored as 4608 * log2(Hz / 4). 26007 is 4608 * 5.644, which gives 4 * 50 =
    // 200 Hz; the four defaults are about 63 Hz, 200 Hz, 2.5 kHz and 10 kHz.
    const UWORD frequencies[4] = {18327, 26007, 42798, 52014};
    for (UBYTE b = 0; b < 4; ++b)
    {
        const auto band = unit->GetBand(b);
        EXPECT_EQ(band.mFrequency, frequencies[b]);
        EXPECT_EQ(band.mWidth, 0x0D00);
        EXPECT_EQ(band.mType, 0);
        // A 0 dB bell is exactly 1.0 in b0: stored 2^28 + 8, written 2^28.
        EXPECT_EQ(band.mWords[0], 0x10000008);
        const auto packets = At(commands, UWORD(INPUT_BASE + 5 * b));
        ASSERT_EQ(packets.size(), 1u) << int(b);
        EXPECT_EQ(packets[0][2], 0x10000000u);
        EXPECT_EQ(packets[0], Packet(band.mWords[0], band.mWords[1], band.mWords[2], band.mWords[3], band.mWords[4]));
    }
    cProbe *asker = Listener("asker");
    // A four-band status is 118 bytes: one version byte, four bands of 29 bytes and the bypass
    // byte. P_PARAMETRIC_DATA leaves out the version, hence 117.
    EXPECT_EQ(Status(unit, asker).size(), 118u);
    Link(unit->GetName(), P_PARAMETRIC_DATA, "asker", P_PARAMETRIC_DATA, true);
    ASSERT_EQ(asker->ReceivedWithMethod(P_PARAMETRIC_DATA).size(), 1u);
    EXPECT_EQ(asker->ReceivedWithMethod(P_PARAMETRIC_DATA)[0].mPayload.size(), 117u);
}

TEST_F(ParametricEQ, GainChangeDesignsTheBellAndInformsTheBand)
{
    cParametricEQUnit *unit = InputPEQ();
    cProbe *client = Listener("client");
    Link(unit->GetName(), UnitBandParameter(FIELD_DATA, 4, 1), "client", 0x2000);
    Link(unit->GetName(), Gain(4, 1), "client", 0x2001);
    Commands();
    mMIDI.mSent.clear();
    unit->SetStageBoxMIDIManager(&mMIDI, CHANNEL_STRIP_INPUT, PEQ_CHANNEL);
    // Gains are in steps of 1/256 dB, so 1536 is +6 dB. Band 1 sits five addresses past the base
    // and is centred on 200 Hz; at 20 Hz, a decade lower, the bell must have almost no effect.
    Send(unit, Gain(4, 1), cBytes().U16(GainToUWORD(6 * 256)));
    const auto section = Section(Commands(), UWORD(INPUT_BASE + 5));
    ASSERT_EQ(section.size(), 1u);
    EXPECT_NEAR(20 * std::log10(Magnitude(section, Hertz(26007))), 6.0, 1e-4);
    EXPECT_NEAR(20 * std::log10(Magnitude(section, 20)), 0.0, 0.2);
    const auto records = client->ReceivedWithMethod(0x2000);
    ASSERT_EQ(records.size(), 1u);
    // A band record starts with nine bytes of settings, gain first, followed by five 32-bit words:
    // 9 + 5 * 4 = 29. Offset 9 is therefore the first coefficient word.
    ASSERT_EQ(records[0].mPayload.size(), 29u);
    EXPECT_EQ(records[0].Word(0), GainToUWORD(1536));
    EXPECT_EQ(SLONG(Long(records[0].mPayload, 9)), unit->GetBand(1).mWords[0]);
    // The gain parameter itself is not echoed; MIDI hears the new gain.
    EXPECT_TRUE(client->ReceivedWithMethod(0x2001).empty());
    ASSERT_EQ(mMIDI.mSent.size(), 1u);
    EXPECT_EQ(mMIDI.mSent[0].mParameter, 3);
    EXPECT_EQ(mMIDI.mSent[0].mValue, ParametricEQDesign::GainToMIDIByte(1536));
}

TEST_F(ParametricEQ, WordsAtTheDSPScaleAndTheMailbox)
{
    sParametricEQSettings settings;
    settings.mDivisor = 8;
    settings.mSamplePeriod = 1.0 / 48000.0;
    settings.mSampleRate = 48000.0;
    settings.mScale = 0x7FFFFF;
    sParametricEQTarget target;
    target.mDSP = &mDSP;
    target.mDSPMailbox = 2816;
    target.mCoefficientBase = 2644;
    cParametricEQUnit *unit = Create("Parametric EQ, FX Return Right 01", settings, target)->GetUnit();
    // 1.0 / 8 at 0x7FFFFF, truncated, no +8.
    EXPECT_EQ(unit->GetBand(0).mWords[0], SLONG(0.125 * 8388607.0));
    const auto writes = mDSP.TakeWrites();
    ASSERT_EQ(writes.size(), 24u);
    for (int b = 0; b < 4; ++b)
    {
        const auto band = unit->GetBand(UBYTE(b));
        // The mailbox is filled in a fixed order: the five words go in from last to first at 2817
        // to 2821, and the coefficient address goes to 2816 after them. For band 1 that address is
        // 2644 + 5 = 2649. Six writes for each of four bands make the 24 checked above.
        const std::vector<std::pair<ULONG, ULONG>> expected = {
            {0x500000 | 2817, ULONG(band.mWords[4])}, {0x500000 | 2818, ULONG(band.mWords[3])},
            {0x500000 | 2819, ULONG(band.mWords[2])}, {0x500000 | 2820, ULONG(band.mWords[1])},
            {0x500000 | 2821, ULONG(band.mWords[0])}, {0x500000 | 2816, ULONG(2644 + 5 * b)}};
        const std::vector<std::pair<ULONG, ULONG>> written(writes.begin() + 6 * b, writes.begin() + 6 * b + 6);
        EXPECT_EQ(written, expected) << b;
    }
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ParametricEQ, LowPassFilterUseBypassesThroughTheFlag)
{
    cParametricEQUnit *lpf = InputLPF();
    const auto commands = Commands();
    EXPECT_TRUE(lpf->IsBypassed());
    EXPECT_EQ(lpf->GetBand(0).mType, 3);
    EXPECT_EQ(lpf->GetBand(0).mFrequency, 52014);
    EXPECT_EQ(mInput.GetFlagWord(PEQ_CHANNEL), 1u << 3);
    // Bypassed through the flag, the band is the real low pass all along.
    const auto section = Section(commands, LPF_BASE);
    ASSERT_EQ(section.size(), 1u);
    // At its corner frequency a low pass with a Q of 0.7071 has a gain of sqrt(0.5), about -3 dB;
    // a flat band would give 1.0.
    EXPECT_NEAR(Magnitude(section, Hertz(52014)), std::sqrt(0.5), 1e-4);

    Send(lpf, P_BYPASS, cBytes().U8(0));
    const auto after = Commands();
    EXPECT_EQ(mInput.GetFlagWord(PEQ_CHANNEL), 0u);
    ASSERT_EQ(At(after, LPF_BASE).size(), 1u);
    EXPECT_EQ(At(after, LPF_BASE)[0], At(commands, LPF_BASE)[0]);
}

TEST_F(ParametricEQ, ADisabledLowPassFilterStillWritesItsBypassFlag)
{
    cParametricEQUnit *lpf = InputLPF();
    Send(lpf, P_BYPASS, cBytes().U8(0));
    ASSERT_EQ(mInput.GetFlagWord(PEQ_CHANNEL), 0u);
    // Drops the packets sent so far, so that the last check sees only what disabling sends.
    Commands();
    {
        cSyscallPollLocker lock;
        lpf->SetEnabled(false);
    }
    Drain();
    // The defaults bypass a one-band filter; no coefficients go out.
    EXPECT_TRUE(lpf->IsBypassed());
    EXPECT_EQ(mInput.GetFlagWord(PEQ_CHANNEL), 1u << 3);
    EXPECT_TRUE(At(Commands(), LPF_BASE).empty());
}

TEST_F(ParametricEQ, LowPassBandsAreDesignedNoLowerThanFortyHertz)
{
    cParametricEQUnit *lpf = InputLPF();
    Commands();
    // The requested 20 Hz stays in the band as 10699, but the words are computed for 40 Hz. K is
    // then about 0.00131; a design at 20 Hz would have half that, and so about a quarter of the
    // first word.
    Send(lpf, UnitBandParameter(FIELD_FREQUENCY, 1, 0), cBytes().U16(10699)); // 20 Hz
    EXPECT_EQ(lpf->GetBand(0).mFrequency, 10699);
    const double K = std::tan(PEQ_PI10 * 40.0 / 96000.0);
    const double q = 0.707106781187;
    const double a0 = 1 + K / q + K * K;
    EXPECT_EQ(lpf->GetBand(0).mWords[0], Word28(K * K / a0));
    EXPECT_EQ(lpf->GetBand(0).mWords[4], Word28(-(1 - K / q + K * K) / a0));
}

TEST_F(ParametricEQ, BypassingFourBandsWritesFlatBellsAndInforms)
{
    cParametricEQUnit *unit = InputPEQ();
    // A real cut of 3000 / 256, about 11.7 dB, goes in first, so that the flat words after the
    // bypass differ from what the band had and the stored gain can be seen to survive.
    Send(unit, Gain(4, 2), cBytes().U16(GainToUWORD(-3000)));
    cProbe *client = Listener("client");
    Link(unit->GetName(), P_PARAMETRIC_DATA, "client", P_PARAMETRIC_DATA);
    Commands();
    Send(unit, P_BYPASS, cBytes().U8(1));
    const auto commands = Commands();
    for (UBYTE b = 0; b < 4; ++b)
    {
        const auto section = Section(commands, UWORD(INPUT_BASE + 5 * b));
        ASSERT_EQ(section.size(), 1u);
        EXPECT_NEAR(section[0].b0, 1.0, 1e-7);
        EXPECT_NEAR(section[0].b1, -section[0].c1, 1e-7);
    }
    EXPECT_EQ(client->ReceivedWithMethod(P_PARAMETRIC_DATA).size(), 1u);
    EXPECT_EQ(unit->GetBand(2).mGain, -3000);
}

TEST_F(ParametricEQ, TalkbackRecomputesOldStatusesChannelsTakeThemVerbatim)
{
    sParametricEQSettings talkback;
    talkback.mBands = 1;
    talkback.mScale = 0x40000000;
    talkback.mRecomputeOldStatuses = true;
    cFPGAAudioProc monitor(&mFDSP, FPGA_MONITOR_PROCESSOR, 16);
    sParametricEQTarget target;
    target.mProcessor = &monitor;
    target.mCoefficientBase = 2 * 256 + 95;
    cParametricEQUnit *hpf = Create(ParametricEQProtocol::TALKBACK_HPF_NAME, talkback, target)->GetUnit();
    cParametricEQUnit *peq = InputPEQ();
    cProbe *asker = Listener("asker");

    // A version 2 status whose words are not those of its settings.
    std::vector<UBYTE> status = Status(hpf, asker);
    // Status bytes by offset: 0 is the version, 1 to 20 the five words, 21 the gain, 23 the
    // frequency, and 30, after the 29 bytes of the single band, the bypass. The frequency's low
    // byte is left as it was, so the band lands between about 299 and 310 Hz.
    status[0] = 2;
    status[1] = 0x12; // first word
    status[23] = 0x70; // frequency 0x70xx
    status[30] = 0;    // EQ in
    Send(hpf, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(hpf->GetBand(0).mFrequency, (0x70 << 8) | status[24]);
    const double K = std::tan(PEQ_PI10 * Hertz(hpf->GetBand(0).mFrequency) / 96000.0);
    const double a0 = 1 + K / 0.707106781187 + K * K;
    // The 0x12 put into the first word is ignored. The unit derives b0 = 1 / a0 of a high pass
    // from the frequency, scales it by 2^30 (its mScale of 0x40000000), truncates it and adds 8.
    EXPECT_EQ(hpf->GetBand(0).mWords[0], SLONG(std::trunc(1 / a0 * 1073741824.0)) + 8);

    std::vector<UBYTE> peqStatus = Status(peq, asker);
    peqStatus[0] = 2;
    peqStatus[1] = 0x12;
    Send(peq, M_ALL_SET_CURRENT_STORE, peqStatus);
    EXPECT_EQ(peq->GetBand(0).mWords[0], SLONG(Long(peqStatus, 1)));
}

TEST_F(ParametricEQ, IdenticalRecallSendsNothingButCountsAsChanged)
{
    cParametricEQUnit *unit = InputPEQ();
    cProbe *asker = Listener("asker");
    Link(unit->GetName(), P_PARAMETRIC_DATA, "asker", P_PARAMETRIC_DATA);
    std::vector<UBYTE> status = Status(unit, asker);
    ASSERT_EQ(status.size(), 118u);
    // Offset 21 is the first band's gain and a band takes 29 bytes, so 50 is the high byte of band
    // 1's gain. 0x02 there makes 0x0200 = 512, or 2 * 256; the status holds the gain as it is,
    // without GainToUWORD.
    status[21 + 29] = 0x02; // band 1 gain +2 dB, raw
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(unit->GetBand(1).mGain, 0x200);
    Commands();
    Send(unit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    asker->Clear();
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(asker->ReceivedWithMethod(P_PARAMETRIC_DATA).empty());
    // The repeated recall altered nothing, yet with tracking switched on it still marks the store
    // as changed, so this request gets an answer.
    Send(unit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);

    // Refusals: another version, a short status.
    status[0] = 4;
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    status[0] = 3;
    // A gain of 0x05 would show up as 0x500 if the 117-byte status were accepted, so the 0x200
    // below proves the refusal. The version is 3 again, leaving the length as the only ground.
    status[21 + 29] = 0x05;
    status.pop_back();
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(unit->GetBand(1).mGain, 0x200);
}

TEST_F(ParametricEQ, FullRangeComesFromTheSharedAttribute)
{
    cPEQAttributesNetObject *attributes = Make<cPEQAttributesNetObject>(INPUT_ATTRIBUTES_NAME, *mStorage, false);
    cParametricEQUnit *unit = InputPEQ("Parametric EQ, Input Channel 04", PEQ_CHANNEL, true);
    cProbe *client = Listener("client");
    Drain();
    const UWORD range0 = UnitBandParameter(FIELD_RANGE, 4, 0);
    const UWORD frequency0 = UnitBandParameter(FIELD_FREQUENCY, 4, 0);
    Link(unit->GetName(), range0, "client", range0, true);
    Link(unit->GetName(), frequency0, "client", frequency0);
    ASSERT_EQ(client->ReceivedWithMethod(range0).size(), 1u);
    // The first two words of the payload are the lowest and highest frequency: 0x29CB = 10699 is
    // 20 Hz and 0x6597 = 26007 is 200 Hz. With the full range allowed the upper one becomes 0xDD2E
    // = 56622, 20 kHz.
    EXPECT_EQ(client->ReceivedWithMethod(range0)[0].mPayload, (std::vector<UBYTE>{0x29, 0xCB, 0x65, 0x97, 0}));

    Send(attributes, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(1));
    EXPECT_TRUE(unit->GetAllowFullFreqRange());
    EXPECT_EQ(client->ReceivedWithMethod(range0).back().mPayload, (std::vector<UBYTE>{0x29, 0xCB, 0xDD, 0x2E, 0}));
    // 300 Hz becomes 28702, above the 26007 limit of the narrow range, so the full range has to be
    // on first. Switching it off pulls the band back to 26007, tells the listener and rewrites the
    // band once.
    const UWORD hz300 = UWORD(std::lround(4608 * std::log2(300 / 4.0)));
    Send(unit, frequency0, cBytes().U16(hz300));
    Commands();
    client->Clear();

    Send(attributes, ATTRIBUTE_P_ALLOW_FULL_RANGE, cBytes().U8(0));
    EXPECT_EQ(unit->GetBand(0).mFrequency, 26007);
    ASSERT_EQ(client->ReceivedWithMethod(frequency0).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(frequency0)[0].Word(0), 26007);
    EXPECT_EQ(At(Commands(), INPUT_BASE).size(), 1u);

    // Another version of the attribute status is refused.
    Send(attributes, M_ALL_SET_CURRENT_STORE, cBytes().U8(2).U8(1));
    EXPECT_FALSE(attributes->GetAllowFullFreqRange());
    EXPECT_FALSE(unit->GetAllowFullFreqRange());
}

TEST_F(ParametricEQ, OneBandUnitsIgnoreTheFullRange)
{
    cParametricEQUnit *lpf = InputLPF();
    testing::internal::CaptureStdout();
    Send(lpf, P_ALLOW_FULL_RANGE, cBytes().U8(1));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Setting Full Freq Range for != 4 band PEQ"), std::string::npos);
    EXPECT_FALSE(lpf->GetAllowFullFreqRange());
}

TEST_F(ParametricEQ, MIDIConversionsAndRefusals)
{
    using namespace ParametricEQDesign;
    EXPECT_EQ(MIDIByteToFreq(0), 10699);
    EXPECT_EQ(MIDIByteToFreq(127), 56622);
    // 64 is the zero point and both ends reach 15 dB (15 * 256 = 3840), so there are 64 steps down
    // but only 63 up.
    EXPECT_EQ(MIDIByteToGain(64), 0);
    EXPECT_EQ(MIDIByteToGain(0), -3840);
    EXPECT_EQ(MIDIByteToGain(127), 3840);
    EXPECT_EQ(GainToMIDIByte(0), 64);
    EXPECT_EQ(GainToMIDIByte(3840), 127);
    EXPECT_EQ(GainToMIDIByte(-32767), 0); // held, not wrapped
    EXPECT_EQ(FreqToMIDIByte(56622), 127);
    EXPECT_EQ(FreqToMIDIByte(65535), 127);

    cParametricEQUnit *unit = InputPEQ();
    unit->SetStageBoxMIDIManager(&mMIDI, CHANNEL_STRIP_INPUT, PEQ_CHANNEL);
    struct sCase
    {
        const char *mName;
        UBYTE mBand, mParameter, mValue;
        bool mTaken;
    };
    // Parameter 0 is the type and 2 the width. The lowest band takes a low shelf and the highest a
    // high shelf, not the other way round. The rows share one unit, so what one row sets is still
    // there for the next; width 24 stays in band 2 and is read after the loop.
    const sCase cases[] = {
        {"band 0 takes a low shelf", 0, 0, 1, true},   {"band 0 refuses a high shelf", 0, 0, 2, false},
        {"band 0 refuses a low pass", 0, 0, 3, false}, {"band 3 refuses a low shelf", 3, 0, 1, false},
        {"band 3 refuses a high pass", 3, 0, 4, false}, {"band 3 takes a high shelf", 3, 0, 2, true},
        {"band 1 refuses a high pass", 1, 0, 4, false}, {"width 25 is refused", 2, 2, 25, false},
        {"width 24 is taken", 2, 2, 24, true},          {"band 4 does not exist", 4, 1, 10, false},
        {"parameter 4 does not exist", 1, 4, 10, false},
    };
    for (const sCase &c : cases)
    {
        Commands();
        mMIDI.mSent.clear();
        {
            cSyscallPollLocker lock;
            unit->MIDISetPEQParameter(c.mBand, c.mParameter, c.mValue);
        }
        Drain();
        EXPECT_EQ(!Commands().empty(), c.mTaken) << c.mName;
        EXPECT_TRUE(mMIDI.mSent.empty()) << c.mName; // no echo of MIDI's own writes
    }
    EXPECT_EQ(unit->GetBand(2).mWidth, 24 * 256);
    {
        cSyscallPollLocker lock;
        unit->MIDIRequestPEQParameter(2, 2);
    }
    ASSERT_EQ(mMIDI.mSent.size(), 1u);
    EXPECT_EQ(mMIDI.mSent[0].mValue, 24);
}

TEST_F(ParametricEQ, UnsafeFrequenciesAndTypesWithoutDesignsWriteNoGarbage)
{
    cParametricEQUnit *unit = InputPEQ();
    Send(unit, UnitBandParameter(FIELD_FREQUENCY, 4, 3), cBytes().U16(56622));
    const auto at20k = unit->GetBand(3);
    // 65000 stands for about 70.5 kHz, beyond half the 96 kHz sample rate, where tan(pi * f /
    // 96000) turns negative. The band keeps the number it was sent, but its words stay those of 20
    // kHz.
    Send(unit, UnitBandParameter(FIELD_FREQUENCY, 4, 3), cBytes().U16(65000));
    EXPECT_EQ(unit->GetBand(3).mFrequency, 65000);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(unit->GetBand(3).mWords[i], at20k.mWords[i]);

    Send(unit, Gain(4, 0), cBytes().U16(GainToUWORD(1536)));
    const auto before = unit->GetBand(0);
    Commands();
    for (UBYTE type : {5, 8, 200})
    {
        Send(unit, UnitBandParameter(FIELD_TYPE, 4, 0), cBytes().U8(type));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(unit->GetBand(0).mWords[i], before.mWords[i]) << int(type);
    }
    // Short messages are refused.
    Send(unit, P_PARAMETRIC_DATA, std::vector<UBYTE>(116, 0));
    // The full lengths are 117 bytes for the whole equalizer, 29 for a band and 2 for a gain, so
    // the three messages are each one byte short.
    Send(unit, UnitBandParameter(FIELD_DATA, 4, 0), std::vector<UBYTE>(28, 0));
    Send(unit, Gain(4, 0), cBytes().U8(1));
    EXPECT_EQ(unit->GetBand(0).mGain, 1536);
}

TEST_F(ParametricEQ, AWidthBeyondTheTableIsKeptAsItsLastEntry)
{
    // A peer may send any word; the band keeps and reports only widths the
    // table has, so no reader meets an index past it.
    cParametricEQUnit *unit = InputPEQ();
    // The high byte is the table index, 0 to 24, and the low byte is left alone while the index is
    // valid: 0x18FF has index 24 and is kept whole, while 0x1900 has index 25 and becomes 0x1800.
    struct
    {
        UWORD mSent;
        UWORD mKept;
    } cases[] = {{0x0500, 0x0500}, {0x18FF, 0x18FF}, {0x1900, 0x1800}, {0xFFFF, 0x1800}};
    for (const auto &c : cases)
    {
        Send(unit, UnitBandParameter(FIELD_WIDTH, 4, 1), cBytes().U16(c.mSent));
        EXPECT_EQ(unit->GetBand(1).mWidth, c.mKept) << std::hex << c.mSent;
    }
    cBytes record;
    record.U16(GainToUWORD(0)).U16(30000).U16(0xFFFF).U8(0).U8(0).U8(0);
    for (ULONG w : {0x100u, 0x200u, 0x300u, 0x400u, 0x500u})
        record.U32(w);
    Send(unit, UnitBandParameter(FIELD_DATA, 4, 2), record);
    EXPECT_EQ(unit->GetBand(2).mWidth, 0x1800);
}

TEST_F(ParametricEQ, AWidthBeyondTheTableAtTheLastEntryIsToldBackThroughTheRelay)
{
    InputPEQ();
    {
        cSyscallPollLocker lock;
        Own(new cSideChainPEQDriver("SCF Gate, Input Channel 06", sSideChainPEQSettings(), 35 + 128 * 5, &mInput,
                                    *mStorage));
    }
    Make<cParametricEQIntermediate>("Parametric EQ, Input Channel 04 - Intermediate", UBYTE(4),
                                    "Parametric EQ, Input Channel 04", nullptr);
    Make<cSideChainPEQIntermediate>("SCF Gate, Input Channel 06 - Intermediate", UBYTE(2),
                                    "SCF Gate, Input Channel 06", nullptr);
    Drain();
    struct
    {
        const char *mRelay;
        UWORD mWidth;
    } cases[] = {{"Parametric EQ, Input Channel 04 - Intermediate", IntermediateBandParameter(FIELD_WIDTH, 4, 1)},
                 {"SCF Gate, Input Channel 06 - Intermediate", SideChainBandParameter(FIELD_WIDTH, 2, 0)}};
    for (const auto &c : cases)
    {
        const std::string client = std::string(c.mRelay) + " client";
        cProbe *writer = Listener(client.c_str());
        Link(c.mRelay, c.mWidth, client, c.mWidth, true);
        Link(client, c.mWidth, c.mRelay, c.mWidth);
        // The band is brought to the last entry first. The later 0x1900 is then held to the value
        // already there, so nothing changes in the unit and no packet goes out, yet the writer
        // still has to hear 0x1800 or it would go on showing a width the band does not have.
        writer->Change(c.mWidth, 0x1800, 0, writer->GetHandle());
        Drain();
        Commands();
        writer->Clear();

        writer->Change(c.mWidth, 0x1900, 0, writer->GetHandle());
        Drain();
        EXPECT_TRUE(Commands().empty()) << c.mRelay;
        const auto told = writer->ReceivedWithMethod(c.mWidth);
        ASSERT_FALSE(told.empty()) << c.mRelay;
        EXPECT_EQ(told.back().Word(0), 0x1800) << c.mRelay;

        // A client that joins afterwards gets the relay's current value, which shows that the
        // relay did not keep 0x1900 either.
        const std::string lateName = std::string(c.mRelay) + " late client";
        cProbe *late = Listener(lateName.c_str());
        Link(c.mRelay, c.mWidth, lateName, c.mWidth, true);
        ASSERT_EQ(late->ReceivedWithMethod(c.mWidth).size(), 1u) << c.mRelay;
        EXPECT_EQ(late->ReceivedWithMethod(c.mWidth)[0].Word(0), 0x1800) << c.mRelay;
    }
}

TEST_F(ParametricEQ, RestartKeepsTheStoredWords)
{
    sParametricEQSettings settings;
    sParametricEQTarget target;
    target.mProcessor = &mInput;
    target.mCoefficientBase = INPUT_BASE;
    cParametricEQDriver *driver = Create("Parametric EQ, Input Channel 04", settings, target);
    cBytes record;
    // These words are not the design of a flat bell at 30000, so finding them again after the
    // restart proves that they were read from storage and not recomputed.
    record.U16(GainToUWORD(0)).U16(30000).U16(0x0500).U8(0).U8(0).U8(0);
    for (ULONG w : {0x100u, 0x200u, 0x300u, 0x400u, 0x500u})
        record.U32(w);
    Send(driver->GetUnit(), UnitBandParameter(FIELD_DATA, 4, 2), record);
    // The driver was built on *mStorage, so it goes before the storage does. The queue is emptied
    // afterwards, so the first packet found at the end comes from the second driver.
    Delete(driver);
    mStorage.reset();
    Commands();
    mStorage = NewStorage();
    driver = Create("Parametric EQ, Input Channel 04", settings, target);
    EXPECT_EQ(driver->GetUnit()->GetBand(2).mFrequency, 30000);
    EXPECT_EQ(At(Commands(), UWORD(INPUT_BASE + 10))[0], Packet(0x100, 0x200, 0x300, 0x400, 0x500));
}

TEST_F(ParametricEQ, IntermediateSplitsAndAStereoPartnerCopiesTheWords)
{
    cParametricEQUnit *left = InputPEQ("Parametric EQ, Mix Channel 01 Left", 0);
    cParametricEQUnit *right = InputPEQ("Parametric EQ, Mix Channel 01 Right", 1);
    const char *relay = "Parametric EQ, Mix Channel 01 - Intermediate";
    cParametricEQIntermediate *intermediate = Make<cParametricEQIntermediate>(
        relay, UBYTE(4), "Parametric EQ, Mix Channel 01 Left", "Parametric EQ, Mix Channel 01 Right");
    Drain();
    EXPECT_EQ(intermediate->GetNumberOfParameters(), 0x22);
    cProbe *client = Listener("client");
    const UWORD gain2 = IntermediateBandParameter(FIELD_GAIN, 4, 2);
    const UWORD frequency1 = IntermediateBandParameter(FIELD_FREQUENCY, 4, 1);
    // The relay numbers its parameters differently from the unit, which has one more of them: the
    // gain of band 2 is 0x1008 at the relay and 0x1009 at the unit. A message number for one must
    // not be used for the other.
    EXPECT_EQ(gain2, 0x1008);
    EXPECT_EQ(Gain(4, 2), 0x1009);
    Link(relay, gain2, "client", gain2, true);
    Link(relay, frequency1, "client", frequency1, true);
    Link(relay, P_PARAMETRIC_DATA, "client", P_PARAMETRIC_DATA, true);
    Link("client", gain2, relay, gain2);
    // Synced from the unit: the default frequency of band 1; 0x1001 sends nothing.
    ASSERT_EQ(client->ReceivedWithMethod(frequency1).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(frequency1)[0].Word(0), 26007);
    EXPECT_TRUE(client->ReceivedWithMethod(P_PARAMETRIC_DATA).empty());
    Commands();
    client->Clear();

    client->Change(gain2, GainToUWORD(-1280), 0, client->GetHandle());
    Drain();
    EXPECT_EQ(left->GetBand(2).mGain, -1280);
    EXPECT_EQ(right->GetBand(2).mGain, -1280);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(right->GetBand(2).mWords[i], left->GetBand(2).mWords[i]);
    const auto commands = Commands();
    // Band 2 lies at 96 + 10 = 106 for the left unit and 128 higher, at 234, for the right. One
    // packet at each address means that the partner's copy did not start a second round.
    EXPECT_EQ(At(commands, 96 + 10).size(), 1u);
    EXPECT_EQ(At(commands, 96 + 128 + 10).size(), 1u);
    EXPECT_TRUE(client->ReceivedWithMethod(gain2).empty()); // not echoed to its sender

    // The same gain again is not relayed.
    client->Change(gain2, GainToUWORD(-1280), 0, client->GetHandle());
    Drain();
    EXPECT_TRUE(Commands().empty());

    // Whole-EQ data changing one field informs only that field.
    std::vector<UBYTE> status = Status(left, client);
    // Offset 23 + 29 = 52 is the high byte of band 1's frequency. 0x6597 becomes 0x7097, about 305
    // Hz, and the other fields keep the values just read. Status has cleared the client, so the
    // single message counted below comes from this recall.
    status[23 + 29] = 0x70;
    Send(left, M_ALL_SET_CURRENT_STORE, status);
    ASSERT_EQ(client->ReceivedWithMethod(frequency1).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(frequency1)[0].mPayload[0], 0x70);
    EXPECT_TRUE(client->ReceivedWithMethod(gain2).empty());
    EXPECT_EQ(right->GetBand(1).mFrequency, left->GetBand(1).mFrequency);
}

TEST_F(ParametricEQ, AttributeObjectRelaysEveryWriteAndKeepsItsValue)
{
    cPEQAttributesNetObject *attributes = Make<cPEQAttributesNetObject>(MIX_ATTRIBUTES_NAME, *mStorage, false);
    cProbe *listener = Listener("listener");
    Link(MIX_ATTRIBUTES_NAME, ATTRIBUTE_P_ALLOW_FULL_RANGE, "listener", 0x1002, true);
    ASSERT_EQ(listener->ReceivedWithMethod(0x1002).size(), 1u);
    EXPECT_EQ(listener->ReceivedWithMethod(0x1002)[0].mPayload, std::vector<UBYTE>{0});

    // The same value again is still relayed; method 14 acts like 10.
    Send(attributes, ATTRIBUTE_P_ALLOW_FULL_RANGE, cBytes().U8(0));
    EXPECT_EQ(listener->ReceivedWithMethod(0x1002).size(), 2u);
    Send(attributes, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, cBytes().U8(1).U8(1));
    EXPECT_TRUE(attributes->GetAllowFullFreqRange());
    EXPECT_EQ(listener->ReceivedWithMethod(0x1002).back().mPayload, std::vector<UBYTE>{1});
    Send(attributes, M_ALL_GET_CURRENT_STORE, {}, listener->GetHandle());
    EXPECT_EQ(listener->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{1, 1}));

    // Kept over a restart with good sentinels; a fresh store gives the default.
    Make<cPEQAttributesNetObject>(MIX_2_ATTRIBUTES_NAME, *mStorage, true);
    {
        // The objects go first, under the lock, because they were built on the storage that is
        // replaced next.
        cSyscallPollLocker lock;
        mObjects.clear();
    }
    mStorage = NewStorage();
    cPEQAttributesNetObject *again = Make<cPEQAttributesNetObject>(MIX_ATTRIBUTES_NAME, *mStorage, false);
    // Built with false as its default, while the first object of this name was built with true.
    // The stored true wins over the default passed here.
    cPEQAttributesNetObject *second = Make<cPEQAttributesNetObject>(MIX_2_ATTRIBUTES_NAME, *mStorage, false);
    EXPECT_TRUE(again->GetAllowFullFreqRange());
    EXPECT_TRUE(second->GetAllowFullFreqRange()); // its stored default, not the new one
}
