// Which kinds of strip can send to which, whatever the configuration: the
// rules the assignment helpers link a send key by, and those a send
// setting is taken by.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace SendPairRules
{
// No format when a strip of type `from` can send to one of type `to`;
// otherwise the trace's format and the type it names.
struct sFault
{
    const char *mFormat = nullptr;
    SLONG mType = 0;
};
// A send's level (and pan).
sFault Gain(SLONG from, SLONG to);
// A send's assignment (on or off).
sFault Assign(SLONG from, SLONG to);
} // namespace SendPairRules
