/*
 * Makes the clock display's class known to QML, once per process, after the general-information
 * types that its properties return.
 */
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockQmlTypes.h"

#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockDisplay.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoDisplayFieldBase.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoQmlTypes.h"

#include <QQmlEngine>
#include <QString>

void RegisterSouthBigClockQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSouthGeneralInfoQmlTypes();
    // QML may name this type and read its properties; trying to create one there fails with this
    // text.
    qmlRegisterUncreatableType<cSouthBigClockDisplay>("SouthBigClock", 1, 0, "SouthBigClockDisplay",
                                                      QStringLiteral("Do not create this in qml"));
}
