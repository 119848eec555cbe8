// The rack's and the surface's unit contracts spelled out by hand: the
// strips, the touch screen and a connected editor link to these objects by
// these numbers, so a change in one of their protocol headers must fail
// here rather than against a unit in the field.
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/DateTimeManagerProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/FollowPanSettingsProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/Protocol/MCADeltaManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/OutputPolarityProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/VirtualSoundCheckProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace UnitProtocolTest
{
// One checked number. Plain int takes constants and function results of different integer types in
// the same table, and the label is there because a bare pair of numbers would not tell which
// parameter moved.
struct sRow
{
    const char *mWhat;
    int mParameter;
    int mExpected;
};

// Compares each row and carries on after a mismatch. A failure is reported at the line in this
// helper and not in the calling test, so the streamed label is what leads back to the row. The
// table is only read during the call, which is why callers can pass a braced list directly.
void Expect(const std::initializer_list<sRow> &rows)
{
    for (const sRow &row : rows)
        EXPECT_EQ(row.mParameter, row.mExpected) << row.mWhat;
}
} // namespace UnitProtocolTest

// Several of these strings are patterns and not finished names. They are compared with "%02d"
// still in place, so a changed width or a dropped placeholder fails as surely as a changed word.
TEST(UnitProtocol, ObjectNamesAreThoseThePeersLookUp)
{
    // The expected side is a std::string on purpose: with two char pointers, EXPECT_EQ would
    // compare addresses and not text. The ChannelObjectNames patterns differ from their protocol
    // counterparts by a leading "%s", so they take one more argument, placed before the channel
    // number.
    const std::pair<const char *, std::string> rows[] = {
        {SurfaceSceneSafeManagerProtocol::OBJECT_NAME, "Surface Scene Safe Manager"},
        {MCAActivationProtocol::OBJECT_NAME, "MCA Activation Manager"},
        {MCADeltaManagerProtocol::OBJECT_NAME, "MCA Delta Manager"},
        {MonitorMixerProtocol::OBJECT_NAME, "Monitor Mixer"},
        {MIDIManagerProtocol::RACK_OBJECT_NAME, "MIDI Manager"},
        {MIDIManagerProtocol::SURFACE_OBJECT_NAME, "Surface MIDI Manager"},
        {DateTimeManagerProtocol::OBJECT_NAME, "Date Time Manager"},
        {FollowPanSettingsProtocol::OBJECT_NAME, "Follow Pan Settings"},
        {OutputPolarityProtocol::RACK_OBJECT_NAME, "Output Socket Polarity"},
        {OutputPolarityProtocol::SURFACE_OBJECT_NAME, "Surface Output Socket Polarity"},
        {VirtualSoundCheckProtocol::INTERMEDIATE_NAME, "Virtual Sound Check Input Channel %02d - Intermediate"},
        {ShowFileManagerProtocol::LAST_SHOW_RECALLED_MANAGER, "Last Show Recalled Manager"},
        {ShowFileManagerProtocol::SHOW_RECALL_ACTIVATION_MANAGER, "Show Recall Activation Manager"},
        {ShowFileManagerProtocol::USB_HOTPLUG_FILE_MANAGER, "USB Hotplug File Manager"},
        {SurfaceObjectNames::CONTROL_NAME_START, "Control Surface"},
        {HighPassFilterProtocol::INTERMEDIATE_NAME, "Highpass Filter Input Channel %02d - Intermediate"},
        {ChannelObjectNames::HIGHPASS_FILTER_INTERMEDIATE, "%sHighpass Filter Input Channel %02d - Intermediate"},
        {ParametricEQProtocol::INPUT_LPF_INTERMEDIATE_NAME, "Lowpass Filter Input Channel %02d - Intermediate"},
        {ChannelObjectNames::LOWPASS_FILTER_INTERMEDIATE, "%sLowpass Filter Input Channel %02d - Intermediate"},
        {ParametricEQProtocol::INPUT_PEQ_INTERMEDIATE_NAME, "Parametric EQ, Input Channel %02d - Intermediate"},
        {ChannelObjectNames::INPUT_PEQ_INTERMEDIATE, "%sParametric EQ, Input Channel %02d - Intermediate"},
        {ParametricEQProtocol::MIX_PEQ_INTERMEDIATE_NAME, "Parametric EQ, Mix Channel %02d - Intermediate"},
        {ChannelObjectNames::MIX_PEQ_INTERMEDIATE, "%sParametric EQ, Mix Channel %02d - Intermediate"},
        {ParametricEQProtocol::FX_RETURN_PEQ_INTERMEDIATE_NAME, "Parametric EQ, FX Return %02d - Intermediate"},
        {ChannelObjectNames::FX_RETURN_PEQ_INTERMEDIATE, "%sParametric EQ, FX Return %02d - Intermediate"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(row.first, row.second);
    // The table of finished names counts slots from zero while the names count from one, so
    // SURFACE_NAMES[0] must equal the format filled with 1. This checks that table and format
    // agree with each other; neither is spelled out here.
    for (int slot = 0; slot < PortBSocketTypeProtocol::NUMBER_OF_SURFACE_SLOTS; ++slot)
        EXPECT_EQ(PortBSocketTypeProtocol::SURFACE_NAMES[slot],
                  PortBSocketTypeProtocol::ObjectName(PortBSocketTypeProtocol::SURFACE_NAME_FORMAT, slot + 1));
}

// The numbers belong to separate objects, so equal values do not clash: compressor threshold,
// stereo width, trim and delay are all 0x1000. They do not run without gaps either. The gate, for
// instance, has its threshold at 0x1001, depth at 0x1006, in at 0x1009 and type at 0x100B, so a
// neighbour's number is no guide to the next one.
TEST(UnitProtocol, ChannelUnitsAndTheirRelays)
{
    UnitProtocolTest::Expect({
        {"compressor threshold", CompressorProtocol::P_THRESHOLD, 0x1000},
        {"compressor in", CompressorProtocol::P_ENABLE, 0x1007},
        {"compressor model", CompressorProtocol::P_TYPE, 0x1008},
        {"gate threshold", GateProtocol::P_THRESHOLD, 0x1001},
        {"gate depth", GateProtocol::P_DEPTH, 0x1006},
        {"gate in", GateProtocol::P_ENABLE, 0x1009},
        {"gate type", GateProtocol::P_TYPE, 0x100B},
        {"stereo width", StereoImageProtocol::P_WIDTH, 0x1000},
        {"stereo mode", StereoImageProtocol::P_MODE, 0x1001},
        {"direct output trim", DirectOutputProtocol::P_TRIM, 0x1001},
        {"direct output total gain", DirectOutputProtocol::P_TOTAL_GAIN, 0x1006},
        {"trim", DigitalAttenuatorProtocol::P_ATTENUATION, 0x1000},
        {"delay", DelayProtocol::P_DELAY, 0x1000},
        {"delay bypass", DelayProtocol::P_BYPASS, 0x1001},
        {"virtual input", VirtualSoundCheckProtocol::P_STATE, 0x1000},
        {"preamp gain", AnalogueInputProtocol::P_GAIN, 0x1001},
        {"phantom power", AnalogueInputProtocol::P_PHANTOM_POWER, 0x1003},
        {"pad", AnalogueInputProtocol::P_PAD, 0x1004},
        {"gain tracking delta", AnalogueInputProtocol::P_GAIN_DELTA, 0x1005},
        {"digital input pair", DigitalIOProtocol::P_VALUE, 0x1000},
        {"AES card pair 2", DigitalIOProtocol::AESCardInputPair(2), 0x1003},
    });
}

// Channel flags and preamp flags of the rack share one run of numbers, block after block. DCA 23
// is 0x110F and the first local preamp 0x1118, so growing an earlier block would shift the ones
// behind it and break peers that link by number. The surface's manager has a numbering of its own
// that overlaps this one.
TEST(UnitProtocol, SceneSafeFlagsOfChannelsAndPreamps)
{
    namespace P = SceneSafeManagerProtocol;
    // Labels count links and slots from one, the functions from zero: ExpanderPreampSafe(1, 1) is
    // link 2, and PortPreampSafe(2, 0) is slot 3. Inputs count from zero in both. The surface rows
    // fix where each block starts: from local preamp at 0x1020 the steps are 8, 32, 128 and 128,
    // which ends at the filter flag, 0x1148.
    UnitProtocolTest::Expect({
        {"input 4", P::InputAllSafe(4), 0x100C},
        {"mix 2", P::MixAllSafe(2), 0x108A},
        {"FX send 3", P::FXSendAllSafe(3), 0x10CB},
        {"FX return entry 1", P::FXReturnAllSafe(1), 0x10D9},
        {"DCA 23", P::DCAAllSafe(23), 0x110F},
        {"rack preamp 0", P::LocalPreampSafe(0), 0x1118},
        {"expander link 2 input 1", P::ExpanderPreampSafe(1, 1), 0x1179},
        {"slot 3 input 0", P::PortPreampSafe(2, 0), 0x1298},
        {"surface local preamp", SurfaceSceneSafeManagerProtocol::P_LOCAL_PREAMP, 0x1020},
        {"surface remote preamp", SurfaceSceneSafeManagerProtocol::P_REMOTE_PREAMP, 0x1028},
        {"surface slot 4", SurfaceSceneSafeManagerProtocol::P_PORT_4_PREAMP, 0x1048},
        {"surface slot 5", SurfaceSceneSafeManagerProtocol::P_PORT_5_PREAMP, 0x10C8},
        {"surface filter", SurfaceSceneSafeManagerProtocol::P_FILTER, 0x1148},
    });
}

// The strip count passed first is what places the colours, and the second argument picks the
// strip. With strip 0 the result depends on the count alone: 0x1006 for mains, 0x1018 for DCAs,
// 0x1040 for mono auxes. Passing the count of another strip type therefore gives a number that
// looks valid but belongs elsewhere.
TEST(UnitProtocol, NamesAndColoursOfEveryStripType)
{
    namespace P = ChannelNameColourProtocol;
    // Stereo groups and MIDI strips both start their colours at 0x1020, so the number alone does
    // not identify the strip type; the object it is used on has to.
    UnitProtocolTest::Expect({
        {"input colour 4", P::ColourParameter(P::INPUT_COUNT, 4), 0x1084},
        {"stereo group colour 0", P::ColourParameter(P::STEREO_GROUP_COUNT, 0), 0x1020},
        {"mono aux colour 0", P::ColourParameter(P::MONO_AUX_COUNT, 0), 0x1040},
        {"FX send colour 0", P::ColourParameter(P::MONO_FX_SEND_COUNT, 0), 0x1010},
        {"main colour 0", P::ColourParameter(P::MAIN_COUNT, 0), 0x1006},
        {"DCA colour 0", P::ColourParameter(P::DCA_COUNT, 0), 0x1018},
        {"MIDI strip colour 0", P::ColourParameter(P::MIDI_STRIP_COUNT, 0), 0x1020},
    });
}

// McaMode(5) and Delta(5) are both 0x1005 but address two different managers. The MIDI parameter
// also differs by side, 0x1001 on the rack's manager and 0x1002 on the surface's, so the two
// cannot be swapped along with the object name.
TEST(UnitProtocol, MixerSideObjectsOfTheStrips)
{
    // The set date and time number is 256, or 0x100, well below the 0x1000 at which the parameters
    // in this table begin. The last row goes through a function, so it pins the mapping from task
    // to switch as well as the number.
    UnitProtocolTest::Expect({
        {"wedge level", MonitorMixerProtocol::P_WEDGE_GAIN, 0x1000},
        {"wedge mute", MonitorMixerProtocol::P_WEDGE_MUTE, 0x1001},
        {"IEM level", MonitorMixerProtocol::P_IEM_GAIN, 0x1002},
        {"IEM mute", MonitorMixerProtocol::P_IEM_MUTE, 0x1003},
        {"PFL trim 7", MonitorMixerProtocol::PFLTrim(7), 0x100B},
        {"MCA mode of DCA 5", MCAActivationProtocol::McaMode(5), 0x1005},
        {"MCA state", MCAActivationProtocol::P_STATE, 0x101A},
        {"MCA delta of DCA 5", MCADeltaManagerProtocol::Delta(5), 0x1005},
        {"MIDI", MIDIManagerProtocol::P_MIDI, 0x1001},
        {"surface MIDI", MIDIManagerProtocol::P_SURFACE_MIDI, 0x1002},
        {"follow pan", FollowPanSettingsProtocol::P_SETTINGS, 0x1000},
        {"date and time", DateTimeManagerProtocol::P_DATE_TIME_CHANGED, 0x1000},
        {"set date and time", DateTimeManagerProtocol::M_SET_DATE_TIME, 256},
        {"copy switch of the paste task", CopyPasteResetSwitchOfTask(CPR_TASK_PASTE), 0x1004},
    });
}

// The blocks must add up to the totals in the last rows. On the rack, local outputs and each of
// the two links take 32 numbers and each of the three slots 128: 32 + 64 + 384 = 480. On the
// surface it is 14 local outputs, 32 for the expander and two slots of 128: 14 + 32 + 256 = 302.
TEST(UnitProtocol, OutputPolarityOfEveryOutput)
{
    namespace P = OutputPolarityProtocol;
    // Slot and link arguments count from zero, and the surface's slots are labelled from 4, so
    // SurfaceSlot(0, 0) is slot 4. RackSlot(2, 1) uses output 1 to show that the second argument
    // is added to the block start: 0x1160 + 1 = 0x1161.
    UnitProtocolTest::Expect({
        {"rack local 3", P::RackLocal(3), 0x1003},
        {"rack link 1", P::RackLink(0, 0), 0x1020},
        {"rack link 2", P::RackLink(1, 0), 0x1040},
        {"rack slot 1", P::RackSlot(0, 0), 0x1060},
        {"rack slot 2", P::RackSlot(1, 0), 0x10E0},
        {"rack slot 3", P::RackSlot(2, 1), 0x1161},
        {"surface local 13", P::SurfaceLocal(13), 0x100D},
        {"surface expander", P::SurfaceStrond(0), 0x100E},
        {"surface slot 4", P::SurfaceSlot(0, 0), 0x102E},
        {"surface slot 5", P::SurfaceSlot(1, 0), 0x10AE},
        {"rack outputs", P::RACK_NUMBER_OF_OUTPUTS, 480},
        {"surface outputs", P::SURFACE_NUMBER_OF_OUTPUTS, 302},
    });
}

// Two unrelated numberings are checked: the mirror is a compact run from 0x1008 to 0x10A0, the
// selector a set of wide blocks. P_LAST_MIRRORED is itself a mirrored number and not one past the
// end, so a loop over the mirror has to include it.
TEST(UnitProtocol, TheSurfacesPatchBayMirrorAndTheRacksSelectorBlocks)
{
    namespace M = ChannelMapperDiscoveryProtocol;
    namespace S = ChannelSelectorProtocol;
    // The preamp blocks follow the same pattern twice, 128 numbers to a block for inputs and 64
    // for mixes. From gain to 48V is one block, from 48V to pad three, from pad to SRC one:
    // 0x14DB, 0x155B, 0x16DB, 0x175B. Pad is therefore not the block right after 48V.
    UnitProtocolTest::Expect({
        {"mirror virtual input 0", M::P_FIRST_VIRTUAL_INPUT_ENABLE, 0x1008},
        {"mirror mode", M::P_VIRTUAL_SOUND_CHECK_MODE, 0x1088},
        {"mirror local outputs", M::P_LOCAL_OUTPUT_PATCH, 0x1089},
        {"mirror IO module 0", M::P_FIRST_IO_MODULE_OUTPUT_PATCH, 0x108C},
        {"mirror VJ", M::P_VJ_OUTPUT_PATCH, 0x1092},
        {"mirror mix insert returns", M::P_FIRST_MIX_INSERT_RETURNS, 0x1093},
        {"mirror mix external inputs", M::P_FIRST_MIX_EXTERNAL_INPUTS, 0x109A},
        {"mirror last", M::P_LAST_MIRRORED, 0x10A0},
        {"selector HPF type", S::PARAM_HPF_TYPE, 0x1005},
        {"selector input gain block", S::INPUT_PREAMP_GAIN_BLOCK, 0x14DB},
        {"selector input 48V block", S::INPUT_PREAMP_48V_BLOCK, 0x155B},
        {"selector input pad block", S::INPUT_PREAMP_PAD_BLOCK, 0x16DB},
        {"selector input SRC block", S::INPUT_SRC_BYPASS_BLOCK, 0x175B},
        {"selector mix gain block", S::MIX_PREAMP_GAIN_BLOCK, 0x754B},
        {"selector mix 48V block", S::MIX_PREAMP_48V_BLOCK, 0x758B},
        {"selector mix pad block", S::MIX_PREAMP_PAD_BLOCK, 0x764B},
        {"selector mix SRC block", S::MIX_SRC_BYPASS_BLOCK, 0x768B},
    });
}
