/*
 * Checks that one registration call makes the touch screen's types usable by queued calls, by
 * QVariant and by QML. Values are sent from a second thread to a receiver object and compared on
 * arrival, type names are looked up in Qt's meta-type registry, and small QML sources are compiled
 * against the registered modules. Both registries belong to the whole process, so each test
 * registers first to be able to run alone, and the call has to bear being repeated. The lookups by
 * name matter because a queued call finds its argument types by their names while the program
 * runs, where the compiler cannot help.
 */
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

#include <memory>
#include <thread>

// Takes the values of queued calls made from another thread.
class cMetaTypesReceiver : public QObject
{
    Q_OBJECT
public:
    // The starting values differ from the ones the test sends, so a call that never arrived cannot
    // pass for a correct one.
    sChannelStripKey mKey{NO_CHANNEL_STRIP, 0};
    eChannelStripType mType = NO_CHANNEL_STRIP;
    eBank mBank = eBank(0);
    QList<QList<sChannelStripKey>> mKeys;
    sNotificationLookAndFeel mLook;
    // A plain int is enough: the slots run on the receiver's own thread, inside processEvents, and
    // not on the sender's.
    int mCalls = 0;

public slots:
    // The slots are found by name and by parameter type name, so a type written here must match
    // the one given to Q_ARG in the test.
    void TakeKey(sChannelStripKey key)
    {
        mKey = key;
        ++mCalls;
    }
    void TakeType(eChannelStripType type)
    {
        mType = type;
        ++mCalls;
    }
    void TakeBank(eBank bank)
    {
        mBank = bank;
        ++mCalls;
    }
    // The nested list is a type of its own to Qt and has to be registered as well as the key it is
    // made of.
    void TakeKeys(QList<QList<sChannelStripKey>> keys)
    {
        mKeys = keys;
        ++mCalls;
    }
    void TakeLook(sNotificationLookAndFeel look)
    {
        mLook = look;
        ++mCalls;
    }
};

namespace
{
TEST(TouchScreenMetaTypes, QueuedCallsFromAnotherThreadCarryTheirValuesIntact)
{
    RegisterTouchScreenMetaTypes();
    cMetaTypesReceiver receiver;
    const sChannelStripKey key{STEREO_AUX_CHANNEL, 7};
    // Inner lists of two, none and one entries, so that an empty list in the middle must also
    // survive the copy.
    const QList<QList<sChannelStripKey>> keys{{key, {INPUT_CHANNEL, 64}}, {}, {{DCA_CHANNEL, 16}}};
    sNotificationLookAndFeel look;
    look.mTask = NOTIFICATION_TASK_SCENE_PREVIEW;
    look.mColour = QColor(12, 34, 56, 78);
    look.mIcon = QStringLiteral("SCENE_ICON");
    look.mTouchable = true;
    // A queued call copies its arguments into an event with the help of the meta-type system. If a
    // type is unknown, invokeMethod returns false and posts nothing. That result is not checked
    // here; the missing call shows in the count instead.
    std::thread sender([&] {
        QMetaObject::invokeMethod(&receiver, "TakeKey", Qt::QueuedConnection, Q_ARG(sChannelStripKey, key));
        QMetaObject::invokeMethod(&receiver, "TakeType", Qt::QueuedConnection,
                                  Q_ARG(eChannelStripType, MONO_MATRIX_CHANNEL));
        QMetaObject::invokeMethod(&receiver, "TakeBank", Qt::QueuedConnection, Q_ARG(eBank, eBank(2)));
        QMetaObject::invokeMethod(&receiver, "TakeKeys", Qt::QueuedConnection,
                                  Q_ARG(QList<QList<sChannelStripKey>>, keys));
        QMetaObject::invokeMethod(&receiver, "TakeLook", Qt::QueuedConnection, Q_ARG(sNotificationLookAndFeel, look));
    });
    // Joining first means that all five events are posted before the queue is run, so a single
    // processEvents is enough. It also ends the sender's use of the locals it captured by
    // reference.
    sender.join();
    QCoreApplication::processEvents();
    // One for each slot. Checked before the values, so a lost call is reported as such and not
    // just as a wrong value.
    EXPECT_EQ(receiver.mCalls, 5);
    EXPECT_EQ(receiver.mKey, key);
    EXPECT_EQ(receiver.mType, MONO_MATRIX_CHANNEL);
    EXPECT_EQ(int(receiver.mBank), 2);
    EXPECT_EQ(receiver.mKeys, keys);
    EXPECT_EQ(receiver.mLook, look);
}

TEST(TouchScreenMetaTypes, SignedValuesStaySignedAndTheAliasesNameTheirTypes)
{
    RegisterTouchScreenMetaTypes();
    // The aliases must resolve to Qt's built-in types, not to new ones with the same layout, as
    // the built-in types bring their conversions with them.
    EXPECT_EQ(QMetaType::type("SWORD"), int(QMetaType::Short));
    EXPECT_EQ(QMetaType::type("GAIN"), int(QMetaType::Short));
    EXPECT_EQ(QMetaType::type("UWORD"), int(QMetaType::UShort));
    EXPECT_EQ(QMetaType::type("SBYTE"), int(QMetaType::SChar));
    // Made from the type id found by name, with no value to copy, so it starts as a zero of that
    // type.
    QVariant level(QMetaType::type("SWORD"), nullptr);
    level.setValue(SWORD(-120));
    // Were SWORD registered as the unsigned type, -120 would read back as 65536 - 120 = 65416.
    EXPECT_EQ(level.toInt(), -120);
}

TEST(TouchScreenMetaTypes, QmlCannotCreateAChannel)
{
    RegisterTouchScreenMetaTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The source is given inline with an empty URL, so no QML file is needed. The type name must
    // be known to the module, otherwise the error would be about an unknown type and not the
    // refusal expected below.
    component.setData("import JTDrivers 1.0\nChannel {}\n", QUrl());
    QObject *made = component.create();
    EXPECT_EQ(made, nullptr);
    // The reason is checked as well as the null result, because a misspelt import would also give
    // null.
    EXPECT_TRUE(component.errorString().contains(QStringLiteral("Cannot instantiate channels")))
        << component.errorString().toStdString();
    // Deleting null does nothing. The line matters when the check above fails, since EXPECT lets
    // the test go on and the caller owns what create returned.
    delete made;
}
TEST(TouchScreenMetaTypes, TheScreensValueTypesAreKnownByTheirNames)
{
    RegisterTouchScreenMetaTypes();
    // The check is EXPECT with the name printed, so one run lists all the missing names instead of
    // stopping at the first.
    for (const char *name :
         {"eLibraryLocation", "eLCDBacklightColours", "eShowLocation", "eShowArchiveRequestResult",
          "eShowArchiveCompleteResult", "eShowRecallRequestResult", "eShowRecallCompleteResult", "eShowDeleteResult",
          "eLoadShowResult", "eImportSceneResult", "eUSBAudioState", "eUSBAudioPlaybackMode", "eSouthViewType",
          "eSouthMeterBank", "eUSBAudioPlaybackFolder", "QQmlObjectListModel<cChannel>*",
          "cQMLContinuousControllerBackend*", "QQmlObjectListModel<cQMLListBoxBackend>*", "cQtBooleanSwitchDriver*",
          "cQtIntegerSwitchDriver*", "sAudioSource", "sAudioTarget", "eGateType", "sChannelStripKey", "eBank",
          "cRoutingType::eRoutingType"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
}

TEST(TouchScreenMetaTypes, TheListModelsEnumerationsAndUnitPointersOfTheScreensAreKnownByTheirNames)
{
    RegisterTouchScreenMetaTypes();
    for (const char *name :
         {"cFXUnit *", "eAudioChannelType", "eIPControllerType", "QQmlObjectListModel<cSouthMeterBackend>*",
          "QQmlObjectListModel<cRoutingGroup>*", "QQmlObjectListModel<cIPCtlrStripBackend>*", "eIPConnectionState",
          "QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*", "QQmlObjectListModel<cSouthAMMMeterBackend>*",
          "cSouthMeterConfig::eSouthMeterBankClone", "cStrondStatusManager::eStrondDevice", "eAudioRackProductType"})
        EXPECT_NE(QMetaType::type(QMetaObject::normalizedType(name)), int(QMetaType::UnknownType)) << name;
}

// Every name a queued signal, a QVariant or QML may carry is known from
// start-up, before the object owning it is made (nothing in this suite makes
// an owner). The application's own states are the editor's and registered
// by the application; the code has no meter-type, unit-type or bare
// update-state enumeration, and its value-unit texts are a QObject.
TEST(TouchScreenMetaTypes, EveryNameOfTheScreensIsKnownFromStartUp)
{
    // No screen object is made before the lookups, so a type that its owner registers in a
    // constructor would be missing here. A new type that is to travel by name belongs both in the
    // registration and in this list.
    RegisterTouchScreenMetaTypes();
    for (const char *name :
         {"sTraceEvent", "eUserPermissions", "std::string", "eTFTSwitchStates",
          "cExternalControllerManagerBase::eControlType", "eLibraryLocation", "sChannelStripKey", "eChannelStripType",
          "QList<QList<sChannelStripKey> >", "eCopyPasteResetTask", "eCopyPasteResetTarget", "eCustomRotaryId",
          "sCustomRotaryDefinition", "QVector<int>", "QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>",
          "cFXUnit *", "QList<sTraceEvent>", "QList<UBYTE>", "cMeteringSourcesSlaveQObject::eMeterLocation", "eBank",
          "QList<float>", "eLCDBacklightColours", "cPEQDriverInterfacePtr", "cPEQNetObjectPtr", "eMonitorSourcePoint",
          "eShowLocation", "eShowArchiveRequestResult", "eShowArchiveCompleteResult", "eShowRecallRequestResult",
          "eShowRecallCompleteResult", "eShowDeleteResult", "eShowReNameResult", "eShowCopyResult", "eLoadShowResult",
          "eImportSceneResult", "sNotificationLookAndFeel", "eQuickNameType", "eFaderCalibrationPoint",
          "eCompressType", "eUSBAudioState", "eUSBAudioPlaybackMode", "eSouthViewType", "eSouthMeterBank",
          "sRTASonogramCombinedMeterData", "eAudioChannelType", "eScreenState", "eRTAVisualisationMode",
          "eRTASonogramMode", "sRTASonogramMeterData::eRTASonogramDataType", "cStrondStatusManagerPtr",
          "eUSBAudioPlaybackFolder", "eIPControllerType", "eIPControllerManagerType",
          "QQmlObjectListModel<cSouthMeterBackend>*", "QQmlObjectListModel<cChannel>*",
          "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*", "RoutingModel*",
          "QQmlObjectListModel<cRoutingGroup>*", "eEventLogSources", "QQmlObjectListModel<cIPCtlrStripBackend>*",
          "eIPConnectionState", "cSouthConfigModel*", "QQmlObjectListModel<cSouthConfigBase>*",
          "cQMLContinuousControllerBackend*", "cJTNetMessage", "QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*",
          "QQmlObjectListModel<cQMLListBoxBackend>*", "cNotificationPopupProxy::ePopupPriority", "TabModel*",
          "cRoutingType::eRoutingType", "QQmlObjectListModel<cSouthAMMMeterBackend>*",
          "cSouthMeterConfig::eSouthMeterBankClone", "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*",
          "QQmlObjectListModel<cQtBooleanSwitchDriver>*", "QQmlObjectListModel<cQtIntegerSwitchDriver>*",
          "cQtBooleanSwitchDriver*", "cQtIntegerSwitchDriver*", "cStrondStatusManager::eStrondDevice",
          "eOstrenaModeSwitch", "eZorvaneTxFormat", "cSocket::eStrondSlotType",
          "QQmlObjectListModel<cFollowPanSetting>*", "std::vector<UBYTE>", "sAudioSource", "sAudioTarget",
          "DevCategory_t", "eActiveInputSource", "cSocket::eSocketLocation", "eAudioRackProductType", "eGEQType",
          "eGateType"})
        EXPECT_NE(QMetaType::type(QMetaObject::normalizedType(name)), int(QMetaType::UnknownType)) << name;
}

// A file importing only "JTQml" names and makes a tab's entry.
TEST(TouchScreenMetaTypes, QmlMakesATabInfoFromJTQml)
{
    // The source imports no other module, so TabInfo has to be registered under JTQml itself.
    RegisterTouchScreenMetaTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import JTQml 1.0\nTabInfo {}\n", QUrl());
    // The caller owns the created object. Being declared after the engine and the component, it is
    // destroyed before both of them.
    std::unique_ptr<QObject> made(component.create());
    EXPECT_NE(made, nullptr) << component.errorString().toStdString();
}

TEST(TouchScreenMetaTypes, QmlFilesOfTheScreenFindTheirModules)
{
    RegisterTouchScreenMetaTypes();
    QQmlEngine engine;
    // The five sources cover three modules, JTDrivers, JTQml and JTItems, and share one engine.
    // Each element is really created, which also proves that it can be built with no properties
    // set.
    for (const char *source : {"import JTDrivers 1.0\nQtBooleanSwitchDriver {}\n",
                               "import JTDrivers 1.0\nPEQQmlDriverWrapper {}\n",
                               "import JTQml 1.0\nTargetHighlightBackEnd {}\n",
                               "import JTQml 1.0\nMeterClipItem {}\n", "import JTItems 1.0\nZoomedContentObject {}\n"})
    {
        // A new component for each source keeps the errors of one out of the message for the next.
        QQmlComponent component(&engine);
        component.setData(source, QUrl());
        std::unique_ptr<QObject> made(component.create());
        EXPECT_NE(made, nullptr) << source << component.errorString().toStdString();
    }
}
} // namespace

#include "TouchScreenMetaTypesTest.moc"
