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
