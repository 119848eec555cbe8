// The multiband dynamics units on a core drained on the test thread: their
// defaults and informs, the range and crossover rules, the coefficient words
// of every kind of point, the temporary bypass timers, the copy to the right
// unit of a stereo pair, and the status.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "RirizOdu/Core/BiquadFunctions.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DynamicsUnit.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace ProcessingFixture;

namespace DynamicsUnitTest
{
constexpr UWORD P_TYPE = cDynamicsUnit::P_TYPE;
constexpr UWORD P_SOURCE = cDynamicsUnit::P_SIDE_CHAIN_SOURCE;
// Point p is set and told as method P_VALUE + p, and its range as P_RANGE + p. The value methods
// end where the range methods begin, which ToldPoints uses to tell them apart.
constexpr UWORD P_VALUE = cDynamicsUnit::P_POINT_VALUE;
constexpr UWORD P_RANGE = cDynamicsUnit::P_POINT_RANGE;
// This is 1.0 in the processor's fixed-point format with 28 fractional bits: 2^28 = 268435456.
constexpr ULONG ONE = 0x10000000;

// Word offsets within a unit's block.
constexpr int THRESHOLD = 0x10;
// Offsets from the threshold to the EQ words are for band 0, and the band is added: the ratio of
// band 3 is at 0x20 + 3 = 0x23. The words from ALL_BANDS_OUT to STEREO_LINK exist once per unit.
constexpr int KNEE_A1 = 0x18;
constexpr int RATIO = 0x20;
constexpr int WET = 0x34;
constexpr int DRY = 0x38;
constexpr int EQ_BELOW = 0x50;
constexpr int EQ_ABOVE = 0x54;
constexpr int ALL_BANDS_OUT = 0xA4;
// BYPASS and PROCESSING are complements: a bypassed unit has 1.0 and 0, a working one 0 and 1.0.
constexpr int BYPASS = 0xBA;
constexpr int PROCESSING = 0xBB;
constexpr int STEREO_LINK = 0xBC;
constexpr int FIRST_CROSSOVER = 0x68;

// Truncates toward zero and drops the low four bits, as the unit's words do. The signed step in
// between is needed because converting a negative double straight to unsigned is undefined.
// Example: -0.96 * 2^28 = -257698037.76 becomes 0xF0A3D70B and then 0xF0A3D700.
ULONG Cleared(double x) { return ULONG(SLONG(std::trunc(x))) & ~0xFu; }
} // namespace DynamicsUnitTest

using namespace DynamicsUnitTest;

// The usual cycle is: Start a unit, change it by message, run a Tick, then compare the words from
// Commands() and the messages at the unit's client. Commands() hands over what was written since
// the last call, so tests also call it just to discard earlier writes.
class DynamicsUnit : public cProcessingTest
{
protected:
    cDynamicsUnit *Create(int number)
    {
        cSyscallPollLocker lock;
        // The number is zero-based but the name counts from 1: unit 0 is "Dynamics Unit 1". Links
        // are requested by this name.
        const std::string name = "Dynamics Unit " + std::to_string(number + 1);
        return Own(new cDynamicsUnit(number, name.c_str(), &mDyn, nullptr, *mStorage));
    }
    // A unit past its start-up writes, with a listener on every parameter.
    cDynamicsUnit *Start(int number = 0, const std::string &listener = "client")
    {
        cDynamicsUnit *unit = Create(number);
        cProbe *client = Listener(listener.c_str());
        // Each parameter is linked to the same method number at the listener, so a received method
        // tells directly which parameter changed.
        for (UWORD p = 0x1000; p < 0x1000 + cDynamicsUnit::NUMBER_OF_PARAMETERS; ++p)
        {
            cSyscallPollLocker lock;
            RequestParameterLink(unit->GetName(), p, listener, p, false, false);
        }
        // Drain carries out the links, the tick writes what start-up left pending, and then both
        // the writes and the messages are thrown away. What is seen afterwards was caused by the
        // test itself.
        Drain();
        Tick();
        Commands();
        client->Clear();
        mClients[unit] = client;
        return unit;
    }
    // The last word written at a unit's offset among `commands` (0xDEAD when none).
    static ULONG WordAt(const std::vector<sFDSPCommand> &commands, int unit, int offset)
    {
        // A word may be written more than once, and the last write counts. The marker 0xDEAD
        // cannot pass for an expected word, as those have their low four bits clear.
        const auto found = At(commands, UWORD(256 * unit + offset));
        return found.empty() ? 0xDEADu : found.back().front();
    }
    // A zeroed store: the next unit starts from its defaults.
    void FreshStorage()
    {
        // The unit built on the old store must be deleted before this call, which is why the case
        // loops end with Delete.
        mStorage.reset(new cNonVolatileStorageManager(mDir.filePath("Audio Core SRAM"), 0x40000, true, true));
    }
    void SetPoint(cDynamicsUnit *unit, int point, UWORD code)
    {
        // Goes through the message path, so range limits and informs apply as they would for a
        // remote client.
        Send(unit, UWORD(P_VALUE + point), cBytes().U16(code));
    }
    // The point codes a listener was told, in order.
    std::vector<std::pair<int, UWORD>> ToldPoints(cDynamicsUnit *unit)
    {
        // Take empties the client's list, so a second call returns just what came after the first.
        std::vector<std::pair<int, UWORD>> told;
        for (const sReceived &r : mClients[unit]->Take())
            if (r.mMethod >= P_VALUE && r.mMethod < P_RANGE)
                told.emplace_back(r.mMethod - P_VALUE, r.Word(0));
        return told;
    }

    cFPGADynProc mDyn{&mFDSP};
    std::map<cDynamicsUnit *, cProbe *> mClients;
    // Numbers the listener names, so that links, which go by name, reach the listener of the
    // current case.
    int mCase = 0;
};

TEST_F(DynamicsUnit, DefaultsInformTypeSourceAndEveryPointOnceRangeFirst)
{
    cDynamicsUnit *unit = Start();
    {
        cSyscallPollLocker lock;
        unit->LoadDefaults();
    }
    Drain();
    const auto received = mClients[unit]->Take();
    // Type and source come first, then a range and a value for each of the 60 points: 2 + 2 * 60 =
    // 122 messages.
    ASSERT_EQ(received.size(), 2u + 120u);
    EXPECT_EQ(received[0].mMethod, P_TYPE);
    EXPECT_EQ(received[0].mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(received[1].mMethod, P_SOURCE);
    // The 18 bytes are eight self-key flags (four compressor bands, four EQ bands), eight wide-key
    // flags in the same order, the strip type and the strip number. By default all bands key
    // themselves and none is wide.
    EXPECT_EQ(received[1].mPayload,
              (std::vector<UBYTE>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int p = 0; p < 60; ++p)
    {
        SCOPED_TRACE(p);
        // Point p has its range at index 2 + 2p and its value right behind it; point 59 ends the
        // list at 120 and 121. With the range first, a client knows the limits when the value
        // arrives.
        const sReceived &range = received[size_t(2 + 2 * p)];
        const sReceived &value = received[size_t(3 + 2 * p)];
        const sPravelParamTypeRecord &record = cDynamicsProgramDefines::GetParameterTypeForParamPoint(p);
        EXPECT_EQ(range.mMethod, P_RANGE + p);
        EXPECT_EQ(range.mPayload, cBytes().U16(record.mMinimum).U16(record.mMaximum).U8(0).Get());
        EXPECT_EQ(value.mMethod, P_VALUE + p);
        EXPECT_EQ(value.Word(0), cDynamicsProgramDefines::GetDefaultValueForParamPoint(0, p));
    }
    // The ticks write the words and tell nobody anything more.
    Tick();
    Tick();
    EXPECT_TRUE(mClients[unit]->Take().empty());
}

TEST_F(DynamicsUnit, AFreshStoreGetsTheDefaultsAndAnIntactOneKeepsItsCodes)
{
    cDynamicsUnit *unit = Start();
    SetPoint(unit, 1, 0x7F00);
    EXPECT_EQ(unit->GetPoint(1), 0x7F00);
    // The unit goes before its store is replaced, since it was built on that store.
    Delete(unit);
    mStorage = NewStorage();
    cDynamicsUnit *again = Create(0);
    EXPECT_EQ(again->GetPoint(1), 0x7F00);
    // 10699 is the default of point 17 and stands for 20 Hz. Point 1 keeping its set code beside
    // it shows that the stored state was taken over.
    EXPECT_EQ(again->GetPoint(17), 10699);
    // Everything is written again on the first tick.
    Tick();
    // Threshold codes count 1/32 dB from 0x8000, so 0x7F00 is 256 steps down, or -8 dB. The
    // formula works in 1/256 dB: -8 * 256, less a fixed 7690, divided by 20 * 256 for the power of
    // ten. The natural logarithm is then scaled by 1/16 and 2^28.
    EXPECT_EQ(WordAt(Commands(), 0, THRESHOLD), Cleared(std::log(std::pow(10.0, (-8 * 256 - 7690) / 5120.0)) *
                                                         0.0625 * 268435456.0));
}

TEST_F(DynamicsUnit, PointsAreHeldInRangeAndTheCrossoversApart)
{
    struct sCase
    {
        const char *mName;
        SLONG mType;
        std::vector<std::pair<int, UWORD>> mBefore; // set quietly first
        int mPoint;
        UWORD mCode;
        std::vector<std::pair<int, double>> mHertz; // crossover, expected Hz (1% apart)
        std::vector<std::pair<int, UWORD>> mCodes;  // exact codes
        std::vector<int> mToldAtOnce;               // neighbours told at once
    };
    const UWORD f358 = cDynamicsUnit::CodeFromFrequency(358.0);
    const UWORD f6k = cDynamicsUnit::CodeFromFrequency(6000.0);
    // Neighbouring crossovers keep a ratio of about 2.414. Asking for 10 kHz on Freq 1 pushes Freq
    // 3 to its top of 18000 Hz, which leaves 18000 / 2.414 = 7456 for Freq 2 and about 3089 for
    // Freq 1, so the request itself is cut back. Type 1 applies the ratio directly between points
    // 17 and 19. A threshold stops at 0x8240, which is 576 / 32 = 18 dB above zero.
    const sCase cases[] = {
        {"type 0: Freq 1 to 10 kHz pushes both up",
         0,
         {{18, f358}, {19, f6k}},
         17,
         cDynamicsUnit::CodeFromFrequency(10000.0),
         {{17, 3085.0}, {18, 7452.0}, {19, 18000.0}},
         {{19, 55921}},
         {19, 18}},
        {"type 0: Freq 3 to 100 Hz pushes both down",
         0,
         {},
         19,
         cDynamicsUnit::CodeFromFrequency(100.0),
         {{17, 20.0}, {18, 48.28}, {19, 116.5}},
         {{17, 10699}},
         {18}},
        {"type 1: Freq 1 past Freq 3 pushes it", 1, {}, 17, cDynamicsUnit::CodeFromFrequency(5000.0),
         {{17, 5000.0}, {19, 12070.0}}, {}, {19}},
        {"type 1: band 2 in is forced out", 1, {}, 7, 0x8010, {}, {{7, 0x8000}}, {}},
        {"type 0: band 2 in stays in", 0, {{7, 0x8000}}, 7, 0x8010, {}, {{7, 0x8010}}, {}},
        {"threshold above its range", 0, {}, 1, 0x9000, {}, {{1, 0x8240}}, {}},
        {"cut/boost above its range", 0, {}, 40, 500, {}, {{40, 108}}, {}},
        {"attack below its range", 0, {}, 23, 0x0100, {}, {{23, 0x39A7}}, {}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        FreshStorage();
        cDynamicsUnit *unit = Start(0, "watcher " + std::to_string(++mCase));
        {
            cSyscallPollLocker lock;
            // The type and the starting points are set by direct calls, so none of them passes
            // through the message handler whose limits and informs are being checked.
            unit->SetRHSTypeFromLHS(c.mType);
            for (const auto &before : c.mBefore)
                unit->SetPoint(before.first, before.second);
        }
        // Flushes what the preparation left pending; without this, its informs could be counted as
        // neighbours told by the real change.
        Tick();
        mClients[unit]->Clear();
        SetPoint(unit, c.mPoint, c.mCode);
        for (const auto &hertz : c.mHertz)
            EXPECT_NEAR(cDynamicsUnit::FrequencyFromCode(unit->GetPoint(hertz.first)), hertz.second,
                        hertz.second * 0.01)
                << "point " << hertz.first;
        for (const auto &code : c.mCodes)
            EXPECT_EQ(unit->GetPoint(code.first), code.second) << "point " << code.first;
        // The changed point's own message is kept apart from those of its neighbours, whose order
        // is compared too: pushing upwards tells 19 before 18.
        std::vector<int> told;
        UWORD echoed = 0;
        for (const auto &point : ToldPoints(unit))
            if (point.first != c.mPoint)
                told.push_back(point.first);
            else
                echoed = point.second;
        EXPECT_EQ(told, c.mToldAtOnce);
        // The listeners hear the code the unit kept.
        EXPECT_EQ(echoed, unit->GetPoint(c.mPoint));
        // The entry is erased with the unit, since the map is keyed by the unit's address and a
        // later unit may be given the same one.
        Delete(unit);
        mClients.erase(unit);
    }
}

TEST_F(DynamicsUnit, PointsBecomeTheirCoefficientWordsOnTheNextTick)
{
    const double twoTo28 = 268435456.0;
    struct sCase
    {
        const char *mName;
        std::vector<std::pair<int, UWORD>> mPoints;
        std::vector<std::pair<int, ULONG>> mWords; // offset, word
    };
    // Where a point is listed twice, the first code differs from the second, so the last one
    // counts as a change even if the unit already held it. Ratio words are 1/ratio - 1: 20:1 gives
    // -0.95, which in fixed point is 0xF0CCCCCD and with the low bits cleared 0xF0CCCCC0; 1:1
    // gives 0. A single band out passes its dry signal, but with all four out both wet and dry are
    // 0 and ALL_BANDS_OUT takes over.
    const sCase cases[] = {
        {"ratio 1:1", {{14, 0x8000}}, {{RATIO + 1, 0}}},
        {"ratio code 0x8340 is 20:1", {{13, 0x8340}}, {{RATIO, 0xF0CCCCC0}}},
        {"threshold 0 dB",
         {{4, 0x8001}, {4, 0x8000}},
         {{THRESHOLD + 3, Cleared(std::log(std::pow(10.0, -7690 / 5120.0)) * 0.0625 * twoTo28)}}},
        {"cut/boost 54 is flat", {{39, 53}, {39, 54}}, {{EQ_BELOW, 0}, {EQ_ABOVE, 0}}},
        {"cut/boost 0 below the threshold", {{40, 0}}, {{EQ_BELOW + 1, Cleared(-0.96 * twoTo28)}, {EQ_ABOVE + 1, 0}}},
        {"cut/boost 0 above the threshold",
         {{41, 0}, {49, 0x8010}},
         {{EQ_BELOW + 2, 0}, {EQ_ABOVE + 2, Cleared(0.96 * twoTo28)}}},
        {"soft knee", {{22, 0x8010}}, {{KNEE_A1, 0x0942CAD0}, {KNEE_A1 + 3, 0x0942CAD0}}},
        {"hard knee", {{22, 0x8010}, {22, 0x8000}}, {{KNEE_A1 + 2, ONE}}},
        {"band 1 out", {{6, 0x8000}}, {{WET + 1, 0}, {DRY + 1, ONE}, {ALL_BANDS_OUT, 0}}},
        {"all compressor bands out",
         {{5, 0x8000}, {6, 0x8000}, {7, 0x8000}, {8, 0x8000}},
         {{WET, 0}, {DRY, 0}, {WET + 3, 0}, {DRY + 3, 0}, {ALL_BANDS_OUT, ONE}}},
        {"band gain 0 dB", {{9, 0x8001}, {9, 0x8000}}, {{WET, ULONG(COEFF_LOOKUP.GetCoeffS3d24(0, false)) & ~0xFu}}},
        {"bypass", {{59, 0x8010}}, {{BYPASS, ONE}, {PROCESSING, 0}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        FreshStorage();
        cDynamicsUnit *unit = Start(0, "watcher " + std::to_string(++mCase));
        for (const auto &point : c.mPoints)
            SetPoint(unit, point.first, point.second);
        // A point message changes the unit's state but writes no words; they are collected for the
        // tick.
        const auto nothingYet = Commands();
        EXPECT_TRUE(nothingYet.empty());
        Tick();
        const auto commands = Commands();
        for (const auto &word : c.mWords)
            EXPECT_EQ(WordAt(commands, 0, word.first), word.second) << "offset 0x" << std::hex << word.first;
        Delete(unit);
        mClients.erase(unit);
    }
}

namespace DynamicsUnitTest
{
constexpr double DETECTOR_RATE = 24000.0;
// ln(10)/2/16/24000 by its bit pattern: the log-gain step of 10 dB a second.
constexpr double TEN_DB_STEP = 0x1.9267E9C9D7793p-19;

// The words a detector takes, as they reach the processor.
ULONG Smoothing(double seconds) { return Cleared((1.0 - std::exp(-1.0 / (DETECTOR_RATE * seconds))) * 268435456.0); }
// Decay is the factor kept per detector sample, and Smoothing is one minus it. For 5 ms there are
// 24000 * 0.005 = 120 samples, so Decay is exp(-1/120), about 0.9917, and Smoothing would be about
// 0.0083.
ULONG Decay(double seconds) { return Cleared(std::exp(-1.0 / (DETECTOR_RATE * seconds)) * 268435456.0); }
// Time codes are logarithmic: code 1 is one microsecond and the full range spans 11 decades.
// 0x5000 comes to about 2.7 ms and 0x8000 to about 316 ms.
double Seconds(UWORD code) { return 1e-6 * std::pow(10.0, (code - 1.0) * 11.0 / 65536.0); }
ULONG ExpCoefficient(UWORD code) { return Smoothing(Seconds(code)); }
// A linear release falls by a fixed log-gain step per sample, so a longer time means a smaller
// word, in inverse proportion.
ULONG LinearRelease(UWORD code) { return Cleared(TEN_DB_STEP / Seconds(code) * 268435456.0); }

// Offsets of the detector words (band added).
constexpr int MBC_PEAK_HOLD_DECAY = 0x04;
constexpr int MBC_RMS_ATTACK = 0x08;
constexpr int MBC_RMS_RELEASE = 0x0C;
constexpr int MBC_EXP_RELEASE = 0x24;
constexpr int MBC_ATTACK = 0x2C;
constexpr int MBC_LINEAR_RELEASE = 0x30;
constexpr int EQ_PEAK_HOLD_DECAY = 0x40;
constexpr int EQ_RMS_ATTACK = 0x44;
constexpr int EQ_RMS_RELEASE = 0x48;
constexpr int EQ_EXP_RELEASE = 0x58;
constexpr int EQ_ATTACK = 0x5C;

// The compressor mode is one point for all bands, while attack is 23 to 26, release 27 to 30 and
// the dynamic EQ release mode 51 to 54, one per band.
constexpr int POINT_MBC_TYPE = 21;
constexpr int POINT_MBC_ATTACK = 23;
constexpr int POINT_MBC_RELEASE = 27;
constexpr int POINT_DYN_EQ_RELEASE = 51;
constexpr UWORD ATTACK_CODE = 0x5000;
constexpr UWORD RELEASE_CODE = 0x8000;
// Stepped settings lie 16 codes apart: step 0 is 0x8000 and step 1 is 0x8010, the same two codes
// that the on/off points use.
UWORD StepCode(int step) { return UWORD(0x8000 + 16 * step); }
} // namespace DynamicsUnitTest

TEST_F(DynamicsUnit, EachDetectorModeWritesItsTimeConstantsPerBand)
{
    struct sWord
    {
        int mOffset;
        ULONG mWord[4]; // by band
    };
    struct sCase
    {
        const char *mName;
        int mPoint; // the mode's point (the first band's, for the dynamic EQ)
        int mStep;
        std::vector<sWord> mWords;
    };
    // The words that the attack and release codes give when the mode follows them. They show up in
    // the peak and RMS cases; the auto modes have times of their own.
    const ULONG E = ExpCoefficient(ATTACK_CODE);
    const ULONG R = ExpCoefficient(RELEASE_CODE);
    const ULONG L = LinearRelease(RELEASE_CODE);
    // Fills all four bands with one word and leaves the offset at 0 for at() to set, so that one
    // value can serve several offsets.
    auto same = [](ULONG w) { return sWord{0, {w, w, w, w}}; };
    auto at = [](int offset, sWord w) {
        w.mOffset = offset;
        return w;
    };
    const sWord hold = same(Decay(0.005));
    const sWord zero = same(0);
    // Peak and RMS differ in the release: peak writes the linear word and zeroes the exponential
    // one, RMS the other way round. A mode must also write the zeros of the words it does not use,
    // or a former mode's constants would stay active in the processor.
    const sCase cases[] = {
        {"peak",
         POINT_MBC_TYPE,
         0,
         {at(MBC_RMS_ATTACK, zero), at(MBC_RMS_RELEASE, zero), at(MBC_PEAK_HOLD_DECAY, hold),
          at(MBC_EXP_RELEASE, zero), at(MBC_LINEAR_RELEASE, same(L)), at(MBC_ATTACK, same(E))}},
        {"RMS",
         POINT_MBC_TYPE,
         1,
         {at(MBC_RMS_ATTACK, same(Smoothing(0.0042))), at(MBC_RMS_RELEASE, same(Smoothing(0.0047))),
          at(MBC_PEAK_HOLD_DECAY, hold), at(MBC_EXP_RELEASE, same(R)), at(MBC_LINEAR_RELEASE, zero),
          at(MBC_ATTACK, same(E))}},
        {"auto punch",
         POINT_MBC_TYPE,
         2,
         {at(MBC_RMS_ATTACK, same(Smoothing(0.002))), at(MBC_RMS_RELEASE, same(Smoothing(0.002))),
          at(MBC_PEAK_HOLD_DECAY, hold), at(MBC_EXP_RELEASE, same(Smoothing(0.1))), at(MBC_LINEAR_RELEASE, zero),
          at(MBC_ATTACK, same(Smoothing(0.001)))}},
        {"auto opto",
         POINT_MBC_TYPE,
         3,
         {at(MBC_RMS_ATTACK, same(Smoothing(0.0085))), at(MBC_RMS_RELEASE, same(Smoothing(0.0085))),
          at(MBC_PEAK_HOLD_DECAY, hold), at(MBC_EXP_RELEASE, same(Smoothing(0.3))), at(MBC_LINEAR_RELEASE, zero),
          at(MBC_ATTACK, same(Smoothing(0.007)))}},
        {"slow auto: LF, MF, MF, HF",
         POINT_MBC_TYPE,
         4,
         {at(MBC_RMS_ATTACK, zero), at(MBC_RMS_RELEASE, zero), at(MBC_PEAK_HOLD_DECAY, hold),
          {MBC_EXP_RELEASE, {Smoothing(1.0), Smoothing(0.5), Smoothing(0.5), Smoothing(0.3)}},
          at(MBC_LINEAR_RELEASE, zero),
          {MBC_ATTACK, {Smoothing(0.02), Smoothing(0.01), Smoothing(0.01), Smoothing(0.007)}}}},
        {"auto fast: LF, MF, MF, HF",
         POINT_MBC_TYPE,
         5,
         {at(MBC_RMS_ATTACK, zero), at(MBC_RMS_RELEASE, zero), at(MBC_PEAK_HOLD_DECAY, hold),
          {MBC_EXP_RELEASE, {Smoothing(0.3), Smoothing(0.15), Smoothing(0.15), Smoothing(0.1)}},
          at(MBC_LINEAR_RELEASE, zero),
          {MBC_ATTACK, {Smoothing(0.01), Smoothing(0.005), Smoothing(0.005), Smoothing(0.003)}}}},
        {"dynamic EQ standard: LF, LMF, HMF, HF",
         POINT_DYN_EQ_RELEASE,
         0,
         {at(EQ_RMS_ATTACK, same(Smoothing(0.0042))), at(EQ_RMS_RELEASE, same(Smoothing(0.0047))),
          at(EQ_PEAK_HOLD_DECAY, hold),
          {EQ_ATTACK, {Smoothing(0.04), Smoothing(0.025), Smoothing(0.015), Smoothing(0.015)}},
          {EQ_EXP_RELEASE, {Smoothing(1.0), Smoothing(0.7), Smoothing(0.5), Smoothing(0.3)}}}},
        {"dynamic EQ fast: LF, LMF, HMF, HF",
         POINT_DYN_EQ_RELEASE,
         1,
         {at(EQ_RMS_ATTACK, zero), at(EQ_RMS_RELEASE, zero),
          {EQ_PEAK_HOLD_DECAY, {Decay(0.005), Decay(0.004), Decay(0.002), Decay(0.001)}},
          {EQ_ATTACK, {Smoothing(0.012), Smoothing(0.012), Smoothing(0.007), Smoothing(0.003)}},
          {EQ_EXP_RELEASE, {Smoothing(0.2), Smoothing(0.15), Smoothing(0.1), Smoothing(0.1)}}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        FreshStorage();
        cDynamicsUnit *unit = Start(0, "detector watcher " + std::to_string(++mCase));
        // The EQ mode is set band by band at its own point; for the compressor the loop repeats
        // the same mode and adds the band's attack and release. The auto modes get those codes as
        // well, which proves that they ignore them.
        const bool equaliser = c.mPoint == POINT_DYN_EQ_RELEASE;
        for (int band = 0; band < 4; ++band)
        {
            const int point = c.mPoint + (equaliser ? band : 0);
            // Another mode first, so that the mode counts as changed
            // whatever the unit held.
            SetPoint(unit, point, StepCode(1 - c.mStep % 2));
            // The code just before was step 1 for an even mode and step 0 for an odd one, so it
            // differs from this step in each case.
            SetPoint(unit, point, StepCode(c.mStep));
            if (!equaliser)
            {
                SetPoint(unit, POINT_MBC_ATTACK + band, ATTACK_CODE);
                SetPoint(unit, POINT_MBC_RELEASE + band, RELEASE_CODE);
            }
        }
        Tick();
        const auto commands = Commands();
        for (const sWord &word : c.mWords)
            for (int band = 0; band < 4; ++band)
                EXPECT_EQ(WordAt(commands, 0, word.mOffset + band), word.mWord[band])
                    << "offset 0x" << std::hex << word.mOffset << " band " << band;
        Delete(unit);
        mClients.erase(unit);
    }
}

TEST_F(DynamicsUnit, TableIndexesOutsideTheirTablesAreClamped)
{
    // A right unit takes codes as its left sends them, unchecked: every
    // lookup still stays inside its table.
    EXPECT_EQ(cDynamicsUnit::MBCRatioWord(-3), 0);
    // Far beyond the table, the ratio stays at the word for 20:1.
    EXPECT_EQ(ULONG(cDynamicsUnit::MBCRatioWord(4000)) & ~0xFu, 0xF0CCCCC0u);
    // 108 is the last cut/boost code and gives 0.96. Anything above it falls back to -0.96 instead
    // of reading on.
    EXPECT_DOUBLE_EQ(cDynamicsUnit::DynEQRatio(109), -0.96);
    EXPECT_DOUBLE_EQ(cDynamicsUnit::DynEQRatio(60000), -0.96);
    EXPECT_DOUBLE_EQ(cDynamicsUnit::DynEQRatio(108), 0.96);
    EXPECT_DOUBLE_EQ(cDynamicsUnit::DynEQWidthQ(-1), 148 / 256.0);
    EXPECT_DOUBLE_EQ(cDynamicsUnit::DynEQWidthQ(2000), 3077 / 256.0);

    cDynamicsUnit *unit = Start();
    {
        cSyscallPollLocker lock;
        // This call stores the code as it comes, where a point message would first have been held
        // in range. It is therefore the way to get 0xFFFF as far as the table lookups.
        unit->SetRHSValueFromLHS(13, 0xFFFF);
        unit->SetRHSValueFromLHS(31, 0xFFFF);
        unit->SetRHSValueFromLHS(39, 0xFFFF);
        unit->SetRHSValueFromLHS(9, 0xFFFF);
        unit->SetRHSValueFromLHS(0, 0x0000);
    }
    Tick();
    const auto commands = Commands();
    // Gain codes are 10 to the dB and the lookup takes 1/256 dB, so 0xFFFF would ask for 32767 *
    // 25.6, about 838835. The index is held at 32767, and at -32767 on the low side.
    EXPECT_EQ(WordAt(commands, 0, WET), ULONG(COEFF_LOOKUP.GetCoeffS3d24(32767, false)) & ~0xFu);
    EXPECT_EQ(At(commands, 0xB9).back().front(), ULONG(COEFF_LOOKUP.GetCoeffS3d24(-32767, false)) & ~0xFu);
    EXPECT_EQ(WordAt(commands, 0, RATIO), 0xF0CCCCC0u);
    EXPECT_EQ(WordAt(commands, 0, EQ_BELOW), Cleared(-0.96 * 268435456.0));
}

TEST_F(DynamicsUnit, AllBandsOutHoldsEvenThroughATemporaryBandBypass)
{
    cDynamicsUnit *unit = Start();
    {
        cSyscallPollLocker lock;
        // Takes effect at once: the wet word of band 1 is already 0 before any tick.
        unit->SetTempMBCompBand1And2Bypass(true);
    }
    EXPECT_EQ(WordAt(Commands(), 0, WET + 1), 0u);
    for (int point = 5; point <= 8; ++point)
        SetPoint(unit, point, 0x8000);
    Tick();
    const auto commands = Commands();
    // A single band that is out has a dry word of 1.0. Here the dry words must be 0 as well, since
    // the signal goes through ALL_BANDS_OUT, and the running band bypass must not bring any of
    // them back.
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_EQ(WordAt(commands, 0, WET + band), 0u) << band;
        EXPECT_EQ(WordAt(commands, 0, DRY + band), 0u) << band;
    }
    EXPECT_EQ(WordAt(commands, 0, ALL_BANDS_OUT), ONE);
    EXPECT_TRUE(unit->AreAllCompressorBandsOut());
}

TEST_F(DynamicsUnit, TemporaryBypassLastsEighteenTicksAndTheCrossoversWaitEight)
{
    cDynamicsUnit *unit = Start();
    {
        cSyscallPollLocker lock;
        unit->SetTempBypass(true);
    }
    // The bypass is written by the call itself, without a tick, so the sound is covered before
    // anything else changes.
    auto first = Commands();
    EXPECT_EQ(WordAt(first, 0, BYPASS), ONE);
    EXPECT_EQ(WordAt(first, 0, PROCESSING), 0u);
    std::vector<int> crossoverTicks, bypassTicks;
    // Running on to tick 25 shows that the crossovers and the end of the bypass are each written
    // once and not repeated.
    for (int tick = 1; tick <= 25; ++tick)
    {
        Tick();
        const auto commands = Commands();
        if (!At(commands, FIRST_CROSSOVER).empty())
            crossoverTicks.push_back(tick);
        if (!At(commands, BYPASS).empty())
        {
            bypassTicks.push_back(tick);
            EXPECT_EQ(WordAt(commands, 0, BYPASS), 0u);
            EXPECT_EQ(WordAt(commands, 0, PROCESSING), ONE);
        }
    }
    // Eight ticks pass before the crossovers are written on the ninth, and eighteen before the
    // bypass ends on the nineteenth. The filters thus change well inside the bypassed time.
    EXPECT_EQ(crossoverTicks, std::vector<int>{9});
    EXPECT_EQ(bypassTicks, std::vector<int>{19});
    EXPECT_FALSE(unit->IsTempBypassActive());
}

TEST_F(DynamicsUnit, ASlopeChangeWithALowCrossoverBypassesTheLowBandsExceptTheFirstTime)
{
    // Freq 1 at 20 Hz: below the 200 Hz where a slope change clicks. The
    // start-up push counts as the first change and bypasses nothing.
    cDynamicsUnit *unit = Create(0);
    // Created without Start, whose own tick would have used up the first slope change before it
    // could be examined.
    Tick();
    EXPECT_FALSE(unit->IsTempBandBypassActive());
    EXPECT_FALSE(At(Commands(), FIRST_CROSSOVER).empty());

    // Point 20 is the crossover slope. This second change happens with Freq 1 at its 20 Hz
    // default, so it needs the band bypass.
    SetPoint(unit, 20, 0x8010);
    Tick();
    EXPECT_TRUE(unit->IsTempBandBypassActive());
    auto commands = Commands();
    // The new crossover words are held back while bands 0 and 1 fall silent, both wet and dry, on
    // this same tick.
    EXPECT_TRUE(At(commands, FIRST_CROSSOVER).empty());
    EXPECT_EQ(WordAt(commands, 0, WET), 0u);
    EXPECT_EQ(WordAt(commands, 0, DRY + 1), 0u);
    int crossovers = 0, bandsBack = 0;
    // Counting goes on from 2 because the tick above was the first. The delays match those of the
    // whole-unit bypass, counted from tick 1: 1 + 9 = 10 for the crossovers and 1 + 19 = 20 for
    // the bands.
    for (int tick = 2; tick <= 30 && !bandsBack; ++tick)
    {
        Tick();
        commands = Commands();
        if (!At(commands, FIRST_CROSSOVER).empty())
            crossovers = tick;
        if (!At(commands, WET).empty())
            bandsBack = tick;
    }
    EXPECT_EQ(crossovers, 10);
    EXPECT_EQ(bandsBack, 20);
    EXPECT_FALSE(unit->IsTempBandBypassActive());
}

TEST_F(DynamicsUnit, TheLeftOfAStereoPairCopiesEveryChangeToTheRight)
{
    cDynamicsUnit *left = Start(4, "left client");
    cDynamicsUnit *right = Start(5, "right client");
    {
        cSyscallPollLocker lock;
        // Pairing is set on each unit separately, and so is stereo mode below; neither call
        // reaches across to the partner.
        left->SetPairedUnit(right);
        right->SetPairedUnit(left);
        left->SetPairedUnit(right); // a second pairing is refused
        EXPECT_EQ(left->GetPairedUnit(), right);
        left->SetStereoMode(true);
        right->SetStereoMode(true);
    }
    auto commands = Commands();
    EXPECT_EQ(WordAt(commands, 4, STEREO_LINK), ONE);
    EXPECT_EQ(WordAt(commands, 5, STEREO_LINK), ONE);
    EXPECT_TRUE(left->IsLeftOfPair());
    EXPECT_TRUE(right->IsRightOfPair());
    // Lets any first copy from left to right finish, so that the right client's list then holds
    // just the change to come.
    Tick();
    Commands();
    mClients[right]->Clear();

    SetPoint(left, 13, 0x8340);
    // A right unit takes no settings of its own.
    SetPoint(right, 14, 0x8340);
    // The message to the right unit left its own code in place.
    EXPECT_EQ(right->GetPoint(14), 0x81A0);
    Tick();
    EXPECT_EQ(right->GetPoint(13), 0x8340);
    // The right unit tells its own listeners about the copied point, and about that point alone.
    EXPECT_EQ(ToldPoints(right), (std::vector<std::pair<int, UWORD>>{{13, 0x8340}}));
    commands = Commands();
    EXPECT_EQ(WordAt(commands, 4, RATIO), 0xF0CCCCC0u);
    EXPECT_EQ(WordAt(commands, 5, RATIO), 0xF0CCCCC0u);
    // The right unit's write comes first.
    EXPECT_EQ(commands.front().mAddress, 256 * 5 + RATIO);

    {
        cSyscallPollLocker lock;
        left->SetStereoMode(false);
    }
    // Leaving stereo mode writes the link word at once, again without a tick.
    EXPECT_EQ(WordAt(Commands(), 4, STEREO_LINK), 0u);
}

TEST_F(DynamicsUnit, StatusRoundTripsAndAShortOneIsDroppedWithATrace)
{
    cDynamicsUnit *unit = Start();
    SetPoint(unit, 2, 0x7F00);
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, mClients[unit]->GetHandle());
    const auto replies = mClients[unit]->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> status = replies[0].mPayload;
    // The status is 20 bytes of header and 60 big-endian codes: 20 + 2 * 60 = 140. Bytes 2 to 19
    // are the 18-byte side-chain source, so byte 2 is the first self-key flag and byte 10 the
    // first wide-key flag. Point p has its high byte at 20 + 2p.
    ASSERT_EQ(status.size(), 140u);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[2], 1);
    EXPECT_EQ(status[10], 0);
    EXPECT_EQ(status[20 + 2 * 2], 0x7F);

    // Another threshold and a short copy of it: the short one changes nothing.
    status[20 + 2 * 2] = 0x7E;
    // One byte short is enough for the status to be dropped as a whole: not even the points that
    // did arrive complete are taken over.
    std::vector<UBYTE> shortStatus(status.begin(), status.begin() + 139);
    testing::internal::CaptureStdout();
    Send(unit, M_ALL_SET_CURRENT_STORE, shortStatus);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("status too short"), std::string::npos) << trace;
    EXPECT_EQ(unit->GetPoint(2), 0x7F00);

    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(unit->GetPoint(2), 0x7E00);
    Tick();
    // 0x7E00 is 512 steps of 1/32 dB below zero, or -16 dB. Point 2 is the threshold of band 1,
    // hence offset 0x11.
    EXPECT_EQ(WordAt(Commands(), 0, THRESHOLD + 1),
              Cleared(std::log(std::pow(10.0, (-16 * 256 - 7690) / 5120.0)) * 0.0625 * 268435456.0));
}

// A library store asks for the status and takes only an answer that comes
// from the unit it asked, also after the unit has told its listeners of a
// change.
TEST_F(DynamicsUnit, TheStatusAnswerComesFromTheUnitAfterItsInforms)
{
    cDynamicsUnit *unit = Start();
    // Makes the unit send informs before it is asked for its status, so that a sender left over
    // from them would show in the reply.
    SetPoint(unit, 2, 0x7F00);
    mClients[unit]->Clear();
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, mClients[unit]->GetHandle());
    const auto replies = mClients[unit]->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mSource, unit->GetHandle());
}

// A listener linked after the unit has told a peer's status to the others
// hears of the link, and its first value, from the unit: it counts the unit
// among the objects it hears from, and tells it when it goes.
TEST_F(DynamicsUnit, ALaterLinkIsTakenAndSyncedFromTheUnitAfterItsInforms)
{
    cDynamicsUnit *unit = Start();
    cProbe *peer = Listener("peer");
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, mClients[unit]->GetHandle());
    std::vector<UBYTE> status = mClients[unit]->ReceivedWithMethod(M_REPLY_OK).back().mPayload;
    // Byte 24 is the high byte of point 2. The changed status comes from the peer, so while
    // telling the others the unit deals with a sender that is not itself.
    status[20 + 2 * 2] = 0x7E;
    Send(unit, cDynamicsUnit::P_STATUS, status, peer->GetHandle());

    cProbe *late = Listener("late");
    // The last argument asks for the current value along with the link; the 0x7E00 checked below
    // is that first value.
    Link(unit->GetName(), P_VALUE + 2, "late", P_VALUE + 2, true);
    const auto taken = late->ReceivedWithMethod(M_OBJECT_ADD_TO_DELETE_LIST);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].mSource, unit->GetHandle());
    {
        cSyscallPollLocker lock;
        // One link gives one reference; the connection is the one on which the add message
        // arrived.
        EXPECT_EQ(late->GetDeleteListRefCount(taken[0].mConnectionId, unit->GetHandle()), 1);
    }
    const auto synced = late->ReceivedWithMethod(P_VALUE + 2);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].Word(0), 0x7E00);
    EXPECT_EQ(synced[0].mSource, unit->GetHandle());
}

TEST_F(DynamicsUnit, ARecalledBypassToActiveChangeHoldsTheUnitInTemporaryBypass)
{
    cDynamicsUnit *unit = Start();
    SetPoint(unit, 59, 0x8010);
    Tick();
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, mClients[unit]->GetHandle());
    std::vector<UBYTE> status = mClients[unit]->ReceivedWithMethod(M_REPLY_OK).back().mPayload;
    // The low byte of point 59 is at 20 + 118 + 1 = 139, the last byte of the status. Clearing it
    // turns 0x8010 into 0x8000.
    status[20 + 2 * 59 + 1] = 0x00; // bypass off
    Commands();
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(unit->IsTempBypassActive());
    // The recalled setting says active, yet the word written is still bypass: the temporary bypass
    // covers the change of all the other settings and ends by its own tick count.
    EXPECT_EQ(WordAt(Commands(), 0, BYPASS), ONE);
}

TEST_F(DynamicsUnit, ATypeChangeForcesBandTwoAndAFourBandUnitCopiesBandOneIntoIt)
{
    cDynamicsUnit *unit = Start();
    Send(unit, P_TYPE, {1});
    EXPECT_EQ(unit->GetType(), 1);
    // A type 1 unit has no band 2, so its band-in point is forced to out, and the listeners are
    // told although nobody set that point.
    EXPECT_EQ(unit->GetPoint(7), 0x8000);
    auto told = ToldPoints(unit);
    EXPECT_NE(std::find(told.begin(), told.end(), std::make_pair(7, UWORD(0x8000))), told.end());

    SetPoint(unit, 10, 0x8050); // band 1 gain +8 dB
    SetPoint(unit, 2, 0x7F00);  // band 1 threshold -8 dB
    // Writes the band 1 settings first, and the client's list is then emptied, so the messages
    // found later come from the change of type.
    Tick();
    mClients[unit]->Clear();
    Send(unit, P_TYPE, {0});
    // Going back to type 0 fills the returning band 2 from band 1: gain point 10 to 11, threshold
    // 2 to 3 and band-in 6 to 7. Stale band 2 settings would otherwise become audible.
    EXPECT_EQ(unit->GetPoint(11), 0x8050);
    EXPECT_EQ(unit->GetPoint(3), 0x7F00);
    EXPECT_EQ(unit->GetPoint(7), 0x8010); // band 1's band-in, copied
    told = ToldPoints(unit);
    EXPECT_NE(std::find(told.begin(), told.end(), std::make_pair(11, UWORD(0x8050))), told.end());
    EXPECT_NE(std::find(told.begin(), told.end(), std::make_pair(3, UWORD(0x7F00))), told.end());
    // The type message went on to the listeners, and the words were written.
    Send(unit, P_TYPE, {0});
    // 0x8050 is 80 steps at 10 to the dB, so +8 dB, and the lookup index is 8 * 256 = 2048. No
    // tick is needed here: a type change writes its words while the message is handled.
    EXPECT_EQ(WordAt(Commands(), 0, WET + 2), ULONG(COEFF_LOOKUP.GetCoeffS3d24(2048, false)) & ~0xFu);
}

TEST_F(DynamicsUnit, AStatusParameterIsNotToldBackToItsSenderAndDefaultsComeOnRequest)
{
    cDynamicsUnit *unit = Start();
    cProbe *peer = Listener("peer");
    Link(unit->GetName(), P_VALUE + 2, "peer", P_VALUE + 2);
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, mClients[unit]->GetHandle());
    std::vector<UBYTE> status = mClients[unit]->ReceivedWithMethod(M_REPLY_OK).back().mPayload;
    status[20 + 2 * 2] = 0x7E;
    mClients[unit]->Clear();
    peer->Clear();
    Send(unit, cDynamicsUnit::P_STATUS, status, peer->GetHandle());
    EXPECT_EQ(unit->GetPoint(2), 0x7E00);
    // The peer is linked to this point like the client is, but as the sender of the status it
    // already has the value. The client does get it.
    EXPECT_TRUE(peer->ReceivedWithMethod(P_VALUE + 2).empty());
    EXPECT_EQ(mClients[unit]->ReceivedWithMethod(P_VALUE + 2).back().Word(0), 0x7E00);

    Send(unit, cDynamicsUnit::P_LOAD_DEFAULTS, {});
    EXPECT_EQ(unit->GetPoint(2), 0x8000);
}

TEST_F(DynamicsUnit, ARightUnitTakesNoSideChainSourceButPassesItOn)
{
    cDynamicsUnit *left = Start(2, "left client");
    cDynamicsUnit *right = Start(3, "right client");
    {
        cSyscallPollLocker lock;
        left->SetPairedUnit(right);
        right->SetPairedUnit(left);
        left->SetStereoMode(true);
        right->SetStereoMode(true);
    }
    // Finishes the first copy between the units, so the counts below are not disturbed by it.
    Tick();
    mClients[right]->Clear();
    std::vector<UBYTE> source(18, 0);
    source[16] = INPUT_CHANNEL;
    source[17] = 9;
    Send(right, P_SOURCE, source);
    // The right unit's source comes from its left partner, so the message changes nothing in it,
    // but its listeners still receive the message once.
    EXPECT_EQ(right->GetSideChainStripType(), NO_CHANNEL_STRIP);
    EXPECT_EQ(mClients[right]->ReceivedWithMethod(P_SOURCE).size(), 1u);

    // From the left unit it reaches both, the right one telling its own.
    mClients[right]->Clear();
    Send(left, P_SOURCE, source);
    EXPECT_EQ(left->GetSideChainStripType(), INPUT_CHANNEL);
    EXPECT_EQ(right->GetSideChainStripType(), INPUT_CHANNEL);
    EXPECT_EQ(right->GetSideChainNumber(), 9);
    // The 18 bytes sent had zeros in all self-key flags, and these travel to the right unit
    // together with the strip type and number.
    EXPECT_FALSE(right->GetFlag(cDynamicsUnit::FLAGS_MBC_SELF_KEY, 0));
    EXPECT_EQ(mClients[right]->ReceivedWithMethod(P_SOURCE).back().mPayload, source);
    // Keyed from outside: the key words follow the (clear) flags.
    EXPECT_EQ(WordAt(Commands(), 2, 0xBD), 0u);
}

// A key the unit cannot route is kept, from a message or a recalled status,
// and the unit keys itself; only an input past the rack's is refused, the
// unit keeping its source and taking the rest of the status.
TEST_F(DynamicsUnit, AnUnroutableKeyIsKeptAndSelfKeyedWhileAnInputPastTheRacksIsRefused)
{
    // Each case names a key, says whether the unit keeps it, and gives a threshold byte of its
    // own, which shows that the rest of the status was accepted.
    struct sCase
    {
        UBYTE mType, mNumber;
        bool mKept;
        UBYTE mThreshold; // band 1's, high byte
    };
    // The first two strip types are ones the unit does not route, yet they are kept. The last is a
    // routable type with a number beyond the inputs, and the unit holds on to its former source.
    const sCase cases[] = {{0x63, 0, true, 0x7B}, {40, 3, true, 0x7C}, {INPUT_CHANNEL, 200, false, 0x7D}};
    cDynamicsUnit *unit = Start(6);
    cProbe *client = mClients[unit];
    cProbe *peer = Listener("peer");
    Link(unit->GetName(), P_SOURCE, "peer", P_SOURCE);
    std::vector<UBYTE> input(18, 0);
    input[16] = INPUT_CHANNEL;
    input[17] = 9;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mType));
        std::vector<UBYTE> source(18, 0);
        source[16] = c.mType;
        source[17] = c.mNumber;
        // What the unit must hold afterwards: the new source if it is kept, otherwise input 9,
        // which is set before each of the two attempts.
        const std::vector<UBYTE> held = c.mKept ? source : input;

        // From a message: relayed when kept; an unroutable key keys the unit itself.
        Send(unit, P_SOURCE, input);
        Commands();
        peer->Clear();
        testing::internal::CaptureStdout();
        Send(unit, P_SOURCE, source, client->GetHandle());
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(unit->GetSideChainStripType(), held[16]);
        EXPECT_EQ(unit->GetSideChainNumber(), held[17]);
        EXPECT_EQ(peer->ReceivedWithMethod(P_SOURCE).size(), c.mKept ? 1u : 0u);
        if (c.mKept)
        {
            EXPECT_NE(trace.find("Unhandled eChannelStripType: " + std::to_string(c.mType)), std::string::npos)
                << trace;
            EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
            // The self-key flags in the message were all 0, yet the key word is 1.0: with no route
            // for the key, the unit falls back on its own signal.
            EXPECT_EQ(WordAt(Commands(), 6, 0xBD), 0x10000000u);
        }

        // From a recalled status: band 1's threshold moves, and the key is the case's.
        Send(unit, P_SOURCE, input);
        client->Clear();
        Send(unit, M_ALL_GET_CURRENT_STORE, {}, client->GetHandle());
        ASSERT_EQ(client->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
        std::vector<UBYTE> status = client->ReceivedWithMethod(M_REPLY_OK)[0].mPayload;
        ASSERT_EQ(status.size(), 140u);
        client->Clear();
        status[20 + 2 * 2] = c.mThreshold;
        // The source takes bytes 2 to 19 of the status, so the key under test travels with an
        // otherwise valid state.
        std::copy(source.begin(), source.end(), status.begin() + 2);
        testing::internal::CaptureStdout();
        Send(unit, M_ALL_SET_CURRENT_STORE, status);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(unit->GetPoint(2), UWORD(c.mThreshold << 8));
        EXPECT_EQ(unit->GetSideChainStripType(), held[16]);
        EXPECT_EQ(unit->GetSideChainNumber(), held[17]);
        ASSERT_EQ(client->ReceivedWithMethod(cDynamicsUnit::P_STATUS).size(), 1u);
        const std::vector<UBYTE> told = client->ReceivedWithMethod(cDynamicsUnit::P_STATUS)[0].mPayload;
        ASSERT_EQ(told.size(), 140u);
        // The status told to the listeners carries what the unit holds, not what was sent: for the
        // refused input, these bytes are still those of input 9.
        EXPECT_EQ(std::vector<UBYTE>(told.begin() + 2, told.begin() + 20), held);
        ASSERT_FALSE(client->ReceivedWithMethod(P_SOURCE).empty());
        EXPECT_EQ(client->ReceivedWithMethod(P_SOURCE).back().mPayload, held);
    }
}

// The key side: crossover sections, dynamic-EQ key filters and the notices.
namespace DynamicsUnitTest
{
// Section s starts at 197 + 5s. The six sections end at 226, right before the EQ key filters,
// whose bands are also five words apart.
constexpr int KEY_CROSSOVER = 197; // sections 0 to 5, five words apart
constexpr int KEY_FILTER = 227;    // dynamic-EQ bands 0 to 3
// Five-word filter packets with a single coefficient set: 1.0 lets the signal through unchanged,
// and 0xF0000000 in the same place is -1.0, which inverts it.
const std::vector<ULONG> PASS_THROUGH = {0x00000001, 0, 0x10000000, 0, 0};
const std::vector<ULONG> INVERTED = {0x00000001, 0, 0xF0000000, 0, 0};

// Turns the five coefficients of a designed filter into the packet the unit should write, so that
// expected and written words pass through the same rounding.
std::vector<ULONG> Designed(const double c[5])
{
    return ProcessingFixture::Packet(ProcessingFixture::Word28(c[0]), ProcessingFixture::Word28(c[1]),
                                     ProcessingFixture::Word28(c[2]), ProcessingFixture::Word28(c[3]),
                                     ProcessingFixture::Word28(c[4]));
}

// An 18-byte side-chain source: self-keyed, with these wide-key flags.
std::vector<UBYTE> KeySource(std::initializer_list<int> wideCompressorBands, std::initializer_list<int> wideEqBands)
{
    std::vector<UBYTE> source(18, 0);
    for (int band = 0; band < 8; ++band)
        source[size_t(band)] = 1;
    for (int band : wideCompressorBands)
        source[size_t(8 + band)] = 1;
    for (int band : wideEqBands)
        source[size_t(12 + band)] = 1;
    return source;
}
} // namespace DynamicsUnitTest

TEST_F(DynamicsUnit, KeyCrossoversFollowTheSlopeAndAWideBandPassesThrough)
{
    cDynamicsUnit *unit = Start();
    const double T = 1.0 / 96000.0;
    for (UWORD slope : {UWORD(0x8000), UWORD(0x8010), UWORD(0x8020)})
    {
        SCOPED_TRACE(slope);
        SetPoint(unit, 20, slope);
        Commands();
        // A source message writes the key filters immediately, so the slope set just before, with
        // no tick in between, must already be in them.
        Send(unit, P_SOURCE, KeySource({3}, {}));
        const auto commands = Commands();
        const double f1 = ProcessingFixture::Hertz(unit->GetPoint(17));
        double low[5];
        // The lowest slope step is designed by LPRC, the two steeper ones by LPF with a Q of
        // 1/sqrt(2).
        if (slope == 0x8000)
            cBiquadFunctions::LPRC(f1, 1.0, T, 96000.0, low[0], low[1], low[2], low[3], low[4]);
        else
            cBiquadFunctions::LPF(0.707106781187, f1, 1.0, T, 96000.0, low[0], low[1], low[2], low[3], low[4]);
        ASSERT_EQ(At(commands, KEY_CROSSOVER).size(), 1u);
        EXPECT_EQ(At(commands, KEY_CROSSOVER).back(), Designed(low));
        // Band 3 is keyed wide; band 2's high-pass at f2 is not.
        EXPECT_EQ(At(commands, KEY_CROSSOVER + 25).back(), PASS_THROUGH);
        // Section 5 at +25 belongs to band 3 and section 3 at +15 to band 2, so a wide key on one
        // band leaves the filters of the other in place.
        EXPECT_NE(At(commands, KEY_CROSSOVER + 15).back(), PASS_THROUGH);
    }
}

TEST_F(DynamicsUnit, AThreeBandUnitLeavesTheMiddleKeySectionsAlone)
{
    cDynamicsUnit *unit = Start();
    Send(unit, P_TYPE, {1});
    // The tick and the Commands() call clear away what the type change wrote, leaving just the
    // sections caused by the source message.
    Tick();
    Commands();
    Send(unit, P_SOURCE, KeySource({}, {}));
    const auto commands = Commands();
    for (int section : {0, 1, 2, 5})
        EXPECT_EQ(At(commands, UWORD(KEY_CROSSOVER + 5 * section)).size(), 1u) << section;
    // Sections 3 and 4, at +15 and +20, serve the middle band that a type 1 unit lacks, so they
    // get no write at all, not even a pass-through.
    EXPECT_TRUE(At(commands, KEY_CROSSOVER + 15).empty());
    EXPECT_TRUE(At(commands, KEY_CROSSOVER + 20).empty());
}

TEST_F(DynamicsUnit, DynamicEQKeyFiltersAreAllPassesAndAWideBandIsInverted)
{
    cDynamicsUnit *unit = Start();
    const double T = 1.0 / 96000.0;
    SetPoint(unit, 31, 0x8000); // band 0 narrowest: low shelf shape
    SetPoint(unit, 32, 0x8000); // band 1 narrowest: band-pass, Q 148/256
    Tick();
    Commands();
    // Wide key on EQ band 2. The first list is for the compressor and stays empty, so the two
    // kinds of flag cannot be confused.
    Send(unit, P_SOURCE, KeySource({}, {2}));
    const auto commands = Commands();
    double c[5];
    cBiquadFunctions::AllpassLPF(ProcessingFixture::Hertz(unit->GetPoint(35)), 1.0, T, c[0], c[1], c[2], c[3], c[4]);
    EXPECT_EQ(At(commands, KEY_FILTER).back(), Designed(c));
    // Code 0x8000 is width step 0, the start of the Q table at 148/256 or about 0.58. Centre
    // frequencies are points 35 to 38, so band 1 uses 36, while band 0 above is shaped by
    // AllpassLPF and has no Q argument.
    cBiquadFunctions::AllpassBPF(148.0 / 256.0, ProcessingFixture::Hertz(unit->GetPoint(36)), 1.0, T, c[0], c[1], c[2],
                                 c[3], c[4]);
    EXPECT_EQ(At(commands, KEY_FILTER + 5).back(), Designed(c));
    EXPECT_EQ(At(commands, KEY_FILTER + 10).back(), INVERTED);
}

TEST_F(DynamicsUnit, AWholeNewStateIsAnnouncedAndUnimplementedWritesAreTracedAndPassedOn)
{
    cDynamicsUnit *unit = Start();
    Send(unit, M_ALL_GET_CURRENT_STORE, {}, mClients[unit]->GetHandle());
    const std::vector<UBYTE> status = mClients[unit]->ReceivedWithMethod(M_REPLY_OK).back().mPayload;
    mClients[unit]->Clear();
    Send(unit, M_ALL_SET_CURRENT_STORE, status);
    auto received = mClients[unit]->Take();
    ASSERT_FALSE(received.empty());
    // The empty notice has to come before anything else, so that listeners know a whole new state
    // follows.
    EXPECT_EQ(received.front().mMethod, cDynamicsUnit::P_NEW_STATE_NOTICE);
    EXPECT_TRUE(received.front().mPayload.empty());
    const auto whole = std::find_if(received.begin(), received.end(),
                                    [](const sReceived &r) { return r.mMethod == cDynamicsUnit::P_STATUS; });
    ASSERT_NE(whole, received.end());
    // Sending a unit its own status back must reproduce it byte for byte: nothing may be altered
    // by range checks on the way.
    EXPECT_EQ(whole->mPayload, status);

    cProbe *writer = Listener("writer");
    testing::internal::CaptureStdout();
    Send(unit, cDynamicsUnit::P_NOT_IMPLEMENTED, {1, 2, 3}, writer->GetHandle());
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Dynamics Unit 0 control parameters setting - NYI"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Method: 3, Length: 3"), std::string::npos) << trace;
    // Although the unit does nothing with this parameter, it forwards it once to the linked
    // client.
    EXPECT_EQ(mClients[unit]->ReceivedWithMethod(cDynamicsUnit::P_NOT_IMPLEMENTED).size(), 1u);
}
