// "FDSP Diagnostic Manager": request checks, the refusal without a board,
// and with a simulated board the steps of reads and writes, their records
// and the answer.
#include "RirizOdu/Core/FDSPDiagnosticManager.h"

#include "Support/CoreHarness.h"
#include "Support/SimulatedBoard.h"

#include <gtest/gtest.h>

namespace
{
using tRecords = std::vector<std::vector<UBYTE>>;

// Tests post read (256) and write (257) requests to the manager and follow them to a simulated
// board. A refusal shows at once as a trace on stdout, which Request captures and returns, and
// leaves the state at 0. An accepted request moves the state away from 0 and stays pending until
// Serve runs its steps on the link and drains the answer. The board's records then show the exact
// bytes sent, and the listener holds the reply to a read.
class FDSPDiagnosticManagerTest : public cCoreTest
{
protected:
    void Open(bool withBoard)
    {
        // Without a board the link is still made under the same device name, but finds nothing
        // there.
        if (withBoard)
            mBoard = mBoards.Add("/dev/jt_mix_rack", "Version 3.4");
        mLink = std::make_unique<cUSBManager>("/dev/jt_mix_rack", "Version 3.4");
        mManager = Make<cFDSPDiagnosticManager>(mLink.get());
        mListener = Make<cListener>("FDSP Listener");
    }
    void TearDown() override
    {
        // The manager was given a raw pointer to the link, so the objects must go before it.
        mObjects.clear();
        mLink.reset();
        cCoreTest::TearDown();
    }
    std::string Request(UWORD method, const std::vector<UBYTE> &payload)
    {
        // Traces are printed while the message is delivered, so the capture has to span the Drain
        // as well as the Post.
        testing::internal::CaptureStdout();
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), mListener->GetHandle(), method, payload);
        Drain();
        return testing::internal::GetCapturedStdout();
    }
    // Runs the pending request's steps on the link, then delivers the answer.
    void Serve()
    {
        mLink->USBStart();
        Drain();
    }

    cSimulatedBoards mBoards;
    std::shared_ptr<cSimulatedBoard> mBoard;
    std::unique_ptr<cUSBManager> mLink;
    cFDSPDiagnosticManager *mManager = nullptr;
    cListener *mListener = nullptr;
};

// Builds the 14 bytes in front of the data. The first length covers header and data, the second is
// 10 less: 4 data bytes give 18 and 8. The address is sent as three bytes, high byte first.
std::vector<UBYTE> Header(int length, UBYTE control, UBYTE opcode, ULONG address)
{
    return {UBYTE(length >> 8), UBYTE(length), 0x02, 0x00, 0x00, UBYTE((length - 10) >> 8), UBYTE(length - 10),
            0x5F, control, 0x00, opcode, UBYTE(address >> 16), UBYTE(address >> 8), UBYTE(address)};
}

std::vector<UBYTE> With(std::vector<UBYTE> header, const std::vector<UBYTE> &data)
{
    header.insert(header.end(), data.begin(), data.end());
    return header;
}
} // namespace

struct sFDSPRefusal
{
    const char *mName;
    UWORD mMethod;
    std::vector<UBYTE> mPayload;
    const char *mTrace;
};

TEST_F(FDSPDiagnosticManagerTest, BadRequestsAreRefusedAndLeaveTheManagerReady)
{
    Open(true);
    // A read is type, memory, channel, a two-byte address and a two-byte count; a write has a
    // four-byte value in place of the count. Type 0 holds 128 words in a channel, so 2 words from
    // 127 are refused. In the third row both channel and range are bad and the range is reported,
    // so it is checked first.
    const std::vector<sFDSPRefusal> cases = {
        {"type 0 channel 8", 256, {0, 0, 8, 0, 0, 0, 1}, "Invalid Channel. Only channels in the first execution unit"},
        {"type 1 channel 8", 256, {1, 0, 8, 0, 0, 0, 1}, "Invalid Channel. Only channels in the first execution unit"},
        {"type 1 channel 8 out of range", 256, {1, 0, 8, 0, 0xFF, 0, 2}, "Invalid address range."},
        {"count 0", 256, {1, 1, 0, 0, 0, 0, 0}, "Invalid address range."},
        {"count 256", 256, {1, 1, 0, 0, 0, 1, 0}, "Invalid address range."},
        {"type 0 past 127", 256, {0, 0, 0, 0, 127, 0, 2}, "Invalid address range."},
        {"memory 2", 256, {2, 2, 0, 0, 0, 0, 1}, "Invalid MemoryType"},
        {"type 3", 257, {3, 0, 0, 0, 0, 0, 0, 0, 1}, "Invalid ProcType"},
        {"write past 255", 257, {1, 0, 9, 1, 0, 0, 0, 0, 1}, "Invalid address."},
        {"short read", 256, {1, 0, 0, 0, 0, 0}, "refused"},
        {"short write", 257, {1, 0, 0, 0, 0, 0, 0, 0}, "refused"},
    };
    for (const sFDSPRefusal &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const std::string trace = Request(c.mMethod, c.mPayload);
        EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
        // State 0 after a refusal lets the next row be judged on its own instead of being refused
        // as busy.
        EXPECT_EQ(mManager->GetState(), 0);
    }
    // Running the link now proves that no refused request left steps behind.
    Serve();
    EXPECT_TRUE(mBoard->Records().empty());
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(FDSPDiagnosticManagerTest, WithoutABoardARequestIsRefusedAndTheNextOneIsHeard)
{
    Open(false);
    // The second round shows that the first refusal did not leave the manager busy.
    for (int i = 0; i < 2; ++i)
    {
        const std::string trace = Request(256, {1, 0, 3, 0, 0x10, 0, 2});
        EXPECT_NE(trace.find("no board"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("New diagnostic request failed"), std::string::npos) << trace;
        EXPECT_EQ(mManager->GetState(), 0);
    }
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(FDSPDiagnosticManagerTest, IntegerReadRunsItsStepsAndAnswersEveryWord)
{
    Open(true);
    EXPECT_EQ(Request(256, {1, 0, 3, 0, 0x10, 0, 2}), "");
    EXPECT_EQ(mManager->GetState(), 1);
    // A request that comes while another is pending is refused and must not disturb it; the read
    // still completes below.
    const std::string trace = Request(257, {1, 0, 3, 0, 0x10, 0, 0, 0, 1});
    EXPECT_NE(trace.find("New diagnostic request failed. mCurrentState 1."), std::string::npos) << trace;

    // Eight bytes for each of the two words. The reply is the 7 request bytes followed by these
    // 16.
    mBoard->Answer({0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0, 0, 0, 0, 7});
    Serve();
    EXPECT_EQ(mManager->GetState(), 0);
    // Mix processor: opcode base 0x80; channel 3 in unit 0, shifted by 8.
    const std::vector<UBYTE> readValue = With(Header(25, 0x00, 0x94, 0xE048), std::vector<UBYTE>(11, 0));
    // Each word takes a pointer write and a read. The pointer is 3 x 256 + 0x10 = 0x0310 for the
    // first word and 0x0311 for the second.
    EXPECT_EQ(mBoard->Records(), (tRecords{With(Header(18, 0x01, 0x8D, 0xE200), {0, 0, 0x03, 0x10}), readValue,
                                           With(Header(18, 0x01, 0x8D, 0xE200), {0, 0, 0x03, 0x11}), readValue}));
    const std::vector<sReceived> answers = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].mPayload, (std::vector<UBYTE>{1, 0, 3, 0, 0x10, 0, 2, 0, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC,
                                                        0, 0, 0, 0, 0, 0, 0, 7}));
}

TEST_F(FDSPDiagnosticManagerTest, CoefficientReadLoadsAndClearsTheDiagnosticProgram)
{
    Open(true);
    Request(256, {0, 1, 2, 0, 0x05, 0, 1});
    mBoard->Answer({0, 0, 0, 0, 0, 0, 0, 9});
    Serve();
    EXPECT_EQ(mManager->GetState(), 0);
    const tRecords records = mBoard->Records();
    ASSERT_EQ(records.size(), 4u);
    // Input processor, base 0x60: the read pointer with channel 2 shifted by 7.
    EXPECT_EQ(records[0], With(Header(18, 0x01, 0x6D, 0xE200), {0, 0, 0x01, 0x00}));
    // The word address goes in from bit 14: 5 << 14 is 0x14000, which makes the program word
    // 0x080401014400. The loop splits it into six bytes, high byte first.
    const unsigned long long word = 0x080401000400ull | 5ull << 14;
    std::vector<UBYTE> program;
    for (int i = 5; i >= 0; --i)
        program.push_back(UBYTE(word >> (8 * i)));
    EXPECT_EQ(records[1], With(Header(20, 0x01, 0x75, 0x81CF), program));
    EXPECT_EQ(records[2], With(Header(25, 0x00, 0x74, 0xE088), std::vector<UBYTE>(11, 0)));
    // Six zero bytes to the same address take the program out again after the read.
    EXPECT_EQ(records[3], With(Header(20, 0x01, 0x75, 0x81CF), std::vector<UBYTE>(6, 0)));
    const std::vector<sReceived> answers = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(answers.size(), 1u);
    // 7 request bytes and one word of 8 bytes.
    EXPECT_EQ(answers[0].mPayload.size(), 15u);
    EXPECT_EQ(answers[0].mPayload.back(), 9);
}

TEST_F(FDSPDiagnosticManagerTest, WritesOfBothMemories)
{
    Open(true);
    // Coefficient memory of the dynamics processor: one write to channel x 256 + address.
    Request(257, {2, 1, 9, 0, 0x20, 0x01, 0x02, 0x03, 0x04});
    // A pending write to coefficient memory shows as state 4, where the integer read above showed
    // 1.
    EXPECT_EQ(mManager->GetState(), 4);
    Serve();
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(mBoard->Records(), (tRecords{With(Header(18, 0x01, 0xAD, 9 * 256 + 0x20), {1, 2, 3, 4})}));

    // Integer memory: the value to the write register, then the write
    // program, then the program cleared.
    Request(257, {2, 0, 0, 0, 0x21, 0, 0, 0, 5});
    Serve();
    const tRecords records = mBoard->Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], With(Header(18, 0x01, 0xAD, 0xE005), {0, 0, 0, 5}));
    // Here the address 0x21 goes in doubled at the low end, as 0x42, giving 0x080401814442.
    const unsigned long long word = 0x080401800400ull | 5ull << 14 | 0x21ull * 2;
    std::vector<UBYTE> program;
    for (int i = 5; i >= 0; --i)
        program.push_back(UBYTE(word >> (8 * i)));
    EXPECT_EQ(records[2], With(Header(20, 0x01, 0xB5, 0x81CF), program));
    EXPECT_EQ(records[3], With(Header(20, 0x01, 0xB5, 0x81CF), std::vector<UBYTE>(6, 0)));
    // Neither write is answered; a finished write shows only in the state and the board's records.
    EXPECT_TRUE(mListener->Received().empty());
}
