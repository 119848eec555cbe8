// Where the update code finds a rack: its message port (the connection
// check), its web server's port and its home folder (markers and the
// progress file). The unit's values are the defaults; tests move them to
// loopback ports and a temporary folder. Any thread.
#pragma once

#include "JTNet/QT/JTNetTCPServer.h"

#include <QString>
#include <QtGlobal>

class QHostAddress;

class cUpdaterEndpoint
{
public:
    static constexpr quint16 DEFAULT_MESSAGE_PORT = cJTNetTCPServer::JTNET_TCP_PORT;
    static constexpr quint16 DEFAULT_HTTP_PORT = 80;
    static const char *const DEFAULT_HOME_FOLDER; // "/home/qvt/"

    static quint16 MessagePort();
    static quint16 HttpPort();
    // Ends with a slash.
    static QString HomeFolder();
    static QString HomePath(const char *fileName);

    static void SetMessagePort(quint16 port);
    static void SetHttpPort(quint16 port);
    // A slash is added when missing.
    static void SetHomeFolder(const QString &folder);
    static void RestoreDefaults();

    // In loopback-only mode nothing may go past 127.0.0.0/8; otherwise any
    // address but a null one may be reached.
    static bool MayReach(const QHostAddress &address);

    cUpdaterEndpoint() = delete;
};
