// The wire contract of the rack's "Mix Mixer": the 64 mix buses themselves
// (master gain and mute, routing and panning towards the mains, DCA
// assignments, listen keys) and the sends of groups into auxes and FX sends
// and of groups, auxes and mains into matrices. Indices are mix numbers,
// never counts within a mix type; the block shapes are MixerBlocksProtocol's
// except where a block says otherwise. Payloads as the input mixer's
// (InputMixerProtocol.h). The mixer dispatches and informs on these numbers;
// the surface's mix strips, the touch screen and the editor link to them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace MixMixerProtocol
{
inline constexpr char OBJECT_NAME[] = "Mix Mixer";
constexpr int NUMBER_OF_MIXES = MixerBlocksProtocol::NUMBER_OF_MIXES;
constexpr int NUMBER_OF_MAIN_CHANNELS = 6;
constexpr UWORD NUMBER_OF_PARAMETERS = 0xA242; // methods 0x1000 to 0xB241

// The crosspoint from mix `source` into mix bus `destination` written to the
// engine: block + 64 x destination + source.
constexpr UWORD RAW_GAIN = 0x1000;
// Per mix (block + mix).
constexpr UWORD MIX_GAIN = 0x2000; // gain word [, fade frames]
constexpr UWORD MIX_MUTE = 0x2040;
constexpr UWORD MAIN_ON = 0x2080;
constexpr UWORD MAIN_MONO_ON = 0x20C0;
constexpr UWORD IMAGE_CONTROL_1 = 0x2100; // pan or balance: position
constexpr UWORD IMAGE_CONTROL_2 = 0x2140; // front/rear: position
constexpr UWORD LCR_MODE = 0x2180;        // one byte
constexpr UWORD DIVERGENCE = 0x21C0;      // position
constexpr UWORD LFE_SEND = 0x2200;        // gain word
constexpr UWORD NON_LFE_LEVEL = 0x2240;   // gain word
constexpr UWORD MUTED_BY_DCA_OR_SIP = 0xB002; // read only
constexpr UWORD WEDGE = 0xB042;           // the mix feeds the wedge monitor
constexpr UWORD IEM = 0xB082;             // the mix feeds the in-ear monitor
constexpr UWORD OUTPUT_BALANCE = 0xB1C2;  // of a stereo mix: position
constexpr UWORD SIP_SAFE = 0xB202;
// Per source mix and destination (block + 64 x mix + destination): the
// sends into auxes and FX sends, then into matrices.
constexpr UWORD SEND_ON = 0x2280;
constexpr UWORD SEND_PRE = 0x3280;
constexpr UWORD SEND_GAIN = 0x4280; // gain word [, fade frames]
constexpr UWORD SEND_PAN = 0x5280;  // position, at the left bus of a stereo destination
constexpr UWORD MATRIX_ON = 0x6280;
constexpr UWORD MATRIX_PRE = 0x7280;
constexpr UWORD MATRIX_GAIN = 0x8280; // gain word [, fade frames]
constexpr UWORD MATRIX_PAN = 0x9280;  // position, at the left bus of a stereo matrix
// Per mix and PAFL bus (block + 10 x mix + bus): two blocks, one state.
constexpr UWORD PAFL_STATE = 0xA280;
constexpr UWORD PAFL_STATE_TWIN = 0xA500;
// Per DCA and mix: block + 64 x DCA + mix.
constexpr UWORD IN_DCA_GROUP = 0xA780;
// The PAFL routing, linked one to one from "Main PAFL Gains": per PAFL bus
// (block + bus) the target PAFL mix (strip type, number), and per main
// channel and PAFL bus (block + 10 x channel + bus) gain words.
constexpr UWORD TARGET_PAFL_MIX = 0xAF80;
constexpr UWORD MAIN_PAFL_LEFT_GAIN = 0xAF8A;
constexpr UWORD MAIN_PAFL_RIGHT_GAIN = 0xAFC6;
// Per destination (block + destination): the switch of every source at once.
constexpr UWORD ALL_SEND_ON = 0xB0C2;
constexpr UWORD ALL_MATRIX_ON = 0xB102;
constexpr UWORD ALL_SEND_PRE = 0xB142;
constexpr UWORD ALL_MATRIX_PRE = 0xB182;

constexpr UWORD RawGain(int destination, int source)
{
    return MixerBlocksProtocol::PerChannelAndMix(RAW_GAIN, destination, source);
}
constexpr UWORD MixGain(int mix) { return MixerBlocksProtocol::PerChannel(MIX_GAIN, mix); }
constexpr UWORD MixMute(int mix) { return MixerBlocksProtocol::PerChannel(MIX_MUTE, mix); }
constexpr UWORD MainOn(int mix) { return MixerBlocksProtocol::PerChannel(MAIN_ON, mix); }
constexpr UWORD MainMonoOn(int mix) { return MixerBlocksProtocol::PerChannel(MAIN_MONO_ON, mix); }
constexpr UWORD ImageControl1(int mix) { return MixerBlocksProtocol::PerChannel(IMAGE_CONTROL_1, mix); }
constexpr UWORD ImageControl2(int mix) { return MixerBlocksProtocol::PerChannel(IMAGE_CONTROL_2, mix); }
constexpr UWORD LCRMode(int mix) { return MixerBlocksProtocol::PerChannel(LCR_MODE, mix); }
constexpr UWORD Divergence(int mix) { return MixerBlocksProtocol::PerChannel(DIVERGENCE, mix); }
constexpr UWORD LFESend(int mix) { return MixerBlocksProtocol::PerChannel(LFE_SEND, mix); }
constexpr UWORD NonLFELevel(int mix) { return MixerBlocksProtocol::PerChannel(NON_LFE_LEVEL, mix); }
constexpr UWORD MutedByDCAOrSIP(int mix) { return MixerBlocksProtocol::PerChannel(MUTED_BY_DCA_OR_SIP, mix); }
constexpr UWORD WedgeSwitch(int mix) { return MixerBlocksProtocol::PerChannel(WEDGE, mix); }
constexpr UWORD IEMSwitch(int mix) { return MixerBlocksProtocol::PerChannel(IEM, mix); }
constexpr UWORD OutputBalance(int mix) { return MixerBlocksProtocol::PerChannel(OUTPUT_BALANCE, mix); }
constexpr UWORD SIPSafe(int mix) { return MixerBlocksProtocol::PerChannel(SIP_SAFE, mix); }
constexpr UWORD SendOn(int mix, int destination)
{
    return MixerBlocksProtocol::PerChannelAndMix(SEND_ON, mix, destination);
}
constexpr UWORD SendPre(int mix, int destination)
{
    return MixerBlocksProtocol::PerChannelAndMix(SEND_PRE, mix, destination);
}
constexpr UWORD SendGain(int mix, int destination)
{
    return MixerBlocksProtocol::PerChannelAndMix(SEND_GAIN, mix, destination);
}
constexpr UWORD SendPan(int mix, int destination)
{
    return MixerBlocksProtocol::PerChannelAndMix(SEND_PAN, mix, destination);
}
constexpr UWORD MatrixOn(int mix, int matrix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_ON, mix, matrix); }
constexpr UWORD MatrixPre(int mix, int matrix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_PRE, mix, matrix); }
constexpr UWORD MatrixGain(int mix, int matrix)
{
    return MixerBlocksProtocol::PerChannelAndMix(MATRIX_GAIN, mix, matrix);
}
constexpr UWORD MatrixPan(int mix, int matrix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_PAN, mix, matrix); }
constexpr UWORD PAFLState(int mix, int pafl) { return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE, mix, pafl); }
constexpr UWORD PAFLStateTwin(int mix, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE_TWIN, mix, pafl);
}
// block + 64 x DCA + mix: the DCA, not the mix, picks the row.
constexpr UWORD InDCAGroup(int mix, int dca) { return MixerBlocksProtocol::PerChannelAndMix(IN_DCA_GROUP, dca, mix); }
constexpr UWORD TargetPAFLMix(int pafl) { return MixerBlocksProtocol::PerChannel(TARGET_PAFL_MIX, pafl); }
constexpr UWORD MainPAFLLeftGain(int channel, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(MAIN_PAFL_LEFT_GAIN, channel, pafl);
}
constexpr UWORD MainPAFLRightGain(int channel, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(MAIN_PAFL_RIGHT_GAIN, channel, pafl);
}
constexpr UWORD AllSendOn(int destination) { return MixerBlocksProtocol::PerChannel(ALL_SEND_ON, destination); }
constexpr UWORD AllMatrixOn(int matrix) { return MixerBlocksProtocol::PerChannel(ALL_MATRIX_ON, matrix); }
constexpr UWORD AllSendPre(int destination) { return MixerBlocksProtocol::PerChannel(ALL_SEND_PRE, destination); }
constexpr UWORD AllMatrixPre(int matrix) { return MixerBlocksProtocol::PerChannel(ALL_MATRIX_PRE, matrix); }
} // namespace MixMixerProtocol
