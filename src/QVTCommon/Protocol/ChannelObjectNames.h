// The names of the rack's per-channel objects that the user interface's
// channels link to or show: processing units, their intermediates and the
// virtual sound-check relays ("%02d" counts from 01; "%s Channel %02d %s"
// is a mix's type name, number and side); a unit with a protocol header of
// its own keeps its name there and is named here by it. The rack registers them under
// exactly these names: they are protocol identifiers, blanks included.
#pragma once

#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/DelayProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/GraphicEQProtocol.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/PreampModelProtocol.h"
#include "QVTCommon/Protocol/SendSourceSelectProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "QVTCommon/Protocol/StereoImageProtocol.h"

namespace ChannelObjectNames
{
inline constexpr const char *PREAMP_MODEL = PreampModelProtocol::UNIT_NAME;
inline constexpr const char *HIGHPASS_FILTER = HighPassFilterProtocol::UNIT_NAME;
inline constexpr const char *LOWPASS_FILTER = ParametricEQProtocol::INPUT_LPF_NAME;
inline constexpr const char *GATE = GateProtocol::UNIT_NAME;
inline constexpr const char *GATE_SIDE_CHAIN_FILTER = ParametricEQProtocol::GATE_SIDE_CHAIN_NAME;
inline constexpr const char *STEREO_IMAGE = StereoImageProtocol::UNIT_NAME;
inline constexpr const char *INPUT_DIGITAL_ATTENUATOR = DigitalAttenuatorProtocol::INPUT_NAME;
inline constexpr const char *MIX_DIGITAL_ATTENUATOR = DigitalAttenuatorProtocol::MIX_NAME;
inline constexpr const char *INPUT_COMPRESSOR = CompressorProtocol::INPUT_NAME;
inline constexpr const char *MIX_COMPRESSOR = CompressorProtocol::MIX_NAME;
inline constexpr const char *INPUT_PEQ = ParametricEQProtocol::INPUT_PEQ_NAME;
inline constexpr const char *MIX_PEQ = ParametricEQProtocol::MIX_PEQ_NAME;
inline constexpr const char *MIX_GEQ = GraphicEQProtocol::UNIT_NAME;
inline constexpr const char *INPUT_DELAY = DelayProtocol::INPUT_NAME;
inline constexpr const char *MIX_DELAY = DelayProtocol::MIX_NAME;
inline constexpr const char *FX_RETURN_LEFT_PEQ = ParametricEQProtocol::FX_RETURN_LEFT_PEQ_NAME;
inline constexpr const char *FX_RETURN_RIGHT_PEQ = ParametricEQProtocol::FX_RETURN_RIGHT_PEQ_NAME;
inline constexpr const char *GATE_SIDE_CHAIN_SOURCE = SideChainSelectProtocol::GATE_NAME;
inline constexpr const char *INPUT_COMPRESSOR_SIDE_CHAIN_SOURCE = SideChainSelectProtocol::INPUT_COMPRESSOR_NAME;
inline constexpr const char *MIX_COMPRESSOR_SIDE_CHAIN_SOURCE = SideChainSelectProtocol::MIX_COMPRESSOR_NAME;
inline constexpr const char *INPUT_INSERT_1 = InsertProtocol::INPUT_1_NAME;
inline constexpr const char *INPUT_INSERT_2 = InsertProtocol::INPUT_2_NAME;
inline constexpr const char *MIX_INSERT = InsertProtocol::MIX_NAME;
inline constexpr const char *INPUT_DIRECT_OUTPUT = DirectOutputProtocol::UNIT_NAME;
// A mix's send pick-off points.
inline constexpr const char *SEND_SOURCE_SELECT = SendSourceSelectProtocol::UNIT_NAME;

inline constexpr const char *HIGHPASS_FILTER_INTERMEDIATE = HighPassFilterProtocol::PREFIXED_INTERMEDIATE_NAME;
inline constexpr const char *LOWPASS_FILTER_INTERMEDIATE = ParametricEQProtocol::PREFIXED_INPUT_LPF_INTERMEDIATE_NAME;
inline constexpr char GATE_INTERMEDIATE[] = "%sGate, Input Channel %02d - Intermediate";
inline constexpr char INPUT_COMPRESSOR_INTERMEDIATE[] = "%sCompressor, Input Channel %02d - Intermediate";
inline constexpr char MIX_COMPRESSOR_INTERMEDIATE[] = "%sCompressor, Mix Channel %02d - Intermediate";
inline constexpr const char *INPUT_PEQ_INTERMEDIATE = ParametricEQProtocol::PREFIXED_INPUT_PEQ_INTERMEDIATE_NAME;
inline constexpr const char *MIX_PEQ_INTERMEDIATE = ParametricEQProtocol::PREFIXED_MIX_PEQ_INTERMEDIATE_NAME;
inline constexpr const char *FX_RETURN_PEQ_INTERMEDIATE =
    ParametricEQProtocol::PREFIXED_FX_RETURN_PEQ_INTERMEDIATE_NAME;
// Without the rack prefix: what the channel processing keys switch.
inline constexpr const char *PREAMP_MODEL_INTERMEDIATE = PreampModelProtocol::INTERMEDIATE_NAME;
inline constexpr const char *INPUT_INSERT_1_INTERMEDIATE = InsertProtocol::INPUT_1_INTERMEDIATE_NAME;
inline constexpr const char *INPUT_INSERT_2_INTERMEDIATE = InsertProtocol::INPUT_2_INTERMEDIATE_NAME;
inline constexpr const char *MIX_INSERT_INTERMEDIATE = InsertProtocol::MIX_INTERMEDIATE_NAME;
inline constexpr const char *MIX_GEQ_INTERMEDIATE = GraphicEQProtocol::INTERMEDIATE_NAME;
inline constexpr char PROCESSING_ORDERING_SELECT[] = "%sProcessing Ordering Select, Input Channel %02d";
inline constexpr char VIRTUAL_SOUND_CHECK_INTERMEDIATE[] = "Virtual Sound Check Input Channel %02d - Intermediate";

// The channel's own switch drivers (kind, number from 1).
inline constexpr char VIRTUAL_INPUT_DRIVER[] = "Channel %d Virtual Input";
inline constexpr char MUTE_DRIVER[] = "Channel %d %d Mute Control";
inline constexpr char DCA_MUTE_DRIVER[] = "Channel %d %d DCA Mute Control";
inline constexpr char FORCE_ZERO_DRIVER[] = "Channel %d Force Zero dB";
inline constexpr char MCA_ACTIVE_DRIVER[] = "Channel %d MCA Active";
} // namespace ChannelObjectNames
