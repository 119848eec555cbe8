// Parameters of the rack's "Last Show Recalled Manager" (its name is
// RackObjectNames::LAST_SHOW_RECALLED_MANAGER), for the manager and every
// client that links to it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

namespace LastShowRecalledProtocol
{
// A result byte and the show's name (relayed).
constexpr UWORD P_RECALL_COMPLETE = 0x1000;
// The name alone: a new listener gets at most 16 bytes and a NUL.
constexpr UWORD P_LAST_SHOW_NAME = 0x1001;
} // namespace LastShowRecalledProtocol
