/*
 * Tracks whether a QML control is attached to an external controller and whether it is shown as
 * attached. A request goes to the manager and changes nothing here; the state follows when
 * ConnectedToExternalControl or DisconnectedFromExternalControl is called. The displayed state can
 * also be set alone, without a connection.
 */
#include "QVTQtGUIComponents/QmlBackEnds/QMLUserControl.h"

cQMLUserControl::cQMLUserControl(const cControlData &controlData, QObject *parent)
    : QObject(parent), cControlData(controlData)
{
}

cQMLUserControl::~cQMLUserControl()
{
    // The derived parts are already destroyed here, so listeners must not use the sender as its
    // derived class.
    emit AboutToBeDeleted();
}

void cQMLUserControl::RequestToggleExternalControl(const char *ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter,
                                                   cExternalControllerManagerBase::eControlType ControlType)
{
    cExternalControllerManagerBase *manager = GetExternalControllerManager();
    if (manager == nullptr)
        return;
    // Detaching needs no object name; only attaching does, so a null name blocks just the second
    // branch.
    if (mConnectedToExternalControl)
        manager->DisconnectThisWidget(this);
    else if (ObjectName != nullptr)
        manager->ConnectWidget(this, ObjectName, ValueParameter, RangeParameter, ControlType);
}

void cQMLUserControl::ConnectedToExternalControl()
{
    // A repeated report is dropped, so ConnectionChanged is emitted once per real change.
    if (mConnectedToExternalControl)
        return;
    mConnectedToExternalControl = true;
    SetDisplayAsConnected(true);
    emit ConnectionChanged(true);
}

void cQMLUserControl::DisconnectedFromExternalControl()
{
    if (!mConnectedToExternalControl)
        return;
    mConnectedToExternalControl = false;
    SetDisplayAsConnected(false);
    emit ConnectionChanged(false);
}

void cQMLUserControl::PublicToggleConnection()
{
    if (IsConnectable() && (!mConnectionToggleBlocked || !mConnectedToExternalControl) && !mExternalControlSuspended)
        emit ToggleConnection();
}

void cQMLUserControl::PublicRequestConnection()
{
    if (IsConnectable() && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cQMLUserControl::PublicRequestDisconnection()
{
    if (IsConnectable())
        emit DisconnectionRequested();
}

void cQMLUserControl::SetDisplayAsConnected(bool displayAsConnected)
{
    if (mDisplayAsConnected == displayAsConnected)
        return;
    mDisplayAsConnected = displayAsConnected;
    emit displayAsConnectedChanged(displayAsConnected);
}
