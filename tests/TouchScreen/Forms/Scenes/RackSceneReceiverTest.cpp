// A rack scene's download series put together from hand-made messages, and
// the embedded recalls read out of scene data: what a peer may send wrong
// (lengths that lie, surplus bytes, entries cut short) must leave a bounded
// scene and the records before the fault.
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/RackSceneReceiver.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <cstring>
#include <string>
#include <vector>

namespace RackSceneReceiverTestDetail
{
using Bytes = std::vector<UBYTE>;

// Wraps bytes as the body of an OK reply, the form in which every data message reaches the
// receiver here. Both size casts are to UWORD, so a vector must stay within 65535 bytes.
cJTNetMessage Message(const Bytes &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    message.mMethod = M_REPLY_OK;
    message.SetLength(UWORD(bytes.size()));
    // An empty vector may hand out a null pointer, which memcpy may not be given even for zero
    // bytes.
    if (!bytes.empty())
        std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
    return message;
}

// Big-endian, so Long(10) is 0, 0, 0, 10: the length reply that opens the data part of a series.
Bytes Long(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// One scene data entry: u16 length, name NUL, status.
Bytes Entry(const std::string &name, const Bytes &status)
{
    // The length counts the name, its NUL and the status but not its own two bytes: "Input Mixer"
    // with three status bytes gives 11 + 1 + 3 = 15, and the entry takes 17 bytes in all.
    const size_t length = name.size() + 1 + status.size();
    Bytes bytes = {UBYTE(length >> 8), UBYTE(length)};
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    bytes.insert(bytes.end(), status.begin(), status.end());
    return bytes;
}

// Version 1 layout: version byte, scene and delay high byte first, then the unit name with its
// NUL. Scene 7, delay 256 and "Local Unit" give 1, 0, 7, 1, 0 and eleven name bytes, 16 in all.
Bytes RecallStatus(UWORD scene, UWORD delay, const std::string &unit)
{
    Bytes bytes = {1, UBYTE(scene >> 8), UBYTE(scene), UBYTE(delay >> 8), UBYTE(delay)};
    bytes.insert(bytes.end(), unit.begin(), unit.end());
    bytes.push_back(0);
    return bytes;
}

Bytes Recall(UWORD scene, UWORD delay, const std::string &unit)
{
    return Entry(SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME, RecallStatus(scene, delay, unit));
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes &part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// One recall copied out of the walk, comparable and printable so that whole lists can be checked
// with a single EXPECT_EQ.
struct sRow
{
    UBYTE mVersion;
    UWORD mScene;
    UWORD mDelay;
    std::string mUnit;
    bool operator==(const sRow &other) const
    {
        return mVersion == other.mVersion && mScene == other.mScene && mDelay == other.mDelay &&
               mUnit == other.mUnit;
    }
};

// GoogleTest finds this by its name and argument type when a comparison fails. The version goes
// through int because a UBYTE would be printed as a character.
void PrintTo(const sRow &row, std::ostream *out)
{
    *out << "{" << int(row.mVersion) << ", " << row.mScene << ", " << row.mDelay << ", \"" << row.mUnit << "\"}";
}

struct sWalk
{
    bool mWhole = false; // no malformed entry met
    std::vector<sRow> mRows;
};

// The recalls of `data` in order; the walk is ended after `most` rows.
sWalk Walk(const cSceneData &data, size_t most = size_t(-1))
{
    sWalk walk;
    // ForEach returns false only for malformed data; a callback returning false ends the walk
    // without making it so. The row is stored before the count is tested, so `most` = 1 yields
    // exactly one row.
    walk.mWhole = EmbeddedRecallRecords::ForEach(data, [&](const sEmbeddedRecallRecord &record) {
        walk.mRows.push_back({record.mVersion, record.mScene, record.mDelay, record.mUnitName});
        return walk.mRows.size() < most;
    });
    return walk;
}

// Writes over the front of the scene's existing buffer, which must be big enough for the bytes.
// Older bytes beyond them stay in memory, and only mUsedLength keeps them out of the data.
void SetData(cSceneData &data, const Bytes &bytes)
{
    if (!bytes.empty())
        std::memcpy(data.mBuffer.get(), bytes.data(), bytes.size());
    data.mUsedLength = ULONG(bytes.size());
}

class RackSceneReceiverTest : public testing::Test
{
protected:
    // Header ("Received", locked) and the eight filter parts, each taken
    // while the series is still running.
    void TakeHeaderAndFilter()
    {
        // The ASSERTs below leave only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        cSceneHeader header;
        header.mName = "Received";
        header.mLocked = true;
        cJTNetMessage message;
        header.CreateJTNetMessage(message);
        message.mMethod = M_REPLY_OK;
        // Begin starts the series afresh. The table test runs several series on one receiver, and
        // the count of 9 below holds each time only because it restarts here.
        mReceiver.Begin();
        ASSERT_EQ(mReceiver.Take(message, mScene), cRackSceneReceiver::RECEIVING);
        cStageBoxSceneSafesOrRecallFilter filter;
        for (int part = StageBoxFilterParts::FIRST_PART; part <= StageBoxFilterParts::MIXER_CONFIGURATION_PART;
             ++part)
        {
            StageBoxFilterParts::Write(filter, part, message);
            ASSERT_EQ(mReceiver.Take(message, mScene), cRackSceneReceiver::RECEIVING) << "part " << part;
        }
        // One header and eight parts; the next message taken is the length reply.
        EXPECT_EQ(mReceiver.GetReplies(), 9);
    }
    std::vector<cRackSceneReceiver::eProgress> TakeAll(const std::vector<Bytes> &messages)
    {
        // Messages are still handed over after COMPLETE, so a case can show that late ones change
        // nothing.
        std::vector<cRackSceneReceiver::eProgress> progress;
        for (const Bytes &bytes : messages)
            progress.push_back(mReceiver.Take(Message(bytes), mScene));
        return progress;
    }
    Bytes Data() const
    {
        // Copies just the used bytes, so a wrong mUsedLength shows up as a wrong size or as
        // leftovers.
        return Bytes(mScene.mData.mBuffer.get(), mScene.mData.mBuffer.get() + mScene.mData.mUsedLength);
    }

    cRackSceneReceiver mReceiver;
    cStageBoxScene mScene;
};

TEST_F(RackSceneReceiverTest, EachSeriesEndsWithABoundedSceneAtTheRightMessage)
{
    using P = cRackSceneReceiver::eProgress;
    const P R = cRackSceneReceiver::RECEIVING;
    const P C = cRackSceneReceiver::COMPLETE;
    // A foreign entry followed by a recall, so that the joined data has entry boundaries inside it
    // as well as at its end.
    const Bytes a = Join({Entry("Input Mixer", {1, 2, 3}), Recall(7, 256, "Local Unit")});
    const Bytes b = Recall(12, 0, "Desk B");
    const Bytes ab = Join({a, b});
    const Bytes ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct sCase
    {
        const char *mName;
        std::vector<Bytes> mAfterFilter; // the length reply, then data
        std::vector<P> mProgress;
        Bytes mData;
        const char *mTrace; // nullptr: none expected
    };
    // Progress has one value per message after the filter. With length 12 and two messages of ten,
    // the first leaves 2 bytes wanted, the second gives 0 and 1 and loses its other 8. A length
    // that is zero, too large or cut short completes the series at once with no data.
    const sCase cases[] = {
        {"one data message that completes", {Long(10), ten}, {R, C}, ten, nullptr},
        {"data ending at an entry boundary", {Long(ULONG(ab.size())), a, b}, {R, R, C}, ab, nullptr},
        {"length 0", {Long(0)}, {C}, {}, nullptr},
        {"a length above the maximum", {Long(SceneManagerProtocol::MAX_SCENE_DATA_LENGTH + 1), ten}, {C, C}, {},
         "taken as an empty scene"},
        {"surplus data dropped", {Long(6), ten}, {R, C}, Bytes(ten.begin(), ten.begin() + 6), "dropped"},
        {"surplus over two messages", {Long(12), ten, ten}, {R, R, C}, Join({ten, {0, 1}}), "dropped"},
        {"a short length reply", {{0, 0}, ten}, {C, C}, {}, "taken as an empty scene"},
        {"messages after the end", {Long(2), {5, 6}, ten}, {R, C, C}, {5, 6}, nullptr},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Leftovers of a bigger scene must not show through.
        SetData(mScene.mData, Bytes(64, 0xEE));
        cTraceCollector traces;
        ASSERT_NO_FATAL_FAILURE(TakeHeaderAndFilter());
        EXPECT_EQ(TakeAll(c.mAfterFilter), c.mProgress);
        EXPECT_EQ(Data(), c.mData);
        EXPECT_EQ(mScene.mHeader.mName, "Received");
        EXPECT_TRUE(mScene.mHeader.mLocked);
        if (c.mTrace != nullptr)
            EXPECT_GE(traces.Count(c.mTrace), 1);
    }
}

// A full scene is received first, because empty results after the refusal would prove nothing on a
// scene that had never been filled.
TEST_F(RackSceneReceiverTest, ARefusalLeavesNothingOfTheSceneBefore)
{
    ASSERT_NO_FATAL_FAILURE(TakeHeaderAndFilter());
    const Bytes data = Recall(3, 1, "Local Unit");
    ASSERT_EQ(TakeAll({Long(ULONG(data.size())), data}).back(), cRackSceneReceiver::COMPLETE);
    ASSERT_EQ(Walk(mScene.mData).mRows.size(), 1u);

    mReceiver.Begin();
    // The refusal needs no receiver state: it is a static call that clears the header and the data
    // of the scene it is given.
    cRackSceneReceiver::TakeRefusal(mScene);
    EXPECT_EQ(mScene.mData.mUsedLength, 0u);
    EXPECT_EQ(mScene.mHeader.mName, "");
    EXPECT_FALSE(mScene.mHeader.mLocked);
    EXPECT_TRUE(Walk(mScene.mData).mRows.empty());
}

TEST(EmbeddedRecallRecordsTest, AWalkReadsTheRecallsInOrderAndStopsAtTheFirstMalformedEntry)
{
    const Bytes a = Recall(7, 256, "Local Unit");
    const Bytes b = Recall(12, 0, "Desk B");
    const sRow rowA{1, 7, 256, "Local Unit"};
    const sRow rowB{1, 12, 0, "Desk B"};
    const std::string recallName = SceneManagerProtocol::EMBEDDED_SCENE_RECALL_OBJECT_NAME;
    struct sCase
    {
        const char *mName;
        Bytes mData;
        bool mWhole;
        std::vector<sRow> mRows;
    };
    // The case below takes off the last 3 bytes, so b's length word promises more than is left
    // while a stays intact.
    const Bytes cutShort = Join({a, b});
    // In the malformed cases a valid b often follows the fault, and its absence from the rows
    // shows that the walk stops there instead of reading on into the next entry. An unknown
    // version is no fault: its row has scene 0, delay 0 and no unit, and the walk continues.
    const sCase cases[] = {
        {"other objects are passed by", Join({Entry("Input Mixer", {9, 9}), a, Entry("Mix Mixer", {}), b}), true,
         {rowA, rowB}},
        {"no data", {}, true, {}},
        {"an entry running past the data", Bytes(cutShort.begin(), cutShort.end() - 3), false, {rowA}},
        {"a length word alone", Join({a, {0}}), false, {rowA}},
        {"a unit name without its NUL", Join({a, Entry(recallName, {1, 0, 1, 0, 2, 'D', 'e'}), b}), false, {rowA}},
        {"a record too short for its version", Join({a, Entry(recallName, {1, 0, 1}), b}), false, {rowA}},
        {"an entry whose name has no NUL", Join({a, {0, 3, 'A', 'B', 'C'}, b}), false, {rowA}},
        {"another version is reported by its version alone", Join({Entry(recallName, {2, 0xFF}), a}), true,
         {{2, 0, 0, ""}, rowA}},
        {"a unit name is kept to 16 bytes", Recall(1, 2, "A Very Long Unit Name"), true, {{1, 1, 2, "A Very Long Unit"}}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSceneData data;
        SetData(data, c.mData);
        const sWalk walk = Walk(data);
        EXPECT_EQ(walk.mWhole, c.mWhole);
        EXPECT_EQ(walk.mRows, c.mRows);
    }

    cSceneData data;
    SetData(data, Join({a, b}));
    // Two good recalls are present, so the single row comes from the caller's stop and not from
    // the data running out.
    const sWalk first = Walk(data, 1);
    EXPECT_TRUE(first.mWhole) << "a walk its caller ends is not malformed";
    EXPECT_EQ(first.mRows, std::vector<sRow>{rowA});
}

TEST(EmbeddedRecallRecordsTest, TenthsOfASecondBecomeTheDelayFieldWithoutWrapping)
{
    // The field counts 256ths of a second, rounded down: 1 tenth is 25.6 and gives 25, 2559 tenths
    // are 65510.4 and give 65510. 2560 tenths would be 65536, one more than 16 bits hold, so the
    // result stays at 0xFFFF from there on. Negative times give 0, and INT_MAX checks that the
    // scaling itself does not overflow.
    const std::pair<int, UWORD> cases[] = {{0, 0},         {1, 25},        {15, 384},       {10, 256},
                                           {2400, 61440},  {2559, 65510},  {2560, 0xFFFF},  {-5, 0},
                                           {100000, 0xFFFF}, {INT_MAX, 0xFFFF}};
    for (const auto &c : cases)
        EXPECT_EQ(EmbeddedRecallRecords::DelayFromTenths(c.first), c.second) << c.first << " tenths";
}
} // namespace RackSceneReceiverTestDetail
