// The connection screen's back end: its unit list, selection, progress,
// warnings and checks of typed text, created from QML as the screen does,
// and a whole connection worked through it against a unit on 127.0.0.2.
#include "RemoteUnitFixture.h"

#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>

namespace RemoteConnectionManagerInterfaceTest
{
sUnit FoundUnit(const char *address, const char *name, const char *findString = "QVT Find")
{
    sUnit unit;
    unit.mHostAddress = QHostAddress(QString::fromLatin1(address));
    unit.mUnitName = QString::fromLatin1(name);
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}

QStringList Names(const cRemoteConnectionManagerInterface &screen)
{
    QStringList names;
    for (cQmlUnit *entry : screen.unitNames()->toList())
        names << entry->name();
    return names;
}

QStringList Selected(const cRemoteConnectionManagerInterface &screen)
{
    QStringList names;
    for (cQmlUnit *entry : screen.unitNames()->toList())
        if (entry->selected())
            names << entry->name() + "@" + entry->ipAddress();
    return names;
}
} // namespace RemoteConnectionManagerInterfaceTest

using namespace RemoteConnectionManagerInterfaceTest;

class RemoteConnectionManagerInterface : public testing::Test
{
protected:
    cSettingsSandbox mSettings;
    cRemoteConnectionManager mManager;
};

TEST_F(RemoteConnectionManagerInterface, ListsCustomThenTheFoundUnitsByNameOnceEach)
{
    cRemoteConnectionManagerInterface screen(nullptr, &mManager);
    EXPECT_EQ(Names(screen), QStringList{"Custom"});
    EXPECT_EQ(Selected(screen), QStringList{"Custom@"});
    EXPECT_TRUE(screen.anySelected());

    screen.UnitFound(FoundUnit("127.0.0.5", "Monitors"));
    screen.UnitFound(FoundUnit("127.0.0.6", "FOH", "QVT Surface Find"));
    screen.UnitFound(FoundUnit("127.0.0.7", "Zone"));
    screen.UnitFound(FoundUnit("127.0.0.5", "Monitors"));                 // again
    screen.UnitFound(FoundUnit("127.0.0.8", "Monitors"));                 // same name elsewhere: after
    screen.UnitFound(FoundUnit("127.0.0.9", "Controller", "IP Ctlr"));   // not listed
    screen.UnitFound(FoundUnit("::ffff:127.0.0.10", "Aux Rack"));
    EXPECT_EQ(Names(screen), (QStringList{"Custom", "Aux Rack", "FOH", "Monitors", "Monitors", "Zone"}));
    EXPECT_EQ(screen.unitNames()->at(1)->ipAddress(), QStringLiteral("127.0.0.10"));
    EXPECT_EQ(screen.unitNames()->at(3)->ipAddress(), QStringLiteral("127.0.0.5"));
    EXPECT_TRUE(screen.unitNames()->at(1)->vodazuv());
    EXPECT_FALSE(screen.unitNames()->at(2)->vodazuv());

    screen.UnitLost(FoundUnit("127.0.0.5", "Monitors"));
    EXPECT_EQ(Names(screen), (QStringList{"Custom", "Aux Rack", "FOH", "Monitors", "Zone"}));
    EXPECT_EQ(screen.unitNames()->at(3)->ipAddress(), QStringLiteral("127.0.0.8"));
}

TEST_F(RemoteConnectionManagerInterface, SelectionIsExclusiveAndTheLastConnectedUnitIsSelectedWhenFound)
{
    QSettings().setValue(QStringLiteral("Last Connected Unit"), QStringLiteral("Stage Rack"));
    cRemoteConnectionManagerInterface screen(nullptr, &mManager);
    EXPECT_EQ(Selected(screen), QStringList{"Custom@"});
    screen.UnitFound(FoundUnit("127.0.0.4", "Alpha"));
    screen.UnitFound(FoundUnit("127.0.0.5", "Stage Rack"));
    EXPECT_EQ(Selected(screen), QStringList{"Stage Rack@127.0.0.5"});

    QSignalSpy any(&screen, &cRemoteConnectionManagerInterface::anySelectedChanged);
    screen.unitNames()->at(1)->SetSelected(true);
    EXPECT_EQ(Selected(screen), QStringList{"Alpha@127.0.0.4"});
    EXPECT_EQ(any.count(), 0);
    screen.unitNames()->at(1)->SetSelected(false);
    EXPECT_FALSE(screen.anySelected());
    EXPECT_EQ(any.count(), 1);

    testing::internal::CaptureStdout();
    screen.SelectedUnitChanged();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unexpected sender"), std::string::npos);
    QSignalSpy started(&mManager, &cRemoteConnectionManager::StartConnectToUnitSignal);
    screen.connectToUnit(false, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(started.count(), 0) << "nothing selected: nothing started";
}

TEST_F(RemoteConnectionManagerInterface, ChecksTypedAddressesAndPadsNumbers)
{
    cRemoteConnectionManagerInterface screen(nullptr, &mManager);
    const struct
    {
        const char *mText;
        bool mValid;
    } addresses[] = {{"127.0.0.1", true}, {"999.1.22.333", true}, {"1.2.3", false},       {"1.2.3.4.5", false},
                     {" 1.2.3.4", false}, {"1.2.3.4 ", false},   {"1a2.3.4.5", false},   {"1.2.3.1234", false},
                     {"", false},          {"1x2x3x4", false}};
    for (const auto &a : addresses)
        EXPECT_EQ(screen.isIPAddressValid(QString::fromLatin1(a.mText)), a.mValid) << a.mText;
    const struct
    {
        int mValue;
        const char *mText;
    } pads[] = {{7, "07"}, {0, "00"}, {42, "42"}, {123, "123"}};
    for (const auto &p : pads)
        EXPECT_EQ(screen.padTo2(p.mValue), QString::fromLatin1(p.mText)) << p.mValue;
}

TEST_F(RemoteConnectionManagerInterface, ScenesFillTheFirstThirtyPercentAndLinksTheRest)
{
    cRemoteConnectionManagerInterface screen(nullptr, &mManager);
    QSignalSpy changed(&screen, &cRemoteConnectionManagerInterface::progressBarLevelChanged);
    const struct
    {
        int mScenes; // -1: a links report
        int mMade;
        int mRequested;
        float mLevel;
    } steps[] = {{1000, 0, 0, 0.0f},   {500, 0, 0, 0.15f},  {0, 0, 0, 0.3f},   {-1, 500, 1000, 0.65f},
                 {-1, 1000, 1000, 1.0f}, {-1, 1200, 1000, 1.0f}, {-1, 0, 0, 1.0f}, {-1, 5, 0, 1.0f}};
    float last = 0.0f;
    int expectedSignals = 0;
    for (const auto &s : steps)
    {
        if (s.mScenes >= 0)
            screen.NumberOfScenesRemaingToSync(s.mScenes);
        else
            screen.ParameterLinksMade(s.mMade, s.mRequested);
        EXPECT_FLOAT_EQ(screen.progressBarLevel(), s.mLevel) << s.mScenes << " " << s.mMade << "/" << s.mRequested;
        expectedSignals += screen.progressBarLevel() != last;
        last = screen.progressBarLevel();
        EXPECT_EQ(changed.count(), expectedSignals) << "only a change is signalled";
    }
}

TEST_F(RemoteConnectionManagerInterface, EveryTTLWarningIsRelayedButOnlyChangesMoveTheProperty)
{
    cRemoteConnectionManagerInterface screen(nullptr, &mManager);
    QSignalSpy warning(&screen, &cRemoteConnectionManagerInterface::surfaceLowTTLWarning);
    QSignalSpy property(&screen, &cRemoteConnectionManagerInterface::surfaceTTLLowChanged);
    QSignalSpy rackWarning(&screen, &cRemoteConnectionManagerInterface::stageBoxLowTTLWarning);
    emit mManager.SurfaceLowTTLWarning(true);
    emit mManager.SurfaceLowTTLWarning(true);
    EXPECT_TRUE(screen.surfaceTTLLow());
    EXPECT_EQ(warning.count(), 2);
    EXPECT_EQ(property.count(), 1);
    emit mManager.StageBoxLowTTLWarning(false);
    EXPECT_EQ(rackWarning.count(), 1);
    EXPECT_FALSE(screen.stageBoxTTLLow());
}

TEST_F(RemoteConnectionManagerInterface, QmlCreatesItFromTheJTQmlModuleAndReadsItsLists)
{
    RegisterMetaTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\nimport JTQml 1.0\n"
                      "RemoteConnectionManagerInterface {\n"
                      "  property int units: unitNames.count\n"
                      "  property string first: unitNames.get(0).name\n"
                      "  property bool offline: connectionState === RemoteConnectionManagerInterface.Disconnected\n"
                      "  property int users: activeUserList.count\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("units").toInt(), 1);
    EXPECT_EQ(object->property("first").toString(), QStringLiteral("Custom"));
    EXPECT_TRUE(object->property("offline").toBool());
    EXPECT_EQ(object->property("users").toInt(), 0);
}

// The unit answers the activation exchange at once.
class cAnsweredActivation : public cShowRecallActivationControl
{
public:
    void SetEditorMode(bool on, const char *remotePrefix, bool localIsMaster) override
    {
        cShowRecallActivationControl::SetEditorMode(on, remotePrefix, localIsMaster);
        mActivationPending = false;
    }
};

class RemoteConnectionScreen : public cRemoteUnitTest
{
protected:
    void SetUp() override
    {
        cRemoteUnitTest::SetUp();
        mManager->SetShowRecallActivationManager(&mAnswered);
    }
    cAnsweredActivation mAnswered;
};

TEST_F(RemoteConnectionScreen, AUserChosenAndCheckedThroughTheScreenEndsConnected)
{
    std::array<cUserProfile, 10> profiles = AdminOnly(QStringLiteral("admin"));
    profiles[3].SetName(QStringLiteral("Monitors"));
    profiles[3].SetActive(true);
    profiles[3].SetPermission(false, cRemoteUserLoginManager::PUSH_SETTINGS_PERMISSION);
    MakeMatchingRack(profiles);
    cRemoteConnectionManagerInterface screen(nullptr, mManager.get());
    screen.UnitFound(FoundUnit(UNIT_HOST, "Stage Rack"));
    screen.unitNames()->at(1)->SetSelected(true);
    QSignalSpy userWanted(&screen, &cRemoteConnectionManagerInterface::userSelectionRequired);
    QSignalSpy passwordWanted(&screen, &cRemoteConnectionManagerInterface::passwordRequired);
    QSignalSpy connected(&screen, &cRemoteConnectionManagerInterface::connected);
    QSignalSpy disconnected(&screen, &cRemoteConnectionManagerInterface::disconnected);

    screen.connectToUnit(true, QString());
    EXPECT_TRUE(screen.connectingAsMaster());
    EXPECT_EQ(screen.currentUnitIpAddress(), QString::fromLatin1(UNIT_HOST));
    EXPECT_EQ(QSettings().value(QStringLiteral("Last Connected Unit")).toString(), QStringLiteral("Stage Rack"));
    ASSERT_TRUE(WaitUntil([&] { return userWanted.count() == 1 && screen.activeUserList()->count() == 2; }));
    EXPECT_EQ(screen.activeUserList()->at(1)->userName(), QStringLiteral("Monitors"));
    EXPECT_FALSE(screen.activeUserList()->at(1)->hasPushPermission());
    screen.selectActiveUser(1); // may not push: ignored
    screen.selectActiveUser(7);
    WaitUntil([] { return false; }, 100);
    EXPECT_TRUE(InState("SelectingUser"));
    screen.selectActiveUser(0);
    ASSERT_TRUE(WaitUntil([&] { return passwordWanted.count() == 1; }));
    EXPECT_FALSE(screen.passwordEntered(QStringLiteral("wedges")));
    EXPECT_TRUE(InState("CheckingPassword"));
    EXPECT_TRUE(screen.passwordEntered(QStringLiteral("admin")));
    EXPECT_EQ(mManager->GetUserLoginManager(), nullptr);

    ASSERT_TRUE(WaitWhileConfiguring([&] { return connected.count() == 1; }, WaitLimits::ConditionMs()))
        << ActiveStates();
    EXPECT_EQ(screen.connectionState(), cRemoteConnectionManagerInterface::Connected);
    EXPECT_FLOAT_EQ(screen.progressBarLevel(), 1.0f);
    screen.disconnect();
    EXPECT_TRUE(screen.currentUnitName().isEmpty());
    ASSERT_TRUE(WaitUntil([&] { return disconnected.count() == 1 && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(screen.connectionState(), cRemoteConnectionManagerInterface::Disconnected);
}

// Each rebuild of the active users frees the entries of the one before, so
// a screen left open through many attempts keeps only the users it shows.
TEST_F(RemoteConnectionScreen, RebuildingTheActiveUsersFreesTheEarlierEntries)
{
    std::array<cUserProfile, 10> profiles = AdminOnly(QStringLiteral("admin"));
    profiles[3].SetName(QStringLiteral("Monitors"));
    profiles[3].SetActive(true);
    MakeMatchingRack(profiles);
    cRemoteConnectionManagerInterface screen(nullptr, mManager.get());
    screen.UnitFound(FoundUnit(UNIT_HOST, "Stage Rack"));
    screen.unitNames()->at(1)->SetSelected(true);
    QSignalSpy userWanted(&screen, &cRemoteConnectionManagerInterface::userSelectionRequired);
    QSignalSpy disconnected(&screen, &cRemoteConnectionManagerInterface::disconnected);
    screen.connectToUnit(false, QString());
    ASSERT_TRUE(WaitUntil([&] { return userWanted.count() == 1 && screen.activeUserList()->count() == 2; }))
        << ActiveStates();
    const QPointer<cUserProfileLoginInfoQObject> first = screen.activeUserList()->at(0);
    const QPointer<cUserProfileLoginInfoQObject> second = screen.activeUserList()->at(1);

    screen.ActiveUsersUpdated();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    ASSERT_EQ(screen.activeUserList()->count(), 2);
    EXPECT_EQ(screen.activeUserList()->at(1)->userName(), QStringLiteral("Monitors"));
    EXPECT_EQ(screen.findChildren<cUserProfileLoginInfoQObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    screen.cancelConnection();
    EXPECT_TRUE(WaitUntil([&] { return disconnected.count() == 1 && mTable->GetNumberOfConnections() == 0; }))
        << ActiveStates();
}

// The last connection's links were lost while short of time, so no
// warning of theirs ever comes back: a new attempt starts with none.
TEST_F(RemoteConnectionScreen, ANewAttemptStartsWithNoLinkShortOfTime)
{
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    cRemoteConnectionManagerInterface screen(nullptr, mManager.get());
    emit mManager->SurfaceLowTTLWarning(true);
    emit mManager->StageBoxLowTTLWarning(true);
    ASSERT_TRUE(screen.surfaceTTLLow() && screen.stageBoxTTLLow());
    QSignalSpy surfaceLow(&screen, &cRemoteConnectionManagerInterface::surfaceTTLLowChanged);
    QSignalSpy rackLow(&screen, &cRemoteConnectionManagerInterface::stageBoxTTLLowChanged);
    QSignalSpy passwordWanted(&screen, &cRemoteConnectionManagerInterface::passwordRequired);
    QSignalSpy disconnected(&screen, &cRemoteConnectionManagerInterface::disconnected);
    screen.UnitFound(FoundUnit(UNIT_HOST, "Stage Rack"));
    screen.unitNames()->at(1)->SetSelected(true);

    screen.connectToUnit(false, QString());
    EXPECT_FALSE(screen.surfaceTTLLow());
    EXPECT_FALSE(screen.stageBoxTTLLow());
    EXPECT_EQ(surfaceLow.count(), 1);
    EXPECT_EQ(rackLow.count(), 1);
    // Cancelled once the attempt is under way.
    ASSERT_TRUE(WaitUntil([&] { return passwordWanted.count() == 1; })) << ActiveStates();
    screen.cancelConnection();
    EXPECT_TRUE(WaitUntil([&] { return disconnected.count() == 1 && mTable->GetNumberOfConnections() == 0; }))
        << ActiveStates();
}
