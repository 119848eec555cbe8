/*
 * Checks how message pools hand out, take back, grow and shrink their stock of messages. The
 * combined pool routes a request by length to a small or a medium pool, and longer requests get a
 * message of exactly their own length. The static pool beneath is also tested alone, built from a
 * capacity, an initial count, a maximum and a growth step. Created counts include messages still
 * handed out, while free counts cover just those at home, so the tests compare both to follow each
 * message.
 */
#include "JTNet/Core/JTNetMessPool.h"
#include "JTNet/Core/JTNetMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The rows sit on both sides of each boundary: 10 still fits the small class, 11 jumps to 1280,
// and from 1281 upwards the capacity equals the requested length.
TEST(JTNetMessPool, LengthPicksTheSizeClass)
{
    cJTNetMessagePool pool;
    struct sRow
    {
        UWORD length;
        UWORD capacity; // capacity of the message handed out
    } rows[] = {{0, 10}, {10, 10}, {11, 1280}, {1280, 1280}, {1281, 1281}, {65535, 65535}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.length);
        cJTNetMessage *message = pool.GetJTNetMessage(row.length);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetBufferSize(), row.capacity);
        pool.ReturnJTNetMessage(message);
    }
}

// A message need not go home to the pool it came from. Code that counts on a fixed stock per pool
// must allow for this drift whenever a handler lengthens a message.
TEST(JTNetMessPool, ReturnChoosesByTheLengthAtReturnTime)
{
    cJTNetMessagePool pool;
    // Baselines are read from the pool, not written as numbers, because a pool built without
    // counts takes the process's counts, which can differ between test programs.
    const size_t smallFree = pool.SmallPool().GetFreeCount();
    const size_t mediumFree = pool.MediumPool().GetFreeCount();

    cJTNetMessage *message = pool.GetJTNetMessage(2);
    message->SetLength(100); // a handler grew it
    pool.ReturnJTNetMessage(message);
    EXPECT_EQ(pool.SmallPool().GetFreeCount(), smallFree - 1);
    EXPECT_EQ(pool.MediumPool().GetFreeCount(), mediumFree + 1);
}

TEST(JTNetMessPool, APoolStartsWithItsCountsAndGrowsInItsSteps)
{
    // The program's pools, which a test program makes smaller.
    const cJTNetMessagePool::sCounts program;
    EXPECT_EQ(program.mSmallInitial, 300000u);
    EXPECT_EQ(program.mSmallGrowth, 10000u);
    EXPECT_EQ(program.mMediumInitial, 10000u);
    EXPECT_EQ(program.mMediumGrowth, 100u);

    cJTNetMessagePool::sCounts counts;
    counts.mSmallInitial = 3;
    counts.mSmallGrowth = 2;
    counts.mMediumInitial = 1;
    counts.mMediumGrowth = 4;
    cJTNetMessagePool pool(counts);
    EXPECT_EQ(pool.SmallPool().GetCreatedCount(), 3u);
    EXPECT_EQ(pool.MediumPool().GetCreatedCount(), 1u);
    std::vector<cJTNetMessage *> out;
    // The fourth small request finds the three initial messages gone and adds one step of two,
    // giving 5 created. Below, the second medium request adds a step of four to the single initial
    // message, also giving 5.
    for (int i = 0; i < 4; ++i)
        out.push_back(pool.GetJTNetMessage(2));
    out.push_back(pool.GetJTNetMessage(100));
    out.push_back(pool.GetJTNetMessage(100));
    for (cJTNetMessage *message : out)
        ASSERT_NE(message, nullptr);
    EXPECT_EQ(pool.SmallPool().GetCreatedCount(), 5u);
    EXPECT_EQ(pool.MediumPool().GetCreatedCount(), 5u);
    for (cJTNetMessage *message : out)
        pool.ReturnJTNetMessage(message);
    // With every message home, shrinking takes both pools back to their initial counts, 3 and 1.
    EXPECT_TRUE(pool.ShrinkToInitial());
    EXPECT_EQ(pool.SmallPool().GetCreatedCount(), 3u);
    EXPECT_EQ(pool.MediumPool().GetCreatedCount(), 1u);

    // Pools made later take the process's counts.
    const cJTNetMessagePool::sCounts before = cJTNetMessagePool::ProcessCounts();
    cJTNetMessagePool::SetProcessCounts(counts);
    cJTNetMessagePool later;
    EXPECT_EQ(later.SmallPool().GetCreatedCount(), 3u);
    // The process's counts are shared by later tests, so they must be put back. The check before
    // this uses EXPECT, which carries on after a failure, where ASSERT would return and skip the
    // restore.
    cJTNetMessagePool::SetProcessCounts(before);
}

TEST(JTNetMessPool, StaticPoolIsLastInFirstOutAndGrowsInSteps)
{
    // A maximum of 0 sets no limit here: the pool starts with 2 and still grows by 3.
    cStaticJTNetMessPool pool(10, 2, 0, 3);
    cJTNetMessage *a = pool.GetJTNetMessage();
    cJTNetMessage *b = pool.GetJTNetMessage();
    pool.ReturnJTNetMessage(a);
    pool.ReturnJTNetMessage(b);
    EXPECT_EQ(pool.GetJTNetMessage(), b);
    EXPECT_EQ(pool.GetJTNetMessage(), a);

    // Both initial messages are out again, so this request triggers growth: 2 + 3 = 5 created, of
    // which 3 are out and 2 free.
    cJTNetMessage *grown = pool.GetJTNetMessage();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(pool.GetCreatedCount(), 5u);
    EXPECT_EQ(pool.GetFreeCount(), 2u);
    pool.ReturnJTNetMessage(a);
    pool.ReturnJTNetMessage(b);
    pool.ReturnJTNetMessage(grown);
}

TEST(JTNetMessPool, PoolAtItsMaximumRefusesUntilOneIsReturned)
{
    // Initial count and maximum are both 2 with no growth, so a third request yields null and a
    // printed error; callers must handle the null.
    cStaticJTNetMessPool pool(10, 2, 2, 0);
    cJTNetMessage *a = pool.GetJTNetMessage();
    cJTNetMessage *b = pool.GetJTNetMessage();
    testing::internal::CaptureStdout();
    EXPECT_EQ(pool.GetJTNetMessage(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ERROR: Mess Pools Full"), std::string::npos);
    pool.ReturnJTNetMessage(a);
    EXPECT_EQ(pool.GetJTNetMessage(), a);
    pool.ReturnJTNetMessage(a);
    pool.ReturnJTNetMessage(b);
}

TEST(JTNetMessPool, InconsistentLimitsAreReportedAndThePoolStillBuilt)
{
    struct sRow
    {
        ULONG initial, maximum, growth;
        const char *trace;
    } rows[] = {
        {100, 250, 100, "GrowthIncrement set, but not a modulo of the Max! 50"},
        {100, 200, 0, "No GrowthIncrement set, but Initial != Max, so growth expected!"},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.trace);
        // Capture has to begin before the pool is built, since the constructor itself prints the
        // report.
        testing::internal::CaptureStdout();
        cStaticJTNetMessPool pool(10, row.initial, row.maximum, row.growth);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(row.trace), std::string::npos);
        EXPECT_EQ(pool.GetCreatedCount(), row.initial);
    }
}

// After a burst the grown messages are given back once they are home; those
// still out stay valid and are kept when they return.
TEST(JTNetMessPool, GrowthIsGivenBackWhenTheMessagesAreHome)
{
    cStaticJTNetMessPool pool(10, 2, 0, 3);
    std::vector<cJTNetMessage *> out;
    // Eight requests force two growth steps, 2 to 5 to 8, and leave nothing free.
    for (int i = 0; i < 8; ++i)
        out.push_back(pool.GetJTNetMessage());
    EXPECT_EQ(pool.GetCreatedCount(), 8u);
    for (int i = 0; i < 7; ++i)
        pool.ReturnJTNetMessage(out[i]);
    // Seven are home and one is out. Six are given back, so the two that remain are one free
    // message and the one still held.
    EXPECT_TRUE(pool.ShrinkToInitial());
    EXPECT_EQ(pool.GetCreatedCount(), 2u);
    EXPECT_EQ(pool.GetFreeCount(), 1u);
    pool.ReturnJTNetMessage(out[7]);
    EXPECT_FALSE(pool.ShrinkToInitial()) << "nothing above the initial count";
    EXPECT_EQ(pool.GetFreeCount(), 2u);
}
