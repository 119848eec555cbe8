// A channel name as the units keep it: at most 8 bytes of text and a NUL in
// a 9-byte slot, cut byte-wise. Names come from peers and stores and may lack
// their NUL, so every read is bounded.
#pragma once

#include <cstddef>
#include <cstring>

namespace ChannelNameText
{
constexpr int NAME_LENGTH = 8;
constexpr int SLOT_SIZE = NAME_LENGTH + 1;

// The bytes of `text` before its NUL, reading at most `maximumLength`.
inline size_t BoundedLength(const char *text, size_t maximumLength)
{
    const void *end = memchr(text, 0, maximumLength);
    return end ? size_t(static_cast<const char *>(end) - text) : maximumLength;
}

// Writes the first min(`maximumLength`, 8) bytes of `text` (up to its NUL)
// into the 9-byte `slot`, the rest zero.
inline void StoreInSlot(char *slot, const char *text, int maximumLength)
{
    const size_t length = BoundedLength(text, size_t(maximumLength < NAME_LENGTH ? maximumLength : NAME_LENGTH));
    memset(slot, 0, SLOT_SIZE);
    memcpy(slot, text, length);
}
} // namespace ChannelNameText
