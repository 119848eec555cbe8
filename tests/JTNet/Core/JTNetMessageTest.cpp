/*
 * Checks the message's data buffer: byte order, sign handling, capacity against length, copying
 * and string storage. Values are written through typed setters at byte offsets and read back
 * through getters of other widths or as raw bytes, which pins down the layout and not just the
 * round trip. Length is the part in use and buffer size the capacity, and several tests turn on
 * the two differing.
 */
#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace
{
// Copies just the bytes in use, not the whole capacity.
std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace

TEST(JTNetMessage, DefaultMessageIsUnaddressedAndEmpty)
{
    cJTNetMessage message;
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(message.GetBufferSize(), 0);
    EXPECT_EQ(message.GetDataBuffer(), nullptr);
    EXPECT_EQ(message.mConnectionId, 0xFFFF);
    EXPECT_EQ(message.mDestination, 0xFFFF);
    EXPECT_EQ(message.mSource, 0);
    EXPECT_EQ(message.mMethod, 0);
}

TEST(JTNetMessage, ValuesAreBigEndianAndSignExtended)
{
    cJTNetMessage message;
    message.SetLength(4);
    message.SetDataBufferUWORD(0x1234, 0);
    message.SetDataBufferSWORD(-2, 2);
    EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{0x12, 0x34, 0xFF, 0xFE}));
    EXPECT_EQ(message.GetDataBufferSWORD(2), -2);
    EXPECT_EQ(message.GetDataBufferUWORD(2), 0xFFFE);

    message.SetDataBufferSLONG(-1, 0);
    EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{0xFF, 0xFF, 0xFF, 0xFF}));
    // The bytes become 80 00 01 02, so the same start reads as -32768 in 16 bits and -128 in 8
    // bits.
    message.SetDataBufferULONG(0x80000102, 0);
    EXPECT_EQ(message.GetDataBufferSWORD(0), -32768);
    EXPECT_EQ(message.GetDataBufferULONG(0), 0x80000102u);
    EXPECT_EQ(message.GetDataBufferSLONG(0), SLONG(0x80000102u));
    EXPECT_EQ(message.GetDataBufferSBYTE(0), SBYTE(-128));
}

TEST(JTNetMessage, GrowingDropsTheOldBytesAndShrinkingKeepsThem)
{
    cJTNetMessage message(10);
    for (int i = 0; i < 10; ++i)
        message.SetDataBufferUBYTE(UBYTE(0xA0 + i), i);
    const UBYTE *before = message.GetDataBuffer();

    // Growing past the capacity of 10 moves the data to another buffer, so pointers taken earlier
    // must not be used afterwards.
    message.SetLength(100);
    EXPECT_EQ(message.GetBufferSize(), 100);
    EXPECT_NE(message.GetDataBuffer(), before);

    message.SetDataBufferUBYTE(0x55, 2);
    // Index 2 is the last byte inside the new length of 3; the capacity stays at 100.
    message.SetLength(3);
    EXPECT_EQ(message.GetBufferSize(), 100);
    EXPECT_EQ(message.GetDataBufferUBYTE(2), 0x55);
}

TEST(JTNetMessage, CopyTakesTheLengthAsCapacityAndAssignmentKeepsALargerBuffer)
{
    cJTNetMessage big(1280);
    big.SetLength(4);
    big.SetDataBufferULONG(0xDEADBEEF, 0);
    big.mMethod = 0x1003;

    // The copy allocates for the 4 bytes in use, not for the source's 1280.
    cJTNetMessage copy(big);
    EXPECT_EQ(copy.GetBufferSize(), 4);
    EXPECT_EQ(copy.GetDataBufferULONG(0), 0xDEADBEEFu);
    EXPECT_EQ(copy.mMethod, 0x1003);

    cJTNetMessage target(1280);
    // The target's larger buffer is reused, so its capacity stays 1280 while its length drops to
    // 4.
    target = copy;
    EXPECT_EQ(target.GetBufferSize(), 1280);
    EXPECT_EQ(target.GetLength(), 4);
    EXPECT_EQ(target.GetDataBufferULONG(0), 0xDEADBEEFu);

    cJTNetMessage empty;
    cJTNetMessage emptyCopy(empty);
    EXPECT_EQ(emptyCopy.GetDataBuffer(), nullptr);
}

TEST(JTNetMessage, StringsAreNulTerminatedUtf8)
{
    // Lengths count UTF-8 bytes plus the terminator: 11 letters give 12, and one two-byte
    // character gives 3. The last row passes its size of 5 explicitly, as fromUtf8 would otherwise
    // stop at the NUL itself.
    struct sRow
    {
        const char *name;
        QString text;
        int length;
    } rows[] = {
        {"empty", QString(), 1},
        {"ascii", QStringLiteral("Input Mixer"), 12},
        {"two-byte character", QString::fromUtf8("\xC3\xA9"), 3},
        {"stops at an embedded NUL", QString::fromUtf8("ab\0cd", 5), 3},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cJTNetMessage::GetQStringLength(row.text), row.length);
        cJTNetMessage message;
        // One spare byte in front lets the string start at offset 1, which puts its terminator at
        // index row.length.
        message.SetLength(UWORD(row.length + 1));
        message.SetDataBufferQString(row.text, 1);
        EXPECT_EQ(message.GetDataBufferUBYTE(row.length), 0);
        // With no embedded NUL the count passed is -1, for which left() returns the whole text. A
        // null QString compares equal to an empty one, so the first row matches too.
        EXPECT_EQ(QString::fromUtf8(message.GetDataBufferString(1)), row.text.left(row.text.indexOf(QChar(0)) < 0 ? -1 : row.text.indexOf(QChar(0))));
    }

    cJTNetMessage message(8);
    // Two letters and the terminator fill indexes 5 to 7, ending exactly at the last of the 8
    // bytes.
    message.SetDataBufferString("ab", 5);
    EXPECT_EQ(message.GetDataBufferUBYTE(5), 'a');
    EXPECT_EQ(message.GetDataBufferUBYTE(6), 'b');
    EXPECT_EQ(message.GetDataBufferUBYTE(7), 0);
    EXPECT_STREQ(message.GetDataBufferString(5), "ab");
}
