// Attaches one on-screen control at a time to a physical control of the
// surface, and tells the control when it is attached and detached through
// its slots ConnectedToExternalControl() and
// DisconnectedFromExternalControl().
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QObject>
#include <QPointer>

class cExternalControllerManagerBase
{
public:
    cExternalControllerManagerBase() = default;
    virtual ~cExternalControllerManagerBase() = default;
    cExternalControllerManagerBase(const cExternalControllerManagerBase &) = delete;
    cExternalControllerManagerBase &operator=(const cExternalControllerManagerBase &) = delete;

    // GUI thread, all of it. Attaching a control first detaches the one
    // attached before.
    virtual void ConnectWidget(QObject *widget, const char *netObjectName, UWORD parameter, UWORD further,
                               int controlType);
    virtual void DisconnectWidget(QObject *widget);
    // Detaches the attached control, if any.
    void DisconnectCurrentWidget();
    QObject *GetCurrentWidget() const { return mCurrentWidget; }

private:
    QPointer<QObject> mCurrentWidget;
};
