// Defaults shared by several parts of the program.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

// The password value of the empty password (sixteen blanks): a profile with
// this value has no password.
extern const ULONG EMPTY_PASSWORD_HASH;

constexpr int BIQUAD_COEFFICIENT_COUNT = 5;
// Unity pass-through: b0 = 1.0 in Q4.28, all other words 0.
extern const SLONG DEFAULT_BIQUAD_COEFFICIENTS[BIQUAD_COEFFICIENT_COUNT];
