// The message writers keep within the length the sender set: a write past
// it writes nothing, not even into a larger buffer behind the length, and
// is traced with the handles and the method.
#include "JTNet/Core/JTNetMessage.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

namespace PayloadWriteBoundsTestDetail
{
// Naming the length ties the count to messages made by Shrunk.
const QString PAST_LENGTH_WRITE = QStringLiteral("past the 4-byte payload");
// The fill differs from each byte the table's writes would store, so even one stray byte shows up
// in the comparison.
constexpr UBYTE FILL = 0xAA;
constexpr UWORD BUFFER = 16;

// A 4-byte payload in a 16-byte buffer, every byte of which is FILL.
cJTNetMessage Shrunk(UWORD source, UWORD method)
{
    // The new message must still have its full length of 16 while it is filled, because the
    // writers stop at the length. With SetLength(4) first, offsets 4 to 15 would never receive
    // FILL.
    cJTNetMessage message(BUFFER);
    for (int i = 0; i < BUFFER; ++i)
        message.SetDataBufferUBYTE(FILL, i);
    message.SetLength(4);
    // The destination is left as constructed; a test that checks it in the trace sets it or
    // expects the default.
    message.mSource = source;
    message.mMethod = method;
    return message;
}

// Takes the buffer by its size and not by the length, so that the twelve bytes behind a 4-byte
// payload are compared too.
std::vector<UBYTE> WholeBuffer(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetBufferSize());
}
} // namespace PayloadWriteBoundsTestDetail

TEST(PayloadWriteBounds, AWritePastTheLengthWritesNothingAndOneWithinItWritesAsBefore)
{
    using namespace PayloadWriteBoundsTestDetail;
    cTraceCollector traces;
    struct sRow
    {
        const char *name;
        std::function<void(cJTNetMessage &)> write;
        std::vector<UBYTE> payload; // the 4 bytes after it; the tail stays FILL
    } rows[] = {
        {"last byte", [](cJTNetMessage &m) { m.SetDataBufferUBYTE(1, 3); }, {FILL, FILL, FILL, 1}},
        {"byte at the length", [](cJTNetMessage &m) { m.SetDataBufferUBYTE(1, 4); }, {FILL, FILL, FILL, FILL}},
        {"signed byte at the length", [](cJTNetMessage &m) { m.SetDataBufferSBYTE(-1, 4); },
         {FILL, FILL, FILL, FILL}},
        {"last word", [](cJTNetMessage &m) { m.SetDataBufferUWORD(0x1234, 2); }, {FILL, FILL, 0x12, 0x34}},
        {"word across the end", [](cJTNetMessage &m) { m.SetDataBufferUWORD(0x1234, 3); }, {FILL, FILL, FILL, FILL}},
        {"signed word across the end", [](cJTNetMessage &m) { m.SetDataBufferSWORD(-2, 3); },
         {FILL, FILL, FILL, FILL}},
        {"long filling the payload", [](cJTNetMessage &m) { m.SetDataBufferULONG(0x01020304, 0); }, {1, 2, 3, 4}},
        {"long across the end", [](cJTNetMessage &m) { m.SetDataBufferULONG(0x01020304, 1); },
         {FILL, FILL, FILL, FILL}},
        {"signed long across the end", [](cJTNetMessage &m) { m.SetDataBufferSLONG(-1, 2); },
         {FILL, FILL, FILL, FILL}},
        {"text that fits with its NUL", [](cJTNetMessage &m) { m.SetDataBufferString("abc", 0); }, {'a', 'b', 'c', 0}},
        {"text whose NUL is past the end", [](cJTNetMessage &m) { m.SetDataBufferString("abc", 1); },
         {FILL, FILL, FILL, FILL}},
        {"empty text at the length", [](cJTNetMessage &m) { m.SetDataBufferString("", 4); },
         {FILL, FILL, FILL, FILL}},
        {"Qt text that fits", [](cJTNetMessage &m) { m.SetDataBufferQString(QStringLiteral("xy"), 1); },
         {FILL, 'x', 'y', 0}},
        {"Qt text past the end", [](cJTNetMessage &m) { m.SetDataBufferQString(QStringLiteral("xyz"), 1); },
         {FILL, FILL, FILL, FILL}},
        {"negative offset", [](cJTNetMessage &m) { m.SetDataBufferUBYTE(1, -1); }, {FILL, FILL, FILL, FILL}},
        {"long at -1, where a 32-bit sum wraps", [](cJTNetMessage &m) { m.SetDataBufferULONG(1, -1); },
         {FILL, FILL, FILL, FILL}},
        {"far offset", [](cJTNetMessage &m) { m.SetDataBufferUWORD(1, 0x7FFFFFFF); }, {FILL, FILL, FILL, FILL}},
    };
    // Refusals are traced once per sender and method, so each row gets a method of its own, 0x1100
    // to 0x1110 for the 17 rows. With a shared method the refused rows would leave a single line
    // and the count at the end would not match.
    UWORD method = 0x1100;
    int refused = 0;
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        cJTNetMessage message = Shrunk(301, method++);
        row.write(message);
        std::vector<UBYTE> expected = row.payload;
        // Adds the twelve tail bytes as FILL to the four given in the row, so a write that spilled
        // behind the length fails the comparison even though the buffer has room for it.
        expected.resize(BUFFER, FILL);
        EXPECT_EQ(WholeBuffer(message), expected);
        EXPECT_EQ(message.GetLength(), 4) << "a writer never changes the length";
        // A row that expects four FILL bytes is a refused one; this works because each accepted
        // row changes at least one byte. Five rows are accepted, so twelve are counted.
        if (row.payload == std::vector<UBYTE>(4, FILL))
            ++refused;
    }
    EXPECT_EQ(traces.Count(QStringLiteral("nothing written")), refused) << "each refused write is traced";
}

TEST(PayloadWriteBounds, AWritePastTheLengthIsTracedWithTheHandlesAndTheMethodOncePerPack)
{
    using namespace PayloadWriteBoundsTestDetail;
    cTraceCollector traces;
    cJTNetMessage message = Shrunk(401, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    message.mDestination = 402;
    // Bytes 2 to 5 would be needed and the payload ends after 3. This first refusal is the one
    // described in the trace; the two that follow share its sender and method and add no line.
    message.SetDataBufferULONG(7, 2);
    message.SetDataBufferUWORD(7, 4);
    // Eight characters and the NUL make nine bytes, too many for four.
    message.SetDataBufferString("too long", 0);
    EXPECT_EQ(traces.Count(PAST_LENGTH_WRITE), 1) << "one line for one object's pack of one method";
    EXPECT_EQ(traces.Count(QStringLiteral("Write of 4 bytes at offset 2 past the 4-byte payload (buffer 16) of "
                                          "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE (12) from handle 401 to handle 402")),
              1);

    // The sender is the same but the method is new, so it gets its own line. This method is
    // printed as a hexadecimal number, where the one above appeared by name with its decimal
    // value.
    cJTNetMessage other = Shrunk(401, 0x1012);
    other.SetDataBufferUBYTE(1, 4);
    EXPECT_EQ(traces.Count(QStringLiteral("of method 0x1012 from handle 401")), 1);
    // Now the method is the same and the sender differs, which again makes a new line, the third
    // in all.
    cJTNetMessage otherSender = Shrunk(403, 0x1012);
    otherSender.SetDataBufferUBYTE(1, 4);
    EXPECT_EQ(traces.Count(QStringLiteral("of method 0x1012 from handle 403")), 1);
    EXPECT_EQ(traces.Count(PAST_LENGTH_WRITE), 3);
}

TEST(PayloadWriteBounds, AMessageWithNoBufferRefusesEveryWrite)
{
    cTraceCollector traces;
    cJTNetMessage empty;
    empty.mSource = 501;
    empty.mMethod = 0x1001;
    empty.SetDataBufferUBYTE(1, 0);
    empty.SetDataBufferULONG(1, 0);
    // An empty text still needs one byte for its NUL, and a zero-length payload has none, so it is
    // refused like the others.
    empty.SetDataBufferString("", 0);
    empty.SetDataBufferQString(QString(), 0);
    EXPECT_EQ(empty.GetDataBuffer(), nullptr);
    // Four refusals, but one sender and one method, hence one line.
    EXPECT_EQ(traces.Count(QStringLiteral("past the 0-byte payload (buffer 0) of method 0x1001 from handle 501")), 1);
}

TEST(PayloadWriteBounds, AnObjectsOwnMessageIsTracedByTheObjectsNameWhateverItsHeaderSays)
{
    using namespace PayloadWriteBoundsTestDetail;
    cTraceCollector traces;
    // With no valid sender handle, the trace has to identify the message by its owner name. The
    // destination was never set and prints as 65535.
    cJTNetMessage own = Shrunk(INVALID_HANDLE, 0x1006);
    own.SetOwnerName("Write Bounds Owner");
    // A word at offset 3 needs offsets 3 and 4, one more than the payload has.
    own.SetDataBufferUWORD(1, 3);
    EXPECT_EQ(traces.Count(QStringLiteral("of method 0x1006 from \"Write Bounds Owner\" to handle 65535")), 1);

    // Sender handle and method equal those of the first message. Only the owner's name tells the
    // two apart, so the once-only rule has to take the name into account.
    cJTNetMessage another = Shrunk(INVALID_HANDLE, 0x1006);
    another.SetOwnerName("Write Bounds Other Owner");
    another.SetDataBufferUWORD(1, 3);
    EXPECT_EQ(traces.Count(QStringLiteral("from \"Write Bounds Other Owner\"")), 1)
        << "a second object with the same stale header is still traced";

    // The copy constructor must not carry the owner name over, otherwise a copy sent on by someone
    // else would be traced under the wrong object. The new source and method also keep the line
    // from being held back as a repeat.
    cJTNetMessage copy(own);
    copy.mSource = 601;
    copy.mMethod = 0x1007;
    copy.SetDataBufferUBYTE(1, 4);
    EXPECT_EQ(traces.Count(QStringLiteral("of method 0x1007 from handle 601")), 1) << "a copy is nobody's own";
}
