// The scene-safe links of the socket feeding a channel: the Safe switch of
// a preamp page follows the socket's safe flag on the scene safe manager of
// the socket's unit, and drives one way the flag of the partner socket (the
// other half of a stereo pair, or of an AES pair on a mono channel). GUI
// thread; the links take the dispatch lock themselves.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <string>

class cSocket;
class cSocketProxy;

namespace SceneSafeLinks
{
struct sLinks
{
    std::string mObject; // empty: no link
    UWORD mParameter = 0;
    UWORD mPartner = 0; // 0: none
};

// A socket with a safe flag: one that could have a preamp, or an input of
// a remote I/O expander link.
bool HasSceneSafe(const cSocket *socket);
// Which socket of a proxy holds the flag the links take: the socket at the
// proxy's own position, whose unit the proxy's location names (a surface
// mic heard over the link keeps its flag on the surface), or the socket the
// proxy reaches under the present link mode.
enum eSafeSocket
{
    SAFE_OF_OWN_SOCKET,
    SAFE_OF_REACHED_SOCKET
};
// The links for the proxy of the channel's source and the proxy of its
// pair's source (null for a mono channel or one not fed by a socket).
// Traces a socket without a flag and a location it does not know.
sLinks For(cSocketProxy *proxy, cSocketProxy *paired, bool stereoChannel, eSafeSocket which);
void Apply(const sLinks &links, const std::string &driver, bool remove);
// Removes the links made last time and forgets them.
void Undo(std::string &object, UWORD &parameter, UWORD &partner, const std::string &driver);
} // namespace SceneSafeLinks
