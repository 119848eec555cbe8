// Loopback addresses for the units a test starts: one of this test process's
// own whose message port is free now, so that cases running side by side
// each have their own unit. Header-only.
#pragma once

#include "JTNet/QT/JTNetTCPServer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

// 127.x.y.`last`, the middle bytes taken from the process id; a null
// address when none is free.
inline QHostAddress FreeUnitAddress(int last)
{
    const qint64 pid = QCoreApplication::applicationPid();
    for (int attempt = 0; attempt < 64; ++attempt)
    {
        const quint32 middle = quint32((pid * 31 + attempt * 7919 + last) & 0xFFFF);
        const QHostAddress address((127u << 24) | (middle << 8) | quint32(last));
        QTcpServer probe;
        if (probe.listen(address, cJTNetTCPServer::JTNET_TCP_PORT))
            return address;
    }
    return QHostAddress();
}
