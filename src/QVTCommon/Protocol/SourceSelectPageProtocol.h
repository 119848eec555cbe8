// The control net objects of the source selector page and its popups, each
// named with the touch screen's prefix and a blank before it; they link to
// the screens' "Source Selector Client %d" objects, whose parameters are the
// rack controllers' own (SourceSelectorProtocol), the fade controls through
// the page's relay.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SourceSelectPageProtocol
{
inline constexpr char SELECTOR_LIST[] = "Source Selector List";
inline constexpr char FADE_IN[] = "Source Selector Fade In";
inline constexpr char FADE_OUT[] = "Source Selector Fade Out";
// Between the two fade controls and the clients: the controls link both
// ways to its first two parameters, every client's fade times link to the
// other two, and it passes on only what the chosen selector's client says.
inline constexpr char FADE_RELAY[] = "Source Selector Fade Relay";
constexpr UWORD P_RELAY_FADE_IN = 0x1000;
constexpr UWORD P_RELAY_FADE_OUT = 0x1001;
constexpr UWORD P_RELAY_CLIENT_FADE_IN = 0x1002;
constexpr UWORD P_RELAY_CLIENT_FADE_OUT = 0x1003;
constexpr UWORD RELAY_PARAMETERS = 4;
inline constexpr char TYPE_LIST[] = "Source Selector Select Type List";
inline constexpr char CHANNEL_LIST[] = "Source Selector Select Channel List";
inline constexpr char POPUP_ON_LEVEL[] = "Source Selector Channel On Popup";
// %d: the entry, 0 to 19.
inline constexpr char SLOT_ON_LEVEL_FORMAT[] = "Source Selector Channel On %d";
} // namespace SourceSelectPageProtocol
