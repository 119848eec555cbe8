/*
 * Makes the meter classes known to the QML engine and the meta-type system, once per process,
 * guarded by a plain static flag that relies on calls from a single thread.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterQmlTypes.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthStripMeter.h"

#include <QAbstractItemModel>
#include <QMetaType>
#include <QQmlEngine>
#include <QString>

void RegisterSouthMeterQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The display hands its filtered strip list to QML by this type.
    qRegisterMetaType<QAbstractItemModel *>("QAbstractItemModel*");
    const char *const module = "JTDrivers";
    // Uncreatable types can still be named in QML and have their properties read through pointers
    // from C++; an attempt to create one there fails with the given text.
    qmlRegisterUncreatableType<cChannel>(module, 1, 0, "Channel",
                                         QStringLiteral("cChannels should not be owned by QML forms"));
    qmlRegisterUncreatableType<cChannelSpacerObject>(
        module, 1, 0, "ChannelSpacerObject", QStringLiteral("cChannelSpacerObject should not be owned by QML forms"));
    qmlRegisterUncreatableType<cSouthMeterBackend>(
        module, 1, 0, "SouthMeterBackend", QStringLiteral("cSouthMeterBackend should not be owned by QML forms"));
    // The strips' meters.
    qmlRegisterType<cSouthStripMeter>(module, 1, 0, "SouthStripMeter");
}
