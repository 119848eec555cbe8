#include "Constants/KeyCharSets.h"

#include "JTNet/Core/Trace.h"

#include <cstddef>

const UBYTE FULL_KEYBOARD_ROW_LENGTHS[4] = {13, 13, 11, 10};
const UBYTE DIGIT_KEYPAD_ROW_LENGTHS[2] = {5, 5};
const UBYTE HEX_KEYPAD_ROW_LENGTHS[4] = {4, 4, 4, 4};

const sCharSet KEY_CHAR_SETS[NUMBER_OF_CHAR_SETS] = {
    {CHAR_SET_FULL, 4, FULL_KEYBOARD_ROW_LENGTHS},
    {CHAR_SET_NAME, 4, FULL_KEYBOARD_ROW_LENGTHS},
    {CHAR_SET_ALPHANUMERIC, 4, FULL_KEYBOARD_ROW_LENGTHS},
    {CHAR_SET_FULL_RESTRICTED, 4, FULL_KEYBOARD_ROW_LENGTHS},
    {CHAR_SET_DECIMAL, 2, DIGIT_KEYPAD_ROW_LENGTHS},
    {CHAR_SET_HEX, 4, HEX_KEYPAD_ROW_LENGTHS},
};

namespace KeyCharSetsTables
{
// One row after another, four positions per key; a row holds as many keys
// as the widest row of its layout, unused keys are 0.
// clang-format off
const UBYTE FULL_KEYS[] = {
    '~', '`', '`', '~', '!', '1', '1', '!', '@', '2', '2', '@', '#', '3', '3', '#', '$', '4', '4', '$', '%', '5', '5', '%', '^', '6', '6', '^', '&', '7', '7', '&', '*', '8', '8', '*', '(', '9', '9', '(', ')', '0', '0', ')', '_', '-', '-', '_', '+', '=', '=', '+',
    0, 'q', 'Q', 'Q', 0, 'w', 'W', 'W', 0, 'e', 'E', 'E', 0, 'r', 'R', 'R', 0, 't', 'T', 'T', 0, 'y', 'Y', 'Y', 0, 'u', 'U', 'U', 0, 'i', 'I', 'I', 0, 'o', 'O', 'O', 0, 'p', 'P', 'P', '{', '[', '[', '{', '}', ']', ']', '}', '?', '/', '/', '?',
    0, 'a', 'A', 'A', 0, 's', 'S', 'S', 0, 'd', 'D', 'D', 0, 'f', 'F', 'F', 0, 'g', 'G', 'G', 0, 'h', 'H', 'H', 0, 'j', 'J', 'J', 0, 'k', 'K', 'K', 0, 'l', 'L', 'L', ':', ';', ';', ':', '"', '\'', '\'', '"', 0, 0, 0, 0, 0, 0, 0, 0,
    0, 'z', 'Z', 'Z', 0, 'x', 'X', 'X', 0, 'c', 'C', 'C', 0, 'v', 'V', 'V', 0, 'b', 'B', 'B', 0, 'n', 'N', 'N', 0, 'm', 'M', 'M', '<', ',', ',', '<', '>', '.', '.', '>', '|', '\\', '\\', '|', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

const UBYTE NAME_KEYS[] = {
    0, 0, 0, 0, 0, '1', '1', 0, 0, '2', '2', 0, 0, '3', '3', 0, 0, '4', '4', 0, 0, '5', '5', 0, 0, '6', '6', 0, 0, '7', '7', 0, 0, '8', '8', 0, 0, '9', '9', 0, 0, '0', '0', 0, '_', '-', '-', '_', '+', '=', '=', '+',
    0, 'q', 'Q', 'Q', 0, 'w', 'W', 'W', 0, 'e', 'E', 'E', 0, 'r', 'R', 'R', 0, 't', 'T', 'T', 0, 'y', 'Y', 'Y', 0, 'u', 'U', 'U', 0, 'i', 'I', 'I', 0, 'o', 'O', 'O', 0, 'p', 'P', 'P', '{', '[', '[', '{', '}', ']', ']', '}', 0, 0, 0, 0,
    0, 'a', 'A', 'A', 0, 's', 'S', 'S', 0, 'd', 'D', 'D', 0, 'f', 'F', 'F', 0, 'g', 'G', 'G', 0, 'h', 'H', 'H', 0, 'j', 'J', 'J', 0, 'k', 'K', 'K', 0, 'l', 'L', 'L', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 'z', 'Z', 'Z', 0, 'x', 'X', 'X', 0, 'c', 'C', 'C', 0, 'v', 'V', 'V', 0, 'b', 'B', 'B', 0, 'n', 'N', 'N', 0, 'm', 'M', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

const UBYTE ALPHANUMERIC_KEYS[] = {
    0, 0, 0, 0, 0, '1', '1', 0, 0, '2', '2', 0, 0, '3', '3', 0, 0, '4', '4', 0, 0, '5', '5', 0, 0, '6', '6', 0, 0, '7', '7', 0, 0, '8', '8', 0, 0, '9', '9', 0, 0, '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 'q', 'Q', 'Q', 0, 'w', 'W', 'W', 0, 'e', 'E', 'E', 0, 'r', 'R', 'R', 0, 't', 'T', 'T', 0, 'y', 'Y', 'Y', 0, 'u', 'U', 'U', 0, 'i', 'I', 'I', 0, 'o', 'O', 'O', 0, 'p', 'P', 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 'a', 'A', 'A', 0, 's', 'S', 'S', 0, 'd', 'D', 'D', 0, 'f', 'F', 'F', 0, 'g', 'G', 'G', 0, 'h', 'H', 'H', 0, 'j', 'J', 'J', 0, 'k', 'K', 'K', 0, 'l', 'L', 'L', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 'z', 'Z', 'Z', 0, 'x', 'X', 'X', 0, 'c', 'C', 'C', 0, 'v', 'V', 'V', 0, 'b', 'B', 'B', 0, 'n', 'N', 'N', 0, 'm', 'M', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

const UBYTE RESTRICTED_KEYS[] = {
    0, '`', 0, 0, '!', '1', '1', '!', 0, '2', '2', 0, '#', '3', '3', '#', '$', '4', '4', '$', '%', '5', '5', '%', '^', '6', '6', '^', '&', '7', '7', '&', '*', '8', '8', '*', '(', '9', '9', '(', ')', '0', '0', ')', '_', '-', '-', '_', '+', '=', '=', '+',
    0, 'q', 'Q', 'Q', 0, 'w', 'W', 'W', 0, 'e', 'E', 'E', 0, 'r', 'R', 'R', 0, 't', 'T', 'T', 0, 'y', 'Y', 'Y', 0, 'u', 'U', 'U', 0, 'i', 'I', 'I', 0, 'o', 'O', 'O', 0, 'p', 'P', 'P', '{', '[', '[', '{', '}', ']', ']', '}', '?', '/', '/', '?',
    0, 'a', 'A', 'A', 0, 's', 'S', 'S', 0, 'd', 'D', 'D', 0, 'f', 'F', 'F', 0, 'g', 'G', 'G', 0, 'h', 'H', 'H', 0, 'j', 'J', 'J', 0, 'k', 'K', 'K', 0, 'l', 'L', 'L', ':', ';', ';', ':', '"', '\'', '\'', '"', 0, 0, 0, 0, 0, 0, 0, 0,
    0, 'z', 'Z', 'Z', 0, 'x', 'X', 'X', 0, 'c', 'C', 'C', 0, 'v', 'V', 'V', 0, 'b', 'B', 'B', 0, 'n', 'N', 'N', 0, 'm', 'M', 'M', '<', ',', ',', '<', '>', '.', '.', '>', '|', 0, 0, '|', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

const UBYTE DECIMAL_KEYS[] = {
    0, '0', '0', 0, 0, '1', '1', 0, 0, '2', '2', 0, 0, '3', '3', 0, 0, '4', '4', 0,
    0, '5', '5', 0, 0, '6', '6', 0, 0, '7', '7', 0, 0, '8', '8', 0, 0, '9', '9', 0,
};

const UBYTE HEX_KEYS[] = {
    0, '0', '0', 0, 0, '1', '1', 0, 0, '2', '2', 0, 0, '3', '3', 0,
    0, '4', '4', 0, 0, '5', '5', 0, 0, '6', '6', 0, 0, '7', '7', 0,
    0, '8', '8', 0, 0, '9', '9', 0, 0, 'A', 'A', 'A', 0, 'B', 'B', 'B',
    0, 'C', 'C', 'C', 0, 'D', 'D', 'D', 0, 'E', 'E', 'E', 0, 'F', 'F', 'F',
};// clang-format on

struct sLayout
{
    const UBYTE *mCharacters;
    size_t mSize;
    int mRowStride;
};

const sLayout LAYOUTS[NUMBER_OF_CHAR_SETS] = {
    {FULL_KEYS, sizeof(FULL_KEYS), 52},
    {NAME_KEYS, sizeof(NAME_KEYS), 52},
    {ALPHANUMERIC_KEYS, sizeof(ALPHANUMERIC_KEYS), 52},
    {RESTRICTED_KEYS, sizeof(RESTRICTED_KEYS), 52},
    {DECIMAL_KEYS, sizeof(DECIMAL_KEYS), 20},
    {HEX_KEYS, sizeof(HEX_KEYS), 16},
};
} // namespace KeyCharSetsTables

UBYTE sCharSet::GetChar(UBYTE row, UBYTE button, UBYTE position) const
{
    if (row >= mNumberOfRows)
    {
        ERR_TRACE("GetChar Row out of range: %d", int(row));
        return 0;
    }
    if (button >= mButtonsPerRow[row])
    {
        ERR_TRACE("GetChar ButtonInRow out of range: %d", int(button));
        return 0;
    }
    if (position >= NUMBER_OF_KEY_CHAR_POSITIONS)
    {
        ERR_TRACE("GetChar CharPosition out of range: %d", int(position));
        return 0;
    }
    if (meCharSet < 0 || meCharSet >= NUMBER_OF_CHAR_SETS)
    {
        ERR_TRACE("GetChar meCharSet out of range: %d", int(meCharSet));
        return 0;
    }
    const KeyCharSetsTables::sLayout &layout = KeyCharSetsTables::LAYOUTS[meCharSet];
    const size_t index = size_t(row) * size_t(layout.mRowStride) + size_t(button) * NUMBER_OF_KEY_CHAR_POSITIONS + position;
    if (index >= layout.mSize)
    {
        ERR_TRACE("GetChar ButtonInRow out of range: %d", int(button));
        return 0;
    }
    return layout.mCharacters[index];
}

const sCharSet *cKeyCharSets::GetCharSet(eCharSet set)
{
    if (set < 0 || set >= NUMBER_OF_CHAR_SETS)
    {
        ERR_TRACE("GetCharSet CharSet out of range: %d", int(set));
        return &KEY_CHAR_SETS[CHAR_SET_ALPHANUMERIC];
    }
    return &KEY_CHAR_SETS[set];
}

UBYTE cKeyCharSets::GetChar(eCharSet set, UBYTE row, UBYTE button, UBYTE position)
{
    return GetCharSet(set)->GetChar(row, button, position);
}
