// The wire contract of the surface's "Bank Switcher Manager" that the user
// interface and the editor follow: the selected channel and mix, the last
// touched strip, the spilt channel and the settings the editor mirrors; and
// of each bank's own bank switcher, whose strip blocks the editor's strips
// show. A channel is two bytes, strip type then number.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace BankSwitcherProtocol
{
inline constexpr char OBJECT_NAME[] = "Bank Switcher Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 36;
// The banks' own switchers, by bank 0 (left) to 2 (right).
inline constexpr char LEFT_BANK_SWITCHER[] = "Channel Left Bank Switcher";
inline constexpr char MIDDLE_BANK_SWITCHER[] = "Channel Middle Bank Switcher";
inline constexpr char RIGHT_BANK_SWITCHER[] = "Channel Right Bank Switcher";
constexpr int NUMBER_OF_BANKS = 3;
inline constexpr const char *BANK_SWITCHERS[NUMBER_OF_BANKS] = {LEFT_BANK_SWITCHER, MIDDLE_BANK_SWITCHER,
                                                                RIGHT_BANK_SWITCHER};

// The settings kept with the surface and mirrored by the editor: u8 each.
constexpr UWORD PARAM_LINK_PAFL_TO_SELECT = 0x1001;
constexpr UWORD PARAM_LINK_INPUT_PAFL_TO_MIX = 0x1002;
constexpr UWORD PARAM_LINK_MIX_PAFL_TO_MIX = 0x1003;
constexpr UWORD PARAM_FIRST_CUSTOM_ROTARY = 0x100D; // + 0 to 3
constexpr UWORD PARAM_RTA_PEAK_BAND = 0x1008;       // show the RTA maximum on the peak LEDs
constexpr UWORD PARAM_GEQ_VALUES_ON_DISPLAYS = 0x1011;
constexpr UWORD PARAM_SPILL_LAYOUT = 0x101A;
constexpr UWORD PARAM_FIRST_SPILL_BANK = 0x101B; // + bank 0 to 2

constexpr UWORD PARAM_SELECTED_CHANNEL = 0x1005; // u8 strip type, u8 number
constexpr UWORD PARAM_SELECTED_MIX = 0x1006;     // u8 strip type, u8 number
constexpr UWORD PARAM_SELECTED_STRIP = 0x1014;   // u8 strip, u8 bank, u8 layer
constexpr UWORD PARAM_SPILL_CHANNEL = 0x101E;    // u8 strip type (9: none), u8 number
constexpr UWORD PARAM_SPILL_ACTIVE = 0x1018;     // u8 non-zero while the spill is active
constexpr UWORD PARAM_SPILL_ORDER = 0x1019;      // u8 0 numerical, 1 where the members stand on the banks
constexpr UWORD PARAM_LAYERS_LINKED = 0x1012;    // u8 linked flag of banks 0, 1, 2
constexpr UWORD PARAM_NO_SENDS_ON_FADERS = 0x1013; // u8 boolean
constexpr UWORD PARAM_PAFL_NUMBER = 0x1015;
// u8 each, the spills' settings kept with the surface: right to left when
// on, frozen strips kept in a spill, and a DCA whose spill a soft key
// started placed on the surface.
constexpr UWORD PARAM_SPILL_DIRECTION = 0x101F;
constexpr UWORD PARAM_SPILL_KEEP_FROZEN = 0x1020;
constexpr UWORD PARAM_SPILL_PLACE_DCA = 0x1021;      // u8 the PAFL bus the surface listens to
// u8 each, kept with the surface: what the strips' texts show (the view
// keys' radio group selects it) and what the strip rotaries drive (the
// encoder function keys' group). Each is a selection of its group, from 0.
constexpr UWORD PARAM_DISPLAY_MODE = 0x100A;
constexpr UWORD PARAM_ROTARY_FUNCTION = 0x100C;
constexpr int NUMBER_OF_DISPLAY_MODES = SurfaceObjectNames::VIEW_SWITCHES;
constexpr int NUMBER_OF_ROTARY_FUNCTIONS = SurfaceObjectNames::CHANNEL_ROTARY_FUNCTIONS;
constexpr bool IsDisplayMode(SLONG mode) { return mode >= 0 && mode < NUMBER_OF_DISPLAY_MODES; }
constexpr bool IsRotaryFunction(SLONG function) { return function >= 0 && function < NUMBER_OF_ROTARY_FUNCTIONS; }
// In, empty: the surface channel selector's select release, taken and let go.
constexpr UWORD PARAM_SELECT_RELEASE = 0x100B;
// In, empty: every bank lets go of the strips frozen in its layers (a show
// recall sends it after restoring the manager's settings).
constexpr UWORD PARAM_UNFREEZE_ALL = 0x1007;

// Each bank's own bank switcher (named by the surface's hardware
// description). Strip settings are two bytes per strip (type, number),
// layer-major over the six layers.
// In: a strip's select key and mix key pressed, u8 strip (copy/paste/reset).
constexpr UWORD BANK_PARAM_SELECT_COPY = 0x1000;
constexpr UWORD BANK_PARAM_MIX_COPY = 0x1003;
constexpr UWORD BANK_PARAM_STRIP_SETTINGS = 0x1001;         // the assigned strips
constexpr UWORD BANK_PARAM_LAYER = 0x1004;                  // u8 current layer 0-5
constexpr UWORD BANK_PARAM_GEQ_ACTIVE = 0x1005;             // u8 boolean: the graphic EQ on the faders
constexpr UWORD BANK_PARAM_LAYER_BUTTON = 0x1006;           // u8 layer whose switch was pressed
constexpr UWORD BANK_PARAM_STRIP_SETTINGS_FROZEN = 0x15B2;  // the strips really shown (with freeze)
constexpr UWORD BANK_PARAM_SPILT = 0x15BF;                  // u8 boolean
constexpr UWORD BANK_PARAM_SPILL_STRIP_SETTINGS = 0x15C0;   // the spill strips, or empty
// Strip blocks, each + strip index of the bank (up to 36 strips): the pre/post
// and mix-assign keys (in, u8 pressed), their icons and modes (u8), the
// strip's name and upper text (text), colour (u8), peaking (u8) and rotary
// type (u8).
constexpr UWORD BANK_STRIP_BLOCK = 36;
constexpr UWORD BANK_PARAM_PRE_POST_BUTTON = 0x1329;
constexpr UWORD BANK_PARAM_PRE_ICON = 0x134D;
constexpr UWORD BANK_PARAM_PRE_POST_MODE = 0x1371;
constexpr UWORD BANK_PARAM_MIX_ASSIGN_BUTTON = 0x1395;
constexpr UWORD BANK_PARAM_ON_ICON = 0x13B9;
constexpr UWORD BANK_PARAM_MIX_ASSIGN_MODE = 0x13DD;
constexpr UWORD BANK_PARAM_TEXT = 0x14D4;
constexpr UWORD BANK_PARAM_TOP_TEXT = 0x14F8;
constexpr UWORD BANK_PARAM_COLOUR = 0x151C;
constexpr UWORD BANK_PARAM_PEAKING = 0x156A;
constexpr UWORD BANK_PARAM_ROTARY_TYPE = 0x15B3;
// Out, + strip index of the bank: the strip's pan, 0 (left) to 74 (right).
constexpr UWORD BANK_PARAM_FIRST_STRIP_PAN = 0x10A1;
inline constexpr const char *HOME_SWITCH_NAME = SurfaceObjectNames::HOME_SWITCH;
} // namespace BankSwitcherProtocol
