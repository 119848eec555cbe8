// The maps of every model: what exists, where it sits, its mode, the strip
// tables, the user keys, the compact dummies, the diagnostic registrations
// and the teardown.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include "Support/TraceCollector.h"

#include "Surface/Core/SwitchLED/RadioSwitchManager.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include <set>

namespace SwitchLEDMapsTest
{
// Builds a board for each model and compares its controls with literal tables: how many there are,
// their switch and LED bits, their modes and their strip addresses. Names are resolved through the
// board's finders or the fixture's object lookup, which also shows what a model lacks. Further
// tests press keys or write switch bytes, then read the drivers back, and the last ones check the
// teardown and the diagnostic image. Names count strips and user keys from 1, while strip data and
// meter ids count from 0.
class SwitchLEDMaps : public testing::Test
{
protected:
    // Outlives the boards built in a test body, as those are locals and go first.
    cCoreRunner mCore;
};

struct sModel
{
    eUnitType mType;
    int mStrips;
    // Six keys per fader bank: 12 for the two outer banks and 18 where there is a middle bank.
    int mLayerSwitches;
    // The middle bank adds one radio group, so 5 becomes 6.
    int mRadioGroups;
    // The middle bank adds six layer peak LEDs, so 58 becomes 64.
    int mLEDs;
    // The smallest count is 19, which is why the common names go no further than user switch and
    // LED 19.
    int mUserKeys;
    // Compared with the number of switches without an LED that are registered with the
    // diagnostics, not with a count kept by the board.
    size_t mLabels;
    size_t mRotaryLEDs;
};
const sModel MODELS[] = {
    {UNIT_TYPE_V4200, 20, 12, 5, 58, 26, 23, 18}, {UNIT_TYPE_V6200, 28, 18, 6, 64, 26, 23, 18},
    {UNIT_TYPE_V8200, 36, 18, 6, 64, 26, 23, 18}, {UNIT_TYPE_L1800, 12, 12, 5, 58, 19, 15, 8},
    {UNIT_TYPE_L2800, 20, 12, 5, 58, 19, 20, 8},  {UNIT_TYPE_L3800, 24, 12, 5, 58, 19, 21, 10},
};

// Names every model has.
const std::string COMMON_NAMES[] = {
    SurfaceObjectNames::SWITCH_48V,
    SurfaceObjectNames::WIDTH_SHIFT_SWITCH,
    SurfaceObjectNames::PROCESSING_EAST_PAGE_SWITCH_MANAGER,
    SurfaceObjectNames::SettingsEastPageSwitch(3),
    SurfaceObjectNames::VIEW_SWITCH_MANAGER,
    SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER,
    SurfaceObjectNames::EncoderFunctionSwitch(7),
    SurfaceObjectNames::FaderBankRadioSwitchManager(1),
    SurfaceObjectNames::FaderBankLayerSwitch(3, 6),
    SurfaceObjectNames::FaderBankLayerPeakLED(3, 6),
    SurfaceObjectNames::ROUTING_LED,
    SurfaceObjectNames::SETTINGS_TFT_LED,
    SurfaceObjectNames::PAFL_MONO_PEAK_LED,
    SurfaceObjectNames::PEQWidthRotaryLED(3),
    SurfaceObjectNames::SoftRotary(SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, 3),
    SurfaceObjectNames::MAIN_METER_LEFT,
    SurfaceObjectNames::MAIN_METER_MONO,
    SurfaceObjectNames::ChannelSelectSwitch(1),
    SurfaceObjectNames::ChannelGateActiveLED(12),
    SurfaceObjectNames::ChannelMeter(12),
    SurfaceObjectNames::GRMeter(12),
    SurfaceObjectNames::ChannelRotaryLED(12),
    SurfaceObjectNames::ChannelMixSwitchLED(12),
    SurfaceObjectNames::ChannelDCAMuteLED(12),
    SurfaceObjectNames::UserSwitch(19),
    SurfaceObjectNames::UserLED(19),
    SurfaceObjectNames::GEQ_FADER_FLIP_SWITCH,
};

TEST_F(SwitchLEDMaps, EveryModelHasItsControlsAndSizes)
{
    for (const sModel &model : MODELS)
    {
        SCOPED_TRACE(model.mType);
        cSwitchLEDBoardFixture fixture(model.mType);
        cSwitchLEDUSBDriver &board = fixture.Board();
        const cSwitchLEDUSBDriver::sPanelCounts &counts = board.GetPanelCounts();
        EXPECT_EQ(board.GetNumberOfStrips(), model.mStrips);
        // The same on the compact models, because keys they lack are still built as dummies under
        // their usual names; code that looks such a name up gets an object on any of these models.
        EXPECT_EQ(counts.mSwitches, 66);
        EXPECT_EQ(counts.mLayerSwitches, model.mLayerSwitches);
        EXPECT_EQ(counts.mRadioGroups, model.mRadioGroups);
        EXPECT_EQ(counts.mEncoderGroups, 1);
        EXPECT_EQ(counts.mLEDs, model.mLEDs);
        EXPECT_EQ(counts.mRGBLEDs, 12);
        EXPECT_EQ(board.GetNumberOfUserKeys(), model.mUserKeys);
        // Relies on the order of the enum: the compact types must come after the full-size ones,
        // starting at UNIT_TYPE_L1800.
        EXPECT_EQ(board.GetIsKlite(), model.mType >= UNIT_TYPE_L1800);
        for (const std::string &name : COMMON_NAMES)
            EXPECT_NE(cSwitchLEDBoardFixture::Object(name), nullptr) << name;
        const std::string last = SurfaceObjectNames::ChannelSelectSwitch(model.mStrips);
        EXPECT_NE(cSwitchLEDBoardFixture::Object(last), nullptr);
        // One name past the last strip must be unregistered, so a board that built too many strips
        // fails here even if its count were right.
        EXPECT_EQ(cSwitchLEDBoardFixture::Object(SurfaceObjectNames::ChannelSelectSwitch(model.mStrips + 1)), nullptr);
        // Only these two models have fader bank 2. The names below must exist on them and be
        // absent on the rest, so one comparison covers both cases.
        const bool middle = model.mType == UNIT_TYPE_V6200 || model.mType == UNIT_TYPE_V8200;
        for (const std::string &name :
             {SurfaceObjectNames::FaderBankLayerSwitch(2, 1), SurfaceObjectNames::FaderBankLayerPeakLED(2, 6),
              SurfaceObjectNames::FaderBankRadioSwitchManager(2)})
            EXPECT_EQ(cSwitchLEDBoardFixture::Object(name) != nullptr, middle) << name;
        if (middle)
        {
            EXPECT_EQ(
                board.FindRadioManager(SurfaceObjectNames::FaderBankRadioSwitchManager(2))->GetNumberOfParameters(),
                10);
        }
        EXPECT_EQ(fixture.Diagnostics().GetNumberOfSwitchesNoLED(), model.mLabels);
        EXPECT_EQ(fixture.Diagnostics().GetNumberOfRotaryLEDs(), model.mRotaryLEDs);
    }
}

// One key's expected place. The switch byte counts from the start of the switch area, so byte 44
// is image byte LED_BYTES + 44, while the LED address counts from the start of the image.
struct sPlace
{
    eUnitType mType;
    std::string mName;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    // A word, since keys without an LED carry 65535 here, which a byte could not hold. Both 65535
    // and 128 come with mask 0, so no LED bit is selected.
    UWORD mLED;
    UBYTE mLEDMask;
};
// Two strips share a switch byte, the odd strip in the lower nibble and the even one in the upper.
// On the V4200, strip 2 has PAFL 0x10, mix 0x20, select 0x40 and mute 0x80 in byte 26, while strip
// 13 has select at 0x04 in byte 38. The compact rows at byte 44, mask 0x80 are dummies, and
// several keys share that place.
const sPlace PLACES[] = {
    {UNIT_TYPE_V4200, SurfaceObjectNames::FaderBankLayerSwitch(1, 1), 33, 0x04, 44, 0x04},
    {UNIT_TYPE_V6200, SurfaceObjectNames::FaderBankLayerSwitch(1, 1), 21, 0x04, 32, 0x04},
    {UNIT_TYPE_V6200, SurfaceObjectNames::FaderBankLayerSwitch(2, 6), 33, 0x80, 44, 0x80},
    {UNIT_TYPE_V6200, SurfaceObjectNames::FaderBankLayerSwitch(3, 4), 45, 0x80, 63, 0x20},
    {UNIT_TYPE_V8200, SurfaceObjectNames::FaderBankLayerSwitch(3, 5), 44, 0x01, 63, 0x40},
    {UNIT_TYPE_V8200, SurfaceObjectNames::FaderBankLayerSwitch(3, 6), 44, 0x02, 63, 0x80},
    {UNIT_TYPE_V4200, SurfaceObjectNames::UserSwitch(24), 44, 0x10, 65535, 0},
    {UNIT_TYPE_V4200, SurfaceObjectNames::WIDTH_SHIFT_SWITCH, 255, 0x00, 65535, 0},
    {UNIT_TYPE_V4200, SurfaceObjectNames::ViewSwitch(1), 15, 0x04, 30, 0x04},
    {UNIT_TYPE_V8200, SurfaceObjectNames::ViewSwitch(1), 23, 0x04, 30, 0x04},
    {UNIT_TYPE_V4200, SurfaceObjectNames::COPY_SWITCH, 13, 0x04, 65535, 0},
    {UNIT_TYPE_V4200, SurfaceObjectNames::TALK_SWITCH, 3, 0x10, 19, 0x20},
    {UNIT_TYPE_V4200, SurfaceObjectNames::ChannelSelectSwitch(2), 26, 0x40, 52, 0x20},
    {UNIT_TYPE_V4200, SurfaceObjectNames::ChannelPAFLSwitch(2), 26, 0x10, 52, 0x80},
    {UNIT_TYPE_V4200, SurfaceObjectNames::ChannelMuteSwitch(2), 26, 0x80, 52, 0x10},
    {UNIT_TYPE_V4200, SurfaceObjectNames::ChannelMixSwitch(2), 26, 0x20, 65535, 0},
    {UNIT_TYPE_V4200, SurfaceObjectNames::ChannelSelectSwitch(13), 38, 0x04, 68, 0x02},
    {UNIT_TYPE_V8200, SurfaceObjectNames::ChannelSelectSwitch(36), 41, 0x40, 64, 0x20},
    {UNIT_TYPE_L1800, SurfaceObjectNames::FaderBankLayerSwitch(1, 1), 8, 0x04, 6, 0x04},
    {UNIT_TYPE_L2800, SurfaceObjectNames::FaderBankLayerSwitch(1, 1), 38, 0x04, 45, 0x04},
    {UNIT_TYPE_L2800, SurfaceObjectNames::FaderBankLayerSwitch(3, 1), 8, 0x04, 6, 0x04},
    {UNIT_TYPE_L1800, SurfaceObjectNames::FaderBankLayerSwitch(3, 1), 44, 0x80, 128, 0},
    {UNIT_TYPE_L3800, SurfaceObjectNames::SETTINGS_VIEW_SWITCH, 5, 0x01, 65535, 0},
    {UNIT_TYPE_L2800, SurfaceObjectNames::SETTINGS_VIEW_SWITCH, 13, 0x02, 65535, 0},
    {UNIT_TYPE_L3800, SurfaceObjectNames::ProcessingEastPageSwitch(1), 16, 0x02, 26, 0x01},
    {UNIT_TYPE_L2800, SurfaceObjectNames::ProcessingEastPageSwitch(1), 44, 0x80, 128, 0},
    {UNIT_TYPE_L1800, SurfaceObjectNames::EncoderFunctionSwitch(7), 38, 0x40, 45, 0x40},
    {UNIT_TYPE_L3800, SurfaceObjectNames::EncoderFunctionSwitch(7), 40, 0x80, 43, 0x80},
    {UNIT_TYPE_L1800, SurfaceObjectNames::SWITCH_48V, 44, 0x80, 128, 0},
    {UNIT_TYPE_L3800, SurfaceObjectNames::PAD_SWITCH, 11, 0x80, 128, 0},
    {UNIT_TYPE_L2800, SurfaceObjectNames::WIDTH_SHIFT_SWITCH, 13, 0x08, 65535, 0},
    {UNIT_TYPE_L2800, SurfaceObjectNames::UserSwitch(1), 3, 0x40, 65535, 0},
};

TEST_F(SwitchLEDMaps, KeysSitWhereTheirModelPutsThem)
{
    for (const sPlace &place : PLACES)
    {
        SCOPED_TRACE(place.mName + " on " + std::to_string(place.mType));
        cSwitchLEDBoardFixture fixture(place.mType);
        const cSwitchDriver *key = fixture.Board().FindSwitch(place.mName);
        // Guards the dereferences below. It also ends the whole test, so the places after a
        // missing key go unchecked.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->GetSwitchByte(), place.mSwitchByte);
        EXPECT_EQ(key->GetSwitchMask(), place.mSwitchMask);
        EXPECT_EQ(key->GetLEDAddress(), place.mLED);
        EXPECT_EQ(key->GetLEDMask(), place.mLEDMask);
    }
}

TEST_F(SwitchLEDMaps, KeysHaveTheModesOfTheMaps)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V8200);
    struct sMode
    {
        std::string mName;
        bool mLatching, mRadio, mInverted;
        // Only the 48V switch is expected to have a press delay; the other keys listed have 0.
        UBYTE mDelay;
    };
    const sMode modes[] = {
        {SurfaceObjectNames::SWITCH_48V, true, false, false, 25},
        {SurfaceObjectNames::HPF_IN_SWITCH, true, false, true, 0},
        {SurfaceObjectNames::PEQ_IN_SWITCH, true, false, true, 0},
        {SurfaceObjectNames::METERS_SWITCH, false, false, false, 0},
        {SurfaceObjectNames::ViewSwitch(3), true, true, false, 0},
        {SurfaceObjectNames::SettingsEastPageSwitch(2), true, true, false, 0},
        {SurfaceObjectNames::FaderBankLayerSwitch(2, 2), true, true, false, 0},
        {SurfaceObjectNames::EncoderFunctionSwitch(2), true, false, false, 0},
        {SurfaceObjectNames::TALK_SWITCH, true, false, false, 0},
        {SurfaceObjectNames::ChannelMuteSwitch(20), true, false, false, 0},
    };
    // The encoder function keys are expected to latch without being radio keys, although a radio
    // manager groups them; the view, page and layer keys are both.
    for (const sMode &mode : modes)
    {
        const cSwitchDriver &key = fixture.Key(mode.mName);
        EXPECT_EQ(key.IsLatching(), mode.mLatching) << mode.mName;
        EXPECT_EQ(key.IsRadio(), mode.mRadio) << mode.mName;
        EXPECT_EQ(key.IsLEDInverted(), mode.mInverted) << mode.mName;
        EXPECT_EQ(key.GetPressDelay(), mode.mDelay) << mode.mName;
    }
    // The lookups return base types, so the casts check which class was built: a plain switch or
    // radio manager under the same name would give null.
    EXPECT_NE(dynamic_cast<const cLayerSwitchDriver *>(&fixture.Key(SurfaceObjectNames::FaderBankLayerSwitch(1, 1))),
              nullptr);
    EXPECT_NE(dynamic_cast<cRotaryFnRadioSwitchMgr *>(
                  fixture.Board().FindRadioManager(SurfaceObjectNames::ENCODER_FUNCTION_SWITCH_MANAGER)),
              nullptr);
}

TEST_F(SwitchLEDMaps, StripTablesFollowTheirGroupsAndNeverOverlap)
{
    {
        cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
        // Index 1 is the strip named 2, so its switch byte 26 and LED byte 52 agree with that
        // strip's rows in PLACES.
        const sSwitchLEDStripData *strip = fixture.Board().GetStripData(1);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->mSwitchByte, 26);
        EXPECT_EQ(strip->mSwitchLEDAddress, 52);
        EXPECT_EQ(strip->mMeterAddress, 185);
        // The meter takes four bytes from 185, and the peak LED is bit 7 of the second. That is
        // why a meter write has to keep bit 7 of that byte.
        EXPECT_EQ(strip->mPeakLEDAddress, 186);
        EXPECT_EQ(strip->mPeakLEDMask, 0x80);
        EXPECT_EQ(strip->mGateLEDAddress, 185);
        EXPECT_EQ(strip->mDCAMuteLEDAddress, 53);
        EXPECT_EQ(strip->mDCAMuteLEDMask, 0x02);
        EXPECT_EQ(strip->mBacklightAddress, 144);
        EXPECT_TRUE(strip->mBacklightUpperNibble);
        EXPECT_EQ(strip->mRotaryLEDAddress, 138);
        EXPECT_TRUE(strip->mRotaryLEDUpperNibble);
        EXPECT_EQ(fixture.Board().GetStripData(12)->mBank, BANK_RIGHT);
        // The V4200 has strips 0 to 19, so 20 is the first index out of range and gives null.
        EXPECT_EQ(fixture.Board().GetStripData(20), nullptr);
    }
    {
        cSwitchLEDBoardFixture fixture(UNIT_TYPE_L3800);
        const sSwitchLEDStripData *strip = fixture.Board().GetStripData(2);
        EXPECT_EQ(strip->mSwitchByte, 18);
        EXPECT_EQ(strip->mMeterAddress, 85);
        EXPECT_EQ(strip->mGRMeterAddress, 86);
        EXPECT_EQ(strip->mGateLEDAddress, 86);
        // On this model byte 86 is shared three ways: the ladder in the low four bits, the gate
        // LED in bit 4 and the top three meter LEDs above them. A write to one must mask off the
        // others.
        EXPECT_EQ(strip->mGateLEDMask, 0x10);
        EXPECT_EQ(strip->mPeakLEDAddress, 85);
        EXPECT_EQ(strip->mDCAMuteLEDMask, 0x04);
    }
    // On every model each strip key and each meter byte belongs to one strip.
    for (const sModel &model : MODELS)
    {
        cSwitchLEDBoardFixture fixture(model.mType);
        // Keyed by byte and by odd or even index, because two strips share a switch byte and use
        // one nibble each. The byte alone would report each such pair as a clash.
        std::set<std::pair<int, int>> keys;
        std::set<int> meterBytes;
        // The compact types again come last in the enum. Their nine-LED meters span two bytes, the
        // full-size ones four including the ladder byte.
        const int bytesPerMeter = model.mType >= UNIT_TYPE_L1800 ? 2 : 4;
        for (UBYTE s = 0; s < fixture.Board().GetNumberOfStrips(); ++s)
        {
            const sSwitchLEDStripData *strip = fixture.Board().GetStripData(s);
            EXPECT_LE(strip->mSwitchByte, 51);
            // Inserting into a set reports false in second for a value already there, so a clash
            // is caught at the later of the two strips.
            EXPECT_TRUE(keys.insert({strip->mSwitchByte, s & 1}).second) << model.mType << " strip " << int(s);
            for (int b = 0; b < bytesPerMeter; ++b)
            {
                EXPECT_LE(strip->mMeterAddress + b, 252);
                EXPECT_TRUE(meterBytes.insert(strip->mMeterAddress + b).second) << model.mType << " strip " << int(s);
            }
        }
    }
}

TEST_F(SwitchLEDMaps, UserKeysStartLatchingDisabledAndDark)
{
    for (eUnitType type : {UNIT_TYPE_V6200, UNIT_TYPE_L1800})
    {
        cSwitchLEDBoardFixture fixture(type);
        const int keys = fixture.Board().GetNumberOfUserKeys();
        for (int i = 1; i <= keys; ++i)
        {
            const std::string name = SurfaceObjectNames::UserSwitch(i);
            cSwitchDriver &key = fixture.Key(name);
            EXPECT_TRUE(key.IsLatching()) << name;
            EXPECT_FALSE(key.IsEnabled()) << name;
            EXPECT_EQ(fixture.Panel().Colour(SurfaceObjectNames::UserLED(i)), 0) << name;
            // Pressed while the lock is free; the lock below lasts only for this pass of the loop,
            // so it is released again before the next press.
            fixture.Panel().Press(name);
            cSyscallPollLocker lock;
            // Although the key is held down on the panel, a disabled key must read as released.
            EXPECT_EQ(key.ReadSwitch(), 0) << name;
        }
        EXPECT_EQ(fixture.Board().FindSwitch(SurfaceObjectNames::UserSwitch(keys + 1)), nullptr);
    }
}

TEST_F(SwitchLEDMaps, CompactDummiesNeverReadAPressYetTakeWrittenValues)
{
    for (eUnitType type : {UNIT_TYPE_L1800, UNIT_TYPE_L2800, UNIT_TYPE_L3800})
    {
        cSwitchLEDBoardFixture fixture(type);
        cSyscallPollLocker lock;
        cSwitchLEDUSBDriver &board = fixture.Board();
        // Clears the whole byte, as if all eight keys in it were pressed, so the bit the dummies
        // point at is down too and must still read as released.
        board.GetImage()[cSwitchLEDUSBDriver::LED_BYTES + 44] = 0x00;
        EXPECT_FALSE(board.GetSwitchValue(44, 0x80));
        for (const char *name : {SurfaceObjectNames::SWITCH_48V, SurfaceObjectNames::STORE_SWITCH})
        {
            cSwitchDriver &key = fixture.Key(name);
            // Thirty reads are more than the press delay of 25 that the 48V switch has on the
            // V8200.
            for (int i = 0; i < 30; ++i)
                EXPECT_EQ(key.ReadSwitch(), 0) << name;
            // Only reading is blocked: a written value still changes the state, so a dummy can
            // follow a setting it has no key for.
            key.WriteSwitch(1);
            EXPECT_TRUE(key.GetState()) << name;
        }
    }
    // On a full-size model the same bit is a real key.
    cSwitchLEDBoardFixture full(UNIT_TYPE_V4200);
    cSyscallPollLocker lock;
    // Clears bit 7 alone. Mask 0x80 now reads as pressed, so the exception for this bit depends on
    // the model and not on its place.
    full.Board().GetImage()[cSwitchLEDUSBDriver::LED_BYTES + 44] = 0x7F;
    EXPECT_TRUE(full.Board().GetSwitchValue(44, 0x80));
}

TEST_F(SwitchLEDMaps, AnUnknownModelBuildsTheFullSizePanelWithoutStripsOrTheMiddleBank)
{
    // Must exist before the fixture, as the trace is made while the board is being built.
    cTraceCollector traces;
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_UNKNOWN);
    EXPECT_EQ(traces.Count("Unknown Surface Type"), 1);
    cSwitchLEDUSBDriver &board = fixture.Board();
    EXPECT_EQ(board.GetNumberOfStrips(), 0);
    // With no strips the main meters start at id 0, so the Left meter has the id that belongs to
    // the first strip on other models. Its index is 11, as on the V4200, where its id is 20.
    EXPECT_EQ(board.FindMeter(SurfaceObjectNames::MAIN_METER_LEFT)->GetMeterId(), 0);
    EXPECT_EQ(board.FindMeter(SurfaceObjectNames::MAIN_METER_MONO)->GetMeterId(), 2);
    EXPECT_EQ(board.GetMeterIndex(0), 11);
    EXPECT_EQ(board.GetPanelCounts().mLayerSwitches, 12);
    // The V6200's place for this key; the V4200 has it at byte 33.
    EXPECT_EQ(fixture.Key(SurfaceObjectNames::FaderBankLayerSwitch(1, 1)).GetSwitchByte(), 21);
    EXPECT_EQ(cSwitchLEDBoardFixture::Object(SurfaceObjectNames::ChannelSelectSwitch(1)), nullptr);
    EXPECT_EQ(board.FindRadioManager(SurfaceObjectNames::FaderBankRadioSwitchManager(2)), nullptr);
}

TEST_F(SwitchLEDMaps, TeardownLeavesNoNameRegistered)
{
    for (eUnitType type : {UNIT_TYPE_V8200, UNIT_TYPE_L1800})
    {
        cSwitchLEDBoardFixture fixture(type);
        // Names are collected before the teardown, since the board cannot be asked for them
        // afterwards.
        std::vector<std::string> names = fixture.Board().GetSwitchNames();
        const std::vector<std::string> leds = fixture.Board().GetLEDNames();
        names.insert(names.end(), leds.begin(), leds.end());
        for (const std::string &name :
             std::vector<std::string>{SurfaceObjectNames::MAIN_METER_RIGHT, SurfaceObjectNames::GRMeter(12),
                                      SurfaceObjectNames::UserLED(19), SurfaceObjectNames::VIEW_SWITCH_MANAGER,
                                      SurfaceObjectNames::ChannelRotaryLED(12), SurfaceObjectNames::ChannelMeter(1)})
            names.push_back(name);
        // Proves that each name was registered to begin with; a misspelt one would otherwise pass
        // the check for null after the reset.
        for (const std::string &name : names)
            ASSERT_NE(cSwitchLEDBoardFixture::Object(name), nullptr) << name;
        // Destroys the board but keeps the fixture, whose diagnostics are still needed to show
        // that they no longer point at it.
        fixture.Reset();
        for (const std::string &name : names)
            EXPECT_EQ(cSwitchLEDBoardFixture::Object(name), nullptr) << name;
        EXPECT_EQ(fixture.Diagnostics().GetSwitchLEDUSBDriver(), nullptr);
    }
}

TEST_F(SwitchLEDMaps, TheAutomaticTestImageShowsEveryMeterLadderAndPeakLED)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
    // Copied into a vector of its own, so the checks below read the test image and not the board's
    // live one.
    const std::vector<UBYTE> image = fixture.Diagnostics().GetAutomaticLEDImage();
    cSyscallPollLocker lock;
    const sSwitchLEDStripData *strip = fixture.Board().GetStripData(5);
    const UWORD a = strip->mMeterAddress;
    EXPECT_EQ(image[a] & 0x7F, 0x00);     // ladder and bit 6 lit
    EXPECT_EQ(image[a + 1] & 0xFF, 0x00); // peak LED and LEDs 1 to 6
    EXPECT_EQ(image[a + 2], 0x00);
    EXPECT_EQ(image[a + 3], 0x00);
    // Byte 12 is the first that a write to the Left main meter touches, one past its index of 11.
    // Bit 7 is masked out, as it is not part of the bar.
    EXPECT_EQ(image[12] & 0x7F, 0x00); // the Left main meter
}
} // namespace SwitchLEDMapsTest
