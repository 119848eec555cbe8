/*
 * Drives a digital attenuator driver and its unit with messages and checks the words that come
 * out, either as FPGA trim commands or as DSP Y memory writes. A test normally calls Start, which
 * builds the driver, links a probe to four parameters and discards the first writes, then sends a
 * parameter and compares the last word with an expected level. Reading the words also takes them,
 * so a later read shows what was written since. Gains count 256 steps per dB; parameter messages
 * carry them offset by 0x8000, while the status and the compensation delta use plain two's
 * complement.
 */
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/DigitalAttenuator.h"
#include "RirizOdu/Core/DigitalAttenuatorDriver.h"

using namespace ProcessingFixture;

namespace DigitalAttenuatorTest
{
constexpr UWORD TRIM = 3 + 128 * 5; // input channel 5, block + 3
constexpr ULONG Y_ADDRESS = 0x1234;
constexpr UWORD P_ATT = cDigitalAttenuator::P_ATTENUATION;
constexpr UWORD P_POL = cDigitalAttenuator::P_POLARITY;
constexpr UWORD P_ATT_MUTE = cDigitalAttenuator::P_MUTE;
constexpr UWORD P_FOLLOW = cDigitalAttenuator::P_FOLLOW_COMPENSATION;

// A word read back as a linear gain, and the dB it stands for.
double Linear(ULONG word, double scale) { return double(SLONG(word)) / scale; }
// The sign is dropped, so an inverted word gives the same level. A zero word would give minus
// infinity, which is why off words are compared through Linear instead.
double Decibels(ULONG word, double scale) { return 20.0 * std::log10(std::fabs(Linear(word, scale))); }
// Divisors that turn a word into a gain. A signed 32-bit word over 2^28 spans -8 to just under 8,
// and over 2^30 it spans -2 to just under 2, so one word reads 12.04 dB lower in the second scale.
constexpr double S3D24 = 268435456.0;  // 2^28
constexpr double S1D23 = 1073741824.0; // 2^30
constexpr double SD23 = 8388607.0;     // 0x7FFFFF
} // namespace DigitalAttenuatorTest

using namespace DigitalAttenuatorTest;

// Holds the driver under test, the unit it owns up to and a probe that hears parameter changes.
// mUnit comes from mDriver, so both must be renewed by Create after a Delete.
class DigitalAttenuator : public cProcessingTest
{
protected:
    cDigitalAttenuatorDriver *Create(bool onDSP = false, bool format1d23 = false, bool forceDefaults = false)
    {
        // Building the driver happens under the poll lock, as do Reset and direct calls on the
        // unit further down.
        cSyscallPollLocker lock;
        // The name counts channels from one and the address from zero, so 06 goes with channel 5.
        // A null DSP pointer selects the FPGA trim path.
        mDriver = Own(new cDigitalAttenuatorDriver("Digital Attenuator Input Channel 06", onDSP ? &mDSP : nullptr,
                                                   Y_ADDRESS, *mStorage, &mInput, TRIM, forceDefaults, format1d23));
        mUnit = mDriver->GetUnit();
        return mDriver;
    }
    void Start(bool onDSP = false, bool format1d23 = false)
    {
        Create(onDSP, format1d23);
        // Start runs several times in one test, so the probe is made once, while the links are
        // made again for the new unit.
        if (!mClient)
            mClient = Listener("client");
        for (UWORD p : {P_ATT, P_POL, P_ATT_MUTE, P_FOLLOW})
            Link(mUnit->GetName(), p, "client", p);
        // Empties both write queues so that the word written at creation is not mistaken for the
        // result of a test step.
        Commands();
        mDSP.TakeWrites();
    }
    // The last word written at the trim address, or at the Y address.
    std::vector<ULONG> TrimWords()
    {
        std::vector<ULONG> words;
        for (const auto &packet : At(Commands(), TRIM))
            words.push_back(packet[0]);
        return words;
    }
    std::vector<ULONG> YWords()
    {
        std::vector<ULONG> words;
        // Y memory writes are recognised by the flag combined with the address; writes to other
        // places are dropped here.
        for (const auto &write : mDSP.TakeWrites())
            if (write.first == (Y_ADDRESS | cDSPM5637x::Y_MEMORY_WRITE))
                words.push_back(write.second);
        return words;
    }
    // Sends the offset form: 0 becomes 0x8000 and -2560 (-10 dB) becomes 0x7600.
    void SetGain(GAIN gain) { Send(mUnit, P_ATT, cBytes().U16(GainToUWORD(gain))); }
    std::vector<UBYTE> Status()
    {
        // Clearing first keeps an older reply from being returned. An empty result means no OK
        // reply came.
        mClient->Clear();
        Send(mUnit, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
        const auto replies = mClient->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }

    cDigitalAttenuatorDriver *mDriver = nullptr;
    cDigitalAttenuator *mUnit = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(DigitalAttenuator, FreshStoreStartsAtZeroDbAndWritesIt)
{
    // Uses Create rather than Start, because Start would throw away the very write being checked.
    Create();
    const std::vector<ULONG> words = TrimWords();
    ASSERT_EQ(words.size(), 1u);
    // 3.24 with 12 dB of headroom: 0 dB is a quarter of full scale.
    EXPECT_NEAR(Decibels(words[0], S3D24), -12.04, 0.1);
    EXPECT_EQ(mUnit->GetAttenuation(), 0);
    EXPECT_FALSE(mUnit->IsMuted());
    EXPECT_FALSE(mUnit->IsInverted());
}

TEST_F(DigitalAttenuator, GainsPolarityAndDeadBandOnEachPath)
{
    // One output path: mScale is the divisor for its words, mHeadroomDb how far 0 dB lies below
    // that scale, and mOffIsZero whether off is written as exactly 0. For 3.24, 0 dB is about a
    // quarter, and 20 * log10(1/4) is -12.04.
    struct sCase
    {
        const char *mName;
        bool mOnDSP;
        bool mFormat1d23;
        double mScale;
        double mHeadroomDb;
        bool mOffIsZero;
    };
    const sCase cases[] = {
        {"FPGA 3.24", false, false, S3D24, 12.04, false},
        {"FPGA 1.23", false, true, S1D23, 24.08, true},
        {"DSP", true, false, SD23, 24.08, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Start(c.mOnDSP, c.mFormat1d23);
        // When nothing was written the marker stands in. As a signed number it is large and
        // negative, so it fails the level checks.
        auto written = [&]() {
            const std::vector<ULONG> words = c.mOnDSP ? YWords() : TrimWords();
            return words.empty() ? ULONG(0xDEADBEEF) : words.back();
        };
        SetGain(-10 * 256);
        const ULONG minusTen = written();
        // For 3.24 this expects -10 - 12.04 = -22.04 dB.
        EXPECT_NEAR(Decibels(minusTen, c.mScale), -10.0 - c.mHeadroomDb, 0.11);
        EXPECT_GT(SLONG(minusTen), 0);

        // Within +-0.2 dB is exactly 0 dB: 0x8030 on the wire writes what 0x8000 does.
        Send(mUnit, P_ATT, cBytes().U16(0x8000));
        const ULONG zero = written();
        // 0x30 is 48 steps, 48 / 256 = 0.19 dB, and the -51 below is -0.199 dB, so both lie just
        // inside the band.
        Send(mUnit, P_ATT, cBytes().U16(0x8030));
        EXPECT_EQ(written(), zero);
        Send(mUnit, P_ATT, cBytes().U16(0x8000 - 51));
        EXPECT_EQ(written(), zero);
        EXPECT_EQ(mUnit->GetAttenuation(), -51); // the stored value is kept as sent

        // Inverted polarity negates the word.
        Send(mUnit, P_POL, cBytes().U8(1));
        EXPECT_NEAR(double(SLONG(written())), -double(SLONG(zero)), 16.0);

        // Below about -103.9 dB is off (3.24 has no off test: its lowest word).
        SetGain(-26604);
        const ULONG off = written();
        if (c.mOffIsZero)
            EXPECT_EQ(off, 0u);
        else
            EXPECT_LT(std::fabs(Linear(off, c.mScale)), 1e-5);
        // The off gain itself never wraps round to a loud word.
        SetGain(-32767);
        EXPECT_LT(std::fabs(Linear(written(), c.mScale)), 1e-5);
        Delete(mDriver);
    }
}

TEST_F(DigitalAttenuator, MuteWritesOffKeepsTheSettingAndUnmuteRestoresIt)
{
    Start(true);
    SetGain(-6 * 256);
    Send(mUnit, P_POL, cBytes().U8(1));
    const ULONG before = YWords().back();
    // Negative DSP words come sign-extended to 32 bits; a bare 24-bit value would read as positive
    // here.
    EXPECT_LT(SLONG(before), 0);

    Send(mUnit, P_ATT_MUTE, cBytes().U8(1));
    EXPECT_EQ(YWords(), std::vector<ULONG>{0u});
    EXPECT_EQ(mUnit->GetAttenuation(), -6 * 256);
    // Changes while muted are stored, not written.
    SetGain(-3 * 256);
    // Going back to -6 dB makes the stored setting match the one behind `before`, so the word
    // after unmuting can be compared exactly.
    SetGain(-6 * 256);
    EXPECT_TRUE(YWords().empty());

    Send(mUnit, P_ATT_MUTE, cBytes().U8(0));
    EXPECT_EQ(YWords(), std::vector<ULONG>{before});
    EXPECT_EQ(mClient->ReceivedWithMethod(P_ATT_MUTE).size(), 2u);
}

TEST_F(DigitalAttenuator, DriverMuteHoldsAndUnMuteReturnsToTheUnitsSetting)
{
    Start(false, true);
    SetGain(-12 * 256);
    const ULONG own = TrimWords().back();
    mDriver->Mute(-16384);
    // -16384 / 256 is -64 dB, and the 1.23 headroom is taken off on top, giving -88.08 dB.
    EXPECT_NEAR(Decibels(TrimWords().back(), S1D23), -64.0 - 24.08, 0.11);
    mDriver->TemporarilySetToZerodB();
    EXPECT_NEAR(Decibels(TrimWords().back(), S1D23), -24.08, 0.11);
    mDriver->UnMute();
    EXPECT_EQ(TrimWords().back(), own);
    // Its own mute stays on through UnMute.
    Send(mUnit, P_ATT_MUTE, cBytes().U8(1));
    mDriver->UnMute();
    // The words from the unit's mute and from UnMute are read together, and the last must still be
    // off.
    EXPECT_EQ(TrimWords().back(), 0u);
}

TEST_F(DigitalAttenuator, PreampCompensationFollowsWithinTwentyFourDbOverARunningSum)
{
    Start();
    // Deltas are signed without the 0x8000 offset: +30 dB is 0x1E00 and -30 dB is 0xE200.
    const cBytes up = cBytes().U16(UWORD(SWORD(30 * 256)));
    const cBytes down = cBytes().U16(UWORD(SWORD(-30 * 256)));
    // Not following: nothing moves.
    Send(mUnit, cDigitalAttenuator::M_PREAMP_COMPENSATION_DELTA, up);
    EXPECT_EQ(mUnit->GetAttenuation(), 0);
    EXPECT_TRUE(mClient->ReceivedWithMethod(P_ATT).empty());

    Send(mUnit, P_FOLLOW, cBytes().U8(1));
    Send(mUnit, cDigitalAttenuator::M_PREAMP_COMPENSATION_DELTA, up);
    // 7680 is held to 6144, which is 24 * 256.
    EXPECT_EQ(mUnit->GetAttenuation(), 6144);
    Send(mUnit, cDigitalAttenuator::M_PREAMP_COMPENSATION_DELTA, down);
    // The limit applies to the result and not to the sum: 7680 - 7680 gives 0, whereas counting
    // down from the limited 6144 would give -1536.
    EXPECT_EQ(mUnit->GetAttenuation(), 0);
    const auto informed = mClient->ReceivedWithMethod(P_ATT);
    ASSERT_EQ(informed.size(), 2u);
    EXPECT_EQ(informed[0].Word(0), 0x8000 + 6144);
    EXPECT_EQ(informed[1].Word(0), 0x8000);

    // Far beyond the limit the sum keeps counting, and never wraps.
    for (int i = 0; i < 70000; ++i)
    {
        {
            cSyscallPollLocker lock;
            mUnit->NewPreAmpCompensationDelta(-32768);
        }
        if (i % 1000 == 0)
            Drain();
    }
    Drain();
    EXPECT_EQ(mUnit->GetAttenuation(), -6144);
    Send(mUnit, cDigitalAttenuator::M_PREAMP_COMPENSATION_DELTA, cBytes().U16(0x8000));
    EXPECT_EQ(mUnit->GetAttenuation(), -6144);

    // A new attenuation starts the sum again from there.
    SetGain(-256);
    Send(mUnit, cDigitalAttenuator::M_PREAMP_COMPENSATION_DELTA, cBytes().U16(512));
    // -256 + 512 = 256. Had the huge negative sum survived, the result would still be -6144.
    EXPECT_EQ(mUnit->GetAttenuation(), 256);
}

TEST_F(DigitalAttenuator, StatusRoundTripsAndBadOnesChangeNothing)
{
    Start();
    SetGain(-1000);
    Send(mUnit, P_POL, cBytes().U8(1));
    const std::vector<UBYTE> status = Status();
    // Version 1, then the attenuation high byte first (-1000 is 0xFC18), then polarity and mute.
    EXPECT_EQ(status, (std::vector<UBYTE>{1, 0xFC, 0x18, 1, 0, 0, 0}));

    mClient->Clear();
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {1, 0x01, 0x00, 0, 1, 0, 0});
    EXPECT_EQ(mUnit->GetAttenuation(), 256);
    EXPECT_TRUE(mUnit->IsMuted());
    EXPECT_FALSE(mUnit->IsInverted());
    // A whole status informs each linked parameter once.
    for (UWORD p : {P_ATT, P_POL, P_ATT_MUTE, P_FOLLOW})
        EXPECT_EQ(mClient->ReceivedWithMethod(p).size(), 1u) << p;
    // Muted by the status: the lowest 3.24 word.
    EXPECT_LT(std::fabs(Linear(TrimWords().back(), S3D24)), 1e-5);

    Commands();
    mClient->Clear();
    // Another version, six bytes instead of seven, and an empty payload. The first two carry gain
    // 0 and no mute, so accepting either would show in the checks below.
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 0});
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 0, 0, 0});
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {});
    EXPECT_EQ(mUnit->GetAttenuation(), 256);
    EXPECT_TRUE(mUnit->IsMuted());
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(mClient->Received().empty());
}

TEST_F(DigitalAttenuator, TrackingRecallFilterAndDefaults)
{
    Start();
    Send(mUnit, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    mClient->Clear();
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    // With tracking on and nothing changed since, the update request is answered by an empty
    // failure; after a change it returns the full seven-byte status.
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mClient->ReceivedWithMethod(M_REPLY_FAIL)[0].mPayload.empty());
    SetGain(512);
    mClient->Clear();
    Send(mUnit, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mClient->GetHandle());
    ASSERT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK)[0].mPayload.size(), 7u);

    mDriver->SetRecallFilter(true);
    // The recall filter stops this recall form but not the plain one sent next.
    Send(mUnit, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(mUnit->GetAttenuation(), 512);
    Send(mUnit, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(mUnit->GetAttenuation(), 0);
    EXPECT_TRUE(mUnit->IsInverted());

    // Defaults keep following the compensation; a reset stops it.
    Send(mUnit, P_FOLLOW, cBytes().U8(1));
    // Moves the gain away from 0 so that the return to the default is visible.
    SetGain(512);
    Send(mUnit, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mUnit->GetAttenuation(), 0);
    EXPECT_FALSE(mUnit->IsInverted());
    EXPECT_TRUE(mUnit->IsFollowingCompensation());
    {
        cSyscallPollLocker lock;
        mDriver->Reset();
    }
    Drain();
    EXPECT_FALSE(mUnit->IsFollowingCompensation());
}

TEST_F(DigitalAttenuator, ARestartRestoresTheStoredSettingAndANewListenerHearsIt)
{
    Start();
    SetGain(-2560);
    Send(mUnit, P_POL, cBytes().U8(1));
    Send(mUnit, P_FOLLOW, cBytes().U8(1));
    const ULONG written = TrimWords().back();
    // The driver was built on the store, so it goes before the store is replaced.
    Delete(mDriver);
    {
        cSyscallPollLocker lock;
        mStorage.reset();
        mStorage = NewStorage();
    }
    Create();
    EXPECT_EQ(mUnit->GetAttenuation(), -2560);
    EXPECT_TRUE(mUnit->IsInverted());
    EXPECT_TRUE(mUnit->IsFollowingCompensation());
    // Creation writes the restored setting once, with gain and polarity already combined in the
    // word.
    EXPECT_EQ(TrimWords(), std::vector<ULONG>{written});

    cProbe *late = Listener("late");
    // The last argument asks for the present value at linking, so the probe hears it without any
    // change being made.
    Link(mUnit->GetName(), P_ATT, "late", P_ATT, true);
    const auto synced = late->ReceivedWithMethod(P_ATT);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].Word(0), GainToUWORD(-2560));

    // Asked for defaults, it starts from them whatever it stored.
    Delete(mDriver);
    Create(false, false, true);
    EXPECT_EQ(mUnit->GetAttenuation(), 0);
    EXPECT_FALSE(mUnit->IsFollowingCompensation());
}

TEST_F(DigitalAttenuator, ShortMessagesAreDropped)
{
    Start();
    SetGain(256);
    // One byte where an attenuation needs two, followed by an empty polarity and a one-byte delta.
    Send(mUnit, P_ATT, {0x80});
    Send(mUnit, P_POL, {});
    Send(mUnit, cDigitalAttenuator::M_PREAMP_COMPENSATION_DELTA, {1});
    EXPECT_EQ(mUnit->GetAttenuation(), 256);
    EXPECT_FALSE(mUnit->IsInverted());
}
