// The message server against a port another program already holds, with
// real sockets: a unit beside the editor holds the message port on its own
// loopback address, so the editor's bind to every address fails and says
// so, while the editor's bind to 127.0.0.1 beside it serves.
#include "JTNet/QT/JTNetTCPServer.h"

#include <gtest/gtest.h>

#include <QTcpServer>

#include <string>

namespace
{
// What the server printed while it was made, and whether it listens then.
struct sMade
{
    bool mListening = false;
    std::string mOutput;
};

sMade MakeServer(quint16 port, const QHostAddress &address)
{
    testing::internal::CaptureStdout();
    cJTNetTCPServer server(nullptr, port, address);
    sMade made;
    made.mListening = server.isListening();
    made.mOutput = testing::internal::GetCapturedStdout();
    return made;
}

// Sets an environment variable for the life of the guard, then puts back
// what was there.
class cEnvironmentGuard
{
public:
    cEnvironmentGuard(const char *name, const QByteArray &value)
        : mName(name), mWasSet(qEnvironmentVariableIsSet(name)), mBefore(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~cEnvironmentGuard()
    {
        if (mWasSet)
            qputenv(mName, mBefore);
        else
            qunsetenv(mName);
    }
    cEnvironmentGuard(const cEnvironmentGuard &) = delete;
    cEnvironmentGuard &operator=(const cEnvironmentGuard &) = delete;

private:
    const char *mName;
    bool mWasSet;
    QByteArray mBefore;
};

TEST(JTNetTCPServerListen, APortHeldElsewhereIsAnErrorWithTheAddressThePortAndTheReason)
{
    struct sCase
    {
        const char *mName;
        const char *mHolder; // where another program holds the port
        QHostAddress mAddress;
        const char *mShown;
    } cases[] = {
        {"the same address", "127.0.0.1", QHostAddress(QHostAddress::LocalHost), "127.0.0.1"},
        {"every address, a unit beside on its own", "127.0.0.5", QHostAddress(QHostAddress::AnyIPv4), "0.0.0.0"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        QTcpServer holder;
        ASSERT_TRUE(holder.listen(QHostAddress(QString::fromLatin1(c.mHolder)), 0));
        const quint16 port = holder.serverPort();
        const sMade made = MakeServer(port, c.mAddress);
        EXPECT_FALSE(made.mListening);
        const std::string expected =
            std::string("ERROR: JTNet TCP server cannot listen on ") + c.mShown + ":" + std::to_string(port) + ": ";
        const size_t at = made.mOutput.find(expected);
        ASSERT_NE(at, std::string::npos) << made.mOutput;
        // The reason follows, as the socket layer gives it.
        const size_t start = at + expected.size();
        const std::string reason = made.mOutput.substr(start, made.mOutput.find('\n', start) - start);
        EXPECT_NE(reason.find("in use"), std::string::npos) << made.mOutput;
    }
}

TEST(JTNetTCPServerListen, LoopbackBesideAUnitOnItsOwnAddressServesAndSaysNothing)
{
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress(QStringLiteral("127.0.0.5")), 0));
    const sMade made = MakeServer(unit.serverPort(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(made.mListening);
    EXPECT_EQ(made.mOutput, "");
}

TEST(JTNetTCPServerListen, TheListenAddressSettingNamesOneAddress)
{
    {
        const cEnvironmentGuard named("KV_LISTEN_ADDRESS", "127.0.0.6");
        EXPECT_EQ(cJTNetTCPServer::DefaultListenAddress(), QHostAddress(QStringLiteral("127.0.0.6")));
    }
    // No address there: the loopback the tests run in.
    const cEnvironmentGuard loopback("KV_LOOPBACK_ONLY", "1");
    const cEnvironmentGuard garbage("KV_LISTEN_ADDRESS", "not an address");
    EXPECT_EQ(cJTNetTCPServer::DefaultListenAddress(), QHostAddress(QHostAddress::LocalHost));
}
} // namespace
