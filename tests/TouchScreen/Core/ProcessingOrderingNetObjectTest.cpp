// The touch screen's processing ordering object on a running core, linked
// as the processing form links it: both ways with the selected channel's
// ordering select object and outwards to every input's select object.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Core/ProcessingOrderingNetObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
// Gives each test its own core, an ordering object and two input listeners. The selected channel
// is left to SelectChannel, so that a test can also run without one.
class ProcessingOrderingNetObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mOrdering = MakeNetObject<cProcessingOrderingNetObject>();
        for (const char *name : {"Input 1 Processing Ordering Select", "Input 2 Processing Ordering Select"})
        {
            mInputs.push_back(std::make_unique<cListener>(name, 1));
            // Changes leave the ordering object as 0x1001 and arrive at an input as 0x1000. The
            // selected channel's link uses 0x1000 at both ends.
            RequestParameterLink(mOrdering->GetName(), 0x1001, name, 0x1000, false, false);
        }
    }
    void SelectChannel()
    {
        {
            cSyscallPollLocker lock;
            mSelected = std::make_unique<cListener>("Selected Processing Ordering Select", 1);
            RequestParameterLink(mSelected->GetName(), 0x1000, mOrdering->GetName(), 0x1000, true, true);
        }
        // A failed ASSERT returns from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The lock's scope has closed before this wait.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mSelected.reset();
        mInputs.clear();
        mOrdering.reset();
    }

    // Runs the Qt event loop while waiting, so that queued signals are delivered. It accepts more
    // than the wanted count, so a test that needs an exact number checks it afterwards.
    static bool WaitForSignals(const QSignalSpy &spy, int count)
    {
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return spy.count() >= count;
        });
    }

    // Declared first, so it is built before the net objects and destroyed after them.
    cCoreRunner mCore;
    tNetObjectPtr<cProcessingOrderingNetObject> mOrdering;
    std::vector<std::unique_ptr<cListener>> mInputs;
    std::unique_ptr<cListener> mSelected;
};

TEST_F(ProcessingOrderingNetObjectTest, AChannelChangeReachesTheSelectedChannelAndIsSignalledOnce)
{
    ASSERT_NO_FATAL_FAILURE(SelectChannel());
    QSignalSpy changed(mOrdering.get(), &cProcessingOrderingNetObject::PEQCompOrderingChanged);
    mOrdering->SetChannelPEQComp(true);
    mOrdering->SetChannelPEQComp(true);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mSelected->Take();
    // Setting the same value twice sends two messages but changes the flag once, hence the single
    // signal below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});
    ASSERT_TRUE(WaitForSignals(changed, 1));
    // One more turn of the event loop gives a surplus second signal the chance to arrive before
    // the exact count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(mOrdering->GetPEQComp());
    for (const auto &input : mInputs)
        EXPECT_TRUE(input->Take().empty());

    // A change made elsewhere arrives from the selected channel.
    ASSERT_TRUE(cCoreRunner::Post(mOrdering->GetHandle(), 0x1000, {0}, mSelected->GetHandle()));
    // The spy counts from the start of the test, so 2 means one further signal.
    ASSERT_TRUE(WaitForSignals(changed, 2));
    EXPECT_FALSE(mOrdering->GetPEQComp());
    // The two earlier messages were already taken, so anything found here would be the change
    // echoed back to its sender.
    EXPECT_TRUE(mSelected->Take().empty());
}

TEST_F(ProcessingOrderingNetObjectTest, AGlobalChangeReachesEveryInputAndTheFlagWithNoChannelSelected)
{
    // Lets the links requested in SetUp come into being before the change is sent.
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy changed(mOrdering.get(), &cProcessingOrderingNetObject::PEQCompOrderingChanged);
    mOrdering->SetGlobalPEQComp(true);
    ASSERT_TRUE(cCoreRunner::Settle());
    for (const auto &input : mInputs)
    {
        const std::vector<sReceived> got = input->Take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].mMethod, 0x1000);
        EXPECT_EQ(got[0].mPayload, std::vector<UBYTE>{1});
    }
    ASSERT_TRUE(WaitForSignals(changed, 1));
    EXPECT_TRUE(mOrdering->GetPEQComp());
}

TEST_F(ProcessingOrderingNetObjectTest, AnEmptyMessageIsDroppedWithOneTrace)
{
    // The message has no payload byte to read a flag from; the callback checks that nothing was
    // passed on to the inputs.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mOrdering->GetHandle(), {{"empty flag", 0x1001, {}}},
                                                          [&] {
                                                              for (const auto &input : mInputs)
                                                                  EXPECT_TRUE(input->Take().empty());
                                                          }));
}
} // namespace
