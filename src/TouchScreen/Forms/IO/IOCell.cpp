#include "TouchScreen/Forms/IO/IOCell.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

cIOCell::cIOCell(cQtSignalSlotSwitchDriver *stateDriver, QQuickItem *parent)
    : QQuickItem(parent), mStateDriver(stateDriver)
{
    setWidth(CellSize());
    setHeight(CellSize());
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    if (stateDriver)
        connect(stateDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this, &cIOCell::StateChanged);
}

double cIOCell::CellSize()
{
    return cIOScreenCellSize::mIOScreenCellSize;
}

bool cIOCell::invalid() const
{
    return (mSocket && !mSocket->Exists()) || (mSocket2 && !mSocket2->Exists());
}

void cIOCell::setColumn(int column)
{
    setX(column * CellSize());
}

void cIOCell::setRow(int row)
{
    setY(row * CellSize());
}

void cIOCell::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    setWidth(CellSize() * (stereo ? 2 : 1));
    StateChanged();
}

bool cIOCell::Replace(QPointer<cSocketProxy> &held, cSocketProxy *socket)
{
    if (socket == held)
        return false;
    // The picture follows whether the socket's connector exists.
    if (held)
        disconnect(held, &cSocketInterface::ExistsChanged, this, &cIOCell::StateChanged);
    if (socket)
        connect(socket, &cSocketInterface::ExistsChanged, this, &cIOCell::StateChanged);
    held = socket;
    StateChanged();
    return true;
}

void cIOCell::setSocket(cSocketProxy *socket)
{
    if (Replace(mSocket, socket))
        emit socketChanged(socket);
}

void cIOCell::setSocket2(cSocketProxy *socket)
{
    if (Replace(mSocket2, socket))
        emit socket2Changed(socket);
}

void cIOCell::setChannel(cChannel *channel)
{
    if (channel == mChannel)
        return;
    if (mChannel)
        disconnect(mChannel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    mChannel = channel;
    if (channel)
        connect(channel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    emit channelChanged(channel);
    StateChanged();
}

void cIOCell::StateChanged()
{
    mDirty = true;
    update();
}
