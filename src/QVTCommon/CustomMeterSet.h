// A custom meter page as both ends of its link hold it: rows of channel
// strips (strip type, 0-based number), and its message form (a row count,
// then per row a strip count and the strips' type and number bytes). Both
// ends pack and read pages here, so they cannot drift apart.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QVector>

class cJTNetMessage;

struct sCustomMeterStrip
{
    UWORD mType = 0;
    UBYTE mNumber = 0;
    bool operator==(const sCustomMeterStrip &other) const
    {
        return mType == other.mType && mNumber == other.mNumber;
    }
};

namespace CustomMeterSet
{
using tRow = QVector<sCustomMeterStrip>;
using tSet = QVector<tRow>;

// Fills the message's payload with the page. False, traced with `who`, and
// the message left alone when a count would not fit its byte.
bool Pack(const tSet &set, cJTNetMessage &message, const char *who);
// Reads a page from the payload, never past its end. False, traced with
// `who`, and `set` left alone when the payload ends early.
bool Read(const cJTNetMessage &message, tSet &set, const char *who);
} // namespace CustomMeterSet
