// Holds the socket proxies of every location and both directions, learns
// the surface's Zorvane connection mode from the surface's channel-mapper
// discovery object through a switch driver ("SocketProxyManager Zorvane
// driver", linked sync and both ways) and re-targets every proxy when the
// mode changes. GUI thread; the mode arrives from the dispatch thread
// through a queued signal.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include <QObject>

#include <array>
#include <memory>

class cSocketProxyList;
class cSocketSwitchDriver;

class cSocketProxyManager : public QObject
{
    Q_OBJECT
public:
    // The driver's net object and parameter the surface's mode reaches.
    static constexpr const char *DRIVER_NAME = "SocketProxyManager Zorvane driver";
    static constexpr UWORD DRIVER_PARAMETER = 0x1000;

    // `mode` is the surface's last known connection mode; the lists start
    // with it and the driver's value (0 until the surface informs) then
    // rules.
    cSocketProxyManager(cSocketManager *sockets, eZorvaneConnection mode, QObject *parent = nullptr);
    ~cSocketProxyManager() override;
    cSocketProxyManager(const cSocketProxyManager &) = delete;
    cSocketProxyManager &operator=(const cSocketProxyManager &) = delete;

    eZorvaneConnection GetZorvaneConnection() const;

    // Null where a location has no list (the headphones, or out of range).
    cSocketProxyList *GetInputSockets(cSocket::eSocketLocation location) const;
    cSocketProxyList *GetOutputSockets(cSocket::eSocketLocation location) const;
    cSocketProxyList *GetSockets(cSocket::eDirection direction, cSocket::eSocketLocation location) const;
    cSocketProxyList *GetProxies(const cSocketProxy::ProxySocketKey &key) const;
    // The proxy at the key itself; null when there is none.
    cSocketProxy *GetProxy(const cSocketProxy::ProxySocketKey &key) const;

    // The proxy that shows a socket under the current mode (a patch point's
    // parent, when it is a socket); null for anything else.
    cSocketProxy *GetProxyForSocket(const QObject *socket) const;

    // True for a rack I/O port that holds the surface's link card, and for
    // any location the current mode makes unusable.
    bool IsInvalidIOPort(cSocket::eSocketLocation location) const;

signals:
    void TopologyChanged(eZorvaneConnection mode);

public slots:
    // Re-targets every list to the driver's mode, inputs first.
    void NewTopology();

private:
    static constexpr int LOCATIONS = cSocket::NUMBER_OF_SOCKET_LOCATIONS;

    std::unique_ptr<cSocketSwitchDriver> mDriver;
    std::array<std::unique_ptr<cSocketProxyList>, LOCATIONS> mInputs;
    std::array<std::unique_ptr<cSocketProxyList>, LOCATIONS> mOutputs;
    // The mode while no driver exists (no driver factory installed).
    eZorvaneConnection mFallbackMode = ZORVANE_NOT_CONNECTED;
};
