// A patched crosspoint of a patching matrix: one cell high, two cells wide
// for a stereo patch. The matrices keep spare cells in a pool and place
// them by row and column. This form holds what the cell shows and where it
// sits; its picture is drawn by the matrices' own cells later. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QPointer>
#include <QQuickItem>

class cIOCell : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSocketProxy *socket READ socket WRITE setSocket NOTIFY socketChanged)
    Q_PROPERTY(cChannel *channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(cSocketProxy *socket2 READ socket2 WRITE setSocket2 NOTIFY socket2Changed)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidChanged)
public:
    // The driver is the virtual sound-check mode, shared by every cell.
    cIOCell(cQtSignalSlotSwitchDriver *stateDriver, QQuickItem *parent);

    cSocketProxy *socket() const { return mSocket; }
    cChannel *channel() const { return mChannel; }
    cSocketProxy *socket2() const { return mSocket2; }
    bool invalid() const;
    bool IsStereo() const { return mStereo; }
    bool IsDirty() const { return mDirty; }
    cQtSignalSlotSwitchDriver *GetStateDriver() const { return mStateDriver; }

    void setColumn(int column);
    void setRow(int row);

public slots:
    void SetStereo(bool stereo);
    void setSocket(cSocketProxy *socket);
    void setChannel(cChannel *channel);
    void setSocket2(cSocketProxy *socket);
    void StateChanged();

signals:
    void socketChanged(cSocketProxy *socket);
    void channelChanged(cChannel *channel);
    void socket2Changed(cSocketProxy *socket);
    void invalidChanged(bool invalid);

private:
    // True when the socket changed.
    bool Replace(QPointer<cSocketProxy> &held, cSocketProxy *socket);
    static double CellSize();

    QPointer<cQtSignalSlotSwitchDriver> mStateDriver;
    QPointer<cSocketProxy> mSocket;
    QPointer<cChannel> mChannel;
    QPointer<cSocketProxy> mSocket2;
    bool mStereo = false;
    bool mDirty = true;
};
