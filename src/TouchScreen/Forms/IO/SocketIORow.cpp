/*
 * Presents one input socket as a matrix row by answering the cIORow questions from its
 * cSocketProxy. The names and the index come from the proxy, the assigned state from the real
 * socket behind it.
 */
#include "TouchScreen/Forms/IO/SocketIORow.h"

#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"

cSocketIORow::cSocketIORow(cSocketProxy *socket, QObject *parent) : cIORow(socket, 0, parent)
{
    // A tie line made or broken changes what feeds through the socket.
    connect(socket, &cSocketInterface::SocketAudioChanged, this, &cSocketIORow::CheckAssigned);
}

cSocketProxy *cSocketIORow::GetSocket() const
{
    return static_cast<cSocketProxy *>(mObject);
}

int cSocketIORow::SocketIndex() const
{
    return GetSocket()->GetSocketIndex();
}

QString cSocketIORow::Name() const
{
    return GetSocket()->GetName();
}

QString cSocketIORow::ShortName() const
{
    return QString::number(SocketIndex() + 1);
}

bool cSocketIORow::Assigned() const
{
    // Without a real socket behind the proxy, the row counts as unassigned.
    const cSocket *socket = GetSocket()->GetRealSocket();
    return socket && socket->TieLineAssigned();
}
