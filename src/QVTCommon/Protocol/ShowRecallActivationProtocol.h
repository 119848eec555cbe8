// "Show Recall Activation Manager": the one arbiter of show recalls of a
// unit. Parameters and methods share their numbers; payload values are
// big-endian, flags one byte 0 or 1.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace ShowRecallActivationProtocol
{
inline constexpr char OBJECT_NAME[] = "Show Recall Activation Manager";
constexpr UWORD NUMBER_OF_PARAMETERS = 12;

// Received: a request, UWORD reply method (answered with one byte, 1
// accepted, 0 refused).
constexpr UWORD M_REQUEST = 0x1000;
// Informed: the recall may run (no payload).
constexpr UWORD P_GRANTED = 0x1001;
// Informed: a recall is pending (one byte); received: a participant's grant.
constexpr UWORD P_PENDING = 0x1002;
// Received (and relayed to the unit in editor mode): the recall finished.
constexpr UWORD P_FINISHED = 0x1003;
// Informed: one byte, 1 when no recall is active; received in editor mode
// from the unit.
constexpr UWORD P_COMPLETE = 0x1004;
// Sent to itself: the deferred pending and completion checks.
constexpr UWORD M_PENDING_CHECK = 0x1005;
constexpr UWORD M_COMPLETE_CHECK = 0x1006;
// Editor mode: informed when every local participant granted; received
// with the unit's pending byte.
constexpr UWORD P_EDITOR_PENDING = 0x1007;
// Editor mode: a forwarded request, 6 bytes (requester's connection,
// requester's handle, reply method); the unit receives it as a method.
constexpr UWORD P_EDITOR_REQUEST = 0x1008;
// The unit's answer to a forwarded request: the 6 bytes and one accepted byte.
constexpr UWORD M_EDITOR_RESPONSE = 0x1009;
// An editor that is master: its own request to the unit (payload 0x100A, its
// reply method) and the unit's one-byte answer.
constexpr UWORD P_MASTER_REQUEST = 0x100A;
// An editor that is master: the unit's grant.
constexpr UWORD M_UNIT_GRANTED = 0x100B;

constexpr UWORD EDITOR_REQUEST_LENGTH = 6;
constexpr UWORD EDITOR_RESPONSE_LENGTH = 7;
// Connection ids 0 to 70 take part.
constexpr int CONNECTION_FLAGS = 71;
} // namespace ShowRecallActivationProtocol
