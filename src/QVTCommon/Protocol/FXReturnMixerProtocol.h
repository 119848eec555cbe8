// The wire contract of the rack's "FX Return Mixer": how the returns of the
// 16 internal effects units (32 inputs, inputs 2k and 2k + 1 are return k)
// feed the 64 mix buses, one parameter block per setting (the block shapes
// are MixerBlocksProtocol's). Its settings are an input's, with the matrix
// sends on this object; payloads as the input mixer's (InputMixerProtocol.h).
// The mixer dispatches and informs on these numbers; the surface's strips,
// the touch screen's routing and the editor's remote links use them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace FXReturnMixerProtocol
{
inline constexpr char OBJECT_NAME[] = "FX Return Mixer";
constexpr int NUMBER_OF_RETURNS = 16;
constexpr int NUMBER_OF_INPUTS = 2 * NUMBER_OF_RETURNS;
constexpr UWORD NUMBER_OF_PARAMETERS = 0x5900; // methods 0x1000 to 0x68FF

// Per input (block + input).
constexpr UWORD MAIN_GAIN = 0x1800; // gain word [, fade frames]
constexpr UWORD MAIN_ON = 0x1820;
constexpr UWORD MAIN_MONO_ON = 0x1840;
constexpr UWORD MAIN_MUTE = 0x1860;
constexpr UWORD IMAGE_CONTROL_1 = 0x1880;     // balance: position
constexpr UWORD IMAGE_CONTROL_2 = 0x18A0;     // front/rear: position
constexpr UWORD LCR_MODE = 0x18C0;            // one byte
constexpr UWORD DIVERGENCE = 0x18E0;          // position
constexpr UWORD LFE_SEND = 0x1900;            // gain word
constexpr UWORD NON_LFE_LEVEL = 0x1920;       // gain word
constexpr UWORD MUTED_BY_DCA_OR_SIP = 0x47C0; // read only
constexpr UWORD WEDGE = 0x47E0;
constexpr UWORD IEM = 0x4800;
constexpr UWORD SIP_SAFE = 0x68E0;
// Per input and mix bus (block + 64 x input + mix).
constexpr UWORD RAW_GAIN = 0x1000; // the crosspoint written to the engine
constexpr UWORD GROUP_ON = 0x1BC0;
constexpr UWORD SEND_ON = 0x23C0; // aux and FX sends
constexpr UWORD SEND_PRE = 0x2BC0;
constexpr UWORD SEND_GAIN = 0x33C0; // gain word [, fade frames]
constexpr UWORD SEND_PAN = 0x3BC0;  // position, at the left bus of a stereo send
constexpr UWORD MATRIX_ON = 0x48E0;
constexpr UWORD MATRIX_PRE = 0x50E0;
constexpr UWORD MATRIX_GAIN = 0x58E0; // gain word [, fade frames]
constexpr UWORD MATRIX_PAN = 0x60E0;  // position, at the left bus of a stereo matrix
// Per input and DCA (block + 32 x input + DCA).
constexpr UWORD IN_DCA_GROUP = 0x43C0;
// Per input and PAFL bus (block + 10 x input + bus): two blocks, one state.
constexpr UWORD PAFL_STATE = 0x1940;
constexpr UWORD PAFL_STATE_TWIN = 0x1A80;
// Per mix bus (block + mix): the switch of every input at once.
constexpr UWORD ALL_GROUP_ON = 0x4820;
constexpr UWORD ALL_SEND_ON = 0x4860;
constexpr UWORD ALL_SEND_PRE = 0x48A0;

constexpr UWORD MainGain(int input) { return MixerBlocksProtocol::PerChannel(MAIN_GAIN, input); }
constexpr UWORD MainOn(int input) { return MixerBlocksProtocol::PerChannel(MAIN_ON, input); }
constexpr UWORD MainMonoOn(int input) { return MixerBlocksProtocol::PerChannel(MAIN_MONO_ON, input); }
constexpr UWORD MainMute(int input) { return MixerBlocksProtocol::PerChannel(MAIN_MUTE, input); }
constexpr UWORD ImageControl1(int input) { return MixerBlocksProtocol::PerChannel(IMAGE_CONTROL_1, input); }
constexpr UWORD ImageControl2(int input) { return MixerBlocksProtocol::PerChannel(IMAGE_CONTROL_2, input); }
constexpr UWORD LCRMode(int input) { return MixerBlocksProtocol::PerChannel(LCR_MODE, input); }
constexpr UWORD Divergence(int input) { return MixerBlocksProtocol::PerChannel(DIVERGENCE, input); }
constexpr UWORD LFESend(int input) { return MixerBlocksProtocol::PerChannel(LFE_SEND, input); }
constexpr UWORD NonLFELevel(int input) { return MixerBlocksProtocol::PerChannel(NON_LFE_LEVEL, input); }
constexpr UWORD MutedByDCAOrSIP(int input) { return MixerBlocksProtocol::PerChannel(MUTED_BY_DCA_OR_SIP, input); }
constexpr UWORD WedgeSwitch(int input) { return MixerBlocksProtocol::PerChannel(WEDGE, input); }
constexpr UWORD IEMSwitch(int input) { return MixerBlocksProtocol::PerChannel(IEM, input); }
constexpr UWORD SIPSafe(int input) { return MixerBlocksProtocol::PerChannel(SIP_SAFE, input); }
constexpr UWORD RawGain(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(RAW_GAIN, input, mix); }
constexpr UWORD GroupOn(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(GROUP_ON, input, mix); }
constexpr UWORD SendOn(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_ON, input, mix); }
constexpr UWORD SendPre(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_PRE, input, mix); }
constexpr UWORD SendGain(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_GAIN, input, mix); }
constexpr UWORD SendPan(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_PAN, input, mix); }
constexpr UWORD MatrixOn(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_ON, input, mix); }
constexpr UWORD MatrixPre(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_PRE, input, mix); }
constexpr UWORD MatrixGain(int input, int mix)
{
    return MixerBlocksProtocol::PerChannelAndMix(MATRIX_GAIN, input, mix);
}
constexpr UWORD MatrixPan(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(MATRIX_PAN, input, mix); }
constexpr UWORD InDCAGroup(int input, int dca)
{
    return MixerBlocksProtocol::PerChannelAndDCA(IN_DCA_GROUP, input, dca);
}
constexpr UWORD PAFLState(int input, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE, input, pafl);
}
constexpr UWORD PAFLStateTwin(int input, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE_TWIN, input, pafl);
}
constexpr UWORD AllGroupOn(int mix) { return MixerBlocksProtocol::PerChannel(ALL_GROUP_ON, mix); }
constexpr UWORD AllSendOn(int mix) { return MixerBlocksProtocol::PerChannel(ALL_SEND_ON, mix); }
constexpr UWORD AllSendPre(int mix) { return MixerBlocksProtocol::PerChannel(ALL_SEND_PRE, mix); }
} // namespace FXReturnMixerProtocol
