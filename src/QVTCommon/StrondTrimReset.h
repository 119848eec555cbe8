// What a patch bay needs of a remote I/O box's status to reset the digital
// trims of its inputs: where the box is, how its cards are laid out and
// which cards amplify digitally (those keep their trims). The remote I/O
// status managers fill it from the box's status.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

struct sStrondTrimReset
{
    static constexpr int MAX_CARDS = 16;

    // Rack: 0 its own two links, 1..3 the boxes on I/O-module slots 1..3.
    // Surface: 4 its own link, 5 and 6 its first and second I/O port.
    UBYTE mLocation = 0;
    UBYTE mInputsPerCard = 0;
    UBYTE mNumberOfCards = 0;
    UBYTE mFirstInputOffset = 0;
    bool mDigitalAssistance[MAX_CARDS] = {};
};

// Walks the inputs whose trims a reset returns to unity: every input of the
// cards without digital assistance, numbered from the status's first input
// (modulo 256), that lies within the location's `inputs` trims; one beyond
// would land on another location's trims, so it is skipped. Calls
// reset(input) for each. False (having reset nothing) when a card needs a
// reset but the location has no trims (`inputs` 0).
template <typename tReset> bool ForEachTrimToReset(const sStrondTrimReset &status, int inputs, tReset reset)
{
    const int cards = status.mNumberOfCards < sStrondTrimReset::MAX_CARDS ? status.mNumberOfCards
                                                                           : sStrondTrimReset::MAX_CARDS;
    for (int card = 0; card < cards; ++card)
    {
        if (status.mDigitalAssistance[card])
            continue;
        if (inputs <= 0)
            return false;
        for (int j = 0; j < status.mInputsPerCard; ++j)
        {
            const int input = (card * status.mInputsPerCard + j + status.mFirstInputOffset) % 256;
            if (input < inputs)
                reset(input);
        }
    }
    return true;
}
