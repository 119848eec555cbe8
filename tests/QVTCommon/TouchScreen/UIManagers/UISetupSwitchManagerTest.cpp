#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <string>

namespace
{
// An application that, like the editor's, tells of a new windowed
// touch-screen size.
class cResizingApplication : public cApplicationBase
{
    Q_OBJECT
signals:
    void windowedTouchScreenSizeChanged();
};

// The manager linked to a stand-in of the surface's switch manager over a
// running core.
class UISetupSwitchManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mSurface.reset(new cListener(SurfaceObjectNames::SWITCH_MANAGER, 8));
        }
        mManager = MakeNetObject<cUISetupSwitchManager>("Un TouchScreen Setup Switch Manager");
        mManager->InitialEnquiryComplete();
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        mManager.reset();
        cSyscallPollLocker lock;
        mSurface.reset();
    }

    // The Setup switch pressed on the surface.
    bool Press() { return cCoreRunner::Post(mManager->GetHandle(), 0x1000, {1}, mSurface->GetHandle()); }
    std::vector<std::vector<UBYTE>> SentToSurface()
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &got : mSurface->Take())
            if (got.mMethod == 0x1000)
                sent.push_back(got.mPayload);
        return sent;
    }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mSurface;
    tNetObjectPtr<cUISetupSwitchManager> mManager;
};

TEST_F(UISetupSwitchManagerTest, APressIsAnnouncedUntilAModeTakesAccessThenRefused)
{
    QSignalSpy state(mManager.get(), &cUISetupSwitchManager::SetupSwitchState);
    ASSERT_TRUE(Press());
    ASSERT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return state.count() == 1;
    }));
    EXPECT_TRUE(state.takeFirst().at(0).toBool());

    // The south setup takes access: the switch goes off.
    ASSERT_TRUE(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH));
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.takeFirst().at(0).toBool());
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(SentToSurface(), (std::vector<std::vector<UBYTE>>{{0}}));

    // Another mode is refused; a press is answered "off" and not announced.
    EXPECT_FALSE(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST));
    EXPECT_EQ(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_SOUTH);
    ASSERT_TRUE(Press());
    ASSERT_TRUE(WaitFor([&] { return !mSurface->Received().empty(); }));
    EXPECT_EQ(SentToSurface(), (std::vector<std::vector<UBYTE>>{{0}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(state.count(), 0);

    // Only the holder gives access back.
    testing::internal::CaptureStdout();
    mManager->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CancelSetupAccess called for SetupMode: 4, but current mode is 3"), std::string::npos) << out;
    EXPECT_EQ(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_SOUTH);
    mManager->CancelSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH);
    EXPECT_EQ(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    EXPECT_TRUE(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU));
}

TEST_F(UISetupSwitchManagerTest, ExitAnySetupStateAsksOnlyAHolder)
{
    QSignalSpy exits(mManager.get(), &cUISetupSwitchManager::ExitSetupState);
    mManager->ExitAnySetupState();
    EXPECT_EQ(exits.count(), 0);
    ASSERT_TRUE(mManager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_EAST));
    mManager->ExitAnySetupState();
    EXPECT_EQ(exits.count(), 1);
    // Asking does not free access by itself.
    EXPECT_EQ(mManager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_EAST);
}

TEST_F(UISetupSwitchManagerTest, AnEmptySwitchMessageIsDroppedWithATrace)
{
    QSignalSpy state(mManager.get(), &cUISetupSwitchManager::SetupSwitchState);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(), {{"empty", 0x1000, {}}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(state.count(), 0);
}

// A switch byte other than 0 and 1 is a press, read by the shared
// conversion, which names the bad byte.
TEST_F(UISetupSwitchManagerTest, ASwitchByteAboveOneIsAPressAndNamedAsABadByte)
{
    cTraceCollector traces;
    QSignalSpy state(mManager.get(), &cUISetupSwitchManager::SetupSwitchState);
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1000, {2}, mSurface->GetHandle()));
    ASSERT_TRUE(WaitFor([&] {
        QCoreApplication::processEvents();
        return state.count() == 1;
    }));
    EXPECT_TRUE(state.takeFirst().at(0).toBool());
    EXPECT_EQ(traces.Count(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), 1);
}
} // namespace

// A manager made while the application is there follows its size news: a
// holder is asked to leave setup, and with no holder nothing is asked.
TEST(UISetupSwitchManagerApplication, ANewTouchScreenSizeAsksTheHolderToLeaveSetup)
{
    cCoreRunner core;
    cResizingApplication application;
    tNetObjectPtr<cUISetupSwitchManager> manager =
        MakeNetObject<cUISetupSwitchManager>("Un TouchScreen Setup Switch Manager");
    QSignalSpy exits(manager.get(), &cUISetupSwitchManager::ExitSetupState);
    emit application.windowedTouchScreenSizeChanged();
    EXPECT_EQ(exits.count(), 0);
    ASSERT_TRUE(manager->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_SOUTH));
    emit application.windowedTouchScreenSizeChanged();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(manager->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_SOUTH);
    manager.reset();
}

#include "UISetupSwitchManagerTest.moc"
