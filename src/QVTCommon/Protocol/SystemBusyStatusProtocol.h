// "System Busy Status Manager": the one busy status manager of a process.
// Every unit's busy node reports to it, the user interface's busy clients
// listen to its busy list and may ask for a stretch of manual busy time.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SystemBusyStatusProtocol
{
inline constexpr char MANAGER_NAME[] = "System Busy Status Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 3;

// In: a busy node's report, u8 busy flag then u8 count, filed under the
// connection id the message arrived on.
constexpr UWORD P_NODE_REPORT = PARAMETER_BASE + 0;
// Out: u8 number of entries n, u8 any busy, then n times u8 connection id,
// u8 busy flag, u8 count.
constexpr UWORD P_BUSY_LIST = PARAMETER_BASE + 1;
// In and out: u16 number of action ticks of manual busy time.
constexpr UWORD P_MANUAL_BUSY = PARAMETER_BASE + 2;

// Connection ids the manager keeps an entry for: 0 (this process) to the
// highest id of the network connection table.
constexpr UWORD HIGHEST_CONNECTION_ID = MAX_NUMBER_OF_CONNECTIONS;
} // namespace SystemBusyStatusProtocol
