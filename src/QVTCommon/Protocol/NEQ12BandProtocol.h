// Names of the 12-band mix PEQ page's net objects, shared by the page that
// registers them and the peers that find them. The page's controls link to
// the surface's channel selector (ChannelSelectorProtocol).
#pragma once

namespace NEQ12BandProtocol
{
// The outer bands' type selectors; %s: "NEQ12 LF" or "NEQ12 HF".
constexpr const char *EQ_TYPE_NAME = "%s NEQ EQ Type";
constexpr const char *PASS_TYPE_NAME = "%s NEQ EQ Pass Type";
constexpr const char *LOW_SIDE = "NEQ12 LF";
constexpr const char *HIGH_SIDE = "NEQ12 HF";
// The graph's base name; the screen's prefix goes before it.
constexpr const char *GRAPH_KIND = "NEQ12";
} // namespace NEQ12BandProtocol
