// The local rack as the application builds it: its store file, its
// identification first in the store, and a restart on the same file.
#include "RirizOdu/Core/Assembly/RackAssembly.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace RackAssemblyTestDetail
{
// Start and Stop may be called repeatedly within a test: the directory and the core runner outlive
// the rack, so a second Start finds the store file the first one left.
class cRackAssemblyTest : public testing::Test
{
protected:
    ~cRackAssemblyTest() override
    {
        Stop();
        mCore.reset();
    }

    void Start()
    {
        // The old rack must be gone first; assigning to mRack alone would build the new one on the
        // same file before destroying the old.
        Stop();
        testing::internal::CaptureStdout();
        cSyscallPollLocker lock;
        QDir(mDir.path()).mkpath("UserProfiles");
        sRackAssemblyPaths paths;
        paths.mStorageFile = StorePath();
        paths.mUserProfilesFolder = mDir.path() + "/UserProfiles/";
        mRack = std::make_unique<cRackAssembly>(paths);
        // Ends the capture begun above and drops the text; a capture left open would make the next
        // CaptureStdout fail.
        testing::internal::GetCapturedStdout();
    }
    void Stop()
    {
        cSyscallPollLocker lock;
        mRack.reset();
    }
    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cRackAssembly> mRack;
};
} // namespace RackAssemblyTestDetail

using namespace RackAssemblyTestDetail;

TEST_F(cRackAssemblyTest, BuildsTheIdentificationFirstInTheStoreAndKeepsItsConfigurationAcrossARestart)
{
    Start();
    ASSERT_NE(mRack->GetIdentification(), nullptr);
    ASSERT_NE(mRack->GetUserProfileManager(), nullptr);
    EXPECT_EQ(mRack->GetBootStatus(), 0);
    EXPECT_EQ(gZKIdentification, mRack->GetIdentification());
    EXPECT_EQ(QFile(StorePath()).size(), cNonVolatileStorageManager::RACK_STORE_SIZE);
    {
        // The block closes the file again before the rack is restarted on it.
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray start = file.read(2);
        UWORD sentinel = 0;
        memcpy(&sentinel, start.constData(), 2);
        EXPECT_EQ(sentinel, cZKIdentification::SENTINEL_BEGINNING);
    }

    sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
    configuration.mNumberOfMonoGroups = 6;
    configuration.mNumberOfStereoGroups = 2;
    {
        // Held for this call only, so it is released before Stop takes its own lock.
        cSyscallPollLocker lock;
        ASSERT_TRUE(mRack->GetIdentification()->SetMixerConfiguration(configuration));
    }
    Stop();
    // The global follows the rack's lifetime: set while it stands, null once it is destroyed.
    EXPECT_EQ(gZKIdentification, nullptr);
    Start();
    cSyscallPollLocker lock;
    EXPECT_EQ(mRack->GetIdentification()->GetMixerConfiguration(), configuration);
}
