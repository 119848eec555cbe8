#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <QMetaObject>

void cExternalControllerManagerBase::ConnectWidget(QObject *widget, const char *, UWORD, UWORD, int)
{
    if (widget == nullptr || widget == mCurrentWidget)
        return;
    DisconnectCurrentWidget();
    mCurrentWidget = widget;
    QMetaObject::invokeMethod(widget, "ConnectedToExternalControl", Qt::DirectConnection);
}

void cExternalControllerManagerBase::DisconnectWidget(QObject *widget)
{
    if (widget == nullptr || widget != mCurrentWidget)
        return;
    mCurrentWidget = nullptr;
    QMetaObject::invokeMethod(widget, "DisconnectedFromExternalControl", Qt::DirectConnection);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mCurrentWidget != nullptr)
        DisconnectWidget(mCurrentWidget);
}
