/*
 * Makes the display, the field base class and the UWORD type known to Qt's type systems, behind a
 * flag that turns every later call into a no-op.
 */
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoQmlTypes.h"

#include "JTNet/Core/JTNetTypes.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoDisplayFieldBase.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoDisplay.h"

#include <QMetaType>
#include <QQmlEngine>
#include <QString>

void RegisterSouthGeneralInfoQmlTypes()
{
    // A plain flag without a lock, which relies on all calls coming from one thread.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The scene cells take the scene client's reports queued.
    qRegisterMetaType<UWORD>("UWORD");
    // QML reports this text when a document tries to instantiate either type; enumerations stay
    // readable.
    const QString reason = QStringLiteral("Do not create this in qml");
    qmlRegisterUncreatableType<cSouthGeneralInfoDisplay>("SouthGeneralInfo", 1, 0, "SouthGeneralInfoDisplay", // contract-literal: QML type name
                                                         reason);
    qmlRegisterUncreatableType<cGeneralInfoDisplayFieldBase>("GeneralInfoDisplayFieldBase", 1, 0,
                                                             "GeneralInfoDisplayFieldBase", reason);
}
