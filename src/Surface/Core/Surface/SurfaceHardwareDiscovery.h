// The local surface's model: the layout of the model the setting
// "Setup/ConsoleID" names (9 to 14, anything else a V4200), and the
// processing board's hardware id. It asks the board for the id once, when it
// is created on the processing board's link; without a board nothing
// answers and the id counts as not received.
#pragma once

#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/USBManager.h"

class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase, public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 0;

    explicit cSurfaceHardwareDiscovery(cUSBManager *processingBoardLink);
    ~cSurfaceHardwareDiscovery() override;

    // True while the hardware id has not arrived.
    bool USBSetup() override { return !mHardwareIdReceived; }
    void USBReturn() override { mHardwareIdReceived = true; }

    UBYTE GetHardwareId() const { return mHardwareId; }
    bool IsHardwareIdReceived() const { return mHardwareIdReceived; }
    // Bit 3 of the hardware id, once the id has arrived.
    bool GetProcessingBoardHWConfig() const { return mHardwareIdReceived && (mHardwareId & 0x08) != 0; }

private:
    UBYTE mHardwareId = 0;
    bool mHardwareIdReceived = false;
};
