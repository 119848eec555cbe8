// The requests an object forwards to the listeners of its parameters (a
// user interface mirror sending the user's commands on to the rack), held
// while the parameter has no listener yet: the link that takes them is made
// by the system builder in its turn, and a request forwarded before then
// would go nowhere.
//
// Requests go out in the order they were made: a held one as soon as its
// parameter has a listener and every earlier one has gone, to the
// listeners the parameter has then; one behind a held request waits too.
// The holding is bounded: at most MAX_HELD requests of at most
// MAX_HELD_LENGTH bytes each (a request past either is refused with a trace
// line), and a request held longer than HOLD_LIMIT_MS is dropped, traced,
// instead of reaching a device long after the user gave up on it.
//
// Dispatch thread, like the owner's lists.
//
//     void cMirror::EntrypointMessage(cJTNetMessage &message)
//     {
//         if (IsRequest(message.mMethod))
//             return mHeld.Forward(*this, message);
//         ...
//         cNetObject::EntrypointMessage(message);
//         mHeld.Handled(*this, message);
//     }
#pragma once

#include "JTNet/Core/JTNetMessage.h"

#include <chrono>
#include <deque>

class cNetObject;

class cHeldRequests
{
public:
    static constexpr size_t MAX_HELD = 8;
    static constexpr UWORD MAX_HELD_LENGTH = 256;
    static constexpr int HOLD_LIMIT_MS = 60 * 1000;

    // Forwards `message` to the listeners of its method on `owner`, or,
    // while there are none, holds a copy.
    void Forward(cNetObject &owner, const cJTNetMessage &message);
    // After `owner`'s base handler has taken `message`: when it added a
    // listener, the held requests whose parameter has one now go out.
    void Handled(cNetObject &owner, const cJTNetMessage &message);
    size_t Count() const { return mHeld.size(); }

private:
    // Drops, traced, the requests held longer than the limit (the oldest
    // come first).
    void DropStale(const cNetObject &owner);
    // From the oldest on, while each has a listener.
    void SendWhatHasListeners(cNetObject &owner);

    struct sHeld
    {
        cJTNetMessage mMessage;
        std::chrono::steady_clock::time_point mSince;
    };
    std::deque<sHeld> mHeld;
};
