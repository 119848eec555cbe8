// The parameters of an I/O port's AES option card (its name is
// IOObjectNames::AES_OPTION_CARD): 0x1000 the card's own setting, then the
// sample-rate converter bypass of its three input pairs, one byte each.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace AESOptionCardProtocol
{
constexpr UWORD NUMBER_OF_PARAMETERS = 4;
constexpr UWORD P_FIRST = 0x1000;
constexpr UWORD P_FIRST_PAIR_SRC_BYPASS = 0x1001; // + input pair 0 to 2
constexpr UWORD P_LAST = P_FIRST + NUMBER_OF_PARAMETERS - 1;
constexpr int NUMBER_OF_INPUT_PAIRS = 3;
static_assert(P_FIRST_PAIR_SRC_BYPASS + NUMBER_OF_INPUT_PAIRS - 1 == P_LAST, "the pairs end the block");
} // namespace AESOptionCardProtocol
