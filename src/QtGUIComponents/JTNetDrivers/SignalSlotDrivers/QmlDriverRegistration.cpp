/*
 * Makes the drivers known to Qt's two type systems: the meta-type registry, which carries values
 * through queued signals and properties, and the QML module that documents import. Types QML may
 * create are registered as creatable, while the EQ interface and net object are registered by name
 * only and reach QML through the wrapper.
 */
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"

#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QMetaType>
#include <QtQml>

void RegisterQmlDriverTypes()
{
    // The value aliases as the drivers' signals and properties name them.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<GAIN>("GAIN");
    // Pointer types are registered by the exact spelling used in signatures, since a queued
    // connection looks its argument types up by name.
    qRegisterMetaType<cValueUnitStrings *>("cValueUnitStrings*");
    qRegisterMetaType<cExternalControllerManagerBase::eControlType>("cExternalControllerManagerBase::eControlType");
    qmlRegisterType<cJTCCFormat>("JTDrivers", 1, 0, "JTCCFormat");
    // QML uses the default constructor, so the driver starts with no net object and gets one when
    // netObjectName is set.
    qmlRegisterType<cQtSignalSlotContinuousControllerDriver>("JTDrivers", 1, 0,
                                                             "QtSignalSlotContinuousControllerDriver");
    qmlRegisterType<cQtSignalSlotSwitchDriver>("JTDrivers", 1, 0, "QtSignalSlotSwitchDriver");
    qmlRegisterType<cQtBooleanSwitchDriver>("JTDrivers", 1, 0, "QtBooleanSwitchDriver");
    qmlRegisterType<cQtIntegerSwitchDriver>("JTDrivers", 1, 0, "QtIntegerSwitchDriver");
    qmlRegisterType<cQtSignalSlotMeterDriver>("JTDrivers", 1, 0, "QtSignalSlotMeterDriver");
    // The multi-band EQ: the wrapper is what QML makes; the net object and
    // its interface come from it.
    qRegisterMetaType<cPEQDriverInterface *>("cPEQDriverInterfacePtr");
    qRegisterMetaType<cPEQNetObject *>("cPEQNetObjectPtr");
    // The forms without a string register the pointers under their own type names, in addition to
    // the "Ptr" names above.
    qRegisterMetaType<cPEQDriverInterface *>();
    qRegisterMetaType<cPEQNetObject *>();
    qmlRegisterType<cPEQQmlDriverWrapper>("JTDrivers", 1, 0, "PEQQmlDriverWrapper");
    qmlRegisterUncreatableType<cPEQDriverInterface>("JTDrivers", 1, 0, "PEQDriverInterface",
                                                    QStringLiteral("Cannot instantiate this abstract interface"));
    // The net object's constructor needs a name, a band count and the dispatch lock, none of which
    // a QML declaration supplies. Registering it still lets QML use the properties and signals of
    // the wrapper's driver.
    qmlRegisterUncreatableType<cPEQNetObject>("JTDrivers", 1, 0, "PEQNetObject",
                                              QStringLiteral("Cannot instantiate this driver - use the wrapper"));
}
