#include "TouchScreen/Forms/Processing/EQTypeSwitchDriverWrapper.h"

#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

cEQTypeSwitchDriver::cEQTypeSwitchDriver(const char *name, cSwitchControl *control, eEQFrequency frequency)
    : cSwitchWidgetDriver(name, control, nullptr), mFrequency(frequency)
{
}

void cEQTypeSwitchDriver::WriteSwitch(UBYTE value)
{
    if (value >= NUMBER_OF_TYPES)
    {
        emit UnhandledType(value);
        return;
    }
    cSwitchWidgetDriver::WriteSwitch(value);
}

cEQTypeSwitchDriverWrapper::cEQTypeSwitchDriverWrapper(cSwitchControlWidget *widget, const char *name,
                                                       cEQTypeSwitchDriver::eEQFrequency frequency)
    : cSwitchControlDriverWrapper(static_cast<QObject *>(widget))
{
    cEQTypeSwitchDriver *driver = nullptr;
    {
        cSyscallPollLocker lock;
        driver = new cEQTypeSwitchDriver(name, widget, frequency);
        InstallDriver(driver);
    }
    connect(driver, &cEQTypeSwitchDriver::UnhandledType, this, &cEQTypeSwitchDriverWrapper::UnhandledType,
            Qt::QueuedConnection);
    if (widget != nullptr)
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cEQTypeSwitchDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}
