#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/CompressorFixture.h"

#include "RirizOdu/Core/CompressorIntermediate.h"
#include "RirizOdu/Core/CompressorMaths.h"

using namespace ProcessingFixture;

namespace CompressorIntermediateTest
{
constexpr const char *RELAY = "Compressor, Input Channel 03 - Intermediate";
constexpr const char *RIGHT = "Compressor, Input Channel 04";
} // namespace CompressorIntermediateTest

using namespace CompressorIntermediateTest;

class CompressorIntermediate : public cCompressorTest
{
protected:
    void StartRelay(bool stereo)
    {
        Create();
        if (stereo)
            mRight = Create(true, false, RIGHT)->GetUnit();
        {
            cSyscallPollLocker lock;
            mRelay = Make<cCompressorIntermediate>(RELAY, NAME, stereo ? RIGHT : nullptr);
        }
        Drain();
        mClient = Listener("relay client");
        Commands();
    }
    // A client's change to the relay, as the user interface sends it.
    void ClientSends(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        Send(mRelay, parameter, payload, mClient->GetHandle());
    }
    // What a new client linked with sync hears first.
    std::vector<UBYTE> Synced(UWORD parameter)
    {
        cProbe *probe = Listener(("sync probe " + std::to_string(++mProbes)).c_str());
        Link(RELAY, parameter, probe->GetName(), parameter, true);
        const auto received = probe->ReceivedWithMethod(parameter);
        return received.empty() ? std::vector<UBYTE>{0xEE} : received.front().mPayload;
    }

    cCompressorIntermediate *mRelay = nullptr;
    cCompressor *mRight = nullptr;
    int mProbes = 0;
};

TEST_F(CompressorIntermediate, CachesTheUnitAndAnswersNewClients)
{
    StartRelay(false);
    // The unit's sync has filled the cache.
    EXPECT_EQ(mRelay->GetCached(cCompressor::P_RATIO), 20);
    EXPECT_EQ(Synced(cCompressor::P_ATTACK), (std::vector<UBYTE>{0x44, 0x3F})); // 17471
    EXPECT_EQ(Synced(cCompressor::P_ENABLE), (std::vector<UBYTE>{0}));
    EXPECT_EQ(Synced(cCompressor::P_SC_BYPASSED), (std::vector<UBYTE>{1}));

    // A client change reaches the unit and is cached.
    ClientSends(cCompressor::P_THRESHOLD, cBytes().U16(GainToUWORD(-1024)));
    EXPECT_EQ(mUnit->Field(cCompressor::F_THRESHOLD), -1024);
    EXPECT_EQ(Synced(cCompressor::P_THRESHOLD), (std::vector<UBYTE>{0x7C, 0x00}));

    // A band gain equal to the cache is passed to nobody; another one
    // reaches the unit.
    cProbe *gains = Listener("band gain listener");
    Link(RELAY, cCompressor::P_SC_BAND_GAIN, "band gain listener", cCompressor::P_SC_BAND_GAIN);
    ClientSends(cCompressor::P_SC_BAND_GAIN, cBytes().U16(GainToUWORD(mRelay->GetBandGain(0))));
    EXPECT_TRUE(gains->ReceivedWithMethod(cCompressor::P_SC_BAND_GAIN).empty());
    ClientSends(cCompressor::P_SC_BAND_GAIN, cBytes().U16(GainToUWORD(512)));
    EXPECT_EQ(mUnit->GetSideChain().GetBand(0).mGain, 512);
    EXPECT_EQ(gains->ReceivedWithMethod(cCompressor::P_SC_BAND_GAIN).size(), 1u);
    EXPECT_EQ(Synced(cCompressor::P_SC_BAND_GAIN), (std::vector<UBYTE>{0x82, 0x00}));
}

TEST_F(CompressorIntermediate, InitialCacheBeforeAnyUnitAnswers)
{
    cSyscallPollLocker lock;
    const tNetObjectPtr<cCompressorIntermediate> relay =
        MakeNetObject<cCompressorIntermediate>("Lonely Compressor - Intermediate", "No Such Compressor", nullptr);
    EXPECT_EQ(relay->GetCached(cCompressor::P_RATIO), 256);
    EXPECT_EQ(relay->GetCached(cCompressor::P_SC_BAND_PASS_FREQ), 26007);
    EXPECT_EQ(relay->GetCached(cCompressor::P_THRESHOLD), 0);
    EXPECT_EQ(relay->GetBandGain(1), 0);
}

TEST_F(CompressorIntermediate, TheMakeupRangeComesFromTheRelaysOwnListForTheCachedModel)
{
    StartRelay(false);
    ClientSends(cCompressor::P_TYPE, cBytes().U8(COMP_TYPE_DUCKER));
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_DUCKER));
    // The ducker: 0 to +18 dB from the relay, while the unit itself has no make-up.
    EXPECT_EQ(Synced(cCompressor::P_MAKEUP_RANGE), (std::vector<UBYTE>{0x80, 0x00, 0x92, 0x00, 0}));
    EXPECT_EQ(CompressorMaths::MaxMakeupGain(COMP_TYPE_DUCKER), 0);
    ClientSends(cCompressor::P_TYPE, cBytes().U8(COMP_TYPE_BUS));
    EXPECT_EQ(Synced(cCompressor::P_MAKEUP_RANGE), (std::vector<UBYTE>{0x7B, 0x00, 0x8F, 0x00, 0}));

    // A clamped make-up reaches the cache as the unit keeps it.
    ClientSends(cCompressor::P_MAKEUP, cBytes().U16(GainToUWORD(5120)));
    EXPECT_EQ(mRelay->GetCached(cCompressor::P_MAKEUP), GainToUWORD(3840));
}

TEST_F(CompressorIntermediate, SplitsASideChainRecordIntoTheFieldsThatDiffer)
{
    StartRelay(false);
    cProbe *bands = Listener("band listener");
    for (UWORD p = cCompressor::P_SC_BYPASSED; p <= cCompressor::P_LAST; ++p)
        if (p != cCompressor::P_SC_PARAMETRIC && p != cCompressor::P_SC_BAND_FULL &&
            p != cCompressor::P_SC_BAND_FULL + 1)
            Link(RELAY, p, "band listener", p);
    bands->Clear();
    // The unit's own record, with band 1's gain and the bypass changed.
    std::vector<UBYTE> payload(62, 0);
    payload[0] = 0; // not bypassed (cached: bypassed)
    const auto b0 = mUnit->GetSideChain().GetBand(0);
    const auto b1 = mUnit->GetSideChain().GetBand(1);
    auto band = [&](int at, const ParametricEQDesign::sBandRecord &b, GAIN gain) {
        const UWORD g = GainToUWORD(gain);
        payload[size_t(at)] = UBYTE(g >> 8);
        payload[size_t(at) + 1] = UBYTE(g);
        payload[size_t(at) + 2] = UBYTE(b.mFrequency >> 8);
        payload[size_t(at) + 3] = UBYTE(b.mFrequency);
        payload[size_t(at) + 4] = UBYTE(b.mWidth >> 8);
        payload[size_t(at) + 5] = UBYTE(b.mWidth);
        payload[size_t(at) + 6] = b.mType;
        payload[size_t(at) + 7] = b.mQType;
        payload[size_t(at) + 8] = b.mBypass;
    };
    payload[2] = 26007 >> 8;
    payload[3] = 26007 & 0xFF;
    band(4, b0, b0.mGain);
    band(33, b1, 768);
    // As the unit sends it: the single parameters do not go back to it.
    Send(mRelay, cCompressor::P_SC_PARAMETRIC, payload, mUnit->GetHandle());
    std::vector<UWORD> methods;
    for (const sReceived &r : bands->Received())
        methods.push_back(r.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{cCompressor::P_SC_BYPASSED, cCompressor::P_SC_BAND_GAIN + 1}));
    EXPECT_EQ(mRelay->GetBandGain(1), 768);
}

TEST_F(CompressorIntermediate, AStereoPairMirrorsTheLeftCompressorToTheRight)
{
    StartRelay(true);
    ClientSends(cCompressor::P_TYPE, cBytes().U8(COMP_TYPE_OPTO));
    ClientSends(cCompressor::P_THRESHOLD, cBytes().U16(GainToUWORD(-3000)));
    ClientSends(cCompressor::P_ATTACK_STATE, cBytes().U8(1));
    EXPECT_EQ(mRight->GetCompressType(), ULONG(COMP_TYPE_OPTO));
    EXPECT_EQ(mRight->Field(cCompressor::F_THRESHOLD), -3000);
    EXPECT_EQ(mRight->Field(cCompressor::F_ATTACK_STATE), 1);

    // Side-chain changes reach the right unit inside the left unit's records.
    ClientSends(cCompressor::P_SC_BYPASSED, cBytes().U8(0));
    ClientSends(cCompressor::P_SC_BAND_GAIN + 1, cBytes().U16(GainToUWORD(-640)));
    EXPECT_FALSE(mUnit->GetSideChain().IsBypassed());
    EXPECT_FALSE(mRight->GetSideChain().IsBypassed());
    EXPECT_EQ(mRight->GetSideChain().GetBand(1).mGain, -640);
}

// An Amp76 keeps its side chain bypassed whatever a client sends: the relay
// and a new client of it see the filter bypassed, not what the client sent.
TEST_F(CompressorIntermediate, AnAmp76sForcedSideChainBypassReachesTheRelay)
{
    StartRelay(false);
    ClientSends(cCompressor::P_TYPE, cBytes().U8(COMP_TYPE_AMP76));
    ClientSends(cCompressor::P_SC_BYPASSED, {1});
    ASSERT_TRUE(mUnit->GetSideChain().IsBypassed());
    ASSERT_EQ(mRelay->GetCached(cCompressor::P_SC_BYPASSED), 1);

    ClientSends(cCompressor::P_SC_BYPASSED, {0});
    EXPECT_TRUE(mUnit->GetSideChain().IsBypassed());
    EXPECT_EQ(mRelay->GetCached(cCompressor::P_SC_BYPASSED), 1);
    EXPECT_EQ(Synced(cCompressor::P_SC_BYPASSED), (std::vector<UBYTE>{1}));

    // The whole record with the filter in.
    cProbe *records = Listener("side-chain record probe");
    Link(NAME, cCompressor::P_SC_PARAMETRIC, records->GetName(), cCompressor::P_SC_PARAMETRIC, true);
    const auto synced = records->ReceivedWithMethod(cCompressor::P_SC_PARAMETRIC);
    ASSERT_FALSE(synced.empty());
    std::vector<UBYTE> record = synced.front().mPayload;
    ASSERT_EQ(record.size(), size_t(cCompressor::SIDE_CHAIN_RECORD_LENGTH));
    record[0] = 0;
    ClientSends(cCompressor::P_SC_PARAMETRIC, record);
    EXPECT_TRUE(mUnit->GetSideChain().IsBypassed());
    EXPECT_EQ(mRelay->GetCached(cCompressor::P_SC_BYPASSED), 1);
    EXPECT_EQ(Synced(cCompressor::P_SC_BYPASSED), (std::vector<UBYTE>{1}));
}

// A model the unit does not have, and a soft knee on a model without one,
// are passed on as they came, and then the unit tells what it keeps: the
// relay that sent them and its new clients end with the unit's values.
TEST_F(CompressorIntermediate, AModelOrKneeTheUnitDoesNotTakeIsNotKeptByTheRelay)
{
    StartRelay(false);
    ClientSends(cCompressor::P_TYPE, cBytes().U8(COMP_TYPE_OPTO));
    ASSERT_EQ(mRelay->GetCached(cCompressor::P_TYPE), COMP_TYPE_OPTO);

    ClientSends(cCompressor::P_TYPE, cBytes().U8(10));
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_OPTO));
    EXPECT_EQ(mRelay->GetCached(cCompressor::P_TYPE), COMP_TYPE_OPTO);
    EXPECT_EQ(Synced(cCompressor::P_TYPE), (std::vector<UBYTE>{COMP_TYPE_OPTO}));
    // The opto model's make-up range, not the one of a model 10.
    EXPECT_EQ(Synced(cCompressor::P_MAKEUP_RANGE), (std::vector<UBYTE>{0x6E, 0x00, 0x92, 0x00, 0}));

    ClientSends(cCompressor::P_KNEE, {1});
    EXPECT_EQ(mUnit->Field(cCompressor::F_SOFT_KNEE), 0);
    EXPECT_EQ(mRelay->GetCached(cCompressor::P_KNEE), 0);
    EXPECT_EQ(Synced(cCompressor::P_KNEE), (std::vector<UBYTE>{0}));
}

// A switch byte above 1 from a client goes on as it came, but a screen that
// links to the relay later is told 0 or 1: the relay keeps the four switches
// as switches. The switch is on already, so the unit, which changes
// nothing, tells the relay nothing that would put its cache right.
TEST_F(CompressorIntermediate, ANewClientIsToldASwitchAsZeroOrOne)
{
    StartRelay(false);
    cProbe *passedOn = Listener("switch listener");
    Link(RELAY, cCompressor::P_ENABLE, "switch listener", cCompressor::P_ENABLE);
    const struct
    {
        const char *mName;
        UWORD mParameter;
        UBYTE mSent;
        UBYTE mSynced;
    } cases[] = {
        {"compressor in 2", cCompressor::P_ENABLE, 2, 1},
        {"compressor in 0", cCompressor::P_ENABLE, 0, 0},
        {"soft knee 7", cCompressor::P_KNEE, 7, 1},
        {"detector 0x80", cCompressor::P_BRUVIK_DETECTOR, 0x80, 1},
        {"parallel 2", cCompressor::P_PARALLEL, 2, 1},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ClientSends(c.mParameter, {1});
        passedOn->Clear();
        ClientSends(c.mParameter, {c.mSent});
        EXPECT_EQ(Synced(c.mParameter), (std::vector<UBYTE>{c.mSynced}));
        if (c.mParameter == cCompressor::P_ENABLE)
        {
            const auto heard = passedOn->ReceivedWithMethod(cCompressor::P_ENABLE);
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.front().mPayload, (std::vector<UBYTE>{c.mSent})) << "passed on as it came";
        }
    }
}
