// What the surface's audio I/O tests share: finding an object by name in a
// running core, posting to it and reading its current store.
#pragma once

#include "Support/CoreHarness.h"

#include <memory>
#include <vector>

namespace AudioIOTestSupport
{
inline UWORD Handle(const char *name)
{
    cSyscallPollLocker lock;
    const cNetObject *object = gRegistryRouter->FindObjectByName(name);
    return object != nullptr ? object->GetHandle() : UWORD(INVALID_HANDLE);
}

// Posts from `source` (0: an object that is nobody's listener).
inline bool PostTo(const char *name, UWORD method, const std::vector<UBYTE> &payload, UWORD source = 0)
{
    const UWORD handle = Handle(name);
    return handle != INVALID_HANDLE && cCoreRunner::Post(handle, method, payload, source);
}

// The object's reply to a request (method and payload; 0 without one).
inline std::pair<UWORD, std::vector<UBYTE>> Ask(const char *name, UWORD method,
                                                const std::vector<UBYTE> &payload = {})
{
    std::unique_ptr<cListener> asker;
    {
        cSyscallPollLocker lock;
        asker = std::make_unique<cListener>("Audio IO Test Asker", 1);
    }
    std::pair<UWORD, std::vector<UBYTE>> reply{0, {}};
    if (PostTo(name, method, payload, asker->GetHandle()))
        for (const sReceived &r : asker->Received())
            if (r.mMethod == M_REPLY_OK || r.mMethod == M_REPLY_FAIL)
                reply = {r.mMethod, r.mPayload};
    cSyscallPollLocker lock;
    asker.reset();
    return reply;
}

inline std::vector<UBYTE> Status(const char *name)
{
    const auto reply = Ask(name, M_ALL_GET_CURRENT_STORE);
    return reply.first == M_REPLY_OK ? reply.second : std::vector<UBYTE>{};
}
} // namespace AudioIOTestSupport
