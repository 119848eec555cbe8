#include "TouchScreen/Forms/Home/IOPortSubsystemNode.h"

#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "TouchScreen/Forms/Home/IOPortSystemNode.h"

cIOPortSubsystemNode::cIOPortSubsystemNode(UBYTE firstPort, UBYTE endPort, QObject *parent) : cSystemNode(parent)
{
    setName(QStringLiteral("I/O Ports"));
    for (UBYTE port = firstPort; port < endPort; ++port)
        AddChild(new cIOPortSystemNode(port, HomeScreenStatusProtocol::IOPortNodeName(port).c_str(), this));
}

bool cIOPortSubsystemNode::visible() const
{
    for (const cSystemNode *child : GetChildren()->toList())
        if (child->visible())
            return true;
    return false;
}
