#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"

#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "QVTQtGUIComponents/ZoomedContentObject.h"

#include <QtQml>

void RegisterSmallWidgetQmlTypes()
{
    qmlRegisterType<cZoomedContentObject>("JTItems", 1, 0, "ZoomedContentObject");
    qmlRegisterType<cQuickPinchZoom>("JTItems", 1, 0, "PinchZoom");
}
