// The clients the custom controller service keeps in its lists: a runner
// (asked for a runner configuration) and a client's interest in one control
// path. A client is the pair (connection id, handle) its requests carry.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>
#include <tuple>
#include <utility>

namespace CustomController
{
using tClientKey = std::pair<UWORD, UWORD>; // connection id, handle

struct sRunnerInformItem
{
    UWORD mConnectionId = 0;
    UWORD mHandle = 0;
    UBYTE mTarget = 0;
    std::string mUserName;

    tClientKey Key() const { return {mConnectionId, mHandle}; }
};

struct sParamChangeInformItem
{
    UWORD mConnectionId = 0;
    UWORD mHandle = 0;
    std::string mPath;

    bool operator<(const sParamChangeInformItem &other) const
    {
        return std::tie(mConnectionId, mHandle, mPath) < std::tie(other.mConnectionId, other.mHandle, other.mPath);
    }
};
} // namespace CustomController
