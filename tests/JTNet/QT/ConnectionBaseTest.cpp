/*
 * Feeds byte streams to the frame parser in cConnectionBase and checks which frames come out, in
 * what order and with what payload. The parser keeps its state between calls, so a stream may be
 * cut at any point, and a test subclass turns the frames it is handed into text lines that can be
 * compared. Helpers build valid frames with the class's own writer, while malformed and utility
 * frames are spelled out as bytes. Packaging an outgoing message is checked at its size limit.
 */
#include "JTNet/Core/ConnectionBase.h"
#include "TraceRecorder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
// Records every frame the parser hands out, as "M conn dest src method [payload]"
// or "U [payload]".
class cRecordingParser : public cConnectionBase
{
public:
    void SendMessage(const cJTNetMessage &) override {}
    void SendMessage(const unsigned char *, unsigned short) override {}
    // Stays empty because utility frames are recorded in CheckDisconnectMessage.
    void UtilMessageReceived(unsigned char *, unsigned short) override {}
    void JTNetMessageReceived(cJTNetMessage &message) override
    {
        // The numbers are decimal and the payload is hex, so method 0x1004 shows as 4100. An empty
        // payload leaves the trailing space, as in "M 9 8 7 6 ".
        mFrames.push_back("M " + std::to_string(message.mConnectionId) + " " + std::to_string(message.mDestination) +
                          " " + std::to_string(message.mSource) + " " + std::to_string(message.mMethod) + " " +
                          Hex(message.GetDataBuffer(), message.GetLength()));
    }
    void CheckDisconnectMessage(unsigned char *data, unsigned short length) override
    {
        mFrames.push_back("U " + Hex(data, length));
    }
    // Takes the bytes by value, which gives the parser a writable copy. The chunk must be at least
    // 1, since 0 would never advance the loop; the last call gets whatever remains.
    void Feed(std::vector<UBYTE> bytes, size_t chunk)
    {
        for (size_t at = 0; at < bytes.size(); at += chunk)
            MessageReceived(bytes.data() + at, unsigned(std::min(chunk, bytes.size() - at)));
    }
    static std::string Hex(const UBYTE *data, size_t length)
    {
        std::string text;
        // Two digits and the terminating null that snprintf writes.
        char two[3];
        for (size_t i = 0; i < length; ++i)
        {
            snprintf(two, sizeof two, "%02X", data[i]);
            text += two;
        }
        return text;
    }
    std::vector<std::string> mFrames;
};

std::vector<UBYTE> MessageFrame(UWORD conn, UWORD dest, UWORD src, UWORD method, std::vector<UBYTE> payload)
{
    // The length field has 16 bits, so a payload may hold at most 65535 bytes.
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = conn;
    message.mDestination = dest;
    message.mSource = src;
    message.mMethod = method;
    // An empty vector may return a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!payload.empty())
        memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    // The 12 extra bytes are the start byte, five two-byte fields (connection, destination,
    // source, method, length) and the end byte.
    std::vector<UBYTE> frame(payload.size() + 12);
    cConnectionBase::WriteMessageFrame(message, frame.data());
    return frame;
}

std::vector<UBYTE> Cat(std::initializer_list<std::vector<UBYTE>> parts)
{
    std::vector<UBYTE> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

TEST(ConnectionBase, ParserCases)
{
    const std::vector<UBYTE> a = MessageFrame(1, 2, 3, 0x1004, {0x12, 0x34});
    const std::vector<UBYTE> b = MessageFrame(9, 8, 7, 6, {});
    struct sRow
    {
        const char *name;
        std::vector<UBYTE> bytes;
        size_t chunk;
        std::vector<std::string> frames;
        int delimiterTraces;
    };
    // A chunk of 1000 exceeds these streams, so they arrive in one call. In the wrong end byte
    // row, the length 1 covers AA and the end is due where the next frame's F0 stands; that F0 is
    // traced as a missing delimiter and still has to open the next frame.
    const std::vector<sRow> rows = {
        {"one byte per call", a, 1, {"M 1 2 3 4100 1234"}, 0},
        {"two frames in one chunk", Cat({a, b}), 1000, {"M 1 2 3 4100 1234", "M 9 8 7 6 "}, 0},
        {"garbage before a start byte", Cat({{0x00, 0xF7, 0xE7, 0x55}, a}), 1000, {"M 1 2 3 4100 1234"}, 0},
        {"wrong end byte restarts at that byte",
         Cat({{0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0xAA}, b}),
         3,
         {"M 9 8 7 6 "},
         1},
        {"delimiters inside a payload are data", MessageFrame(1, 1, 1, 1, {0xF0, 0xE0, 0xF7, 0xE7}), 1000,
         {"M 1 1 1 1 F0E0F7E7"}, 0},
        {"bye utility frame", {0xE0, 0x00, 0x03, 0x42, 0x59, 0x45, 0xE7}, 2, {"U 425945"}, 0},
        {"empty utility frame is ignored", Cat({{0xE0, 0x00, 0x00, 0xE7}, b}), 1000, {"M 9 8 7 6 "}, 0},
        {"wrong utility end byte", Cat({{0xE0, 0x00, 0x01, 0x03, 0x00}, b}), 1000, {"M 9 8 7 6 "}, 1},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new recorder and parser for each row keep traces and half-read frames from leaking
        // into the next.
        cTraceRecorder traces;
        cRecordingParser parser;
        parser.Feed(row.bytes, row.chunk);
        EXPECT_EQ(parser.mFrames, row.frames);
        EXPECT_EQ(traces.Count("No message delimiter"), row.delimiterTraces);
        EXPECT_EQ(parser.GetReceivingMessageType(), cConnectionBase::BETWEEN_FRAMES);
    }
}

TEST(ConnectionBase, EmptyMessageIsTwelveBytesEndingInZeroLength)
{
    const std::vector<UBYTE> frame = MessageFrame(0x0102, 0x0304, 0x0506, 0x0708, {});
    EXPECT_EQ(frame, (std::vector<UBYTE>{0xF0, 1, 2, 3, 4, 5, 6, 7, 8, 0x00, 0x00, 0xF7}));
}

TEST(ConnectionBase, TenThousandFramesInOneChunkAreAllDelivered)
{
    std::vector<UBYTE> chunk;
    for (int i = 0; i < 10000; ++i)
    {
        // The method carries the index, so the last frame delivered can be told from the others.
        const std::vector<UBYTE> frame = MessageFrame(1, 2, 3, UWORD(i), {});
        chunk.insert(chunk.end(), frame.begin(), frame.end());
    }
    cRecordingParser parser;
    parser.MessageReceived(chunk.data(), unsigned(chunk.size()));
    ASSERT_EQ(parser.mFrames.size(), 10000u);
    EXPECT_EQ(parser.mFrames.back(), "M 1 2 3 9999 ");
}

// The fault hunted: a 16-bit byte counter that wraps for lengths above
// 65525 and lets the payload index write past the buffer.
TEST(ConnectionBase, LargestLengthsAreReceivedWithoutOverrun)
{
    // The whole frame takes 65535 + 12 = 65547 bytes, which a 16-bit counter would show as 11.
    std::vector<UBYTE> payload(65535, 0x5A);
    cRecordingParser parser;
    parser.Feed(MessageFrame(1, 1, 1, 1, payload), 4096);
    ASSERT_EQ(parser.mFrames.size(), 1u);
    EXPECT_EQ(parser.mFrames[0].size(), std::string("M 1 1 1 1 ").size() + 2 * 65535);

    std::vector<UBYTE> util = {0xE0, 0xFF, 0xFF};
    util.insert(util.end(), 65535, 0x03);
    util.push_back(0xE7);
    parser.mFrames.clear();
    parser.Feed(util, 1000);
    ASSERT_EQ(parser.mFrames.size(), 1u);
}

TEST(ConnectionBase, PayloadBufferGrowsAndIsReused)
{
    cRecordingParser parser;
    parser.Feed(MessageFrame(1, 1, 1, 1, {1, 2, 3, 4, 5, 6}), 100);
    // One byte after six: leftovers of the longer payload would show up behind the 07. The eight
    // bytes that follow need more room than either.
    parser.Feed(MessageFrame(1, 1, 1, 1, {7}), 100);
    parser.Feed(MessageFrame(1, 1, 1, 1, {8, 9, 10, 11, 12, 13, 14, 15}), 100);
    EXPECT_EQ(parser.mFrames, (std::vector<std::string>{"M 1 1 1 1 010203040506", "M 1 1 1 1 07",
                                                          "M 1 1 1 1 08090A0B0C0D0E0F"}));
}

TEST(ConnectionBase, PackageMessageRefusesWhatItsBufferCannotHold)
{
    cRecordingParser parser;
    cJTNetMessage fits(cConnectionBase::MAX_PACKAGED_PAYLOAD);
    // Success returns the full frame size, payload plus 12; a refusal returns 0.
    EXPECT_EQ(parser.PackageMessage(fits), UWORD(cConnectionBase::MAX_PACKAGED_PAYLOAD + 12));
    cJTNetMessage tooLong(cConnectionBase::MAX_PACKAGED_PAYLOAD + 1);
    cTraceRecorder traces;
    EXPECT_EQ(parser.PackageMessage(tooLong), 0);
}

// Bytes from anyone on the network: random and mutated streams in random
// chunk sizes must never crash (the sanitizers watch the memory), and a
// valid frame afterwards must still come through.
TEST(ConnectionBase, GarbageNeverBreaksTheParser)
{
    // The fixed seed repeats the same streams on every run, so a reported round can be reproduced.
    std::mt19937 random(20240611);
    const std::vector<UBYTE> valid = MessageFrame(4, 5, 6, 7, {1, 2, 3});
    for (int round = 0; round < 300; ++round)
    {
        std::vector<UBYTE> bytes(size_t(random() % 3000));
        for (UBYTE &byte : bytes)
        {
            // Half of the picks give a start or end byte, so the parser enters frames far more
            // often than with evenly spread bytes.
            const unsigned pick = random() % 8;
            byte = pick == 0 ? 0xF0 : pick == 1 ? 0xE0 : pick == 2 ? 0xF7 : pick == 3 ? 0xE7 : UBYTE(random());
        }
        cRecordingParser parser;
        parser.Feed(bytes, 1 + random() % 300);
        // Whatever state the garbage left, enough end bytes close any frame
        // (at most 65535 + 11 bytes), after which a valid frame is delivered.
        std::vector<UBYTE> flush(65548, 0x00);
        // A frame cut off right after its start byte needs at most 10 + 65535 + 1 = 65546 more
        // bytes. The zeros cover that, and since zero is no start byte, the surplus opens nothing
        // new.
        parser.Feed(flush, 65548);
        // Garbage can happen to form whole frames; they are dropped so that only the valid one is
        // compared.
        parser.mFrames.clear();
        parser.Feed(valid, 1 + random() % 20);
        ASSERT_EQ(parser.mFrames, (std::vector<std::string>{"M 4 5 6 7 010203"})) << "round " << round;
    }
}
