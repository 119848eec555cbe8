/*
 * Stores scene entries back to back in one fixed buffer and serves them to the network and to the
 * scene managers. CreateJTNetMessage and UnpackJTNetMessage move the raw bytes in pieces at a
 * position the caller carries from call to call. GetEntry decodes and checks one entry, and the
 * finding and removing by name are loops over it. The sSceneEntry it fills points into the buffer,
 * so it is stale once entries are moved.
 */
#include "QVTCommon/SceneManager/SceneData.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <cstring>

namespace SceneDataDetail
{
constexpr ULONG BUFFER_SIZE = SceneManagerProtocol::SCENE_DATA_BUFFER_SIZE;
} // namespace SceneDataDetail

cSceneData::cSceneData() : mBuffer(new UBYTE[SceneDataDetail::BUFFER_SIZE]) {}

// The default constructor runs first, because Copy writes into a buffer that must already be
// allocated.
cSceneData::cSceneData(const cSceneData &other) : cSceneData() { Copy(other); }

cSceneData &cSceneData::operator=(const cSceneData &other)
{
    Copy(other);
    return *this;
}

cSceneData::~cSceneData() = default;

void cSceneData::Copy(const cSceneData &other)
{
    if (&other == this)
        return;
    // mUsedLength is public, so it is capped before it sizes the copy. Bytes behind it keep their
    // old contents and do not count as data.
    mUsedLength = other.mUsedLength <= SceneDataDetail::BUFFER_SIZE ? other.mUsedLength : SceneDataDetail::BUFFER_SIZE;
    memcpy(mBuffer.get(), other.mBuffer.get(), mUsedLength);
}

void cSceneData::CreateJTNetMessage(cJTNetMessage &message, ULONG &position) const
{
    // A position at or past the end gives an empty message instead of a wrapped subtraction. With
    // 80000 bytes in use, successive calls yield 35000, 35000, 10000 and then 0 bytes.
    const ULONG remaining = position < mUsedLength ? mUsedLength - position : 0;
    const ULONG count = remaining < SceneManagerProtocol::SCENE_DATA_PIECE_SIZE
                            ? remaining
                            : SceneManagerProtocol::SCENE_DATA_PIECE_SIZE;
    message.SetLength(UWORD(count));
    if (count)
        memcpy(message.GetDataBuffer(), mBuffer.get() + position, count);
    position += count;
}

bool cSceneData::UnpackJTNetMessage(const cJTNetMessage &message, ULONG &position)
{
    const ULONG count = message.GetLength();
    // Position is tested first so that the subtraction cannot wrap. mUsedLength is left alone
    // here: the received bytes can be walked only once it has been set.
    if (position > SceneDataDetail::BUFFER_SIZE || count > SceneDataDetail::BUFFER_SIZE - position)
    {
        ERR_TRACE("Scene data piece of %lu bytes at %lu exceeds the scene buffer", (unsigned long)count,
                  (unsigned long)position);
        return false;
    }
    if (count)
        memcpy(mBuffer.get() + position, message.GetDataBuffer(), count);
    position += count;
    return true;
}

bool cSceneData::GetEntry(ULONG offset, sSceneEntry &entry) const
{
    const ULONG used = mUsedLength <= SceneDataDetail::BUFFER_SIZE ? mUsedLength : SceneDataDetail::BUFFER_SIZE;
    if (offset >= used)
        return false;
    if (used - offset < 2)
    {
        ERR_TRACE("Scene entry at %lu runs past the data (%lu bytes)", (unsigned long)offset, (unsigned long)used);
        return false;
    }
    const UBYTE *at = mBuffer.get() + offset;
    const UWORD length = UWORD((at[0] << 8) | at[1]);
    // The length is stored high byte first. Zero is refused because an entry needs at least the
    // NUL of its name, and without that an empty entry would pass.
    if (length == 0 || ULONG(length) > used - offset - 2)
    {
        ERR_TRACE("Scene entry at %lu runs past the data (%lu bytes)", (unsigned long)offset, (unsigned long)used);
        return false;
    }
    const char *name = reinterpret_cast<const char *>(at + 2);
    const void *nul = memchr(name, 0, length);
    if (!nul)
    {
        ERR_TRACE("Scene entry at %lu has no name", (unsigned long)offset);
        return false;
    }
    entry.mOffset = offset;
    entry.mLength = length;
    entry.mName = name;
    entry.mNameLength = ULONG(static_cast<const char *>(nul) - name);
    // For a name of 3 bytes and a status of 4, L is 8: the status starts 6 bytes into the entry
    // and the next entry 10 bytes in.
    entry.mStatus = at + 2 + entry.mNameLength + 1;
    entry.mStatusLength = length - entry.mNameLength - 1;
    return true;
}

long cSceneData::FindEntry(const char *name, ULONG from) const
{
    sSceneEntry entry;
    for (ULONG offset = from; GetEntry(offset, entry); offset = entry.NextOffset())
        if (strcmp(entry.mName, name) == 0)
            return long(offset);
    return -1;
}

// The length must fit the two bytes written for it, and the whole entry must fit behind
// mUsedLength; neither is tested here.
void cSceneData::AppendEntry(const char *name, ULONG nameLength, const UBYTE *status, ULONG statusLength)
{
    UBYTE *at = mBuffer.get() + mUsedLength;
    const ULONG length = nameLength + 1 + statusLength;
    at[0] = UBYTE(length >> 8);
    at[1] = UBYTE(length);
    memcpy(at + 2, name, nameLength);
    at[2 + nameLength] = 0;
    if (statusLength)
        memcpy(at + 3 + nameLength, status, statusLength);
    mUsedLength += 2 + length;
}

void cSceneData::RemoveEntry(const sSceneEntry &entry)
{
    const ULONG next = entry.NextOffset();
    memmove(mBuffer.get() + entry.mOffset, mBuffer.get() + next, mUsedLength - next);
    mUsedLength -= next - entry.mOffset;
}

int cSceneData::RemoveEntriesNamed(const char *name)
{
    int removed = 0;
    sSceneEntry entry;
    ULONG offset = 0;
    // After a removal the offset stays, as the following entry has moved into the gap; advancing
    // would skip it when two of that name are adjacent.
    while (GetEntry(offset, entry))
    {
        if (strcmp(entry.mName, name) == 0)
        {
            RemoveEntry(entry);
            ++removed;
        }
        else
        {
            offset = entry.NextOffset();
        }
    }
    return removed;
}
