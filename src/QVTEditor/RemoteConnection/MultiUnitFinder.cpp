/*
 * Keeps a list of the units on the network, fed by announcements on a shared UDP port and by
 * replies that its finders report. Both sources end in UnitSeen, which either renews a known
 * unit's life or adds a new one and signals it. Each timer tick lowers every life by one, and a
 * unit that reaches zero is dropped and signalled as lost. The found list has its own mutex so
 * that it can be read from other threads. The finders and life counts are also used without a
 * lock, so starting, stopping and ticking belong on the object's own thread.
 */
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"

#include "JTNet/Core/Trace.h"
#include "JTNet/QT/UnitFinderNotifier.h"
#include "QVTCommon/Surface/UnitDiscoveryDatagrams.h"
#include "QVTEditor/RemoteConnection/UnitFinder.h"

#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

// Starts as null, and neither the constructor nor the destructor here touches it, so a reader must
// be ready for null.
std::atomic<cMultiUnitFinder *> gMultiUnitFinder{nullptr};

const char *const cMultiUnitFinder::UNIT_FINDER_V2_DISCOVERY_SENTINEL = UnitDiscoveryDatagrams::DISCOVERY_SENTINEL;

namespace MultiUnitFinder
{
// A dual-stack socket reports IPv4 senders in their IPv6-mapped form; a unit
// is named by its IPv4 address either way.
QHostAddress PlainSender(const QHostAddress &sender)
{
    // An address of the form ::ffff:a.b.c.d becomes a.b.c.d; a true IPv6 address has no such form
    // and is passed through as it is.
    bool isIPv4 = false;
    const quint32 ipv4 = sender.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : sender;
}
} // namespace MultiUnitFinder

cMultiUnitFinder::cMultiUnitFinder(QObject *parent, const sUnitDiscoveryNetwork &network)
    : QObject(parent)
    , mNetwork(network)
    , mDiscoverySocket(new QUdpSocket(this))
    , mTimer(new QTimer(this))
{
    // Needed for sUnit to travel through a queued connection, as when a receiver lives on another
    // thread.
    qRegisterMetaType<sUnit>("sUnit");
    connect(mDiscoverySocket, &QUdpSocket::readyRead, this, &cMultiUnitFinder::DiscoveryPortUDPRead);
    BindDiscoverySocket();
    connect(mTimer, &QTimer::timeout, this, &cMultiUnitFinder::TimerFired);
    // With an interval of zero or less the timer stays off. Units then age, and a failed bind is
    // tried again, only when TimerFired is called directly.
    if (mNetwork.mTickIntervalMs > 0)
        mTimer->start(mNetwork.mTickIntervalMs);
    // The screens below this layer hear of the changes through the notifier.
    cUnitFinderNotifier *notifier = cUnitFinderNotifier::Instance();
    // The notifier is the context object, so the connection ends when either side is destroyed and
    // the lambda cannot run on a dead notifier.
    connect(this, &cMultiUnitFinder::UnitFound, notifier,
            [notifier](const sUnit &unit) { notifier->NotifyFound(ToFoundUnit(unit)); });
    connect(this, &cMultiUnitFinder::UnitLost, notifier,
            [notifier](const sUnit &unit) { notifier->NotifyLost(ToFoundUnit(unit)); });
}

// Lets go of everything without emitting UnitLost. The finders are deleted at once here, not
// through deleteLater as in StopFindingUnits.
cMultiUnitFinder::~cMultiUnitFinder()
{
    mTimer->stop();
    qDeleteAll(mUnitFinders);
    mUnitFinders.clear();
    mTrackedUnits.clear();
    QMutexLocker lock(&mFoundUnitsMutex);
    mFoundUnits.clear();
}

void cMultiUnitFinder::BindDiscoverySocket()
{
    // The result is not looked at here: a failed bind leaves the socket unbound, and the next tick
    // sees that from its state and tries again. The sharing flags let several programs on one
    // machine listen on the same port.
    mDiscoverySocket->bind(mNetwork.mAnnouncementListenAddress, mNetwork.mAnnouncementPort,
                           QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

quint16 cMultiUnitFinder::GetDiscoveryPort() const
{
    // The port really in use, which differs from the configured one when that is 0 and the system
    // picks; 0 while unbound.
    return mDiscoverySocket->localPort();
}

bool cMultiUnitFinder::IsDiscoverySocketBound() const
{
    return mDiscoverySocket->state() == QAbstractSocket::BoundState;
}

void cMultiUnitFinder::StartFindingUnits(const QString &findString, bool send)
{
    {
        QMutexLocker lock(&mFindStringMutex);
        // The first call for a string decides whether it sends. To go from listening only to
        // sending, stop the string first.
        if (mFindStrings.contains(findString))
            return;
    }
    // Without a finder the family is still found through announcements, since the discovery reader
    // checks only the set of strings.
    if (send)
    {
        auto *finder = new cUnitFinder(findString, mNetwork, this);
        connect(finder, &cUnitFinder::UnitSeen, this, &cMultiUnitFinder::UnitSeen);
        mUnitFinders.append(finder);
    }
    QMutexLocker lock(&mFindStringMutex);
    mFindStrings.insert(findString);
}

void cMultiUnitFinder::StopFindingUnits(const QString &findString)
{
    for (int i = 0; i < mUnitFinders.size(); ++i)
        if (mUnitFinders[i]->GetFindString() == findString)
        {
            // A receiver of UnitFound may stop the family whose reply it
            // hears: the finder and its socket are still on the stack then,
            // so they go once the event loop comes round, deaf from now on.
            cUnitFinder *finder = mUnitFinders.takeAt(i);
            finder->disconnect(this);
            finder->deleteLater();
            break;
        }
    {
        QMutexLocker lock(&mFindStringMutex);
        mFindStrings.remove(findString);
        // Runs from the end, so that removing an entry does not shift the ones still to be looked
        // at.
        for (int i = mTrackedUnits.size() - 1; i >= 0; --i)
            if (mTrackedUnits[i].mUnit.mFindString == findString)
                mTrackedUnits.removeAt(i);
    }
    // Collected under the lock but signalled after it is released, because a receiver may call
    // GetFoundUnits, which takes the same mutex.
    QList<sUnit> lost;
    {
        QMutexLocker lock(&mFoundUnitsMutex);
        for (int i = 0; i < mFoundUnits.size();)
            if (mFoundUnits[i].mFindString == findString)
                lost.append(mFoundUnits.takeAt(i));
            else
                ++i;
    }
    for (const sUnit &unit : lost)
        emit UnitLost(unit);
}

void cMultiUnitFinder::StopFindingAllUnits()
{
    for (;;)
    {
        QString findString;
        {
            QMutexLocker lock(&mFindStringMutex);
            if (mFindStrings.isEmpty())
                return;
            // A copy, not a reference: StopFindingUnits removes this very entry from the set while
            // still using the string. Taking one entry per round also copes with receivers of
            // UnitLost that change the set.
            findString = *mFindStrings.begin();
        }
        StopFindingUnits(findString);
    }
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    QMutexLocker lock(&mFoundUnitsMutex);
    return mFoundUnits;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsOfFindString(const QString &findString) const
{
    QList<sUnit> units;
    // The lock covers the walk, and the caller gets its own list, which later changes do not
    // affect.
    QMutexLocker lock(&mFoundUnitsMutex);
    for (const sUnit &unit : mFoundUnits)
        if (unit.mFindString == findString)
            units.append(unit);
    return units;
}

QHostAddress cMultiUnitFinder::GetHostAddressByUnitName(const QString &findString, const QString &unitName) const
{
    QMutexLocker lock(&mFoundUnitsMutex);
    for (const sUnit &unit : mFoundUnits)
        if (unit.mFindString == findString && unit.mUnitName == unitName)
            return unit.mHostAddress;
    // A null address means that no such unit is known; with duplicates, the first one found wins.
    return QHostAddress();
}

// Replaces only the found list. No signal is sent and the life counts stay as they were, so a
// listed unit that is not tracked never ages out.
void cMultiUnitFinder::SetFoundUnits(const QList<sUnit> &units)
{
    QMutexLocker lock(&mFoundUnitsMutex);
    mFoundUnits = units;
}

bool cMultiUnitFinder::ResolveUnitAddress(const std::string &unitName, QHostAddress &address) const
{
    // Works on a copy, so the lock is not held during the comparisons. The find string is not
    // considered: the first unit of that name in any family is taken, and `address` is left alone
    // when none matches.
    const QList<sUnit> units = GetFoundUnits();
    for (const sUnit &unit : units)
    {
        if (unit.mUnitName.toStdString() == unitName)
        {
            address = QHostAddress(unit.mHostAddress.toIPv4Address());
            return true;
        }
    }
    return false;
}

bool cMultiUnitFinder::TakeStringFromDatagram(const QByteArray &datagram, int &position, QString &text)
{
    QByteArray bytes;
    if (!UnitDiscoveryDatagrams::TakeText(datagram, position, bytes))
        return false;
    // Read as Latin-1, unlike the announcements below, which are UTF-8. `text` is written only on
    // success.
    text = QString::fromLatin1(bytes);
    return true;
}

void cMultiUnitFinder::DiscoveryPortUDPRead()
{
    // Announcements are UTF-8. The units they report are handed on only
    // after the find-string lock is released, so that a receiver of
    // UnitFound may start or stop finding.
    QList<sUnit> seen;
    {
        QMutexLocker lock(&mFindStringMutex);
        // Empties the socket in one go, since one readyRead may stand for several datagrams.
        while (mDiscoverySocket->hasPendingDatagrams())
        {
            const QNetworkDatagram datagram = mDiscoverySocket->receiveDatagram();
            const QByteArray data = datagram.data();
            int position = 0;
            QByteArray sentinel, findString, unitName, extra;
            // The fields come in a fixed order: sentinel, find string, unit name, extra. A
            // datagram that lacks one, or belongs to a family not being looked for, is dropped and
            // the next is read.
            if (!UnitDiscoveryDatagrams::TakeText(data, position, sentinel) ||
                sentinel != UNIT_FINDER_V2_DISCOVERY_SENTINEL)
                continue;
            if (!UnitDiscoveryDatagrams::TakeText(data, position, findString) ||
                !mFindStrings.contains(QString::fromUtf8(findString)))
                continue;
            if (!UnitDiscoveryDatagrams::TakeText(data, position, unitName) ||
                !UnitDiscoveryDatagrams::TakeText(data, position, extra))
                continue;
            sUnit unit;
            unit.mHostAddress = MultiUnitFinder::PlainSender(datagram.senderAddress());
            unit.mUnitName = QString::fromUtf8(unitName);
            unit.mFindString = QString::fromUtf8(findString);
            unit.mExtra = QString::fromUtf8(extra);
            seen.append(unit);
        }
    }
    for (const sUnit &unit : seen)
        UnitSeen(unit);
}

void cMultiUnitFinder::TimerFired()
{
    if (mDiscoverySocket->state() != QAbstractSocket::BoundState)
    {
        TRACE("cMultiUnitFinder - TimerFired, not bound. attempting to bind socket...");
        BindDiscoverySocket();
    }
    // A reply read here may make a receiver start or stop finding, which
    // changes the list: tick the finders as they stood, none stopped since.
    const QList<cUnitFinder *> finders = mUnitFinders;
    // The finders tick before the lives are lowered, so a reply read now renews its unit first. A
    // finder stopped during this loop still exists, as deleteLater waits for the event loop, but
    // it is skipped.
    for (cUnitFinder *finder : finders)
        if (mUnitFinders.contains(finder))
            finder->TimerFired();
    QList<sUnit> lost;
    for (int i = 0; i < mTrackedUnits.size();)
    {
        // With a LIFE_COUNT of 3, for example, a unit last seen just before a tick goes to 2, then
        // 1, and is lost on the third tick.
        if (--mTrackedUnits[i].mLifeCount != 0)
        {
            ++i;
            continue;
        }
        lost.append(mTrackedUnits.takeAt(i).mUnit);
    }
    // Signalled only after the walk, because a receiver may stop a family and so remove entries
    // from the tracked list.
    for (const sUnit &unit : lost)
        UnitLostInternal(unit);
}

void cMultiUnitFinder::UnitSeen(const sUnit &unit)
{
    for (sTrackedUnit &tracked : mTrackedUnits)
        if (tracked.mUnit == unit)
        {
            // A known unit only gets its full life back; UnitFound is not repeated.
            tracked.mLifeCount = LIFE_COUNT;
            return;
        }
    // When the list is full a new unit is passed over without a signal. It gets another chance
    // each time it is seen, once a place is free.
    if (mTrackedUnits.size() >= MAX_TRACKED_UNITS)
        return;
    // Tracked before it is signalled, so a receiver that stops this family at once removes it from
    // both lists.
    mTrackedUnits.append({unit, LIFE_COUNT});
    UnitFoundInternal(unit);
}

void cMultiUnitFinder::UnitFoundInternal(const sUnit &unit)
{
    {
        QMutexLocker lock(&mFoundUnitsMutex);
        // Added first, so a receiver of UnitFound already sees the unit in GetFoundUnits.
        mFoundUnits.append(unit);
    }
    emit UnitFound(unit);
}

void cMultiUnitFinder::UnitLostInternal(const sUnit &unit)
{
    {
        QMutexLocker lock(&mFoundUnitsMutex);
        // Does nothing if the unit has already gone, for example through SetFoundUnits; the signal
        // is sent either way.
        mFoundUnits.removeOne(unit);
    }
    emit UnitLost(unit);
}

std::vector<cUnitAddressResolver::sFoundUnit> cMultiUnitFinder::GetFoundUnitList() const
{
    std::vector<sFoundUnit> units;
    // Walks the copy that GetFoundUnits returns, so the conversion runs without the lock.
    for (const sUnit &unit : GetFoundUnits())
        units.push_back(ToFoundUnit(unit));
    return units;
}

// Converts to the plain form used outside Qt: names as UTF-8 and the address as dotted IPv4 text.
cUnitAddressResolver::sFoundUnit cMultiUnitFinder::ToFoundUnit(const sUnit &unit)
{
    return {unit.mUnitName.toStdString(), unit.mFindString.toStdString(),
            QHostAddress(unit.mHostAddress.toIPv4Address()).toString().toStdString()};
}
