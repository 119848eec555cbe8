// The rack's audio clock: "Audio Clock Source" holds the chosen source
// (eClockSource) in the rack's store, and its board driver sets the three
// clock selector pins (88, 89, 90) and asks the PLL whether it is locked,
// mirroring the lock onto pin 32. "PLL Locked Source" is the lock's switch.
//
// Dispatch thread (messages, ticks, the link's service).
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SwitchBaseDriver.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/StoredSelectorObject.h"
#include "QVTCommon/USBManager.h"

#include <memory>

class cClockSourceSelectorDriver;

class cClockSourceSelector : public cStoredSelectorObject
{
public:
    static const char *const OBJECT_NAME; // "Audio Clock Source"
    static constexpr UBYTE CLOCK_SOURCE_SELECT_VERSION = 1;
    static constexpr UWORD SENTINEL_BEGINNING = 0x5A39;
    static constexpr UWORD SENTINEL_END = 0xBB0D;
    cClockSourceSelector(cNonVolatileStorageManager &storage, cClockSourceSelectorDriver *driver);

private:
    void Drive(ULONG value) override;
    cClockSourceSelectorDriver *mDriver;
};

// The lock as a switch: reports 1 until something writes it.
class cPLLStatusDriver : public cSwitchBaseDriver
{
public:
    explicit cPLLStatusDriver(const char *name) : cSwitchBaseDriver(name, true) {}
    UBYTE ReadSwitch() override { return mValue; }
    void WriteSwitch(UBYTE value) override { mValue = value; }

private:
    UBYTE mValue = 1;
};

class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 21;
    static constexpr UBYTE USB_PERIOD = 25;
    static constexpr UBYTE PLL_LOCKED_PIN = 32;
    static constexpr UBYTE SELECT_PINS[3] = {88, 89, 90};
    static constexpr int LAST_SOURCE = CLOCK_SOURCE_EXPANDER_6;

    // Create and delete under the dispatch lock.
    cClockSourceSelectorDriver(cUSBManager *link, cNonVolatileStorageManager &storage);
    ~cClockSourceSelectorDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    void SetClkConfigByte(eClockSource source);
    // The rack's sync source number of a clock source.
    static UBYTE GetStageBoxClockSourceFromeClockSource(eClockSource source);
    bool GetPLLLocked() const { return mPLLStatus == 3; }
    int GetPLLStatus() const { return mPLLStatus; }
    bool IsInternalClock() const { return mInternalClock; }
    bool IsSelectionPending() const { return mSelectionPending; }
    cClockSourceSelector *GetSelector() const { return mSelector.get(); }
    cPLLStatusDriver *GetPLLStatusDriver() const { return mPLLStatusDriver.get(); }

private:
    void SetSelectPins(bool pin88, bool pin89, bool pin90);

    int mPLLStatus = 0;
    bool mInternalClock = false;
    bool mSelectionPending = false;
    bool mPLLRead = false;
    tNetObjectPtr<cClockSourceSelector> mSelector;
    std::unique_ptr<cPLLStatusDriver> mPLLStatusDriver;
};
