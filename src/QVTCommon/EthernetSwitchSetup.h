// Set-up of the rack's on-board Ethernet switch over its management
// interface (SMI): at construction it configures the switch's device 0x16,
// and on every service it enables or disables the board ports whose state
// changed, by the board type's map of ports to switch devices.
//
// An SMI transfer is one 8-byte record (command 0x11); a read (command bit
// 0x800) takes 2 bytes back, low byte first. Without a board nothing is
// written and every read gives 0.
#pragma once

#include "QVTCommon/USBManager.h"

#include <mutex>

class cEthernetSwitchSetup : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 21;
    static constexpr int NUMBER_OF_PORTS = 3;
    static constexpr UBYTE NO_SWITCH_PORT = 255;
    static constexpr int SMI_RECORD_LENGTH = 8;
    static constexpr UBYTE SMI_COMMAND = 0x11;
    static constexpr UWORD SMI_READ = 0x0800;

    cEthernetSwitchSetup(cUSBManager *manager, UBYTE endpoint);
    ~cEthernetSwitchSetup() override;

    UWORD ReadWriteGSwitchSMI(UWORD data, UWORD command);
    void SetSMIPageAddressRegister(UBYTE page);
    UWORD ReadWriteGSwitchSMIPhy(UWORD data, UWORD phyCommand);

    // Any thread: stored and applied at the next service.
    void SetPortEnabledState(UBYTE port, bool enabled);
    bool GetPortEnabledState(UBYTE port) const;
    // The switch port of a board port for the board type; 255 for none.
    UBYTE GetSwitchPortNumber(UBYTE port) const;
    // The board type selects the ports; none is set on a rack without a
    // board.
    void SetBoardType(int type);

    // Applies the changed ports; never a transfer of its own.
    bool USBSetup() override;

private:
    mutable std::recursive_mutex mLock;
    UBYTE mEndpoint;
    int mBoardType = 0;
    bool mPortEnabled[NUMBER_OF_PORTS] = {};
    bool mPortChanged[NUMBER_OF_PORTS] = {};
};
