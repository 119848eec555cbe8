/*
 * Checks how cShowManagerClient's static functions read and write the partial recall setting,
 * using a file in a temporary folder that is new for each test. Tests put raw bytes in the file or
 * let the client write it, then compare the value read back and the exact content.
 */
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
class PartialRecallFile : public testing::Test
{
protected:
    QString Path() const { return mDir.filePath("PartialRecallEnabled.dat"); }

    void Write(const QByteArray &content) const
    {
        // The file is closed when it goes out of scope, so the content is on disk before the
        // client opens it.
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray Content() const
    {
        QFile file(Path());
        // The marker tells a file that cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir mDir;
};
} // namespace

TEST_F(PartialRecallFile, OnlyALineHoldingTheLowerCaseWordReadsAsOn)
{
    struct sRow
    {
        const char *content;
        bool on;
    };
    // The word may stand in any line and anywhere within it, but case counts. "disabled" does not
    // contain "enabled", so it reads as off.
    const sRow rows[] = {{"enabled\n", true},
                         {"disabled\n", false},
                         {"", false},
                         {"Enabled\n", false},
                         {"disabled\nenabled\n", true},
                         {"partial: enabled", true}};
    for (const sRow &row : rows)
    {
        Write(row.content);
        EXPECT_EQ(cShowManagerClient::ReadPartialRecall(Path()), row.on) << row.content;
    }
}

TEST_F(PartialRecallFile, AMissingFileReadsAsOff)
{
    EXPECT_FALSE(cShowManagerClient::ReadPartialRecall(Path()));
}

TEST_F(PartialRecallFile, TheWriteLeavesOneWordAndALineFeedAndReadsBack)
{
    // Starts with more text than the write leaves, so old lines that survived would show.
    Write("disabled\nenabled\nrubbish\n");
    ASSERT_TRUE(cShowManagerClient::WritePartialRecall(true, Path()));
    EXPECT_EQ(Content(), QByteArray("enabled\n"));
    EXPECT_TRUE(cShowManagerClient::ReadPartialRecall(Path()));

    ASSERT_TRUE(cShowManagerClient::WritePartialRecall(false, Path()));
    EXPECT_EQ(Content(), QByteArray("disabled\n"));
    EXPECT_FALSE(cShowManagerClient::ReadPartialRecall(Path()));
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files), QStringList{"PartialRecallEnabled.dat"});
}

TEST_F(PartialRecallFile, AWriteIntoAMissingFolderFailsAndSaysSo)
{
    // The parent folder does not exist, and the write does not create it.
    const QString path = mDir.filePath("no such folder/PartialRecallEnabled.dat");
    EXPECT_FALSE(cShowManagerClient::WritePartialRecall(true, path));
    EXPECT_FALSE(QFile::exists(path));
}
