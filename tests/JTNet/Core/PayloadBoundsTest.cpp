// A handler that misses a length check must not see the bytes a pooled
// buffer kept from an earlier, longer message: the readers stop at the
// length, and in a build with AddressSanitizer the pooled buffer's tail is
// poisoned so that a raw read past the payload is reported.
#include "JTNet/Core/JTNetMessPool.h"
#include "JTNet/Core/JTNetMessage.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check sits inside the defined() test, so a preprocessor without __has_feature skips the
// whole group and never has to parse the call. The __SANITIZE_ADDRESS__ branch below serves
// compilers that announce the sanitizer by macro instead.
#define PAYLOAD_BOUNDS_TEST_ASAN 1
#endif
#endif
#if !defined(PAYLOAD_BOUNDS_TEST_ASAN) && defined(__SANITIZE_ADDRESS__)
#define PAYLOAD_BOUNDS_TEST_ASAN 1
#endif
#ifdef PAYLOAD_BOUNDS_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace PayloadBoundsTest
{
// The part of the trace line that holds for any offset, length or method, so one count covers the
// refused reads of every kind.
const char *const PAST_LENGTH_TRACE = "past the";

// A message whose buffer is larger than its payload and full of 0xEE beyond
// it, as a pooled buffer is after a longer message.
cJTNetMessage StaleMessage(UWORD destination, UWORD method, std::vector<UBYTE> payload)
{
    // The buffer is always 16 bytes, so a payload passed in must not be longer than that or the
    // copy below would overrun it.
    cJTNetMessage message(16);
    // The fill has to come before the payload is copied over its front. A five-byte payload then
    // leaves offsets 5 to 15 at 0xEE, and a reader that let one of them through would return 0xEE
    // where the tests expect 0.
    std::memset(message.GetDataBuffer(), 0xEE, 16);
    message.SetLength(UWORD(payload.size()));
    // An empty vector may give a null data(), which memcpy must not be handed even for zero bytes.
    if (!payload.empty())
        std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    message.mDestination = destination;
    message.mMethod = method;
    return message;
}

// Whether the byte at `address` is poisoned; the case is skipped without
// AddressSanitizer.
bool Poisoned(const UBYTE *address)
{
#ifdef PAYLOAD_BOUNDS_TEST_ASAN
    return __asan_address_is_poisoned(address) != 0;
#else
    (void)address;
    return false;
#endif
}

// Poisoned answers false both for a readable byte and for a build that cannot tell. A test that
// expects true has to ask this first.
bool BuiltWithAddressSanitizer()
{
#ifdef PAYLOAD_BOUNDS_TEST_ASAN
    return true;
#else
    return false;
#endif
}
} // namespace PayloadBoundsTest

TEST(PayloadBounds, ReadsPastTheLengthYieldZeroAndReadsWithinItAreUnchanged)
{
    using namespace PayloadBoundsTest;
    // The five bytes all differ, so an expected value shows both the offset and the byte order:
    // the word at 3 is 0x84 then 0x85, giving 0x8485 with the high byte first.
    const cJTNetMessage message = StaleMessage(101, 0x1000, {0x81, 0x82, 0x83, 0x84, 0x85});
    struct sRow
    {
        const char *name;
        // Each reader returns its own type. Widening them all to ULONG lets one table hold them,
        // and the narrow signed ones go through the unsigned type of their width first, so that a
        // leaked 0xEE would show as 0xEE and not sign-extended.
        std::function<ULONG()> read;
        ULONG expected;
    } rows[] = {
        {"last byte", [&] { return ULONG(message.GetDataBufferUBYTE(4)); }, 0x85},
        {"byte at the length", [&] { return ULONG(message.GetDataBufferUBYTE(5)); }, 0},
        {"signed byte at the length", [&] { return ULONG(UBYTE(message.GetDataBufferSBYTE(5))); }, 0},
        {"last word", [&] { return ULONG(message.GetDataBufferUWORD(3)); }, 0x8485},
        {"word across the end", [&] { return ULONG(message.GetDataBufferUWORD(4)); }, 0},
        {"signed word across the end", [&] { return ULONG(UWORD(message.GetDataBufferSWORD(4))); }, 0},
        {"last long", [&] { return message.GetDataBufferULONG(1); }, 0x82838485},
        {"long across the end", [&] { return message.GetDataBufferULONG(2); }, 0},
        {"signed long across the end", [&] { return ULONG(message.GetDataBufferSLONG(3)); }, 0},
        {"negative offset", [&] { return ULONG(message.GetDataBufferUBYTE(-1)); }, 0},
        {"long at -1, where a 32-bit sum wraps", [&] { return message.GetDataBufferULONG(-1); }, 0},
        {"far offset", [&] { return ULONG(message.GetDataBufferUWORD(0x7FFFFFFF)); }, 0},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.read(), row.expected);
    }

    // A default-constructed message has length 0, so offset 0 is already past the end. The string
    // reader must still return a pointer to an empty text: a null pointer would fail the
    // comparison with "".
    cJTNetMessage empty;
    EXPECT_EQ(empty.GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(empty.GetDataBufferULONG(0), 0u);
    EXPECT_STREQ(empty.GetDataBufferString(0), "");
}

TEST(PayloadBounds, AStringPastTheLengthIsEmptyAndItsLengthStopsAtThePayloadsEnd)
{
    using namespace PayloadBoundsTest;
    // One text ends in a NUL at offset 2; the second, "cd", runs to the end of the payload without
    // one, and the byte behind it is 0xEE.
    const cJTNetMessage message = StaleMessage(102, 0x1000, {'a', 'b', 0, 'c', 'd'});
    EXPECT_STREQ(message.GetDataBufferString(0), "ab");
    EXPECT_STREQ(message.GetDataBufferString(5), "");
    EXPECT_STREQ(message.GetDataBufferString(9), "");
    EXPECT_EQ(message.GetDataBufferStringLength(0), 2);
    EXPECT_EQ(message.GetDataBufferStringLength(2), 0);
    // The 0xEE at offset 5 is not a NUL either, so a scan that ignored the length would run on.
    // Bounded, the result is 5 - 3 = 2.
    EXPECT_EQ(message.GetDataBufferStringLength(3), 2) << "no NUL before the end: the payload's end bounds it";
    EXPECT_EQ(message.GetDataBufferStringLength(5), 0);
    EXPECT_EQ(message.GetDataBufferStringLength(-3), 0);
}

TEST(PayloadBounds, AReadPastTheLengthIsTracedOncePerDestinationAndMethod)
{
    using namespace PayloadBoundsTest;
    cTraceCollector traces;
    // With a one-byte payload each of the four reads below leaves it: the word needs offsets 0 and
    // 1, the byte is at 1, the long needs 0 to 3 and the text starts at 3.
    const cJTNetMessage first = StaleMessage(201, 0x1003, {1});
    first.GetDataBufferUWORD(0);
    first.GetDataBufferUBYTE(1);
    first.GetDataBufferULONG(0);
    first.GetDataBufferString(3);
    EXPECT_EQ(traces.Count(PAST_LENGTH_TRACE), 1) << "one line for a handler's every read of one message";
    EXPECT_EQ(traces.Count("method 0x1003 to handle 201"), 1);

    // This is a new message object, so what has been traced is remembered outside the message, by
    // destination and method. A case added here needs a pair not used before, or its line will not
    // appear.
    StaleMessage(201, 0x1003, {}).GetDataBufferUBYTE(0);
    EXPECT_EQ(traces.Count(PAST_LENGTH_TRACE), 1) << "the same method to the same object again";

    // Changing either half of the pair is enough for a new line: one for the other handle and one
    // for the other method bring the count from 1 to 3.
    StaleMessage(202, 0x1003, {}).GetDataBufferUBYTE(0);
    StaleMessage(201, 0x1004, {}).GetDataBufferUBYTE(0);
    EXPECT_EQ(traces.Count(PAST_LENGTH_TRACE), 3);
    EXPECT_EQ(traces.Count("method 0x1003 to handle 202"), 1);
    EXPECT_EQ(traces.Count("method 0x1004 to handle 201"), 1);

    StaleMessage(203, 0x1003, {1, 2}).GetDataBufferUWORD(0);
    EXPECT_EQ(traces.Count(PAST_LENGTH_TRACE), 3) << "a read within the length is not traced";
    EXPECT_STREQ(StaleMessage(204, 0x1003, {1, 2}).GetDataBufferString(2), "");
    EXPECT_EQ(traces.Count(PAST_LENGTH_TRACE), 3) << "a text at the payload's end is empty, not past it";
}

TEST(PayloadBounds, APooledBuffersTailIsPoisonedWhileTheMessageIsOut)
{
    using namespace PayloadBoundsTest;
    if (!BuiltWithAddressSanitizer())
        GTEST_SKIP() << "needs AddressSanitizer";
    cJTNetMessagePool pool;
    struct sRow
    {
        // The lengths step through the buffer sizes: 10 fills a small buffer and leaves no tail,
        // 11 is one byte too long for it and takes a medium one.
        const char *name;
        UWORD length;
    } rows[] = {{"small, empty", 0}, {"small", 3}, {"small, full", 10}, {"medium", 11}, {"large", 1300}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        cJTNetMessage *pooled = pool.GetJTNetMessage(row.length);
        ASSERT_NE(pooled, nullptr);
        *pooled = cJTNetMessage(row.length); // as the router copies a post
        // The pointer and the size are kept in locals because the last check of the loop runs
        // after the message has gone back to the pool.
        const UBYTE *buffer = pooled->GetDataBuffer();
        const UWORD size = pooled->GetBufferSize();
        if (row.length > 0)
            EXPECT_FALSE(Poisoned(buffer + row.length - 1));
        if (row.length < size)
        {
            // Both ends of the tail are checked, as poisoning that began one byte late or stopped
            // early would miss one of them.
            EXPECT_TRUE(Poisoned(buffer + row.length));
            EXPECT_TRUE(Poisoned(buffer + size - 1));
        }

        if (size >= 2)
        {
            // SetLength has to move the boundary both ways. In a 10-byte buffer the new length is
            // 5: coming from 0 or 3 it must open bytes up to offset 4, coming from 10 it must
            // close those from offset 5 on.
            pooled->SetLength(UWORD(size / 2)); // a handler's reply in the same message
            EXPECT_FALSE(Poisoned(buffer + size / 2 - 1));
            EXPECT_TRUE(Poisoned(buffer + size / 2));
        }
        pool.ReturnJTNetMessage(pooled);
        // Only small and medium buffers are looked at after their return; the pointer to a large
        // one is not used again.
        if (size >= 2 && row.length <= cJTNetMessagePool::MEDIUM_MESSAGE_SIZE)
            EXPECT_FALSE(Poisoned(buffer + size - 1)) << "home again, the whole buffer is the pool's";
    }

    // This message comes from its constructor and not from the pool. Offset 5 is past the length
    // of 2 but inside the 10-byte buffer, and it stays readable.
    cJTNetMessage own(10);
    own.SetLength(2);
    EXPECT_FALSE(Poisoned(own.GetDataBuffer() + 5)) << "a net object's own message is not guarded";
}

class PayloadBoundsThroughTheRouter : public cCoreTest
{
protected:
    bool WithBuilder() const override { return false; }
};

// The router hands the same pooled buffer to the next short post: the byte a
// handler reads past it was the longer post's.
TEST_F(PayloadBoundsThroughTheRouter, AHandlerReadingPastAShortPostSeesZeroNotTheLastPostsBytes)
{
    using namespace PayloadBoundsTest;
    cTraceCollector traces;
    cProbe *handler = Make<cProbe>("Short Payload Handler");
    std::vector<int> seen;
    bool tailPoisoned = false;
    // The handler runs inside Drain and writes to the locals it captured by reference, so they
    // must outlive both drains.
    handler->mOnMessage = [&](cJTNetMessage &message) {
        seen.push_back(message.GetDataBufferUBYTE(5));
        // A payload that fills its buffer has no byte behind it to ask about. The one-byte post
        // always reaches this check if its buffer is larger, and being the last it decides the
        // flag.
        if (message.GetLength() < message.GetBufferSize())
            tailPoisoned = Poisoned(message.GetDataBuffer() + message.GetLength());
    };
    Post(0, handler->GetHandle(), 1, 0x1001, std::vector<UBYTE>(10, 0xAB));
    // Draining before the second post lets the first message finish and its buffer go home. With
    // both posts queued at once, two buffers would be out and the second post could not get the
    // first one's.
    Drain();
    Post(0, handler->GetHandle(), 1, 0x1001, {0x01});
    Drain();
    // Offset 5 lies inside the ten-byte post, which gives 0xAB, and past the one-byte post, which
    // gives 0. That is also why one trace line is expected and not two.
    EXPECT_EQ(seen, (std::vector<int>{0xAB, 0}));
    EXPECT_EQ(traces.Count(PAST_LENGTH_TRACE), 1);
    if (BuiltWithAddressSanitizer())
        EXPECT_TRUE(tailPoisoned) << "the router's copy leaves the tail poisoned";
}
