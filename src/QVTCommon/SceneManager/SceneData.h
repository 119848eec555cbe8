// The object-status list of a scene: entries {L u16, name NUL, status} back
// to back in a buffer of 450000 bytes that is allocated once, with the
// number of bytes in use. Data read from a file or a peer is walked only
// through GetEntry, which checks every entry against the used length.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <memory>

class cJTNetMessage;

// One entry, as found in the buffer; the pointers point into it.
struct sSceneEntry
{
    ULONG mOffset = 0;
    UWORD mLength = 0; // L: name, NUL and status
    const char *mName = nullptr;
    ULONG mNameLength = 0;
    const UBYTE *mStatus = nullptr;
    ULONG mStatusLength = 0;

    ULONG NextOffset() const { return mOffset + 2 + mLength; }
};

class cSceneData
{
public:
    cSceneData();
    cSceneData(const cSceneData &other);
    cSceneData &operator=(const cSceneData &other);
    virtual ~cSceneData();

    void Copy(const cSceneData &other);
    void Reset() { mUsedLength = 0; }

    // Puts the next min(used - position, 35000) bytes into the message and
    // advances position.
    void CreateJTNetMessage(cJTNetMessage &message, ULONG &position) const;
    // Writes the message's bytes at position and advances it; false, with a
    // trace and nothing written, when they would run past the buffer.
    bool UnpackJTNetMessage(const cJTNetMessage &message, ULONG &position);

    // False at the end of the data or, with a trace, at an entry that runs
    // past the used length or whose name has no NUL.
    bool GetEntry(ULONG offset, sSceneEntry &entry) const;
    // Offset of the first entry named `name` at or after `from`, or -1.
    long FindEntry(const char *name, ULONG from = 0) const;
    // Bytes an entry of this name and status length takes.
    static ULONG EntrySize(ULONG nameLength, ULONG statusLength) { return 2 + nameLength + 1 + statusLength; }
    // Appends an entry; the caller has checked that it fits.
    void AppendEntry(const char *name, ULONG nameLength, const UBYTE *status, ULONG statusLength);
    // Removes the entry at the offset, closing the gap.
    void RemoveEntry(const sSceneEntry &entry);
    // Removes every entry of that name; the number removed.
    int RemoveEntriesNamed(const char *name);

    std::unique_ptr<UBYTE[]> mBuffer;
    ULONG mUsedLength = 0;
};
