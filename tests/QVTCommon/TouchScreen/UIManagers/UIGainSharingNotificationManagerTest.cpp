// The gain-sharing warnings against a running core: a stand-in for a
// rack's Zorvane card object, linked by the real system builder, raises and
// clears its far-end flag and reports its gain-sharing setting; the
// manager follows per port and sends the user's answers back to the card.
#include "QVTCommon/TouchScreen/UIManagers/UIGainSharingNotificationManager.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/GainSharingNotificationProtocol.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTCommon/ZorvaneDriver.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <memory>
#include <vector>

namespace UIGainSharingNotificationManagerTestDetail
{
namespace G = GainSharingNotificationProtocol;
namespace Cards = OptionCardProtocol;
constexpr UBYTE ZORVANE = 17;
constexpr UBYTE OSTRENA = 25;
constexpr UBYTE WAVES_V3 = 18;
// Unit types as the manager takes them: 1 has three ports to watch, 4 has one.
constexpr int HV20 = 1;
constexpr int KHV20 = 4;
// Past the warning delay and the please-wait time, on a loaded machine.
constexpr int TIMED_LIMIT_MS = 30000;

// Object names number the ports from 1, while the manager and the fixture's helpers count them
// from 0. snprintf cuts a name that would not fit the buffer.
std::string PortName(const char *format, int port)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, port);
    return name;
}
std::string CardName(int port) { return PortName(Cards::ZORVANE_CARD_NAME, port); }

// A test first reports the card types to mCards, then calls Make, which builds the manager and
// waits for its links. Two ports have card objects, so the port helpers accept only 0 and 1.
class GainSharingManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The factory hands out null pointers, so no socket switch driver is made during these
        // tests; TearDown clears it again.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        cSyscallPollLocker lock;
        mRackDiscovery.reset(new cListener(Cards::RACK_DISCOVERY_NAME, 1));
        mSurfaceDiscovery.reset(new cListener(Cards::SURFACE_DISCOVERY_NAME, 1));
        mCards.reset(new cUIOptionCardManager);
        // The rack makes each Zorvane card's gain-sharing object and its
        // status object, which the slot's card model links to.
        for (int port = 1; port <= 2; ++port)
        {
            // The probe is given a pointer into this string, so the names are kept in a fixed
            // array that is declared before the probes and outlives them.
            mCardNames[size_t(port - 1)] = CardName(port);
            mCardObjects.emplace_back(
                new cProbe(mCardNames[size_t(port - 1)].c_str(), Cards::ZORVANE_CARD_PARAMETERS));
            mStatusObjects.emplace_back(new cListener(PortName(Cards::ZORVANE_STATUS_NAME, port).c_str(),
                                                      cZorvaneDriver::STATUS_NUMBER_OF_PARAMETERS));
        }
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            // The manager was made with a pointer to mCards and is linked to the card objects, so
            // it goes before both.
            mManager.reset();
            mCardObjects.clear();
            mStatusObjects.clear();
            mCards.reset();
            mRackDiscovery.reset();
            mSurfaceDiscovery.reset();
        }
        // Carries out deletions that Qt has put off, while the core still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mCore.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    // Kept out of SetUp because each test picks the rack model and reports its cards first. The
    // lock is released before Settle waits for the links.
    void Make(int unitType)
    {
        {
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cUIGainSharingNotificationManager>(std::string(), unitType, mCards.get());
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // The card object changes a parameter; the manager hears it on the GUI
    // thread.
    void CardChanges(int port, UWORD parameter, UBYTE value)
    {
        // Once the core has delivered the change, processEvents lets the manager take it in, so
        // its getters can be read straight after this call.
        mCardObjects[size_t(port)]->ChangeByte(parameter, value);
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    // What the card object received on a parameter, oldest first.
    std::vector<std::vector<UBYTE>> CardHeard(int port, UWORD parameter)
    {
        // Reads the record without emptying it, so answers from earlier steps in the same test are
        // still counted. Changes made through CardChanges are the card's own and do not appear
        // here.
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &r : mCardObjects[size_t(port)]->ReceivedWithMethod(parameter))
            heard.push_back(r.mPayload);
        return heard;
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRackDiscovery;
    std::unique_ptr<cListener> mSurfaceDiscovery;
    tNetObjectPtr<cUIOptionCardManager> mCards;
    std::array<std::string, 2> mCardNames;
    std::vector<std::unique_ptr<cProbe>> mCardObjects;
    std::vector<std::unique_ptr<cListener>> mStatusObjects;
    tNetObjectPtr<cUIGainSharingNotificationManager> mManager;
};

TEST(GainSharingPorts, TheRackModelGivesTheNumberOfPorts)
{
    // Types 1 to 3 and 7 have three ports and types 4 to 6 have one; 0 and the types from 8 up
    // that are listed have none.
    const std::vector<std::pair<int, int>> rows = {{0, 0}, {1, 3}, {2, 3}, {3, 3}, {4, 1}, {5, 1},
                                                   {6, 1}, {7, 3}, {8, 0}, {9, 0}, {12, 0}};
    for (const auto &row : rows)
        EXPECT_EQ(cUIGainSharingNotificationManager::PortsOfUnitType(row.first), row.second) << row.first;
}

TEST_F(GainSharingManagerTest, TheCardsFarEndFlagRaisesThePortsWarningAndShowsItLater)
{
    mCards->OptionCardIDReceived(0, ZORVANE);
    // A card with this id is linked in the same way as the one on port 0, while port 2, which
    // reports no card, stays unlinked.
    mCards->OptionCardIDReceived(1, OSTRENA);
    ASSERT_NO_FATAL_FAILURE(Make(HV20));
    EXPECT_STREQ(mManager->GetName(), "UI Gain Sharing Notification Manager");
    EXPECT_EQ(mManager->GetNumberOfPorts(), 3);
    EXPECT_TRUE(mManager->IsPortLinked(0));
    EXPECT_TRUE(mManager->IsPortLinked(1));
    EXPECT_FALSE(mManager->IsPortLinked(2));
    QSignalSpy shown(mManager.get(), &cUIGainSharingNotificationManager::ShowGainShareWarningSignal);

    ASSERT_NO_FATAL_FAILURE(CardChanges(1, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 1));
    // The flag is set as soon as the card reports it; the signal that shows the warning follows
    // after the delay.
    EXPECT_TRUE(mManager->GetShouldShowGainShareWarning(1));
    EXPECT_FALSE(mManager->GetShouldShowGainShareWarning(0));
    EXPECT_EQ(shown.count(), 0) << "not before its delay";
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return shown.count() == 1; }, TIMED_LIMIT_MS));
    // The signal carries the port counted from 0.
    EXPECT_EQ(shown.at(0).at(0).value<UBYTE>(), 1);

    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_GAIN_SHARING, 1));
    // Gain sharing is kept for each port separately, so port 0 does not affect port 1.
    EXPECT_TRUE(mManager->IsGainSharingEnabled(0));
    EXPECT_FALSE(mManager->IsGainSharingEnabled(1));
}

TEST_F(GainSharingManagerTest, AllowClearsTheCardsPromptAndDisableAlsoSwitchesGainSharingOff)
{
    mCards->OptionCardIDReceived(0, ZORVANE);
    mCards->OptionCardIDReceived(1, ZORVANE);
    ASSERT_NO_FATAL_FAILURE(Make(HV20));
    for (int port = 0; port < 2; ++port)
    {
        // Both ports get a warning and have gain sharing on, so the two possible answers can be
        // compared from the same starting point.
        ASSERT_NO_FATAL_FAILURE(CardChanges(port, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 1));
        ASSERT_NO_FATAL_FAILURE(CardChanges(port, Cards::ZORVANE_CARD_P_GAIN_SHARING, 1));
    }
    QSignalSpy closed(mManager.get(), &cUIGainSharingNotificationManager::CloseGainShareWarningSignal);
    QSignalSpy wait(mManager.get(), &cUIGainSharingNotificationManager::ShowPleaseWaitPopupSignal);
    QSignalSpy waitOver(mManager.get(), &cUIGainSharingNotificationManager::ClosePleaseWaitPopupSignal);

    mManager->UserAcknowledgedWarning(0);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return closed.count() == 1; }));
    EXPECT_FALSE(mManager->GetShouldShowGainShareWarning(0));
    // The answer reaches the card as one zero byte on the far-end parameter, which clears its
    // prompt.
    EXPECT_EQ(CardHeard(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_TRUE(CardHeard(0, Cards::ZORVANE_CARD_P_GAIN_SHARING).empty()) << "Allow keeps gain sharing on";
    EXPECT_TRUE(mManager->IsGainSharingEnabled(0));
    EXPECT_EQ(wait.count(), 1);

    // The please-wait time is running: the second answer does not start it
    // again.
    mManager->UserDisableGainSharing(1);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return closed.count() == 2; }));
    EXPECT_EQ(closed.at(1).at(0).value<UBYTE>(), 1);
    EXPECT_EQ(CardHeard(1, Cards::ZORVANE_CARD_P_FAR_END_SHARING), (std::vector<std::vector<UBYTE>>{{0}}));
    // Disable sends a zero on both parameters, where Allow sent one on the far-end parameter only.
    EXPECT_EQ(CardHeard(1, Cards::ZORVANE_CARD_P_GAIN_SHARING), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_FALSE(mManager->IsGainSharingEnabled(1));
    // Still the one signal from the first answer, since the please-wait time covers both ports.
    EXPECT_EQ(wait.count(), 1);
    EXPECT_TRUE(mManager->IsPleaseWaitRunning());
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return waitOver.count() == 1; }, TIMED_LIMIT_MS));
    EXPECT_FALSE(mManager->IsPleaseWaitRunning());

    // With gain sharing already off, Disable only clears the prompt.
    ASSERT_NO_FATAL_FAILURE(CardChanges(1, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 1));
    mManager->UserDisableGainSharing(1);
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return closed.count() == 3; }));
    // The one message is from the first Disable; the second did not repeat it.
    EXPECT_EQ(CardHeard(1, Cards::ZORVANE_CARD_P_GAIN_SHARING).size(), 1u);
}

TEST_F(GainSharingManagerTest, AnotherCardTypeUnlinksThePortAndAZorvaneCardLinksItAgain)
{
    mCards->OptionCardIDReceived(0, ZORVANE);
    ASSERT_NO_FATAL_FAILURE(Make(HV20));
    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 1));
    ASSERT_TRUE(mManager->GetShouldShowGainShareWarning(0));

    // A card id the manager does not link takes the port's link away while the card object itself
    // lives on.
    mCards->OptionCardIDReceived(0, WAVES_V3);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(mManager->IsPortLinked(0));
    // The card clears its flag, but the port no longer hears it.
    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 0));
    EXPECT_TRUE(mManager->GetShouldShowGainShareWarning(0)) << "the warning stays as last reported";
    mManager->UserAcknowledgedWarning(0);
    // Gives an answer time to arrive, so that the empty record below means it was not delivered.
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(CardHeard(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING).empty()) << "the answer no longer reaches it";

    mCards->OptionCardIDReceived(0, ZORVANE);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mManager->IsPortLinked(0));
    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 1));
    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_GAIN_SHARING, 1));
    // Gain sharing had not been reported in this test before, so reading true shows that the new
    // link carries values.
    EXPECT_TRUE(mManager->IsGainSharingEnabled(0));
}

TEST_F(GainSharingManagerTest, ACompactRackWatchesOnlyItsOnePortAndEmptyPayloadsAreTraced)
{
    mCards->OptionCardIDReceived(0, ZORVANE);
    // The second card is present and of the right type, so only the rack's single port keeps it
    // from being linked.
    mCards->OptionCardIDReceived(1, ZORVANE);
    ASSERT_NO_FATAL_FAILURE(Make(KHV20));
    EXPECT_EQ(mManager->GetNumberOfPorts(), 1);
    EXPECT_TRUE(mManager->IsPortLinked(0));
    EXPECT_FALSE(mManager->IsPortLinked(1));

    cTraceCollector traces;
    const UWORD handle = mManager->GetHandle();
    // Each port has its own warning parameter, so + 1 is port 1, which this rack does not have.
    // The message is ignored although its payload is valid.
    ASSERT_TRUE(cCoreRunner::Post(handle, G::P_WARNING + 1, {1}));
    ASSERT_TRUE(cCoreRunner::Post(handle, G::P_WARNING, {}));
    ASSERT_TRUE(cCoreRunner::Post(handle, G::P_GAIN_SHARING_ENABLED, {}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mManager->GetShouldShowGainShareWarning(1)) << "beyond the rack's ports";
    EXPECT_FALSE(mManager->GetShouldShowGainShareWarning(0));
    // One trace for each of the two empty payloads, and neither changes a flag.
    EXPECT_EQ(traces.Count("empty payload"), 2);
    // Answers for ports beyond the rack's one are dropped, so the second card hears nothing
    // although it exists.
    mManager->UserAcknowledgedWarning(1);
    mManager->UserDisableGainSharing(2);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(CardHeard(1, Cards::ZORVANE_CARD_P_FAR_END_SHARING).empty());
}

TEST_F(GainSharingManagerTest, AWarningClearedWithinTheDelayLeavesOnlyThePleaseWaitPanel)
{
    mCards->OptionCardIDReceived(0, ZORVANE);
    ASSERT_NO_FATAL_FAILURE(Make(HV20));
    QSignalSpy shown(mManager.get(), &cUIGainSharingNotificationManager::ShowGainShareWarningSignal);
    QSignalSpy wait(mManager.get(), &cUIGainSharingNotificationManager::ShowPleaseWaitPopupSignal);
    QSignalSpy waitOver(mManager.get(), &cUIGainSharingNotificationManager::ClosePleaseWaitPopupSignal);
    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 1));
    ASSERT_NO_FATAL_FAILURE(CardChanges(0, Cards::ZORVANE_CARD_P_FAR_END_SHARING, 0));
    // Clearing a warning starts the please-wait time even though the warning was never shown.
    EXPECT_EQ(wait.count(), 1);
    // The delayed show still comes, and finds nothing due.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return shown.count() == 1 && waitOver.count() == 1; },
                                            TIMED_LIMIT_MS));
    // The show signal alone does not mean a warning is due, so its receiver has to ask for this
    // flag.
    EXPECT_FALSE(mManager->GetShouldShowGainShareWarning(0));
}
} // namespace UIGainSharingNotificationManagerTestDetail
