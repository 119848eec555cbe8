// Where this program's TCP servers listen, and a listen that says why it
// failed. Every address of the machine by default, 127.0.0.1 only with
// KV_LOOPBACK_ONLY set; KV_LISTEN_ADDRESS, when it holds an address, names
// the one address instead (a unit beside the editor on a loopback address
// of its own, as in tests, keeps off the editor's 127.0.0.1).
#pragma once

#include <QHostAddress>

class QTcpServer;

// Any thread: the address this program's servers listen on.
QHostAddress ListenAddress();

// The server's thread: listens on `address`:`port`; a failure is an error
// trace naming `what`, the address, the port and the reason, and false.
bool ListenOrTrace(QTcpServer &server, const char *what, const QHostAddress &address, quint16 port);
