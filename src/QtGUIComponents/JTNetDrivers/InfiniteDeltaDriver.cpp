/*
 * Carries signed deltas from a net object's messages to an endless rotary, and lets the rotary ask
 * to be attached to the external control. A delta passes from EntrypointMessage through the
 * virtual WriteDelta to the widget's ApplyDelta, on the dispatch thread. Connection requests go
 * the other way, from the widget's signals through the slots here to the manager, which links the
 * net object by name. Teardown order matters, because the dispatch thread may deliver a delta
 * until the net object is destroyed.
 */
#include "QtGUIComponents/JTNetDrivers/InfiniteDeltaDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

cInfiniteDeltaNetObject::cInfiniteDeltaNetObject(const char *name, cInfiniteDeltaDriver *driver)
    : cNetObject(name, 1), mDriver(driver)
{
}

void cInfiniteDeltaNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_DELTA)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The length is checked before the two data bytes are read; FF FE, for example, is a delta of
    // -2.
    if (!ControlMessageHasLength(*this, message, 2))
        return;
    if (mDriver != nullptr)
        mDriver->WriteDelta(message.GetDataBufferSWORD(0));
}

cInfiniteDeltaDriver::cInfiniteDeltaDriver(const char *name)
{
    // Without a name there is no net object, and the driver receives no deltas.
    if (name == nullptr)
        return;
    cSyscallPollLocker lock;
    mAudioObject = new cInfiniteDeltaNetObject(name, this);
}

cInfiniteDeltaDriver::~cInfiniteDeltaDriver()
{
    // For the QObject driver this is the second call, after the one in its own destructor; other
    // drivers rely on this one.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

cInfiniteDeltaDriverQObject::cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget *widget, const char *name,
                                                         int controlFlags)
    : QObject(widget), cInfiniteDeltaDriver(name), mWidget(widget), mDeltaTarget(widget),
      mControlFlags(controlFlags)
{
    if (widget == nullptr)
        return;
    if ((controlFlags & 1) != 0)
        widget->SetMouseControlSuspended(true);
    if (name != nullptr)
        widget->setObjectName(QString::fromLatin1(name));
    connect(widget, &cInfiniteRotaryWidget::ToggleConnection, this, &cInfiniteDeltaDriverQObject::ToggleConnection);
    connect(widget, &cInfiniteRotaryWidget::ConnectionRequested, this,
            &cInfiniteDeltaDriverQObject::ConnectionRequested);
    connect(widget, &cInfiniteRotaryWidget::DisconnectionRequested, this,
            &cInfiniteDeltaDriverQObject::DisconnectionRequested);
}

cInfiniteDeltaDriverQObject::~cInfiniteDeltaDriverQObject()
{
    // The raw pointer is compared because the QPointer is already null when the widget's
    // destruction deletes this child object.
    if (mManager != nullptr && mManager->GetCurrentWidget() != nullptr &&
        mManager->GetCurrentWidget() == static_cast<QObject *>(mDeltaTarget))
        mManager->WidgetDriverDeleted(mManager->GetCurrentWidget());
    // The net object goes here, while WriteDelta is still this class's: a
    // delta arriving during the base's destructor would find no override.
    cSyscallPollLocker lock;
    // Cleared under the lock that dispatch also takes, so no delta can be using the widget at this
    // moment.
    mDeltaTarget = nullptr;
    DestroyAudioObject();
}

void cInfiniteDeltaDriverQObject::WriteDelta(SWORD delta)
{
    if (mDeltaTarget != nullptr)
        mDeltaTarget->ApplyDelta(delta);
}

void cInfiniteDeltaDriverQObject::ToggleConnection()
{
    if (mManager == nullptr || mWidget.isNull())
        return;
    if (mManager->GetCurrentWidget() == mWidget.data())
        mManager->DisconnectWidget(mWidget.data());
    else
        ConnectionRequested();
}

void cInfiniteDeltaDriverQObject::ConnectionRequested()
{
    // An attached widget returns early, since ConnectWidget would otherwise detach it and attach
    // it again.
    if (mManager == nullptr || mWidget.isNull() || mManager->GetCurrentWidget() == mWidget.data())
        return;
    // The range parameter 0 means no range link is made. Without a net object the name is null,
    // and the manager attaches the widget without links.
    mManager->ConnectWidget(mWidget.data(), GetAudioObject() != nullptr ? GetAudioObject()->GetName() : nullptr,
                            cInfiniteDeltaNetObject::M_DELTA, 0, cExternalControllerManagerBase::DELTA_VALUE);
}

void cInfiniteDeltaDriverQObject::DisconnectionRequested()
{
    if (mManager != nullptr && !mWidget.isNull() && mManager->GetCurrentWidget() == mWidget.data())
        mManager->DisconnectWidget(mWidget.data());
}
