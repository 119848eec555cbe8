// "Fader On-Off" and "Fader Start" LEDs against stand-ins of the rack's
// mixers.
#include "SoftKeyRig.h"

#include "AES-Standards/ValueConversions.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

#include <gtest/gtest.h>

namespace FaderIndicatorSoftKeysTestDetail
{
using namespace SoftKeyRig;

constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }

// Turns a gain into the two-byte message the mixers send, high byte first, by the same conversion
// the protocol word uses.
std::vector<UBYTE> Level(GAIN gain)
{
    const UWORD word = GainToUWORD(gain);
    return {UBYTE(word >> 8), UBYTE(word)};
}
const std::vector<UBYTE> OFF = {0, 0};

// The rig adds the mix mixer next to the base rig's input mixer, so a key can follow an aux as
// well as an input. Gain finds the parameter to move, the test sets a level there, and the LED
// shows what the key made of it.
struct sFaderRig : cSoftKeyRig
{
    sFaderRig()
    {
        cSyscallPollLocker lock;
        mMix = std::make_unique<cEchoRack>(Rack(MixMixerProtocol::OBJECT_NAME).c_str(),
                                           MixMixerProtocol::NUMBER_OF_PARAMETERS);
    }
    ~sFaderRig()
    {
        cSyscallPollLocker lock;
        // Clears the keys while mMix still exists; the base would do it too late.
        mKeys.clear();
        mMix.reset();
    }
    // Asks the rig's helpers where the strip's gain is. The answer is 0 for a strip the mixer does
    // not have, so tests check for that before they use it.
    UWORD Gain(const sChannelStripKey &key)
    {
        cSyscallPollLocker lock;
        return mHelpers->GetGainParameter(key);
    }
    std::unique_ptr<cEchoRack> mMix;
};
} // namespace FaderIndicatorSoftKeysTestDetail

// Inputs 4 and 5 are a stereo pair: a key of either half follows input 4.
TEST(FaderIndicatorSoftKeys, AnOnOffKeyOfTheRightHalfOfAPairFollowsTheLeftInput)
{
    using namespace FaderIndicatorSoftKeysTestDetail;
    sFaderRig rig;
    const UWORD left = rig.Gain(Key(INPUT_CHANNEL, 4));
    // The gains of neighbouring inputs are neighbouring parameters, so this is input 5's own gain,
    // which the key must leave alone.
    const UWORD right = UWORD(left + 1);
    ASSERT_NE(left, 0);
    // The fader is up before the key is built, so the LED has to light from the first sync.
    rig.mInputMixer->Set(left, Level(0));
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_FADER_ON_OFF, Key(INPUT_CHANNEL, 5), RGB_LED_RED), 0);
    EXPECT_EQ(rig.mInputMixer->Listeners(left), 2);
    EXPECT_EQ(rig.mInputMixer->Listeners(right), 0);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
    rig.mInputMixer->Set(left, OFF);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // Just above off is on.
    rig.mInputMixer->Set(left, Level(-32766));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
    // Presses do nothing and nothing is written to the mixer.
    rig.Press(0);
    // The levels set by the test itself are not counted, so this would show a write made by the
    // key.
    EXPECT_EQ(rig.mInputMixer->ParameterWrites(), 0u);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_RED);
}

TEST(FaderIndicatorSoftKeys, AStartKeyPulsesForFiveTicksWhenTheFaderLeavesOff)
{
    using namespace FaderIndicatorSoftKeysTestDetail;
    sFaderRig rig;
    const UWORD aux = rig.Gain(Key(MONO_AUX_CHANNEL, 1));
    ASSERT_NE(aux, 0);
    // The pulse needs a change from off to on, so the fader has to be known to be off first.
    rig.mMix->Set(aux, OFF);
    rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_FADER_START, Key(MONO_AUX_CHANNEL, 1), RGB_LED_YELLOW), 0);
    EXPECT_EQ(rig.mMix->Listeners(aux), 2);
    cSoftKeyRig::Ticks(10);
    // Being told that the fader is off sends no colour at all, not even off.
    EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
    rig.mMix->Set(aux, Level(-2560));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
    cSoftKeyRig::Ticks(4);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
    // The fifth tick since the fader left off ends the pulse; after the fourth it was still lit.
    cSoftKeyRig::Ticks(1);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // The fader stays up and moves: no new pulse.
    rig.mMix->Set(aux, Level(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    cSoftKeyRig::Ticks(6);
    // The complete history of the LED: one pulse so far. The move from -2560 to 0 added nothing,
    // since both are above off.
    EXPECT_EQ(rig.mLEDs.Shown(0), (std::vector<eRGBLEDColours>{RGB_LED_YELLOW, RGB_LED_OFF}));
    // Back to off in the middle of a pulse: out at once.
    rig.mMix->Set(aux, OFF);
    // Passing through off arms the key again, so the next level starts a second pulse.
    rig.mMix->Set(aux, Level(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Two of the five ticks, so the pulse is still running when the fader goes back to off.
    cSoftKeyRig::Ticks(2);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_YELLOW);
    rig.mMix->Set(aux, OFF);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
    // Longer than the three ticks that were left, so a pulse that was not cancelled properly would
    // show.
    cSoftKeyRig::Ticks(6);
    EXPECT_EQ(rig.mLEDs.Now(0), RGB_LED_OFF);
}

// The mixer has two auxes.
TEST(FaderIndicatorSoftKeys, AKeyOfAStripThatDoesNotExistLinksNothingAndStaysDark)
{
    using namespace FaderIndicatorSoftKeysTestDetail;
    for (int function : {SOFT_FUNCTION_FADER_ON_OFF, SOFT_FUNCTION_FADER_START})
    {
        SCOPED_TRACE(function);
        sFaderRig rig;
        ASSERT_EQ(rig.Gain(Key(MONO_AUX_CHANNEL, 5)), 0);
        rig.Build(cChannelBasedSoftSetting(eSoftFunction(function), Key(MONO_AUX_CHANNEL, 5), RGB_LED_GREEN), 0);
        // Neither of the auxes that do exist may have been linked in place of the missing one.
        for (UWORD aux = 0; aux < 2; ++aux)
            EXPECT_EQ(rig.mMix->Listeners(rig.Gain(Key(MONO_AUX_CHANNEL, UBYTE(aux)))), 0);
        // Moving a real aux from its unset state to full view of the key would light either
        // function if it were linked there.
        rig.mMix->Set(rig.Gain(Key(MONO_AUX_CHANNEL, 1)), Level(0));
        ASSERT_TRUE(cCoreRunner::Settle());
        EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
    }
}

// The owner rebuilds a mix strip's key when the mixer configuration
// changes, an input's when the inputs' configuration does.
TEST(FaderIndicatorSoftKeys, AKeyDependsOnTheConfigurationOfItsStrip)
{
    using namespace FaderIndicatorSoftKeysTestDetail;
    struct sCase
    {
        sChannelStripKey mKey;
        bool mMixer, mInput;
    };
    // The input depends on the inputs' configuration, the aux and the main on the mixer's.
    for (const sCase &c : {sCase{Key(INPUT_CHANNEL, 5), false, true}, sCase{Key(MONO_AUX_CHANNEL, 0), true, false},
                           sCase{Key(MAIN_CHANNEL, 0), true, false}})
    {
        SCOPED_TRACE(int(c.mKey.mChannelStripType));
        sFaderRig rig;
        sKey &key = rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_FADER_ON_OFF, c.mKey, RGB_LED_GREEN), 0);
        EXPECT_EQ(key.mLED->MixerConfigurationDependent(), c.mMixer);
        EXPECT_EQ(key.mLED->InputConfigurationDependent(), c.mInput);
    }
}

TEST(FaderIndicatorSoftKeys, AShortLevelIsRefusedAndLeavesTheLED)
{
    using namespace FaderIndicatorSoftKeysTestDetail;
    sFaderRig rig;
    sKey &key = rig.Build(cChannelBasedSoftSetting(SOFT_FUNCTION_FADER_ON_OFF, Key(INPUT_CHANNEL, 0), RGB_LED_RED), 0);
    // A level needs two bytes. Taken as a high byte, the lone 0x80 would be far above off and
    // light the key, so the dark LED shows it was not used.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        key.mLED->GetHandle(), {{"no level", PARAMETER_BASE, {}}, {"one byte", PARAMETER_BASE, {0x80}}}));
    EXPECT_TRUE(rig.mLEDs.Shown(0).empty());
}
