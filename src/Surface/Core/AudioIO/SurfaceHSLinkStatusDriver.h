// The status of the surface's high-speed links, read every five seconds
// over the digital audio link, and the mask of their status LEDs (bit 2,
// the link card's LED, always set). A new mask is sent after the next
// completed transfer; then reading resumes.
//
// Create and delete under the dispatch lock.
#pragma once

#include "QVTCommon/USBManager.h"

class cSurfaceHSLinkStatusDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 250; // ticks of 20 ms
    static constexpr int SET_LED_MASK_DATA_LENGTH = 2;
    static constexpr int GET_STATUS_DATA_LENGTH = 3;
    static constexpr int STATUS_POLL_INTERVAL_MS = 5000;
    static constexpr int PORTA_ENDPOINT_NUMBER = 0;
    static constexpr int ZORVANE_ENDPOINT_NUMBER = 2;
    static constexpr int NUMBER_OF_HSLINK_ENDPOINTS = 3;
    static constexpr UBYTE DEFAULT_LED_MASK_BYTE = 4;

    enum eLinkState : int
    {
        LINK_SEND_MASK = 0,
        LINK_READ_STATUS = 1
    };

    explicit cSurfaceHSLinkStatusDriver(cUSBManager *link);
    ~cSurfaceHSLinkStatusDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override;

    void SetMaskByte(UBYTE mask);
    // Write the board records; a short write traces "Error Tx File".
    bool SetLEDMask();
    bool ReadStatus();

    UBYTE GetLEDMask() const { return mLEDMask; }
    int GetLinkState() const { return mLinkState; }
    bool IsLEDMaskChanged() const { return mLEDMaskChanged; }

private:
    bool Send(const UBYTE *record, int length);

    int mLinkState = LINK_READ_STATUS;
    UBYTE mLEDMask = DEFAULT_LED_MASK_BYTE;
    bool mLEDMaskChanged = false;
};
