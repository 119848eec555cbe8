/*
 * Keeps two arrays of proxy lists, one per direction, indexed by socket location, and moves them
 * together from one connection mode to the next. The switch driver's integer is the current mode;
 * its change signal leads to NewTopology, which updates the lists and then tells listeners.
 * Lookups go from direction to location to index and give null at the first step that fails.
 * Without a driver the mode stays at the constructor's value.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"

#include <QString>

#include <string>

namespace SocketProxyManagerModes
{
eZorvaneConnection ToMode(int value)
{
    // The enum's underlying type is int, so a number outside the named modes passes through
    // unchanged.
    return static_cast<eZorvaneConnection>(value);
}
} // namespace SocketProxyManagerModes

cSocketProxyManager::cSocketProxyManager(cSocketManager *sockets, eZorvaneConnection mode, QObject *parent)
    : QObject(parent), mDriver(cSocketSwitchDriver::Create(QString::fromLatin1(DRIVER_NAME))), mFallbackMode(mode)
{
    // The driver starts at the last known mode, so that the lists and the
    // driver agree and the surface's first report re-targets only on a change.
    if (mDriver)
        mDriver->SetIntegerValue(int(mode));
    for (int location = 0; location < LOCATIONS; ++location)
    {
        // Both entries stay null here, which is why NewTopology tests each pointer before using
        // it.
        if (location == cSocket::LOC_SURFACE_HEADPHONES)
            continue;
        const auto where = cSocket::eSocketLocation(location);
        mInputs[size_t(location)] = std::make_unique<cSocketProxyList>(cSocket::Input, where, sockets, mode);
        mOutputs[size_t(location)] = std::make_unique<cSocketProxyList>(cSocket::Output, where, sockets, mode);
    }
    if (!mDriver)
        return;
    // Connecting after the starting value is set keeps that set from triggering NewTopology;
    // connecting before Link means a mode reported through the link finds the slot in place.
    connect(mDriver.get(), &cSocketSwitchDriver::IntegerValueChanged, this, &cSocketProxyManager::NewTopology);
    emit TopologyChanged(GetZorvaneConnection());
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    const std::string source =
        (surface ? surface->GetNamePrefix() : std::string()) + ChannelMapperDiscoveryProtocol::OBJECT_NAME;
    mDriver->Link(source.c_str(), ChannelMapperDiscoveryProtocol::P_ZORVANE_CONNECTION, false);
}

cSocketProxyManager::~cSocketProxyManager()
{
    // The driver goes first so that it cannot signal a mode change while the lists are being torn
    // down; as a member declared before them it would otherwise go last.
    mDriver.reset();
    for (int location = 0; location < LOCATIONS; ++location)
    {
        mInputs[size_t(location)].reset();
        mOutputs[size_t(location)].reset();
    }
}

eZorvaneConnection cSocketProxyManager::GetZorvaneConnection() const
{
    return mDriver ? SocketProxyManagerModes::ToMode(mDriver->GetIntegerValue()) : mFallbackMode;
}

void cSocketProxyManager::NewTopology()
{
    // The mode is read once, so all lists and the signal below carry the same value.
    const eZorvaneConnection mode = GetZorvaneConnection();
    for (const std::unique_ptr<cSocketProxyList> &list : mInputs)
        if (list)
            list->TopologyChanged(mode);
    for (const std::unique_ptr<cSocketProxyList> &list : mOutputs)
        if (list)
            list->TopologyChanged(mode);
    // Emitted last, so a receiver that looks up a proxy finds it already re-targeted.
    emit TopologyChanged(mode);
}

cSocketProxyList *cSocketProxyManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    // The range test must precede the cast, since a negative location would become a huge index.
    return location >= 0 && location < LOCATIONS ? mInputs[size_t(location)].get() : nullptr;
}

cSocketProxyList *cSocketProxyManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    return location >= 0 && location < LOCATIONS ? mOutputs[size_t(location)].get() : nullptr;
}

cSocketProxyList *cSocketProxyManager::GetSockets(cSocket::eDirection direction,
                                                  cSocket::eSocketLocation location) const
{
    if (direction == cSocket::Input)
        return GetInputSockets(location);
    if (direction == cSocket::Output)
        return GetOutputSockets(location);
    return nullptr;
}

cSocketProxyList *cSocketProxyManager::GetProxies(const cSocketProxy::ProxySocketKey &key) const
{
    return GetSockets(key.mDirection, key.mLocation);
}

cSocketProxy *cSocketProxyManager::GetProxy(const cSocketProxy::ProxySocketKey &key) const
{
    const cSocketProxyList *list = GetProxies(key);
    return list ? list->At(key.mIndex) : nullptr;
}

cSocketProxy *cSocketProxyManager::GetProxyForSocket(const QObject *object) const
{
    // The cast also yields null for a null object, so callers may pass a patch point's parent
    // unchecked.
    const auto *socket = qobject_cast<const cSocket *>(object);
    if (!socket)
        return nullptr;
    const cSocketProxy::RealSocketKey real{socket->IsInput() ? cSocket::Input : cSocket::Output,
                                          socket->GetLocation(), socket->GetSocketIndex()};
    // The mapped key can name another location than the socket's own, so the result depends on the
    // mode at the time of the call and should be looked up again after a change.
    return GetProxy(cSocketProxy::MapRealToProxy(real, GetZorvaneConnection()));
}

bool cSocketProxyManager::IsInvalidIOPort(cSocket::eSocketLocation location) const
{
    const eZorvaneConnection mode = GetZorvaneConnection();
    // In mode 2, for example, port A is invalid at once, while ports B and C are left to the
    // general location check below.
    if ((location == cSocket::LOC_VODAZUV_IO_PORT_A && mode == ZORVANE_VODAZUV_IO_PORT_A) ||
        (location == cSocket::LOC_VODAZUV_IO_PORT_B && mode == ZORVANE_VODAZUV_IO_PORT_B) ||
        (location == cSocket::LOC_VODAZUV_IO_PORT_C && mode == ZORVANE_VODAZUV_IO_PORT_C))
        return true;
    return !cSocketProxy::IsSocketLocationValidOnZorvaneConnection(location, mode);
}
