// The wire contract of the rack's "DCA Levels and Mutes": the 32 DCA groups
// (level with cross-fade, mute, force to 0 dB, a listen key per PAFL bus)
// and the PAFL settings every mixer shares (add mode, the PAFL-active
// indication, clear, input and output AFL mode, solo in place with its
// bus), and its 129-byte status (version byte, then per DCA its mute, its
// force to 0 dB and its signed gain). The object dispatches and informs on
// these numbers; the DCA strips, the touch screen's channel model, the PAFL
// show archiver and the editor's remote links use them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace DCALevelsAndMutesProtocol
{
inline constexpr char OBJECT_NAME[] = "DCA Levels and Mutes";
constexpr int NUMBER_OF_DCAS = MixerBlocksProtocol::NUMBER_OF_DCAS;
constexpr int NUMBER_OF_PAFLS = MixerBlocksProtocol::NUMBER_OF_PAFLS;
constexpr UWORD NUMBER_OF_PARAMETERS = 788; // methods 0x1000 to 0x1313
constexpr UBYTE STATUS_VERSION = 1;
constexpr int STATUS_RECORD_SIZE = 4; // mute, force to 0 dB, signed gain
constexpr int STATUS_LENGTH = 1 + NUMBER_OF_DCAS * STATUS_RECORD_SIZE; // 129

// Per DCA (block + DCA).
constexpr UWORD GAIN = 0x1000; // gain word [, fade frames]
constexpr UWORD MUTE = 0x1020;
constexpr UWORD FORCE_TO_0DB = 0x12F2;
// Per DCA and PAFL bus (block + 10 x DCA + bus): two blocks, one key.
constexpr UWORD PAFL_STATE = 0x1040;
constexpr UWORD PAFL_STATE_TWIN = 0x1180;
// Per PAFL bus (block + bus).
constexpr UWORD ADD_MODE = 0x12C0;
constexpr UWORD PAFL_ACTIVE = 0x12CA; // read only: something is listened on the bus
constexpr UWORD CLEAR = 0x12D4;       // any payload: every listen on the bus off
constexpr UWORD INPUT_AFL_MODE = 0x12DE;
constexpr UWORD OUTPUT_AFL_MODE = 0x12E8;
// Solo in place: its state (0 off, 1 enabled, 2 soloing) and its PAFL bus.
constexpr UWORD SIP_STATE = 0x1312;
constexpr UWORD SIP_BUS = 0x1313;

constexpr UWORD Gain(int dca) { return MixerBlocksProtocol::PerChannel(GAIN, dca); }
constexpr UWORD Mute(int dca) { return MixerBlocksProtocol::PerChannel(MUTE, dca); }
constexpr UWORD ForceTo0dB(int dca) { return MixerBlocksProtocol::PerChannel(FORCE_TO_0DB, dca); }
constexpr UWORD PAFLState(int dca, int pafl) { return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE, dca, pafl); }
constexpr UWORD PAFLStateTwin(int dca, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE_TWIN, dca, pafl);
}
constexpr UWORD AddMode(int pafl) { return MixerBlocksProtocol::PerChannel(ADD_MODE, pafl); }
constexpr UWORD PAFLActive(int pafl) { return MixerBlocksProtocol::PerChannel(PAFL_ACTIVE, pafl); }
constexpr UWORD Clear(int pafl) { return MixerBlocksProtocol::PerChannel(CLEAR, pafl); }
constexpr UWORD InputAFLMode(int pafl) { return MixerBlocksProtocol::PerChannel(INPUT_AFL_MODE, pafl); }
constexpr UWORD OutputAFLMode(int pafl) { return MixerBlocksProtocol::PerChannel(OUTPUT_AFL_MODE, pafl); }
} // namespace DCALevelsAndMutesProtocol
