// The rack's main board as its link reports it: the hardware id the board
// gives, read once at construction, for the FPGA programming and the rack's
// identification. Without a board nothing answers and the id stays 0.
//
// Create and delete under the dispatch lock, from the rack root only.
#pragma once

#include "QVTCommon/USBManager.h"

class cVodAzuvHardwareDiscovery : public cUSBDriverBase
{
public:
    explicit cVodAzuvHardwareDiscovery(cUSBManager *link);
    bool USBSetup() override { return false; }
    void USBReturn() override { mRead = true; }
    UBYTE GetMainBoardHardwareId() const { return mMainBoardHardwareId; }

private:
    bool mRead = false;
    UBYTE mMainBoardHardwareId = 0;
};
