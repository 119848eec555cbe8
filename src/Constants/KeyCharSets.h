// Character sets of the on-screen keyboards: how many rows and keys each set
// shows and which characters each key produces. The keyboard keys and the
// character-set text validator read them; all of it is constant.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

enum eCharSet : SLONG
{
    CHAR_SET_FULL = 0,
    CHAR_SET_NAME = 1,          // digits, letters, -_ =+ [{ ]}
    CHAR_SET_ALPHANUMERIC = 2,
    CHAR_SET_FULL_RESTRICTED = 3, // the full set without ~ @ and backslash
    CHAR_SET_DECIMAL = 4,
    CHAR_SET_HEX = 5,
    NUMBER_OF_CHAR_SETS = 6
};

// Each key has four character positions (0 = no character): 0 the legend
// shown when position 1 is empty, 1 plain, 2 with caps lock, 3 with shift.
constexpr UBYTE NUMBER_OF_KEY_CHAR_POSITIONS = 4;

struct sCharSet
{
    constexpr sCharSet(eCharSet set, UBYTE rows, const UBYTE *buttonsPerRow)
        : meCharSet(set), mNumberOfRows(rows), mButtonsPerRow(buttonsPerRow)
    {
    }

    // The character of a key, 0 for none; arguments out of range are traced
    // and give 0.
    UBYTE GetChar(UBYTE row, UBYTE button, UBYTE position) const;

    eCharSet meCharSet;
    UBYTE mNumberOfRows;
    const UBYTE *mButtonsPerRow;
};

extern const UBYTE FULL_KEYBOARD_ROW_LENGTHS[4];
extern const UBYTE DIGIT_KEYPAD_ROW_LENGTHS[2];
extern const UBYTE HEX_KEYPAD_ROW_LENGTHS[4];
extern const sCharSet KEY_CHAR_SETS[NUMBER_OF_CHAR_SETS];

class cKeyCharSets
{
public:
    // A set above 5 is traced and gives set 2.
    static const sCharSet *GetCharSet(eCharSet set);
    static UBYTE GetChar(eCharSet set, UBYTE row, UBYTE button, UBYTE position);

    cKeyCharSets() = delete;
};
