// The names of the net objects that the south area's PEQ views (the
// separate band graphs, the multiband graph and the PEQ values) create. Every name
// carries the view index the south area gave the view, so that two views of
// one type, or views of two screens, never share an object. The graphs'
// own names follow the PEQ graph widgets' format ("%s PEQ Graph Widget",
// PEQGraphWidgetProtocol) with the panel's name.
#pragma once

#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"

#include <cstdio>
#include <string>

namespace SouthGraphViewsProtocol
{
// One band panel of a view: view index, band title ("LF", "LM", "HM", "HF").
inline constexpr char PANEL_NAME_FORMAT[] = "South View %d %s";
// The bands' names in the multiband graph's switch drivers, band order.
constexpr int NUMBER_OF_BANDS = 4;
inline constexpr const char *BAND_NAMES[NUMBER_OF_BANDS] = {"LF", "LM", "HM", "HF"};
// The name the multiband graph's panel name takes: view index.
inline constexpr char COMBINED_NAME_FORMAT[] = "South View %d Combined";
// The drivers of one panel, "%s" the panel's name.
inline constexpr char BAND_TYPE_SWITCH_NAME_FORMAT[] = "Small %s Band Type Switch Driver";
inline constexpr char BAND_TYPE_DRIVER_NAME_FORMAT[] = "Small %s Band Type Driver";
inline constexpr char WIDTH_DRIVER_NAME_FORMAT[] = "Small %s Width Driver";
// The separate graphs' followers of the rack's input and mix PEQ
// attributes (full range or not): view index.
inline constexpr char INPUT_FULL_RANGE_NAME_FORMAT[] = "South View %d Input Full Range Driver";
inline constexpr char MIX_FULL_RANGE_NAME_FORMAT[] = "South View %d Mix Full Range Driver";

// The PEQ values view's panels take PANEL_NAME_FORMAT and the band-type
// names above, and name three read-outs after the panel's display, which is
// named as a graph of the panel would be (PEQGraphWidgetProtocol::PEQ_NAME).
// Each read-out's driver holds its value at 0x1000, the frequency read-out
// its range at 0x1002. %s: the display's name.
inline constexpr char WIDTH_NAME_FORMAT[] = "%s_Value_Display_Width";
inline constexpr char FREQUENCY_NAME_FORMAT[] = "%s_Value_Display_Freq";
inline constexpr char GAIN_NAME_FORMAT[] = "%s_Value_Display_Gain";

// A name from one of the formats here with its arguments; a name longer
// than a net-object name is cut.
template <class... tArgs> std::string FormatName(const char *format, tArgs... args)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, args...);
    return name;
}
inline std::string IndexName(const char *format, int viewIndex)
{
    return FormatName(format, viewIndex);
}
inline std::string TextName(const char *format, const char *text)
{
    return FormatName(format, text != nullptr ? text : "");
}
inline std::string PanelName(int viewIndex, const char *title)
{
    return FormatName(PANEL_NAME_FORMAT, viewIndex, title != nullptr ? title : "");
}
inline std::string DisplayName(const std::string &panelName)
{
    return TextName(PEQGraphWidgetProtocol::PEQ_NAME, panelName.c_str());
}
} // namespace SouthGraphViewsProtocol
