// The talkback source page's drivers, published under the screen's prefix
// ("Un Talkback Source Combo" on the unified screen). The page links them
// to the rack's and the surface's talkback objects; peers find them by name.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace TalkbackSourceFormProtocol
{
inline constexpr char LATCHING_NAME[] = "Talkback latching enable switch";
inline constexpr char DIM_PAFL_NAME[] = "Dim PAFL on Talkback switch";
// Spelt as the surface's show files and peers know it.
inline constexpr char TRIM_NAME[] = "Trim Texfield Name";
inline constexpr char HPF_IN_NAME[] = "Talkback Source HPF InOut Switch";
inline constexpr char HPF_FREQUENCY_NAME[] = "Talkback Source HPF Freq Textfield";
inline constexpr char HPF_GRAPH_NAME[] = "Talkback Source HPF Graph";
inline constexpr char METER_NAME[] = "Talkback Source Trim Meter";
inline constexpr char GAIN_NAME[] = "Talkback Source Gain Textfield";
inline constexpr char PHANTOM_NAME[] = "Talkback Source Phantom Power Switch";
inline constexpr char PAD_NAME[] = "Talkback Source Pad Switch";
inline constexpr char PAD_EXPONENT_NAME[] = "Talkback Source Pad Exponent Switcher";
inline constexpr char SCENE_SAFE_NAME[] = "Talkback Source Scene Safe Switch";
inline constexpr char SOURCE_NAME[] = "Talkback Source Combo";
inline constexpr char SOCKET_NAME[] = "Talkback Source Socket Textfield";
// The talkback input's receive point: target type 34, number 0.
constexpr int RECEIVE_TARGET_TYPE = 34;
// The high-pass filter's bypass and frequency; its graph's curve object
// takes them on the same numbers.
constexpr UWORD P_HPF_BYPASS = 0x1000;
constexpr UWORD P_HPF_FREQUENCY = 0x1004;
} // namespace TalkbackSourceFormProtocol
