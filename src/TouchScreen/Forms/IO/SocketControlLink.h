// One link between a socket's own net object and a driver of the I/O
// screen's socket popups. The socket's objects may be missing on a unit (a
// card or a remote device that is not there), so the links are optional: a
// missing object never holds up the links queued after it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>
#include <vector>

struct sSocketControlLink
{
    std::string mObject;
    UWORD mParameter = 0;
    std::string mDriver;
    UWORD mDriverParameter = 0;
};

namespace SocketControlLink
{
// Queues each link, synced and both ways, or its removal; a link that
// names no object or no parameter is left out. GUI thread; takes the
// dispatch lock.
void Request(const std::vector<sSocketControlLink> &links, bool remove);
} // namespace SocketControlLink
