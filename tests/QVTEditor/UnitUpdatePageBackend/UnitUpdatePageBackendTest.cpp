// The unit update page's back end with its real update worker: the rack
// list it keeps from the unit finder's reports, the connection request it
// makes of the user's choice and password, and how the worker's reports
// set its rows and flags.
#include "QVTEditor/EditorStageBoxQuery/EditorStageBoxUpdateQueryController.h"
#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"

#include "Common/Misc/Encryption.h"
#include "Constants/SettingsKeys.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "Updater/Common/UpdaterEndpoint.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTcpServer>
#include <QSignalSpy>

namespace UnitUpdatePageBackendTest
{
using C = cStageBoxUpdateComponent;

sUnit Rack(const QString &name, const QString &address,
           const QString &findString = QLatin1String(cRemoteConnectionManagerInterface::RACK_FIND_STRING))
{
    sUnit unit;
    unit.mHostAddress = QHostAddress(address);
    unit.mUnitName = name;
    unit.mFindString = findString;
    return unit;
}

QStringList Names(const cUnitUpdatePageBackend &backend)
{
    QStringList names;
    for (const cUnitObject *entry : backend.stageBoxNames()->toList())
        names << entry->name();
    return names;
}

int SelectedIndex(const cUnitUpdatePageBackend &backend)
{
    const QList<cUnitObject *> &entries = backend.stageBoxNames()->toList();
    int selected = -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i)->selected())
        {
            if (selected >= 0)
                return -2; // more than one
            selected = i;
        }
    return selected;
}

class UnitUpdatePageBackendTest : public testing::Test
{
protected:
    void SetUp() override { QSettings().remove(SETTINGS_LAST_CONNECTED_UNIT); }
    void TearDown() override { QSettings().remove(SETTINGS_LAST_CONNECTED_UNIT); }

    // The remembered rack is kept in a settings store of the test's own,
    // never in the user's.
    cSettingsSandbox mSettings;

    // The flags in the page's order: connected, connecting, update active,
    // ready, can cancel, can update, can manually reboot.
    static std::vector<bool> Flags(const cUnitUpdatePageBackend &b)
    {
        return {b.stageBoxConnected(), b.connectingToStageBox(), b.updateActive(), b.ready(),
                b.canCancel(),         b.canUpdate(),            b.canManuallyReboot()};
    }
};

TEST_F(UnitUpdatePageBackendTest, ANewPageListsOnlyCustomAndBothRowsAreNotConnected)
{
    cUnitUpdatePageBackend backend;
    EXPECT_EQ(Names(backend), QStringList{"Custom"});
    EXPECT_EQ(SelectedIndex(backend), 0);
    EXPECT_TRUE(backend.stageBoxNames()->at(0)->hostAddress().isEmpty());
    EXPECT_EQ(Flags(backend), (std::vector<bool>{false, false, false, false, true, false, false}));
    EXPECT_EQ(backend.firmwareVersion(), "V1.9A - Rev. 81794");
    EXPECT_EQ(backend.dspVersion(), "Version 3.4");

    const C *first = backend.stageBoxFirmware();
    const C *second = backend.stageBoxM4Firmware();
    EXPECT_EQ(first->name(), "VodAzuv Firmware");
    EXPECT_EQ(second->name(), "VodAzuv Main Firmware");
    EXPECT_EQ(first->newVersion(), "V1.9A - Rev. 81794");
    EXPECT_EQ(second->newVersion(), "Version 3.4");
    EXPECT_EQ(first->updateState(), C::NotConnected);
    EXPECT_EQ(second->updateState(), C::NotConnected);

    // The worker runs on a thread of its own with the device firmware files.
    ASSERT_NE(backend.GetUpdateController(), nullptr);
    EXPECT_EQ(backend.GetArchivePath(), cFileLocations::DeviceFirmwareDirectory() + "Firmware.tar.xz");
    EXPECT_EQ(backend.GetChecksumPath(), cFileLocations::DeviceFirmwareDirectory() + "Firmware.tar.xz.md5");
}

TEST_F(UnitUpdatePageBackendTest, RacksAreListedByCharacterCodeAfterCustomOncePerAddressNameAndFamily)
{
    cUnitUpdatePageBackend backend;
    QSignalSpy found(&backend, &cUnitUpdatePageBackend::StageBoxFound);
    backend.HandleUnitFinderUnitFound(Rack("alpha", "127.0.0.3"));
    backend.HandleUnitFinderUnitFound(Rack("Beta", "127.0.0.4"));
    backend.HandleUnitFinderUnitFound(Rack("Beta", "127.0.0.4")); // heard again
    backend.HandleUnitFinderUnitFound(Rack("Beta", "127.0.0.5")); // another rack of that name
    backend.HandleUnitFinderUnitFound(Rack("0 first", "127.0.0.6"));
    backend.HandleUnitFinderUnitFound(Rack("A surface", "127.0.0.7",
                                            QLatin1String(cRemoteConnectionManagerInterface::SURFACE_FIND_STRING)));
    EXPECT_EQ(Names(backend), (QStringList{"Custom", "0 first", "Beta", "Beta", "alpha"}));
    EXPECT_EQ(found.count(), 4);
    EXPECT_EQ(SelectedIndex(backend), 0);
    // A rack reported with a mapped address shows the plain one.
    backend.HandleUnitFinderUnitFound(Rack("Gamma", "::ffff:127.0.0.8"));
    EXPECT_EQ(backend.stageBoxNames()->at(4)->hostAddress(), "127.0.0.8");

    QSignalSpy lost(&backend, &cUnitUpdatePageBackend::StageBoxLost);
    backend.HandleUnitFinderUnitLost(Rack("Beta", "127.0.0.9")); // never listed
    EXPECT_EQ(lost.count(), 0);
    backend.HandleUnitFinderUnitLost(Rack("Beta", "127.0.0.4"));
    EXPECT_EQ(Names(backend), (QStringList{"Custom", "0 first", "Beta", "Gamma", "alpha"}));
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(UnitUpdatePageBackendTest, TheRememberedRackIsSelectedWhenReportedAndCustomWhenItGoes)
{
    QSettings().setValue(SETTINGS_LAST_CONNECTED_UNIT, "Stage Left");
    cUnitUpdatePageBackend backend;
    QSignalSpy moved(&backend, &cUnitUpdatePageBackend::selectedStageBoxIndexChanged);
    backend.HandleUnitFinderUnitFound(Rack("Other", "127.0.0.3"));
    EXPECT_EQ(SelectedIndex(backend), 0);
    backend.HandleUnitFinderUnitFound(Rack("Stage Left", "127.0.0.4"));
    EXPECT_EQ(SelectedIndex(backend), 2);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toInt(), 2);

    moved.clear();
    backend.HandleUnitFinderUnitLost(Rack("Stage Left", "127.0.0.4"));
    EXPECT_EQ(SelectedIndex(backend), 0);
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).toInt(), 0);

    // The user's choice replaces the remembered name; an index off the
    // list changes nothing.
    backend.userChangedSelectedUnit(1);
    EXPECT_EQ(SelectedIndex(backend), 1);
    backend.userChangedSelectedUnit(2);
    backend.userChangedSelectedUnit(-1);
    EXPECT_EQ(SelectedIndex(backend), 1);
    backend.HandleUnitFinderUnitFound(Rack("Stage Left", "127.0.0.4"));
    EXPECT_EQ(SelectedIndex(backend), 1);
}

// The application's unit finder, on loopback: the racks it already knows
// fill the list at once, the ones it hears later and loses follow.
TEST_F(UnitUpdatePageBackendTest, TheListFollowsTheApplicationsUnitFinder)
{
    cMultiUnitFinder finder(nullptr, sUnitDiscoveryNetwork::Loopback(0, 0));
    cMultiUnitFinder *previous = gMultiUnitFinder.exchange(&finder);
    finder.UnitSeen(Rack("Rack B", "127.0.0.4"));
    finder.UnitSeen(Rack("Rack A", "127.0.0.3"));
    finder.UnitSeen(
        Rack("A surface", "127.0.0.5", QLatin1String(cRemoteConnectionManagerInterface::SURFACE_FIND_STRING)));
    QSettings().setValue(SETTINGS_LAST_CONNECTED_UNIT, "Rack B");
    {
        cUnitUpdatePageBackend backend;
        EXPECT_EQ(Names(backend), (QStringList{"Custom", "Rack A", "Rack B"}));
        EXPECT_EQ(SelectedIndex(backend), 2);

        QSignalSpy found(&backend, &cUnitUpdatePageBackend::StageBoxFound);
        finder.UnitSeen(Rack("Rack AA", "127.0.0.6"));
        EXPECT_EQ(Names(backend), (QStringList{"Custom", "Rack A", "Rack AA", "Rack B"}));
        EXPECT_EQ(found.count(), 1);

        // Not heard again: every rack is lost after the finder's life count.
        QSignalSpy lost(&backend, &cUnitUpdatePageBackend::StageBoxLost);
        for (int tick = 0; tick <= cMultiUnitFinder::LIFE_COUNT; ++tick)
            finder.TimerFired();
        EXPECT_EQ(Names(backend), QStringList{"Custom"});
        EXPECT_EQ(SelectedIndex(backend), 0);
        EXPECT_EQ(lost.count(), 3);
    }
    gMultiUnitFinder.store(previous);
}

TEST_F(UnitUpdatePageBackendTest, ASelectionReportFromAnythingButAListEntryIsTracedAndIgnored)
{
    cUnitUpdatePageBackend backend;
    QObject stranger;
    QObject::connect(&stranger, &QObject::objectNameChanged, &backend, &cUnitUpdatePageBackend::SelectedUnitChanged);
    QSignalSpy names(&backend, &cUnitUpdatePageBackend::stageBoxNamesChanged);
    cTraceCollector traces;
    stranger.setObjectName("x");
    EXPECT_EQ(traces.Count("Unexpected Sender"), 1);
    EXPECT_EQ(names.count(), 0);
    EXPECT_EQ(SelectedIndex(backend), 0);
}

TEST_F(UnitUpdatePageBackendTest, AConnectionRequestNamesTheListedRackAndCarriesOnlyThePasswordsValue)
{
    cUnitUpdatePageBackend backend;
    backend.HandleUnitFinderUnitFound(Rack("Rack One", "::ffff:127.0.0.2"));
    backend.HandleUnitFinderUnitFound(Rack("Rack Two", "127.0.0.3"));
    QSignalSpy requests(&backend, &cUnitUpdatePageBackend::connectToStageBoxRequest);

    backend.updateRequested("127.0.0.3", "");
    EXPECT_EQ(backend.stageBoxFirmware()->currentVersion(), "Attempting to connect...");
    EXPECT_EQ(backend.stageBoxM4Firmware()->currentVersion(), "Attempting to connect...");
    EXPECT_TRUE(backend.updateActive());
    EXPECT_TRUE(backend.connectingToStageBox());
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toString(), "Rack Two");
    EXPECT_EQ(requests[0][1].toString(), "127.0.0.3");
    EXPECT_EQ(requests[0][2].value<ULONG>(), 1569401093u); // sixteen blanks

    struct sCase
    {
        QString mUnit;
        QString mHost;
        QString mAddress;
        bool mNullAddress;
    };
    const QString longName = QString(40, QChar(0xE9)); // 80 bytes of UTF-8
    const std::vector<sCase> cases = {
        {"127.0.0.9", "", "127.0.0.9", false},         // an address nobody listed
        {"Rack One", "Rack One", "127.0.0.2", false},  // a name: its address, unmapped
        {"Nobody", "Nobody", "", true},                // an unknown name: no address at all
        {longName, QString(31, QChar(0xE9)), "", true} // cut at a character, within 63 bytes
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mUnit.toStdString());
        requests.clear();
        backend.updateRequested(c.mUnit, "");
        ASSERT_EQ(requests.count(), 1);
        EXPECT_EQ(requests[0][0].toString(), c.mHost);
        EXPECT_EQ(requests[0][1].toString(), c.mAddress);
        EXPECT_EQ(requests[0][1].toString().isNull(), c.mNullAddress);
    }

    // Passwords: cut to 16 characters, blank-filled to 16, and the first 16
    // bytes of their UTF-8 taken, as the touch screen takes them for the
    // user's profile: a 16th byte that is half a character is kept as it
    // is, or the rack would refuse a password the touch screen logs in
    // with. Never traced.
    struct sPassword
    {
        QString mTyped;
        QByteArray mHashedAs;
    };
    const QString accents = QString(10, QChar(0xE9)); // 20 bytes
    const QByteArray eightAccents = QString(8, QChar(0xE9)).toUtf8();
    const QString oddCut = QString("a") + accents; // the 16th byte is half a character
    const QByteArray sevenAccentsAndAHalf = QString(7, QChar(0xE9)).toUtf8() + "\xC3";
    const std::vector<sPassword> passwords = {
        {"", "                "},
        {"rack admin", "rack admin      "},
        {"0123456789abcdefXYZ", "0123456789abcdef"},
        {accents, eightAccents},
        {QString(20, QChar(0xE9)), eightAccents},
        {oddCut, QByteArray("a") + sevenAccentsAndAHalf},
        {QString(15, QChar('a')) + QChar(0xE9), QByteArray(15, 'a') + "\xC3"},
        {QString(7, QChar(0xE9)) + "b", QString(7, QChar(0xE9)).toUtf8() + "b "},
    };
    for (const sPassword &p : passwords)
    {
        SCOPED_TRACE(p.mTyped.toStdString());
        requests.clear();
        cTraceCollector traces;
        backend.updateRequested("127.0.0.2", p.mTyped);
        ASSERT_EQ(requests.count(), 1);
        ASSERT_EQ(p.mHashedAs.size(), 16);
        EXPECT_EQ(requests[0][2].value<ULONG>(), cEncryption::EncryptPassword(p.mHashedAs.constData()));
        EXPECT_EQ(traces.Count("Password is too long"), 0);
        EXPECT_EQ(traces.Count(p.mTyped), 0);
    }
}

// The page may ask as soon as it exists: the worker's thread may not have
// started yet, and the request must still reach it.
TEST_F(UnitUpdatePageBackendTest, ARequestMadeRightAfterConstructionReachesTheWorker)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    cUpdaterEndpoint::SetMessagePort(closed.serverPort());
    closed.close();
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        SCOPED_TRACE(attempt);
        cUnitUpdatePageBackend backend;
        QSignalSpy notFound(&backend, &cUnitUpdatePageBackend::stageBoxNotFound);
        backend.updateRequested("127.0.0.1", "");
        EXPECT_TRUE(notFound.wait(WaitLimits::ConditionMs()));
        EXPECT_FALSE(backend.connectingToStageBox());
        EXPECT_FALSE(backend.updateActive());
    }
    cUpdaterEndpoint::RestoreDefaults();
}

TEST_F(UnitUpdatePageBackendTest, ARackIsOfferedAnUpdateOnlyFromVersionOnePointNine)
{
    struct sCase
    {
        int mMajor;
        int mMinor;
        bool mOffered;
    };
    for (const sCase &c : {sCase{1, 8, false}, sCase{0, 9, false}, sCase{-1, -1, false}, sCase{1, 9, true},
                           sCase{2, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << c.mMajor << "." << c.mMinor);
        cUnitUpdatePageBackend backend;
        backend.updateRequested("127.0.0.2", "");
        QSignalSpy tooOld(&backend, &cUnitUpdatePageBackend::belowMinimumFirmwareVersionWarning);
        backend.HandleFirmwareVersionChanged(c.mMajor, c.mMinor);
        backend.HandleStageBoxReadyForUpdate();
        EXPECT_TRUE(backend.stageBoxConnected());
        EXPECT_FALSE(backend.connectingToStageBox());
        EXPECT_EQ(backend.stageBoxFirmware()->updateState(), C::Ready);
        EXPECT_EQ(backend.stageBoxM4Firmware()->updateState(), C::Ready);
        EXPECT_EQ(tooOld.count(), c.mOffered ? 0 : 1);
        EXPECT_EQ(backend.ready(), c.mOffered);
        EXPECT_EQ(backend.canUpdate(), c.mOffered);
    }
}

TEST_F(UnitUpdatePageBackendTest, TheUpdateStatesSetTheRowsAndRaiseTheirWarnings)
{
    struct sCase
    {
        std::vector<eUpdateStates> mStates;
        C::eUpdateState mFirst;
        C::eUpdateState mSecond;
        const char *mSignal; // the one warning it raises, or none
    };
    const std::vector<sCase> cases = {
        {{UPDATE_STATE_UPLOADING}, C::Uploading, C::Uploading, nullptr},
        {{UPDATE_STATE_EXTRACTING}, C::Extracting, C::Extracting, nullptr},
        {{UPDATE_STATE_UPDATING}, C::Updating, C::Ready, nullptr},
        {{UPDATE_STATE_UPDATING_DSP}, C::UpdatedSuccessfully, C::Updating, nullptr},
        {{UPDATE_STATE_UPDATING_DSP, UPDATE_STATE_UPDATED_DSP}, C::UpdatedSuccessfully, C::UpdatedSuccessfully,
         nullptr},
        {{UPDATE_STATE_NEEDS_REBOOT}, C::UpdatedSuccessfully, C::UpdatedSuccessfully, "unitWillRebootWarning"},
        {{UPDATE_STATE_REBOOTING}, C::UpdatedSuccessfully, C::UpdatedSuccessfully, "unitWillRebootWarning"},
        {{UPDATE_STATE_EXTRACTING, UPDATE_STATE_FAILED}, C::FailedUpdate, C::FailedUpdate, "unitFirmwareupdateFailed"},
        {{UPDATE_STATE_REBOOTING, UPDATE_STATE_FAILED}, C::UpdatedSuccessfully, C::UpdatedSuccessfully,
         "unitFailedToReboot"},
        {{UPDATE_STATE_LOST_COMMS}, C::Ready, C::Ready, nullptr},
    };
    const std::vector<const char *> warnings = {"unitWillRebootWarning", "unitFirmwareupdateFailed",
                                                "unitFailedToReboot"};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mStates.back()) << " after " << c.mStates.size() - 1);
        cUnitUpdatePageBackend backend;
        backend.HandleFirmwareVersionChanged(1, 9);
        backend.HandleStageBoxReadyForUpdate();
        backend.startUpdate();
        for (size_t i = 0; i + 1 < c.mStates.size(); ++i)
            backend.SetUnitUpdateState(c.mStates[i]);
        std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
        for (const char *name : warnings)
            spies[name] = std::make_unique<QSignalSpy>(
                &backend, (QByteArray("2") + name + "()").constData()); // the SIGNAL() form
        QSignalSpy changed(&backend, &cUnitUpdatePageBackend::updateStateChanged);
        backend.SetUnitUpdateState(c.mStates.back());
        EXPECT_EQ(backend.stageBoxFirmware()->updateState(), c.mFirst);
        EXPECT_EQ(backend.stageBoxM4Firmware()->updateState(), c.mSecond);
        for (const char *name : warnings)
            EXPECT_EQ(spies[name]->count(), c.mSignal != nullptr && std::string(c.mSignal) == name ? 1 : 0) << name;
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(backend.updateState(), c.mStates.back());
        // The same state again changes nothing.
        backend.SetUnitUpdateState(c.mStates.back());
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(UnitUpdatePageBackendTest, TheEndOfAnUpdateSetsTheStatusAndASuccessReturnsThePageToIdle)
{
    cUnitUpdatePageBackend backend;
    backend.HandleFirmwareVersionChanged(1, 9);
    backend.HandleStageBoxReadyForUpdate();
    backend.startUpdate();
    EXPECT_EQ(backend.statusText(), "Firmware updating, please wait. Do not reboot or power off.");
    EXPECT_EQ(backend.GetUpdatePhase(), 1);
    backend.SetUnitUpdateState(UPDATE_STATE_FINISHED);
    EXPECT_EQ(backend.statusText(), "Completed");

    QSignalSpy success(&backend, &cUnitUpdatePageBackend::updateSuccess);
    QSignalSpy reset(&backend, &cUnitUpdatePageBackend::resetStageBoxQueryRequest);
    backend.HandleStageBoxUpdateComplete(true);
    EXPECT_EQ(success.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(backend.GetUpdatePhase(), 2);
    EXPECT_EQ(Flags(backend), std::vector<bool>(7, false));

    // A failure keeps its text, state 2 and the failed rows until a reset.
    backend.HandleFirmwareVersionChanged(1, 9);
    backend.HandleStageBoxReadyForUpdate();
    backend.startUpdate();
    backend.SetUnitUpdateState(UPDATE_STATE_UPDATING);
    QSignalSpy failed(&backend, &cUnitUpdatePageBackend::unitFirmwareupdateFailed);
    backend.HandleStageBoxUpdateComplete(false);
    EXPECT_EQ(backend.statusText(), "Firmware update failed. Your Kalix system needs to be restarted.");
    EXPECT_EQ(backend.updateState(), UPDATE_STATE_FAILED);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(backend.updateActive());
    EXPECT_EQ(backend.stageBoxFirmware()->updateState(), C::FailedUpdate);
    // Already failed: no second warning.
    backend.HandleStageBoxUpdateComplete(false);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(UnitUpdatePageBackendTest, AResetClearsTheFlagsAndRowsButKeepsStatusStateAndTarget)
{
    cUnitUpdatePageBackend backend;
    backend.HandleStageBoxNameChanged("Rack One");
    backend.HandleStageBoxIPAddressChanged("::ffff:127.0.0.2");
    EXPECT_EQ(backend.targetVodAzuvIPAddressString(), "127.0.0.2");
    backend.HandleFirmwareVersionChanged(1, 9);
    backend.HandleStageBoxReadyForUpdate();
    backend.stageBoxFirmware()->setCurrentVersion("V1.9A");
    backend.setCanManuallyReboot(true);
    backend.startUpdate();
    backend.SetUnitUpdateState(UPDATE_STATE_EXTRACTING);

    QSignalSpy reset(&backend, &cUnitUpdatePageBackend::resetStageBoxQueryRequest);
    backend.reset();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(Flags(backend), std::vector<bool>(7, false));
    for (const C *row : {backend.stageBoxFirmware(), backend.stageBoxM4Firmware()})
    {
        EXPECT_EQ(row->updateState(), C::NotConnected);
        EXPECT_TRUE(row->currentVersion().isEmpty());
    }
    EXPECT_EQ(backend.statusText(), "Firmware updating, please wait. Do not reboot or power off.");
    EXPECT_EQ(backend.updateState(), UPDATE_STATE_EXTRACTING);
    EXPECT_EQ(backend.targetVodAzuvString(), "Rack One");
    EXPECT_EQ(backend.targetVodAzuvIPAddressString(), "127.0.0.2");
    // What a connection request set is forgotten: a ready report now finds
    // version 0.0.
    QSignalSpy tooOld(&backend, &cUnitUpdatePageBackend::belowMinimumFirmwareVersionWarning);
    backend.HandleStageBoxReadyForUpdate();
    EXPECT_EQ(tooOld.count(), 1);
}

TEST_F(UnitUpdatePageBackendTest, ARowNotifiesEachChangeOnceWithItsDescriptionAfterItsState)
{
    C row("Row", nullptr);
    EXPECT_EQ(row.updateState(), C::NoFirmware);
    QStringList seen;
    QObject::connect(&row, &C::updateStateChanged, [&](C::eUpdateState s) { seen << QString("state %1").arg(s); });
    QObject::connect(&row, &C::updateStateDescriptionChanged, [&](QString text) { seen << text; });
    row.setUpdateState(C::Uploading);
    row.setUpdateState(C::Uploading);
    row.setUpdateState(C::Ready);
    EXPECT_EQ(seen, (QStringList{"state 4", "Uploading...", "state 2", ""}));

    QSignalSpy current(&row, &C::currentVersionChanged);
    row.setCurrentVersion("V1.9A");
    row.setCurrentVersion("V1.9A");
    EXPECT_EQ(current.count(), 1);

    // The page's own version texts notify even when unchanged.
    cUnitUpdatePageBackend backend;
    QSignalSpy firmware(&backend, &cUnitUpdatePageBackend::unitFirmwareVersionChanged);
    backend.SetUnitFirmwareVersion("V1.9A");
    backend.SetUnitFirmwareVersion("V1.9A");
    EXPECT_EQ(firmware.count(), 2);
    EXPECT_EQ(backend.unitFirmwareVersion(), "V1.9A");
}

} // namespace UnitUpdatePageBackendTest
