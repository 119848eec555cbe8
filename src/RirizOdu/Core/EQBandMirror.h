// What a relay keeps of one parametric band, shared by the parametric EQ
// relays and the graphic EQ relay: the six band values and the frequency
// range, with the single parameters they travel as. The fields are numbered
// gain, frequency, width, type, Q type, bypass, range; a relay numbers the
// band's parameters first + field x stride.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQDesign.h"

class cJTNetMessage;
class cNetObject;

struct sEQBandMirror
{
    enum eField
    {
        GAIN_FIELD = 0,
        FREQUENCY_FIELD = 1,
        WIDTH_FIELD = 2,
        TYPE_FIELD = 3,
        Q_TYPE_FIELD = 4,
        BYPASS_FIELD = 5,
        RANGE_FIELD = 6,
        NUMBER_OF_FIELDS = 7
    };

    // A single parameter from a client or the unit; true when it changed
    // the mirror (a short payload changes nothing).
    bool Take(int field, const cJTNetMessage &message);
    // The field's value as its parameter carries it (gain as the wire's
    // gain word; range as lower, upper and a 0 byte).
    void Pack(int field, cJTNetMessage &message) const;
    // Compares a band as the records carry it from `offset` (gain word,
    // frequency, width, type, Q type, bypass) and informs each changed value
    // on its own parameter, keeping the record's sender.
    void TakeRecord(cNetObject &relay, const cJTNetMessage &record, int offset, UWORD first, UWORD stride);

    GAIN mGain = 0;
    UWORD mFrequency = 41314; // 2 kHz
    UWORD mWidth = ParametricEQDesign::DEFAULT_WIDTH_WORD;
    ULONG mType = 0;
    UBYTE mQType = 0;
    bool mBypass = false;
    UWORD mLower = ParametricEQProtocol::FULL_RANGE_LOWER;
    UWORD mUpper = ParametricEQProtocol::FULL_RANGE_UPPER;
};
