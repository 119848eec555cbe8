// The key, layer key, LED, meter and multi-function encoder drivers, read
// as their net objects read them, with keys pressed on a simulated panel.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/SwitchLED/QVTMultiContinuousControllerDriver.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include <algorithm>
#include <map>
#include <vector>

namespace SwitchLEDDriversTest
{
// Checks the drivers mostly by calling them directly under the lock, without waiting for ticks, so
// a test decides exactly how many reads a key gets. Key tests change the simulated panel, read the
// key and then look at its value and LED. Meter tests feed levels to a driver and compare its
// counts, or the board's LED bytes, with results worked out separately. The layer key test needs
// real ticks, because it counts the messages a listener receives. The encoder test replaces the
// rotary board with a fake that hands out waiting deltas.
class SwitchLEDDrivers : public testing::Test
{
protected:
    cCoreRunner mCore;
    cSwitchLEDBoardFixture mFixture{UNIT_TYPE_V6200};

    // Reads the key `count` times, as its net object's ticks do.
    UBYTE Read(const std::string &name, int count = 1)
    {
        // Returns only the last read's value. Results of the earlier reads are dropped, and a
        // count of 0 gives 0 without touching the key.
        cSyscallPollLocker lock;
        UBYTE value = 0;
        for (int i = 0; i < count; ++i)
            value = mFixture.Key(name).ReadSwitch();
        return value;
    }
    bool State(const std::string &name)
    {
        // Asks for the stored state without calling ReadSwitch, so checking it does not use up one
        // of the reads a test is counting.
        cSyscallPollLocker lock;
        return mFixture.Key(name).GetState();
    }
    void Write(const std::string &name, UBYTE value)
    {
        cSyscallPollLocker lock;
        mFixture.Key(name).WriteSwitch(value);
    }
};

TEST_F(SwitchLEDDrivers, ALatchingKeyHeldForTenReadsTogglesOnce)
{
    const std::string pad = SurfaceObjectNames::PAD_SWITCH;
    ASSERT_TRUE(mFixture.Panel().Press(pad));
    // An even number of reads makes the check tell: a key that toggled on each of the ten reads
    // would end at 0, while one toggle leaves 1.
    EXPECT_EQ(Read(pad, 10), 1);
    EXPECT_TRUE(mFixture.Panel().IsLit(pad));
    ASSERT_TRUE(mFixture.Panel().Release(pad));
    // Reading the key while it is up shows that a release does not toggle it, and lets the next
    // press count as a new one.
    EXPECT_EQ(Read(pad, 3), 1);
    ASSERT_TRUE(mFixture.Panel().Press(pad));
    EXPECT_EQ(Read(pad), 0);
    EXPECT_FALSE(mFixture.Panel().IsLit(pad));
}

TEST_F(SwitchLEDDrivers, ARadioKeyThatIsOnStaysOnWhenPressed)
{
    const std::string view = SurfaceObjectNames::ViewSwitch(2);
    Write(view, 1);
    mFixture.Panel().Press(view);
    EXPECT_EQ(Read(view, 2), 1);
    mFixture.Panel().Release(view);
    // The value does not matter here; the read lets the driver see the release before the next
    // press.
    Read(view);
    Write(view, 0);
    EXPECT_FALSE(mFixture.Panel().IsLit(view));
    mFixture.Panel().Press(view);
    EXPECT_EQ(Read(view), 1);
}

TEST_F(SwitchLEDDrivers, ThePhantomPowerKeyTogglesOnlyAfterTwentyFiveHeldReads)
{
    const std::string phantom = SurfaceObjectNames::SWITCH_48V;
    mFixture.Panel().Press(phantom);
    EXPECT_EQ(Read(phantom), 0);     // the read that finds the press
    EXPECT_EQ(Read(phantom, 24), 0); // 24 held reads
    // The read that finds the press is not counted as held, so the toggle comes on read 1 + 24 + 1
    // = 26 after the press.
    EXPECT_EQ(Read(phantom), 1);     // the 25th
    EXPECT_EQ(Read(phantom, 40), 1); // held on: no second toggle
    // Released early, the next press starts its count again.
    mFixture.Panel().Release(phantom);
    Read(phantom);
    mFixture.Panel().Press(phantom);
    // One read finds this press and 19 count as held, so the release comes before the toggle.
    Read(phantom, 20);
    mFixture.Panel().Release(phantom);
    Read(phantom);
    mFixture.Panel().Press(phantom);
    // One finding read and 24 held reads leave the state at 1, and the next read is the 25th held
    // one and turns it off. Had the 19 earlier held reads been kept, the toggle would have come on
    // the sixth held read, inside this call.
    EXPECT_EQ(Read(phantom, 25), 1);
    EXPECT_EQ(Read(phantom), 0);
}

TEST_F(SwitchLEDDrivers, ADisabledKeyKeepsItsStateAndWritesLeaveItsLEDDark)
{
    const std::string pad = SurfaceObjectNames::PAD_SWITCH;
    {
        cSyscallPollLocker lock;
        mFixture.Key(pad).SetEnabled(false);
    }
    mFixture.Panel().Press(pad);
    EXPECT_EQ(Read(pad, 3), 0);
    Write(pad, 1);
    // A write to a disabled key still changes its state; only the LED is held back.
    EXPECT_TRUE(State(pad));
    EXPECT_FALSE(mFixture.Panel().IsLit(pad));
    mFixture.Panel().Release(pad);
    EXPECT_EQ(Read(pad), 1);
    {
        cSyscallPollLocker lock;
        mFixture.Key(pad).SetEnabled(true);
    }
    // Enabling the key lights the LED from the stored state, with no new write.
    EXPECT_TRUE(mFixture.Panel().IsLit(pad));
}

TEST_F(SwitchLEDDrivers, MomentaryKeysFollowThePressAndInvertedLEDsLightWhileOff)
{
    const std::string meters = SurfaceObjectNames::METERS_SWITCH;
    mFixture.Panel().Press(meters);
    EXPECT_EQ(Read(meters, 2), 1);
    mFixture.Panel().Release(meters);
    EXPECT_EQ(Read(meters), 0);

    for (const char *name :
         {SurfaceObjectNames::HPF_IN_SWITCH, SurfaceObjectNames::LPF_IN_SWITCH, SurfaceObjectNames::PEQ_IN_SWITCH})
    {
        // State and LED are opposite on these three keys: writing 1 darkens the LED, and a press
        // that turns the key on does the same.
        Write(name, 1);
        EXPECT_FALSE(mFixture.Panel().IsLit(name)) << name;
        Write(name, 0);
        EXPECT_TRUE(mFixture.Panel().IsLit(name)) << name;
        mFixture.Panel().Press(name);
        EXPECT_EQ(Read(name), 1) << name;
        EXPECT_FALSE(mFixture.Panel().IsLit(name)) << name;
        mFixture.Panel().Release(name);
        Read(name);
    }

    // A latching key made momentary while on and held goes off once released.
    const std::string go = SurfaceObjectNames::GO_SWITCH;
    mFixture.Panel().Press(go);
    EXPECT_EQ(Read(go), 1);
    {
        cSyscallPollLocker lock;
        // The mode changes while the key is down. It stays on until the release, where a latching
        // key would have kept its 1.
        mFixture.Key(go).SetLatching(false, true);
    }
    EXPECT_EQ(Read(go), 1);
    mFixture.Panel().Release(go);
    EXPECT_EQ(Read(go), 0);
}

TEST_F(SwitchLEDDrivers, ALayerKeyPressedWhileOnIsSentAgain)
{
    constexpr const char *LISTENER = "Layer Key Listener";
    const std::string layer = SurfaceObjectNames::FaderBankLayerSwitch(2, 3);
    std::unique_ptr<cListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cListener>(LISTENER, 1);
        ASSERT_TRUE(RequestParameterLink(layer, 0x1000, LISTENER, 0x1000, false, false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(cCoreRunner::Tick());
    // Clears what the link's setup may have sent, since the counts below start from here.
    listener->Clear();
    mFixture.Panel().Press(layer);
    ASSERT_TRUE(cCoreRunner::Tick());
    mFixture.Panel().Release(layer);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    // The key's own report (its bank's radio group may echo it).
    const std::vector<sReceived> first = listener->ReceivedWithMethod(0x1000);
    // Only a non-empty result is asked for, because the number of echoes is not fixed; each
    // message that did come must hold 1.
    ASSERT_FALSE(first.empty());
    for (const sReceived &record : first)
        EXPECT_EQ(record.mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(mFixture.Panel().IsLit(layer));
    // Pressed again while on: 1 once more; a plain key would say nothing.
    mFixture.Panel().Press(layer);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> second = listener->ReceivedWithMethod(0x1000);
    // The listener is not cleared between the presses, so this total includes the first press's
    // messages. One more means the second press was reported exactly once.
    ASSERT_EQ(second.size(), first.size() + 1);
    EXPECT_EQ(second.back().mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(State(layer), true);
    {
        // The listener goes under the lock and before the fixture is torn down.
        cSyscallPollLocker lock;
        listener.reset();
    }
}

TEST_F(SwitchLEDDrivers, MeterValuesLightTheirBarsAndPeakLEDs)
{
    struct sCase
    {
        SWORD mValue;
        UBYTE mLit;
        UBYTE mPeak;
    };
    // The fourth value is -14847, one above the third, and that single step takes the bar from 0
    // to 1 LED. At -600 and 30000 the bar is full with 21 LEDs but the peak LED is 0, because a
    // held level at or above PEAK_LIMIT shows no peak.
    const sCase cases[] = {{-4608, 14, 14}, {-600, 21, 0}, {-14848, 0, 0}, {-10239 - 4608, 1, 1}, {30000, 21, 0}};
    cSyscallPollLocker lock;
    cSwitchLEDUSBDriver &board = mFixture.Board();
    cSurfaceMeterDisplayDriver *meter = board.FindMeter(SurfaceObjectNames::ChannelMeter(3));
    ASSERT_NE(meter, nullptr);
    const std::vector<UBYTE> before(board.GetImage(), board.GetImage() + cSwitchLEDUSBDriver::LED_BYTES);
    board.GetImage()[board.GetMeterIndex(2) + 1] = 0x00; // so a needless write would show
    // This level leaves the bar as dark as it already is, so the driver should write nothing and
    // the planted 0x00 should survive. Meter names count from 1 and indexes from 0, so
    // ChannelMeter(3) goes with index 2.
    meter->NewMeterValueLog(-32767, -32767);
    EXPECT_EQ(board.GetImage()[board.GetMeterIndex(2) + 1], 0x00);
    // Puts the real byte back so that the cases below start from the image the driver last wrote.
    board.GetImage()[board.GetMeterIndex(2) + 1] = before[size_t(board.GetMeterIndex(2) + 1)];
    for (const sCase &c : cases)
    {
        // The same value serves as level and held level, so below the peak limit the peak LED is
        // the top lit one.
        meter->NewMeterValueLog(c.mValue, c.mValue);
        EXPECT_EQ(meter->GetLitLEDs(), c.mLit) << c.mValue;
        EXPECT_EQ(meter->GetPeakLED(), c.mPeak) << c.mValue;
    }
}

// A gain-reduction ladder shows each reduction as it comes, rising or
// falling: its meter object has no ballistics.
TEST_F(SwitchLEDDrivers, AGainReductionLadderFollowsEveryReductionAtOnce)
{
    cSyscallPollLocker lock;
    cSwitchLEDUSBDriver &board = mFixture.Board();
    cChannelGRMeterDisplay *ladder = board.GetGRMeter(2);
    ASSERT_NE(ladder, nullptr);
    cMeterNet *net = ladder->GetMeterNet();
    ASSERT_NE(net, nullptr);
    // This copy is carried from one value to the next and written through the board's own
    // SetGRMeterLEDs, so the comparison also catches a change to LEDs outside this ladder.
    std::vector<UBYTE> expected(board.GetImage(), board.GetImage() + cSwitchLEDUSBDriver::IMAGE_SIZE);
    // The values jump up and down so that a ladder that fell back slowly would be caught. The last
    // two sit on either side of the first step: -256 lights nothing and -257 lights one LED.
    for (SWORD value : {SWORD(-5121), SWORD(0), SWORD(-2049), SWORD(-32767), SWORD(-256), SWORD(-257)})
    {
        cJTNetMessage message;
        message.mMethod = cMeterNet::M_METER_VALUE_LOG;
        // Two bytes for the value at offset 0 and one for the flag at offset 2.
        message.SetLength(3);
        message.SetDataBufferSWORD(value, 0);
        message.SetDataBufferUBYTE(0, 2); // no jump asked for
        net->EntrypointMessage(message);
        board.SetGRMeterLEDs(2, cChannelGRMeterDisplay::GetNumberOfLEDs(value, false), expected.data());
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + cSwitchLEDUSBDriver::LED_BYTES,
                               board.GetImage()))
            << value;
    }
}

// Every gain, on both bars (a full-size strip's and a compact strip's):
// the LEDs lit are the thresholds below the gain, at the bounds of each
// threshold and between them.
TEST(SwitchLEDMeterCounts, EveryGainLightsTheThresholdsBelowIt)
{
    cCoreRunner core;
    const struct
    {
        eUnitType mType;
        const SWORD *mThresholds;
        int mCount;
    } bars[] = {{UNIT_TYPE_V6200, cSurfaceMeterDisplayDriver::METER_LOOKUP, cSwitchLEDUSBDriver::FULL_SIZE_METER_LEDS},
                {UNIT_TYPE_L1800, cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL,
                 cSwitchLEDUSBDriver::COMPACT_METER_LEDS}};
    for (const auto &bar : bars)
    {
        cSwitchLEDBoardFixture fixture(bar.mType);
        // Declared after the fixture, so it is released before the fixture's destructor takes its
        // own lock.
        cSyscallPollLocker lock;
        const cSurfaceMeterDisplayDriver *meter = fixture.Board().FindMeter(SurfaceObjectNames::ChannelMeter(1));
        ASSERT_NE(meter, nullptr);
        int wrong = 0;
        // The counter is an int because a SWORD could never pass 32767 and end the loop.
        for (int gain = -32768; gain <= 32767; ++gain)
        {
            int below = 0;
            // The comparison is strict: a gain equal to a threshold does not light that
            // threshold's LED.
            for (int i = 0; i < bar.mCount; ++i)
                below += bar.mThresholds[i] < gain ? 1 : 0;
            // Each mismatch is counted but only the first five are printed; the check after the
            // loop gives the total.
            if (meter->GetNumberOfLEDsforGain(SWORD(gain)) != below && ++wrong <= 5)
                ADD_FAILURE() << "gain " << gain << " of a " << bar.mCount << "-LED bar";
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Every level a meter is given, through its driver, lights what the
// board's own writes light for the LEDs the thresholds give, with the
// bar's offset, top and peak limit: on a full-size strip, a compact strip
// and a main meter. The held level runs through every value too, in
// another order. Every reduction lights its ladder as the board writes it.
TEST(SwitchLEDMeterCounts, EveryLevelThroughADriverWritesWhatTheBoardWrites)
{
    cCoreRunner core;
    // The reductions at which a ladder gains an LED, for the compact and the full-size model. A
    // value equal to a step counts: -2049 lights three of the four LEDs or four of the six.
    const SWORD fourSteps[] = {-257, -769, -1537, -3073};
    const SWORD sixSteps[] = {-257, -769, -1281, -2049, -4097, -5121};
    for (eUnitType type : {UNIT_TYPE_V6200, UNIT_TYPE_L1800})
    {
        cSwitchLEDBoardFixture fixture(type);
        cSyscallPollLocker lock;
        cSwitchLEDUSBDriver &board = fixture.Board();
        const UBYTE strips = board.GetNumberOfStrips();
        const bool compactModel = type == UNIT_TYPE_L1800;
        UBYTE *image = board.GetImage();
        std::vector<UBYTE> expected(image, image + cSwitchLEDUSBDriver::IMAGE_SIZE);
        int wrong = 0;
        auto compare = [&](const char *what, int value) {
            if (!std::equal(expected.begin(), expected.begin() + cSwitchLEDUSBDriver::LED_BYTES, image) &&
                ++wrong <= 5)
            {
                ADD_FAILURE() << what << " " << value << " on unit type " << int(type);
                // Takes over the actual bytes after a reported mismatch, so that one wrong write
                // is not reported again for each level that follows.
                std::copy(image, image + cSwitchLEDUSBDriver::IMAGE_SIZE, expected.begin());
            }
        };
        // Identifiers below the strip count belong to strip meters, and the main meters start at
        // that count. These two values therefore pick the first of each kind.
        for (UBYTE meterId : {UBYTE(0), strips})
        {
            cSurfaceMeterDisplayDriver *meter = meterId < strips ? board.GetStripMeter(0) : board.GetMainMeter(0);
            ASSERT_NE(meter, nullptr);
            // The main meter uses the full-size table on the compact model too.
            const bool compact = compactModel && meterId < strips;
            const SWORD *thresholds =
                compact ? cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL : cSurfaceMeterDisplayDriver::METER_LOOKUP;
            const int count =
                compact ? cSwitchLEDUSBDriver::COMPACT_METER_LEDS : cSwitchLEDUSBDriver::FULL_SIZE_METER_LEDS;
            auto below = [&](int gain) {
                int n = 0;
                for (int i = 0; i < count; ++i)
                    n += thresholds[i] < gain ? 1 : 0;
                return UBYTE(n);
            };
            UBYTE shownLit = meter->GetLitLEDs();
            UBYTE shownPeak = meter->GetPeakLED();
            for (int level = -32768; level <= 32767; ++level)
            {
                // XOR with a constant maps the 16-bit values one to one, so the held level takes
                // each value exactly once. Level 0 gives 10842 and level -32768 gives -21926.
                const SWORD held = SWORD(level ^ 0x2A5A);
                // The sum is made in int and capped at 32767, because a high level plus the offset
                // would wrap to a negative number in 16 bits and darken a full bar.
                const UBYTE lit = below(std::min(level + cSurfaceMeterDisplayDriver::LEVEL_OFFSET, 32767));
                const UBYTE peak = held < cSurfaceMeterDisplayDriver::PEAK_LIMIT
                                       ? below(held + cSurfaceMeterDisplayDriver::LEVEL_OFFSET)
                                       : 0;
                meter->NewMeterValueLog(SWORD(level), held);
                // The expected image is written only when a count changes, starting from what the
                // meter showed before the sweep.
                if (lit != shownLit || peak != shownPeak)
                    board.SetMeterLEDs(meterId, lit, peak, expected.data());
                shownLit = lit;
                shownPeak = peak;
                if ((meter->GetLitLEDs() != lit || meter->GetPeakLED() != peak) && ++wrong <= 5)
                    ADD_FAILURE() << "level " << level << " held " << held << " on meter " << int(meterId);
                compare("level", level);
            }
        }
        cChannelGRMeterDisplay *ladder = board.GetGRMeter(0);
        ASSERT_NE(ladder, nullptr);
        for (int value = -32768; value <= 32767; ++value)
        {
            const SWORD *steps = compactModel ? fourSteps : sixSteps;
            UBYTE lit = 0;
            for (int i = 0; i < (compactModel ? 4 : 6); ++i)
                lit = UBYTE(lit + (value <= steps[i] ? 1 : 0));
            ladder->NewMeterValueLog(SWORD(value), 0);
            board.SetGRMeterLEDs(0, lit, expected.data());
            compare("reduction", value);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The rotary board as the encoder sees it: deltas waiting per identifier.
class cFakeRotaries : public cRotaryDeltaSource
{
public:
    SBYTE GetRotaryDelta(UBYTE rotaryId) override
    {
        // Looking up an identifier with no entry creates one holding 0, so a rotary that was never
        // set reports no movement.
        const SBYTE delta = mDeltas[rotaryId];
        // Taking the delta clears it, so one turn cannot move the encoder twice.
        mDeltas[rotaryId] = 0;
        ++mReads[rotaryId];
        return delta;
    }
    std::map<UBYTE, SBYTE> mDeltas;
    std::map<UBYTE, int> mReads;
};

TEST_F(SwitchLEDDrivers, AMultiFunctionEncoderMovesItsSelectedChildByItsRotarysDelta)
{
    // Declared before the encoder, which keeps a pointer to it, so that it is destroyed after the
    // encoder even if an assertion ends the test early.
    cFakeRotaries rotaries;
    tNetObjectPtr<cQVTMultiContinuousControllerDriver> encoder;
    cSyscallPollLocker lock;
    encoder = MakeNetObject<cQVTMultiContinuousControllerDriver>("Test Encoder", 3, "Test Encoder Selector",
                                                                 &rotaries, 41);
    ASSERT_EQ(encoder->GetNumberOfChildren(), 3);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Test Encoder - Child 01"), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Test Encoder - Child 03"), nullptr);
    for (UBYTE i = 0; i < 3; ++i)
        EXPECT_TRUE(encoder->IsEnabled(i));
    cMultiCCDriverChild *first = encoder->GetChild(0);
    const UWORD start = first->GetCurrentValue();
    rotaries.mDeltas[41] = 4;
    rotaries.mDeltas[40] = 100;
    first->ReadControllerValue();
    // Child 0 is the selected one at the start. Its value moves by the delta of 4 times its scale
    // factor, and the cast gives the sum the same 16-bit wrap as the value.
    EXPECT_EQ(first->GetCurrentValue(), UWORD(start + 4 * first->GetScaleFactor()));
    EXPECT_EQ(rotaries.mDeltas[41], 0);
    // Rotary 40 keeps its delta because the encoder was made for identifier 41 alone.
    EXPECT_EQ(rotaries.mDeltas[40], 100);
    // An unselected child reads no delta.
    encoder->GetChild(1)->ReadControllerValue();
    EXPECT_EQ(rotaries.mReads[41], 1);

    encoder->SetNumberOfLEDBarLEDs(2, 11);
    EXPECT_EQ(encoder->GetChild(2)->GetNumberOfLEDBarLEDs(), 11);
    // Index 3 is one past the last child, so the call must change none of them.
    encoder->SetNumberOfLEDBarLEDs(3, 9);
    for (UBYTE i = 0; i < 3; ++i)
        EXPECT_NE(encoder->GetChild(i)->GetNumberOfLEDBarLEDs(), 9);

    auto still = MakeNetObject<cQVTMultiContinuousControllerDriver>("Test Still Encoder", 1, "Test Encoder Selector",
                                                                    nullptr, 3);
    // With no delta source the encoder reports no movement.
    EXPECT_EQ(still->GetRotaryDelta(), 0);
    // Released by hand while the lock is held, because the encoder was declared before the lock
    // and would outlive it. Its children must leave the registry with it.
    encoder.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Test Encoder"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Test Encoder - Child 02"), nullptr);
}
} // namespace SwitchLEDDriversTest
