// "I/O Ports": the container of a unit's I/O port nodes in the home
// screen's system tree, shown while any port shows. Create under the
// dispatch lock.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/Home/SystemNode.h"

class cIOPortSubsystemNode : public cSystemNode
{
    Q_OBJECT
public:
    // Ports from `firstPort` up to, not including, `endPort`.
    cIOPortSubsystemNode(UBYTE firstPort, UBYTE endPort, QObject *parent);

    bool visible() const override;
};
