// Spills: the member channels of one DCA put across the surface banks as a
// temporary set of six layers, in place of what the banks normally show,
// until the spill ends. The spill source is the DCA whose mix key was
// pressed in spill mode (or the last one pressed when spill mode comes
// on); it flashes its mix indication while it is spilled. The manager
// chooses the banks that take part, the order of the members, where the
// source DCA and frozen strips stay, and hands each bank its spill
// configuration (six layers of strip configurations, layer-major).
//
// The settings live in the bank switcher manager's stored region and are
// read and written there in place, so they survive a restart; the spill
// source does not.
//
// Dispatch thread; owned by the bank switcher manager.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/SurfaceChannels/StripConfig.h"

#include <vector>

class cBankSwitcherSpillInterface;
class cChannelStripControl;
class cJTNetMessage;
class cSurfaceChannels;

// What spills ask of the bank switcher manager.
class cSpillManagerOwner
{
public:
    virtual ~cSpillManagerOwner() = default;
    virtual eChannelStripType GetSelectedMixType() const = 0;
    virtual void SelectDefaultMixChannel() = 0;
    // Publishes the spill source (type, number) on the manager's 0x101E.
    virtual void SendSpillChannelMessage() = 0;
};

class cSpillManager
{
public:
    static constexpr int NUMBER_OF_BANKS = 3;
    static constexpr int NUMBER_OF_LAYERS = 6;
    static constexpr SLONG NUMBER_OF_ORDERS = 2;  // numerical, strip order
    static constexpr SLONG NUMBER_OF_LAYOUTS = 2; // every other bank, chosen banks
    static constexpr UBYTE NOT_FROZEN = 255;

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
    // What a spill works on; each may be null (no spill reaches it).
    struct sParticipants
    {
        cSpillManagerOwner *mOwner = nullptr;
        cBankSwitcherSpillInterface *mBanks[NUMBER_OF_BANKS] = {};
        cSurfaceChannels *mChannels = nullptr;
    };
    struct sSource
    {
        eBank mBank = eBank(3);
        UBYTE mLayer = 0;
        UBYTE mStrip = 0;
        UBYTE mType = 0;
        UBYTE mNumber = 0;
    };

    cSpillManager(const sSettings &settings, const sParticipants &participants);
    virtual ~cSpillManager() = default;
    cSpillManager(const cSpillManager &) = delete;
    cSpillManager &operator=(const cSpillManager &) = delete;

    // Each takes the first payload byte of the manager's parameter message
    // and stores it; false (traced) when the message is empty or the value
    // is refused, and the stored value stays. A change rebuilds the spill.
    bool SetSpillModeActive(const cJTNetMessage &message);
    bool SetSpillOrder(const cJTNetMessage &message);
    bool SetSpillLayout(const cJTNetMessage &message);
    // The bank is the message's method less the first spill bank parameter.
    bool SetSpillBank(const cJTNetMessage &message, UWORD firstBankMethod);
    bool SetSpillDirection(const cJTNetMessage &message);
    bool SetSpillKeepFrozenChannels(const cJTNetMessage &message);
    bool SetSpillPlaceSoftkeyActivatedDCAOnSurface(const cJTNetMessage &message);

    // A DCA's mix key was pressed: remembered for when spill mode comes on.
    void SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, UBYTE type, UBYTE number);
    // Spills the source, or ends its spill when it is the one spilled.
    void ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, UBYTE type, UBYTE number);
    void Unspill();
    void UpdateCurrentSpill(bool resetLayers);
    void UpdateCurrentSpillBanks();
    bool CurrentlySpilling() const;
    bool BankIsCurrentSpillBank(eBank bank) const { return bank < NUMBER_OF_BANKS && mCurrentBanks[bank]; }
    cChannelStripControl *GetSpillSourceChannelStripControl() const;
    // DCA `dca`'s members changed.
    void InformDCAAssign(UBYTE dca);
    // What a bank shows changed (its layout, a frozen strip, an FX strip's
    // short flag): a spill in strip order is rebuilt.
    void VisibleChannelStripSettingsUpdated();
    void SetMixFlashing(bool on);
    // Freeze or scene-safe assign on a bank: the source stops flashing while
    // any bank is in such a mode.
    void InhibitDCAMixFlash(bool on);

    std::vector<sStripConfig> GetSpillStripsNumericalOrder() const;
    std::vector<sStripConfig> GetSpillStripsStripOrder() const;
    // Fills the configurations of the taking-part banks with `members`.
    void FillSpillStripConfigs(std::vector<sStripConfig> (&configs)[NUMBER_OF_BANKS],
                               const std::vector<sStripConfig> &members) const;

    // The spill source, (type, number); (0, 0) with none.
    UBYTE GetSpillSourceType() const { return mSource.mType; }
    UBYTE GetSpillSourceNumber() const { return mSource.mNumber; }
    const sSource &GetSpillSource() const { return mSource; }
    UBYTE GetPreviousSourceType() const { return mPrevious.mType; }
    UBYTE GetPreviousSourceNumber() const { return mPrevious.mNumber; }

private:
    bool ReadByte(const cJTNetMessage &message, UBYTE &value) const;
    // True when the stored flag changed.
    bool StoreFlag(const cJTNetMessage &message, UBYTE &slot, bool &changed) const;
    bool StoreFlagAndUpdate(const cJTNetMessage &message, UBYTE &slot);
    // A value below `count`; others traced ("Unknown spill <what>").
    bool StoreChoice(const cJTNetMessage &message, SLONG &slot, SLONG count, const char *what);
    void SendSpillChannel();
    int StripsOf(int bank) const;
    int ReservedStrip(int bank, int placeBank) const;

    sSettings mSettings;
    sParticipants mParticipants;
    sSource mSource;
    sSource mPrevious;
    bool mCurrentBanks[NUMBER_OF_BANKS] = {};
    bool mFlashRequested = false;
    UBYTE mFlashInhibits = 0;
};
