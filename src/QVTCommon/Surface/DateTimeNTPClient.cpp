#include "QVTCommon/Surface/DateTimeNTPClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"
#include "QVTCommon/Protocol/DateTimeManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <QSettings>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <string>

const char *const cDateTimeNTPClient::SETTINGS_NTP_SERVER = "Setup/NTPServer";
const char *const cDateTimeNTPClient::SETTINGS_NTP_SERVER_PORT = "Setup/NTPServerPort";

namespace
{
// The client's own parameter takes the manager's notice under its number.
constexpr UWORD DATE_TIME_PARAMETER = DateTimeManagerProtocol::P_DATE_TIME_CHANGED;
constexpr UWORD SET_DATE_TIME_METHOD = DateTimeManagerProtocol::M_SET_DATE_TIME;
constexpr int NTP_PACKET_SIZE = 48;
constexpr int TRANSMIT_SECONDS_OFFSET = 40;
constexpr int TRANSMIT_FRACTION_OFFSET = 44;
constexpr qint64 NTP_TO_UNIX_EPOCH_MS = 2208988800000LL;
constexpr quint64 NTP_ERA_SECONDS = 0x100000000ULL;
constexpr int PREFIX_HOST_CHARACTERS = 16;
const char *const DATE_TIME_MANAGER_NAME = DateTimeManagerProtocol::OBJECT_NAME;

QByteArray MakeRequest()
{
    // Leap indicator 3 (unsynchronised), version 4, client mode; stratum 0,
    // poll 2^6 s, precision 2^-20 s; every time stamp zero.
    QByteArray request(NTP_PACKET_SIZE, '\0');
    request[0] = char(0xE3);
    request[1] = char(0x00);
    request[2] = char(0x06);
    request[3] = char(0xEC);
    return request;
}
} // namespace

cDateTimeNTPClient::cDateTimeNTPClient(const char *name, const char *prefix, bool correction, tClock clock,
                                       QObject *parent)
    : QObject(parent), cSeekObject(name, 1, false, 0), mSocket(new QUdpSocket(this)), mSyncTimer(new QTimer(this)),
      mClock(std::move(clock)), mCorrection(correction)
{
    mHostAddress = CreateQHostAddress(prefix);
    ConnectSignals();
    const std::string linkedName = std::string(prefix ? prefix : "") + DATE_TIME_MANAGER_NAME;
    CreateAssignments(linkedName.c_str());
    SeekObject(linkedName.c_str());
    SyncTime();
}

cDateTimeNTPClient::~cDateTimeNTPClient()
{
    mSocket->close();
}

QHostAddress cDateTimeNTPClient::CreateQHostAddress(const char *prefix)
{
    if (!prefix)
        return QHostAddress();
    std::string host = std::string(prefix).substr(0, PREFIX_HOST_CHARACTERS);
    const size_t slash = host.find('/');
    if (slash != std::string::npos)
        host.resize(slash);
    cNetworkConnection *connections = cNetworkConnection::Existing();
    if (host.empty() || !connections)
        return QHostAddress();
    return connections->GetRemoteAddressFromHostName(host);
}

void cDateTimeNTPClient::ConnectSignals()
{
    connect(this, &cDateTimeNTPClient::StartSyncTimerSignal, this, &cDateTimeNTPClient::StartSyncTimer);
    // A change reported on the dispatch thread is sent from the socket's own.
    connect(this, &cDateTimeNTPClient::SyncRequestSignal, this, &cDateTimeNTPClient::SyncTime);
    connect(mSocket, &QUdpSocket::readyRead, this, &cDateTimeNTPClient::NTPReplyRecieved);
    connect(mSyncTimer, &QTimer::timeout, this, &cDateTimeNTPClient::SyncTimerFired);
}

void cDateTimeNTPClient::CreateAssignments(const char *linkedName)
{
    RequestParameterLink(linkedName ? linkedName : "", DATE_TIME_PARAMETER, GetName(), DATE_TIME_PARAMETER, false,
                         false);
}

void cDateTimeNTPClient::SetHostAddress(const QHostAddress &address)
{
    mHostAddress = address;
    mOffsetMs.store(0, std::memory_order_release);
    SyncTime();
}

void cDateTimeNTPClient::SetSyncIntervalMs(int milliseconds)
{
    mSyncIntervalMs = milliseconds;
}

QDateTime cDateTimeNTPClient::Now() const
{
    return mClock ? mClock() : QDateTime::currentDateTime();
}

QDateTime cDateTimeNTPClient::GetDateTime()
{
    return Now().addMSecs(mOffsetMs.load(std::memory_order_acquire));
}

void cDateTimeNTPClient::SetDateTime(ULONG seconds)
{
    if (!mFound.load(std::memory_order_acquire))
        return;
    // A message of its own: the members' messages belong to the dispatch thread.
    cJTNetMessage message(4);
    message.mConnectionId = mManagerConnectionId.load(std::memory_order_acquire);
    message.mDestination = mManagerHandle.load(std::memory_order_acquire);
    message.mSource = GetHandle();
    message.mMethod = SET_DATE_TIME_METHOD;
    message.SetLength(4);
    message.SetDataBufferULONG(seconds, 0);
    SyscallSendMessage(message);
}

QHostAddress cDateTimeNTPClient::ServerAddress() const
{
    if (mHostAddress.isNull())
        return mHostAddress;
    const QString redirect = QSettings().value(QLatin1String(SETTINGS_NTP_SERVER), QString()).toString();
    if (redirect.isEmpty())
        return mHostAddress;
    const QHostAddress address(redirect);
    if (address.isNull())
    {
        ERR_TRACE("Setting %s is no address: %s", SETTINGS_NTP_SERVER, redirect.toLocal8Bit().constData());
        return QHostAddress();
    }
    return address;
}

quint16 cDateTimeNTPClient::ServerPort() const
{
    bool ok = false;
    const int port = QSettings().value(QLatin1String(SETTINGS_NTP_SERVER_PORT), int(DEFAULT_NTP_PORT)).toInt(&ok);
    return ok && port > 0 && port <= 0xFFFF ? quint16(port) : DEFAULT_NTP_PORT;
}

void cDateTimeNTPClient::SyncTime()
{
    const QHostAddress address = ServerAddress();
    if (address.isNull())
        return;
    if (!MayReach(address))
    {
        // A rack's own settings may name an address off this machine: in
        // loopback mode it is not asked, and that is said once per address.
        if (address != mUnaskedAddress)
            TRACE("NTP server %s not asked: the program keeps to loopback", address.toString().toLatin1().constData());
        mUnaskedAddress = address;
        return;
    }
    const QHostAddress local =
        IsLoopbackOnly() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
    if (mSocket->state() != QAbstractSocket::BoundState && !mSocket->bind(local, quint16(0)))
    {
        ERR_TRACE("NTP socket could not bind: %s", mSocket->errorString().toLocal8Bit().constData());
        return;
    }
    if (mSocket->writeDatagram(MakeRequest(), address, ServerPort()) != NTP_PACKET_SIZE)
        ERR_TRACE("NTP request not sent: %s", mSocket->errorString().toLocal8Bit().constData());
}

void cDateTimeNTPClient::SyncTimerFired()
{
    SyncTime();
}

void cDateTimeNTPClient::StartSyncTimer()
{
    mSyncTimer->start(mSyncIntervalMs);
}

void cDateTimeNTPClient::NTPReplyRecieved()
{
    while (mSocket->hasPendingDatagrams())
    {
        const qint64 size = mSocket->pendingDatagramSize();
        QByteArray datagram(int(qMax<qint64>(size, 0)), Qt::Uninitialized);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = mSocket->readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        if (read < 0)
            return;
        datagram.resize(int(read));
        const QHostAddress server = ServerAddress();
        if (server.isNull() || !sender.isEqual(server, QHostAddress::ConvertV4MappedToIPv4) ||
            senderPort != ServerPort())
            continue;
        HandleReply(datagram);
    }
}

void cDateTimeNTPClient::HandleReply(const QByteArray &datagram)
{
    if (datagram.size() < NTP_PACKET_SIZE)
    {
        ERR_TRACE("NTP reply of %d bytes dropped", int(datagram.size()));
        return;
    }
    const uchar *bytes = reinterpret_cast<const uchar *>(datagram.constData());
    quint64 seconds = qFromBigEndian<quint32>(bytes + TRANSMIT_SECONDS_OFFSET);
    const quint64 fraction = qFromBigEndian<quint32>(bytes + TRANSMIT_FRACTION_OFFSET);
    if (seconds == 0 && fraction == 0)
    {
        // A server that does not know the time sends no time stamp at all.
        ERR_TRACE("NTP reply without a transmit time dropped");
        return;
    }
    // From February 2036 the seconds wrap; values with the top bit clear
    // (before 1968 in the first era) are taken as the second era.
    if ((seconds & 0x80000000ULL) == 0)
        seconds += NTP_ERA_SECONDS;
    const qint64 replyMs = qint64(seconds * 1000 + ((fraction * 1000) >> 32)) - NTP_TO_UNIX_EPOCH_MS;

    const QDateTime now = Now();
    const qint64 localWallMs = now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
    // The rack's clock is a wall clock without a zone: read it as UTC to get
    // the date it shows.
    const int replyYear = QDateTime::fromMSecsSinceEpoch(replyMs, Qt::UTC).date().year();
    if ((replyYear == 1970 || replyYear == 2015) && now.date().year() >= 2016)
    {
        DIAGNOSTIC_TRACE("Clock Skew Detected, Resetting Mix Rack Date/Time");
        if (mCorrection)
            SetDateTime(ULONG(localWallMs / 1000));
        mOffsetMs.store(0, std::memory_order_release);
        mFirstReply = false;
        return;
    }
    if (mCorrection && mFirstReply)
    {
        mOffsetMs.store(0, std::memory_order_release);
        mFirstReply = false;
    }
    else
    {
        mOffsetMs.store(replyMs - localWallMs, std::memory_order_release);
    }
    emit TimeUpdated();
}

void cDateTimeNTPClient::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == DATE_TIME_PARAMETER)
    {
        emit SyncRequestSignal();
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cDateTimeNTPClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return;
    mManagerConnectionId.store(connectionId, std::memory_order_release);
    mManagerHandle.store(handle, std::memory_order_release);
    mFound.store(true, std::memory_order_release);
    emit StartSyncTimerSignal();
}
