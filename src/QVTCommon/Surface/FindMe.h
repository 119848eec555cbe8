// The unit side of unit discovery: answers an older-form find of its own
// find string with the unit name, and announces the unit once a second on
// every IPv4 interface (loopback only when the network says so). Lives on
// the thread that created it; shares nothing with other threads.
#pragma once

#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

class cFindMe : public QObject
{
    Q_OBJECT
public:
    // The rack's extra text: the three characters of its version.
    static QString RackExtraText(char major, char minor, char revision);

    // With `answerFinds` the listening socket binds the find port now; a
    // failed bind is not reported (the responder then only announces).
    cFindMe(const QString &findString, const QString &unitName, const QString &extra, QObject *parent,
            bool answerFinds, const sUnitDiscoveryNetwork &network = sUnitDiscoveryNetwork::FromEnvironment());
    ~cFindMe() override;
    cFindMe(const cFindMe &) = delete;
    cFindMe &operator=(const cFindMe &) = delete;

    // The next reply and announcement carry the new name.
    void SetUnitName(const QString &unitName);
    void SetDatagram();

    const QByteArray &GetReplyDatagram() const { return mReplyDatagram; }
    const QByteArray &GetAnnouncementDatagram() const { return mAnnouncementDatagram; }
    // 0 when not answering or not bound.
    quint16 GetListeningPort() const;
    QHostAddress GetLastBroadcastAddress() const { return mLastBroadcastAddress; }

public slots:
    void UDPRead();
    void TimerFired();

private:
    sUnitDiscoveryNetwork mNetwork;
    QString mFindString;
    QString mUnitName;
    QByteArray mReplyDatagram;
    QString mExtra;
    QUdpSocket *mListeningSocket = nullptr;
    QUdpSocket *mAnnouncingSocket;
    QHostAddress mLastBroadcastAddress;
    QTimer *mTimer;
    QByteArray mAnnouncementDatagram;
    bool mAnswerFinds;
};
