// The router link of the surface: owns the surface's router image and hands
// its changed entries to the board. Without a board (the editor) the set-up
// pass only takes the changes.
#pragma once

#include "QVTCommon/USBManager.h"

#include <memory>

class cNonVolatileStorageManager;
class cStrondStatusManager;
class cSurfaceChannelMapper;

class cSurfaceChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE DRIVER_ORDER = 32;
    static constexpr UBYTE DRIVER_PERIOD = 0;

    // Creates the surface's router image, registers with `usbManager` (may
    // be null) and starts the link.
    cSurfaceChannelMapperUSBDriver(cUSBManager *usbManager, cNonVolatileStorageManager &storage,
                                   cStrondStatusManager *strondStatus, cStrondStatusManager **ioPortStatus);
    ~cSurfaceChannelMapperUSBDriver() override;

    // The set-up pass: takes the changed coefficients, then the changed
    // channel-map entries. Answers false: no transfer awaits a reply.
    bool USBSetup() override;

    // Board writes; nothing is written while no board is attached.
    void UpdateSequenceRAM();
    void WriteCoeffRAM(UWORD index);
    void WriteChannelMap(UWORD index);

    cSurfaceChannelMapper *GetChannelMapper() const { return mChannelMapper.get(); }
    bool IsFirstSetup() const { return mFirstSetup; }

private:
    std::unique_ptr<cSurfaceChannelMapper> mChannelMapper;
    bool mFirstSetup = false;
};
