// The embedded recalls a rack scene holds: its "Embedded Scene Recall"
// entries, read in the order they stand, which is the order the rack
// counts them in for a removal. The popup lists them and the loop search
// follows them; both read them here.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>
#include <string>

class cSceneData;

struct sEmbeddedRecallRecord
{
    UBYTE mVersion = 0;
    // The rest is read for version 1 only.
    UWORD mScene = 0; // on the target unit, 0-based
    UWORD mDelay = 0; // 1/256 s
    std::string mUnitName; // at most 16 bytes; "Local Unit": the unit holding the scene
};

namespace EmbeddedRecallRecords
{
// Calls `each` for every embedded recall of the data, in order, while it
// answers true. A malformed entry (one that runs past the data, lacks its
// name's NUL, or a version 1 record too short or without its unit name's
// NUL) ends the walk with a trace: the answer is then false, else true.
bool ForEach(const cSceneData &data, const std::function<bool(const sEmbeddedRecallRecord &)> &each);

// The delay field for d tenths of a second: int(d / 10 x 256), at most
// 0xFFFF (a longer delay does not wrap to a short one).
UWORD DelayFromTenths(int tenths);
} // namespace EmbeddedRecallRecords
