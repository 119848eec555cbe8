// The rack's last recalled show: the file in a temporary folder, the relay
// of the recall-complete message and the sync answer of a new listener.
#include "RirizOdu/Core/LastShowRecalledManager.h"

#include "Support/CoreHarness.h"
#include "Support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace LastShowRecalledManagerTest
{
// Checks how the manager keeps the last show name in memory and in a one-line file, and whom it
// tells about it. Each test may prepare the file, then calls Create, links the two listeners as
// needed and sends messages in the name of one of them. The outcome is read from the file, the
// getter, the listeners' inboxes or the captured trace. The file is read as the manager is made,
// so its contents must be in place before Create.
class cLastShowTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The Data folder is not made here. Tests that write through the manager rely on it to
        // create the folder, while those that need a file beforehand call mkpath.
        mPath = mDir.filePath(QStringLiteral("Data/StageBoxLastShowRecalled.dat"));
        mShowFiles = Make<cListener>("Last Show Test Show File Manager", 8);
        mOtherSide = Make<cListener>("Last Show Test Other Side", 8);
    }
    // Made after both listeners, which leaves the manager last in mObjects; the restart test
    // depends on that.
    cLastShowRecalledManager *Create() { return mManager = Make<cLastShowRecalledManager>(mPath); }
    void Link(const cNetObject &listener, UWORD parameter, UWORD method, UBYTE sync)
    {
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), listener.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(LOCAL_CONNECTION_ID, listener.GetHandle(), method, parameter, 0, sync));
        Drain();
    }
    void Send(const cNetObject &from, UWORD method, const QByteArray &payload)
    {
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), from.GetHandle(), method,
             std::vector<UBYTE>(payload.begin(), payload.end()));
        Drain();
    }
    QByteArray FileContents() const
    {
        QFile file(mPath);
        // The marker text keeps a file that was not written apart from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir mDir;
    QString mPath;
    cLastShowRecalledManager *mManager = nullptr;
    cListener *mShowFiles = nullptr;
    cListener *mOtherSide = nullptr;
};

TEST_F(cLastShowTest, ARecallCompleteMessageWritesTheFileAndIsPassedOnButNotBack)
{
    Create();
    Link(*mShowFiles, cLastShowRecalledManager::P_RECALL_COMPLETE, 0x1004, 0);
    Link(*mOtherSide, cLastShowRecalledManager::P_RECALL_COMPLETE, 0x1000, 0);
    // The length is given because the payload starts with a zero byte, at which a plain C string
    // would end: 1 byte, 7 letters and the terminator make 9.
    Send(*mShowFiles, cLastShowRecalledManager::P_RECALL_COMPLETE, QByteArray("\0Evening\0", 9));
    EXPECT_EQ(FileContents(), QByteArray("Evening\n"));
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Evening"));
    // The show file manager is linked to this very parameter, so its empty inbox comes from being
    // the sender and not from a missing link.
    EXPECT_TRUE(mShowFiles->Received().empty()) << "not back to its sender";
    ASSERT_EQ(mOtherSide->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mOtherSide->ReceivedWithMethod(0x1000)[0].mPayload, std::vector<UBYTE>({0, 'E', 'v', 'e', 'n', 'i', 'n', 'g', 0}));
}

TEST_F(cLastShowTest, TheNameAloneIsStoredSilently)
{
    Create();
    Link(*mOtherSide, cLastShowRecalledManager::P_RECALL_COMPLETE, 0x1000, 0);
    Link(*mShowFiles, cLastShowRecalledManager::P_LAST_SHOW_NAME, 0x1005, 0);
    Send(*mOtherSide, cLastShowRecalledManager::P_LAST_SHOW_NAME, QByteArray("Matinee\0", 8));
    EXPECT_EQ(FileContents(), QByteArray("Matinee\n"));
    // Even the listener linked to the name parameter hears nothing: storing the name informs
    // nobody, unlike the recall-complete message.
    EXPECT_TRUE(mShowFiles->Received().empty());
    EXPECT_TRUE(mOtherSide->Received().empty());
}

TEST_F(cLastShowTest, ASyncedListenerGetsTheFirstSixteenCharactersAndANul)
{
    ASSERT_TRUE(QDir().mkpath(mDir.filePath(QStringLiteral("Data"))));
    ASSERT_FALSE(WriteFileIn(mDir, QStringLiteral("Data/StageBoxLastShowRecalled.dat"), "Twenty Characters ab\nNext\n").isEmpty());
    Create();
    // Memory holds all 20 characters of the first line. The cut to 16 applies to the sync message,
    // which is 17 bytes with its NUL.
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Twenty Characters ab"));
    Link(*mShowFiles, cLastShowRecalledManager::P_LAST_SHOW_NAME, 0x1005, 1);
    ASSERT_EQ(mShowFiles->ReceivedWithMethod(0x1005).size(), 1u);
    const std::vector<UBYTE> expected = {'T', 'w', 'e', 'n', 't', 'y', ' ', 'C', 'h', 'a', 'r', 'a', 'c', 't', 'e', 'r', 0};
    EXPECT_EQ(mShowFiles->ReceivedWithMethod(0x1005)[0].mPayload, expected);
}

TEST_F(cLastShowTest, AFileWhoseFirstLineIsEmptyLeavesTheNameEmpty)
{
    ASSERT_TRUE(QDir().mkpath(mDir.filePath(QStringLiteral("Data"))));
    WriteFileIn(mDir, QStringLiteral("Data/StageBoxLastShowRecalled.dat"), "\nLater\n");
    Create();
    // The second line must not stand in for an empty first one.
    EXPECT_TRUE(mManager->GetLastShowRecalled().isEmpty());
}

TEST_F(cLastShowTest, ANonAsciiNameSurvivesARestart)
{
    Create();
    // The letter å takes two bytes in UTF-8, so a name written or read back in a one-byte encoding
    // would come out changed.
    const QByteArray name = QStringLiteral("Sånger").toUtf8();
    Send(*mShowFiles, cLastShowRecalledManager::P_LAST_SHOW_NAME, name + '\0');
    {
        cSyscallPollLocker lock;
        // Destroys the manager, the last object made, under the lock. mManager dangles from here
        // until Create sets it again.
        mObjects.pop_back();
    }
    Create();
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Sånger"));
}

TEST_F(cLastShowTest, NamesWithoutTheirTerminatorAreRefusedWithATrace)
{
    Create();
    // A good name goes in first, so the check at the end can show that none of the refused
    // messages replaced it.
    Send(*mShowFiles, cLastShowRecalledManager::P_LAST_SHOW_NAME, QByteArray("Kept\0", 5));
    for (const auto &message : {std::make_pair(cLastShowRecalledManager::P_RECALL_COMPLETE, QByteArray("\0Open", 5)),
                                std::make_pair(cLastShowRecalledManager::P_LAST_SHOW_NAME, QByteArray("Open")),
                                std::make_pair(cLastShowRecalledManager::P_RECALL_COMPLETE, QByteArray())})
    {
        // Captured afresh for each message, so every refusal has to leave its own trace, the empty
        // payload included.
        testing::internal::CaptureStdout();
        Send(*mShowFiles, message.first, message.second);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("without its terminator"), std::string::npos) << out;
    }
    EXPECT_EQ(FileContents(), QByteArray("Kept\n"));
}

TEST_F(cLastShowTest, AnUnwritableFolderIsTracedAndTheNameKeptInMemory)
{
    // A plain file named Data takes the folder's place, so creating the directory fails on any
    // platform and without touching permissions.
    WriteFileIn(mDir, QStringLiteral("Data"), "a file where the folder should be");
    Create();
    testing::internal::CaptureStdout();
    Send(*mShowFiles, cLastShowRecalledManager::P_LAST_SHOW_NAME, QByteArray("Evening\0", 8));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Could not create directory"), std::string::npos) << out;
    EXPECT_EQ(mManager->GetLastShowRecalled(), QStringLiteral("Evening"));
}
} // namespace LastShowRecalledManagerTest
