#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

cSocketProxy::cSocketProxy(const std::string &socketObjectName, bool hasPreamp, QObject *parent)
    : QObject(parent), mSocketObjectName(socketObjectName), mHasPreamp(hasPreamp)
{
}

cSocketProxy::~cSocketProxy() = default;

void cSocketProxy::SetHasPreamp(bool hasPreamp)
{
    if (hasPreamp == mHasPreamp)
        return;
    mHasPreamp = hasPreamp;
    emit HasPreampChanged();
}

cSocketProxy *cSocketProxyManager::GetProxyForSocket(const QObject *socket) const
{
    return socket ? mProxies.value(socket).data() : nullptr;
}

void cSocketProxyManager::AddProxy(const QObject *socket, cSocketProxy *proxy)
{
    if (socket && proxy)
        mProxies.insert(socket, proxy);
}
