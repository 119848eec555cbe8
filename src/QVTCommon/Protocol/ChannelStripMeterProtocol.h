// The meter drivers a metered channel strip publishes: "<screen prefix>
// <name prefix> <key text> <meter> ", cut to what a net object name holds;
// a stereo main meter's two drivers add the stereo suffixes.
#pragma once

namespace ChannelStripMeterProtocol
{
inline constexpr char MAIN_METER[] = "Main Meter";
inline constexpr char COMP_GR_METER[] = "Comp GR Meter";
inline constexpr char GATE_GR_METER[] = "Gate GR Meter";
inline constexpr char STEREO_LEFT_SUFFIX[] = "L-M Ch";
inline constexpr char STEREO_RIGHT_SUFFIX[] = "R Ch";
} // namespace ChannelStripMeterProtocol
