/*
 * Drives a table-backed controller through the message core and checks what a linked probe
 * receives. The index and the table word for it travel on separate parameters: a posted index is
 * relayed during the post, while its word is sent on a later tick. The first tick only records the
 * current word, so a test that expects a word has to spend one tick first.
 */
#include "QtGUIComponents/JTNetDrivers/NonLinearContCntrDriver.h"

#include "Common/Misc/NonLinearLookup.h"
#include "QtGUIComponents/JTNetDrivers/TouchDriverTestSupport.h"

#include <memory>

namespace NonLinearContCntrNetObjectTestNames
{
constexpr UWORD VALUE = cNonLinearContCntrNetObject::M_CONTROLLER_VALUE;
constexpr UWORD LINEAR = cNonLinearContCntrNetObject::M_LINEAR_VALUE;

const UWORD gElevenSteps[11] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
// Index i holds i * 100, so index 7 gives the word 700, and apart from index 0 a word cannot be
// mistaken for its index.
const cNonLinearLookup gElevenStepTable(gElevenSteps, 10);

class NonLinearContCntrNetObjectTest : public cTouchDriverTest
{
protected:
    void TearDown() override
    {
        {
            // The driver is destroyed under the lock and before the base fixture goes. The inner
            // scope frees the lock before the base call.
            cSyscallPollLocker lock;
            mDriver.reset();
        }
        cTouchDriverTest::TearDown();
    }
    // A driver whose both values are relayed to the probe.
    void MakeLinkedDriver()
    {
        {
            cSyscallPollLocker lock;
            mDriver = std::make_unique<cNonLinearContCntrDriver>("Touch Steps", &gElevenStepTable);
        }
        QueueControlLink("Touch Steps", VALUE, "Touch Probe", VALUE, false, false, false);
        QueueControlLink("Touch Steps", LINEAR, "Touch Probe", LINEAR, false, false, false);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    std::unique_ptr<cNonLinearContCntrDriver> mDriver;
};

using namespace NonLinearContCntrNetObjectTestNames;

TEST_F(NonLinearContCntrNetObjectTest, ALinearValueFromTheNetworkMovesTheWordItsListenersAreGiven)
{
    MakeLinkedDriver();
    ASSERT_TRUE(cCoreRunner::Tick()); // the first tick only records
    mProbe->Clear();

    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Steps"), LINEAR, Word(7)));
    EXPECT_EQ(TakeWords(mProbe, LINEAR), std::vector<UWORD>{7}) << "the index is relayed as it came";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(TakeWords(mProbe, VALUE), std::vector<UWORD>{700}) << "the table's word follows on the tick";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeParameters(mProbe).empty()) << "and only once";

    // Whatever the post itself relays is dropped by Clear, so the tick alone is judged.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Touch Steps"), LINEAR, Word(7)));
    mProbe->Clear();
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeParameters(mProbe).empty()) << "the same index again sends nothing new";
}

TEST_F(NonLinearContCntrNetObjectTest, AStepTakenBeforeTheFirstTickReachesTheListenersOnTheNext)
{
    MakeLinkedDriver();
    mProbe->Clear();
    {
        cSyscallPollLocker lock;
        mDriver->SetAndFlushLinearValueToNonLinearValue(3);
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(TakeParameters(mProbe).empty()) << "the first tick sends nothing";
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<UWORD> words;
    std::vector<UWORD> indices;
    // A method other than VALUE lands in the index list, so an unexpected message would fail the
    // comparison with {3}.
    for (const sReceived &r : TakeParameters(mProbe))
        (r.mMethod == VALUE ? words : indices).push_back(r.Word(0));
    EXPECT_TRUE(words.empty()) << "the word was recorded by the first tick";
    EXPECT_EQ(indices, std::vector<UWORD>{3});
}
} // namespace NonLinearContCntrNetObjectTestNames
