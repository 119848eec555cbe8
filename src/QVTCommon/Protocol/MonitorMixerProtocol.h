// Parameters of the rack's "Monitor Mixer" (its name is
// RackObjectNames::MONITOR_MIXER): the two monitor outputs' levels (gain
// words) and mutes (one byte), the PFL trims of PAFL buses 0 to 7 and the
// talkback dim switch, for the mixer and every client that links to it.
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
constexpr int NUMBER_OF_PFL_TRIMS = 8;
constexpr UWORD P_FIRST_PFL_TRIM = 0x1004; // + PAFL bus 0 to 7
constexpr UWORD PFLTrim(int bus)
{
    return UWORD(P_FIRST_PFL_TRIM + bus);
}
constexpr UWORD P_DIM_ON_TALKBACK = 0x100C;
constexpr UWORD P_TALKBACK_ACTIVE = 0x100D;
static_assert(PFLTrim(NUMBER_OF_PFL_TRIMS) == P_DIM_ON_TALKBACK, "the trims run up to the dim switch");
} // namespace MonitorMixerProtocol
