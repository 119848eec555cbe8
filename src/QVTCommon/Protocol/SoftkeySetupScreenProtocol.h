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
// The channel picker's type list.
inline constexpr char CHANNEL_SELECT_DRIVER[] = " Channel Select Driver"; // contract-part: a shared suffix
inline constexpr char AMM_MODE_DRIVER[] = " AMM Softkey Mode Select Driver";
inline constexpr char AMM_NUMBER_DRIVER[] = " AMM Softkey AMM Number Driver";
inline constexpr char AMM_INPUT_DRIVER[] = " AMM Softkey Input Number Driver";
inline constexpr char ABCD_CHANNEL_SOURCE_DRIVER[] = " ABCD Source Select Driver";
inline constexpr char ABCD_SET_ALL_DRIVER[] = " ABCD Softkey Set All Driver";

// The page's own drivers: the function selector and the key list.
inline constexpr char FUNCTION_SELECT_DRIVER[] = "SoftkeySetupForm Function Select Driver";
inline constexpr char KEY_LIST_DRIVER[] = "SoftKey Function List";

// The prefixes the soft-key page gives its panels.
inline constexpr char CHANNEL_PREFIX[] = "SoftkeySetupForm Channel";
inline constexpr char CHANNEL_WITH_MUTE_GROUPS_PREFIX[] = "SoftKeySetupForm Channel w Mute Grp ";
inline constexpr char SEND_PREFIX[] = "SoftkeySetupForm Send";
inline constexpr char RECEIVE_PREFIX[] = "SoftkeySetupForm Receive";
inline constexpr char ASSIGN_SEND_PREFIX[] = "SoftkeySetupForm Assign Send";
inline constexpr char ASSIGN_RECEIVE_PREFIX[] = "SoftkeySetupForm Assign Receive";
inline constexpr char MUTE_GROUP_PREFIX[] = "SoftkeySetupForm MuteGroup";
inline constexpr char AMM_PREFIX[] = "SoftkeySetupForm AMM";
inline constexpr char ABCD_CHANNEL_PREFIX[] = "Softkey ABCD Channel";
// The two A-D source lists share it.
inline constexpr char ABCD_SOURCE_PREFIX[] = "SoftkeySetupForm ";
inline constexpr char PROCESSING_CHANNEL_PREFIX[] = "Chnl Proc ChnlSel";
inline constexpr char FX_UNIT_PREFIX[] = "SoftkeySetupForm FX Unit";
inline constexpr char GAIN_PREFIX[] = "SoftkeySetupForm Gain";
inline constexpr char PAFL_CHANNEL_PREFIX[] = "SoftkeySetupForm PAFL Channel";
inline constexpr char SCENE_CONTROL_PREFIX[] = "SoftkeySetupForm NextGoPrev";
inline constexpr char SEL_MIX_PAFL_PREFIX[] = "SoftkeySetupForm SelMixPAFL";
} // namespace SoftkeySetupScreenProtocol
