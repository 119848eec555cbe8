// The AES XLR card's status object: its stored sample rate and converter
// bypasses, what a restore tells, the scene safe, and a restart.
#include "QVTCommon/PortBPlusAesXlr.h"

#include "OptionCardFixture.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <gtest/gtest.h>

namespace PortBPlusAesXlrTestDetail
{
using namespace OptionCardProtocol;

// The status these cases compare has five bytes: version 1, the sample rate, and one bypass for
// each of the three converters. A fresh store gives {1, 3, 0, 0, 0}, that is rate 3 with no bypass
// set.
class PortBPlusAesXlrTest : public cOptionCardTest
{
protected:
    // Index 1 makes the object's name end in 02. The values live in the fixture's store, so a
    // second driver created after OpenStore(false) finds what the first one left.
    cPortBPlusAESXLRNetObject *Create(cPortBPlusAesXlr &driver)
    {
        cSyscallPollLocker lock;
        driver.CreateNetObjects(*mStorage, 1, nullptr);
        return static_cast<cPortBPlusAESXLRNetObject *>(driver.GetNetObject());
    }
    void ListenToAll(cNetObject *object)
    {
        // Listen also takes away what a new listener is sent at once, so Heard starts out empty
        // after this loop.
        for (UWORD p = AES_CARD_P_SAMPLE_RATE; p < AES_CARD_P_SAMPLE_RATE + AES_CARD_PARAMETERS; ++p)
            Listen(object, p);
    }
};
} // namespace PortBPlusAesXlrTestDetail

using namespace PortBPlusAesXlrTestDetail;

TEST_F(PortBPlusAesXlrTest, ARestoreTellsOnlyWhatChanged)
{
    cPortBPlusAesXlr driver(nullptr, 81, 10);
    cPortBPlusAESXLRNetObject *object = Create(driver);
    EXPECT_STREQ(object->GetName(), "Port B Plus AES Option Card, 02");
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 3, 0, 0, 0}));
    ListenToAll(object);
    // Against the defaults the rate goes from 3 to 2 and the first bypass from 0 to 1. The other
    // two bypasses stay at 0 and so are not told.
    Send(object, M_ALL_SET_CURRENT_STORE, {1, 2, 1, 0, 0});
    using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
    EXPECT_EQ(Heard(), (tHeard{{AES_CARD_P_SAMPLE_RATE, {2}}, {AES_CARD_P_FIRST_SRC_BYPASS, {1}}}));
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 2, 1, 0, 0}));
    // Taking the values also leaves them marked to be written to the card.
    EXPECT_TRUE(object->IsCardUpdatePending());
}

TEST_F(PortBPlusAesXlrTest, TheSceneSafeWrongVersionsAndShortStatusesKeepTheValues)
{
    cPortBPlusAesXlr driver(nullptr, 81, 10);
    cPortBPlusAESXLRNetObject *object = Create(driver);
    ListenToAll(object);
    driver.SetRecallFilter(true);
    // With the recall filter on, the conditional restore is dropped without touching a value. The
    // plain restores that follow are not held back by the filter, so they have to fail on their
    // own faults.
    Send(object, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1, 1, 1});
    cTraceCollector traces;
    Send(object, M_ALL_SET_CURRENT_STORE, {2, 0, 1, 1, 1});
    EXPECT_EQ(traces.Count("Mismatched version numbers"), 1);
    // Four bytes instead of five: the restore is refused whole, although the rate and two bypasses
    // could have been read from it.
    Send(object, M_ALL_SET_CURRENT_STORE, {1, 0, 1, 1});
    Send(object, AES_CARD_P_SAMPLE_RATE, {});
    // One check for all four messages above: not one of them may have told a listener anything.
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 3, 0, 0, 0}));
    EXPECT_FALSE(object->IsChanged());

    driver.SetRecallFilter(false);
    // The very message that the filter held back is now taken, which shows that its content was
    // not the reason before.
    Send(object, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1, 1, 1});
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 0, 1, 1, 1}));
}

TEST_F(PortBPlusAesXlrTest, ARestoreWithAnUnknownRateStillSetsTheBypasses)
{
    cPortBPlusAesXlr driver(nullptr, 81, 10);
    cPortBPlusAESXLRNetObject *object = Create(driver);
    ListenToAll(object);
    cTraceCollector traces;
    // Rate 4 is refused and the stored 3 stays, but the bypasses of the same message are still
    // applied. The first is 0 already, so only the second and third are told.
    Send(object, M_ALL_SET_CURRENT_STORE, {1, 4, 0, 1, 1});
    EXPECT_EQ(traces.Count("sample rate 4 refused"), 1);
    using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
    EXPECT_EQ(Heard(), (tHeard{{UWORD(AES_CARD_P_FIRST_SRC_BYPASS + 1), {1}},
                               {UWORD(AES_CARD_P_FIRST_SRC_BYPASS + 2), {1}}}));
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 3, 0, 1, 1}));
    // The two bypasses that were taken count as a change even though the rate was refused.
    EXPECT_TRUE(object->IsChanged());
}

TEST_F(PortBPlusAesXlrTest, APeersSettingIsRelayedTrackedAndKeptOverARestart)
{
    {
        cPortBPlusAesXlr driver(nullptr, 81, 10);
        cPortBPlusAESXLRNetObject *object = Create(driver);
        ListenToAll(object);
        // Changes are counted from here on, so the first request for an update finds none.
        Send(object, M_CURRENT_STORE_TRACKING_CHANGES, {1});
        mListener->Take();
        // Posted with the listener's handle as sender because the answer goes back to the sender;
        // Send gives 0 there, and the reply would not be heard.
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), mListener->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
        Drain();
        auto nothingChanged = mListener->Take();
        ASSERT_EQ(nothingChanged.size(), 1u);
        EXPECT_EQ(nothingChanged[0].mMethod, M_REPLY_FAIL);
        EXPECT_TRUE(nothingChanged[0].mPayload.empty());

        Send(object, UWORD(AES_CARD_P_FIRST_SRC_BYPASS + 2), {1});
        using tHeard = std::vector<std::pair<UWORD, std::vector<UBYTE>>>;
        EXPECT_EQ(Heard(), (tHeard{{UWORD(AES_CARD_P_FIRST_SRC_BYPASS + 2), {1}}}));
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), mListener->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
        Drain();
        auto changed = mListener->Take();
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0].mMethod, M_REPLY_OK);
        // The update carries the whole status, not just the bypass that changed.
        EXPECT_EQ(changed[0].mPayload, (std::vector<UBYTE>{1, 3, 0, 0, 1}));
    }
    // The block above has already destroyed the first driver, so nothing still uses the old store
    // when it is replaced. Passing false keeps the written bytes.
    OpenStore(false);
    cPortBPlusAesXlr driver(nullptr, 81, 10);
    cPortBPlusAESXLRNetObject *object = Create(driver);
    EXPECT_EQ(Status(object), (std::vector<UBYTE>{1, 3, 0, 0, 1}));
    // The restored bypass is also what a new listener is told on joining.
    EXPECT_EQ(Listen(object, UWORD(AES_CARD_P_FIRST_SRC_BYPASS + 2)).at(0).mPayload, (std::vector<UBYTE>{1}));
}
