#include "Common/Misc/NonVolatileStorageManager.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
constexpr qint64 STORE_SIZE = 4096;

size_t CountLines(const std::string &text)
{
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// An owner as every real one behaves: sentinels around its fields, defaults
// written when they fail, the sentinels written last.
struct sOwner
{
    static constexpr UWORD BEGIN = 0xA55A;
    static constexpr UWORD END = 0x5AA5;

    sOwner(cNonVolatileStorageManager &store, UWORD defaultValue)
    {
        mBegin = static_cast<UWORD *>(store.AllocateBBSRAM(sizeof(UWORD)));
        mValue = static_cast<ULONG *>(store.AllocateBBSRAM(sizeof(ULONG)));
        mEnd = static_cast<UWORD *>(store.AllocateBBSRAM(sizeof(UWORD)));
        mWasStored = store.AreSentinelsCorrect(mBegin, BEGIN, mEnd, END, "owner");
        if (!mWasStored)
        {
            *mValue = defaultValue;
            *mBegin = BEGIN;
            *mEnd = END;
        }
    }
    UWORD *mBegin;
    ULONG *mValue;
    UWORD *mEnd;
    bool mWasStored;
};
} // namespace

TEST(NonVolatileStorageManager, StorePathsLieInTheSramFolder)
{
    EXPECT_EQ(cNonVolatileStorageManager::StorePath("/data", cNonVolatileStorageManager::RACK_STORE_NAME),
              QString("/data/SRAM/Audio Core SRAM"));
    EXPECT_EQ(cNonVolatileStorageManager::StorePath("/data", cNonVolatileStorageManager::SURFACE_STORE_NAME),
              QString("/data/SRAM/Surface SRAM"));
}

TEST(NonVolatileStorageManager, NewFileGetsExactSizeAndFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = cNonVolatileStorageManager::StorePath(dir.path(), "Surface SRAM");
    {
        cNonVolatileStorageManager store(path, cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, true);
        ASSERT_TRUE(store.IsMapped());
        const UBYTE *bytes = store.GetStartAddress();
        for (qint64 i = 0; i < store.GetSize(); ++i)
            ASSERT_EQ(bytes[i], 0) << i;
    }
    EXPECT_EQ(QFileInfo(path).size(), cNonVolatileStorageManager::SURFACE_STORE_SIZE);
}

TEST(NonVolatileStorageManager, AlignmentDecidesWhereRegionsBegin)
{
    struct sRow
    {
        const char *name;
        bool align;
        qint64 secondOffset;
    };
    const sRow rows[] = {{"aligned", true, 8}, {"packed", false, 2}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        cNonVolatileStorageManager store(dir.filePath("store"), STORE_SIZE, false, row.align);
        const UBYTE *start = store.GetStartAddress();
        EXPECT_EQ(static_cast<UBYTE *>(store.AllocateBBSRAM(2)) - start, 0);
        EXPECT_EQ(static_cast<UBYTE *>(store.AllocateBBSRAM(40)) - start, row.secondOffset);
    }
}

TEST(NonVolatileStorageManager, SecondStartFindsEveryOwnerStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SRAM/store");
    {
        cNonVolatileStorageManager store(path, STORE_SIZE, false, true);
        sOwner first(store, 11), second(store, 22);
        EXPECT_FALSE(first.mWasStored);
        EXPECT_FALSE(second.mWasStored);
        *second.mValue = 99; // a change made while running goes straight to the file
    }
    {
        cNonVolatileStorageManager store(path, STORE_SIZE, false, true);
        sOwner first(store, 0), second(store, 0);
        EXPECT_TRUE(first.mWasStored);
        EXPECT_TRUE(second.mWasStored);
        EXPECT_EQ(*first.mValue, 11u);
        EXPECT_EQ(*second.mValue, 99u);
    }
    {
        // The clear flag wipes a file that already has the right size.
        cNonVolatileStorageManager store(path, STORE_SIZE, true, true);
        const UBYTE *bytes = store.GetStartAddress();
        for (qint64 i = 0; i < STORE_SIZE; ++i)
            ASSERT_EQ(bytes[i], 0) << i;
        sOwner first(store, 5);
        EXPECT_FALSE(first.mWasStored);
    }
}

TEST(NonVolatileStorageManager, WrongEndSentinelClearsUpToIt)
{
    QTemporaryDir dir;
    cNonVolatileStorageManager store(dir.filePath("store"), STORE_SIZE, false, false);
    UBYTE *region = static_cast<UBYTE *>(store.AllocateBBSRAM(10));
    const UWORD begin = 0x1234;
    const UWORD wrongEnd = 0x0BAD;
    memcpy(region, &begin, 2);
    memset(region + 2, 0xEE, 6);
    memcpy(region + 8, &wrongEnd, 2);

    EXPECT_FALSE(store.AreSentinelsCorrect(region, 0x1234, region + 8, 0x4321, "region"));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(region[i], 0) << i;
    UWORD end = 0;
    memcpy(&end, region + 8, 2);
    EXPECT_EQ(end, wrongEnd) << "the end sentinel is the owner's to write";
}

TEST(NonVolatileStorageManager, LongerFileKeepsLengthAndContents)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("store");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(STORE_SIZE * 2, '\x07'));
    }
    {
        cNonVolatileStorageManager store(path, STORE_SIZE, false, true);
        ASSERT_TRUE(store.IsMapped());
        EXPECT_EQ(store.GetStartAddress()[STORE_SIZE - 1], 7);
    }
    EXPECT_EQ(QFileInfo(path).size(), STORE_SIZE * 2);
}

TEST(NonVolatileStorageManager, OverrunGetsScratchMemoryNotAWildAddress)
{
    QTemporaryDir dir;
    cNonVolatileStorageManager store(dir.filePath("store"), 16, false, true);
    const UBYTE *start = store.GetStartAddress();
    EXPECT_EQ(static_cast<UBYTE *>(store.AllocateBBSRAM(12)), start);

    testing::internal::CaptureStdout();
    UBYTE *overrun = static_cast<UBYTE *>(store.AllocateBBSRAM(100));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: Alloccation out of range. Size = 100\t", 0), 0u) << out;
    EXPECT_EQ(CountLines(out), 2u) << out;
    // The aligned request starts at 16, so the next free address lies 0x74 past the start.
    const std::string next =
        "ERROR: mNextFreeAddress = " + QString::number(quintptr(start) + 0x74, 16).toUpper().toStdString() + ", ";
    EXPECT_NE(out.find("\n" + next), std::string::npos) << out;

    ASSERT_NE(overrun, nullptr);
    const bool inside = overrun >= start && overrun < start + 16;
    EXPECT_FALSE(inside);
    memset(overrun, 0x55, 100); // must be safe to use (the sanitizer watches)
    EXPECT_EQ(start[12], 0) << "the store itself is untouched";
}

TEST(NonVolatileStorageManager, UncreatableFileLeavesOwnersUsableMemory)
{
    QTemporaryDir dir;
    // A plain file where the folder should be: nothing can be created below it.
    QFile blocker(dir.filePath("SRAM"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    testing::internal::CaptureStdout();
    cNonVolatileStorageManager store(dir.filePath("SRAM/store"), STORE_SIZE, false, true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: Could not create SRAM File: ", 0), 0u) << out;
    EXPECT_FALSE(store.IsMapped());

    testing::internal::CaptureStdout();
    sOwner owner(store, 42);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(owner.mWasStored);
    EXPECT_EQ(*owner.mValue, 42u);
    EXPECT_EQ(*owner.mEnd, sOwner::END);
}
