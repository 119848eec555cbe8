// The two hardware addresses a unit's MAC address manager fixes at start:
// the audio-network link's and the first of the remote I/O link and its
// expanders. Both are 48-bit numbers; the event log shows them most
// significant byte first.
#pragma once

#include <string>

// "%02X:%02X:%02X:%02X:%02X:%02X" of the low 48 bits, most significant first.
std::string FormatMacAddress(unsigned long long address);

// Reports "Zorvane MAC Address: ..." and "PX MAC Address Base: ..." to the
// event log (nothing when no logger exists).
void ReportMacAddresses(unsigned long long linkAddress, unsigned long long expanderBase);
