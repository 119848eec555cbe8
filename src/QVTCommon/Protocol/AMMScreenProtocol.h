// The AMM screen's net objects, published under the screen's prefix
// ("Un AMM Channel Overview Widget 3"): one small overview object per AMM
// channel (0-63) with the channel's flags, the drivers of each channel
// control strip ("AMMChannelControls %d ... Driver", %d the strip, 0-7),
// and the drivers of the page's mode, best mic and bypass switches. All
// are linked from "TouchScreen Auto Mic Mixer Manager".
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace AMMScreenProtocol
{
// "AMM Channel Overview Widget %d", %d the AMM channel index.
inline constexpr char OVERVIEW_NAME_FORMAT[] = "AMM Channel Overview Widget %d";
inline constexpr char OVERVIEW_FADER_DRIVER_FORMAT[] = "AMM Channel Overview Widget %d Fader Driver";
inline constexpr UWORD OVERVIEW_PARAMETERS = 6;
constexpr UWORD OVERVIEW_ON = 0x1000;     // bool
constexpr UWORD OVERVIEW_CHAIR = 0x1001;  // bool
constexpr UWORD OVERVIEW_SOLO = 0x1002;   // bool
constexpr UWORD OVERVIEW_MUTE = 0x1003;   // bool
constexpr UWORD OVERVIEW_BYPASS = 0x1004; // bool, of the channel's AMM
constexpr UWORD OVERVIEW_NOM = 0x1005;    // bool, ends a relink burst

// A display-only level driver's value parameter (meters of both widgets).
constexpr UWORD METER_DRIVER_VALUE = 0x1000;

// Channel control strip drivers, %d the strip (0-7).
inline constexpr char CONTROLS_ON_DRIVER_FORMAT[] = "AMMChannelControls %d On Driver";
inline constexpr char CONTROLS_CHAIR_DRIVER_FORMAT[] = "AMMChannelControls %d Chair Driver";
inline constexpr char CONTROLS_PRIORITY_DRIVER_FORMAT[] = "AMMChannelControls %d Priority Driver";
inline constexpr char CONTROLS_SOLO_DRIVER_FORMAT[] = "AMMChannelControls %d Solo Driver";
inline constexpr char CONTROLS_FADER_DRIVER_FORMAT[] = "AMMChannelControls %d Fader Driver";
inline constexpr char CONTROLS_MUTE_DRIVER_FORMAT[] = "AMMChannelControls %d Mute Driver";
inline constexpr char CONTROLS_BYPASS_DRIVER_FORMAT[] = "AMMChannelControls %d Bypass Driver";
// Raw ranges: priority -15 to +15 dB, meter -40 to +10 dB.
constexpr UWORD PRIORITY_MINIMUM = 0x7100;
constexpr UWORD PRIORITY_MAXIMUM = 0x8F00;
constexpr UWORD METER_MINIMUM = 0x5800;
constexpr UWORD METER_MAXIMUM = 0x8A00;

// The page's switches, %d the AMM (1-4).
inline constexpr char NOM_MODE_DRIVER_NAME[] = "AMM Invisible NOM Mode Driver";
inline constexpr char BEST_MIC_DRIVER_FORMAT[] = "AMM %d NOM Best Mic On Driver";
inline constexpr char BYPASS_DRIVER_FORMAT[] = "AMM %d Global Bypass Driver";
} // namespace AMMScreenProtocol
