// "DSP Diagnostic Manager": block reads answered from the DSPs, block fills
// queued as writes, and bad requests refused with a trace.
#include "RirizOdu/Core/DspDiagnosticManager.h"

#include "RirizOdu/Core/DSPM5637x.h"
#include "RirizOdu/Core/DSPManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

namespace
{
using tPairs = std::vector<std::pair<ULONG, ULONG>>;

// Builds a DSP manager over a link, posts raw requests to its diagnostic manager and checks both
// ways a request can show: messages to the listener and register accesses queued in the FX DSPs.
// SetUp empties the queues that construction filled, so what TakeWrites returns later belongs to
// the request under test.
class DspDiagnosticManagerTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        {
            cSyscallPollLocker lock;
            mManager = std::make_unique<cDSPManager>(&mLink);
        }
        for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
            mManager->GetFxDSP(d)->TakeWrites();
        mListener = Make<cListener>("Diagnostic Listener");
    }
    void TearDown() override
    {
        {
            // The manager has to go under the poll lock and before the base TearDown. Left to the
            // member's destructor, it would outlive the core it was built on.
            cSyscallPollLocker lock;
            mManager.reset();
        }
        cCoreTest::TearDown();
    }

    std::string Request(UWORD method, const std::vector<UBYTE> &payload)
    {
        // Capturing starts before the post, so a trace printed at any point up to the end of Drain
        // is in the returned string.
        testing::internal::CaptureStdout();
        Post(LOCAL_CONNECTION_ID, mManager->GetDiagnosticManager()->GetHandle(), mListener->GetHandle(), method,
             payload);
        Drain();
        return testing::internal::GetCapturedStdout();
    }

    cUSBManager mLink{"/dev/jt_mix_rack", "Version 3.4"};
    std::unique_ptr<cDSPManager> mManager;
    cListener *mListener = nullptr;
};
} // namespace

TEST_F(DspDiagnosticManagerTest, ReadBlockAnswersStartCountAndTheWordsAndQueuesTheReads)
{
    // Payload: DSP 2, memory 1, start 0x0010, count 3, the last two as big-endian 16-bit numbers.
    // Memory 1 starts at 0x700000, hence the three reads from 0x700010.
    Request(256, {2, 1, 0x00, 0x10, 0x00, 0x03});
    const std::vector<sReceived> replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mPayload, (std::vector<UBYTE>{0x00, 0x10, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mManager->GetFxDSP(2)->TakeWrites(), (tPairs{{0x700010, 0}, {0x700011, 0}, {0x700012, 0}}));
}

TEST_F(DspDiagnosticManagerTest, ReadBlockOfAnUnknownMemoryAnswersZerosAndQueuesNothing)
{
    Request(256, {7, 3, 0x00, 0x00, 0x00, 0x02});
    const std::vector<sReceived> replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    // Four bytes echo start and count, then two words of four bytes: 4 + 2 * 4 = 12.
    EXPECT_EQ(replies[0].mPayload.size(), 12u);
    EXPECT_TRUE(mManager->GetFxDSP(7)->TakeWrites().empty());
}

TEST_F(DspDiagnosticManagerTest, FillBlockQueuesTheValueAtEachAddressWithoutAnswer)
{
    // A fill adds a 32-bit value after the count. Memory 0 maps to 0x180000 and memory 2 to
    // 0x100000; memory 9 maps nowhere, so nothing is queued.
    Request(257, {5, 0, 0x01, 0x00, 0x00, 0x02, 0x00, 0xAB, 0xCD, 0xEF});
    EXPECT_EQ(mManager->GetFxDSP(5)->TakeWrites(), (tPairs{{0x180100, 0xABCDEF}, {0x180101, 0xABCDEF}}));
    Request(257, {5, 2, 0x00, 0x05, 0x00, 0x01, 0, 0, 0, 1});
    EXPECT_EQ(mManager->GetFxDSP(5)->TakeWrites(), (tPairs{{0x100005, 1}}));
    Request(257, {5, 9, 0x00, 0x05, 0x00, 0x01, 0, 0, 0, 1});
    EXPECT_TRUE(mManager->GetFxDSP(5)->TakeWrites().empty());
    EXPECT_TRUE(mListener->Received().empty());
}

struct sRefusedCase
{
    const char *mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
    const char *mTrace;
};

TEST_F(DspDiagnosticManagerTest, BadRequestsAreRefusedWithATraceAndChangeNothing)
{
    // Limits worked out: a read needs 6 bytes and a fill 10; 0xFFFF + 2 runs beyond 0x10000;
    // 0x3FFF words would make an answer of 4 + 4 * 16383 = 65536 bytes.
    const std::vector<sRefusedCase> cases = {
        {"DSP 8", 256, {8, 1, 0, 0, 0, 1}, "DSP number out-of-range, DSP Number = 8"},
        {"fill on DSP 9", 257, {9, 1, 0, 0, 0, 1, 0, 0, 0, 1}, "DSP number out-of-range, DSP Number = 9"},
        {"short read", 256, {1, 1, 0, 0, 0}, "refused"},
        {"short fill", 257, {1, 1, 0, 0, 0, 1, 0, 0, 0}, "refused"},
        {"past the end", 256, {1, 1, 0xFF, 0xFF, 0x00, 0x02}, "refused"},
        {"answer too long", 256, {1, 1, 0x00, 0x00, 0x3F, 0xFF}, "refused"},
    };
    for (const sRefusedCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string trace = Request(c.mMethod, c.mPayload);
        EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        EXPECT_TRUE(mListener->Take().empty());
        // All DSPs are looked at, since a bad number might otherwise land on another one.
        for (UBYTE d = 0; d < cDSPManager::NUMBER_OF_FX_DSPS; ++d)
            EXPECT_TRUE(mManager->GetFxDSP(d)->TakeWrites().empty());
    }
}
