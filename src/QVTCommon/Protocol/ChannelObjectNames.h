// The names of the rack's per-channel objects that the user interface's
// channels link to or show: processing units, their intermediates and the
// virtual sound-check relays ("%02d" counts from 01; "%s Channel %02d %s"
// is a mix's type name, number and side); a unit with a protocol header of
// its own keeps its name there and is named here by it. The rack registers them under
// exactly these names: they are protocol identifiers, blanks included.
#pragma once

#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"

namespace ChannelObjectNames
{
inline constexpr const char *PREAMP_MODEL = PreampModelProtocol::UNIT_NAME;
inline constexpr const char *HIGHPASS_FILTER = HighPassFilterProtocol::UNIT_NAME;
inline constexpr const char *LOWPASS_FILTER = ParametricEQProtocol::INPUT_LPF_NAME;
inline constexpr char GATE[] = "Gate, Input Channel %02d";
inline constexpr const char *GATE_SIDE_CHAIN_FILTER = ParametricEQProtocol::GATE_SIDE_CHAIN_NAME;
inline constexpr char STEREO_IMAGE[] = "Stereo Image Input Channel %02d";
inline constexpr char INPUT_DIGITAL_ATTENUATOR[] = "Digital Attenuator Input Channel %02d";
inline constexpr char MIX_DIGITAL_ATTENUATOR[] = "Digital Attenuator, %s Channel %02d %s";
inline constexpr char INPUT_COMPRESSOR[] = "Compressor, Input Channel %02d";
inline constexpr char MIX_COMPRESSOR[] = "Compressor, %s Channel %02d %s";
inline constexpr const char *INPUT_PEQ = ParametricEQProtocol::INPUT_PEQ_NAME;
inline constexpr const char *MIX_PEQ = ParametricEQProtocol::MIX_PEQ_NAME;
inline constexpr const char *MIX_GEQ = GraphicEQProtocol::UNIT_NAME;
inline constexpr char INPUT_DELAY[] = "Delay, Input Channel %02d";
inline constexpr char MIX_DELAY[] = "Mix Delay, %s Channel %02d %s";
inline constexpr const char *FX_RETURN_LEFT_PEQ = ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME;
inline constexpr const char *FX_RETURN_RIGHT_PEQ = ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME;
inline constexpr char GATE_SIDE_CHAIN_SOURCE[] = "Gate side chain source, Input Channel %02d";
inline constexpr char INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE[] = "Compressor side chain source, Input Channel %02d";
inline constexpr char MIX_COMPRESSOR_SIDE_CHAIN_SOURCE[] = "Compressor side chain source, %s Channel %02d %s";
inline constexpr char INPUT_INSERT_1[] = "Insert 1, Input Channel %02d";
inline constexpr char INPUT_INSERT_2[] = "Insert 2, Input Channel %02d";
inline constexpr char MIX_INSERT[] = "Insert, %s Channel %02d %s";
inline constexpr char INPUT_DIRECT_OUTPUT[] = "Direct Output, Input Channel %02d";
// A mix's send pick-off points: the mix type's name ("Mono FX", "Stereo
// FX", ...), its number and side.
inline constexpr char SEND_SOURCE_SELECT[] = "Send Source Select, %s %02d %s";

inline constexpr char HIGHPASS_FILTER_INTERMEDIATE[] = "%sHighpass Filter Input Channel %02d - Intermediate";
inline constexpr char LOWPASS_FILTER_INTERMEDIATE[] = "%sLowpass Filter Input Channel %02d - Intermediate";
inline constexpr char GATE_INTERMEDIATE[] = "%sGate, Input Channel %02d - Intermediate";
inline constexpr char INPUT_COMPRESSOR_INTERMEDIATE[] = "%sCompressor, Input Channel %02d - Intermediate";
inline constexpr char MIX_COMPRESSOR_INTERMEDIATE[] = "%sCompressor, Mix Channel %02d - Intermediate";
inline constexpr char INPUT_PEQ_INTERMEDIATE[] = "%sParametric EQ, Input Channel %02d - Intermediate";
inline constexpr char MIX_PEQ_INTERMEDIATE[] = "%sParametric EQ, Mix Channel %02d - Intermediate";
inline constexpr char FX_RETURN_PEQ_INTERMEDIATE[] = "%sParametric EQ, FX Return %02d - Intermediate";
inline constexpr char PROCESSING_ORDERING_SELECT[] = "%sProcessing Ordering Select, Input Channel %02d";
inline constexpr char VIRTUAL_SOUND_CHECK_INTERMEDIATE[] = "Virtual Sound Check Input Channel %02d - Intermediate";

// The channel's own switch drivers (kind, number from 1).
inline constexpr char VIRTUAL_INPUT_DRIVER[] = "Channel %d Virtual Input";
inline constexpr char MUTE_DRIVER[] = "Channel %d %d Mute Control";
inline constexpr char DCA_MUTE_DRIVER[] = "Channel %d %d DCA Mute Control";
inline constexpr char FORCE_ZERO_DRIVER[] = "Channel %d Force Zero dB";
inline constexpr char MCA_ACTIVE_DRIVER[] = "Channel %d MCA Active";
} // namespace ChannelObjectNames
