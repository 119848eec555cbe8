// The Libraries switch relay on a running core, linked to a stand-in of
// the surface's Libraries switch and watched by a library popup's control.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
// Puts the relay between two listeners, so each test can see separately what goes back to the
// switch and what is passed on to the popup.
class LibraryFormIntermediateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The inner scope drops the lock before the core is asked to settle.
            cSyscallPollLocker lock;
            mSwitch = std::make_unique<cListener>(SurfaceObjectNames::LIBRARIES_SWITCH, 1);
            mIntermediate = std::make_unique<cLibraryFormIntermediate>();
            mPopup = std::make_unique<cListener>("Library Popup Control", 1);
            // Makes the popup a listener of the relay's 0x1000, the parameter on which presses
            // also arrive.
            RequestParameterLink(mIntermediate->GetName(), 0x1000, mPopup->GetName(), 0x1000, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Destroys the objects under the lock, in reverse order of their making, while mCore is still
    // alive.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mPopup.reset();
        mIntermediate.reset();
        mSwitch.reset();
    }

    // The payloads the switch was sent on 0x1000.
    std::vector<std::vector<UBYTE>> SwitchSent()
    {
        // Take empties the listener, so each call returns only what came since the last one;
        // messages on other methods are discarded with it.
        std::vector<std::vector<UBYTE>> sent;
        for (const sReceived &got : mSwitch->Take())
            if (got.mMethod == 0x1000)
                sent.push_back(got.mPayload);
        return sent;
    }
    // Posts to the relay with the switch's handle as sender, as if the switch itself had changed
    // to `state`.
    bool Press(UBYTE state)
    {
        return cCoreRunner::Post(mIntermediate->GetHandle(), 0x1000, {state}, mSwitch->GetHandle());
    }

    // Declared first and so destroyed last, after the objects that run on it.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mSwitch;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
    std::unique_ptr<cListener> mPopup;
};

TEST_F(LibraryFormIntermediateTest, OnlyProcessingAndUnifiedScreensEnableTheSwitchAndLightIt)
{
    EXPECT_TRUE(mIntermediate->IsDisabled());
    EXPECT_TRUE(mSwitch->mSyncs.empty()) << "linked without sync";
    // The settings screen's request is ignored whole: the relay stays disabled and no LED value
    // goes out, although the last argument asks for one.
    mIntermediate->SetLibrarySwitchDisabled(TOUCHSCREEN_SETTINGS, false, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mIntermediate->IsDisabled());
    EXPECT_TRUE(SwitchSent().empty());

    // The second argument enables the relay and the third is the LED value: true reaches the
    // switch as {1}.
    mIntermediate->SetLibrarySwitchDisabled(TOUCHSCREEN_PROCESSING, false, true);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(mIntermediate->IsDisabled());
    EXPECT_EQ(SwitchSent(), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(mPopup->Take().size(), 1u);

    // The LED value is independent of enabling: the switch is sent {0}, yet the relay stays
    // enabled.
    mIntermediate->SetLibrarySwitchDisabled(TOUCHSCREEN_UNIFIED, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(mIntermediate->IsDisabled());
    EXPECT_EQ(SwitchSent(), (std::vector<std::vector<UBYTE>>{{0}}));
}

// The relay answers the pressed state 1 with 0 and reports false, not the state it received; the
// help signal stays silent.
TEST_F(LibraryFormIntermediateTest, APressWhileDisabledTurnsTheSwitchStraightOff)
{
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy help(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    ASSERT_TRUE(Press(1));
    EXPECT_EQ(SwitchSent(), (std::vector<std::vector<UBYTE>>{{0}}));
    ASSERT_EQ(status.count(), 1);
    EXPECT_FALSE(status.at(0).at(0).toBool());
    EXPECT_EQ(help.count(), 0);
}

TEST_F(LibraryFormIntermediateTest, APressWhileEnabledReachesThePopupsButNotTheSwitch)
{
    mIntermediate->SetLibrarySwitchDisabled(TOUCHSCREEN_PROCESSING, false, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Discards what enabling sent to both listeners, so that the checks below see only the effects
    // of the press.
    SwitchSent();
    mPopup->Take();
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    QSignalSpy help(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchToCloseHelp);
    ASSERT_TRUE(Press(1));
    ASSERT_EQ(status.count(), 1);
    EXPECT_TRUE(status.at(0).at(0).toBool());
    ASSERT_EQ(help.count(), 1);
    EXPECT_TRUE(help.at(0).at(0).toBool());
    EXPECT_TRUE(SwitchSent().empty());
    const std::vector<sReceived> popup = mPopup->Take();
    // Fatal, because the next line indexes the first message.
    ASSERT_EQ(popup.size(), 1u);
    EXPECT_EQ(popup[0].mPayload, std::vector<UBYTE>{1});

    // A popup that closes turns the LED off.
    mIntermediate->SetLibrarySwitchOff(true);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(SwitchSent(), (std::vector<std::vector<UBYTE>>{{0}}));
}

// Covers both methods the relay is sent here, 0x1000 and 0x1002. The callback checks that the
// switch got nothing, and the spy spans both messages. The macro ends the test if the helper fails
// fatally, which by itself would only leave the helper.
TEST_F(LibraryFormIntermediateTest, EmptyMessagesAreDroppedWithOneTrace)
{
    QSignalSpy status(mIntermediate.get(), &cLibraryFormIntermediate::LibrarySwitchStatusChanged);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mIntermediate->GetHandle(), {{"empty switch state", 0x1000, {}}, {"empty request", 0x1002, {}}},
        [&] { EXPECT_TRUE(SwitchSent().empty()); }));
    EXPECT_EQ(status.count(), 0);
}
} // namespace
