#include "QVTCommon/Surface/FindMe.h"

#include "QVTCommon/Surface/UnitDiscoveryDatagrams.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

QString cFindMe::RackExtraText(char major, char minor, char revision)
{
    return QStringLiteral("{\"V\":[\"%1\",\"%2\",\"%3\"]}")
        .arg(QLatin1Char(major))
        .arg(QLatin1Char(minor))
        .arg(QLatin1Char(revision));
}

cFindMe::cFindMe(const QString &findString, const QString &unitName, const QString &extra, QObject *parent,
                 bool answerFinds, const sUnitDiscoveryNetwork &network)
    : QObject(parent)
    , mNetwork(network)
    , mFindString(findString)
    , mExtra(extra)
    , mAnnouncingSocket(nullptr)
    , mTimer(new QTimer(this))
    , mAnswerFinds(answerFinds)
{
    SetUnitName(unitName);
    if (mAnswerFinds)
    {
        mListeningSocket = new QUdpSocket(this);
        connect(mListeningSocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
        mListeningSocket->bind(mNetwork.mResponderAddress.isNull() ? mNetwork.mResponderListenAddress
                                                                   : mNetwork.mResponderAddress,
                               mNetwork.mFindPort);
    }
    connect(mTimer, &QTimer::timeout, this, &cFindMe::TimerFired);
    if (mNetwork.mTickIntervalMs > 0)
        mTimer->start(mNetwork.mTickIntervalMs);
    mAnnouncingSocket = new QUdpSocket(this);
    // Finders name a unit by the sender of its announcements.
    if (!mNetwork.mResponderAddress.isNull())
        mAnnouncingSocket->bind(mNetwork.mResponderAddress, 0);
}

cFindMe::~cFindMe() = default;

quint16 cFindMe::GetListeningPort() const
{
    return mListeningSocket != nullptr ? mListeningSocket->localPort() : 0;
}

void cFindMe::SetUnitName(const QString &unitName)
{
    mUnitName = unitName;
    mReplyDatagram = UnitDiscoveryDatagrams::ReplyDatagram(unitName);
    SetDatagram();
}

void cFindMe::SetDatagram()
{
    mAnnouncementDatagram = UnitDiscoveryDatagrams::AnnouncementDatagram(mFindString, mUnitName, mExtra);
}

void cFindMe::UDPRead()
{
    while (mListeningSocket->hasPendingDatagrams())
    {
        const QNetworkDatagram datagram = mListeningSocket->receiveDatagram();
        if (datagram.senderPort() > 0 && UnitDiscoveryDatagrams::IsOlderFormFindOf(datagram.data(), mFindString))
            mListeningSocket->writeDatagram(mReplyDatagram, datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void cFindMe::TimerFired()
{
    // Interfaces are asked afresh each time: one that came up is used now.
    for (const QHostAddress &target : mNetwork.AnnouncementTargets())
    {
        mLastBroadcastAddress = target;
        mAnnouncingSocket->writeDatagram(mAnnouncementDatagram, target, mNetwork.mAnnouncementPort);
    }
}
