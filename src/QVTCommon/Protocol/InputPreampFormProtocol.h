// The names under which the touch screen's input preamp page publishes its
// drivers. Each is a switch, list, value or meter driver whose value is its
// first parameter (0x1000); the page links them to the surface's channel
// selector lite, the rack's channel mapper, preamp option manager and scene
// safe managers. The *_FORMAT names take the page's name for %s and then the
// screen's prefix ("Pr ", "Se ", "Un ", "Ex "), so they exist once per
// screen; the others stand as they are.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace InputPreampFormProtocol
{
inline constexpr char PAGE_NAME[] = "Input Preamp Form";
inline constexpr char FORM_NAME[] = "InputChannelPreampForm"; // the page itself; also names the VSC mode driver
constexpr UWORD P_VALUE = 0x1000;

inline constexpr char VSC_SWITCH_NAME[] = "Input Preamp Virtual SoundCheck Switch";
inline constexpr char ABCD_VSC_SWITCH_NAME[] = "Input Preamp ABCD Virtual SoundCheck Switch";
inline constexpr char STEREO_WIDTH_NAME[] = "Input Preamp Stereo Image Width Textfield";
inline constexpr char STEREO_MODE_NAME[] = "Input Preamp Stereo Image Mode Select";
inline constexpr char GAIN_FORMAT[] = "%s Input Preamp Gain Textfield";
inline constexpr char TRIM_FORMAT[] = "%s Input Preamp Trim Textfield";
inline constexpr char PHANTOM_FORMAT[] = "%s Input Preamp 48V Switch";
inline constexpr char PAD_SWITCH_NAME[] = "Input Preamp Pad Switch";
inline constexpr char PAD_EXPONENT_FORMAT[] = "%s Input Preamp Pad Exponent Switcher";
inline constexpr char POLARITY_FORMAT[] = "%s Input Preamp Polarity Switch";
inline constexpr char SRC_BYPASS_FORMAT[] = "%s Input Preamp SRC Bypass Switch";
inline constexpr char GAIN_COMPENSATION_NAME[] = "Input Preamp Gain Compensation Switch";
inline constexpr char VSC_MODE_FORMAT[] = "%s Input Preamp Virtual SoundCheck Mode";
inline constexpr char OPTION_DRIVER_NAME[] = "Input Preamp Option Driver";
inline constexpr char ON_SURFACE_NAME[] = "Input Preamp On Surface Switch";
inline constexpr char ABCD_ON_SURFACE_NAME[] = "Input Preamp ABCD On Surface Switch";
inline constexpr char SCENE_SAFE_NAME[] = "Input Preamp Scene Safe Switch";
// The source chooser's drivers: this stem, then " Mono Source Select",
// " Stereo Source Select" or " Socket Driver".
inline constexpr char SOURCE_DRIVER_STEM[] = "Input Preamp";
inline constexpr char TRIM_METER_NAME[] = "Input Preamp Trim Meter";

inline constexpr char MODEL_IN_NAME[] = "Input Preamp Model In Switch";
inline constexpr char MODEL_TSV_IN_NAME[] = "Input Preamp Model TSV In Switch";
inline constexpr char MODEL_STAGE1_NAME[] = "Input Preamp Model Stage 1 Valve Type";
inline constexpr char MODEL_GRID_NAME[] = "Input Preamp Model Grid Resonance Control";
inline constexpr char MODEL_STAGE2_NAME[] = "Input Preamp Model Stage 2 Valve Type";
inline constexpr char MODEL_DRIVE_NAME[] = "Input Preamp Model Drive Rotary";
inline constexpr char MODEL_BIAS_NAME[] = "Input Preamp Model Stage 2 Bias Rotary";
inline constexpr char MODEL_HARMONIC_NAME[] = "Input Preamp Model Harmonic Control";
inline constexpr char MODEL_OUT_TRIM_NAME[] = "Input Preamp Model Out Trim Control";
inline constexpr char MODEL_TSV_LEVEL_NAME[] = "Input Preamp Model TSV Level Control";
inline constexpr char MODEL_TSV_TYPE_NAME[] = "Input Preamp Model TSV Type Control";
inline constexpr char MODEL_TSV_DRIVE_NAME[] = "Input Preamp Model TSV Drive Control";
inline constexpr char MODEL_METER_NAME[] = "Input Preamp Model Meter";
inline constexpr char MODEL_TSV_METER_NAME[] = "Input Preamp Model TSV Meter";
} // namespace InputPreampFormProtocol
