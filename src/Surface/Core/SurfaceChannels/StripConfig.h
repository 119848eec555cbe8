// What one strip position shows: a strip type and a number within it. On
// the wire two bytes, type then number.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

struct sStripConfig
{
    eChannelStripType mType = NO_CHANNEL_STRIP;
    UBYTE mNumber = 0;
};

inline bool operator==(const sStripConfig &a, const sStripConfig &b)
{
    return a.mType == b.mType && a.mNumber == b.mNumber;
}
inline bool operator!=(const sStripConfig &a, const sStripConfig &b) { return !(a == b); }
