// Atomic saves on real files in a temporary folder: the new contents
// replace the old in one step, a failed write leaves the old file whole,
// and a folder that cannot be synced after the rename still counts as
// saved, since the file now holds the new contents.
#include "Common/Qt/AtomicFileSave.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

namespace AtomicFileSaveTestDetail
{
bool FailingFolderSync(const QString &) { return false; }

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Save(const QString &path, const QByteArray &bytes)
{
    return SaveFileAtomically(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

class AtomicFileSave : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mPath = mDir.filePath(QStringLiteral("Saved.dat"));
        ASSERT_TRUE(Save(mPath, "old"));
    }
    void TearDown() override { SetFolderSyncForTests(nullptr); }

    QTemporaryDir mDir;
    QString mPath;
};

TEST_F(AtomicFileSave, TheNewContentsReplaceTheOldAndAFailedWriteLeavesTheOld)
{
    EXPECT_TRUE(Save(mPath, "new"));
    EXPECT_EQ(Contents(mPath), QByteArray("new"));
    cTraceCollector traces;
    EXPECT_FALSE(SaveFileAtomically(mPath, [](QIODevice &device) {
        device.write("partial");
        return false;
    }));
    EXPECT_EQ(Contents(mPath), QByteArray("new"));
    EXPECT_EQ(traces.Count(QStringLiteral("Could not write file")), 1);
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Saved.dat")});
}

// The rename is done when the folder's sync fails: the result says what the
// file holds, and the trace says its durability is not assured.
TEST_F(AtomicFileSave, AFolderThatCannotBeSyncedStillCountsAsSaved)
{
    SetFolderSyncForTests(&FailingFolderSync);
    cTraceCollector traces;
    EXPECT_TRUE(Save(mPath, "new"));
    EXPECT_EQ(Contents(mPath), QByteArray("new"));
    EXPECT_EQ(traces.Count(QStringLiteral("may not survive a power loss")), 1);
    SetFolderSyncForTests(nullptr);
    EXPECT_TRUE(Save(mPath, "newer"));
    EXPECT_EQ(Contents(mPath), QByteArray("newer"));
}
} // namespace AtomicFileSaveTestDetail
