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
