// The drivers of the south area's PEQ values view, one set per band panel.
// The view only mirrors the surface's "Control Surface Channel Selector
// Lite" (ChannelSelectorProtocol): each read-out's driver holds its value at
// 0x1000, the frequency read-out its range at 0x1002. Names carry the view
// index, which is unique across the views of every touch screen.
#pragma once

#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"

#include <cstdio>
#include <string>

namespace SouthValuesViewProtocol
{
// A band panel: the view index and the band's title ("LF", "LM", "HM", "HF").
inline constexpr char PANEL_NAME_FORMAT[] = "South View %d %s";
// The three read-outs of a panel's display; %s: the display's name, which
// is the panel's name in PEQGraphWidgetProtocol::PEQ_NAME.
inline constexpr char WIDTH_NAME_FORMAT[] = "%s_Value_Display_Width";
inline constexpr char FREQUENCY_NAME_FORMAT[] = "%s_Value_Display_Freq";
inline constexpr char GAIN_NAME_FORMAT[] = "%s_Value_Display_Gain";
// The outer bands' type switch and the driver that reports the band type
// to the panel; %s: the panel's name.
inline constexpr char BAND_TYPE_SWITCH_NAME_FORMAT[] = "Small %s Band Type Switch Driver";
inline constexpr char BAND_TYPE_DRIVER_NAME_FORMAT[] = "Small %s Band Type Driver";

// `format` with one text; names longer than a net-object name are cut.
inline std::string NameWith(const char *format, const char *text)
{
    char name[128];
    std::snprintf(name, sizeof name, format, text != nullptr ? text : "");
    return name;
}
inline std::string PanelName(int viewIndex, const char *title)
{
    char name[128];
    std::snprintf(name, sizeof name, PANEL_NAME_FORMAT, viewIndex, title != nullptr ? title : "");
    return name;
}
inline std::string DisplayName(const std::string &panelName)
{
    return NameWith(PEQGraphWidgetProtocol::PEQ_NAME, panelName.c_str());
}
} // namespace SouthValuesViewProtocol
