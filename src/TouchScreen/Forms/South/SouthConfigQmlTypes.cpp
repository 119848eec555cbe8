/*
 * Makes the configuration classes and the two list model types known to Qt's type system and QML,
 * behind a flag that lets the body run once.
 */
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"

#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigModel.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"

#include <QMetaType>
#include <QQmlEngine>
#include <QString>

void RegisterSouthConfigQmlTypes()
{
    // A plain flag without a lock, which is enough as long as calls stay on one thread.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The set-up page's two lists, as its QML reads them.
    qRegisterMetaType<QQmlObjectListModel<cSouthConfigBase> *>("QQmlObjectListModel<cSouthConfigBase>*");
    qRegisterMetaType<cSouthConfigModel *>("cSouthConfigModel*");
    const char *const module = "SouthConfig";
    // The text QML reports when a page tries to create one of these types itself.
    const QString reason = QStringLiteral("Create instances of derived classes, not this");
    // Uncreatable types still expose their properties and enumerators, so QML can write
    // BaseConfig.SouthMeters for a view type.
    qmlRegisterUncreatableType<cSouthConfigBase>(module, 1, 0, "BaseConfig", reason);
    qmlRegisterUncreatableType<cSeparateGraphsConfig>(module, 1, 0, "SeparateGraphsConfig", reason);
    qmlRegisterUncreatableType<cUnifiedGraphsConfig>(module, 1, 0, "UnifiedGraphsConfig", reason);
    qmlRegisterUncreatableType<cValuesOnlyConfig>(module, 1, 0, "ValuesOnlyConfig", reason);
    qmlRegisterUncreatableType<cSouthMeterConfig>(module, 1, 0, "MeterConfig", reason);
    qmlRegisterUncreatableType<cGeneralInfoConfig>(module, 1, 0, "GeneralInfoConfig", reason);
    qmlRegisterUncreatableType<cRTAConfig>(module, 1, 0, "RTAConfig", reason);
    qmlRegisterUncreatableType<cPEQWithRTAConfig>(module, 1, 0, "PEQWithRTAConfig", reason);
    qmlRegisterUncreatableType<cBigClockConfig>(module, 1, 0, "BigClockConfig", reason);
}
