// The application's list of units found on the network, as the link layer
// reads it to turn a unit name into an address. Only the list and its lock
// exist so far; finding (listening for announcements, asking, ageing) fills
// the list through SetFoundUnits.
#pragma once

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

class cMultiUnitFinder : public QObject
{
    Q_OBJECT
public:
    explicit cMultiUnitFinder(QObject *parent = nullptr);
    ~cMultiUnitFinder() override;

    // Any thread: a copy taken under the finder's lock; never fails.
    QList<sUnit> GetFoundUnits() const;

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
