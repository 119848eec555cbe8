// The application's list of units found on the network; installed as the
// links' unit-address resolver, it turns a unit name into an address. Only the list and its lock
// exist so far; finding (listening for announcements, asking, ageing) fills
// the list through SetFoundUnits.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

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

class cMultiUnitFinder : public QObject, public cUnitAddressResolver
{
    Q_OBJECT
public:
    explicit cMultiUnitFinder(QObject *parent = nullptr);
    ~cMultiUnitFinder() override;

    // Any thread: a copy taken under the finder's lock; never fails.
    QList<sUnit> GetFoundUnits() const;

    // Any thread: the first found unit whose name equals unitName exactly,
    // as an IPv4 address.
    bool ResolveUnitAddress(const std::string &unitName, QHostAddress &address) const override;

protected:
    // Any thread.
    void SetFoundUnits(const QList<sUnit> &units);

private:
    mutable QMutex mFoundUnitsMutex;
    QList<sUnit> mFoundUnits;
};

// The one finder of the application; null while none exists. Set by the
// launcher, read from any thread.
extern std::atomic<cMultiUnitFinder *> gMultiUnitFinder;
