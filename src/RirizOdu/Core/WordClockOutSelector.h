// The rack's word clock output rate: "Word Clock Out" keeps the rate
// (eWordClockOut) in the rack's store and its driver turns it into the
// hardware selection (3 minus the rate; 0 for anything else).
//
// Dispatch thread.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/StoredSelectorObject.h"
#include "QVTCommon/USBManager.h"

#include <memory>

class cWordClockOutSelectorDriver;

class cWordClockOutSelector : public cStoredSelectorObject
{
public:
    static const char *const OBJECT_NAME; // "Word Clock Out"
    static constexpr UBYTE WORD_CLOCK_OUT_SELECT_VERSION = 1;
    static constexpr UWORD SENTINEL_BEGINNING = 0x3669;
    static constexpr UWORD SENTINEL_END = 0xDC3F;
    cWordClockOutSelector(cNonVolatileStorageManager &storage, cWordClockOutSelectorDriver *driver);

private:
    void Drive(ULONG value) override;
    // A recalled rate of 0 (off) is taken as 96 kHz.
    UBYTE FromStatus(UBYTE value) const override;
    cWordClockOutSelectorDriver *mDriver;
};

class cWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 20;

    // Create and delete under the dispatch lock.
    cWordClockOutSelectorDriver(cUSBManager *link, cNonVolatileStorageManager &storage);
    ~cWordClockOutSelectorDriver() override;

    bool USBSetup() override;
    void SetWordClkOutConfigByte(int rate);
    UBYTE GetSelection() const { return mSelection; }
    bool IsSelectionPending() const { return mSelectionPending; }
    cWordClockOutSelector *GetSelector() const { return mSelector.get(); }

private:
    bool mSelectionPending = false;
    UBYTE mSelection = 0;
    tNetObjectPtr<cWordClockOutSelector> mSelector;
};
