/*
 * Makes the graph back ends available to QML under the module JTQml 1.0. It has to run before QML
 * that imports the module is loaded, or the type names will not resolve.
 */
#include "QVTQtGUIComponents/qml/QVTGraphQmlRegistration.h"

#include "QVTQtGUIComponents/qml/QVTCompQmlBackEnd.h"
#include "QtGUIComponents/qml/MeterClipItem.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBands.h"

#include <QtQml>

void RegisterQVTGraphQmlTypes()
{
    qmlRegisterType<cQVTCompQmlBackEnd>("JTQml", 1, 0, "QVTCompQmlBackEnd");
    qmlRegisterType<cMeterClipItem>("JTQml", 1, 0, "MeterClipItem");
    qmlRegisterType<cPEQQmlBackEnd>("JTQml", 1, 0, "PEQQmlBackEnd");
    qmlRegisterType<cPEQQmlBand>("JTQml", 1, 0, "PEQQmlBand");
    qmlRegisterType<cHPFQmlBand>("JTQml", 1, 0, "HPFQmlBand");
    // Uncreatable types can be named in QML, but an attempt to instantiate one fails with the
    // given message.
    qmlRegisterUncreatableType<cPEQQmlBandBase>("JTQml", 1, 0, "PEQQmlBandBase",
                                                QStringLiteral("Cannot instantiate base class"));
    qmlRegisterUncreatableType<cPEQScaleText>("JTQml", 1, 0, "PEQScaleText",
                                              QStringLiteral("This type should not be used directly in qml"));
}
