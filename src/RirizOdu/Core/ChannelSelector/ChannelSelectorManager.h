// The rack's "Channel Selector Manager": owns up to eight channel selectors,
// one per control surface that asks, and passes every rack-wide change that
// moves their links (mixer and input stereo configuration, an input's or a
// mix's patch, a remote I/O box's status) to all of them. A surface asks by
// linking the manager's parameter 0x1000 to itself with sync; the answer is
// one byte, the selector number it reserved (8 when none is free). A lost
// connection frees its slots; the selectors stay, links and mirrors kept,
// for the next surface that asks.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"
#include "RirizOdu/Core/ChannelSelector/ChannelSelector.h"

#include <memory>

class cChannelSelectorManager : public cNetObject, public cChannelMapperPreampLinks
{
public:
    static constexpr UWORD FREE_SLOT = 0xFFFF;

    // Creates selector 1 at once; `rack` is handed to every selector.
    explicit cChannelSelectorManager(const sChannelSelectorRack &rack);
    ~cChannelSelectorManager() override;

    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    void StrondDeviceStatusChanging(int location);
    void StrondDeviceStatusChanged(int location);
    void LinkInputMicPre(UBYTE input, bool remove) override;
    void LinkExternalInput(UBYTE mix, bool remove) override;
    void SetPortBPlusManager(cPortBPlusManager *ports);

    // Null for an empty slot.
    cChannelSelector *GetSelector(int slot) const;
    UWORD GetSlotOwner(int slot) const;

private:
    template <typename F> void ForEachSelector(F &&call);
    void CreateSelector(int slot);

    sChannelSelectorRack mRack;
    tNetObjectPtr<cChannelSelector> mSelectors[8];
    UWORD mOwners[8];
};
