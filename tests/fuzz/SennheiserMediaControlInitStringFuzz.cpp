// Decodes any text as a media control device's init string and checks
// where the device could be reached, in both network modes.
#include "Sennheiser/MediaControlProtocol/SennheiserMediaControlInitString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    sSennheiserMediaControlInitString decoded;
    if (DecodeSennheiserMediaControlInitString(text, decoded) != SENNHEISER_MC_INIT_STRING_DECODED)
        return 0;
    // The init id is always rebuilt from its parts.
    if (decoded.mInitId != SennheiserMCDeviceTypeText(decoded.mType) + "," + decoded.mAddress + "," + decoded.mPort)
        std::abort();
    const bool loopback = SennheiserMediaControlPeerAcceptable(decoded, true);
    const bool anywhere = SennheiserMediaControlPeerAcceptable(decoded, false);
    // Loopback-only mode never accepts more.
    if (loopback && !anywhere)
        std::abort();
    if (anywhere && decoded.mInitId.size() > SENNHEISER_MC_INIT_ID_LIMIT)
        std::abort();
    return 0;
}
