// The numbers the rack's gang and channel selector links and the editor's
// remote links join, written out by hand: a connected unit answers at these
// numbers whatever the headers say, so a header that drifts must fail here.
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DelaySettingsProtocol.h"
#include "QVTCommon/Protocol/DynamicsUnitProtocol.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/LastShowRecalledProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIStripProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/Protocol/PSUStatusProtocol.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace RackLinkProtocolTest
{
struct sRow
{
    const char *mWhat;
    int mParameter;
    int mExpected;
};

void Expect(const std::initializer_list<sRow> &rows)
{
    for (const sRow &row : rows)
        EXPECT_EQ(row.mParameter, row.mExpected) << row.mWhat;
}
} // namespace RackLinkProtocolTest

TEST(RackLinkProtocol, TheChannelUnitsAnswerAtTheNumbersTheGangsAndSelectorsLink)
{
    namespace Comp = CompressorProtocol;
    RackLinkProtocolTest::Expect({
        {"compressor type", Comp::P_TYPE, 0x1008},
        {"compressor attack state", Comp::P_ATTACK_STATE, 0x1009},
        {"compressor bus ratio", Comp::P_BUS_RATIO, 0x101F},
        {"compressor wet", Comp::P_WET, 0x1020},
        {"compressor parallel", Comp::P_PARALLEL, 0x1022},
        {"compressor side-chain record", Comp::P_SC_PARAMETRIC, 0x1026},
        {"compressor side-chain band 1 record", Comp::SideChainBand(Comp::P_SC_BAND_FULL, 1), 0x1028},
        {"compressor side-chain band 1 frequency", Comp::SideChainBand(Comp::P_SC_BAND_FREQ, 1), 0x102C},
        {"compressor side-chain band 0 type", Comp::SideChainBand(Comp::P_SC_BAND_TYPE, 0), 0x102F},
        {"gate status", GateProtocol::P_STATUS, 0x100A},
        {"gate type", GateProtocol::P_TYPE, 0x100B},
        {"insert level mode", InsertProtocol::P_LEVEL_MODE, 0x1002},
        {"side-chain source", SideChainSelectProtocol::P_SOURCE, 0x1000},
        {"stereo image relay width", StereoImageProtocol::I_P_WIDTH, 0x1001},
        {"stereo image relay mode", StereoImageProtocol::I_P_MODE, 0x1002},
        {"delay settings temperature", DelaySettingsProtocol::P_TEMPERATURE, 0x1006},
        {"dynamics point codes", DynamicsUnitProtocol::P_POINT_VALUE, 0x1006},
        {"dynamics points", DynamicsUnitProtocol::NUMBER_OF_POINTS, 60},
    });
}

TEST(RackLinkProtocol, TheSelectorsBlocksStayWhereTheSurfaceMirrorsThem)
{
    namespace CS = ChannelSelectorProtocol;
    RackLinkProtocolTest::Expect({
        {"virtual sound check", CS::PARAM_VIRTUAL_SOUND_CHECK, 0x1000},
        {"preamp model mode", CS::PARAM_MODEL_MODE, 0x100F},
        {"preamp model harmonic gain", CS::PARAM_MODEL_HARMONIC_GAIN, 0x1016},
        {"preamp model tube stage drive", CS::PARAM_MODEL_TUBE_STAGE_DRIVE, 0x1019},
        {"gate filter frequency", CS::PARAM_GATE_FILTER_FREQUENCY, 0x101B},
        {"gate release type", CS::PARAM_GATE_RELEASE_TYPE, 0x1020},
        {"gate timing", CS::PARAM_GATE_TIMING_SELECTION, 0x1028},
        {"gate in", CS::PARAM_GATE_IN, 0x102C},
        {"compressor attack", CS::PARAM_COMPRESSOR_ATTACK, 0x104F},
        {"compressor threshold", CS::PARAM_COMPRESSOR_THRESHOLD, 0x1054},
        {"compressor type", CS::PARAM_COMPRESSOR_TYPE, 0x105A},
        {"compressor model settings", CS::PARAM_COMPRESSOR_MODEL_FIRST, 0x105B},
        {"compressor wet", CS::PARAM_COMPRESSOR_WET, 0x1074},
        {"graphic EQ in", CS::PARAM_GEQ_IN, 0x1092},
        {"graphic EQ band 3 range", CS::GEQ12Band(3, CS::PEQ_FREQUENCY_RANGE), 0x10BD},
        {"graphic EQ high-pass type", CS::PARAM_GEQ_HPF_TYPE, 0x10D5},
    });
}

TEST(RackLinkProtocol, TheEditorsMirrorsLinkTheUnitsStatusObjectsAtTheirNumbers)
{
    namespace Cards = OptionCardProtocol;
    namespace IP = IPControllerHolderProtocol;
    namespace S = SennheiserMediaControlProtocol;
    RackLinkProtocolTest::Expect({
        {"Zorvane far end", Cards::ZORVANE_STATUS_P_FAR_END_ID, 0x1003},
        {"Zorvane card phantom share", Cards::ZORVANE_CARD_P_SEND_PHANTOM, 0x1201},
        {"Zorvane card far-end sharing", Cards::ZORVANE_CARD_P_FAR_END_SHARING, 0x1301},
        {"MADI set-up link configuration", Cards::MADI_SETUP_P_LINK_CONFIGURATION, 0x1006},
        {"ZEL input routing", Cards::ZEL_STATUS_P_INPUT_ROUTING, 0x1004},
        {"IP manager network settings", IP::MANAGER_P_NETWORK_SETTINGS, 0x1004},
        {"IP manager current layer", IP::MANAGER_P_CURRENT_LAYER, 0x100A},
        {"NR5 push switches", IP::NR5_P_PUSH_SWITCHES, 0x1115},
        {"NR9 controller settings", IP::NR9_P_CC_SETTINGS, 0x1165},
        {"GPIO last LED setting", IP::GPIO_P_LAST_LED_SETTING, 0x1024},
        {"receiver manager status", S::M_STATUS, 0x1008},
        {"receiver gain step", S::D_GAIN_STEP, 0x100D},
        {"external device manager status", ExternalDeviceProtocol::M_STATUS, 0x1004},
        {"remote I/O local status", StrondLinkProtocol::P_LOCAL_STATUS, 0x1014},
        {"remote I/O last box", StrondLinkProtocol::P_LAST_BOX_STATUS, 0x101E},
        {"RTA stored last channel", RTAControlProtocol::P_STORED_LAST_CHANNEL, 0x1017},
        {"RTA reset done", RTAControlProtocol::P_RESET_DONE, 0x1019},
        {"MIDI strip fader value", MIDIStripProtocol::P_FADER_VALUE, 0x1053},
        {"MIDI strip mix pressed", MIDIStripProtocol::P_MIX_PRESSED, 0x105F},
        {"MIDI mediator machine control in", MIDIManagerProtocol::MEDIATOR_P_MMC_IN, 0x1007},
        {"automatic mic mixer status", AutoMicMixerProtocol::RACK_STATUS, 0x1494},
        {"scene safe other area", SceneSafeManagerProtocol::AreaParameter(SceneSafeManagerProtocol::P_OTHER_AREA), 0x1007},
        {"last show name", LastShowRecalledProtocol::P_LAST_SHOW_NAME, 0x1001},
        {"PSU 2 good", PSUStatusProtocol::P_PSU2_GOOD, 0x1001},
        {"zero dB pad", ZerodBInputProtocol::P_PAD, 0x1002},
    });
}

TEST(RackLinkProtocol, TheNewlyNamedObjectsAreThoseTheUnitsRegister)
{
    const std::pair<const char *, std::string> rows[] = {
        {CompressorProtocol::INPUT_INTERMEDIATE_NAME, "Compressor, Input Channel %02d - Intermediate"},
        {GateProtocol::INTERMEDIATE_NAME, "Gate, Input Channel %02d - Intermediate"},
        {SideChainSelectProtocol::MIX_COMPRESSOR_INTERMEDIATE_NAME,
         "SC Select Compressor, Mix Channel %02d - Intermediate"},
        {InsertProtocol::MIX_INTERMEDIATE_NAME, "Insert, Mix Channel %02d - Intermediate"},
        {StereoImageProtocol::INTERMEDIATE_NAME, "Stereo Image Input Channel %02d - Intermediate"},
        {DelaySettingsProtocol::OBJECT_NAME, "Delay Settings"},
        {ZerodBInputProtocol::OBJECT_NAME, "Zero dB Mic-Pre"},
        {OptionCardProtocol::ZORVANE_CARD_NAME, "Port B Plus Zorvane. Option Card, %02d"},
        {OptionCardProtocol::ZORVANE_STATUS_NAME, "Port B Zorvane Status - Port %d"},
        {OptionCardProtocol::SURFACE_ZORVANE_STATUS_NAME, "Surface Zorvane Status"},
        {SennheiserMediaControlProtocol::DEVICE_NAME_FORMAT, "Sennheiser Media Control Device %03d"},
        {StrondLinkProtocol::RACK_CARD_NAME_FORMAT, "Stagebox Port B Plus Strond Option Card, %d"},
        {StrondLinkProtocol::SURFACE_CARD_NAMES[1], "Surface Port B Plus Strond Option Card, 2"},
        {ProcessingOrderingProtocol::SELECT_NAME, "Processing Ordering Select, Input Channel %02d"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(std::string(row.first), row.second);
}
