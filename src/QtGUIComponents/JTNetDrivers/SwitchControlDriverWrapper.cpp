/*
 * Ties the life of a switch widget driver to that of its control. Both public constructors go
 * through Create and InstallDriver, which stores the driver and relays its Pressed signal; Link
 * and GetAudioObject then pass through to it. The control's deletion signal and the wrapper's
 * destructor share one teardown, which does nothing once the driver is gone.
 */
#include "QtGUIComponents/JTNetDrivers/SwitchControlDriverWrapper.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/JTNetDrivers/SwitchWidgetDriver.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlWidget *widget, const char *name)
    : QObject(widget)
{
    Create(widget, name);
    // The direct connection deletes the driver inside the signal, while the control still exists.
    // A queued call would come too late for the driver's destructor, which may still have to take
    // its watcher off the control.
    if (widget != nullptr)
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(cSwitchControlObject *object, const char *name)
    : QObject(object)
{
    Create(object, name);
    if (object != nullptr)
        connect(object, &cSwitchControlObject::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

cSwitchControlDriverWrapper::cSwitchControlDriverWrapper(QObject *parent) : QObject(parent)
{
}

cSwitchControlDriverWrapper::~cSwitchControlDriverWrapper()
{
    SwitchControlAboutToBeDeleted();
}

void cSwitchControlDriverWrapper::Create(cSwitchControl *control, const char *name)
{
    cSyscallPollLocker lock;
    InstallDriver(new cSwitchWidgetDriver(name, control, nullptr));
}

void cSwitchControlDriverWrapper::InstallDriver(cSwitchWidgetDriver *driver)
{
    mDriver = driver;
    if (mDriver != nullptr)
        connect(mDriver, &cSwitchWidgetDriver::Pressed, this, &cSwitchControlDriverWrapper::Pressed);
}

void cSwitchControlDriverWrapper::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove, UBYTE sync)
{
    if (mDriver == nullptr)
        return;
    if (mDriver->GetAudioObject() == nullptr)
    {
        // A nameless wrapper has no object to link.
        ERR_TRACE("Link called on a switch control wrapper without a net object");
        return;
    }
    mDriver->Link(sourceName, sourceParameter, remove != 0, sync != 0, true);
}

cNetObject *cSwitchControlDriverWrapper::GetAudioObject() const
{
    return mDriver != nullptr ? mDriver->GetAudioObject() : nullptr;
}

void cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted()
{
    if (mDriver == nullptr)
        return;
    cSwitchWidgetDriver *driver = mDriver;
    // Cleared before the delete, so that GetAudioObject and a second teardown from the destructor
    // find no driver.
    mDriver = nullptr;
    cSyscallPollLocker lock;
    delete driver;
}
