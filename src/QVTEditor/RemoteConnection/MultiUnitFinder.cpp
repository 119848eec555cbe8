#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"

#include <QMutexLocker>

std::atomic<cMultiUnitFinder *> gMultiUnitFinder{nullptr};

cMultiUnitFinder::cMultiUnitFinder(QObject *parent) : QObject(parent) {}

cMultiUnitFinder::~cMultiUnitFinder() = default;

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    QMutexLocker lock(&mFoundUnitsMutex);
    return mFoundUnits;
}

void cMultiUnitFinder::SetFoundUnits(const QList<sUnit> &units)
{
    QMutexLocker lock(&mFoundUnitsMutex);
    mFoundUnits = units;
}

bool cMultiUnitFinder::ResolveUnitAddress(const std::string &unitName, QHostAddress &address) const
{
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
