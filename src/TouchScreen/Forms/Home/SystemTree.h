// The home screen's system tree: the mix rack's node with its I/O ports,
// and the surface's node with its I/O ports.
#pragma once

#include "TouchScreen/Core/EventLogSources.h"

class QObject;
class QString;
class cRemoteConnectionState;
class cSurfaceSystemNode;
class cVodAzuvSystemNode;

struct sSystemTree
{
    cVodAzuvSystemNode *mRack = nullptr;
    cSurfaceSystemNode *mSurface = nullptr;
};

// GUI thread; takes the dispatch lock itself. Both nodes are children of
// `parent`; the unit types come from the units' discovery objects.
sSystemTree BuildSystemTree(QObject *parent);
// Every change of the remote connection that `state` announces as it begins
// clears the messages of the rack, surface and I/O port nodes, not the
// boxes'. False without a state.
bool ClearUnitMessagesOnRemoteChanges(const sSystemTree &tree, cRemoteConnectionState *state);
// A logged notification becomes an information message of the node of
// the unit that logged it (the rack's sources to the rack, every other to
// the surface); unknown sources are ignored. The node deletes the message
// when it is acknowledged or cleared.
void PostUnitNotification(const sSystemTree &tree, eEventLogSources source, const QString &text, int screenState);
// A logged error lists the unit node's "Internal Error", which opens that
// unit's error page.
void PostUnitError(const sSystemTree &tree, eEventLogSources source);
void ClearUnitErrors(const sSystemTree &tree);
// The tree's types as the home screen's QML knows them ("JTItems" 1.0:
// Status, StatusMessage, SystemNode, none creatable from QML). GUI thread;
// once is enough, again is harmless.
void RegisterSystemTreeQmlTypes();
