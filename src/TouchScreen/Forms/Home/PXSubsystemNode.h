// "PX Ports": the container of a unit's remote I/O box pairs in the home
// screen's system tree, shown while any box shows.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

#include <QList>

class cTouchScreenStrondStatusManager;

class cPXSubsystemNode : public cSystemNode
{
    Q_OBJECT
public:
    // For each position p: the box at p, with the box at p + 1 cascaded
    // behind it.
    cPXSubsystemNode(cTouchScreenStrondStatusManager *manager, const QList<UBYTE> &positions, QObject *parent);

    bool visible() const override;
    // Hangs the pair at `position` of `manager` below `node`.
    static void AddPair(cSystemNode &node, cTouchScreenStrondStatusManager *manager, UBYTE position);
};
