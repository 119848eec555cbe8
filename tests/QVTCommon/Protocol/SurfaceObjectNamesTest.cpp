// The surface's control names and parameters spelled out by hand: the
// editor, the touch screen and a connected surface find the controls by
// these exact names and numbers, so a change in the header must fail here,
// not only on the wire.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

#include <gtest/gtest.h>

#include <string>

namespace SurfaceObjectNamesTestDetail
{
namespace N = SurfaceObjectNames;

// One row of a name table. Both sides are held as std::string, so a name returned by a function
// and a named constant fit the same table, and EXPECT_EQ compares the text rather than any
// address.
struct sName
{
    std::string mMade;
    std::string mExpected;
};
} // namespace SurfaceObjectNamesTestDetail

// Most numbers are padded to two digits, so channel 1 must read "01" while 36 stays "36". The soft
// rotaries are the exception: SoftRotary puts the bare digit into the name, as in "Upper 1". A
// caller that builds such a name itself has to follow the same rule or its lookup misses the
// control.
TEST(SurfaceObjectNames, NumberedNamesAreThoseTheSurfaceRegisters)
{
    using namespace SurfaceObjectNamesTestDetail;
    // The arguments do not share one base. Channels, switches, banks and layers are passed as the
    // number that appears in the name, but the PEQ functions take an index from zero: 0 is LF, 1
    // is LM, 2 is HM and 3 is HF. Frequency and width are children 01 and 02 of one band rotary,
    // so PEQFrequencyRotary(2) names child 01 of the HM rotary. FaderBankLayerSwitchFormat(2)
    // fills in the bank and leaves "%02d" in the text for the layer.
    const sName rows[] = {
        {N::ChannelSelectSwitch(1), "Control Surface Channel 01 Select Switch"},
        {N::ChannelPAFLSwitch(36), "Control Surface Channel 36 PAFL Switch"},
        {N::ChannelMuteSwitch(5), "Control Surface Channel 05 Mute Switch"},
        {N::ChannelMixSwitch(12), "Control Surface Channel 12 Mix Switch"},
        {N::ChannelMixSwitchLED(3), "Control Surface Channel 03 Mix Switch LED"},
        {N::ChannelDCAMuteLED(20), "Control Surface Channel 20 DCA Mute LED"},
        {N::ChannelGateActiveLED(9), "Control Surface Channel 09 Gate Active"},
        {N::ChannelRotaryLED(7), "Control Surface Channel 07 Rotary LED"},
        {N::ChannelMeter(2), "Control Surface Channel Meter 02"},
        {N::GRMeter(12), "Control Surface GR Meter 12"},
        {N::MotorFader(21), "Control Surface Motor Fader 21"},
        {N::ChannelRotary(5), "Control Surface Channel Rotary 05"},
        {N::ChannelRotaryChild(5, 7), "Control Surface Channel Rotary 05 - Child 07"},
        {N::EncoderFunctionSwitch(3), "Control Surface Encoder Function 03 Switch"},
        {N::UserSwitch(26), "Control Surface User 26 Switch"},
        {N::UserLED(19), "Control Surface User 19 LED"},
        {N::ViewSwitch(4), "Control Surface View 04 Switch"},
        {N::ProcessingEastPageSwitch(2), "Control Surface Processing East Page 02 Switch"},
        {N::SettingsEastPageSwitch(3), "Control Surface Settings East Page 03 Switch"},
        {N::FaderBankLayerSwitch(2, 6), "Control Surface Fader Bank 02 Layer 06 Switch"},
        {N::FaderBankLayerPeakLED(1, 1), "Control Surface Fader Bank 01 Layer 01 Peak LED"},
        {N::FaderBankRadioSwitchManager(3), "Control Surface Fader Bank 03 Radio Switch Manager"},
        {N::FaderBankLayerSwitchFormat(2), "Control Surface Fader Bank 02 Layer %02d Switch"},
        {N::SoftRotary(N::PROCESSING_SOFT_UPPER_ROTARY, 1), "Control Surface Processing Soft Upper 1 Rotary"},
        {N::SoftRotary(N::SETTINGS_SOFT_LOWER_ROTARY_LED, 3), "Control Surface Settings Soft Lower 3 Rotary LED"},
        {N::PEQGainRotary(0), "Control Surface PEQ LF Gain Rotary"},
        {N::PEQFreqWidthRotary(3), "Control Surface PEQ HF Freq Width Rotary"},
        {N::PEQFrequencyRotary(2), "Control Surface PEQ HM Freq Width Rotary - Child 01"},
        {N::PEQWidthRotary(1), "Control Surface PEQ LM Freq Width Rotary - Child 02"},
        // The PEQ band LEDs are the only ones without "PEQ".
        {N::PEQGainRotaryLED(0), "Control Surface LF Gain Rotary LED"},
        {N::PEQFreqRotaryLED(1), "Control Surface LM Freq Rotary LED"},
        {N::PEQWidthRotaryLED(3), "Control Surface HF Width Rotary LED"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports each wrong row, and the two printed
    // strings are enough to find it.
    for (const sName &row : rows)
        EXPECT_EQ(row.mMade, row.mExpected);
}

// These names carry no number and are compared letter for letter, including the hyphen in
// "Assign-Level". The last two rows do not start with "Control Surface", so code that filters on
// that prefix will not find these two managers.
TEST(SurfaceObjectNames, SingleNamesKeepTheirSpellings)
{
    using namespace SurfaceObjectNamesTestDetail;
    const sName rows[] = {
        {N::SWITCH_48V, "Control Surface 48V Switch"},
        {N::TALK_ASSIGN_LEVEL_SWITCH, "Control Surface Talk Assign-Level Switch"},
        {N::SETUP_VODAZUV_SWITCH, "Control Surface Setup VodAzuv Switch"},
        {N::SETUP_VODAZUV_LED, "Control Surface Setup VodAzuv LED"},
        {N::INSERT_NEW_SWITCH, "Control Surface Insert New Switch"},
        {N::INSERT_IN_SWITCH_LED, "Control Surface Insert In Switch LED"},
        {N::HPF_FREQ_ROTARY_LED, "Control Surface HPF Freq Rotary LED"},
        {N::HPF_ROTARY, "Control Surface HPF Rotary"},
        {N::PROCESSING_TFT_ROTARY, "Control Surface Processing TFT Rotary"},
        {N::SETTINGS_SOFT_UPPER_IN_SWITCH, "Control Surface Settings Soft Upper In Switch"},
        {N::PROCESSING_SOFT_LOWER_PEAK_LED, "Control Surface Processing Soft Lower Peak LED"},
        {N::PROCESSING_EAST_PAGE_SWITCH_MANAGER, "Control Surface Processing East Page Switch Manager"},
        {N::VIEW_SWITCH_MANAGER, "Control Surface View Switch Manager"},
        {N::ENCODER_FUNCTION_SWITCH_MANAGER, "Control Surface Encoder Function Switch Manager"},
        {N::FREEZE_IN_LAYERS_SWITCH, "Control Surface Freeze In Layers Switch"},
        {N::GEQ_FADER_FLIP_SWITCH, "Control Surface GEQ Fader Flip Switch"},
        {N::LEFT_PRE_POST_SWITCH, "Control Surface Left Pre Post Switch"},
        {N::PAFL_MONO_PEAK_LED, "Control Surface PAFL Mono Peak LED"},
        {N::MAIN_METER_MONO, "Control Surface Main Meter Mono"},
        {N::ROUTING_LED, "Control Surface Routing LED"},
        {N::AUTO_LED, "Control Surface Auto LED"},
        {N::SWITCH_MANAGER, "Surface Switch Manager"},
        {N::HOME_KEY_MANAGER, "Home Key Manager"},
    };
    for (const sName &row : rows)
        EXPECT_EQ(row.mMade, row.mExpected);
}

// A parameter number has a meaning only together with the kind of control it belongs to: 0x1000 is
// the value of a switch, the state of an LED and the selection of a radio manager alike.
TEST(SurfaceObjectNames, ControlParametersAndCounts)
{
    using namespace SurfaceObjectNamesTestDetail;
    EXPECT_EQ(N::SWITCH_VALUE, 0x1000);
    EXPECT_EQ(N::LED_STATE, 0x1000);
    EXPECT_EQ(N::METER_VALUE_LOG, 0x1000);
    EXPECT_EQ(N::METER_VALUE_NO_BALLISTICS, 0x1001);
    EXPECT_EQ(N::CONTROLLER_VALUE, 0x1000);
    EXPECT_EQ(N::CONTROLLER_TOUCHED, 0x1001);
    EXPECT_EQ(N::CONTROLLER_RANGE, 0x1002);
    EXPECT_EQ(N::CONTROLLER_FADER_NULL, 0x1003);
    EXPECT_EQ(N::CONTROLLER_DELTA, 0x1004);
    EXPECT_EQ(N::CONTROLLER_LISTENED, 0x1005);
    EXPECT_EQ(N::MULTI_ROTARY_SELECTED_CHILD, 0x1000);
    // The radio numbers checked here go from 0x1000 straight to 0x1002, so they cannot be worked
    // out by counting the names.
    EXPECT_EQ(N::RADIO_SELECTION, 0x1000);
    EXPECT_EQ(N::RADIO_BLANK, 0x1002);
    EXPECT_EQ(N::RADIO_PRESSED, 0x1003);
    EXPECT_EQ(N::RADIO_FIRST_SWITCH, 0x1004);
    // The position in this array is the expected offset from 0x1000. SWITCH_MANAGER_SAFES is at
    // index 5 and must therefore be 0x1005; moving an entry changes what the loop demands.
    const UWORD modes[] = {N::SWITCH_MANAGER_SETUP,           N::SWITCH_MANAGER_LISTEN, N::SWITCH_MANAGER_COPY,
                           N::SWITCH_MANAGER_PASTE,           N::SWITCH_MANAGER_RESET,  N::SWITCH_MANAGER_SAFES,
                           N::SWITCH_MANAGER_FREEZE_IN_LAYERS};
    // The bound comes from the header and the entries from the array above, so a mode added to the
    // header needs its entry in the array too.
    for (UWORD mode = 0; mode < N::SWITCH_MANAGER_NUMBER_OF_PARAMETERS; ++mode)
        EXPECT_EQ(modes[mode], 0x1000 + mode);
    EXPECT_EQ(N::HOME_KEY_SWITCH, 0x1000);
    EXPECT_EQ(N::HOME_KEY_COMMAND, 0x1001);
    EXPECT_EQ(N::CHANNEL_ROTARY_FUNCTIONS, 7);
    EXPECT_EQ(N::NUMBER_OF_LAYERS, 6);
    EXPECT_EQ(N::NUMBER_OF_PEQ_BANDS, 4);
}
