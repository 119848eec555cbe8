/*
 * Creates a band-type switch driver for a widget, installs it in the base wrapper and ties it to
 * the widget's lifetime.
 */
#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"

#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

cEQTypeSwitchDriverWrapper::cEQTypeSwitchDriverWrapper(cSwitchControlWidget *widget, const char *name,
                                                       cEQTypeSwitchDriver::eEQFrequency frequency)
    : cSwitchControlDriverWrapper(static_cast<QObject *>(widget))
{
    {
        cSyscallPollLocker lock;
        InstallDriver(new cEQTypeSwitchDriver(widget, name, frequency));
    }
    // A direct connection runs the handler inside the signal, before the widget's deletion goes
    // on.
    if (widget != nullptr)
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cEQTypeSwitchDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}
