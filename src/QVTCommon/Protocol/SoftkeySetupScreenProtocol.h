// The soft-key set-up page's option panels publish their value and list
// drivers under the screen's prefix, as "<prefix><panel prefix><suffix>"
// (for example "Un SoftkeySetupForm Gain Max Gain Driver"): the external
// controller drives them. None is linked to a unit's parameter.
#pragma once

namespace SoftkeySetupScreenProtocol
{
// The panels' driver suffixes.
inline constexpr char FX_UNIT_NUMBER_DRIVER[] = " FX Unit Number Driver";
inline constexpr char MAX_GAIN_DRIVER[] = " Max Gain Driver";
inline constexpr char MIN_GAIN_DRIVER[] = " Min Gain Driver";
// The channel key drivers end their own names with it too.
inline constexpr char CHANNEL_NUMBER_DRIVER[] = " Channel Number Driver"; // contract-part: a shared suffix
inline constexpr char SCENE_BUTTON_TYPE_DRIVER[] = " Scene Button Type Driver";
inline constexpr char SCENE_SELECT_DRIVER[] = " Scene Select Driver";
inline constexpr char TYPE_SELECT_DRIVER[] = " Type Select Driver";

// The prefixes the soft-key page gives its panels.
inline constexpr char FX_UNIT_PREFIX[] = "SoftkeySetupForm FX Unit";
inline constexpr char GAIN_PREFIX[] = "SoftkeySetupForm Gain";
inline constexpr char PAFL_CHANNEL_PREFIX[] = "SoftkeySetupForm PAFL Channel";
inline constexpr char SCENE_CONTROL_PREFIX[] = "SoftkeySetupForm NextGoPrev";
inline constexpr char SEL_MIX_PAFL_PREFIX[] = "SoftkeySetupForm SelMixPAFL";
} // namespace SoftkeySetupScreenProtocol
