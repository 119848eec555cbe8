// One slot's socket-type client on a running core: what it takes from a
// message, what it refuses, and what a listener linked to it hears.
#include "QVTCommon/TouchScreen/UIManagers/PortBSocketTypeClient.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/PortBSocketTypeProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

namespace
{
namespace P = PortBSocketTypeProtocol;

// The names are how RequestParameterLink finds both ends of the link, so they must match what
// SetUp registers.
constexpr char CLIENT_NAME[] = "Test Socket Type Client";
constexpr char LISTENER_NAME[] = "Test Socket Type Listener";

class PortBSocketTypeClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both objects are made under the poll lock, because the core is already running when
        // SetUp starts.
        cSyscallPollLocker lock;
        mClient = MakeNetObject<cPortBSocketTypeClient>(CLIENT_NAME, UBYTE(2));
        mListener = std::make_unique<cListener>(LISTENER_NAME, 2);
    }
    void TearDown() override
    {
        {
            // The inner scope gives the lock back before the client is reset. The core goes last,
            // since the client and the listener both live on it.
            cSyscallPollLocker lock;
            mListener.reset();
        }
        mClient.reset();
        mCore.reset();
    }
    static bool Until(const std::function<bool()> &condition)
    {
        // Each check first runs the Qt event loop, because the client's signals reach this thread
        // only when its events are processed.
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    tNetObjectPtr<cPortBSocketTypeClient> mClient;
    std::unique_ptr<cListener> mListener;
};

TEST_F(PortBSocketTypeClientTest, HoldsEachTypeOnTheGUIThreadAndTellsItsListeners)
{
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(RequestParameterLink(CLIENT_NAME, P::P_FIRST_CHANNEL + 5, LISTENER_NAME, PARAMETER_BASE, true,
                                         false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // The size is asserted before the index below, so a missing answer ends the test instead of
    // reading past an empty list.
    ASSERT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << "no answer at the link";
    EXPECT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE)[0].mPayload, std::vector<UBYTE>{0});

    // The spy starts after the link's answer, so its count covers only the message posted next.
    QSignalSpy changed(mClient.get(), &cPortBSocketTypeClient::InputSocketTypeChanged);
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), P::P_FIRST_CHANNEL + 5, {P::TYPE_ANALOGUE}));
    ASSERT_TRUE(Until([&] { return changed.count() == 1; }));
    EXPECT_EQ(changed[0][0].toInt(), 2) << "the client's slot";
    EXPECT_EQ(changed[0][1].toInt(), 5);
    EXPECT_EQ(changed[0][2].toInt(), int(P::TYPE_ANALOGUE));
    EXPECT_EQ(mClient->GetInputSocketType(5), P::TYPE_ANALOGUE);
    // The listener's log is not cleared: entry 0 is the answer to the link, entry 1 the change.
    ASSERT_TRUE(Until([&] { return mListener->ReceivedWithMethod(PARAMETER_BASE).size() == 2; }));
    EXPECT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE)[1].mPayload, std::vector<UBYTE>{P::TYPE_ANALOGUE});
    // Channel 4 got no message and 200 is far from the channel used here; both read as TYPE_NONE.
    EXPECT_EQ(mClient->GetInputSocketType(4), P::TYPE_NONE);
    EXPECT_EQ(mClient->GetInputSocketType(200), P::TYPE_NONE);
}

TEST_F(PortBSocketTypeClientTest, AnEmptyTypeIsRefusedWithOneTraceAndChangesNothing)
{
    QSignalSpy changed(mClient.get(), &cPortBSocketTypeClient::InputSocketTypeChanged);
    // A fatal assertion inside the helper only returns from the helper; this wrapper makes it end
    // the test too. The events are run before the count, so that a queued signal could not slip by
    // unseen.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mClient->GetHandle(), {{"empty type", UWORD(P::P_FIRST_CHANNEL + 5), {}}}, [&] {
            QCoreApplication::processEvents();
            EXPECT_EQ(changed.count(), 0);
            EXPECT_EQ(mClient->GetInputSocketType(5), P::TYPE_NONE);
        }));
}
} // namespace
