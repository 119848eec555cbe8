// The AMM input assignment form's list-box drivers, published under the
// screen's prefix ("<prefix> AMM Input Assign Form Number of AMMs Value")
// once the form is first opened: the console's external controller moves
// the lists through them. They are linked to nothing.
#pragma once

namespace AMMInputAssignFormProtocol
{
inline constexpr char NUMBER_OF_AMMS_DRIVER_NAME[] = "AMM Input Assign Form Number of AMMs Value";
inline constexpr char METER_SOURCE_DRIVER_NAME[] = "AMM Input metering source point list name base";
inline constexpr char PAFL_SOURCE_DRIVER_NAME[] = "AMM Input PAFL source point list name base";
} // namespace AMMInputAssignFormProtocol
