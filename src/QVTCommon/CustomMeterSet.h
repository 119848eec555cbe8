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

// True when the page's counts each fit their byte: at most 255 rows, 255
// strips in a row and 255 in all; otherwise traced with `who`.
bool Fits(const tSet &set, const char *who);
// A strip a page may hold: none (a gap), or a channel a strip can show.
bool IsStrip(const sCustomMeterStrip &strip);
// Fills the message's payload with the page. False, traced with `who`, and
// the message left alone when it does not fit.
bool Pack(const tSet &set, cJTNetMessage &message, const char *who);
// Reads a page from the payload, never past its end. False, traced with
// `who`, and `set` left alone when the payload ends early.
bool Read(const cJTNetMessage &message, tSet &set, const char *who);
// Makes a page read from a peer fit to keep, since a page kept is shown at
// every boot and sent on to every peer: a strip no screen can show is left
// out (the rest of its row stays), with one trace with `who` for the page;
// `dropped` (may be null) tells whether any was. False, with a trace, for a
// page too large for its message, which is refused whole.
bool Accept(tSet &set, const char *who, bool *dropped = nullptr);
} // namespace CustomMeterSet
