/*
 * Registers two C++ classes as QML types in one module, with a static flag that makes later calls
 * return at once.
 */
#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"

#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "QVTQtGUIComponents/ZoomedContentObject.h"

#include <QtQml>

void RegisterSmallWidgetQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<cZoomedContentObject>("JTItems", 1, 0, "ZoomedContentObject");
    qmlRegisterType<cQuickPinchZoom>("JTItems", 1, 0, "PinchZoom");
}
