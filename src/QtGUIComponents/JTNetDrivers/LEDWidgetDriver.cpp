/*
 * The net object's name also becomes the widget's object name, states go straight to the widget,
 * and links are queued under the poll lock once the net object exists.
 */
#include "QtGUIComponents/JTNetDrivers/LEDWidgetDriver.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/LEDObject.h"
#include "JTNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

cLEDWidgetDriver::cLEDWidgetDriver(cLEDWidgetBase *widget, const char *name) : cLEDBaseDriver(name), mWidget(widget)
{
    if (mWidget != nullptr)
        mWidget->setObjectName(QString::fromLatin1(name != nullptr ? name : ""));
}

void cLEDWidgetDriver::WriteLed(UBYTE state)
{
    // Without a widget the driver still works as a link target; the states are dropped.
    if (mWidget != nullptr)
        mWidget->SetLED(state);
}

void cLEDWidgetDriver::Link(const char *sourceName, UWORD sourceParameter, UBYTE remove)
{
    if (GetAudioObject() == nullptr)
        return;
    cSyscallPollLocker lock;
    QueueControlLink(sourceName, sourceParameter, GetAudioObject()->GetName(), cLEDObject::M_LED_STATE, remove != 0, true,
                     false);
}
