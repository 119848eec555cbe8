// Names and parameter of the side-chain source selects that pick which
// channel keys a gate or compressor, shared by the unit and every client
// that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <cstdio>
#include <string>

namespace SideChainSelectProtocol
{
// %02d: the one-based input channel; mixes: type text, number, side.
inline constexpr char GATE_NAME[] = "Gate side chain source, Input Channel %02d";
inline constexpr char INPUT_COMPRESSOR_NAME[] = "Compressor side chain source, Input Channel %02d";
inline constexpr char MIX_COMPRESSOR_NAME[] = "Compressor side chain source, %s Channel %02d %s";
// Their relays, one per channel or pair; %02d the one-based channel.
inline constexpr char GATE_INTERMEDIATE_NAME[] = "SC Select Gate, Input Channel %02d - Intermediate";
inline constexpr char INPUT_COMPRESSOR_INTERMEDIATE_NAME[] = "SC Select Compressor, Input Channel %02d - Intermediate";
inline constexpr char MIX_COMPRESSOR_INTERMEDIATE_NAME[] = "SC Select Compressor, Mix Channel %02d - Intermediate";

// 0x1000: {strip type, number}. Status: version 1, 3 bytes
// {version, strip type, number}.
constexpr UWORD P_SOURCE = 0x1000;
constexpr int STATUS_LENGTH = 3;

// The list drivers of a popup that chooses a side-chain source, under the
// popup's owner ("Comp", "Gate" or a dynamics page's name).
inline constexpr char TYPE_LIST_FORMAT[] = "%s Side Chain Select Type List";
inline constexpr char CHANNEL_LIST_FORMAT[] = "%s Side Chain Select Channel List";

inline std::string ListName(const char *format, const char *owner)
{
    char name[160];
    std::snprintf(name, sizeof name, format, owner != nullptr ? owner : "");
    return name;
}
} // namespace SideChainSelectProtocol
