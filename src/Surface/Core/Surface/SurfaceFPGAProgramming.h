// Programs the surface's two FPGAs when the surface starts with its digital
// audio board: the routing FPGA, then the Zorvane FPGA, each by a direct
// (port-pin) loader with the image chosen by the surface's hardware id. The
// first failure ends the sequence with its status. The object does its work
// in its constructor; its creator reads the status and deletes it.
#pragma once

#include "QVTCommon/USBManager.h"

class cSurfaceFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 32;
    static constexpr int NUMBER_OF_BOARD_ID_BYTES = 1;
    // Held low while the FPGAs are programmed, high once both are.
    static constexpr UBYTE PIN_PROGRAMMED = 37;

    enum eStatus
    {
        STATUS_OK = 0,
        ZORVANE_FPGA_FAILED = 8,
        ROUTING_FPGA_FAILED = 12,
    };

    // The images the surface carries; each is a one-byte placeholder given
    // to its loader with a size of 0.
    enum eImage
    {
        IMAGE_ROUTING = 0,
        IMAGE_ROUTING_ARTIX15,
        IMAGE_ZORVANE_LX16,
        IMAGE_ZORVANE_LX9,
        IMAGE_ZORVANE_LATTICE,
        NUMBER_OF_IMAGES
    };
    static const UBYTE *GetImage(eImage image);
    static eImage SelectRoutingImage(UBYTE hardwareId);
    static eImage SelectZorvaneImage(UBYTE hardwareId);

    explicit cSurfaceFPGAProgramming(cUSBManager *link);
    ~cSurfaceFPGAProgramming() override;

    // 0: programmed.
    int GetResult() const { return mStatus; }
    UBYTE GetHardwareId() const { return mHardwareId; }

    // A transfer until the hardware id has been read.
    bool USBSetup() override;
    // Takes the hardware id the board answers.
    void USBReturn() override;

private:
    void Program();

    UBYTE mHardwareId = 0;
    bool mRead = false;
    int mStatus = STATUS_OK;
};
