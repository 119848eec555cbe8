// The surface's scene-safe filter: its message form at an offset, the
// stream form of every version and short input refused.
#include "QVTCommon/Surface/SurfaceScene.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/TraceCollector.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <random>

namespace SurfaceSceneSafesTestDetail
{
using cFilter = cSurfaceSceneSafesOrRecallFilter;

// Gives every byte of the filter a repeatable 0 or 1. The mask matters because the bytes are read
// back as bool, for which other values are not valid. Writing over the whole object also relies on
// it holding nothing but flags: a pointer or a virtual function added to the filter would be
// destroyed here.
void Scramble(cFilter &filter, unsigned seed)
{
    std::mt19937 random(seed);
    UBYTE *bytes = reinterpret_cast<UBYTE *>(&filter);
    for (size_t i = 0; i < sizeof filter; ++i)
        bytes[i] = UBYTE(random() & 1);
}

QByteArray Stream(const cFilter &filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    return buffer.data();
}

// Returns how many bytes the reader consumed, so a test can tell a full read from one that stopped
// early, such as 1 when only the version byte was taken.
qint64 Read(const QByteArray &bytes, cFilter &filter)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    buffer >> filter;
    return buffer.pos();
}
} // namespace SurfaceSceneSafesTestDetail

namespace SurfaceSafes = SurfaceSceneSafesTestDetail;

// One set flag is traced through both forms. It sits at byte 446 of the message but at flag 191 of
// the stream, so the bytes of one form can't be copied into the other.
TEST(SurfaceSceneSafesOrRecallFilter, TheRightRotaryGoesFirstInMessagesAndSecondInTheStream)
{
    SurfaceSafes::cFilter filter;
    filter.mSoftRotaries.mRight[2] = true;
    cJTNetMessage message;
    // The buffer is longer than the filter, so the offset of 576 comes from what was written and
    // not from the message's length.
    message.SetLength(600);
    memset(message.GetDataBuffer(), 0, 600);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    EXPECT_EQ(offset, 576);
    for (int i = 0; i < 576; ++i)
        ASSERT_EQ(message.GetDataBufferUBYTE(i), i == 446 ? 1 : 0) << i;
    const QByteArray bytes = SurfaceSafes::Stream(filter);
    // One version byte, 576 flags and one end byte make 578; flag i is therefore at bytes[1 + i].
    ASSERT_EQ(bytes.size(), 578);
    EXPECT_EQ(UBYTE(bytes[0]), 9);
    EXPECT_EQ(UBYTE(bytes[577]), 146);
    for (int i = 0; i < 576; ++i)
        ASSERT_EQ(UBYTE(bytes[1 + i]), i == 191 ? 1 : 0) << i;
}

TEST(SurfaceSceneSafesOrRecallFilter, MessagesAndStreamsComeBackEqual)
{
    SurfaceSafes::cFilter sent;
    SurfaceSafes::Scramble(sent, 7);
    cJTNetMessage message;
    message.SetLength(10 + 576);
    int offset = 10;
    sent.AddSceneSafesOrRecallFilterToJTNetMessage(message, offset);
    SurfaceSafes::cFilter received;
    // The call above moved the offset on to 586, so it goes back to where the filter starts.
    offset = 10;
    EXPECT_TRUE(received.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset));
    EXPECT_EQ(offset, 586);
    EXPECT_EQ(received, sent);

    SurfaceSafes::cFilter read;
    EXPECT_EQ(SurfaceSafes::Read(SurfaceSafes::Stream(sent), read), 578);
    EXPECT_EQ(read, sent);

    cSurfaceScene scene;
    scene.mRecallFilter = sent;
    // The scene's own reset has to clear the filter it holds.
    scene.Reset();
    EXPECT_FALSE(scene.mRecallFilter.AreAnyFiltersSet());

    SurfaceSafes::cFilter gpio;
    // A single GPIO flag is enough, so AreAnyFiltersSet has to look at that table too.
    gpio.mGPIO[7].mOutput[7] = true;
    EXPECT_TRUE(gpio.AreAnyFiltersSet());
    SurfaceSafes::cFilter copy = sent;
    copy.Or(SurfaceSafes::cFilter());
    EXPECT_EQ(copy, sent);
}

TEST(SurfaceSceneSafesOrRecallFilter, AShortPayloadChangesNothing)
{
    SurfaceSafes::cFilter filter;
    SurfaceSafes::Scramble(filter, 8);
    const SurfaceSafes::cFilter before = filter;
    cJTNetMessage message;
    // The filter would need bytes 10 to 585, that is a length of 586, so one byte is lacking. The
    // payload is all ones and the filter a random mix, so a partial copy would show in the
    // comparison.
    message.SetLength(585);
    memset(message.GetDataBuffer(), 1, 585);
    int offset = 10;
    cTraceCollector traces;
    EXPECT_FALSE(filter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset));
    EXPECT_EQ(offset, 10);
    EXPECT_EQ(filter, before);
}

TEST(SurfaceSceneSafesOrRecallFilter, OlderVersionsReadAndBadOnesChangeNothing)
{
    // Each length counts what follows the version byte, end byte included. Version 9 has 576 flags
    // + 1 = 577, and version 1 has 95 flags + 1 = 96.
    const int lengths[] = {96, 104, 106, 140, 172, 177, 433, 449, 577};
    for (int version = 1; version <= 9; ++version)
    {
        QByteArray bytes(1, char(version));
        bytes += QByteArray(lengths[version - 1] - 1, char(1));
        bytes += char(146);
        // A new filter for each version, so flags that an older stream doesn't carry are seen at
        // their default of false.
        SurfaceSafes::cFilter filter;
        cTraceCollector traces;
        EXPECT_EQ(SurfaceSafes::Read(bytes, filter), 1 + lengths[version - 1]) << version;
        // The complaint about a wrong end byte contains this text, so a count of zero also shows
        // that the reader found 146 where it expected it.
        EXPECT_EQ(traces.Count("Surface Scene Safes"), 0) << version;
        // Version 5 sets every soft rotary from its one byte; the GPIO
        // flags came with version 9, the I/O ports' sockets with 7.
        EXPECT_EQ(filter.mSoftRotaries.mRight[2], true) << version;
        EXPECT_EQ(filter.mGPIO[0].mInput[0], version >= 9) << version;
        EXPECT_EQ(filter.mSockets[295].mPreamp, version >= 7) << version;
        EXPECT_EQ(filter.mOther.mIOPortSetup[1], version >= 3) << version;
    }

    SurfaceSafes::cFilter filter;
    SurfaceSafes::Scramble(filter, 9);
    const SurfaceSafes::cFilter before = filter;
    // These are the nearest values outside the versions 1 to 9. Only the version byte is consumed,
    // although 600 more bytes follow.
    for (char version : {char(0), char(10)})
    {
        cTraceCollector traces;
        EXPECT_EQ(SurfaceSafes::Read(QByteArray(1, version) + QByteArray(600, 0), filter), 1);
        EXPECT_EQ(traces.Count("Invalid Surface Scene Safes Or Recall Filter Version"), 1);
    }
    {
        cTraceCollector traces;
        SurfaceSafes::Read(SurfaceSafes::Stream(SurfaceSafes::cFilter()).left(300), filter);
        EXPECT_EQ(traces.Count("Truncated SceneSafesOrRecallFilter"), 1);
    }
    // Covers the two refused versions and the truncated stream together: a reader that filled the
    // filter as it went would have changed it by now.
    EXPECT_EQ(filter, before);
    QByteArray wrongEnd = SurfaceSafes::Stream(before);
    // The last of the 578 bytes is the end byte. A wrong one is traced, but the flags before it
    // are still taken over, as the final comparison shows.
    wrongEnd[577] = 0;
    SurfaceSafes::cFilter read;
    cTraceCollector traces;
    SurfaceSafes::Read(wrongEnd, read);
    EXPECT_EQ(traces.Count("Unexpected Surface Scene Safes Data length"), 1);
    EXPECT_EQ(read, before);
}
