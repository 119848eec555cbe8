// The scene range and name of one surface role. Roles are 0 to 4; role 0 is
// "no role" and always allows 0..499. Scenes 500 and above are allowed in
// every role.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cJTNetMessage;

struct sRoleProfile
{
    static constexpr int MAX_NAME_LENGTH = 8;
    static constexpr UWORD DEFAULT_START = 0;
    static constexpr UWORD DEFAULT_END = 499;
    static constexpr UWORD FIRST_ALWAYS_ALLOWED_SCENE = 500;
    static constexpr UBYTE NUMBER_OF_ROLES = 5;
    static constexpr UBYTE NO_ROLE = 0;

    sRoleProfile() { Reset(); }
    sRoleProfile(const sRoleProfile &other) = default;
    sRoleProfile &operator=(const sRoleProfile &other) = default;

    void Reset();
    // Keeps at most 8 bytes; null clears the name.
    void SetRoleName(const char *name);
    const char *GetRoleName() const { return mName; }

    // True for scenes 500 and above and for start..end, both included.
    bool IsSceneAllowed(UWORD scene) const;

    bool operator==(const sRoleProfile &other) const;
    bool operator!=(const sRoleProfile &other) const { return !(*this == other); }

    // [start u16][end u16][name NUL]; the header words are the caller's.
    void Pack(cJTNetMessage &message) const;
    // Reads within the payload (a name without its NUL is taken to the end
    // of the payload). False, with a trace, for a payload shorter than the
    // two numbers; the profile is then left as it was.
    bool Unpack(const cJTNetMessage &message);

    UWORD mAllowedScenesStart;
    UWORD mAllowedScenesEnd;
    char mName[MAX_NAME_LENGTH + 1];
};
