// Names of the 12-band mix PEQ page's net objects, shared by the page that
// registers them and the peers that find them. The page's controls link to
// the surface's channel selector (ChannelSelectorProtocol) and to the
// analysers' objects (RTAControlProtocol).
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

// The band pages' drivers, named without the screen's prefix. %s is the
// kind, %d the band (0 to 11) or the page (0 to 2).
constexpr const char *CONTROL_KIND = "Channel"; // contract-part: the kind word inside the names below
constexpr const char *IN_OUT_SWITCH_NAME = "%s NEQ12 PEQ In Out Switch %d";
constexpr const char *FREQUENCY_BOX_NAME = "%s NEQ12 PEQ %d Freq TFT Edit Box";
constexpr const char *WIDTH_BOX_NAME = "%s NEQ12 PEQ %d Width TFT Edit Box";
constexpr const char *GAIN_BOX_NAME = "%s NEQ12 PEQ %d Gain TFT Edit Box";
constexpr const char *BAND_BYPASS_NAME = "%s NEQ12 PEQ %d Band Bypass Switch";
// The outer bands' box visibility, driven by their EQ types.
constexpr const char *LOW_SHELF_VISIBILITY_NAME = "%s NEQ12 PEQ Lo Shelf Visibility Mgr";
constexpr const char *HIGH_SHELF_VISIBILITY_NAME = "%s NEQ12 PEQ Hi Shelf Visibility Mgr";

// The analyser page's drivers; the screen's prefix goes before them, %d is
// the analyser (0 or 1).
constexpr const char *RTA_SHOW_RMS_NAME = "ChannelNEQ12 Form RTA Control Show RMS %d";
constexpr const char *RTA_SHOW_PEAK_NAME = "ChannelNEQ12 Form RTA Control Show Peak %d";
constexpr const char *RTA_SHOW_MAX_NAME = "ChannelNEQ12 Form RTA Control Show Max %d";
constexpr const char *RTA_LF_DAMPING_NAME = "ChannelNEQ12 Form RTA Control LF Damping %d";
constexpr const char *RTA_RMS_ATTACK_NAME = "ChannelNEQ12 Form RTA Control RMS Attack %d";
constexpr const char *RTA_RMS_DECAY_NAME = "ChannelNEQ12 Form RTA Control RMS Decay %d";
constexpr const char *RTA_PEAK_NAME = "ChannelNEQ12 Form RTA Control Peak %d";
constexpr const char *RTA_RESET_NAME = "ChannelNEQ12 Form RTA Control Reset %d";
constexpr const char *RTA_PAUSE_NAME = "ChannelNEQ12 Form RTA Control Pause %d";
constexpr const char *RTA_RANGE_MIN_NAME = "ChannelNEQ12 Form RTA Range Min";
constexpr const char *RTA_RANGE_MAX_NAME = "ChannelNEQ12 Form RTA Range Max";
constexpr const char *RTA_OPACITY_NAME = "ChannelNEQ12 Form RTA Opacity";
constexpr const char *RTA_ON_SWITCH_NAME = "ChannelNEQ12 Form RTA On Switch";
// %s: the kind, CONTROL_KIND.
constexpr const char *RTA_TYPE_SWITCH_NAME = "%s NEQ12 Form RTA Type Switch";
} // namespace NEQ12BandProtocol
