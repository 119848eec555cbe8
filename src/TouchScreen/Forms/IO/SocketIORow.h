// A row for an input socket (the rows of the tie-line matrix). GUI thread.
#pragma once

#include "TouchScreen/Forms/IO/IORow.h"

// Row facts that are the same for any socket are fixed inline here; the rest is read from the
// proxy on request, so the row keeps no copy of it.
class cSocketIORow : public cIORow
{
    Q_OBJECT
    Q_PROPERTY(int SocketIndex READ SocketIndex CONSTANT)
public:
    explicit cSocketIORow(cSocketProxy *socket, QObject *parent = nullptr);

    cSocketProxy *GetSocket() const;
    int SocketIndex() const;

    QString Name() const override;
    QString ShortName() const override;
    bool Stereo() const override { return false; }
    bool LeftHandSide() const override { return true; }
    QColor Colour() const override { return QColor(255, 0, 0); }
    bool Visible() const override { return true; }
    eAudioSourceType SourceType() const override { return SOURCE_STAGEBOX_INPUT; }
    // Counts from 0 where ShortName() counts from 1: index 4 gives source number 4 and the caption
    // "5".
    UBYTE SourceNumber() const override { return UBYTE(SocketIndex()); }
    bool Assigned() const override;
    QObject *raw() const override { return mObject; }
    ePatchScreenGroupings Grouping() const override { return PATCH_GROUP_SOCKET_SOURCE; }
    // This row names no assigned socket: the lookup gives null and its description stays empty.
    cSocketProxy *lookupAssignment() const override { return nullptr; }
    QString AssignmentString() const override { return QString(); }
};
