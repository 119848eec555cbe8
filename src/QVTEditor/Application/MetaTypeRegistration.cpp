#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "IPController/Common/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Common/QtSignalSlotLCDScreenDriver.h"
#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTEditor/Application/InitialSystemSetupDialog.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QVTEditor/SurfaceView/QmlAssignmentsUtility.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QVTEditor/SurfaceView/QtSignalSlotSwitchNonPollingDriver.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBackEnd.h"
#include "QVTEditor/SurfaceView/SurfaceQmlBank.h"
#include "QVTEditor/SurfaceView/SurfaceQmlStrip.h"
#include "QtGUIComponents/JTNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QVTQtGUIComponents/SocketSwitchDriverBinding.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SourceSelectorClient.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/SourceListItems.h"
#include "QVTEditor/SurfaceView/QmlGeneralUtility.h"
#include "QVTEditor/SurfaceView/TouchScreenImageCopy.h"
#include "QVTEditor/SurfaceView/USBDriveSelector.h"
#include "QVTEditor/SurfaceView/UserInterfaceDialogWrapper.h"
#include "CSVShowImport/CSVParserError.h"
#include "CSVShowImport/CSVShowImportBackend.h"
#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"
#include "Updater/Common/UpdateStates.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockQmlTypes.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoQmlTypes.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterQmlTypes.h"

#include <QMetaType>
#include <QtQml>

// The program's registration order, step by step. A step whose types this
// program does not carry is listed in its place, so that the order holds
// when it gains them.
void RegisterMetaTypes()
{
    // 1-3. meta types "eSurfaceApplicationState", "eSurfaceConnectionFailedSubTypes",
    //      "eIPCtlrContinuousControllerFunction".
    // 4.   RegisterTouchScreenMetaTypes(): the QML singletons "Theme" and
    //      "UISettings" and the event-log entry types, which the logger
    //      thread needs before anything else. Form holders pass layer
    //      requests as "sLayeredWidgetDetail".
    RegisterTouchScreenMetaTypes();
    //      The sonogram frames the analysers' image builder hands from the
    //      network side to the GUI thread, and the colours it paints with.
    qRegisterMetaType<sRTASonogramCombinedMeterData>("sRTASonogramCombinedMeterData");
    cSonogramImageManager::SetColourLookups(&cProjectUIUtility::GetSonogramColour,
                                            &cProjectUIUtility::GetAlternativeSonogramColour);
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
    //      It registers the QML drivers, "JTCCFormat" and the value texts,
    //      the graph back ends, the copy, paste and reset highlight back end
    //      and "JTItems" 1.0 "ZoomedContentObject" of the small widgets too.
    // 5.   "JTQml" 1.0 singleton "QmlAssignmentsUtility".
    qmlRegisterSingletonType<cQmlAssignmentsUtility>("JTQml", 1, 0, "QmlAssignmentsUtility",
                                                     GetQmlAssignmentUtility);
    // 6.   "JTQml" 1.0 "SurfaceQmlBackEnd", not creatable:
    //      "This type should not be created directly in qml".
    qmlRegisterUncreatableType<cSurfaceQmlBackEnd>("JTQml", 1, 0, "SurfaceQmlBackEnd",
                                                   "This type should not be created directly in qml");
    // 7.   meta types "QQmlObjectListModel<cSurfaceQmlBank>*", "<cSurfaceQmlStrip>*",
    //      "<cQtSignalSlotContinuousControllerDriver>*", "<cQtSignalSlotSwitchDriver>*",
    //      "<cQmlUnit>*", "<cUserProfileLoginInfoQObject>*", "<cUnitType>*",
    //      "<cPX40Card>*", "<cIOPortCardType>*".
    qRegisterMetaType<QQmlObjectListModel<cSurfaceQmlBank> *>("QQmlObjectListModel<cSurfaceQmlBank>*");
    qRegisterMetaType<QQmlObjectListModel<cSurfaceQmlStrip> *>("QQmlObjectListModel<cSurfaceQmlStrip>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver> *>(
        "QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver> *>(
        "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQmlUnit> *>("QQmlObjectListModel<cQmlUnit>*");
    qRegisterMetaType<QQmlObjectListModel<cUserProfileLoginInfoQObject> *>(
        "QQmlObjectListModel<cUserProfileLoginInfoQObject>*");
    // 8.   "eUnitType".
    qRegisterMetaType<eUnitType>("eUnitType");
    // 9-10. "JTDrivers" 1.0 "QtSignalSlotSwitchNonPollingDriver" and
    //      "QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*".
    qmlRegisterType<cQtSignalSlotSwitchNonPollingDriver>("JTDrivers", 1, 0, "QtSignalSlotSwitchNonPollingDriver");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver> *>(
        "QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*");
    // 11.  "JTQml" 1.0 "UserInterfaceDialogWrapper".
    qmlRegisterType<cUserInterfaceDialogWrapper>("JTQml", 1, 0, "UserInterfaceDialogWrapper");
    // 12.  "JTDrivers" 1.0 "QtSignalSlotStringDriver".
    qmlRegisterType<cQtSignalSlotStringDriver>("JTDrivers", 1, 0, "QtSignalSlotStringDriver");
    // 13.  "JTQml" 1.0 "QmlGeneralUtility", "RemoteConnectionManagerInterface",
    //      "TouchScreenImageCopy", "USBDriveSelector", "OfflineSystemManager",
    //      "UnitUpdatePageBackend", "CSVShowImportBackend".
    qmlRegisterType<cQmlGeneralUtility>("JTQml", 1, 0, "QmlGeneralUtility");
    qmlRegisterType<cRemoteConnectionManagerInterface>("JTQml", 1, 0, "RemoteConnectionManagerInterface");
    qmlRegisterType<cTouchScreenImageCopy>("JTQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUSBDriveSelector>("JTQml", 1, 0, "USBDriveSelector");
    qmlRegisterType<cUnitUpdatePageBackend>("JTQml", 1, 0, "UnitUpdatePageBackend");
    qmlRegisterType<cCSVShowImportBackend>("JTQml", 1, 0, "CSVShowImportBackend");
    // The import screen's message list.
    qRegisterMetaType<cCSVParserErrorList *>("cCSVParserErrorList*");
    // 14.  "cRemoteConnectionManager*".
    qRegisterMetaType<cRemoteConnectionManager *>("cRemoteConnectionManager*");
    // 15.  "eUpdateStates".
    qRegisterMetaType<eUpdateStates>("eUpdateStates");
    // 16-17. "QQmlObjectListModel<cUnitObject>*", "eUpdateState".
    qRegisterMetaType<QQmlObjectListModel<cUnitObject> *>("QQmlObjectListModel<cUnitObject>*");
    qRegisterMetaType<cStageBoxUpdateComponent::eUpdateState>("cStageBoxUpdateComponent::eUpdateState");
    // 18.  "EditorStageBoxUpdater" 1.0 "StageBoxUpdateComponent".
    qmlRegisterType<cStageBoxUpdateComponent>("EditorStageBoxUpdater", 1, 0, "StageBoxUpdateComponent");
    // 19.  "sUnit".
    qRegisterMetaType<sUnit>("sUnit");
    // 20.  The sockets' enumerations, which their queued signals and QML
    //      carry; the sockets' switch drivers are QML switch drivers.
    qRegisterMetaType<cSocket::eDirection>("cSocket::eDirection");
    qRegisterMetaType<cSocket::eSocketType>("cSocket::eSocketType");
    qRegisterMetaType<cSocket::eStrondSlotType>("cSocket::eStrondSlotType");
    qRegisterMetaType<cSocket::eSocketLocation>("cSocket::eSocketLocation");
    qRegisterMetaType<eZorvaneConnection>("eZorvaneConnection");
    SocketSwitchDriverBinding::Install();
    //      The source selectors' channel keys and the list items' values;
    //      the source selectors describe a missing output mix by its
    //      channel type's short name.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eSourceSelection>("eSourceSelection");
    qRegisterMetaType<eWordClockOut>("eWordClockOut");
    cSourceSelectorClient::SetShortNameLookup(
        [](eChannelStripType type) { return cProjectUIUtility::GetChannelTypeShortName(type, false); });
    //      The objects the editor's surface view hands to its QML by
    //      pointer: banks, channels and the drivers of each strip.
    qRegisterMetaType<cSurfaceQmlBank *>("cSurfaceQmlBank*");
    qRegisterMetaType<cChannel *>("cChannel*");
    qRegisterMetaType<cQtSignalSlotSwitchDriver *>("cQtSignalSlotSwitchDriver*");
    qRegisterMetaType<cQtSignalSlotSwitchNonPollingDriver *>("cQtSignalSlotSwitchNonPollingDriver*");
    qRegisterMetaType<cQtSignalSlotContinuousControllerDriver *>("cQtSignalSlotContinuousControllerDriver*");
    qRegisterMetaType<cQtSignalSlotStringDriver *>("cQtSignalSlotStringDriver*");
    qRegisterMetaType<cQtSignalSlotMeterDriver *>("cQtSignalSlotMeterDriver*");
    //      "JTDrivers" 1.0 "Channel", "ChannelSpacerObject" and
    //      "SouthMeterBackend": what the south meter banks hand their QML.
    RegisterSouthMeterQmlTypes();
    //      "SouthGeneralInfo" 1.0, "GeneralInfoDisplayFieldBase" 1.0 and
    //      "SouthBigClock" 1.0: the south information views' displays and
    //      cells.
    RegisterSouthGeneralInfoQmlTypes();
    RegisterSouthBigClockQmlTypes();
    //      "JTDrivers" 1.0 "QtSignalSlotLCDScreenDriver" and
    //      "QtSignalSlotIPCtlrBrightnessDriver": the IP-controller
    //      simulator's screens and brightness, with the list of its strips.
    qmlRegisterType<cQtSignalSlotLCDScreenDriver>("JTDrivers", 1, 0, "QtSignalSlotLCDScreenDriver");
    qmlRegisterType<cQtSignalSlotIPCtlrBrightnessDriver>("JTDrivers", 1, 0, "QtSignalSlotIPCtlrBrightnessDriver");
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrSimChannelStripBackend> *>(
        "QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*");
    //      "JTQml" 1.0 "OfflineSystemManager" and its list entries: the
    //      system page's offline set-up, as the initial dialog has them.
    cInitialSystemSetupDialog::RegisterQmlTypes();
}
