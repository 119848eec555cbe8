// The wire contract of the rack's "Monitor Mixer" (the name is
// RackObjectNames::MONITOR_MIXER): the wedge's and the IEM's level (gain
// word) and mute (u8), the PFL trim of PAFL buses 0 to 7 (gain word), and
// the dim-on-talkback and talkback-active flags (u8).
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

namespace MonitorMixerProtocol
{
inline constexpr const char *OBJECT_NAME = RackObjectNames::MONITOR_MIXER;
constexpr UWORD NUMBER_OF_PARAMETERS = 14;
constexpr UWORD P_WEDGE_GAIN = 0x1000;
constexpr UWORD P_WEDGE_MUTE = 0x1001;
constexpr UWORD P_IEM_GAIN = 0x1002;
constexpr UWORD P_IEM_MUTE = 0x1003;
constexpr UWORD P_FIRST_PFL_TRIM = 0x1004; // + PAFL bus 0 to 7
constexpr int NUMBER_OF_PFL_TRIMS = 8;
constexpr UWORD PflTrim(int bus) { return UWORD(P_FIRST_PFL_TRIM + bus); }
constexpr UWORD P_DIM_ON_TALKBACK = 0x100C;
constexpr UWORD P_TALKBACK_ACTIVE = 0x100D;
} // namespace MonitorMixerProtocol
