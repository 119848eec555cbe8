/*
 * Builds the branch for the box pairs and shows it while at least one direct child is visible;
 * AddPair is static, so other nodes can hang a pair without this container.
 */
#include "TouchScreen/Forms/Home/PXSubsystemNode.h"

#include "TouchScreen/Forms/Home/PXSystemNode.h"

cPXSubsystemNode::cPXSubsystemNode(cTouchScreenStrondStatusManager *manager, const QList<UBYTE> &positions,
                                   QObject *parent)
    : cSystemNode(parent)
{
    setName(QStringLiteral("PX Ports"));
    for (UBYTE position : positions)
        AddPair(*this, manager, position);
}

void cPXSubsystemNode::AddPair(cSystemNode &node, cTouchScreenStrondStatusManager *manager, UBYTE position)
{
    auto *first = new cPXSystemNode(manager, position, &node);
    auto *cascaded = new cPXSystemNode(manager, UBYTE(position + 1), first);
    // Chained before the pair joins the tree; for position 4 the cascaded box is 5.
    first->AddChainedChild(cascaded);
    node.AddChild(first);
}

bool cPXSubsystemNode::visible() const
{
    for (const cSystemNode *child : GetChildren()->toList())
        if (child->visible())
            return true;
    return false;
}
