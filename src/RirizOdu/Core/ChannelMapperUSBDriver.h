// The router link of the rack: owns the patch bay and hands the router
// image's changed entries to the board. Without a board (the editor) the
// set-up pass only takes the changes, so the changed flags do not pile up.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/USBManager.h"

#include <memory>

class cAudioCoreDM;
class cChannelMapper;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;
class cStrondStatusManager;

class cChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE DRIVER_ORDER = 32;
    static constexpr UBYTE DRIVER_PERIOD = 0;

    // Creates the patch bay "Channel Mapper" with the other arguments,
    // registers with `usbManager` (may be null) and starts the link. Create
    // and delete under the dispatch lock.
    cChannelMapperUSBDriver(cUSBManager *usbManager, cNonVolatileStorageManager &storage, cAudioCoreDM *coreDM,
                            cStrondStatusManager *strondStatus, cStrondStatusManager **slotStatus,
                            const cStageBoxSceneSafesOrRecallFilter &filter);
    ~cChannelMapperUSBDriver() override;

    // The set-up pass: takes the changed coefficients, then the changed
    // channel-map entries, one mutex at a time. Answers false: no transfer
    // awaits a reply.
    bool USBSetup() override;

    // Board writes; nothing is written while no board is attached.
    void UpdateSequenceRAM();
    void WriteCoeffRAM(UWORD index);
    void WriteChannelMap(UWORD index);
    // Transfer lengths of the sequence-RAM upload.
    static void UpdateSequenceRAMStart(UWORD &length) { length = UWORD(length + 254); }
    static void UpdateSequenceRAMMiddle(UWORD &length) { length = UWORD(length + 256); }
    static void UpdateSequenceRAMEnd(UWORD count, UWORD &length)
    {
        if (count >= 2)
            length = UWORD(length + count / 2);
    }

    cChannelMapper *GetChannelMapper() const { return mChannelMapper.get(); }
    bool IsFirstSetup() const { return mFirstSetup; }

private:
    tNetObjectPtr<cChannelMapper> mChannelMapper;
    bool mFirstSetup = false;
};
