#include "QVTCommon/UserProfile/Encryption.h"

ULONG cEncryption::EncryptPassword(const char *password)
{
    // FNV-1a: fixed, cheap, and spreads single-character changes over all
    // 32 bits. Stored profiles depend on it; never change it.
    ULONG value = 2166136261u;
    bool ended = password == nullptr;
    for (int i = 0; i < PASSWORD_LENGTH; ++i)
    {
        if (!ended && password[i] == '\0')
            ended = true;
        const unsigned char byte = ended ? ' ' : static_cast<unsigned char>(password[i]);
        value ^= byte;
        value *= 16777619u;
    }
    return value;
}
