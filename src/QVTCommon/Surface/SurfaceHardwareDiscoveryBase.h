// What a surface model has: its banks of channel strips in bank order, where
// each bank's strips begin in the surface's strip numbering and how many it
// holds, the net-object name of each bank's bank switcher, and the numbers
// of soft keys and local analogue inputs. Until a model is set it describes
// the V4200 (unit type 9) without a bank list.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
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
    static constexpr int NUMBER_OF_BANK_SLOTS = 3;

    cSurfaceHardwareDiscoveryBase();
    virtual ~cSurfaceHardwareDiscoveryBase() = default;
    cSurfaceHardwareDiscoveryBase(const cSurfaceHardwareDiscoveryBase &) = delete;
    cSurfaceHardwareDiscoveryBase &operator=(const cSurfaceHardwareDiscoveryBase &) = delete;

    // Types 9 to 14 take that model's layout; any other type is stored and
    // keeps the layout it had. The bank list is then the layout's banks.
    void SetUnitType(eUnitType type);
    eUnitType GetUnitType() const { return mUnitType; }
    const QList<eBank> &GetBankList() const { return mBanks; }

    // Types 12 to 14, the compact models.
    bool IsKXLSurface() const;
    UBYTE GetNumberOfBanks() const { return mNumberOfBanks; }
    // 0 for an absent bank or a bank other than 0, 1 and 2.
    UBYTE GetNumberOfStripsForBank(eBank bank) const;
    UBYTE GetStripOffsetForBank(eBank bank) const;
    UBYTE GetTotalNumberOfStrips() const { return mTotalNumberOfStrips; }
    // Set on the models whose scene safes list the soft-rotary pages.
    UBYTE GetSoftRotaryFlag() const { return mSoftRotaryFlag; }
    UBYTE GetNumberOfSoftKeys() const;
    UBYTE GetNumberOfAnalogueInputs() const;

    // Banks 0, 1 and 2 are the left, middle and right bank switchers; any
    // other bank is traced ("Unknown Bank %d") and has an empty name.
    virtual std::string GetBankSwitcherName(eBank bank) const;

private:
    struct sBankLayout
    {
        UBYTE mFirstStrip;
        UBYTE mNumberOfStrips;
    };

    eUnitType mUnitType = UNIT_TYPE_UNKNOWN;
    int mModel = 0; // index of the layout in use, type 9 first
    sBankLayout mBankTable[NUMBER_OF_BANK_SLOTS];
    UBYTE mNumberOfBanks = 0;
    UBYTE mTotalNumberOfStrips = 0;
    UBYTE mSoftRotaryFlag = 0;
    QList<eBank> mBanks;
};
