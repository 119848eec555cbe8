#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "JTNet/QT/JTNetFileReceiver.h"
#include "JTNet/QT/JTNetFileSender.h"
#include "JTNet/QT/JTNetFileSenderWithoutSeek.h"
#include "Support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace
{
QByteArray Pattern(int size, int seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 13 + seed);
    return data;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Counts what a sender reports; slots run on the emitting thread.
struct sSignals
{
    explicit sSignals(cJTNetFileSenderBase *sender)
    {
        QObject::connect(sender, &cJTNetFileSenderBase::Finished, [this] { ++mFinished; });
        QObject::connect(sender, &cJTNetFileSenderBase::errorEncountered, [this] { ++mErrors; });
        QObject::connect(sender, &cJTNetFileSenderBase::fileProgressChanged, [this, sender] {
            std::lock_guard<std::mutex> lock(mMutex);
            mProgress.push_back(sender->fileProgress());
        });
    }
    std::atomic<int> mFinished{0};
    std::atomic<int> mErrors{0};
    std::mutex mMutex;
    std::vector<float> mProgress;
};

class JTNetFileSender : public testing::Test
{
protected:
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mSender.reset();
        mSenderWithoutSeek.reset();
        mReceiver.reset();
        mListener.reset();
    }

    cCoreRunner mCore;
    QTemporaryDir mSource;
    QTemporaryDir mTarget;
    tNetObjectPtr<cJTNetFileReceiver> mReceiver;
    std::unique_ptr<cJTNetFileSender> mSender;
    std::unique_ptr<cJTNetFileSenderWithoutSeek> mSenderWithoutSeek;
    std::unique_ptr<cListener> mListener;
};
} // namespace

TEST_F(JTNetFileSender, QueueTravelsToTheReceiverByName)
{
    {
        cSyscallPollLocker lock;
        mReceiver = MakeNetObject<cJTNetFileReceiver>("File Receiver", mTarget.path());
        mSender.reset(new cJTNetFileSender("File Sender", "File Receiver", cJTNetFileReceiver::M_FILE_TRANSFER));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(mSender->IsDestinationFound());
    sSignals seen(mSender.get());

    const QByteArray big = Pattern(100000, 1);
    const QByteArray empty;
    const QByteArray small = Pattern(17, 2);
    mSender->SendFiles({WriteFileIn(mSource, "abcde", big), WriteFileIn(mSource, "empty.bin", empty),
                        WriteFileIn(mSource, "small.txt", small)});
    EXPECT_TRUE(mSender->filesRemaining());
    EXPECT_TRUE(mSender->uploadingFiles());
    ASSERT_TRUE(cCoreRunner::Tick()); // sending starts on a tick; replies drive the rest
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return seen.mFinished == 3; }));
    ASSERT_TRUE(cCoreRunner::Settle());

    EXPECT_EQ(ReadFile(mTarget.filePath("abcde")), big);
    EXPECT_EQ(ReadFile(mTarget.filePath("empty.bin")), empty);
    EXPECT_EQ(ReadFile(mTarget.filePath("small.txt")), small);
    EXPECT_EQ(seen.mErrors.load(), 0);
    EXPECT_FALSE(mSender->filesRemaining());
    EXPECT_FALSE(mSender->uploadingFiles());
    EXPECT_FALSE(mReceiver->IsReceiving());
    std::lock_guard<std::mutex> lock(seen.mMutex);
    ASSERT_GE(seen.mProgress.size(), 3u);
    EXPECT_FLOAT_EQ(seen.mProgress[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(seen.mProgress[1], 2.0f / 3.0f);
}

TEST_F(JTNetFileSender, UnreadableFileIsReportedAndSkipped)
{
    {
        cSyscallPollLocker lock;
        mReceiver = MakeNetObject<cJTNetFileReceiver>("File Receiver", mTarget.path());
        mSender.reset(new cJTNetFileSender("File Sender", "File Receiver", cJTNetFileReceiver::M_FILE_TRANSFER));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    sSignals seen(mSender.get());
    const QByteArray data = Pattern(50, 3);
    testing::internal::CaptureStdout();
    mSender->SendFiles({mSource.filePath("missing.bin"), WriteFileIn(mSource, "present.bin", data)});
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return seen.mFinished == 1; }));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Could not open file"), std::string::npos) << out;
    EXPECT_EQ(seen.mErrors.load(), 1);
    EXPECT_EQ(ReadFile(mTarget.filePath("present.bin")), data);
}

TEST_F(JTNetFileSender, MissingReceiverIsAnErrorAtOnce)
{
    {
        cSyscallPollLocker lock;
        mSender.reset(new cJTNetFileSender("File Sender", "Nobody Here", cJTNetFileReceiver::M_FILE_TRANSFER));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(mSender->IsDestinationFound());
    sSignals seen(mSender.get());
    testing::internal::CaptureStdout();
    mSender->SendFiles({WriteFileIn(mSource, "a.bin", Pattern(5, 4))});
    ASSERT_TRUE(cCoreRunner::Tick()); // looks again, and does not find it
    ASSERT_TRUE(cCoreRunner::Settle());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(seen.mErrors.load(), 1);
    EXPECT_FALSE(mSender->uploadingFiles());

    // The receiver appears; the next request finds it.
    {
        cSyscallPollLocker lock;
        mReceiver = MakeNetObject<cJTNetFileReceiver>("Nobody Here", mTarget.path());
    }
    mSender->SendFiles({});
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return seen.mFinished == 1; }));
    EXPECT_TRUE(QFile::exists(mTarget.filePath("a.bin")));
}

TEST_F(JTNetFileSender, EveryMessageWaitsForItsReply)
{
    // A listener stands in for the receiver, so replies come when the test says.
    {
        cSyscallPollLocker lock;
        mListener.reset(new cListener("Silent Receiver"));
        mSenderWithoutSeek.reset(
            new cJTNetFileSenderWithoutSeek("File Sender", LOCAL_CONNECTION_ID, mListener->GetHandle(), 4108));
    }
    sSignals seen(mSenderWithoutSeek.get());
    mSenderWithoutSeek->SendFiles({WriteFileIn(mSource, "abcde", Pattern(100000, 5))});
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    auto received = mListener->Take();
    ASSERT_EQ(received.size(), 1u) << "nothing more before the reply";
    EXPECT_EQ(received[0].mMethod, 4108);
    EXPECT_EQ(received[0].mPayload.size(), 40000u);

    const UWORD sender = mSenderWithoutSeek->GetHandle();
    const UWORD listener = mListener->GetHandle();
    ASSERT_TRUE(cCoreRunner::Post(sender, M_REPLY_OK, {}, listener));
    received = mListener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload.size(), 40000u);

    // Cancelled in the middle: the receiver is told with an empty message,
    // and its refusal of the cancel reports the transfer as failed.
    mSenderWithoutSeek->CancelSend();
    ASSERT_TRUE(cCoreRunner::Settle());
    received = mListener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, 4108);
    EXPECT_TRUE(received[0].mPayload.empty());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(cCoreRunner::Post(sender, M_REPLY_FAIL, {}, listener));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(seen.mErrors.load(), 1);
    EXPECT_FALSE(mSenderWithoutSeek->uploadingFiles());
    EXPECT_TRUE(mListener->Take().empty()) << "nothing more is sent after the cancel";
    for (int i = 0; i < cJTNetFileSenderBase::REPLY_TIMEOUT_TICKS + 5; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(seen.mErrors.load(), 1) << "no time-out for a cancelled file";
}

TEST_F(JTNetFileSender, FailureAndSilenceAreErrors)
{
    {
        cSyscallPollLocker lock;
        mListener.reset(new cListener("Silent Receiver"));
        mSenderWithoutSeek.reset(
            new cJTNetFileSenderWithoutSeek("File Sender", LOCAL_CONNECTION_ID, mListener->GetHandle(), 4108));
    }
    sSignals seen(mSenderWithoutSeek.get());
    const UWORD sender = mSenderWithoutSeek->GetHandle();
    const UWORD listener = mListener->GetHandle();

    mSenderWithoutSeek->SendFiles({WriteFileIn(mSource, "one", Pattern(90000, 6))});
    ASSERT_TRUE(cCoreRunner::Tick());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(cCoreRunner::Post(sender, M_REPLY_FAIL, {}, listener));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Failure during file transfer"), std::string::npos) << out;
    EXPECT_EQ(seen.mErrors.load(), 1);
    EXPECT_TRUE(mSenderWithoutSeek->HasError());
    EXPECT_FALSE(mSenderWithoutSeek->uploadingFiles());

    mListener->Take();
    mSenderWithoutSeek->SendFiles({WriteFileIn(mSource, "two", Pattern(90000, 7))});
    ASSERT_TRUE(cCoreRunner::Tick());
    auto received = mListener->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mPayload[8], 't') << "a new file starts with its header";

    // No reply at all: the clock runs out after 500 ticks, not before.
    for (int i = 0; i < cJTNetFileSenderBase::REPLY_TIMEOUT_TICKS - 2; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(seen.mErrors.load(), 1);
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cCoreRunner::Tick());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(seen.mErrors.load(), 2);
    EXPECT_FALSE(mSenderWithoutSeek->IsDestinationFound());
}
