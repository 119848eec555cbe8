// Tap tempo keys against stand-ins of the rack's global tap tempo, one FX
// manager and the surface's metering repeater, with a clock the test moves.
#include "SoftKeyRig.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/SoftControls/TapTempoSoftControl.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

namespace TapTempoSoftKeysTestDetail
{
using namespace SoftKeyRig;
namespace FX = FXManagerProtocol;
using tWrites = std::vector<std::vector<UBYTE>>;
using cTap = cTapTempoSoftControl;

// Splits a word into its payload bytes, high byte first: 500 is 0x01F4 and becomes {0x01, 0xF4}.
std::vector<UBYTE> Word(UWORD word) { return {UBYTE(word >> 8), UBYTE(word)}; }

constexpr UWORD GLOBAL_TAP_METER = 0x1C9A;
constexpr UWORD UNIT_1_LEFT_TAP_METER = 0x1769;
constexpr UWORD UNIT_1_RIGHT_TAP_METER = 0x176A;
constexpr UWORD DELAY_PROGRAM = 6; // 1/16 ms words, 5 to 680 ms
constexpr UWORD LOCKABLE_PROGRAM = 34;
// The tests report this word for both the link state and the lock state when they are off, and 1
// when they are on.
constexpr UWORD NOT_LINKED = 0x8000;

struct sTapRig : cSoftKeyRig
{
    sTapRig()
    {
        cSyscallPollLocker lock;
        mGlobal = std::make_unique<cEchoRack>(Rack(FX::TAP_TEMPO_NAME).c_str(), FX::TAP_TEMPO_NUMBER_OF_PARAMETERS);
        mUnit = std::make_unique<cEchoRack>(Rack("FX Manager 01").c_str(), FX::NUMBER_OF_PARAMETERS);
        // This name has no rack prefix: it must equal the one the base rig passes to the helpers.
        mMeters = std::make_unique<cEchoRack>("Metering Repeater", 0x0E00);
    }
    ~sTapRig()
    {
        // Runs before the base destructor. The keys go first, while the objects they link to and
        // the clock they read still exist; the base then finds its key map empty.
        cSyscallPollLocker lock;
        mKeys.clear();
        mGlobal.reset();
        mUnit.reset();
        mMeters.reset();
    }
    // Both controls of key `index`, measuring with the rig's clock.
    sKey &BuildTap(const cTapTempoSoftSetting &setting, UWORD index)
    {
        {
            cSyscallPollLocker lock;
            sKey &key = mKeys[index];
            // A rebuilt key gets the same names again, so the old controls are released before the
            // new ones are made.
            key.mSwitch.reset();
            key.mLED.reset();
            // The clock reads mNow through the rig's pointer at each call, so a control must not
            // outlive the rig.
            const auto clock = [this] { return mNow; };
            char name[cSoftControl::NAME_SIZE];
            cSoftControl::MakeName(name, "Test", false, index, SOFT_FUNCTION_TAP_TEMPO);
            // Made directly and not by the factory as in Build, so that the clock can be passed
            // in.
            key.mSwitch = MakeNetObject<cTap>(name, setting, index, false, nullptr, mHelpers.get(), clock);
            cSoftControl::MakeName(name, "Test", true, index, SOFT_FUNCTION_TAP_TEMPO);
            key.mLED = MakeNetObject<cTap>(name, setting, index, true, &mLEDs, mHelpers.get(), clock);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        return mKeys[index];
    }
    // A press of key `index` at `ms` on the clock.
    void TapAt(UWORD index, qint64 ms)
    {
        {
            // The lock is released before Press, which takes it itself and then settles. Press and
            // release both happen at this same time.
            cSyscallPollLocker lock;
            mNow = ms;
        }
        Press(index);
    }
    void SetProgram(UWORD type)
    {
        // The unit holds the type, so this works before or after a key is built: a later key gets
        // it with its sync.
        mUnit->Set(FX::P_PROGRAM_TYPE, Word(type));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void SetMeter(UWORD parameter, UWORD word)
    {
        mMeters->Set(parameter, Word(word));
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Dispatch lock: the clock is read on the dispatch thread.
    qint64 mNow = 0;
    std::unique_ptr<cEchoRack> mGlobal;
    std::unique_ptr<cEchoRack> mUnit;
    std::unique_ptr<cEchoRack> mMeters;
};
} // namespace TapTempoSoftKeysTestDetail

TEST(TapTempoSoftKeys, AGlobalKeySendsTheIntervalBetweenTwoPressesWithinTheGlobalRange)
{
    using namespace TapTempoSoftKeysTestDetail;
    sTapRig rig;
    // The setting takes global or unit, the FX unit counted from 0, left or right side, and the
    // colour.
    rig.BuildTap(cTapTempoSoftSetting(true, 0, true, RGB_LED_YELLOW), 0);
    // Written leaves the record in place, so the list grows through the test and each expectation
    // covers the earlier presses too.
    const auto sent = [&] { return rig.mGlobal->Written(FX::P_TAP_GLOBAL_MS); };
    rig.TapAt(0, 10000);
    EXPECT_TRUE(sent().empty()) << "the first press only stores the time";
    rig.TapAt(0, 10500);
    EXPECT_EQ(sent(), (tWrites{Word(500)}));
    rig.TapAt(0, 14500); // 4 s: beyond the range
    EXPECT_EQ(sent().size(), 1u);
    rig.TapAt(0, 14900); // measured from the press ignored
    EXPECT_EQ(sent(), (tWrites{Word(500), Word(400)}));
    // 17900 - 14900 = 3000, which is over 2700 but not over 2700 x 1.2 = 3240, so 2700 is sent.
    rig.TapAt(0, 17900); // 3000: within 20 % over 2700
    EXPECT_EQ(sent().back(), Word(2700));
    rig.TapAt(0, 21140); // 3240: the edge of the 20 %
    EXPECT_EQ(sent().back(), Word(2700));
    EXPECT_EQ(sent().size(), 4u);
    // 24440 - 21140 = 3300 is past 3240 and sends nothing, but its time is kept. The next press is
    // 4 ms later and is refused, yet it too becomes the start for the 5 ms that is sent.
    rig.TapAt(0, 24440); // 3300
    rig.TapAt(0, 24444); // 4: below 5
    rig.TapAt(0, 24449); // 5
    EXPECT_EQ(sent(), (tWrites{Word(500), Word(400), Word(2700), Word(2700), Word(5)}));
    // Nothing went to any FX unit, and the LED control sends nothing.
    EXPECT_EQ(rig.mUnit->ParameterWrites(), 0u);
    EXPECT_EQ(rig.mGlobal->ParameterWrites(), 5u);
}

TEST(TapTempoSoftKeys, AGlobalKeysLEDIsLitWhileTheGlobalMeterReadsZero)
{
    using namespace TapTempoSoftKeysTestDetail;
    sTapRig rig;
    rig.BuildTap(cTapTempoSoftSetting(true, 0, true, RGB_LED_YELLOW), 0);
    // Only the LED control links to the meter; the switch control has no use for it.
    EXPECT_EQ(rig.mMeters->Listeners(GLOBAL_TAP_METER), 1);
    rig.SetMeter(GLOBAL_TAP_METER, 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
    rig.SetMeter(GLOBAL_TAP_METER, 0x8000);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    rig.SetMeter(GLOBAL_TAP_METER, 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
    // The FX units' tap meters are not the global key's.
    rig.SetMeter(UNIT_1_LEFT_TAP_METER, 0x8000);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
}

// Program 6 takes 1/16 ms words with the top bit flipped: 250 ms is
// (250 x 16) XOR 0x8000.
TEST(TapTempoSoftKeys, AUnitKeySendsOnItsSideUntilTheUnitReportsItsDelaysLinked)
{
    using namespace TapTempoSoftKeysTestDetail;
    sTapRig rig;
    const UWORD left = cFXTapUtility::GetTapDelayParameter(DELAY_PROGRAM, 0, true);
    const UWORD right = cFXTapUtility::GetTapDelayParameter(DELAY_PROGRAM, 0, false);
    const UWORD linked = cFXTapUtility::GetTapDelayLinkedParameter(DELAY_PROGRAM, 0);
    ASSERT_NE(left, right);
    ASSERT_NE(linked, 0);
    // Held before the key is built, so its first sync already says that the delays are separate.
    rig.mUnit->Set(linked, Word(NOT_LINKED));
    rig.SetProgram(DELAY_PROGRAM);
    rig.BuildTap(cTapTempoSoftSetting(false, 0, false, RGB_LED_GREEN), 0);
    // Both controls follow the program, as it decides their other links. The link state matters
    // only to the switch control, hence one listener below.
    EXPECT_EQ(rig.mUnit->Listeners(FX::P_PROGRAM_TYPE), 2);
    EXPECT_EQ(rig.mUnit->Listeners(linked), 1);
    rig.TapAt(0, 1000);
    rig.TapAt(0, 1250);
    // 250 x 16 = 4000 = 0x0FA0, and with the top bit flipped 0x8FA0. The key was built for the
    // right side, so left gets nothing.
    EXPECT_EQ(rig.mUnit->Written(right), (tWrites{Word(0x8FA0)}));
    EXPECT_TRUE(rig.mUnit->Written(left).empty());
    rig.mUnit->Set(linked, Word(1));
    ASSERT_TRUE(cCoreRunner::Settle());
    // 1500 - 1250 is 250 ms again: the change of link state kept the last tap. Once linked, the
    // right side key writes the left parameter.
    rig.TapAt(0, 1500);
    EXPECT_EQ(rig.mUnit->Written(left), (tWrites{Word(0x8FA0)}));
    // 680 ms is the program's longest; 20 % more is taken as it.
    rig.TapAt(0, 1500 + 816);
    // 816 is exactly 680 x 1.2, so 680 is sent: 680 x 16 = 0x2A80, flipped to 0xAA80. One
    // millisecond more, at 817, sends nothing.
    EXPECT_EQ(rig.mUnit->Written(left).back(), Word(UWORD((680 << 4) ^ 0x8000)));
    rig.TapAt(0, 1500 + 816 + 817);
    EXPECT_EQ(rig.mUnit->Written(left).size(), 2u);
    EXPECT_TRUE(rig.mGlobal->Written(FX::P_TAP_GLOBAL_MS).empty());
}

TEST(TapTempoSoftKeys, AUnitKeyLockedToGlobalSendsTheGlobalTempo)
{
    using namespace TapTempoSoftKeysTestDetail;
    sTapRig rig;
    const UWORD locked = cFXTapUtility::GetTapDelayLockedToGlobalParameter(LOCKABLE_PROGRAM, 0);
    ASSERT_NE(locked, 0);
    rig.mUnit->Set(locked, Word(1));
    rig.SetProgram(LOCKABLE_PROGRAM);
    rig.BuildTap(cTapTempoSoftSetting(false, 0, true, RGB_LED_GREEN), 0);
    rig.TapAt(0, 100);
    rig.TapAt(0, 600);
    // The global parameter takes plain milliseconds, so 600 - 100 goes out as 500 without the
    // scaling a unit's program may need.
    EXPECT_EQ(rig.mGlobal->Written(FX::P_TAP_GLOBAL_MS), (tWrites{Word(500)}));
    rig.mUnit->Set(locked, Word(NOT_LINKED));
    ASSERT_TRUE(cCoreRunner::Settle());
    // 1000 - 600 = 400: the tap made while locked still counts after the unlock. It now goes to
    // the unit's left delay, which in this program takes plain milliseconds.
    rig.TapAt(0, 1000);
    EXPECT_EQ(rig.mGlobal->Written(FX::P_TAP_GLOBAL_MS).size(), 1u);
    EXPECT_EQ(rig.mUnit->Written(cFXTapUtility::GetTapDelayParameter(LOCKABLE_PROGRAM, 0, true)),
              (tWrites{Word(400)}));
}

// Type 0 has no tap delay: until the unit reports its program a press is
// ignored, and a change of program starts a new measurement.
TEST(TapTempoSoftKeys, AUnitKeyWaitsForAProgramAndForgetsItsTapWhenTheProgramChanges)
{
    using namespace TapTempoSoftKeysTestDetail;
    sTapRig rig;
    const UWORD right = cFXTapUtility::GetTapDelayParameter(DELAY_PROGRAM, 0, false);
    const UWORD linked = cFXTapUtility::GetTapDelayLinkedParameter(DELAY_PROGRAM, 0);
    rig.BuildTap(cTapTempoSoftSetting(false, 0, false, RGB_LED_GREEN), 0);
    rig.TapAt(0, 0);
    rig.TapAt(0, 250);
    rig.SetProgram(DELAY_PROGRAM);
    EXPECT_EQ(rig.mUnit->Listeners(linked), 1);
    EXPECT_EQ(rig.mMeters->Listeners(UNIT_1_RIGHT_TAP_METER), 1);
    // Had the press at 250 been stored, this one would send 50 ms, which is within the program's
    // range. It only starts the measurement, and the press at 550 completes it.
    rig.TapAt(0, 300);
    EXPECT_TRUE(rig.mUnit->Written(right).empty()) << "a press before the program was measured from";
    rig.TapAt(0, 550);
    EXPECT_EQ(rig.mUnit->Written(right), (tWrites{Word(0x8FA0)}));
    // Away and back: the links go and come again, the last tap is gone.
    rig.SetProgram(0);
    // Program 0 has no tap delay, so the switch control drops its link state and the LED control
    // its meter.
    EXPECT_EQ(rig.mUnit->Listeners(linked), 0);
    EXPECT_EQ(rig.mMeters->Listeners(UNIT_1_RIGHT_TAP_METER), 0);
    rig.TapAt(0, 800);
    rig.SetProgram(DELAY_PROGRAM);
    EXPECT_EQ(rig.mUnit->Listeners(linked), 1);
    EXPECT_EQ(rig.mMeters->Listeners(UNIT_1_RIGHT_TAP_METER), 1);
    // Measured from 550 this would be 500 ms, and from 800 it would be 250 ms. Both are in range,
    // so an unchanged count proves that neither tap was kept.
    rig.TapAt(0, 1050);
    EXPECT_EQ(rig.mUnit->Written(right).size(), 1u);
    rig.TapAt(0, 1300);
    EXPECT_EQ(rig.mUnit->Written(right).size(), 2u);
}

// Lit between the meter's pulses: at or below -1536 (1/256 dB).
TEST(TapTempoSoftKeys, AUnitKeysLEDFollowsOnlyTheTapMeterOfItsSide)
{
    using namespace TapTempoSoftKeysTestDetail;
    for (bool leftSide : {true, false})
    {
        SCOPED_TRACE(leftSide ? "left" : "right");
        sTapRig rig;
        // Set before the key is built, so the program arrives with the sync and the meter links
        // exist when the test starts.
        rig.SetProgram(DELAY_PROGRAM);
        rig.BuildTap(cTapTempoSoftSetting(false, 0, leftSide, RGB_LED_MAGENTA), 0);
        const UWORD own = leftSide ? UNIT_1_LEFT_TAP_METER : UNIT_1_RIGHT_TAP_METER;
        const UWORD other = leftSide ? UNIT_1_RIGHT_TAP_METER : UNIT_1_LEFT_TAP_METER;
        EXPECT_EQ(rig.mMeters->Listeners(own), 1);
        // The LED control links to the meters of both sides, so the side has to be chosen when a
        // report comes in, not by the link.
        EXPECT_EQ(rig.mMeters->Listeners(other), 1);
        // -3000 is well below the limit and would light the LED if the wrong side were used. The
        // empty record shows that no colour was given at all.
        rig.SetMeter(other, GainToUWORD(-3000));
        EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
        // -1536 / 256 = -6 dB. The limit itself still lights the LED, and one step above it,
        // -1535, puts it out.
        rig.SetMeter(own, GainToUWORD(-1536));
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_MAGENTA);
        rig.SetMeter(own, GainToUWORD(-1535));
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
        // This is the raw word 0, not GainToUWORD(0). It counts as below the limit, so the LED
        // lights.
        rig.SetMeter(own, 0); // off
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_MAGENTA);
        // A change of program puts the LED out.
        rig.SetProgram(0);
        // The meter still holds the word that lit the LED, so the change of program itself must
        // put it out.
        EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    }
}

TEST(TapTempoSoftKeys, AKeyOfAnFXUnitBeyondTheSixteenDoesNothingUnlessGlobal)
{
    using namespace TapTempoSoftKeysTestDetail;
    for (bool global : {false, true})
    {
        SCOPED_TRACE(global ? "global" : "unit");
        sTapRig rig;
        {
            cTraceCollector traces;
            // Units count from 0, with unit 0 being FX Manager 01, so 16 is the first number out
            // of range.
            rig.BuildTap(cTapTempoSoftSetting(global, 16, true, RGB_LED_GREEN), 0);
            // One trace from each of the two controls. A global key does not use its unit number
            // and reports nothing.
            EXPECT_EQ(traces.Count(QStringLiteral("FXUnit 16 is not valid")), global ? 0 : 2);
        }
        // Presses at 1000, 1300 and 1600 make two intervals of 300 ms.
        for (int i = 0; i < 3; ++i)
            rig.TapAt(0, 1000 + 300 * i);
        const tWrites expected = global ? tWrites{Word(300), Word(300)} : tWrites{};
        EXPECT_EQ(rig.mGlobal->Written(FX::P_TAP_GLOBAL_MS), expected);
        EXPECT_EQ(rig.mUnit->ParameterWrites(), 0u);
        EXPECT_EQ(rig.mUnit->Listeners(FX::P_PROGRAM_TYPE), 0);
        // A program sent to it links nothing.
        ASSERT_TRUE(cCoreRunner::Post(rig.mKeys[0].mLED->GetHandle(), cTap::P_PROGRAM_TYPE, Word(DELAY_PROGRAM)));
        ASSERT_TRUE(cCoreRunner::Post(rig.mKeys[0].mSwitch->GetHandle(), cTap::P_PROGRAM_TYPE, Word(DELAY_PROGRAM)));
        // The range includes both tap meters of unit 1 (0x1769 and 0x176A) but not the global one
        // at 0x1C9A, so a global key's own link does not disturb the check.
        for (UWORD p = 0x1760; p < 0x1780; ++p)
            EXPECT_EQ(rig.mMeters->Listeners(p), 0) << p;
    }
}

TEST(TapTempoSoftKeys, ShortReportsAreRefusedAndChangeNothing)
{
    using namespace TapTempoSoftKeysTestDetail;
    sTapRig rig;
    rig.SetProgram(DELAY_PROGRAM);
    sKey &key = rig.BuildTap(cTapTempoSoftSetting(false, 0, false, RGB_LED_GREEN), 0);
    // Programs and meters are words, so fewer than two bytes must be refused with one trace each.
    // These go to the LED control; the link and lock states below go to the switch control, which
    // uses them.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(key.mLED->GetHandle(),
                                                          {{"empty program", cTap::P_PROGRAM_TYPE, {}},
                                                           {"one-byte program", cTap::P_PROGRAM_TYPE, {0}},
                                                           {"one-byte meter", cTap::P_RIGHT_METER, {0}},
                                                           {"one-byte global meter", cTap::P_GLOBAL_METER, {0}}}));
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(key.mSwitch->GetHandle(),
                                                          {{"one-byte link state", cTap::P_LINKED, {1}},
                                                           {"empty lock state", cTap::P_LOCKED_TO_GLOBAL, {}}}));
    // A short meter report read as 0 would have lit the LED.
    EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
    EXPECT_EQ(rig.mMeters->Listeners(UNIT_1_RIGHT_TAP_METER), 1) << "the program was kept";
    rig.TapAt(0, 0);
    rig.TapAt(0, 250);
    // The write on the right side shows that the one-byte link state of 1 was not taken, or it
    // would have gone to the left. With no link state held by the unit, the key treats the delays
    // as separate.
    EXPECT_EQ(rig.mUnit->Written(cFXTapUtility::GetTapDelayParameter(DELAY_PROGRAM, 0, false)),
              (tWrites{Word(0x8FA0)}));
}
