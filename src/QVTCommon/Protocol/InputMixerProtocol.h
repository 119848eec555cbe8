// The wire contract of the rack's "Input Mixer": how its 128 inputs feed the
// 64 mix buses, one parameter block per setting (the block shapes are
// MixerBlocksProtocol's). The mixer dispatches and informs on these numbers;
// every fader, mute, routing and send control of the surface, the touch
// screen and the editor links to them. The input-to-matrix sends are
// another object's (InputToMatrixProxyProtocol.h).
//
// Payloads: gain word (GAIN with its top bit inverted, 0 off) with optional
// fade frames; positions 0 to 74 in a word, or start, target and frames;
// switches one byte.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace InputMixerProtocol
{
inline constexpr char OBJECT_NAME[] = "Input Mixer";
constexpr int NUMBER_OF_INPUTS = 128;
constexpr UWORD NUMBER_OF_PARAMETERS = 0xE2C2; // methods 0x1000 to 0xF2C1

// Per input (block + input).
constexpr UWORD MAIN_GAIN = 0x3000; // gain word [, fade frames]
constexpr UWORD MAIN_ON = 0x3080;
constexpr UWORD MAIN_MONO_ON = 0x3100;
constexpr UWORD MAIN_MUTE = 0x3180;
constexpr UWORD IMAGE_CONTROL_1 = 0x3200; // pan or balance: position
constexpr UWORD IMAGE_CONTROL_2 = 0x3280; // front/rear: position
constexpr UWORD LCR_MODE = 0x3300;        // one byte
constexpr UWORD DIVERGENCE = 0x3380;      // position
constexpr UWORD LFE_SEND = 0x3400;        // gain word
constexpr UWORD NON_LFE_LEVEL = 0x3480;   // gain word
constexpr UWORD MUTED_BY_DCA_OR_SIP = 0xEF00; // read only
constexpr UWORD WEDGE = 0xEF80;
constexpr UWORD IEM = 0xF000;
constexpr UWORD TOTAL_GAIN = 0xF140; // fader plus DCAs, read only
constexpr UWORD AMM_INPUT = 0xF1C0;  // set by the automatic mic mixer, not echoed
constexpr UWORD SIP_SAFE = 0xF240;
// Per input and mix bus (block + 64 x input + mix).
constexpr UWORD RAW_GAIN = 0x1000; // the crosspoint written to the engine
constexpr UWORD GROUP_ON = 0x3F00;
constexpr UWORD SEND_ON = 0x5F00; // aux and FX sends
constexpr UWORD SEND_PRE = 0x7F00;
constexpr UWORD SEND_GAIN = 0x9F00; // gain word [, fade frames]
constexpr UWORD SEND_PAN = 0xBF00;  // position, at the left bus of a stereo send
// Per input and DCA (block + 32 x input + DCA).
constexpr UWORD IN_DCA_GROUP = 0xDF00;
// Per input and PAFL bus (block + 10 x input + bus): two blocks, one state.
constexpr UWORD PAFL_STATE = 0x3500;
constexpr UWORD PAFL_STATE_TWIN = 0x3A00;
// Per mix bus (block + mix): the switch of every input at once.
constexpr UWORD ALL_GROUP_ON = 0xF080;
constexpr UWORD ALL_SEND_ON = 0xF0C0;
constexpr UWORD ALL_SEND_PRE = 0xF100;
// The ABCD source of one DCA's inputs: a request (DCA, selection), and the
// relay to the patch bay (selection, then one byte per input, 1 a member).
constexpr UWORD ABCD_REQUEST = 0xF2C0;
constexpr UWORD ABCD_RELAY = 0xF2C1;
constexpr int ABCD_RELAY_LENGTH = 1 + NUMBER_OF_INPUTS;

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
constexpr UWORD TotalGain(int input) { return MixerBlocksProtocol::PerChannel(TOTAL_GAIN, input); }
constexpr UWORD AMMInput(int input) { return MixerBlocksProtocol::PerChannel(AMM_INPUT, input); }
constexpr UWORD SIPSafe(int input) { return MixerBlocksProtocol::PerChannel(SIP_SAFE, input); }
constexpr UWORD RawGain(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(RAW_GAIN, input, mix); }
constexpr UWORD GroupOn(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(GROUP_ON, input, mix); }
constexpr UWORD SendOn(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_ON, input, mix); }
constexpr UWORD SendPre(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_PRE, input, mix); }
constexpr UWORD SendGain(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_GAIN, input, mix); }
constexpr UWORD SendPan(int input, int mix) { return MixerBlocksProtocol::PerChannelAndMix(SEND_PAN, input, mix); }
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
} // namespace InputMixerProtocol
