// The home screen's system tree: the mix rack's node with its I/O ports,
// and the surface's node with its I/O ports.
#pragma once

class QObject;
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
// Every change of the remote connection that `source` announces
// (RemoteConnectionStateChanging()) clears the messages of the rack, surface
// and I/O port nodes, not the boxes'. False when `source` has no such signal.
bool ClearUnitMessagesOnRemoteChanges(const sSystemTree &tree, QObject *source);
