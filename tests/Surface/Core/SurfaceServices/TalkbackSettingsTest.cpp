/*
 * Checks a stored on/off setting through its whole life: the default on fresh storage, changes by
 * message, and the value read back after a restart. Open builds the storage and then the settings
 * object on it, and Close takes them down, so calling one after the other on the same file acts as
 * a restart. A listener linked with a sync shows what the object sends out.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Surface/Core/SurfaceServices/TalkbackSettings.h"
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include <QTemporaryDir>

#include <memory>

namespace
{
// Links to objects these tests do not make would keep the builder busy
// for good: they are dropped once the objects under test are made.
void DropQueuedLinks()
{
    // The builder is reached under the lock, and it may not exist, hence the null check.
    cSyscallPollLocker lock;
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

std::vector<UBYTE> SyncedEntry(UWORD handle)
{
    // Ten bytes: the handle in bytes 2 and 3, high byte first, then destination and source method,
    // both 0x1000, and a final 1 that asks for a sync. Handle 0x0123 gives 0, 0, 0x01, 0x23, 0x10,
    // 0, 0x10, 0, 0, 1.
    return {0, 0, UBYTE(handle >> 8), UBYTE(handle), 0x10, 0x00, 0x10, 0x00, 0, 1};
}

class Talkback : public testing::Test
{
protected:
    void Open()
    {
        // The storage comes first because the settings object is built on a reference to it. The
        // path is the same each time, so a second Open finds what the first one stored.
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x1000, false, true);
        mSettings = MakeNetObject<cTalkbackSettings>(cTalkbackSettings::OBJECT_NAME, &mBoard.Board(), *mStorage);
        DropQueuedLinks();
    }
    void Close()
    {
        // Taken down in reverse order, the storage last. Resetting an empty pointer does nothing,
        // so TearDown may follow an explicit Close.
        cSyscallPollLocker lock;
        mListener.reset();
        mSettings.reset();
        mStorage.reset();
    }
    void TearDown() override { Close(); }
    cListener &Listen()
    {
        {
            cSyscallPollLocker lock;
            mListener = std::make_unique<cListener>("Talkback Test Listener", 1);
        }
        EXPECT_TRUE(cCoreRunner::Post(mSettings->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                      SyncedEntry(mListener->GetHandle())));
        return *mListener;
    }

    // Declared first, so it outlives the members below.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    cSwitchLEDBoardFixture mBoard{UNIT_TYPE_V4200};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cTalkbackSettings> mSettings;
    std::unique_ptr<cListener> mListener;
};

TEST_F(Talkback, FreshStorageLatchesAndANewListenerHearsIt)
{
    Open();
    EXPECT_TRUE(mSettings->IsLatching());
    cListener &listener = Listen();
    ASSERT_EQ(listener.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(listener.ReceivedWithMethod(0x1000).front().mPayload, std::vector<UBYTE>{1});
}

TEST_F(Talkback, AWrittenValueIsStoredPassedOnAndKeptAcrossARestart)
{
    Open();
    cListener &listener = Listen();
    listener.Clear();
    struct sCase
    {
        UBYTE mWritten;
        bool mLatching;
        size_t mTraceLines;
    };
    // A byte above 1 counts as true, traced, and goes on as it came.
    for (const sCase &c : {sCase{0, false, 0}, sCase{2, true, 1}, sCase{0, false, 0}})
    {
        testing::internal::CaptureStdout();
        // The last case writes 0 on purpose: fresh storage gives true, so a false after the
        // restart can come only from the stored value.
        ASSERT_TRUE(cCoreRunner::Post(mSettings->GetHandle(), 0x1000, {c.mWritten}));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), c.mTraceLines) << out;
        EXPECT_EQ(mSettings->IsLatching(), c.mLatching);
        ASSERT_FALSE(listener.ReceivedWithMethod(0x1000).empty());
        EXPECT_EQ(listener.ReceivedWithMethod(0x1000).back().mPayload, std::vector<UBYTE>{c.mWritten});
    }
    // Close destroys the listener, so the reference above must not be used from here on.
    Close();
    Open();
    EXPECT_FALSE(mSettings->IsLatching()) << "intact sentinels keep the stored flag";
}

TEST_F(Talkback, WithoutABoardTheFlagIsStillStoredAndTheMissingBoardTraced)
{
    // The lock is held for the whole body, as nothing is posted here. It is released before
    // TearDown, where Close takes it again.
    cSyscallPollLocker lock;
    mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x1000, false, true);
    testing::internal::CaptureStdout();
    mSettings = MakeNetObject<cTalkbackSettings>(cTalkbackSettings::OBJECT_NAME, nullptr, *mStorage);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("mSwitchLEDUSBDriver is NULL"), std::string::npos) << out;
    EXPECT_TRUE(mSettings->IsLatching());
}
} // namespace
