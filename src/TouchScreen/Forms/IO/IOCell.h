// A patched crosspoint of a patching matrix: one cell high, two cells wide
// for a stereo patch. The matrices keep spare cells in a pool and place
// them by row and column. The cell draws one of twelve ready-made pictures
// of the graphics factory, chosen by stereo, by whether its sockets exist
// and by the virtual sound-check state; the picture is chosen again only
// when something it depends on changed.
//
// Textures belong to a window's scene graph: each window keeps its own set
// per picture and size, shared by all cells of that window, and drops it
// when its scene graph goes, so a rebuilt screen or a new scale never draws
// with dead textures. The images behind them are cached by the factory.
// GUI thread; updatePaintNode runs on the render thread while the GUI
// thread is blocked and only reads the cell, its sockets, its channel and
// the mode driver.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

class cIOCell : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSocketProxy *socket READ socket WRITE setSocket NOTIFY socketChanged)
    Q_PROPERTY(cChannel *channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(cSocketProxy *socket2 READ socket2 WRITE setSocket2 NOTIFY socket2Changed)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidChanged)
public:
    // The driver's value is the virtual sound-check mode, as the rack's
    // mapper holds it; one driver serves every cell.
    enum eSoundCheckMode
    {
        SOUND_CHECK_OFF = 0,
        SOUND_CHECK_RECORD = 1,
        SOUND_CHECK_ON = 2
    };

    cIOCell(cQtSignalSlotSwitchDriver *stateDriver, QQuickItem *parent);

    cSocketProxy *socket() const { return mSocket; }
    cChannel *channel() const { return mChannel; }
    cSocketProxy *socket2() const { return mSocket2; }
    // A socket of the cell (either one) names a connector that is missing.
    bool invalid() const;
    bool IsStereo() const { return mStereo; }
    bool IsDirty() const { return mDirty; }
    cQtSignalSlotSwitchDriver *GetStateDriver() const { return mStateDriver; }
    // The factory's key of the picture the cell shows in its present state,
    // such as "CELL", "CELL_STEREO_INVALID" or "CELL_VSRECORD".
    QString PictureKey() const;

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

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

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
    bool mInvalid = false; // as last reported by invalidChanged
    // Render thread: the window texture set the node's texture came from.
    quint64 mTextureSet = 0;
};
