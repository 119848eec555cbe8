// The spill settings of the surface: whether spill mode is on, the order and
// layout of a spill, the banks it may use, its direction, whether frozen
// strips stay and whether a DCA chosen from a soft key is placed on the
// surface. The settings live in the bank switcher manager's stored region
// and are read and written there in place, so they survive a restart.
//
// This surface does not spill: no spill source is ever taken, every bank
// keeps its own layers, and ending a spill has nothing to end.
//
// Dispatch thread; owned by the bank switcher manager.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

class cJTNetMessage;

class cSpillManager
{
public:
    static constexpr int NUMBER_OF_BANKS = 3;
    static constexpr SLONG NUMBER_OF_ORDERS = 2;  // numerical, strip order
    static constexpr SLONG NUMBER_OF_LAYOUTS = 2; // every other bank, chosen banks

    // Where the manager keeps each setting; none may be null.
    struct sSettings
    {
        UBYTE *mModeActive;
        SLONG *mOrder;
        SLONG *mLayout;
        UBYTE *mBanks; // left, middle, right
        UBYTE *mDirection;
        UBYTE *mKeepFrozen;
        UBYTE *mPlaceSoftkeyDCA;
    };

    explicit cSpillManager(const sSettings &settings);
    virtual ~cSpillManager() = default;
    cSpillManager(const cSpillManager &) = delete;
    cSpillManager &operator=(const cSpillManager &) = delete;

    // Each takes the first payload byte of the manager's parameter message
    // and stores it; false (traced) when the message is empty or the value
    // is refused, and the stored value stays.
    bool SetSpillModeActive(const cJTNetMessage &message);
    bool SetSpillOrder(const cJTNetMessage &message);
    bool SetSpillLayout(const cJTNetMessage &message);
    // The bank is the message's method less the first spill bank parameter.
    bool SetSpillBank(const cJTNetMessage &message, UWORD firstBankMethod);
    bool SetSpillDirection(const cJTNetMessage &message);
    bool SetSpillKeepFrozenChannels(const cJTNetMessage &message);
    bool SetSpillPlaceSoftkeyActivatedDCAOnSurface(const cJTNetMessage &message);

    // A DCA's mix key was pressed: remembered, never spilled.
    void SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, UBYTE type, UBYTE number);
    void ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, UBYTE type, UBYTE number);
    void Unspill();
    bool CurrentlySpilling() const { return false; }
    bool BankIsCurrentSpillBank(eBank) const { return false; }
    // The spill source, (type, number); (0, 0) with none.
    UBYTE GetSpillSourceType() const { return 0; }
    UBYTE GetSpillSourceNumber() const { return 0; }
    UBYTE GetPreviousSourceType() const { return mPreviousType; }
    UBYTE GetPreviousSourceNumber() const { return mPreviousNumber; }

private:
    bool ReadByte(const cJTNetMessage &message, UBYTE &value) const;
    bool StoreFlag(const cJTNetMessage &message, UBYTE &slot) const;
    // A value below `count`; others traced ("Unknown spill <what>").
    bool StoreChoice(const cJTNetMessage &message, SLONG &slot, SLONG count, const char *what) const;

    sSettings mSettings;
    UBYTE mPreviousType = 0;
    UBYTE mPreviousNumber = 0;
};
