// The hello time limit belongs to the side that accepts a link: a link this
// side opened to a unit that never acknowledges its hello (a unit of another
// protocol version, or a slow one) stays up and carries messages, while the
// links that units open here and never say hello on are closed.
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "LinkFixture.h"
#include "Support/RawPeer.h"
#include "Support/WaitLimits.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace
{
// Short, so that the silent links below are closed soon; the waits on them
// keep the shared limit.
constexpr int HELLO_TIMEOUT_MS = 400;
// The hello this side sends first: start, length, hello, version, UDP port,
// end.
constexpr qint64 HELLO_FRAME_BYTES = 8;
} // namespace

class HelloAcknowledgement : public cLinkTest
{
protected:
    void TearDown() override
    {
        cNetworkConnection::SetHelloTimeoutMs(cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS);
        cLinkTest::TearDown();
    }
    // A unit that opens a link here and says nothing, until the hello time
    // limit has closed it.
    void SilentPeerIsClosed(int closedBefore)
    {
        cRawPeer silent;
        ASSERT_TRUE(silent.Connect(mServer->serverPort()));
        ASSERT_TRUE(WaitUntil([&] { return mTraces.Count("in time, link closed (JTNet)") == closedBefore + 1; }));
        EXPECT_TRUE(WaitUntil([&] { return !silent.Pump(); })) << "the silent peer sees its link closed";
    }
};

TEST_F(HelloAcknowledgement, ALinkOpenedHereWaitsForTheAcknowledgementAndCarriesMessages)
{
    cNetworkConnection::SetHelloTimeoutMs(HELLO_TIMEOUT_MS);
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress::LocalHost, 0));
    cNetworkConnection::SetRemoteTcpPort(unit.serverPort());
    ASSERT_EQ(mTable->OutgoingRemoteConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitUntil([&] { return unit.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> accepted(unit.nextPendingConnection());
    ASSERT_NE(accepted, nullptr);
    // The hello has come; it is never answered.
    ASSERT_TRUE(WaitUntil([&] { return accepted->bytesAvailable() >= HELLO_FRAME_BYTES; }));
    accepted->readAll();

    // Two links opened here after the hello went out, one after the other,
    // are each closed by the limit: the unanswered hello has waited longer
    // than either.
    ASSERT_NO_FATAL_FAILURE(SilentPeerIsClosed(0));
    ASSERT_NO_FATAL_FAILURE(SilentPeerIsClosed(1));
    ASSERT_NE(Link(1), nullptr) << "the link opened here was closed for want of an acknowledgement";
    EXPECT_EQ(mTable->GetNumberOfConnections(), 1);
    EXPECT_EQ(mTraces.Count("in time, link closed (JTNet)"), 2);

    // And it carries what the unit sends.
    const std::vector<UBYTE> frame = cRawPeer::Frame(mProbe->GetHandle(), 0x1234, {7, 8});
    accepted->write(reinterpret_cast<const char *>(frame.data()), qint64(frame.size()));
    accepted->flush();
    ASSERT_TRUE(WaitUntil([&] {
        for (const sLinkReceived &received : mProbe->Received())
            if (received.mMethod == 0x1234)
                return true;
        return false;
    }));
    for (const sLinkReceived &received : mProbe->Received())
        if (received.mMethod == 0x1234)
        {
            EXPECT_EQ(received.mConnectionId, 1);
            EXPECT_EQ(received.mPayload, (std::vector<UBYTE>{7, 8}));
        }
}
