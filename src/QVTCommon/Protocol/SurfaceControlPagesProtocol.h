// The drivers of the surface set-up screen's control pages, published under
// the screen's prefix ("Un Surface Prefs No Sends On Faders Switch" on the
// unified screen): the preferences page's switches and custom rotary lists,
// the spills page's switches and lists, and the dimmer page's rotaries.
#pragma once

namespace SurfaceControlPagesProtocol
{
// The surface preferences page.
inline constexpr char PARAMETER_ON_LCD_SWITCH_NAME[] = "Surface Prefs Display Parameter On LCD Switch";
inline constexpr char NO_SENDS_ON_FADERS_SWITCH_NAME[] = "Surface Prefs No Sends On Faders Switch";
// Filled with the rotary's number, 1 to 4.
inline constexpr char CUSTOM_ROTARY_LIST_FORMAT[] = "Custom Rotary %d ListBox Driver";
// Filled with the rotary's id, 0 to 3: the object name of its channel popup.
inline constexpr char CUSTOM_ROTARY_POPUP_FORMAT[] = "CustomRotaryForm Custom %d";

// The spills page.
inline constexpr char SPILL_ALLOW_FREEZE_NAME[] = "Spills Setup Form Allow Freeze";
inline constexpr char SPILL_RIGHT_TO_LEFT_NAME[] = "Spills Setup Form Right to Left Switch";
inline constexpr char SPILL_ORDER_SELECT_NAME[] = "Spills Setup Form Spill Order Select";
inline constexpr char SPILL_LAYOUT_SELECT_NAME[] = "Spills Setup Form Spill Layout Select";
inline constexpr char SPILL_ACTIVE_SWITCH_NAME[] = "Spills Setup Form Spill Active Switch";
inline constexpr char SPILL_PLACE_DCA_NAME[] = "Spills Setup Form Place Softkey DCA";
inline constexpr char SPILL_BANK1_SWITCH_NAME[] = "Spills Setup Form Bank1 Switch";
inline constexpr char SPILL_BANK2_SWITCH_NAME[] = "Spills Setup Form Bank2 Switch";
inline constexpr char SPILL_BANK3_SWITCH_NAME[] = "Spills Setup Form Bank3 Switch";
inline constexpr char MCA_FORCE_ON_MIX_SWITCH_NAME[] = "Spills Setup Form Force On Mix Switch";
inline constexpr char MCA_ALLOW_SWITCH_NAME[] = "Spills Setup Form Allow MCA Switch";
// The DCA grid's switches are named after it.
inline constexpr char MCA_ASSIGN_SWITCH_NAME[] = "MCA Assignement";

// The dimmer page's rotaries, each its kind followed by " LED Brightness
// Rotary", in the order of the "LED Brightness" values they drive.
constexpr int BRIGHTNESS_ROTARIES = 6;
inline constexpr const char *BRIGHTNESS_ROTARY_NAMES[BRIGHTNESS_ROTARIES] = {
    "LED LED Brightness Rotary",       "Switch Backlight LED Brightness Rotary", "Strip LCD LED Brightness Rotary",
    "TFT LED Brightness Rotary",       "LED Strip LED Brightness Rotary",        "LED Strip Balance LED Brightness Rotary"};
} // namespace SurfaceControlPagesProtocol
