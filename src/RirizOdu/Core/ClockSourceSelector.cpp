/*
 * Turns the stored clock source into three selector pins and keeps a PLL lock status beside it. A
 * new value reaches SetClkConfigByte through Drive, which sets the pins at once and marks the
 * selection pending. USBSetup then spends one pass on the pending selection and later asks for the
 * PLL status, and USBReturn reads the answer and sets the lock pin.
 */
#include "RirizOdu/Core/ClockSourceSelector.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ClockHardware.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"

const char *const cClockSourceSelector::OBJECT_NAME = ClockSourceProtocol::RACK_SOURCE_NAME;

cClockSourceSelector::cClockSourceSelector(cNonVolatileStorageManager &storage, cClockSourceSelectorDriver *driver)
    : cStoredSelectorObject(OBJECT_NAME, storage,
                            {SENTINEL_BEGINNING, SENTINEL_END, CLOCK_SOURCE_INTERNAL,
                             UBYTE(cClockSourceSelectorDriver::LAST_SOURCE), CLOCK_SOURCE_SELECT_VERSION,
                             CLOCK_SOURCE_SELECT_VERSION, "cClockSourceSelector - Mismatch version numbers",
                             "Invalid eClockSource"})
    , mDriver(driver)
{
    // The derived Drive cannot be reached while the base class is being constructed, so the stored
    // source is sent from here and the pins match it from the start.
    mDriver->SetClkConfigByte(eClockSource(GetValue()));
}

void cClockSourceSelector::Drive(ULONG value) { mDriver->SetClkConfigByte(eClockSource(value)); }

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager *link, cNonVolatileStorageManager &storage)
    : cUSBDriverBase(link)
{
    mSelector = std::make_unique<cClockSourceSelector>(storage, this);
    mPLLStatusDriver = std::make_unique<cPLLStatusDriver>(ClockSourceProtocol::RACK_PLL_LOCKED_NAME);
    // Joins the service last: the selector's constructor has by then set the pins through this
    // object, and both members exist.
    AddDriver(USB_ORDER, USB_PERIOD);
}

cClockSourceSelectorDriver::~cClockSourceSelectorDriver()
{
    // Leaves the service before the members go; the selector holds a pointer to this driver and is
    // destroyed ahead of it.
    RemoveDriver();
    mPLLStatusDriver.reset();
    mSelector.reset();
}

void cClockSourceSelectorDriver::SetSelectPins(bool pin88, bool pin89, bool pin90)
{
    if (cUSBManager *link = GetUSBManager())
    {
        link->USBSetPortPin(SELECT_PINS[0], pin88);
        link->USBSetPortPin(SELECT_PINS[1], pin89);
        link->USBSetPortPin(SELECT_PINS[2], pin90);
    }
}

void cClockSourceSelectorDriver::SetClkConfigByte(eClockSource source)
{
    mInternalClock = false;
    switch (source)
    {
    case CLOCK_SOURCE_RACK_IO_PORT_1: SetSelectPins(false, false, false); break;
    case CLOCK_SOURCE_RACK_IO_PORT_2: SetSelectPins(true, false, false); break;
    case CLOCK_SOURCE_RACK_IO_PORT_3: SetSelectPins(false, true, false); break;
    case CLOCK_SOURCE_EXPANDER_1:
    case CLOCK_SOURCE_EXPANDER_2:
    case CLOCK_SOURCE_EXPANDER_3:
    case CLOCK_SOURCE_EXPANDER_4: SetSelectPins(false, false, true); break;
    case CLOCK_SOURCE_RACK_EXT_BNC: SetSelectPins(true, false, true); break;
    case CLOCK_SOURCE_SURFACE_IO_PORT_4:
    case CLOCK_SOURCE_SURFACE_IO_PORT_5:
    case CLOCK_SOURCE_SURFACE_EXT_BNC:
    case CLOCK_SOURCE_EXPANDER_5:
    case CLOCK_SOURCE_EXPANDER_6: SetSelectPins(true, true, false); break;
    default:
        if (source != CLOCK_SOURCE_INTERNAL)
            ERR_TRACE("Invalid eClockSource");
        // Internal uses the same pin levels as rack port 1, so mInternalClock is what tells them
        // apart. The status is set to locked here because USBSetup asks the PLL nothing while that
        // flag is set.
        SetSelectPins(false, false, false);
        mInternalClock = true;
        mPLLStatus = ClockHardware::PLL_LOCKED;
        break;
    }
    mSelectionPending = true;
}

UBYTE cClockSourceSelectorDriver::GetStageBoxClockSourceFromeClockSource(eClockSource source)
{
    if (source >= CLOCK_SOURCE_INTERNAL && source <= CLOCK_SOURCE_RACK_IO_PORT_3)
        return UBYTE(source);
    // One is added here, and the whole range below gives 4; a value in none of the ranges is
    // traced and gives 0.
    if (source >= CLOCK_SOURCE_EXPANDER_1 && source <= CLOCK_SOURCE_RACK_EXT_BNC)
        return UBYTE(source + 1);
    if (source >= CLOCK_SOURCE_SURFACE_IO_PORT_4 && source <= CLOCK_SOURCE_EXPANDER_6)
        return 4;
    ERR_TRACE("Invalid eClockSource");
    return 0;
}

bool cClockSourceSelectorDriver::USBSetup()
{
    if (mSelectionPending)
    {
        // The selection record of the clock hardware is not written here.
        mSelectionPending = false;
        return true;
    }
    if (!TakeKick())
        return false;
    if (mInternalClock)
    {
        if (cUSBManager *link = GetUSBManager())
            link->USBSetPortPin(PLL_LOCKED_PIN, true);
        return false;
    }
    mPLLRead = true;
    ClockHardware::WritePLLRequest(GetFile());
    return true;
}

void cClockSourceSelectorDriver::USBReturn()
{
    // A pass spent on a pending selection asked for no status, so there is nothing to read.
    if (!mPLLRead)
        return;
    mPLLRead = false;
    ClockHardware::ReadPLLStatus(GetFile(), mPLLStatus);
    if (cUSBManager *link = GetUSBManager())
        link->USBSetPortPin(PLL_LOCKED_PIN, GetPLLLocked());
}
