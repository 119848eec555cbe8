// The mixer configuration page's drivers, published under the screen's
// prefix ("<prefix> Mixer Config Form Group Mono Field"): the surface's
// rotary edits a field through them. They are linked to nothing: the values
// stay on the page until it applies them.
#pragma once

namespace MixerConfigScreenProtocol
{
// Filled with a field's text, in field order.
inline constexpr char FIELD_NAME_FORMAT[] = "Mixer Config Form %s Field";
inline constexpr const char *FIELD_TEXTS[] = {"Group Mono",  "Group Stereo",  "Fx Mono", "Fx Stereo",
                                              "Aux Mono",    "Aux Stereo",             // contract-part: field texts
                                              "Matrix Mono", "Matrix Stereo", "PAFL"}; // contract-part: field texts
constexpr int NUMBER_OF_FIELDS = 9;
inline constexpr char MAINS_COMBO_NAME[] = "MixerConfig Mains Combo";
} // namespace MixerConfigScreenProtocol
