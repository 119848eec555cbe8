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
