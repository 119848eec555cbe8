// The control net objects of the source selector page and its popups, each
// named with the touch screen's prefix and a blank before it; they link to
// the screens' "Source Selector Client %d" objects, whose parameters are the
// rack controllers' own (SourceSelectorProtocol).
#pragma once

namespace SourceSelectPageProtocol
{
inline constexpr char SELECTOR_LIST[] = "Source Selector List";
inline constexpr char FADE_IN[] = "Source Selector Fade In";
inline constexpr char FADE_OUT[] = "Source Selector Fade Out";
inline constexpr char TYPE_LIST[] = "Source Selector Select Type List";
inline constexpr char CHANNEL_LIST[] = "Source Selector Select Channel List";
inline constexpr char POPUP_ON_LEVEL[] = "Source Selector Channel On Popup";
// %d: the entry, 0 to 19.
inline constexpr char SLOT_ON_LEVEL_FORMAT[] = "Source Selector Channel On %d";
} // namespace SourceSelectPageProtocol
