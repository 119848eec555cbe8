/*
 * Makes the touch screen's types known to Qt in a single function, meant to run before the screens
 * are built. The first part registers value types, enums, pointers and list models with the
 * meta-type system, so that queued signals, QVariants and QML properties can carry them by name.
 * The second part registers QML types, partly through the helpers of other modules and partly
 * here, under JTDrivers, JTItems and JTQml at version 1.0. Nothing is kept in this code: the
 * results live in Qt's global type tables.
 */
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "Constants/SetupScreenTables.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/RirizOdu/GateTypes.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/StrondProductTypes.h"
#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/MeteringSourcesSlaveQObject.h"
#include "QVTCommon/Protocol/HomeScreenStatusProtocol.h"
#include "QVTCommon/RirizOdu/CompressTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"
#include "TouchScreen/Forms/Setup/SetupUtility/FaderCalibrationClient.h"
#include "IPController/Sim/SimCommon/IPCtlrSimTypes.h"
#include "TouchScreen/Forms/Routing/RoutingGroup.h"
#include "TouchScreen/Forms/Setup/Audio/MADIMk2OptionCardLinkInfo.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripBackend.h"
#include "TouchScreen/Forms/South/SouthViewConfigs.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "QVTCommon/TouchScreen/OptionCards/ZorvaneOptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelInputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMixOutputStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelWidget.h"
#include "TouchScreen/Forms/Routing/FollowPanSetting.h"
#include "TouchScreen/Forms/Routing/MixGrouping.h"
#include "TouchScreen/Forms/East/EastSetupQuickForm.h"
#include "TouchScreen/Forms/Home/SystemTree.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQmlTypes.h"
#include "TouchScreen/Forms/Routing/RoutingQuickWidget.h"
#include "TouchScreen/Forms/Routing/RoutingSendData.h"
#include "TouchScreen/Forms/Routing/RoutingType.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesContentObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQmlRegistration.h"
#include "TouchScreen/Forms/South/SouthConfigQmlTypes.h"
#include "QVTQtGUIComponents/QuickPinchZoom.h"
#include "QVTQtGUIComponents/SmallWidgetQmlRegistration.h"
#include "QVTQtGUIComponents/TargetHighlightBackEnd.h"
#include "QVTQtGUIComponents/ListenHighlightBackEnd.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTQtGUIComponents/qml/QVTGraphQmlRegistration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QMetaType>
#include <QVector>
#include <QtQml>

#include <string>
#include <vector>

// Registering the same meta-type under the same name again gives back the same id, so an owner
// that registers its type later does no harm. A queued connection with an argument type Qt does
// not know fails with no more than a warning at run time, so a line missing here does not show
// when compiling.
void RegisterTouchScreenMetaTypes()
{
    // The singletons "Theme" and "UISettings".
    RegisterWidgetLibraryQmlTypes();

    // The network core's value aliases. A signed 16-bit value stays signed
    // in a QVariant and in QML (an RF level of -120 reads -120).
    qRegisterMetaType<UBYTE>("UBYTE");
    // An alias resolves to the id of the type behind it. A signal's parameter is looked up by the
    // name written in its declaration, so SWORD needs an entry of its own even where the type it
    // stands for is known to Qt.
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<GAIN>("GAIN");

    // The value types of queued signals and QML.
    RegisterTraceEventMetaTypes();
    // Standard library types are not known to the meta-type system by this name on their own.
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    // Registered with its class in the name, so a signal has to spell the scope the same way for
    // the lookup to find it.
    qRegisterMetaType<cExternalControllerManagerBase::eControlType>("cExternalControllerManagerBase::eControlType");
    // A queued signal stores a copy of its arguments until the receiver's event loop delivers it,
    // so the structs registered here have to stay copyable.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    // The name is normalised by Qt before it is stored, so the space between the closing brackets
    // does not matter.
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<eScreenState>("eScreenState");
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    qRegisterMetaType<cJTNetMessage>("cJTNetMessage");
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");
    qRegisterMetaType<eLibraryLocation>("eLibraryLocation");
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    qRegisterMetaType<eShowLocation>("eShowLocation");
    // Registered without the ShowFileManagerProtocol scope: this entry serves signals and
    // QVariants that use the short name. Several enums below are shortened in the same way, so
    // their short names must differ from one another.
    qRegisterMetaType<ShowFileManagerProtocol::eShowArchiveRequestResult>("eShowArchiveRequestResult");
    qRegisterMetaType<eShowArchiveCompleteResult>("eShowArchiveCompleteResult");
    qRegisterMetaType<ShowFileManagerProtocol::eShowRecallRequestResult>("eShowRecallRequestResult");
    qRegisterMetaType<eShowRecallCompleteResult>("eShowRecallCompleteResult");
    qRegisterMetaType<eShowDeleteResult>("eShowDeleteResult");
    qRegisterMetaType<SceneImportManagerProtocol::eLoadShowResult>("eLoadShowResult");
    qRegisterMetaType<SceneImportManagerProtocol::eImportSceneResult>("eImportSceneResult");
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<cSouthConfigDataBase::eSouthViewType>("eSouthViewType");
    // Goes by its short name, while eSouthMeterBankClone further down keeps its class in the name;
    // signals have to follow each spelling.
    qRegisterMetaType<cSouthMeterConfigData::eSouthMeterBank>("eSouthMeterBank");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    // moc does not support Q_OBJECT in class templates, so an instance of this model has no type
    // name of its own for QML. The entry makes the pointer usable in properties and signals; a
    // model over another element type needs its own line.
    qRegisterMetaType<QQmlObjectListModel<cChannel> *>("QQmlObjectListModel<cChannel>*");
    // Only the pointer is copied into a QVariant or a queued call: the object stays with its owner
    // and has to outlive the call.
    qRegisterMetaType<cQMLContinuousControllerBackend *>("cQMLContinuousControllerBackend*");
    qRegisterMetaType<QQmlObjectListModel<cQMLListBoxBackend> *>("QQmlObjectListModel<cQMLListBoxBackend>*");
    qRegisterMetaType<cRoutingType::eRoutingType>("cRoutingType::eRoutingType");
    qRegisterMetaType<QQmlObjectListModel<cQtSignalSlotSwitchDriver> *>(
        "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtBooleanSwitchDriver> *>("QQmlObjectListModel<cQtBooleanSwitchDriver>*");
    qRegisterMetaType<QQmlObjectListModel<cQtIntegerSwitchDriver> *>("QQmlObjectListModel<cQtIntegerSwitchDriver>*");
    qRegisterMetaType<cQtBooleanSwitchDriver *>("cQtBooleanSwitchDriver*");
    qRegisterMetaType<cQtIntegerSwitchDriver *>("cQtIntegerSwitchDriver*");
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<sAudioTarget>("sAudioTarget");
    qRegisterMetaType<eZorvaneTxFormat>("eZorvaneTxFormat");
    qRegisterMetaType<DevCategory_t>("DevCategory_t");
    qRegisterMetaType<eGateType>("eGateType");
    // The multi-channel overview: the bank changes it re-posts to itself and
    // its slots' list for QML.
    qRegisterMetaType<QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>>(
        "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    qRegisterMetaType<QQmlObjectListModel<cMultiChannelWidgetChannelContainer> *>(
        "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
    // Known by name before any screen is built, so that a queued signal or
    // a QVariant carrying one of them works whichever screen comes first.
    qRegisterMetaType<cFXUnit *>("cFXUnit *");
    qRegisterMetaType<eAudioChannelType>("eAudioChannelType");
    qRegisterMetaType<eIPControllerType>("eIPControllerType");
    qRegisterMetaType<QQmlObjectListModel<cSouthMeterBackend> *>("QQmlObjectListModel<cSouthMeterBackend>*");
    qRegisterMetaType<QQmlObjectListModel<cRoutingGroup> *>("QQmlObjectListModel<cRoutingGroup>*");
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrStripBackend> *>("QQmlObjectListModel<cIPCtlrStripBackend>*");
    qRegisterMetaType<eIPConnectionState>("eIPConnectionState");
    qRegisterMetaType<QQmlObjectListModel<cMADIMk2OptionCardLinkInfo> *>(
        "QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*");
    qRegisterMetaType<QQmlObjectListModel<cSouthAMMMeterBackend> *>("QQmlObjectListModel<cSouthAMMMeterBackend>*");
    qRegisterMetaType<cSouthMeterConfig::eSouthMeterBankClone>("cSouthMeterConfig::eSouthMeterBankClone");
    qRegisterMetaType<cStrondStatusManager::eStrondDevice>("cStrondStatusManager::eStrondDevice");
    qRegisterMetaType<eAudioRackProductType>("eAudioRackProductType");
    // Names their owners register again when made: known from here on, so
    // a QVariant or a QML file may carry one before its owner exists.
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    // Carries its class in the name, unlike the protocol enum on the next line, which is
    // registered by its short name.
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
    qRegisterMetaType<ShowFileManagerProtocol::eShowCopyResult>("eShowCopyResult");
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
    qRegisterMetaType<sRTASonogramCombinedMeterData>("sRTASonogramCombinedMeterData");
    qRegisterMetaType<eRTAVisualisationMode>("eRTAVisualisationMode");
    qRegisterMetaType<eRTASonogramMode>("eRTASonogramMode");
    qRegisterMetaType<sRTASonogramMeterData::eRTASonogramDataType>("sRTASonogramMeterData::eRTASonogramDataType");
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    // This enum and eSocketLocation below keep the class name, so signals must spell both with it.
    qRegisterMetaType<cSocket::eStrondSlotType>("cSocket::eStrondSlotType");
    qRegisterMetaType<eActiveInputSource>("eActiveInputSource");
    qRegisterMetaType<cSocket::eSocketLocation>("cSocket::eSocketLocation");
    qRegisterMetaType<eGEQType>("eGEQType");
    // Names the screens know these types by.
    qRegisterMetaType<ShowFileManagerProtocol::eShowRenameResult>("eShowReNameResult");
    qRegisterMetaType<eCompressType>("eCompressType");
    qRegisterMetaType<cStrondStatusManagerPtr>("cStrondStatusManagerPtr");
    // The name leaves out the leading c of the class, so a signal or property declared with
    // cTabModel* is not found through this entry.
    qRegisterMetaType<cTabModel *>("TabModel*");
    // tRoutingModel is an alias inside the widget; the entry gives it one short name that does not
    // depend on the type behind it.
    qRegisterMetaType<cRoutingQuickWidget::tRoutingModel *>("RoutingModel*");
    qRegisterMetaType<eOstrenaModeSwitch>("eOstrenaModeSwitch");

    // The QML types of the touch screen's modules: the drivers, the graph
    // back ends, the copy/paste/reset highlight and the small widgets.
    RegisterQmlDriverTypes();
    // QML may name the type and use a Channel it is handed, including its properties and enums;
    // writing Channel {} in a QML file fails with this message. The instances come from C++.
    qmlRegisterUncreatableType<cChannel>("JTDrivers", 1, 0, "Channel", QStringLiteral("Cannot instantiate channels"));
    // The helpers register the types of their own modules, so a new type of theirs is added there
    // and not here.
    RegisterQVTGraphQmlTypes();
    RegisterTargetHighlightQmlTypes();
    RegisterListenHighlightQmlTypes();
    RegisterSmallWidgetQmlTypes();
    // The grids' zoom items start on the screens' cell grid.
    cQuickPinchZoom::SetScreenCellSizeSource([] { return cIOScreenCellSize::mIOScreenCellSize; });
    // Creatable, unlike Channel and the two routing types: a QML file may write
    // SceneSafesContentObject {} itself, for which the class needs a default constructor.
    qmlRegisterType<cSceneSafesContentObject>("JTItems", 1, 0, "SceneSafesContentObject");
    // The routing screen's back end and its entries, made only by the back end.
    const QString routingReason = QStringLiteral("Should be created by the cRoutingQuickWidget");
    // Both routing types share one message, which QML reports when a file tries to create either
    // of them.
    qmlRegisterUncreatableType<cRoutingQuickWidget>("JTItems", 1, 0, "RoutingQuickWidget", routingReason);
    qmlRegisterUncreatableType<cRoutingSendData>("JTItems", 1, 0, "RoutingSendData", routingReason);
    RegisterPatchingMatrixQmlTypes();
    // Types screens would otherwise register when first built: a screen
    // built later must not register while another screen's QML is still
    // compiling on the engine's loader thread.
    RegisterSceneSafesQmlTypes();
    // A new screen that brings its own QML types belongs in this group as well: its registration
    // is called from here, not from the screen's constructor.
    RegisterSystemTreeQmlTypes();
    cEastSetupQuickForm::RegisterQmlType();
    RegisterSouthConfigQmlTypes();
    // The overview's strip back ends, one per strip its QML loads.
    qmlRegisterType<cMultiChannelInputStripBackEnd>("JTQml", 1, 0, "MultiChannelInputStripBackEnd");
    // With the input one above, five creatable types serve the overview. QML constructs them, so
    // each needs a default constructor, and what a strip is to show can reach it only after it is
    // made.
    qmlRegisterType<cMultiChannelMixOutputStripBackEnd>("JTQml", 1, 0, "MultiChannelMixOutputStripBackEnd");
    qmlRegisterType<cMultiChannelDCAStripBackEnd>("JTQml", 1, 0, "MultiChannelDCAStripBackEnd");
    qmlRegisterType<cMultiChannelFXStripBackEnd>("JTQml", 1, 0, "MultiChannelFXStripBackEnd");
    qmlRegisterType<cMultiChannelMonitorStripBackEnd>("JTQml", 1, 0, "MultiChannelMonitorStripBackEnd");
    // The strips' surround blocks name a channel's surround mode as the
    // routing screen's mode list does: entry n names mode n.
    qmlRegisterSingletonType("JTItems", 1, 0, "SurroundModes",
                             [](QQmlEngine *, QJSEngine *engine)
                             {
                                 // Runs when an engine first uses SurroundModes, once per engine,
                                 // and not during registration. The object belongs to that engine,
                                 // so it cannot be shared with another one.
                                 QJSValue modes = engine->newObject();
                                 // The list is converted when the callback runs, so QML sees a
                                 // snapshot. SurroundModes.names[0] is the description of mode 0
                                 // and names[1] that of mode 1; reordering the descriptions would
                                 // rename the modes in QML.
                                 modes.setProperty(QStringLiteral("names"),
                                                   engine->toScriptValue(SurroundModeDescriptions()));
                                 // The engine keeps this value as the singleton and hands the same
                                 // object to the files that import JTItems 1.0.
                                 return modes;
                             });
    // Meta-types again, after the QML types: the order between the two kinds does not matter, as
    // both only have to be in place before the screens' QML is loaded.
    qRegisterMetaType<QQmlObjectListModel<cFollowPanSetting> *>("QQmlObjectListModel<cFollowPanSetting>*");
    qRegisterMetaType<QQmlObjectListModel<cMixGrouping> *>("QQmlObjectListModel<cMixGrouping>*");
    // A tab bar's entry, which a QML file may make for itself.
    qmlRegisterType<cTabInfo>("JTQml", 1, 0, "TabInfo");
}
