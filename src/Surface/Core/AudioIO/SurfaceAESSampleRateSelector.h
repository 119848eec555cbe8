// "Surface AES Sample Rate": the rate of the surface's AES inputs and
// outputs (eAESSampleRate, default 96 kHz with the converters bypassed),
// kept in the surface's store; its board driver holds the digital audio
// board's configuration byte, 2 minus the rate. Status: version 2 written,
// 1 and 2 read.
//
// Create and delete under the dispatch lock; dispatch thread only.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceAESSampleRateProtocol.h"
#include "QVTCommon/StoredSelectorObject.h"
#include "QVTCommon/USBManager.h"

#include <memory>

class cSurfaceAESSampleRateSelectorDriver;

class cSurfaceAESSampleRateSelector : public cStoredSelectorObject
{
public:
    static constexpr UBYTE AES_SAMPLE_RATE_SELECT_VERSION_1 = 1;
    static constexpr UBYTE AES_SAMPLE_RATE_SELECT_VERSION_2 = 2;
    static constexpr UWORD SENTINEL_BEGINNING = 0xB775;
    static constexpr UWORD SENTINEL_END = 0x4C45;
    cSurfaceAESSampleRateSelector(cNonVolatileStorageManager &storage, cSurfaceAESSampleRateSelectorDriver *driver);

private:
    void Drive(ULONG value) override;
    cSurfaceAESSampleRateSelectorDriver *mDriver;
};

class cSurfaceAESSampleRateSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 0;
    cSurfaceAESSampleRateSelectorDriver(cUSBManager *link, cNonVolatileStorageManager &storage);
    ~cSurfaceAESSampleRateSelectorDriver() override;

    bool USBSetup() override;
    // 2 minus the rate; a rate above 2 traces "Unhandled eAESSampleRate"
    // and gives 0.
    void SetAESSampleRateConfigByte(int rate);
    UBYTE GetConfigByte() const { return mConfigByte; }
    cSurfaceAESSampleRateSelector *GetSelector() const { return mSelector.get(); }

private:
    bool mChanged = false;
    UBYTE mConfigByte = 0;
    tNetObjectPtr<cSurfaceAESSampleRateSelector> mSelector;
};
