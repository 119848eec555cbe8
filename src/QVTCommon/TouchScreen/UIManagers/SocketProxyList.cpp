/*
 * Builds and owns a run of proxies whose position in the vector equals their socket index, and
 * passes each connection mode on to them.
 */
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"

cSocketProxyList::cSocketProxyList(cSocket::eDirection direction, cSocket::eSocketLocation location,
                                   cSocketManager *sockets, eZorvaneConnection mode)
    : mDirection(direction), mLocation(location), mSocketCount(cSocket::GetNumberOfSockets(direction, location)),
      mSockets(sockets)
{
    mProxies.reserve(size_t(mSocketCount));
    TopologyChanged(mode);
}

cSocketProxyList::~cSocketProxyList() = default;

void cSocketProxyList::TopologyChanged(eZorvaneConnection mode)
{
    if (int(mProxies.size()) > mSocketCount)
        mProxies.resize(size_t(mSocketCount));
    // Starting at the current size keeps existing proxies and their addresses: with a count of 8,
    // the first call creates indices 0 to 7, later ones only re-target.
    for (int index = int(mProxies.size()); index < mSocketCount; ++index)
        mProxies.push_back(std::make_unique<cSocketProxy>(
            cSocketProxy::ProxySocketKey{mDirection, mLocation, index}, mSockets, mode));
    for (const std::unique_ptr<cSocketProxy> &proxy : mProxies)
        proxy->TopologyChanged(mode);
}

cSocketProxy *cSocketProxyList::At(int index) const
{
    return index >= 0 && index < int(mProxies.size()) ? mProxies[size_t(index)].get() : nullptr;
}
