// Initialisation strings of media control devices: "type,address,port",
// as the add-device popup, show files and a connected unit's status give
// them, and the checks of where a device may be reached.
#pragma once

#include "SennheiserMCDeviceType.h"

#include <cstddef>
#include <string>

struct sSennheiserMediaControlInitString
{
    eSennheiserMCDeviceType mType = SENNHEISER_MC_DEVICE_TYPE_UNKNOWN;
    // The canonical form: type text, address text and port text, comma separated.
    std::string mInitId;
    std::string mAddress;
    std::string mPort;
};

enum eSennheiserMediaControlInitStringResult
{
    SENNHEISER_MC_INIT_STRING_DECODED,
    // Fewer than three fields.
    SENNHEISER_MC_INIT_STRING_MALFORMED,
    // The first field names no device kind.
    SENNHEISER_MC_INIT_STRING_UNKNOWN_TYPE,
};

// Blanks and control characters before the first character that is neither
// one nor a comma never start a field; nothing else is trimmed. Fields past
// the third are ignored.
eSennheiserMediaControlInitStringResult DecodeSennheiserMediaControlInitString(
    const std::string &text, sSennheiserMediaControlInitString &decoded);

// The longest init id a rack slot holds.
constexpr std::size_t SENNHEISER_MC_INIT_ID_LIMIT = 64;

// Before the address is looked up: an init id that fits a slot, a numeric
// port of 1 to 65535 and an address text that can be a host name or a
// numeric address (letters, digits, '-' and '.'), so that no text that names
// no host is ever sent to a resolver.
bool SennheiserMediaControlPeerNameAcceptable(const sSennheiserMediaControlInitString &decoded);

// After the lookup, on the numeric address it gave: a dotted IPv4 unicast
// address (not 0.0.0.0, the broadcast address or multicast; only
// 127.0.0.0/8 in loopback-only mode).
bool SennheiserMediaControlPeerAddressAcceptable(const std::string &numericAddress, bool loopbackOnly);

// Both checks with the address text taken as it stands, as for an address
// given in numbers: no name is looked up.
bool SennheiserMediaControlPeerAcceptable(const sSennheiserMediaControlInitString &decoded, bool loopbackOnly);
