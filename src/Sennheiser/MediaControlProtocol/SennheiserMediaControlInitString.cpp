/*
 * Splits an initialisation string into type, address and port, then judges whether the peer it
 * names may be used. Decoding checks only the field count and the type, so a decoded address or
 * port can still be unusable; the acceptance checks catch that. The name check works on the text
 * and the address check on a numeric IPv4 address, so a host name has to be looked up between the
 * two.
 */
#include "SennheiserMediaControlInitString.h"

#include <arpa/inet.h>
#include <vector>

namespace SennheiserMediaControlInitStringDetail
{
constexpr const char *EM_TEXT = "EM Mic Receiver";
constexpr const char *SR_TEXT = "SR IEM Transmitter";
constexpr unsigned long PORT_LIMIT = 65535;

// `seen` is set once for the whole text, so blanks are dropped only ahead of its first real
// character: " a, b" gives "a" and " b". There is one field more than there are commas, so an
// empty text gives one empty field.
std::vector<std::string> Fields(const std::string &text)
{
    std::vector<std::string> fields;
    std::string current;
    bool seen = false;
    for (const char character : text)
    {
        const bool blank = static_cast<unsigned char>(character) <= 32;
        if (character == ',')
        {
            fields.push_back(current);
            current.clear();
            continue;
        }
        if (!seen && blank)
            continue;
        seen = true;
        current += character;
    }
    fields.push_back(current);
    return fields;
}

bool NumericPort(const std::string &port)
{
    // Five digits hold at most 99999, so the sum below can't overflow. "00080" passes as 80, while
    // "0" and "65536" fail on the range.
    if (port.empty() || port.size() > 5)
        return false;
    unsigned long value = 0;
    for (const char character : port)
    {
        if (character < '0' || character > '9')
            return false;
        value = value * 10 + static_cast<unsigned long>(character - '0');
    }
    return value >= 1 && value <= PORT_LIMIT;
}
} // namespace SennheiserMediaControlInitStringDetail

eSennheiserMediaControlInitStringResult DecodeSennheiserMediaControlInitString(
    const std::string &text, sSennheiserMediaControlInitString &decoded)
{
    using namespace SennheiserMediaControlInitStringDetail;
    const std::vector<std::string> fields = Fields(text);
    if (fields.size() < 3)
        return SENNHEISER_MC_INIT_STRING_MALFORMED;
    // The text may stand anywhere in the field. An unknown type returns before `decoded` is
    // touched.
    if (fields[0].find(EM_TEXT) != std::string::npos)
        decoded.mType = SENNHEISER_MC_DEVICE_TYPE_EM_MIC_RECEIVER;
    else if (fields[0].find(SR_TEXT) != std::string::npos)
        decoded.mType = SENNHEISER_MC_DEVICE_TYPE_SR_IEM_TRANSMITTER;
    else
        return SENNHEISER_MC_INIT_STRING_UNKNOWN_TYPE;
    decoded.mAddress = fields[1];
    decoded.mPort = fields[2];
    decoded.mInitId = SennheiserMCDeviceTypeText(decoded.mType) + "," + decoded.mAddress + "," + decoded.mPort;
    return SENNHEISER_MC_INIT_STRING_DECODED;
}

bool SennheiserMediaControlPeerNameAcceptable(const sSennheiserMediaControlInitString &decoded)
{
    using namespace SennheiserMediaControlInitStringDetail;
    if (decoded.mInitId.size() > SENNHEISER_MC_INIT_ID_LIMIT || !NumericPort(decoded.mPort))
        return false;
    if (decoded.mAddress.empty())
        return false;
    for (const char character : decoded.mAddress)
    {
        const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
        const bool digit = character >= '0' && character <= '9';
        if (!letter && !digit && character != '-' && character != '.')
            return false;
    }
    return true;
}

bool SennheiserMediaControlPeerAddressAcceptable(const std::string &numericAddress, bool loopbackOnly)
{
    in_addr address{};
    // inet_pton takes only the four dotted decimal parts, never a name.
    if (inet_pton(AF_INET, numericAddress.c_str(), &address) != 1)
        return false;
    const unsigned long host = ntohl(address.s_addr);
    if (host == 0 || host == 0xFFFFFFFFul || (host >> 28) == 0xE)
        return false;
    return !loopbackOnly || (host >> 24) == 127;
}

bool SennheiserMediaControlPeerAcceptable(const sSennheiserMediaControlInitString &decoded, bool loopbackOnly)
{
    return SennheiserMediaControlPeerNameAcceptable(decoded) &&
           SennheiserMediaControlPeerAddressAcceptable(decoded.mAddress, loopbackOnly);
}
