// The application's finder of units on the local networks. Two ways run side
// by side: each family's unit finder broadcasts a find once a second and
// hears the older families' replies; the discovery socket hears the newer
// families' announcements. A unit is found when first heard either way and
// lost when not heard for five ticks of the one-second timer.
//
// Lives on the GUI thread; all slots and signals run there. Other threads
// read the found list only through the three getters, which take the
// found-units lock. Where both locks are needed the find-string lock comes
// first; no signal is emitted while either is held. Installed as the links'
// unit-address resolver, it turns a unit name into an address.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"
#include "JTNet/QT/UnitDiscoveryNetwork.h"

#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>

class QTimer;
class QUdpSocket;
class cUnitFinder;

struct sUnit
{
    QHostAddress mHostAddress; // sender of the datagram that reported the unit
    QString mUnitName;         // as the unit reported it; compared exactly
    QString mFindString;
    QString mExtra;

    // The extra text does not make a different unit.
    bool operator==(const sUnit &other) const
    {
        return mHostAddress == other.mHostAddress && mUnitName == other.mUnitName &&
               mFindString == other.mFindString;
    }
};
Q_DECLARE_METATYPE(sUnit)

class cMultiUnitFinder : public QObject, public cUnitAddressResolver
{
    Q_OBJECT
public:
    static const char *const UNIT_FINDER_V2_DISCOVERY_SENTINEL; // "JT_UFV2"
    static constexpr int MAX_TRACKED_UNITS = 256;
    static constexpr int LIFE_COUNT = 5;

    // Binds the discovery socket and starts the timer; a failed bind is
    // retried on each tick.
    explicit cMultiUnitFinder(QObject *parent = nullptr,
                              const sUnitDiscoveryNetwork &network = sUnitDiscoveryNetwork::FromEnvironment());
    ~cMultiUnitFinder() override;
    cMultiUnitFinder(const cMultiUnitFinder &) = delete;
    cMultiUnitFinder &operator=(const cMultiUnitFinder &) = delete;

    // GUI thread. With `send` a unit finder asks for the family once a
    // second; without, only its announcements are heard. A find string
    // already started is left as it is.
    void StartFindingUnits(const QString &findString, bool send);
    // GUI thread. Forgets the family; each of its found units is lost.
    // Both may be called by a directly connected receiver of UnitFound.
    void StopFindingUnits(const QString &findString);
    void StopFindingAllUnits();

    // Any thread: copies taken under the found-units lock.
    QList<sUnit> GetFoundUnits() const;
    QList<sUnit> GetFoundUnitsOfFindString(const QString &findString) const;
    // Null when no found unit of that family has that name.
    QHostAddress GetHostAddressByUnitName(const QString &findString, const QString &unitName) const;

    // GUI thread: what is running, for tests and diagnostics.
    QList<cUnitFinder *> GetUnitFinders() const { return mUnitFinders; }
    quint16 GetDiscoveryPort() const;
    bool IsDiscoverySocketBound() const;

    // The text from `position` up to the next 00 or the end, as 8-bit text;
    // `position` moves past it. False only when nothing is left.
    static bool TakeStringFromDatagram(const QByteArray &datagram, int &position, QString &text);

signals:
    void UnitFound(const sUnit &unit);
    void UnitLost(const sUnit &unit);

public slots:
    void DiscoveryPortUDPRead();
    // Once a second: re-binds a lost discovery socket, ticks the unit
    // finders and ages the tracked units.
    void TimerFired();
    void UnitSeen(const sUnit &unit);

    // Any thread: the first found unit whose name equals unitName exactly,
    // as an IPv4 address.
    bool ResolveUnitAddress(const std::string &unitName, QHostAddress &address) const override;
    std::vector<sFoundUnit> GetFoundUnitList() const override;
    static sFoundUnit ToFoundUnit(const sUnit &unit);

protected:
    // Any thread: replaces the found list as a whole, for a finder that
    // stands in for the network (tests of the links that read it).
    void SetFoundUnits(const QList<sUnit> &units);

private:
    struct sTrackedUnit
    {
        sUnit mUnit;
        int mLifeCount;
    };

    void BindDiscoverySocket();
    void UnitFoundInternal(const sUnit &unit);
    void UnitLostInternal(const sUnit &unit);

    sUnitDiscoveryNetwork mNetwork;
    QList<cUnitFinder *> mUnitFinders;
    QList<sUnit> mFoundUnits; // guarded by mFoundUnitsMutex
    mutable QMutex mFoundUnitsMutex;
    QMutex mFindStringMutex;
    QUdpSocket *mDiscoverySocket;
    QList<sTrackedUnit> mTrackedUnits;
    QTimer *mTimer;
    QSet<QString> mFindStrings; // guarded by mFindStringMutex
};

// The one finder of the application; null while none exists. Set by the
// launcher, read from any thread.
extern std::atomic<cMultiUnitFinder *> gMultiUnitFinder;
