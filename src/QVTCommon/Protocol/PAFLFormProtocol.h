// The PAFL setup page's drivers, published under the screen's prefix
// ("Un PAFL Mix Number Textfield" on the unified screen). The page links
// them to the rack's and the surface's objects; peers find them by name.
#pragma once

namespace PAFLFormProtocol
{
inline constexpr char NUMBER_NAME[] = "PAFL Mix Number Textfield";
inline constexpr char ADDITIVE_MODE_NAME[] = "PAFL Additive Mode Switch";
inline constexpr char MIX_FOLLOWS_MIX_NAME[] = "PAFL Mix Follows Mix PAFL Switch";
inline constexpr char MIX_FOLLOWS_INPUT_NAME[] = "PAFL Mix Follows Input PAFL Switch";
inline constexpr char SEL_FOLLOWS_NAME[] = "PAFL Sel Follows PAFL Switch";
inline constexpr char OUTPUT_AFL_NAME[] = "PAFL Output AFL Switch";
inline constexpr char INPUT_AFL_NAME[] = "PAFL Input AFL Switch";
inline constexpr char TRIM_NAME[] = "PAFL Trim TextField";
inline constexpr char DELAY_NAME[] = "PAFL Delay TextField";
// The gains from column %d (1 to 6) of the target mix into the PAFL legs.
inline constexpr char LEFT_GAIN_FORMAT[] = "Mains Ch%d To Left PAFL Textfield";
inline constexpr char RIGHT_GAIN_FORMAT[] = "Mains Ch%d To Right PAFL Textfield";
inline constexpr int NUMBER_OF_GAIN_COLUMNS = 6;
// The popup that chooses the target mix; its drivers carry this name.
inline constexpr char TARGET_SELECT_POPUP_NAME[] = "TargetPAFLMixSelectPopup";
} // namespace PAFLFormProtocol

// The external input of the applied PAFL bus: its talk switch, trim and
// meter, its source choice and the preamp of a socket that feeds it.
namespace PAFLFormProtocol
{
inline constexpr char EXT_IP_TALK_SWITCH_NAME[] = "PAFL Ext Ip To PAFL Switch";
inline constexpr char EXT_IP_TRIM_NAME[] = "PAFL Ext Ip Source Trim Textfield";
inline constexpr char EXT_IP_METER_NAME[] = "PAFL Ext Ip Source Trim Meter";
inline constexpr char EXT_IP_SOURCE_NAME[] = "PAFL Ext Ip Source Combo";
inline constexpr char EXT_IP_SOCKET_NAME[] = "PAFL Ext Ip Source Socket Textfield";
inline constexpr char EXT_IP_PHANTOM_NAME[] = "PAFL Ext Ip Source Phantom Power Switch";
inline constexpr char EXT_IP_GAIN_NAME[] = "PAFL Ext Ip Source Gain Textfield";
inline constexpr char EXT_IP_PAD_NAME[] = "PAFL Ext Ip Source Pad Switch";
inline constexpr char EXT_IP_PAD_EXPONENT_NAME[] = "PAFL Ext Ip Source Pad Exponent Switcher";
inline constexpr char EXT_IP_SCENE_SAFE_NAME[] = "PAFL Ext Ip Scene Safe Switch";
// The receive points of the external inputs: target type 35, bus n's left
// leg number 2n, its right 2n + 1; the first eight buses have one.
constexpr int EXT_IP_TARGET_TYPE = 35;
constexpr int NUMBER_OF_EXT_IPS = 8;
} // namespace PAFLFormProtocol
