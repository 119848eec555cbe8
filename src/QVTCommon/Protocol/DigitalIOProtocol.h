// The wire contract of the digital input and output pairs (the names are in
// IOObjectNames): an input pair's sample-rate converter bypass, an output
// pair's sample rate, one byte on the pair's one parameter; an AES option
// card (IOObjectNames::AES_OPTION_CARD) holds one such byte per input pair.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace DigitalIOProtocol
{
constexpr UWORD NUMBER_OF_PARAMETERS = 1;
constexpr UWORD P_VALUE = PARAMETER_BASE;             // u8: SRC bypass (input), sample rate (output)
constexpr UWORD P_AES_CARD_FIRST_INPUT_PAIR = 0x1001; // + pair
constexpr UWORD AESCardInputPair(int pair) { return UWORD(P_AES_CARD_FIRST_INPUT_PAIR + pair); }
} // namespace DigitalIOProtocol
