// What a surface model has: its banks of channel strips in bank order, and
// the net-object name of each bank's bank switcher. The layout of strips and
// soft keys per model belongs to the surface model and is filled in there;
// here every surface model has the left, middle and right banks.
#pragma once

#include "QVTCommon/Surface/UnitTypes.h"

#include <QList>
#include <string>

enum eBank : int
{
    BANK_LEFT = 0,
    BANK_MIDDLE = 1,
    BANK_RIGHT = 2
};

class cSurfaceHardwareDiscoveryBase
{
public:
    cSurfaceHardwareDiscoveryBase() = default;
    virtual ~cSurfaceHardwareDiscoveryBase() = default;
    cSurfaceHardwareDiscoveryBase(const cSurfaceHardwareDiscoveryBase &) = delete;
    cSurfaceHardwareDiscoveryBase &operator=(const cSurfaceHardwareDiscoveryBase &) = delete;

    // Lays the banks out for that model; a type that is no surface has none.
    void SetUnitType(eUnitType type);
    eUnitType GetUnitType() const { return mUnitType; }
    const QList<eBank> &GetBankList() const { return mBanks; }

    // Banks 0, 1 and 2 are the left, middle and right bank switchers; any
    // other bank is traced ("Unknown Bank %d") and has an empty name.
    virtual std::string GetBankSwitcherName(eBank bank) const;

private:
    eUnitType mUnitType = UNIT_TYPE_UNKNOWN;
    QList<eBank> mBanks;
};
