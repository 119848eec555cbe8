#include "RirizOdu/Core/WordClockOutSelector.h"

#include "QVTCommon/ClockHardware.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"

const char *const cWordClockOutSelector::OBJECT_NAME = WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME;

cWordClockOutSelector::cWordClockOutSelector(cNonVolatileStorageManager &storage,
                                             cWordClockOutSelectorDriver *driver)
    : cStoredSelectorObject(OBJECT_NAME, storage,
                            {SENTINEL_BEGINNING, SENTINEL_END, WORD_CLOCK_OUT_96K, WORD_CLOCK_OUT_96K,
                             WORD_CLOCK_OUT_SELECT_VERSION, WORD_CLOCK_OUT_SELECT_VERSION,
                             "cWordClockOutSelector - Mismatch version numbers", "Unhandled eWordClockOut"})
    , mDriver(driver)
{
    // A stored rate of 0 is replaced by 96 kHz, so that what the surface and
    // the screens are synced with is a rate too. Rates above 96 kHz are no
    // rates: refused when sent, put back to 96 kHz when found stored.
    if (GetValue() == WORD_CLOCK_OUT_OFF)
        ReplaceStoredValue(WORD_CLOCK_OUT_96K);
    mDriver->SetWordClkOutConfigByte(int(GetValue()));
}

void cWordClockOutSelector::Drive(ULONG value) { mDriver->SetWordClkOutConfigByte(int(value)); }

UBYTE cWordClockOutSelector::FromStatus(UBYTE value) const
{
    return value == WORD_CLOCK_OUT_OFF ? UBYTE(WORD_CLOCK_OUT_96K) : value;
}

cWordClockOutSelectorDriver::cWordClockOutSelectorDriver(cUSBManager *link, cNonVolatileStorageManager &storage)
    : cUSBDriverBase(link)
{
    mSelector = MakeNetObject<cWordClockOutSelector>(storage, this);
    AddDriver(USB_ORDER, USB_PERIOD);
}

cWordClockOutSelectorDriver::~cWordClockOutSelectorDriver()
{
    RemoveDriver();
    mSelector.reset();
}

void cWordClockOutSelectorDriver::SetWordClkOutConfigByte(int rate)
{
    mSelection = ClockHardware::WordClockOutSelection(rate);
    mSelectionPending = true;
}

bool cWordClockOutSelectorDriver::USBSetup()
{
    // The selection record of the hardware is not written here.
    const bool pending = mSelectionPending;
    mSelectionPending = false;
    return pending;
}
