/*
 * Builds the home screen's two top nodes, the rack and the surface, with their subsystem nodes,
 * and routes unit reports to them. BuildSystemTree returns plain pointers in a small struct that
 * the other functions take as an argument. An event log source picks the node: the two rack
 * sources go to the rack and the other known ones to the surface. Informational texts become
 * ownerless messages, while errors go through the node's own error notification. The functions
 * that use the tree skip a null node.
 */
#include "TouchScreen/Forms/Home/SystemTree.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Home/IOPortSubsystemNode.h"
#include "TouchScreen/Forms/Home/NonPXSystemNode.h"
#include "TouchScreen/Forms/Home/PXSubsystemNode.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"

#include <QtQml>

namespace SystemTreeDetail
{
bool IsKnown(eEventLogSources source)
{
    // Checked before NodeOf, which would otherwise send an out-of-range source to the surface.
    return source >= 0 && source < NUMBER_OF_EVENT_LOG_SOURCES;
}

bool IsRacks(eEventLogSources source)
{
    return source == EL_SOURCE_VODAZUV || source == EL_SOURCE_REMOTE_VODAZUV;
}

cNonPXSystemNode *NodeOf(const sSystemTree &tree, eEventLogSources source)
{
    if (IsRacks(source))
        return tree.mRack;
    return tree.mSurface;
}
} // namespace SystemTreeDetail

sSystemTree BuildSystemTree(QObject *parent)
{
    namespace H = HomeScreenStatusProtocol;
    cDiscovery *discovery = cDiscovery::Instance();
    cSurfaceDiscovery *surfaceDiscovery = cSurfaceDiscovery::Instance();
    // A unit that has not been discovered stays null here, and its node is then built with unit
    // type 0.
    const cStageBoxDiscoveryObject *rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    const cSurfaceDiscoveryObject *surface =
        surfaceDiscovery != nullptr ? surfaceDiscovery->GetSurfaceDiscoveryObject() : nullptr;
    sSystemTree tree;
    // Held until the tree is returned, because the surface node requests its links while being
    // constructed and must be created under the dispatch lock.
    cSyscallPollLocker lock;
    using HO = cUIManagerHolder;
    HO *holder = HO::Instance();
    // Without a holder the subsystem nodes are still created, with a null manager.
    const auto manager = [holder](HO::eHeldObject which)
    { return holder != nullptr ? holder->GetHeld<cTouchScreenStrondStatusManager>(which) : nullptr; };
    tree.mRack = new cVodAzuvSystemNode(rack != nullptr ? int(rack->GetUnitType()) : 0, parent);
    tree.mRack->AddChild(
        new cPXSubsystemNode(manager(HO::HELD_RACK_STROND_STATUS_MANAGER), QList<UBYTE>{0, 4}, tree.mRack));
    // The I/O ports are divided at FIRST_SURFACE_IO_PORT: the rack is given 0 up to that bound,
    // the surface that bound up to IO_PORTS.
    tree.mRack->AddChild(new cIOPortSubsystemNode(0, H::FIRST_SURFACE_IO_PORT, tree.mRack));
    tree.mSurface = new cSurfaceSystemNode(surface != nullptr ? int(surface->GetUnitType()) : 0, parent);
    tree.mSurface->AddChild(
        new cPXSubsystemNode(manager(HO::HELD_SURFACE_STROND_STATUS_MANAGER), QList<UBYTE>{0}, tree.mSurface));
    tree.mSurface->AddChild(new cIOPortSubsystemNode(H::FIRST_SURFACE_IO_PORT, H::IO_PORTS, tree.mSurface));
    return tree;
}

bool ClearUnitMessagesOnRemoteChanges(const sSystemTree &tree, cRemoteConnectionState *state)
{
    if (state == nullptr)
        return false;
    // findChildren searches all levels but leaves out the object it is called on, so each top node
    // is added by hand.
    QList<cNonPXSystemNode *> nodes;
    for (cNonPXSystemNode *top :
         {static_cast<cNonPXSystemNode *>(tree.mRack), static_cast<cNonPXSystemNode *>(tree.mSurface)})
        if (top != nullptr)
            nodes << top << top->findChildren<cNonPXSystemNode *>();
    // Each node is passed along with a callback that clears its messages, so texts from the
    // previous connection state do not linger.
    for (cNonPXSystemNode *node : nodes)
        state->FollowStateChanging(node, [node] { node->clearMessages(); });
    return true;
}

void PostUnitNotification(const sSystemTree &tree, eEventLogSources source, const QString &text, int screenState)
{
    using namespace SystemTreeDetail;
    cNonPXSystemNode *node = IsKnown(source) ? NodeOf(tree, source) : nullptr;
    if (node == nullptr)
        return;
    // The node keeps what it lists: a message nobody acknowledges goes with it.
    auto *message =
        new cStatusMessage(text, cStatus::DEVICE_INFORMATION, eScreenState(screenState), nullptr, false, true);
    // The message has no owning status, so acknowledging or clearing it deletes it. Its
    // reset-on-dismiss flag has no effect, since dismiss returns at once without an owner.
    message->setParent(node);
    node->AddMessage(message);
}

void PostUnitError(const sSystemTree &tree, eEventLogSources source)
{
    using namespace SystemTreeDetail;
    cNonPXSystemNode *node = IsKnown(source) ? NodeOf(tree, source) : nullptr;
    // Each unit has its own error page; cSystemInfoPanel leads both to the setup utility switch
    // state.
    if (node != nullptr)
        node->AddErrorNotification(IsRacks(source) ? SCREEN_STATE_UTILITY_ERROR_1 : SCREEN_STATE_UTILITY_ERROR_2);
}

void ClearUnitErrors(const sSystemTree &tree)
{
    for (cNonPXSystemNode *node :
         {static_cast<cNonPXSystemNode *>(tree.mRack), static_cast<cNonPXSystemNode *>(tree.mSurface)})
        if (node != nullptr)
            node->clearError();
}

void RegisterSystemTreeQmlTypes()
{
    static bool registered = false;
    // Later calls return here, so the types are registered once however often a view asks.
    if (registered)
        return;
    registered = true;
    // The pointer types are registered under these names so that properties and signals can carry
    // them into QML.
    qRegisterMetaType<SystemNodeList *>("SystemNodeList*");
    qRegisterMetaType<StatusModel *>("StatusModel*");
    qRegisterMetaType<cStatusMessage *>("cStatusMessage*");
    const QString reason = QStringLiteral("No");
    // QML may read these types and their enums but not create them; the nodes and statuses come
    // from C++.
    qmlRegisterUncreatableType<cStatus>("JTItems", 1, 0, "Status", reason);
    qmlRegisterUncreatableType<cStatusMessage>("JTItems", 1, 0, "StatusMessage", reason);
    qmlRegisterUncreatableType<cSystemNode>("JTItems", 1, 0, "SystemNode", reason);
}
