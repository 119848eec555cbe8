/*
 * Reads the environment on each call to choose the address to listen on, and turns a failed listen
 * into a trace.
 */
#include "JTNet/QT/ListenAddress.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QTcpServer>
#include <QtGlobal>

QHostAddress ListenAddress()
{
    const QHostAddress named(qEnvironmentVariable("KV_LISTEN_ADDRESS"));
    // Unset text, or text that is no IP address, gives a null address and falls through.
    if (!named.isNull())
        return named;
    return IsLoopbackOnly() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::AnyIPv4);
}

bool ListenOrTrace(QTcpServer &server, const char *what, const QHostAddress &address, quint16 port)
{
    if (server.listen(address, port))
        return true;
    ERR_TRACE("%s cannot listen on %s:%d: %s", what, address.toString().toLatin1().constData(), int(port),
              server.errorString().toLatin1().constData());
    return false;
}
