// The wire contract of the surface's "Bank Switcher Manager" that the user
// interface follows: the selected channel and mix, the last touched strip
// and the spilt channel. A channel is two bytes, strip type then number.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"

namespace BankSwitcherProtocol
{
inline constexpr char OBJECT_NAME[] = "Bank Switcher Manager";

constexpr UWORD PARAM_SELECTED_CHANNEL = 0x1005; // u8 strip type, u8 number
constexpr UWORD PARAM_SELECTED_MIX = 0x1006;     // u8 strip type, u8 number
constexpr UWORD PARAM_SELECTED_STRIP = 0x1014;   // u8 strip, u8 bank, u8 layer
constexpr UWORD PARAM_SPILL_CHANNEL = 0x101E;    // u8 strip type (9: none), u8 number
constexpr UWORD PARAM_SPILL_ACTIVE = 0x1018;     // u8 non-zero while the spill is active
constexpr UWORD PARAM_SPILL_ORDER = 0x1019;      // u8 0 numerical, 1 where the members stand on the banks
constexpr UWORD PARAM_LAYERS_LINKED = 0x1012;    // u8 linked flag of banks 0, 1, 2
constexpr UWORD PARAM_NO_SENDS_ON_FADERS = 0x1013; // u8 boolean
constexpr UWORD PARAM_PAFL_NUMBER = 0x1015;      // u8 the PAFL bus the surface listens to
// In, empty: the surface channel selector's select release, taken and let go.
constexpr UWORD PARAM_SELECT_RELEASE = 0x100B;

// Each bank's own bank switcher (named by the surface's hardware
// description). Strip settings are two bytes per strip (type, number),
// layer-major over the six layers.
constexpr UWORD BANK_PARAM_STRIP_SETTINGS = 0x1001;         // the assigned strips
constexpr UWORD BANK_PARAM_LAYER = 0x1004;                  // u8 current layer 0-5
constexpr UWORD BANK_PARAM_GEQ_ACTIVE = 0x1005;             // u8 boolean: the graphic EQ on the faders
constexpr UWORD BANK_PARAM_LAYER_BUTTON = 0x1006;           // u8 layer whose switch was pressed
constexpr UWORD BANK_PARAM_STRIP_SETTINGS_FROZEN = 0x15B2;  // the strips really shown (with freeze)
constexpr UWORD BANK_PARAM_SPILT = 0x15BF;                  // u8 boolean
constexpr UWORD BANK_PARAM_SPILL_STRIP_SETTINGS = 0x15C0;   // the spill strips, or empty
inline constexpr const char *HOME_SWITCH_NAME = SurfaceObjectNames::HOME_SWITCH;
} // namespace BankSwitcherProtocol
