// The names of the net objects that the south area's two PEQ graph views
// (the separate band graphs and the multiband graph) create. Every name
// carries the view index the south area gave the view, so that two views of
// one type, or views of two screens, never share an object. The graphs'
// own names follow the PEQ graph widgets' format ("%s PEQ Graph Widget",
// PEQGraphWidgetProtocol) with the panel's name.
#pragma once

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

inline std::string IndexName(const char *format, int viewIndex)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, viewIndex);
    return name;
}
inline std::string TextName(const char *format, const char *text)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, text != nullptr ? text : "");
    return name;
}
inline std::string PanelName(int viewIndex, const char *title)
{
    char name[128];
    std::snprintf(name, sizeof(name), PANEL_NAME_FORMAT, viewIndex, title != nullptr ? title : "");
    return name;
}
} // namespace SouthGraphViewsProtocol
