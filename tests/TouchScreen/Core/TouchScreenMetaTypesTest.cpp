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
    sChannelStripKey mKey{NO_CHANNEL_STRIP, 0};
    eChannelStripType mType = NO_CHANNEL_STRIP;
    eBank mBank = eBank(0);
    QList<QList<sChannelStripKey>> mKeys;
    sNotificationLookAndFeel mLook;
    int mCalls = 0;

public slots:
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
    const QList<QList<sChannelStripKey>> keys{{key, {INPUT_CHANNEL, 64}}, {}, {{DCA_CHANNEL, 16}}};
    sNotificationLookAndFeel look;
    look.mTask = NOTIFICATION_TASK_SCENE_PREVIEW;
    look.mColour = QColor(12, 34, 56, 78);
    look.mIcon = QStringLiteral("SCENE_ICON");
    look.mTouchable = true;
    std::thread sender([&] {
        QMetaObject::invokeMethod(&receiver, "TakeKey", Qt::QueuedConnection, Q_ARG(sChannelStripKey, key));
        QMetaObject::invokeMethod(&receiver, "TakeType", Qt::QueuedConnection,
                                  Q_ARG(eChannelStripType, MONO_MATRIX_CHANNEL));
        QMetaObject::invokeMethod(&receiver, "TakeBank", Qt::QueuedConnection, Q_ARG(eBank, eBank(2)));
        QMetaObject::invokeMethod(&receiver, "TakeKeys", Qt::QueuedConnection,
                                  Q_ARG(QList<QList<sChannelStripKey>>, keys));
        QMetaObject::invokeMethod(&receiver, "TakeLook", Qt::QueuedConnection, Q_ARG(sNotificationLookAndFeel, look));
    });
    sender.join();
    QCoreApplication::processEvents();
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
    EXPECT_EQ(QMetaType::type("SWORD"), int(QMetaType::Short));
    EXPECT_EQ(QMetaType::type("GAIN"), int(QMetaType::Short));
    EXPECT_EQ(QMetaType::type("UWORD"), int(QMetaType::UShort));
    EXPECT_EQ(QMetaType::type("SBYTE"), int(QMetaType::SChar));
    QVariant level(QMetaType::type("SWORD"), nullptr);
    level.setValue(SWORD(-120));
    EXPECT_EQ(level.toInt(), -120);
}

TEST(TouchScreenMetaTypes, QmlCannotCreateAChannel)
{
    RegisterTouchScreenMetaTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import JTDrivers 1.0\nChannel {}\n", QUrl());
    QObject *made = component.create();
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(component.errorString().contains(QStringLiteral("Cannot instantiate channels")))
        << component.errorString().toStdString();
    delete made;
}
TEST(TouchScreenMetaTypes, TheScreensValueTypesAreKnownByTheirNames)
{
    RegisterTouchScreenMetaTypes();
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

TEST(TouchScreenMetaTypes, QmlFilesOfTheScreenFindTheirModules)
{
    RegisterTouchScreenMetaTypes();
    QQmlEngine engine;
    for (const char *source : {"import JTDrivers 1.0\nQtBooleanSwitchDriver {}\n",
                               "import JTDrivers 1.0\nPEQQmlDriverWrapper {}\n",
                               "import JTQml 1.0\nTargetHighlightBackEnd {}\n",
                               "import JTQml 1.0\nMeterClipItem {}\n", "import JTItems 1.0\nZoomedContentObject {}\n"})
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl());
        std::unique_ptr<QObject> made(component.create());
        EXPECT_NE(made, nullptr) << source << component.errorString().toStdString();
    }
}
} // namespace

#include "TouchScreenMetaTypesTest.moc"
