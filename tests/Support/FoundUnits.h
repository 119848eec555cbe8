// The units a test says were found, as the unit finder lists them: each
// resolves to its address for "Unit Name/Object Name" links and is listed
// with its find text. Install it with SetUnitAddressResolver and withdraw it
// before it goes. Header-only.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"

#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class cFoundUnits : public cUnitAddressResolver
{
public:
    void Add(const std::string &name, const std::string &findText, const std::string &address)
    {
        QMutexLocker lock(&mMutex);
        mUnits.push_back({name, findText, address});
    }
    void Set(std::vector<sFoundUnit> units)
    {
        QMutexLocker lock(&mMutex);
        mUnits = std::move(units);
    }
    bool ResolveUnitAddress(const std::string &unitName, QHostAddress &address) const override
    {
        QMutexLocker lock(&mMutex);
        for (const sFoundUnit &unit : mUnits)
            if (unit.mUnitName == unitName)
            {
                address = QHostAddress(QString::fromStdString(unit.mAddress));
                return true;
            }
        return false;
    }
    std::vector<sFoundUnit> GetFoundUnitList() const override
    {
        QMutexLocker lock(&mMutex);
        return mUnits;
    }

private:
    mutable QMutex mMutex;
    std::vector<sFoundUnit> mUnits;
};
