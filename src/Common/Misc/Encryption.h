// The password value: user profiles, profile files, logins and unit
// authentication keep this 32-bit value in place of the password text.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cEncryption
{
public:
    // The value of a password left-justified with blanks to 16 bytes. Reads
    // at most 16 bytes and stops early at a NUL, reading the rest as blanks,
    // so a short or empty text gives the value of its padded form and never
    // reads past its end; null reads as the empty password. Pure and
    // stateless: any thread, also during static initialisation.
    // Constant-evaluable, so shared constants built from it are in place
    // before any dynamic initialisation runs.
    static constexpr ULONG EncryptPassword(const char *password)
    {
        // FNV-1a: fixed, cheap, and spreads single-character changes over
        // all 32 bits. Stored profiles depend on it; never change it.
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

    static constexpr int PASSWORD_LENGTH = 16;

    cEncryption() = delete;
};
