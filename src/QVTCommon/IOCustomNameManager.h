// The custom names a unit keeps for its I/O ports and remote I/O box links
// (the rack's "RirizOdu IO Custom Name Manager", the surface's "Surface IO
// Custom Name Manager"). Each name is one parameter from 0x1000 on, kept in
// the unit's non-volatile store as a 19-byte field between two sentinels,
// and travels with shows as the status message: a version byte, then the
// fields in parameter order.
//
// A name arriving as a parameter is cut to 18 characters, stored and passed
// on to the parameter's other listeners. A status of another version, or one
// shorter than its form, changes nothing; a valid one informs only the names
// it changes.
//
// Message-dispatch thread only (construct and destroy under the dispatch
// lock).
#pragma once

#include "JTNet/Core/NetObject.h"

#include <vector>

class cNonVolatileStorageManager;

class cIOCustomNameManager : public cNetObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x4F14;
    static constexpr UWORD SENTINEL_END = 0x24DB;

    // Allocates the sentinels and `numberOfNames` fields in that order; a
    // store whose sentinels are wrong starts with every name empty.
    cIOCustomNameManager(const char *name, int numberOfNames, cNonVolatileStorageManager &storage);
    ~cIOCustomNameManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    int GetNumberOfNames() const { return int(mNames.size()); }
    int GetStatusLength() const;
    // The stored name (NUL-terminated; empty out of range).
    const char *GetCustomName(int index) const;
    // Every name back to its default, the empty text; nobody is informed.
    void Reset();

private:
    bool IsName(UWORD method) const { return method >= PARAMETER_BASE && method < PARAMETER_BASE + mNames.size(); }
    void SetNameFromMessage(const cJTNetMessage &message, int index);
    void GetStatus(const cJTNetMessage &request);
    void SetStatus(const cJTNetMessage &message);
    void FillName(cJTNetMessage &message, int index) const;

    UWORD *mSentinelBeginning = nullptr;
    std::vector<char *> mNames;
    UWORD *mSentinelEnd = nullptr;
};
