// The mix FPGA's high-speed link status driver: sets the link LED mask and
// polls the link status over the FPGA DSP bus (transfer records, command
// 0x02). The audio core gives it the mask from the option cards present.
#pragma once

#include "QVTCommon/USBManager.h"

class cMixFPGAHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE LINK_ORDER = 21;
    static constexpr UBYTE KICK_PERIOD = 250;
    static constexpr UBYTE INITIAL_MASK = 7;
    static constexpr int LED_MASK_RECORD_LENGTH = 15;
    static constexpr int STATUS_RECORD_LENGTH = 24;

    explicit cMixFPGAHSLinkStatusDriver(cUSBManager *manager);
    ~cMixFPGAHSLinkStatusDriver() override;

    // The LED mask becomes n x 8 + 7.
    void SetMaskByte(UBYTE n);
    bool SetLEDMask();
    bool ReadStatus();

    bool USBSetup() override { return false; }
    void USBReturn() override;

    UBYTE GetMask() const { return mMask; }
    bool IsMaskChanged() const { return mMaskChanged; }
    int GetState() const { return mState; }

private:
    void Write(const UBYTE *record, int length);

    UBYTE mMask = INITIAL_MASK;
    bool mMaskChanged = false;
    // 1: polling the status; 0: a mask write is due.
    int mState = 1;
};
