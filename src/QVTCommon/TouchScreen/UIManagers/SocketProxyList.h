// The socket proxies of one direction and location, one per socket index,
// owned. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include <memory>
#include <vector>

class cSocketProxyList
{
public:
    using tProxies = std::vector<std::unique_ptr<cSocketProxy>>;

    cSocketProxyList(cSocket::eDirection direction, cSocket::eSocketLocation location, cSocketManager *sockets,
                     eZorvaneConnection mode);
    ~cSocketProxyList();
    cSocketProxyList(const cSocketProxyList &) = delete;
    cSocketProxyList &operator=(const cSocketProxyList &) = delete;

    // Fills the list up to the location's socket count, then re-targets
    // every proxy in index order.
    void TopologyChanged(eZorvaneConnection mode);

    int Count() const { return int(mProxies.size()); }
    // Null for an index outside the list.
    cSocketProxy *At(int index) const;
    tProxies::const_iterator constBegin() const { return mProxies.cbegin(); }
    tProxies::const_iterator constEnd() const { return mProxies.cend(); }

private:
    cSocket::eDirection mDirection;
    cSocket::eSocketLocation mLocation;
    int mSocketCount;
    cSocketManager *mSockets;
    tProxies mProxies;
};
