// The QObject counterpart of the touch user control for QML screens: a
// control that carries its screen's control data and can be taken over by
// an external (surface) controller through the screen's external
// controller manager. Connectable means the control data's flag
// CONTROL_FLAG_EXTERNAL_CONNECT is set. GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <QObject>

class cQMLUserControl : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(bool displayAsConnected READ IsDisplayedAsConnected NOTIFY displayAsConnectedChanged)
public:
    explicit cQMLUserControl(const cControlData &controlData, QObject *parent = nullptr);
    // Announces the deletion so that the external-controller manager lets go.
    ~cQMLUserControl() override;

    bool IsConnectedToExternalControl() const { return mConnectedToExternalControl; }
    bool IsDisplayedAsConnected() const { return mDisplayAsConnected; }
    bool IsConnectable() const { return GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONNECT); }

    // With the screen's manager: a connected control is detached, any other
    // one is attached by the given name, parameters and control type.
    // Nothing without a manager.
    void RequestToggleExternalControl(const char *ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                      cExternalControllerManagerBase::eControlType ControlType);
    void SignalDeletion() { emit AboutToBeDeleted(); }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void displayAsConnectedChanged(bool displayAsConnected);

public slots:
    // Called by the manager once it has linked or unlinked the controller.
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl() { SetDisplayAsConnected(true); }
    void DisplayAsDisconnectedFromExternalControl() { SetDisplayAsConnected(false); }
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();

protected:
    void SetDisplayAsConnected(bool displayAsConnected);

private:
    bool mConnectedToExternalControl = false;
    bool mDisplayAsConnected = false;
    bool mExternalControlSuspended = false;
    bool mConnectionToggleBlocked = false;
};
