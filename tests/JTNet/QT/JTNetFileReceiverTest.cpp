#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "JTNet/QT/JTNetFileReceiver.h"
#include "JTNet/QT/JTNetFileTransfer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
void SendFrom(UWORD source, UWORD destination, cJTNetMessage message)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = source;
    message.mDestination = destination;
    message.mMethod = cJTNetFileReceiver::M_FILE_TRANSFER;
    SyscallSendMessage(message);
}

int FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).size();
}
} // namespace

TEST(JTNetFileReceiver, AnswersEachMessageAndDropsACancelledFile)
{
    cCoreRunner core;
    QTemporaryDir source;
    QTemporaryDir target;
    {
        QFile file(source.filePath("abcde"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100000, 'k'));
    }
    std::unique_ptr<cListener> sender;
    tNetObjectPtr<cJTNetFileReceiver> receiver;
    {
        cSyscallPollLocker lock;
        sender.reset(new cListener("Test Sender"));
        receiver = MakeNetObject<cJTNetFileReceiver>("File Receiver", target.path());
    }
    auto transfer = cJTNetFileTransfer::Construct(source.filePath("abcde"));
    ASSERT_TRUE(transfer);
    cJTNetMessage message;
    ASSERT_TRUE(transfer->PackMessage(message));
    SendFrom(sender->GetHandle(), receiver->GetHandle(), message);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Only a complete file takes its name.
    EXPECT_FALSE(QFile::exists(target.filePath("abcde")));
    EXPECT_TRUE(receiver->IsReceiving());

    SendFrom(sender->GetHandle(), receiver->GetHandle(), cJTNetMessage(0));
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto replies = sender->Take();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(replies[1].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(replies[1].mSource, receiver->GetHandle());
    EXPECT_EQ(FilesIn(target.path()), 0);
    EXPECT_FALSE(receiver->IsReceiving());

    // A refused header also answers FAIL and leaves the receiver ready.
    testing::internal::CaptureStdout();
    cJTNetMessage bad(9);
    bad.SetDataBufferUWORD(40, 0);
    SendFrom(sender->GetHandle(), receiver->GetHandle(), bad);
    ASSERT_TRUE(cCoreRunner::Settle());
    testing::internal::GetCapturedStdout();
    auto after = sender->Take();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].mMethod, M_REPLY_FAIL);
    EXPECT_FALSE(receiver->IsReceiving());

    cSyscallPollLocker lock;
    receiver.reset();
    sender.reset();
}
