// Feeds the message form of a user profile (from another unit) to its
// reader, and sends on whatever it accepts.
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "SilentEventLogger.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cSilentEventLogger::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0xFFFF)
        return 0;
    cJTNetMessage message{UWORD(size)};
    if (size)
        memcpy(message.GetDataBuffer(), data, size);
    cUserProfile profile;
    if (cUserProfile::TryUnpackJTNetMessage(message, profile))
    {
        // What was read is sent on as it is: packing must cope with it.
        cJTNetMessage again;
        cUserProfile::PackJTNetMessage(profile, again);
        (void)profile.GetName();
        (void)profile.GetComment();
    }
    return 0;
}
