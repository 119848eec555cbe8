// The net objects of the touch screen's west processing column: the
// drivers through which it mirrors the selected channel's preamp, trim and
// filters. Each takes its value on parameter 0x1000 (the graphs take the
// filter parameters of the PEQ graph contract); the two meters publish the
// stereo meter suffixes of the channel strip meters after their names.
#pragma once

namespace WestProcessingProtocol
{
inline constexpr char GAIN_ROTARY[] = "West Preamp Gain Rotary";
inline constexpr char GAIN_TEXTFIELD[] = "West Preamp Gain Textfield";
inline constexpr char PAD_EXPONENT_SWITCHER[] = "West Preamp Pad Exponent Switcher";
inline constexpr char ON_SURFACE_DRIVER[] = "West Preamp On Surface Driver";
inline constexpr char GAIN_SEL_SWITCH[] = "West Preamp Gain Sel Switch";
inline constexpr char TRIM_SEL_SWITCH[] = "West Preamp Trim Sel Switch";
inline constexpr char HPF_SEL_SWITCH[] = "West Preamp HPF Sel Switch";
inline constexpr char LPF_SEL_SWITCH[] = "West Preamp LPF Sel Switch";
inline constexpr char TRIM_ROTARY[] = "West Preamp Trim Rotary";
inline constexpr char TRIM_TEXTFIELD[] = "West Preamp Trim Textfield";
inline constexpr char TRIM_METER[] = "West Preamp Trim Meter";
inline constexpr char MODEL_METER[] = "West Preamp Model Meter";
inline constexpr char MODEL_TYPE[] = "West Preamp Model Type";
inline constexpr char HPF_GRAPH[] = "West Preamp HPF Graph";
inline constexpr char HPF_TEXTFIELD[] = "West Preamp HPF Freq Textfield";
inline constexpr char LPF_GRAPH[] = "West Preamp LPF Graph";
inline constexpr char LPF_TEXTFIELD[] = "West Preamp LPF Freq Textfield";
inline constexpr char VIRTUAL_SOUND_CHECK_MODE[] = "West Virtual SoundCheck Mode Name";
} // namespace WestProcessingProtocol
