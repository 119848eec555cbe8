// The names of the south area's two analyser views: the list drivers of an
// analyser view's settings (one pair per configuration object, numbered by
// the objects' counter), the object names of the analyser display and the
// PEQ-over-analyser graph, and the base name from which that graph names
// its PEQ, HPF and LPF drivers (PEQGraphWidgetProtocol). The views' index
// goes where the formats say.
#pragma once

#include <cstdio>
#include <string>

namespace SouthAnalyserViewsProtocol
{
// %d: the configuration object's number.
inline constexpr char RTA_TYPE_LIST_FORMAT[] = "South RTA Type %d";
inline constexpr char RTA_NUMBER_LIST_FORMAT[] = "South RTA Number %d";
// %1: the view index (Qt object names, not net objects).
inline constexpr char RTA_DISPLAY_NAME_FORMAT[] = "South RTAWidget %1";
inline constexpr char PEQ_GRAPH_NAME_FORMAT[] = "SouthPEQGraph %1";
// %d: the view index.
inline constexpr char PEQ_GRAPH_BASE_NAME_FORMAT[] = "Channel South %d";

// A name from one of the %d formats above.
inline std::string Numbered(const char *format, unsigned int number)
{
    char name[64];
    std::snprintf(name, sizeof name, format, static_cast<int>(number));
    return name;
}
} // namespace SouthAnalyserViewsProtocol
