// The wire contract of the rack's "FX Send Mixer": the master section of
// the 16 FX sends (gain with cross-fade, mute, DCA assignments, a listen key
// per PAFL bus, wedge and IEM choice), and its 593-byte status (version
// byte, then per send a signed gain, mute, wedge, IEM and 32 DCA bytes).
// The mixer dispatches and informs on these numbers; the surface's FX send
// strips, the touch screen and the editor's remote links use them.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

namespace FXSendMixerProtocol
{
inline constexpr char OBJECT_NAME[] = "FX Send Mixer";
constexpr int NUMBER_OF_SENDS = 16;
constexpr UWORD NUMBER_OF_PARAMETERS = 912; // methods 0x1000 to 0x138F
constexpr UBYTE STATUS_VERSION = 1;
constexpr int STATUS_RECORD_SIZE = 5 + MixerBlocksProtocol::NUMBER_OF_DCAS; // gain, mute, wedge, IEM, DCAs
constexpr int STATUS_LENGTH = 1 + NUMBER_OF_SENDS * STATUS_RECORD_SIZE;    // 593

// Per send (block + send).
constexpr UWORD GAIN = 0x1000; // gain word [, fade frames]
constexpr UWORD MUTE = 0x1010;
constexpr UWORD MUTED_BY_DCA = 0x1360; // read only
constexpr UWORD WEDGE = 0x1370;        // one byte, non-zero on
constexpr UWORD IEM = 0x1380;          // one byte, non-zero on
// Per send and PAFL bus (block + 10 x send + bus): two blocks, one key.
constexpr UWORD PAFL_STATE = 0x1020;
constexpr UWORD PAFL_STATE_TWIN = 0x10C0;
// Per DCA and send: block + 16 x DCA + send.
constexpr UWORD IN_DCA_GROUP = 0x1160;

constexpr UWORD Gain(int send) { return MixerBlocksProtocol::PerChannel(GAIN, send); }
constexpr UWORD Mute(int send) { return MixerBlocksProtocol::PerChannel(MUTE, send); }
constexpr UWORD MutedByDCA(int send) { return MixerBlocksProtocol::PerChannel(MUTED_BY_DCA, send); }
constexpr UWORD WedgeSwitch(int send) { return MixerBlocksProtocol::PerChannel(WEDGE, send); }
constexpr UWORD IEMSwitch(int send) { return MixerBlocksProtocol::PerChannel(IEM, send); }
constexpr UWORD PAFLState(int send, int pafl) { return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE, send, pafl); }
constexpr UWORD PAFLStateTwin(int send, int pafl)
{
    return MixerBlocksProtocol::PerChannelAndPAFL(PAFL_STATE_TWIN, send, pafl);
}
// block + 16 x DCA + send: the DCA, not the send, picks the row.
constexpr UWORD InDCAGroup(int send, int dca) { return UWORD(IN_DCA_GROUP + NUMBER_OF_SENDS * dca + send); }
} // namespace FXSendMixerProtocol
