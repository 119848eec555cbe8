// The wire contract of the surface's "Quick Name Manager" and its user
// interface client, "Quick Name Manager Client": 15 quick names, one
// parameter each (a NUL-terminated name from byte 0), linked with sync to
// the client's parameter of the same number; the client stores an edit by
// a message sent straight to the manager.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace QuickNameProtocol
{
inline constexpr char MANAGER_NAME[] = "Quick Name Manager";
inline constexpr char CLIENT_NAME[] = "Quick Name Manager Client";
constexpr int NUMBER_OF_QUICK_NAMES = 15;
constexpr UWORD P_FIRST_NAME = PARAMETER_BASE;
constexpr UWORD P_LAST_NAME = PARAMETER_BASE + NUMBER_OF_QUICK_NAMES - 1;
// u8 quick-name type, u8 slot, 9 bytes name (at most 8 bytes UTF-8 and a
// NUL).
constexpr UWORD M_SET_QUICK_NAME = 256;
constexpr UWORD SET_QUICK_NAME_LENGTH = 11;
constexpr int NAME_FIELD_SIZE = 9;
} // namespace QuickNameProtocol
