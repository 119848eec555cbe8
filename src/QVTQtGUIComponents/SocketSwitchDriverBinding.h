// Gives the sockets of the user-interface model their switch drivers: each
// is a QML switch driver with its own net object. Install() once at start,
// on the GUI thread, before the socket manager is built.
#pragma once

namespace SocketSwitchDriverBinding
{
void Install();
} // namespace SocketSwitchDriverBinding
