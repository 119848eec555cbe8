// Whether typed IPv4 settings can leave a unit reachable: an address that
// is neither 0.0.0.0 nor the broadcast, and a subnet mask that is not zero
// with its ones in one run from the top. Both refuse text that is not a
// dotted IPv4 address. Any thread.
#pragma once

class QString;

bool IsUsableHostAddress(const QString &address);
bool IsUsableSubnetMask(const QString &mask);
