// The USB drive folder and its presence marker, polled in real folders.
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"

#include "Constants/SettingsKeys.h"
#include "Support/CoreHarness.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/QT/TraceRecorder.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "SettingsSandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace
{
// Watches one manager from two sides: the spy records its Qt signal, and the listener gets the
// presence byte over a parameter link. Each test calls MakeManager itself, so it can prepare
// settings and files first. The members are declared so that the settings sandbox and the
// temporary folder outlive the manager.
class cUSBHotPlugTest : public testing::Test
{
protected:
    ~cUSBHotPlugTest() override
    {
        {
            // The manager and listener go under the poll lock while the core still exists. The
            // inner scope gives the lock back before the core itself is torn down.
            cSyscallPollLocker lock;
            mManager.reset();
            mListener.reset();
        }
        mCore.reset();
    }

    void MakeManager()
    {
        cSyscallPollLocker lock;
        mManager.reset(new cUSBHotPlugFileManager);
        // Polling every 30 ms leaves room for many polls within the 3000 ms that WaitForSignals
        // allows.
        mManager->SetPollIntervalMs(30);
        mSpy.reset(new QSignalSpy(mManager.get(), &cUSBHotPlugFileManager::USBHotplugChanged));
    }

    // A listener linked to the presence, brought up to date at once.
    void LinkListener()
    {
        {
            cSyscallPollLocker lock;
            mListener.reset(new cListener("USB Listener", 1));
            sParameterLinkingCommand command;
            command.SetSourcePath(LibraryFileManagerProtocol::USB_HOTPLUG_FILE_MANAGER);
            command.SetDestinationPath("USB Listener");
            command.mSourceParam = 0x1000;
            command.mDestParam = 0x1000;
            // Asks for the current value when the link is made, which is why a new listener gets a
            // presence byte before anything changes.
            command.mSync = 1;
            gSystemBuilder->AddLinkCommandToList(command, false);
        }
        // Runs after the lock's scope has ended. A failed assertion leaves only this helper, and
        // the calling test carries on.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // The presence bytes the listener has received since the last call.
    std::vector<int> Received()
    {
        // Messages still under way have to arrive before Take empties the listener, or they would
        // turn up in the next call's result.
        cCoreRunner::Settle();
        std::vector<int> values;
        for (const sReceived &received : mListener->Take())
            if (received.mMethod == 0x1000 && received.mPayload.size() == 1)
                values.push_back(received.mPayload[0]);
        return values;
    }

    // Clears the spy as well, so a following WaitForSignals(1) waits for a new announcement and
    // isn't satisfied by an old one.
    std::vector<bool> Signals()
    {
        std::vector<bool> values;
        for (const QList<QVariant> &arguments : *mSpy)
            values.push_back(arguments.at(0).toBool());
        mSpy->clear();
        return values;
    }

    // Runs the event loop while waiting, and returns false if the count isn't reached in 3000 ms.
    bool WaitForSignals(int count) { return QTest::qWaitFor([&] { return mSpy->count() >= count; }, 3000); }

    QString Path(const QString &relative) const { return mTemp.path() + QLatin1Char('/') + relative; }

    cSettingsSandbox mSettings;
    QTemporaryDir mTemp;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cUSBHotPlugFileManager> mManager;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<QSignalSpy> mSpy;
};
} // namespace

TEST_F(cUSBHotPlugTest, WithoutSettingTheDataFolderDefaultsAreWatched)
{
    MakeManager();
    EXPECT_EQ(mManager->GetMarkerPath(), cFileLocations::USBHotplugFilePath());
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), cFileLocations::USBDriveDirectory());
}

TEST_F(cUSBHotPlugTest, SettingFolderIsBothMarkerAndDriveAndIsAnnouncedOnTheFirstPoll)
{
    ASSERT_TRUE(QDir().mkpath(Path("Stick")));
    // Stored as a file URL and before the manager is made, since the paths are checked right after
    // construction. The manager turns it into a local path, with a closing slash for the drive
    // folder and none for the marker.
    cSettingsSandbox::Set(SETTINGS_USBDRIVE.toLatin1().constData(), QUrl::fromLocalFile(Path("Stick")));
    MakeManager();
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), Path("Stick/"));
    EXPECT_EQ(mManager->GetMarkerPath(), Path("Stick"));
    ASSERT_TRUE(WaitForSignals(1));
    EXPECT_EQ(Signals(), std::vector<bool>({true}));
    EXPECT_TRUE(mManager->IsUSBPresent());
}

TEST_F(cUSBHotPlugTest, MarkerComingAndGoingIsAnnouncedToScreensAndLinks)
{
    MakeManager();
    mManager->SetUSBFileLocations(Path("usbpresent"), Path("USB"));
    // The closing slash is added when it is missing; a folder given as "USB/" in a later test
    // doesn't get a second one.
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), Path("USB/"));
    LinkListener();
    EXPECT_EQ(Received(), std::vector<int>({0})) << "a new link gets the presence at once";

    QFile marker(Path("usbpresent"));
    // Opening for writing creates an empty file. Its existence alone counts as presence, not its
    // contents.
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_TRUE(WaitForSignals(1));
    // The first announcement is the arrival: an absent drive was never
    // announced on its own before it.
    EXPECT_EQ(Signals(), std::vector<bool>({true}));
    EXPECT_EQ(Received(), std::vector<int>({1}));

    ASSERT_TRUE(QFile::remove(Path("usbpresent")));
    ASSERT_TRUE(WaitForSignals(1));
    EXPECT_EQ(Signals(), std::vector<bool>({false}));
    EXPECT_EQ(Received(), std::vector<int>({0}));
}

TEST_F(cUSBHotPlugTest, ClearingAnnouncesAbsenceAtOnceAndSettingAgainRestartsPolling)
{
    QFile marker(Path("usbpresent"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    MakeManager();
    mManager->SetUSBFileLocations(QString(), QString());
    // Read without waiting, so the signal has to be sent within the call and not by a later poll.
    EXPECT_EQ(Signals(), std::vector<bool>({false})) << "announced even when already absent";
    EXPECT_TRUE(mManager->GetUSBDriveDirectory().isEmpty());

    mManager->SetUSBFileLocations(Path("usbpresent"), Path("USB/"));
    ASSERT_TRUE(WaitForSignals(1));
    // Nothing was announced while cleared: the next announcement is the drive.
    EXPECT_EQ(Signals(), std::vector<bool>({true}));
    EXPECT_EQ(mManager->GetUSBDriveDirectory(), Path("USB/"));

    // The marker file still exists, so this absence comes from the call itself and not from a
    // poll.
    mManager->DisconnectUSB();
    EXPECT_EQ(Signals(), std::vector<bool>({false}));
    EXPECT_FALSE(mManager->IsUSBPresent());
}

TEST_F(cUSBHotPlugTest, MovingAwayFromAPresentDriveAnnouncesAbsenceAtOnce)
{
    QFile marker(Path("usbpresent"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    MakeManager();
    mManager->SetUSBFileLocations(Path("usbpresent"), Path("USB"));
    LinkListener();
    ASSERT_TRUE(WaitForSignals(1));
    // Empties both records of the arrival, so that what follows holds only the effects of moving
    // away.
    Signals();
    Received();

    // The new place doesn't exist yet. Because the old drive was present, false goes out to both
    // the signal and the link before any poll runs.
    mManager->SetUSBFileLocations(Path("NoSuchStick"), Path("NoSuchStick"));
    EXPECT_EQ(Signals(), std::vector<bool>({false}));
    EXPECT_EQ(Received(), std::vector<int>({0}));
    // The absence is not announced again: the next announcement is the new
    // drive arriving.
    ASSERT_TRUE(QDir().mkpath(Path("NoSuchStick")));
    ASSERT_TRUE(WaitForSignals(1));
    EXPECT_EQ(Signals(), std::vector<bool>({true}));
}

TEST_F(cUSBHotPlugTest, LinkToAnotherParameterIsRefused)
{
    MakeManager();
    LinkListener();
    // Drops the presence byte that came with the link, so the empty result at the end speaks only
    // for the refused request.
    Received();
    cTraceRecorder traces;
    {
        cSyscallPollLocker lock;
        // Calls the manager directly with parameter 0x1001 in place of the 0x1000 that
        // LinkListener uses. The request is traced and the listener is sent nothing.
        mManager->UpdateNewObject(0, mListener->GetHandle(), 0x1001, 0x1001);
    }
    EXPECT_EQ(traces.Count("Method undefined at this level"), 1);
    EXPECT_TRUE(Received().empty());
}
