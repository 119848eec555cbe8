// The reply worker on its own: a link that holds the worker inside a send
// until the case lets it go, so that what the worker does while a reply is
// on its way is seen the same on any machine: how many replies one client
// may have at once, and how a runner configuration whose file changes under
// the read is refused and traced.
#include "CustomController/Global/ReplyWorkerThread.h"
#include "JTNet/Core/NetworkSeam.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace ReplyWorkerThreadTestDetail
{
using CustomController::cReplyWorkerThread;
namespace Protocol = CustomControllerProtocol;

constexpr UWORD CONNECTION = 7;
constexpr UWORD CLIENT = 0x0042;
constexpr UWORD OTHER_CLIENT = 0x0043;

struct sSent
{
    UWORD mDestination;
    UWORD mMethod;
    UWORD mIndex; // chunks only
    UWORD mLast;
};

// The network: records what the worker sends; while closed, a send waits
// in the link until the case opens it.
class cGatedLink : public cNetworkConnectionTable
{
public:
    cGatedLink() { SetNetworkConnectionTable(this); }
    ~cGatedLink() override
    {
        Open();
        SetNetworkConnectionTable(nullptr);
    }
    void SendTcpMessage(const cJTNetMessage &message) override
    {
        std::unique_lock<std::mutex> lock(mMutex);
        sSent sent{message.mDestination, message.mMethod, 0, 0};
        if (message.mMethod == M_REPLY_OK && message.GetLength() >= Protocol::CHUNK_HEADER_SIZE)
        {
            sent.mIndex = message.GetDataBufferUWORD(0);
            sent.mLast = message.GetDataBufferUWORD(2);
        }
        mSent.push_back(sent);
        ++mHeld;
        mChanged.wait(lock, [this] { return mOpen; });
        --mHeld;
    }
    void SendDatagramMessage(const cJTNetMessage &) override {}
    UWORD FindConnection(const char *) override { return INVALID_CONNECTION_ID; }
    std::string HostNameFromConnectionId(UWORD) override { return ""; }

    void Close()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mOpen = false;
    }
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mOpen = true;
        }
        mChanged.notify_all();
    }
    // Whether the worker waits in a send.
    bool Holding()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mHeld > 0;
    }
    std::vector<sSent> To(UWORD destination, UWORD method)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<sSent> found;
        for (const sSent &s : mSent)
            if (s.mDestination == destination && s.mMethod == method)
                found.push_back(s);
        return found;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mOpen = true;
    int mHeld = 0;
    std::vector<sSent> mSent;
};

class ReplyWorkerThread : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mPath = mDir.filePath(Protocol::CONFIG_FILE_NAME);
        mWorker = std::make_unique<cReplyWorkerThread>(0, mPath);
        mWorker->start();
    }
    void TearDown() override
    {
        mLink.Open();
        mWorker.reset();
    }
    bool WriteConfig(const QByteArray &bytes)
    {
        QFile file(mPath);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static cJTNetMessage ReplyTo(UWORD client)
    {
        cJTNetMessage reply(0);
        reply.SetLength(0);
        reply.mConnectionId = CONNECTION;
        reply.mDestination = client;
        reply.mSource = 0x0010;
        reply.mMethod = M_REPLY_OK;
        return reply;
    }
    bool AskFull(UWORD client = CLIENT) { return mWorker->AddFullReplyToQueue(ReplyTo(client)); }
    size_t Chunks(UWORD client = CLIENT) { return mLink.To(client, M_REPLY_OK).size(); }

    QTemporaryDir mDir;
    QString mPath;
    cGatedLink mLink;
    std::unique_ptr<cReplyWorkerThread> mWorker;
};
} // namespace ReplyWorkerThreadTestDetail

using namespace ReplyWorkerThreadTestDetail;

TEST_F(ReplyWorkerThread, TheReplyBeingSentCountsTowardsTheClientsFew)
{
    constexpr int CAP = cReplyWorkerThread::MAX_QUEUED_REPLIES_PER_CLIENT;
    ASSERT_TRUE(WriteConfig(QByteArray(70000, 'c'))); // three chunks
    mLink.Close();
    ASSERT_TRUE(AskFull());
    ASSERT_TRUE(WaitFor([&] { return mLink.Holding(); })) << "the worker never began the first reply";
    for (int request = 2; request <= CAP; ++request)
        EXPECT_TRUE(AskFull()) << "request " << request;
    EXPECT_FALSE(AskFull()) << "one is being sent and " << CAP - 1 << " wait";
    EXPECT_TRUE(AskFull(OTHER_CLIENT)) << "another client is not held back";
    mLink.Open();
    // The other client's reply was queued last: once it is sent, all are.
    ASSERT_TRUE(WaitFor([&] { return Chunks(OTHER_CLIENT) == 3u; }));
    EXPECT_EQ(Chunks(), size_t(3 * CAP));
    EXPECT_TRUE(mLink.To(CLIENT, M_REPLY_FAIL).empty()) << "the worker refuses nothing; the service does";

    // Once they are sent the client has its few again.
    mLink.Close();
    ASSERT_TRUE(AskFull());
    ASSERT_TRUE(WaitFor([&] { return mLink.Holding(); }));
    for (int request = 2; request <= CAP; ++request)
        EXPECT_TRUE(AskFull()) << "again, request " << request;
    EXPECT_FALSE(AskFull());
    ASSERT_TRUE(AskFull(OTHER_CLIENT));
    mLink.Open();
    ASSERT_TRUE(WaitFor([&] { return Chunks(OTHER_CLIENT) == 6u; }));
    EXPECT_EQ(Chunks(), size_t(6 * CAP));
}

TEST_F(ReplyWorkerThread, ARunnerConfigurationCutShortIsRefusedAndTracedWithItsChunks)
{
    // One desktop layout that uses 24 large resources: far more than one
    // read of the file holds, so the resources are read again as they go.
    std::string widgets;
    std::string resources;
    const std::string data(30000, 'Q');
    for (int id = 0; id < 24; ++id)
    {
        widgets += "            <Widget type=\"button\" resourceId=\"" + std::to_string(id) + "\"/>\n";
        resources += "        <Resource id=\"" + std::to_string(id) + "\" data=\"" + data + "\"/>\n";
    }
    const std::string file = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") +
                             "<CustomControllerConfig version=\"1\">\n    <Layouts>\n" +
                             "        <Layout name=\"Big\" allUsers=\"1\" desktop=\"1\" allScenes=\"1\">\n" + widgets +
                             "        </Layout>\n    </Layouts>\n    <Resources>\n" + resources +
                             "    </Resources>\n</CustomControllerConfig>\n";
    ASSERT_TRUE(WriteConfig(QByteArray::fromStdString(file)));
    cTraceCollector traces;
    mLink.Close();
    ASSERT_TRUE(mWorker->AddRunnerReplyToQueue(ReplyTo(CLIENT), Protocol::TARGET_DESKTOP, "Admin", {}));
    ASSERT_TRUE(WaitFor([&] { return mLink.Holding(); }));
    // The file is cut short in place while the first chunk is on its way.
    ASSERT_TRUE(QFile::resize(mPath, 100));
    mLink.Open();
    ASSERT_TRUE(WaitFor([&] { return !mLink.To(CLIENT, M_REPLY_FAIL).empty(); }));

    const std::vector<sSent> chunks = mLink.To(CLIENT, M_REPLY_OK);
    ASSERT_FALSE(chunks.empty());
    const int announced = chunks.front().mLast;
    EXPECT_GT(announced, int(chunks.size()) - 1) << "the configuration was not sent whole";
    for (size_t i = 0; i < chunks.size(); ++i)
        EXPECT_EQ(chunks[i].mIndex, i);
    const QString expected = QString("Problem sending file %1 %2 1").arg(chunks.size()).arg(announced);
    EXPECT_EQ(traces.Count(expected), 1) << traces.Matching("Problem sending file").join(" | ").toStdString();
}
