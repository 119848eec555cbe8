// The user interface's stand-in for one physical input socket: whether the
// socket has a remotely controlled preamp, and the name of the socket's net
// object (whose parameter 0x1004 is the preamp pad). The proxy manager
// finds the proxy of a socket object. GUI thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <string>

class cSocketProxy : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned short M_SOCKET_PREAMP_PAD = 0x1004;

    cSocketProxy(const std::string &socketObjectName, bool hasPreamp, QObject *parent = nullptr);
    ~cSocketProxy() override;

    bool HasPreamp() const { return mHasPreamp; }
    void SetHasPreamp(bool hasPreamp);
    // The real socket's net object, as links name it.
    const std::string &GetSocketObjectName() const { return mSocketObjectName; }

signals:
    void HasPreampChanged();

private:
    std::string mSocketObjectName;
    bool mHasPreamp;
};

class cSocketProxyManager
{
public:
    // Null for a socket without a proxy.
    cSocketProxy *GetProxyForSocket(const QObject *socket) const;
    void AddProxy(const QObject *socket, cSocketProxy *proxy);

private:
    QHash<const QObject *, QPointer<cSocketProxy>> mProxies;
};
