// Relays a channel insert to the user-interface clients, and for a stereo
// pair carries bypass and level mode on to the second insert. Keeps a
// mirror of the three parameters to answer new clients.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cInsertIntermediate : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;

    // `secondName` may be null. Queues the links with the system builder.
    cInsertIntermediate(const char *name, const char *firstName, const char *secondName);
    ~cInsertIntermediate() override;
    cInsertIntermediate(const cInsertIntermediate &) = delete;
    cInsertIntermediate &operator=(const cInsertIntermediate &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool IsAssigned() const { return mAssigned; }
    bool IsBypassed() const { return mBypass; }
    ULONG GetLevelMode() const { return mLevelMode; }

private:
    void CreateAssignments(const char *firstName, const char *secondName);

    bool mAssigned = false;
    bool mBypass = false;
    ULONG mLevelMode = 0;
};
