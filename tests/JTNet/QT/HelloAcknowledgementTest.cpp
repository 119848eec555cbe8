// The hello time limit on a link this side opened: a unit that never
// acknowledges the hello but talks (a unit of another protocol version)
// keeps its link, which carries messages both ways; a unit that sends
// nothing at all (stopped while it was connected to) has its link closed,
// so that the next attempt opens a fresh one. The links units open here and
// never say hello on are closed either way.
#include "JTNet/QT/ConnectionThreadWorkerBase.h"
#include "LinkFixture.h"
#include "Support/RawPeer.h"
#include "Support/WaitLimits.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Short, so that the silent links below are closed soon; the waits on them
// keep the shared limit.
constexpr int HELLO_TIMEOUT_MS = 1000;
constexpr UWORD FROM_UNIT = 0x1234;
constexpr UWORD TO_UNIT = 0x4321;
constexpr UWORD UNIT_OBJECT = 0x0077;

// A unit's message port on a plain loopback socket: it accepts the link and
// answers nothing unless told to.
class cSilentUnit
{
public:
    cSilentUnit()
    {
        mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (mListener < 0 || ::bind(mListener, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(mListener, 1) != 0 || ::getsockname(mListener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        mPort = ntohs(address.sin_port);
    }
    ~cSilentUnit()
    {
        if (mListener >= 0)
            ::close(mListener);
    }
    cSilentUnit(const cSilentUnit &) = delete;
    cSilentUnit &operator=(const cSilentUnit &) = delete;

    quint16 Port() const { return mPort; }
    // Without waiting: true once the link is accepted into the peer.
    bool Accept(cRawPeer &peer)
    {
        if (peer.mFd < 0)
            peer.mFd = ::accept4(mListener, nullptr, nullptr, 0);
        return peer.mFd >= 0;
    }

private:
    int mListener = -1;
    quint16 mPort = 0;
};
} // namespace

class HelloAcknowledgement : public cLinkTest
{
protected:
    void SetUp() override
    {
        cLinkTest::SetUp();
        cNetworkConnection::SetHelloTimeoutMs(HELLO_TIMEOUT_MS);
    }
    void TearDown() override
    {
        cNetworkConnection::SetHelloTimeoutMs(cConnectionThreadWorkerBase::DEFAULT_HELLO_TIMEOUT_MS);
        cLinkTest::TearDown();
    }
    // Opens link 1 to the unit and accepts it there; the hello has arrived
    // and is never answered.
    void Connect(cSilentUnit &unit, cRawPeer &peer)
    {
        ASSERT_NE(unit.Port(), 0);
        const quint16 ownPort = mServer->serverPort();
        cNetworkConnection::SetRemoteTcpPort(unit.Port());
        ASSERT_EQ(mTable->OutgoingRemoteConnection("127.0.0.1"), 1);
        cNetworkConnection::SetRemoteTcpPort(ownPort);
        ASSERT_TRUE(WaitUntil([&] { return unit.Accept(peer); }));
    }
    // A unit that opens a link here and says nothing, until the hello time
    // limit has closed it: the limit has passed for every link made before.
    void SilentPeerIsClosed()
    {
        const int closedBefore = mTraces.Count("in time, link closed (JTNet)");
        cRawPeer silent;
        ASSERT_TRUE(silent.Connect(mServer->serverPort()));
        ASSERT_TRUE(WaitUntil([&] { return mTraces.Count("in time, link closed (JTNet)") > closedBefore; }));
        EXPECT_TRUE(WaitUntil([&] { return !silent.Pump(); })) << "the silent peer sees its link closed";
    }
    bool ProbeReceived(UWORD method, std::vector<UBYTE> payload)
    {
        for (const sLinkReceived &received : mProbe->Received())
            if (received.mMethod == method && received.mPayload == payload && received.mConnectionId == 1)
                return true;
        return false;
    }
    static bool PeerReceived(const cRawPeer &peer, UWORD method)
    {
        for (const std::pair<UWORD, UWORD> &reply : peer.mReplies)
            if (reply.first == method && reply.second == UNIT_OBJECT)
                return true;
        return false;
    }
};

TEST_F(HelloAcknowledgement, AUnitThatSendsAFrameButNoAcknowledgementKeepsTheLinkAndItCarriesMessagesBothWays)
{
    cSilentUnit unit;
    cRawPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(unit, peer));
    // Within the limit, one message and no acknowledgement.
    ASSERT_TRUE(peer.SendBytes(cRawPeer::Frame(mProbe->GetHandle(), FROM_UNIT, {7, 8})));
    ASSERT_TRUE(WaitUntil([&] { return ProbeReceived(FROM_UNIT, {7, 8}); }));

    // Two links opened here after this one, one after the other, are each
    // closed by the limit: the unanswered hello has waited longer than
    // either.
    ASSERT_NO_FATAL_FAILURE(SilentPeerIsClosed());
    ASSERT_NO_FATAL_FAILURE(SilentPeerIsClosed());
    EXPECT_EQ(mTraces.Count("No hello from 127.0.0.1 in time"), 0);
    ASSERT_NE(Link(1), nullptr) << "the link opened here was closed for want of an acknowledgement";
    ASSERT_TRUE(peer.Pump()) << "the unit's end of the link was closed";
    EXPECT_EQ(mTable->GetNumberOfConnections(), 1);

    // And it carries messages each way.
    ASSERT_TRUE(peer.SendBytes(cRawPeer::Frame(mProbe->GetHandle(), FROM_UNIT, {9})));
    EXPECT_TRUE(WaitUntil([&] { return ProbeReceived(FROM_UNIT, {9}); }));
    Link(1)->SendOnLink(Message(1, UNIT_OBJECT, TO_UNIT, {1, 2, 3}));
    EXPECT_TRUE(WaitUntil([&] { return peer.Pump() && PeerReceived(peer, TO_UNIT); }));
}

TEST_F(HelloAcknowledgement, AUnitThatSendsNothingHasTheLinkClosedAtTheLimit)
{
    cSilentUnit unit;
    cRawPeer peer;
    ASSERT_NO_FATAL_FAILURE(Connect(unit, peer));
    ASSERT_TRUE(WaitUntil([&] { return mTraces.Count("No hello from 127.0.0.1 in time, link closed (JTNet)") == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return Link(1) == nullptr && mTable->GetNumberOfConnections() == 0; }));
    EXPECT_TRUE(WaitUntil([&] { return !peer.Pump(); })) << "the unit sees its link closed";
}
