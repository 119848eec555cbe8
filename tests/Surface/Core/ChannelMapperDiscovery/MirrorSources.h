// Source lists as the rack sends them to the surface's patch-bay mirror:
// three bytes an entry (kind, number high, number low), every entry muted
// but those given.
#pragma once

#include "QVTCommon/AudioSource.h"

#include <utility>
#include <vector>

namespace MirrorSources
{
inline std::vector<UBYTE> Sources(int entries, const std::vector<std::pair<int, sAudioSource>> &set = {})
{
    std::vector<UBYTE> payload(size_t(entries) * 3, 0);
    for (int n = 0; n < entries; ++n)
        payload[size_t(n) * 3] = SOURCE_MUTED_CHANNEL;
    for (const auto &entry : set)
    {
        const size_t at = size_t(entry.first) * 3;
        payload[at] = UBYTE(entry.second.mSourceType);
        payload[at + 1] = UBYTE(entry.second.mSourceNumber >> 8);
        payload[at + 2] = UBYTE(entry.second.mSourceNumber);
    }
    return payload;
}

inline sAudioSource Source(eAudioSourceType type, UWORD number) { return {type, number, 0}; }
} // namespace MirrorSources
