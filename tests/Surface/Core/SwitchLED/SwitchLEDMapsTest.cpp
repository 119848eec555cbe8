// The maps of every model: what exists, where it sits, its mode, the strip
// tables, the user keys, the compact dummies, the diagnostic registrations
// and the teardown.
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include "Support/TraceCollector.h"

#include "Surface/Core/SwitchLED/RadioSwitchManager.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include <set>

namespace SwitchLEDMapsTest
{
class SwitchLEDMaps : public testing::Test
{
protected:
    cCoreRunner mCore;
};

struct sModel
{
    eUnitType mType;
    int mStrips;
    int mLayerSwitches;
    int mRadioGroups;
    int mLEDs;
    int mUserKeys;
    size_t mLabels;
    size_t mRotaryLEDs;
};
const sModel MODELS[] = {
    {UNIT_TYPE_V4200, 20, 12, 5, 58, 26, 23, 18}, {UNIT_TYPE_V6200, 28, 18, 6, 64, 26, 23, 18},
    {UNIT_TYPE_V8200, 36, 18, 6, 64, 26, 23, 18}, {UNIT_TYPE_L1800, 12, 12, 5, 58, 19, 15, 8},
    {UNIT_TYPE_L2800, 20, 12, 5, 58, 19, 20, 8},  {UNIT_TYPE_L3800, 24, 12, 5, 58, 19, 21, 10},
};

// Names every model has, after "Control Surface ".
const char *const COMMON_NAMES[] = {
    "48V Switch", "Width Shift Switch", "Processing East Page Switch Manager", "Settings East Page 03 Switch",
    "View Switch Manager", "Encoder Function Switch Manager", "Encoder Function 07 Switch",
    "Fader Bank 01 Radio Switch Manager", "Fader Bank 03 Layer 06 Switch", "Fader Bank 03 Layer 06 Peak LED",
    "Routing LED", "Settings TFT LED", "PAFL Mono Peak LED", "HF Width Rotary LED",
    "Settings Soft Lower 3 Rotary LED", "Main Meter Left", "Main Meter Mono", "Channel 01 Select Switch",
    "Channel 12 Gate Active", "Channel Meter 12", "GR Meter 12", "Channel 12 Rotary LED",
    "Channel 12 Mix Switch LED", "Channel 12 DCA Mute LED", "User 19 Switch", "User 19 LED", "GEQ Fader Flip Switch"};

TEST_F(SwitchLEDMaps, EveryModelHasItsControlsAndSizes)
{
    for (const sModel &model : MODELS)
    {
        SCOPED_TRACE(model.mType);
        cSwitchLEDBoardFixture fixture(model.mType);
        cSwitchLEDUSBDriver &board = fixture.Board();
        const cSwitchLEDUSBDriver::sPanelCounts &counts = board.GetPanelCounts();
        EXPECT_EQ(board.GetNumberOfStrips(), model.mStrips);
        EXPECT_EQ(counts.mSwitches, 66);
        EXPECT_EQ(counts.mLayerSwitches, model.mLayerSwitches);
        EXPECT_EQ(counts.mRadioGroups, model.mRadioGroups);
        EXPECT_EQ(counts.mEncoderGroups, 1);
        EXPECT_EQ(counts.mLEDs, model.mLEDs);
        EXPECT_EQ(counts.mRGBLEDs, 12);
        EXPECT_EQ(board.GetNumberOfUserKeys(), model.mUserKeys);
        EXPECT_EQ(board.GetIsKlite(), model.mType >= UNIT_TYPE_L1800);
        for (const char *name : COMMON_NAMES)
            EXPECT_NE(cSwitchLEDBoardFixture::Object(std::string("Control Surface ") + name), nullptr) << name;
        const std::string last = "Control Surface Channel " + std::to_string(model.mStrips) + " Select Switch";
        EXPECT_NE(cSwitchLEDBoardFixture::Object(last), nullptr);
        EXPECT_EQ(cSwitchLEDBoardFixture::Object("Control Surface Channel " + std::to_string(model.mStrips + 1) +
                                                 " Select Switch"),
                  nullptr);
        const bool middle = model.mType == UNIT_TYPE_V6200 || model.mType == UNIT_TYPE_V8200;
        for (const char *name : {"Control Surface Fader Bank 02 Layer 01 Switch",
                                 "Control Surface Fader Bank 02 Layer 06 Peak LED",
                                 "Control Surface Fader Bank 02 Radio Switch Manager"})
            EXPECT_EQ(cSwitchLEDBoardFixture::Object(name) != nullptr, middle) << name;
        if (middle)
        {
            EXPECT_EQ(board.FindRadioManager("Control Surface Fader Bank 02 Radio Switch Manager")
                          ->GetNumberOfParameters(),
                      10);
        }
        EXPECT_EQ(fixture.Diagnostics().GetNumberOfSwitchesNoLED(), model.mLabels);
        EXPECT_EQ(fixture.Diagnostics().GetNumberOfRotaryLEDs(), model.mRotaryLEDs);
    }
}

struct sPlace
{
    eUnitType mType;
    const char *mName;
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UWORD mLED;
    UBYTE mLEDMask;
};
const sPlace PLACES[] = {
    {UNIT_TYPE_V4200, "Fader Bank 01 Layer 01 Switch", 33, 0x04, 44, 0x04},
    {UNIT_TYPE_V6200, "Fader Bank 01 Layer 01 Switch", 21, 0x04, 32, 0x04},
    {UNIT_TYPE_V6200, "Fader Bank 02 Layer 06 Switch", 33, 0x80, 44, 0x80},
    {UNIT_TYPE_V6200, "Fader Bank 03 Layer 04 Switch", 45, 0x80, 63, 0x20},
    {UNIT_TYPE_V8200, "Fader Bank 03 Layer 05 Switch", 44, 0x01, 63, 0x40},
    {UNIT_TYPE_V8200, "Fader Bank 03 Layer 06 Switch", 44, 0x02, 63, 0x80},
    {UNIT_TYPE_V4200, "User 24 Switch", 44, 0x10, 65535, 0},
    {UNIT_TYPE_V4200, "Width Shift Switch", 255, 0x00, 65535, 0},
    {UNIT_TYPE_V4200, "View 01 Switch", 15, 0x04, 30, 0x04},
    {UNIT_TYPE_V8200, "View 01 Switch", 23, 0x04, 30, 0x04},
    {UNIT_TYPE_V4200, "Copy Switch", 13, 0x04, 65535, 0},
    {UNIT_TYPE_V4200, "Talk Switch", 3, 0x10, 19, 0x20},
    {UNIT_TYPE_V4200, "Channel 02 Select Switch", 26, 0x40, 52, 0x20},
    {UNIT_TYPE_V4200, "Channel 02 PAFL Switch", 26, 0x10, 52, 0x80},
    {UNIT_TYPE_V4200, "Channel 02 Mute Switch", 26, 0x80, 52, 0x10},
    {UNIT_TYPE_V4200, "Channel 02 Mix Switch", 26, 0x20, 65535, 0},
    {UNIT_TYPE_V4200, "Channel 13 Select Switch", 38, 0x04, 68, 0x02},
    {UNIT_TYPE_V8200, "Channel 36 Select Switch", 41, 0x40, 64, 0x20},
    {UNIT_TYPE_L1800, "Fader Bank 01 Layer 01 Switch", 8, 0x04, 6, 0x04},
    {UNIT_TYPE_L2800, "Fader Bank 01 Layer 01 Switch", 38, 0x04, 45, 0x04},
    {UNIT_TYPE_L2800, "Fader Bank 03 Layer 01 Switch", 8, 0x04, 6, 0x04},
    {UNIT_TYPE_L1800, "Fader Bank 03 Layer 01 Switch", 44, 0x80, 128, 0},
    {UNIT_TYPE_L3800, "Settings View Switch", 5, 0x01, 65535, 0},
    {UNIT_TYPE_L2800, "Settings View Switch", 13, 0x02, 65535, 0},
    {UNIT_TYPE_L3800, "Processing East Page 01 Switch", 16, 0x02, 26, 0x01},
    {UNIT_TYPE_L2800, "Processing East Page 01 Switch", 44, 0x80, 128, 0},
    {UNIT_TYPE_L1800, "Encoder Function 07 Switch", 38, 0x40, 45, 0x40},
    {UNIT_TYPE_L3800, "Encoder Function 07 Switch", 40, 0x80, 43, 0x80},
    {UNIT_TYPE_L1800, "48V Switch", 44, 0x80, 128, 0},
    {UNIT_TYPE_L3800, "Pad Switch", 11, 0x80, 128, 0},
    {UNIT_TYPE_L2800, "Width Shift Switch", 13, 0x08, 65535, 0},
    {UNIT_TYPE_L2800, "User 01 Switch", 3, 0x40, 65535, 0},
};

TEST_F(SwitchLEDMaps, KeysSitWhereTheirModelPutsThem)
{
    for (const sPlace &place : PLACES)
    {
        SCOPED_TRACE(std::string(place.mName) + " on " + std::to_string(place.mType));
        cSwitchLEDBoardFixture fixture(place.mType);
        const cSwitchDriver *key = fixture.Board().FindSwitch(std::string("Control Surface ") + place.mName);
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
        const char *mName;
        bool mLatching, mRadio, mInverted;
        UBYTE mDelay;
    };
    const sMode modes[] = {
        {"48V Switch", true, false, false, 25},           {"HPF In Switch", true, false, true, 0},
        {"PEQ In Switch", true, false, true, 0},          {"Meters Switch", false, false, false, 0},
        {"View 03 Switch", true, true, false, 0},         {"Settings East Page 02 Switch", true, true, false, 0},
        {"Fader Bank 02 Layer 02 Switch", true, true, false, 0}, {"Encoder Function 02 Switch", true, false, false, 0},
        {"Talk Switch", true, false, false, 0},           {"Channel 20 Mute Switch", true, false, false, 0},
    };
    for (const sMode &mode : modes)
    {
        const cSwitchDriver &key = fixture.Key(std::string("Control Surface ") + mode.mName);
        EXPECT_EQ(key.IsLatching(), mode.mLatching) << mode.mName;
        EXPECT_EQ(key.IsRadio(), mode.mRadio) << mode.mName;
        EXPECT_EQ(key.IsLEDInverted(), mode.mInverted) << mode.mName;
        EXPECT_EQ(key.GetPressDelay(), mode.mDelay) << mode.mName;
    }
    EXPECT_NE(dynamic_cast<const cLayerSwitchDriver *>(&fixture.Key("Control Surface Fader Bank 01 Layer 01 Switch")),
              nullptr);
    EXPECT_NE(dynamic_cast<cRotaryFnRadioSwitchMgr *>(
                  fixture.Board().FindRadioManager("Control Surface Encoder Function Switch Manager")),
              nullptr);
}

TEST_F(SwitchLEDMaps, StripTablesFollowTheirGroupsAndNeverOverlap)
{
    {
        cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
        const sSwitchLEDStripData *strip = fixture.Board().GetStripData(1);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->mSwitchByte, 26);
        EXPECT_EQ(strip->mSwitchLEDAddress, 52);
        EXPECT_EQ(strip->mMeterAddress, 185);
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
        EXPECT_EQ(fixture.Board().GetStripData(20), nullptr);
    }
    {
        cSwitchLEDBoardFixture fixture(UNIT_TYPE_L3800);
        const sSwitchLEDStripData *strip = fixture.Board().GetStripData(2);
        EXPECT_EQ(strip->mSwitchByte, 18);
        EXPECT_EQ(strip->mMeterAddress, 85);
        EXPECT_EQ(strip->mGRMeterAddress, 86);
        EXPECT_EQ(strip->mGateLEDAddress, 86);
        EXPECT_EQ(strip->mGateLEDMask, 0x10);
        EXPECT_EQ(strip->mPeakLEDAddress, 85);
        EXPECT_EQ(strip->mDCAMuteLEDMask, 0x04);
    }
    // On every model each strip key and each meter byte belongs to one strip.
    for (const sModel &model : MODELS)
    {
        cSwitchLEDBoardFixture fixture(model.mType);
        std::set<std::pair<int, int>> keys;
        std::set<int> meterBytes;
        const int bytesPerMeter = model.mType >= UNIT_TYPE_L1800 ? 2 : 4;
        for (UBYTE s = 0; s < fixture.Board().GetNumberOfStrips(); ++s)
        {
            const sSwitchLEDStripData *strip = fixture.Board().GetStripData(s);
            EXPECT_LE(strip->mSwitchByte, 51);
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
            char name[64];
            std::snprintf(name, sizeof name, "Control Surface User %02d", i);
            cSwitchDriver &key = fixture.Key(std::string(name) + " Switch");
            EXPECT_TRUE(key.IsLatching()) << name;
            EXPECT_FALSE(key.IsEnabled()) << name;
            EXPECT_EQ(fixture.Panel().Colour(std::string(name) + " LED"), 0) << name;
            fixture.Panel().Press(std::string(name) + " Switch");
            cSyscallPollLocker lock;
            EXPECT_EQ(key.ReadSwitch(), 0) << name;
        }
        EXPECT_EQ(fixture.Board().FindSwitch("Control Surface User " + std::to_string(keys + 1) + " Switch"),
                  nullptr);
    }
}

TEST_F(SwitchLEDMaps, CompactDummiesNeverReadAPressYetTakeWrittenValues)
{
    for (eUnitType type : {UNIT_TYPE_L1800, UNIT_TYPE_L2800, UNIT_TYPE_L3800})
    {
        cSwitchLEDBoardFixture fixture(type);
        cSyscallPollLocker lock;
        cSwitchLEDUSBDriver &board = fixture.Board();
        board.GetImage()[cSwitchLEDUSBDriver::LED_BYTES + 44] = 0x00;
        EXPECT_FALSE(board.GetSwitchValue(44, 0x80));
        for (const char *name : {"Control Surface 48V Switch", "Control Surface Store Switch"})
        {
            cSwitchDriver &key = fixture.Key(name);
            for (int i = 0; i < 30; ++i)
                EXPECT_EQ(key.ReadSwitch(), 0) << name;
            key.WriteSwitch(1);
            EXPECT_TRUE(key.GetState()) << name;
        }
    }
    // On a full-size model the same bit is a real key.
    cSwitchLEDBoardFixture full(UNIT_TYPE_V4200);
    cSyscallPollLocker lock;
    full.Board().GetImage()[cSwitchLEDUSBDriver::LED_BYTES + 44] = 0x7F;
    EXPECT_TRUE(full.Board().GetSwitchValue(44, 0x80));
}

TEST_F(SwitchLEDMaps, AnUnknownModelBuildsTheFullSizePanelWithoutStripsOrTheMiddleBank)
{
    cTraceCollector traces;
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_UNKNOWN);
    EXPECT_EQ(traces.Count("Unknown Surface Type"), 1);
    cSwitchLEDUSBDriver &board = fixture.Board();
    EXPECT_EQ(board.GetNumberOfStrips(), 0);
    EXPECT_EQ(board.FindMeter("Control Surface Main Meter Left")->GetMeterId(), 0);
    EXPECT_EQ(board.FindMeter("Control Surface Main Meter Mono")->GetMeterId(), 2);
    EXPECT_EQ(board.GetMeterIndex(0), 11);
    EXPECT_EQ(board.GetPanelCounts().mLayerSwitches, 12);
    EXPECT_EQ(fixture.Key("Control Surface Fader Bank 01 Layer 01 Switch").GetSwitchByte(), 21);
    EXPECT_EQ(cSwitchLEDBoardFixture::Object("Control Surface Channel 01 Select Switch"), nullptr);
    EXPECT_EQ(board.FindRadioManager("Control Surface Fader Bank 02 Radio Switch Manager"), nullptr);
}

TEST_F(SwitchLEDMaps, TeardownLeavesNoNameRegistered)
{
    for (eUnitType type : {UNIT_TYPE_V8200, UNIT_TYPE_L1800})
    {
        cSwitchLEDBoardFixture fixture(type);
        std::vector<std::string> names = fixture.Board().GetSwitchNames();
        const std::vector<std::string> leds = fixture.Board().GetLEDNames();
        names.insert(names.end(), leds.begin(), leds.end());
        for (const char *name : {"Control Surface Main Meter Right", "Control Surface GR Meter 12",
                                 "Control Surface User 19 LED", "Control Surface View Switch Manager",
                                 "Control Surface Channel 12 Rotary LED", "Control Surface Channel Meter 01"})
            names.push_back(name);
        for (const std::string &name : names)
            ASSERT_NE(cSwitchLEDBoardFixture::Object(name), nullptr) << name;
        fixture.Reset();
        for (const std::string &name : names)
            EXPECT_EQ(cSwitchLEDBoardFixture::Object(name), nullptr) << name;
        EXPECT_EQ(fixture.Diagnostics().GetSwitchLEDUSBDriver(), nullptr);
    }
}

TEST_F(SwitchLEDMaps, TheAutomaticTestImageShowsEveryMeterLadderAndPeakLED)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
    const std::vector<UBYTE> image = fixture.Diagnostics().GetAutomaticLEDImage();
    cSyscallPollLocker lock;
    const sSwitchLEDStripData *strip = fixture.Board().GetStripData(5);
    const UWORD a = strip->mMeterAddress;
    EXPECT_EQ(image[a] & 0x7F, 0x00);     // ladder and bit 6 lit
    EXPECT_EQ(image[a + 1] & 0xFF, 0x00); // peak LED and LEDs 1 to 6
    EXPECT_EQ(image[a + 2], 0x00);
    EXPECT_EQ(image[a + 3], 0x00);
    EXPECT_EQ(image[12] & 0x7F, 0x00); // the Left main meter
}
} // namespace SwitchLEDMapsTest
