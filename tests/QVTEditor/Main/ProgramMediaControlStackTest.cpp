// The media control stack of networked receivers is linked into the program
// but stays idle until a user enables the receiver system: the booted
// program holds no socket on the devices' UDP port and prints none of the
// stack's lines.
#include "SharedProgramFixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>

namespace ProgramFixture
{
namespace ProgramMediaControlStackTestDetail
{
// The port the devices answer on.
constexpr quint16 DEVICE_PORT = 53212;

// The socket inodes of `table` (a /proc net table of UDP) whose local port is `port`.
QSet<QByteArray> SocketsOnLocalPort(const QString &table, quint16 port)
{
    QSet<QByteArray> inodes;
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly))
        return inodes;
    const QByteArray suffix = ":" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : file.readAll().split('\n'))
    {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1].endsWith(suffix))
            inodes.insert("socket:[" + fields[9] + "]");
    }
    return inodes;
}

} // namespace ProgramMediaControlStackTestDetail

TEST_F(SharedKalixVantorRack, TheMediaControlStackStaysIdleUntilReceiversAreEnabled)
{
    using namespace ProgramMediaControlStackTestDetail;
    const qint64 pid = Program().Process().processId();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(QFile::exists(QStringLiteral("/proc/%1/net/udp").arg(pid)));
    for (const char *table : {"udp", "udp6"})
        EXPECT_FALSE(RunningProgramDetail::HoldsAnySocket(
            pid, SocketsOnLocalPort(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(table), DEVICE_PORT)))
            << table;
    // The stack's own lines, on this boot to its end (the suite's end
    // asks for the clean exit with status 0).
    // "SennheiserMediaControl" begins every line of the devices and of
    // their interface manager.
    for (const char *line : {"ExternalProtocolUDPSocketPosix", "cExternalProtocolUDPSocketPosixServer",
                             "cSennheiserMediaControlDeviceManager", "GetAddrInfo: ", "SennheiserMediaControl"})
        EXPECT_TRUE(NeverPrinted(line)) << line;
}

} // namespace ProgramFixture
