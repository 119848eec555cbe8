/*
 * Checks the byte forms in which scene headers, times, last-scene records and scene data are
 * stored and sent, and how malformed input is turned away. Most tests pack a record into a
 * message, compare the bytes with a fixed layout and unpack them again. Readers and writers share
 * a position that advances as they go, and a refused piece must leave it where it was. Scene data
 * is a run of entries, each with a two-byte length, a name ending in NUL and a status, and the
 * name index is built from that run.
 */
#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/SceneManager/LastSceneInfo.h"
#include "QVTCommon/SceneManager/MessageTime.h"
#include "QVTCommon/SceneManager/SceneData.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/SceneManager/SceneNameIndex.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<UBYTE> PayloadOf(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Name and description fill their fields completely, and the two bytes of the fade time differ, so
// a lost last character or a swapped byte shows up.
cSceneHeader FullHeader()
{
    cSceneHeader header;
    header.mName = "ABCDEFGHIJKLMNOPQRST"; // 20 characters
    header.mDescription = std::string(300, 'd');
    header.mCrossFadeTime = 0x1234;
    header.mLocked = true;
    header.mHasRecallFilters = true;
    return header;
}
} // namespace

TEST(SceneRecords, HeaderMessageHoldsFullFieldsAndUnpacksToTheSameHeader)
{
    const cSceneHeader header = FullHeader();
    cJTNetMessage message;
    header.CreateJTNetMessage(message);
    // 21 bytes of name, 301 of description, 2 of fade time and 4 flags. Both texts have a closing
    // NUL even when full, at bytes 20 and 321.
    ASSERT_EQ(message.GetLength(), 328);
    const std::vector<UBYTE> bytes = PayloadOf(message);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), header.mName);
    EXPECT_EQ(bytes[20], 0);
    EXPECT_EQ(bytes[321], 0);
    EXPECT_EQ(bytes[322], 0x12);
    EXPECT_EQ(bytes[323], 0x34);
    EXPECT_EQ((std::vector<UBYTE>(bytes.begin() + 324, bytes.end())), (std::vector<UBYTE>{1, 0, 1, 0}));

    cSceneHeader back;
    ASSERT_TRUE(back.UnpackJTNetMessage(message));
    EXPECT_EQ(back, header);
}

TEST(SceneRecords, HeaderFlagByteTwoUnpacksAsTrueWithTheConversionTrace)
{
    cJTNetMessage message;
    cSceneHeader().CreateJTNetMessage(message);
    // Puts the value 2 in byte 325, the data flag, where only 0 and 1 are written by the packing
    // side.
    message.SetDataBufferUBYTE(2, 325);
    cTraceCollector traces;
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackJTNetMessage(message));
    EXPECT_TRUE(header.mHasData);
    EXPECT_EQ(traces.Count("Bad conversion to boolean for UBYTE with value 0x2"), 1);
}

TEST(SceneRecords, ShortOrUnterminatedHeaderMessagesAreSafe)
{
    cSceneHeader header = FullHeader();
    cJTNetMessage shortMessage(100);
    shortMessage.SetLength(100);
    cTraceCollector traces;
    EXPECT_FALSE(header.UnpackJTNetMessage(shortMessage));
    // The length is checked before anything is taken over, so a refused message leaves the header
    // as it was.
    EXPECT_EQ(header, FullHeader());

    // Fields with no NUL are read to their limits, not past them.
    cJTNetMessage full(328);
    full.SetLength(328);
    // No byte is NUL, so only the field limits of 20 and 300 can stop the reading of the texts.
    memset(full.GetDataBuffer(), 'x', 328);
    ASSERT_TRUE(header.UnpackJTNetMessage(full));
    EXPECT_EQ(header.mName.size(), 20u);
    EXPECT_EQ(header.mDescription.size(), 300u);
}

TEST(SceneRecords, TimeIsWrittenLeastSignificantByteFirst)
{
    cJTNetMessage message(8);
    message.SetLength(8);
    // Returns the position after the eight bytes, so that the next field can be written there.
    EXPECT_EQ(cMessageTime::AddTimeToMessage(message, qint64(0x0102030405060708LL), 0), 8);
    EXPECT_EQ(PayloadOf(message), (std::vector<UBYTE>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(cMessageTime::GetTimeFromMessage(message, 0), qint64(0x0102030405060708LL));

    // All eight bytes have to be kept for the sign to survive.
    cMessageTime::AddTimeToMessage(message, -2, 0);
    EXPECT_EQ(cMessageTime::GetTimeFromMessage(message, 0), -2);
}

TEST(SceneRecords, LastSceneInfoMessageForm)
{
    cJTNetMessage message(11);
    message.SetLength(11);
    // Two bytes of scene number, eight of time and one flag make 11. The number goes high byte
    // first but the time low byte first: 1000 is 0x03E8 and is written as E8, 03.
    EXPECT_EQ(cLastSceneInfo(12, 1000, true).AddToMessage(message, 0), 11);
    EXPECT_EQ(PayloadOf(message), (std::vector<UBYTE>{0x00, 0x0C, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0x01}));
    cLastSceneInfo back;
    EXPECT_EQ(back.SetFromMessage(message, 0), 11);
    EXPECT_EQ(back, cLastSceneInfo(12, 1000, true));
    // A record that was never set holds 0xFFFF, which means no scene.
    EXPECT_EQ(cLastSceneInfo().mSceneNumber, 0xFFFF);
}

TEST(SceneRecords, DataTravelsInPiecesOfAtMost35000Bytes)
{
    cSceneData data;
    data.mUsedLength = 70000;
    // The pattern repeats every 256 bytes, and 35000 is not a multiple of that, so a second piece
    // put in the place of the first would not match.
    for (ULONG i = 0; i < data.mUsedLength; ++i)
        data.mBuffer[i] = UBYTE(i * 7);
    cSceneData received;
    ULONG sendPosition = 0;
    ULONG receivePosition = 0;
    std::vector<int> pieces;
    while (sendPosition < data.mUsedLength)
    {
        cJTNetMessage message;
        // Moves sendPosition on by the size of the piece, which is what ends this loop; unpacking
        // does the same for receivePosition.
        data.CreateJTNetMessage(message, sendPosition);
        pieces.push_back(message.GetLength());
        ASSERT_TRUE(received.UnpackJTNetMessage(message, receivePosition));
    }
    EXPECT_EQ(pieces, (std::vector<int>{35000, 35000}));
    EXPECT_EQ(receivePosition, 70000u);
    EXPECT_EQ(memcmp(received.mBuffer.get(), data.mBuffer.get(), 70000), 0);

    cSceneData empty;
    cJTNetMessage message;
    ULONG position = 0;
    // Empty data gives an empty message and leaves the position alone, so a loop waiting for
    // progress must test the length first, as the one above does.
    empty.CreateJTNetMessage(message, position);
    EXPECT_EQ(message.GetLength(), 0);
    EXPECT_EQ(position, 0u);
}

TEST(SceneRecords, DataPieceThatWouldPassTheBufferIsRefused)
{
    cSceneData data;
    cJTNetMessage message(1000);
    message.SetLength(1000);
    // The piece would end at 450500, past the end of the buffer.
    ULONG position = 449500;
    cTraceCollector traces;
    EXPECT_FALSE(data.UnpackJTNetMessage(message, position));
    EXPECT_EQ(position, 449500u);
}

TEST(SceneRecords, EntriesAreWalkedFoundAndRemoved)
{
    cSceneData data;
    const UBYTE status[5] = {1, 2, 3, 4, 5};
    // The stored length is 17, counting the name, its NUL and the status but not itself; with its
    // two bytes the entry takes 19.
    data.AppendEntry("Input Mixer", 11, status, 5);
    EXPECT_EQ(data.mUsedLength, 19u);
    EXPECT_EQ(data.mBuffer[0], 0);
    EXPECT_EQ(data.mBuffer[1], 17);
    data.AppendEntry("B", 1, status, 2);
    data.AppendEntry("Input Mixer", 11, status, 1);

    EXPECT_EQ(data.FindEntry("B"), 19);
    // The second argument is the offset to start from. The search begins at the B entry, which
    // takes 6 bytes, so the next match is at 25.
    EXPECT_EQ(data.FindEntry("Input Mixer", 19), 19 + 6);
    // Removes every entry of that name and closes the gaps, so B moves from offset 19 to 0.
    EXPECT_EQ(data.RemoveEntriesNamed("Input Mixer"), 2);
    EXPECT_EQ(data.mUsedLength, 6u);
    sSceneEntry entry;
    ASSERT_TRUE(data.GetEntry(0, entry));
    EXPECT_STREQ(entry.mName, "B");
    EXPECT_EQ(entry.mStatusLength, 2u);

    // The copy has a buffer of its own with the same contents.
    cSceneData copy(data);
    EXPECT_EQ(copy.mUsedLength, 6u);
    EXPECT_EQ(memcmp(copy.mBuffer.get(), data.mBuffer.get(), 6), 0);
}

TEST(SceneRecords, MalformedEntriesEndTheWalkWithATrace)
{
    struct sCase
    {
        const char *mName;
        std::vector<UBYTE> mBytes;
    };
    // In turn: 9 bytes claimed with 3 left, a name that fills its entry with no NUL, a length of
    // zero that would never move the walk on, and too few bytes for a length.
    const std::vector<sCase> cases = {
        {"length past the end", {0x00, 0x09, 'A', 0, 1}},
        {"name without NUL", {0x00, 0x02, 'A', 'B'}},
        {"zero length", {0x00, 0x00}},
        {"one lone byte", {0x00}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSceneData data;
        memcpy(data.mBuffer.get(), c.mBytes.data(), c.mBytes.size());
        // Set by hand, because AppendEntry would only build well-formed entries.
        data.mUsedLength = ULONG(c.mBytes.size());
        cTraceCollector traces;
        sSceneEntry entry;
        EXPECT_FALSE(data.GetEntry(0, entry));
        EXPECT_EQ(data.FindEntry("A"), -1);
        EXPECT_EQ(data.RemoveEntriesNamed("A"), 0);
    }
}

TEST(SceneRecords, NameIndexUsesDjb2OverSignedCharactersAndMapsToOffsetPlusOne)
{
    AutotrackingUpdateSceneHashFunction hash;
    EXPECT_EQ(hash(""), size_t(5381));
    // Each character is added to 33 times the value so far, starting from 5381: "a" gives 177573 +
    // 97 = 177670.
    EXPECT_EQ(hash("a"), size_t(5381ULL * 33 + 97));
    // A byte above 127 counts as negative.
    EXPECT_EQ(hash("\xFF"), size_t(5381ULL * 33 - 1));

    cSceneData data;
    const UBYTE status[1] = {9};
    data.AppendEntry("One", 3, status, 1);
    data.AppendEntry("Two", 3, status, 1);
    tSceneNameIndex index;
    BuildSceneDataHash(index, data);
    ASSERT_EQ(index.size(), 2u);
    // Offsets are stored plus one, so no entry has the value 0. The first entry takes 7 bytes, so
    // the second lies at offset 7 and is indexed as 8.
    EXPECT_EQ(index.at("One"), 1u);
    EXPECT_EQ(index.at("Two"), 8u);
}
