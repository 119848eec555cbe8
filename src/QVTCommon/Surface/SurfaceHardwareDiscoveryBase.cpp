/*
 * Turns a unit type into a row of MODELS and copies that row into the fields the getters read.
 * SetUnitType is the one place that changes them after construction. Strip counts and offsets come
 * from the copied layout, while soft keys and analogue inputs are chosen from the stored type.
 */
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"

namespace SurfaceHardwareDiscoveryBaseDetail
{
// The slots of mFirst and mCount are left, middle and right, and a bank the model lacks is zero in
// both. mTotal is the sum of mCount: for V6200 12 + 8 + 8 = 28, with the right bank starting at 12
// + 8 = 20. Only the first mNumberOfBanks entries of mOrder are used.
struct sModel
{
    UBYTE mFirst[3];
    UBYTE mCount[3];
    UBYTE mNumberOfBanks;
    UBYTE mTotal;
    UBYTE mSoftRotaryFlag;
    eBank mOrder[3];
};

// Unit types 9 to 14, in that order.
const sModel MODELS[] = {
    {{0, 0, 12}, {12, 0, 8}, 2, 20, 0, {BANK_LEFT, BANK_RIGHT, BANK_RIGHT}},      // V4200
    {{0, 12, 20}, {12, 8, 8}, 3, 28, 1, {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}},    // V6200
    {{0, 12, 24}, {12, 12, 12}, 3, 36, 1, {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}},  // V8200
    {{0, 0, 0}, {12, 0, 0}, 1, 12, 0, {BANK_LEFT, BANK_LEFT, BANK_LEFT}},         // L1800
    {{0, 0, 12}, {12, 0, 8}, 2, 20, 0, {BANK_LEFT, BANK_RIGHT, BANK_RIGHT}},      // L2800
    {{0, 0, 12}, {12, 0, 12}, 2, 24, 1, {BANK_LEFT, BANK_RIGHT, BANK_RIGHT}},     // L3800
};

constexpr UBYTE FULL_SIZE_SOFT_KEYS = 26;
constexpr UBYTE COMPACT_SOFT_KEYS = 19;
constexpr UBYTE FULL_SIZE_ANALOGUE_INPUTS = 8;
constexpr UBYTE COMPACT_ANALOGUE_INPUTS = 6;

bool IsValidBank(eBank bank) { return bank >= BANK_LEFT && bank <= BANK_RIGHT; }
} // namespace SurfaceHardwareDiscoveryBaseDetail

cSurfaceHardwareDiscoveryBase::cSurfaceHardwareDiscoveryBase()
{
    using namespace SurfaceHardwareDiscoveryBaseDetail;
    // Row 0 agrees with the initial mModel, so an unlisted type set first reloads this same layout
    // and then fills the bank list.
    const sModel &model = MODELS[0];
    for (int bank = 0; bank < NUMBER_OF_BANK_SLOTS; ++bank)
        mBankTable[bank] = sBankLayout{model.mFirst[bank], model.mCount[bank]};
    mNumberOfBanks = model.mNumberOfBanks;
    mTotalNumberOfStrips = model.mTotal;
}

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType type)
{
    using namespace SurfaceHardwareDiscoveryBaseDetail;
    mUnitType = type;
    // Any other type keeps the layout it had, and lists its banks again.
    if (type >= UNIT_TYPE_V4200 && type <= UNIT_TYPE_L3800)
        mModel = int(type - UNIT_TYPE_V4200);
    // Type 13 gives 13 - 9 = 4, the L2800 row: 12 strips from 0 and 8 from 12.
    const sModel &model = MODELS[mModel];
    for (int bank = 0; bank < NUMBER_OF_BANK_SLOTS; ++bank)
        mBankTable[bank] = sBankLayout{model.mFirst[bank], model.mCount[bank]};
    mNumberOfBanks = model.mNumberOfBanks;
    mTotalNumberOfStrips = model.mTotal;
    mSoftRotaryFlag = model.mSoftRotaryFlag;
    // A surface identified again keeps one list of its banks.
    mBanks.clear();
    for (int i = 0; i < model.mNumberOfBanks; ++i)
        mBanks.append(model.mOrder[i]);
}

// Goes by the stored type, not the layout in use, so an unlisted type counts as full size even if
// a compact layout is kept.
bool cSurfaceHardwareDiscoveryBase::IsKXLSurface() const
{
    return mUnitType == UNIT_TYPE_L1800 || mUnitType == UNIT_TYPE_L2800 || mUnitType == UNIT_TYPE_L3800;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfStripsForBank(eBank bank) const
{
    // Guards the array index. The middle bank of a two-bank model passes and gives the zero from
    // its row, without a trace.
    if (!SurfaceHardwareDiscoveryBaseDetail::IsValidBank(bank))
    {
        ERR_TRACE("Unknown Bank %d", int(bank));
        return 0;
    }
    return mBankTable[bank].mNumberOfStrips;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetStripOffsetForBank(eBank bank) const
{
    if (!SurfaceHardwareDiscoveryBaseDetail::IsValidBank(bank))
    {
        ERR_TRACE("Unknown Bank %d", int(bank));
        return 0;
    }
    return mBankTable[bank].mFirstStrip;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfSoftKeys() const
{
    using namespace SurfaceHardwareDiscoveryBaseDetail;
    return IsKXLSurface() ? COMPACT_SOFT_KEYS : FULL_SIZE_SOFT_KEYS;
}

UBYTE cSurfaceHardwareDiscoveryBase::GetNumberOfAnalogueInputs() const
{
    using namespace SurfaceHardwareDiscoveryBaseDetail;
    return IsKXLSurface() ? COMPACT_ANALOGUE_INPUTS : FULL_SIZE_ANALOGUE_INPUTS;
}

std::string cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    switch (bank)
    {
    case BANK_LEFT: return BankSwitcherProtocol::LEFT_BANK_SWITCHER;
    case BANK_MIDDLE: return BankSwitcherProtocol::MIDDLE_BANK_SWITCHER;
    case BANK_RIGHT: return BankSwitcherProtocol::RIGHT_BANK_SWITCHER;
    }
    // Reached just for a value outside the three enumerators.
    ERR_TRACE("Unknown Bank %d", int(bank));
    return std::string();
}
