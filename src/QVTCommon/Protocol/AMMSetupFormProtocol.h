// The AMM setup page's drivers, published under the screen's prefix
// ("Un AMM HPF TextField") once the page is first shown, each linked both
// ways to "TouchScreen Auto Mic Mixer Manager", with the raw ranges they
// map their controls onto, and the name of its side-chain graph.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace AMMSetupFormProtocol
{
inline constexpr char NOM_MODE_DRIVER_NAME[] = "AMM NOM Mode Driver";
inline constexpr char FOLLOW_FADER_DRIVER_NAME[] = "AMM follow fader driver";
inline constexpr char HPF_DRIVER_NAME[] = "AMM HPF TextField";
inline constexpr char LPF_DRIVER_NAME[] = "AMM LPF TextField";
inline constexpr char CHAIR_THRESHOLD_DRIVER_NAME[] = "AMM Chair Threshold TextField";
inline constexpr char DEPTH_DRIVER_NAME[] = "AMM Depth TextField";
inline constexpr char HOLD_DRIVER_NAME[] = "AMM Hold TextField";
inline constexpr char ATTENUATION_DRIVER_NAME[] = "AMM NOM Attenuation Combo";
inline constexpr char CHAIR_OVERRIDE_DRIVER_NAME[] = "AMM Chair Override TextField";
inline constexpr char GRAPH_NAME[] = "AMM Parametric Widget";

constexpr UWORD HPF_MINIMUM = 10699; // 20 Hz
constexpr UWORD HPF_MAXIMUM = 47406; // 5 kHz
constexpr UWORD LPF_MINIMUM = 22611; // 120 Hz
constexpr UWORD LPF_MAXIMUM = 56622; // 20 kHz
constexpr UWORD CHAIR_THRESHOLD_MINIMUM = 0x8010; // step 1
constexpr UWORD CHAIR_THRESHOLD_MAXIMUM = 0x80A0; // step 10
constexpr UWORD DEPTH_MINIMUM = 0x2600; // -90 dB
constexpr UWORD DEPTH_MAXIMUM = 0x7600; // -10 dB
constexpr UWORD HOLD_MINIMUM = 100; // 1.00 s
constexpr UWORD HOLD_MAXIMUM = 500; // 5.00 s
constexpr UWORD CHAIR_OVERRIDE_MINIMUM = 0x5800; // -40 dB
constexpr UWORD CHAIR_OVERRIDE_MAXIMUM = 0x7D00; // -3 dB

// FX parameter formats of the chair step and the hold time.
constexpr int STEP_FORMAT = 4;
constexpr int SECONDS_FORMAT = 30;
} // namespace AMMSetupFormProtocol
