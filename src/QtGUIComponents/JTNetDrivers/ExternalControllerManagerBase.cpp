/*
 * Keeps a record of one attached widget and turns attaching and detaching into matching link
 * commands plus a signal. ConnectWidget fills the record and queues the links from it; Detach
 * queues their removal from the same record, signals, and clears it through Forget. Forget alone
 * is the silent way out, taken when the widget or its driver is already going. The record has to
 * stay unchanged while a widget is attached, since it is what tells Detach which links to remove.
 */
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/Trace.h"

cExternalControllerManagerBase::cExternalControllerManagerBase() = default;

cExternalControllerManagerBase::~cExternalControllerManagerBase() = default;

void cExternalControllerManagerBase::QueueLink(UWORD sourceParameter, UWORD destinationParameter, bool remove,
                                               bool sync, bool bidirectional) const
{
    // Without an external name or a widget name there is nothing to link, so the command is
    // dropped; the widget still counts as attached and still gets its signals.
    const char *external = GetExternalControlNetObjectName();
    if (external == nullptr || mObjectName.isEmpty())
        return;
    QueueControlLink(mObjectName.constData(), sourceParameter, external, destinationParameter, remove, sync,
                     bidirectional);
}

void cExternalControllerManagerBase::ConnectWidget(QObject *Object, const char *ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter,
                                                   cExternalControllerManagerBase::eControlType ControlType)
{
    if (Object == nullptr)
        return;
    // Detaching comes before the fields are overwritten, because Detach builds its remove commands
    // from the old widget's name and parameters.
    if (mCurrentWidget != nullptr)
        Detach();

    mCurrentWidget = Object;
    // A copy: the caller's text lives in a driver that may go first.
    mObjectName = QByteArray(ObjectName != nullptr ? ObjectName : "");
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;

    connect(this, SIGNAL(ConnectedToExternalControlSignal()), Object, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), Object, SLOT(DisconnectedFromExternalControl()));
    connect(Object, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);

    // A range parameter of 0 means there is no range link; Detach makes the same test, which keeps
    // the two in step.
    if (mRangeParameter != 0)
        QueueLink(mRangeParameter, EXTERNAL_RANGE_PARAMETER, false, true, false);
    bool sync = false;
    switch (ControlType)
    {
    // An absolute value asks for sync; a delta is a movement rather than a state, so it leaves
    // sync off.
    case ABSOLUTE_VALUE:
        mDestinationParameter = EXTERNAL_VALUE_PARAMETER;
        sync = true;
        break;
    case DELTA_VALUE:
        mDestinationParameter = EXTERNAL_DELTA_PARAMETER;
        break;
    default:
        ERR_TRACE("Unhandled eControlType");
        mDestinationParameter = 0;
        break;
    }
    QueueLink(mValueParameter, mDestinationParameter, false, sync, true);
    emit ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QObject *Object)
{
    if (Object == nullptr || Object != mCurrentWidget)
        return;
    Detach();
}

void cExternalControllerManagerBase::Detach()
{
    // Links and signal come before Forget: QueueLink reads the name that Forget clears, and Forget
    // cuts the connection the signal travels on.
    if (mRangeParameter != 0)
        QueueLink(mRangeParameter, EXTERNAL_RANGE_PARAMETER, true, false, false);
    QueueLink(mValueParameter, mDestinationParameter, true, false, true);
    emit DisconnectedFromExternalControlSignal();
    Forget();
}

void cExternalControllerManagerBase::Forget()
{
    if (mCurrentWidget != nullptr)
    {
        // Cuts both directions, so a widget that is let go but lives on gets no signals meant for
        // its successor.
        disconnect(this, nullptr, mCurrentWidget, nullptr);
        disconnect(mCurrentWidget, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
    }
    mCurrentWidget = nullptr;
    mObjectName.clear();
    mValueParameter = 0;
    mRangeParameter = 0;
    mDestinationParameter = 0;
}

void cExternalControllerManagerBase::DisconnectThisWidget(QObject *widget)
{
    if (widget != nullptr && widget == mCurrentWidget)
        DisconnectWidget(widget);
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mCurrentWidget != nullptr)
        DisconnectWidget(mCurrentWidget);
}

void cExternalControllerManagerBase::WidgetDriverDeleted(QObject *widget)
{
    if (widget != nullptr && widget == mCurrentWidget)
        Forget();
}

void cExternalControllerManagerBase::WidgetDeleted(QObject *Widget)
{
    // QObject emits destroyed from its own destructor, when the derived widget's part is already
    // gone, so this takes Forget rather than Detach and signals nothing.
    if (Widget != nullptr && Widget == mCurrentWidget)
        Forget();
}

void cExternalControllerManagerBase::SetNULL()
{
    Forget();
}
