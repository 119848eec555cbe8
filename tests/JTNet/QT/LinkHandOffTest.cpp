// Frames handed to a link by many threads at once: the link's own thread
// writes them, whether its queued Send() reaches it or it finds them while
// it is still awake from earlier traffic.
#include "LinkFixture.h"
#include "Support/WaitLimits.h"

#include <atomic>
#include <map>

namespace LinkHandOffTest
{
constexpr int SENDERS = 4;
constexpr int MESSAGES_PER_SENDER = 3000;

// Sender index and sequence number, the way a parameter value travels.
cJTNetMessage Numbered(UWORD connectionId, UWORD destination, int sender, int sequence)
{
    cJTNetMessage message(4);
    message.mConnectionId = connectionId;
    message.mDestination = destination;
    message.mSource = UWORD(sender);
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUWORD(UWORD(sender), 0);
    message.SetDataBufferUWORD(UWORD(sequence), 2);
    return message;
}

// Per sender, the sequence numbers in the order they arrived on the link.
std::map<int, std::vector<int>> BySender(const std::vector<sLinkReceived> &received, UWORD connectionId)
{
    std::map<int, std::vector<int>> bySender;
    for (const sLinkReceived &message : received)
    {
        if (message.mConnectionId != connectionId || message.mPayload.size() != 4)
            continue;
        const int sender = (message.mPayload[0] << 8) | message.mPayload[1];
        bySender[sender].push_back((message.mPayload[2] << 8) | message.mPayload[3]);
    }
    return bySender;
}

std::vector<int> Sequence(int count)
{
    std::vector<int> sequence(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        sequence[size_t(i)] = i;
    return sequence;
}
} // namespace LinkHandOffTest

TEST_F(cLinkTest, FramesFromManyThreadsArriveOnceEachAndInEachSendersOrder)
{
    using namespace LinkHandOffTest;
    OpenLoopbackLink();
    const UWORD probe = mProbe->GetHandle();
    std::atomic<int> started{0};
    std::vector<std::thread> senders;
    for (int sender = 0; sender < SENDERS; ++sender)
        senders.emplace_back([&, sender] {
            started.fetch_add(1);
            while (started.load() < SENDERS)
                std::this_thread::yield();
            // Bursts and pauses, so that frames meet the link's thread both
            // asleep and still awake from the last burst.
            for (int i = 0; i < MESSAGES_PER_SENDER; ++i)
            {
                mTable->SendOnLink(Numbered(1, probe, sender, i));
                if (i % 50 == 49)
                    std::this_thread::sleep_for(std::chrono::microseconds(100 * (sender + 1)));
            }
        });
    for (std::thread &sender : senders)
        sender.join();
    ASSERT_TRUE(WaitUntil([&] { return mProbe->Received().size() >= size_t(SENDERS * MESSAGES_PER_SENDER); },
                          WaitLimits::ConditionMs()));
    // Anything duplicated would have arrived by now as well.
    WaitUntil([] { return false; }, 50);
    const auto received = mProbe->Received();
    EXPECT_EQ(received.size(), size_t(SENDERS * MESSAGES_PER_SENDER));
    const auto bySender = BySender(received, 2);
    ASSERT_EQ(bySender.size(), size_t(SENDERS));
    for (const auto &[sender, sequence] : bySender)
        EXPECT_EQ(sequence, Sequence(MESSAGES_PER_SENDER)) << "sender " << sender;
}

TEST_F(cLinkTest, AnswersAlternatingOverBothEndsKeepTheirOrder)
{
    using namespace LinkHandOffTest;
    OpenLoopbackLink();
    const UWORD probe = mProbe->GetHandle();
    // Each side's thread writes while the other's reads, and each is awake
    // from the frame it has just written when the next one is queued.
    constexpr int ROUNDS = 500;
    for (int i = 0; i < ROUNDS; ++i)
    {
        mTable->SendOnLink(Numbered(1, probe, 1, i));
        mTable->SendOnLink(Numbered(2, probe, 2, i));
        if (i % 10 == 9)
            ASSERT_TRUE(WaitUntil([&] { return mProbe->Received().size() >= size_t(2 * (i + 1)); }));
    }
    const auto received = mProbe->Received();
    EXPECT_EQ(received.size(), size_t(2 * ROUNDS));
    EXPECT_EQ(BySender(received, 2)[1], Sequence(ROUNDS));
    EXPECT_EQ(BySender(received, 1)[2], Sequence(ROUNDS));
}
