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
    static ULONG EncryptPassword(const char *password);

    static constexpr int PASSWORD_LENGTH = 16;

    cEncryption() = delete;
};
