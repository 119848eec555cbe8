/*
 * Computes the empty password's value at start-up and fixes the pass-through filter words.
 */
#include "Constants/SharedDefaults.h"

#include "Common/Misc/Encryption.h"

const ULONG EMPTY_PASSWORD_HASH = cEncryption::EncryptPassword("                ");

const SLONG DEFAULT_BIQUAD_COEFFICIENTS[BIQUAD_COEFFICIENT_COUNT] = {0x10000000, 0, 0, 0, 0};
