#include "TouchScreen/Forms/Home/IOPortSubsystemNode.h"

#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Home/IOPortSystemNode.h"

cIOPortSubsystemNode::cIOPortSubsystemNode(UBYTE firstPort, UBYTE endPort, QObject *parent) : cSystemNode(parent)
{
    setName(QStringLiteral("I/O Ports"));
    using H = cUIManagerHolder;
    // The ports' mirrors of their remote I/O boxes, by port.
    const H::eHeldObject managers[HomeScreenStatusProtocol::IO_PORTS] = {
        H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_1, H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_2,
        H::HELD_RACK_PORT_B_STROND_STATUS_MANAGER_3, H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_1,
        H::HELD_SURFACE_PORT_B_STROND_STATUS_MANAGER_2};
    H *holder = H::Instance();
    for (UBYTE port = firstPort; port < endPort && port < HomeScreenStatusProtocol::IO_PORTS; ++port)
    {
        auto *manager = holder != nullptr ? holder->GetHeld<cTouchScreenStrondStatusManager>(managers[port]) : nullptr;
        AddChild(new cIOPortSystemNode(port, HomeScreenStatusProtocol::IOPortNodeName(port).c_str(), manager, this));
    }
}

bool cIOPortSubsystemNode::visible() const
{
    for (const cSystemNode *child : GetChildren()->toList())
        if (child->visible())
            return true;
    return false;
}
