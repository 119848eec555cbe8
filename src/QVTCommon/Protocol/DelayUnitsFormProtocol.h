// The net objects of the delay screens' units form: the temperature box and
// the two units lists, each linked both ways to the rack's "Delay Settings"
// (DelaySettingsProtocol). %s is the form's channel-type word; the input
// units list has no touch-screen prefix, the other two have.
#pragma once

namespace DelayUnitsFormProtocol
{
inline constexpr char TEMPERATURE_FORMAT[] = "%s Delay Temperature TextField";
inline constexpr char INPUT_UNITS_FORMAT[] = "%s Delay Input Units Combo";
inline constexpr char MIX_UNITS_FORMAT[] = "%s Delay Mix Units Combo";
inline constexpr char INPUT_WORD[] = "Input"; // contract-part: a channel-type word of the names above
inline constexpr char MIX_WORD[] = "Mix";     // contract-part: a channel-type word of the names above
inline constexpr char PAFL_WORD[] = "PAFL";   // contract-part: a channel-type word of the names above
} // namespace DelayUnitsFormProtocol
