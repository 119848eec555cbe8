// The signal generator panel's and page's drivers, published under the
// screen's prefix: the panel's controls are named after the name its host
// gives it ("Un SigGen SigGen Level TextField" on the mix rack set-up
// screen's signal generator page), the page's assign switches after the
// mixes they route the generator to ("Un SigGen Assign Switch Aux 0", with
// " L" / " R" for the halves of a stereo mix).
#pragma once

namespace SigGenFormsProtocol
{
// Filled with the host's name.
inline constexpr char SIGNAL_TYPE_FORMAT[] = "%s SigGen Signal Type ListBox";
inline constexpr char LEVEL_FORMAT[] = "%s SigGen Level TextField";
inline constexpr char FREQUENCY_FORMAT[] = "%s SigGen Frequency TextField";
inline constexpr char MUTE_FORMAT[] = "%s SigGen Mute Button";
inline constexpr char METER_FORMAT[] = "%s SigGen Meter";
// The name the signal generator page gives its panel.
inline constexpr char PAGE_PANEL_NAME[] = "SigGen"; // contract-part: the page's panel name, a word of its drivers' names
inline constexpr char ASSIGN_SWITCH_NAME[] = "SigGen Assign Switch";
} // namespace SigGenFormsProtocol
