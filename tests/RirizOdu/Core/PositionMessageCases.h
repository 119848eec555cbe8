// The position messages both mixers take, each with the target it carries:
// the long form from 4 bytes on, whose first word is a start to ignore, and
// the target word alone. Header-only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

namespace PositionMessageCases
{
struct sCase
{
    const char *mName;
    std::vector<UBYTE> mPayload;
    int mTarget;
};

inline std::vector<sCase> All()
{
    return {
        {"start and target", {0, 10, 0, 20}, 20},
        {"start, target and half the frames", {0, 10, 0, 30, 0}, 30},
        {"start, target and frames", {0, 10, 0, 40, 0, 0}, 40},
        {"the target alone", {0, 50}, 50},
    };
}
} // namespace PositionMessageCases
