/*
 * Runs two card drivers that each write a program register once, from USBSetup, by way of an
 * atomic pending flag. The adapter also picks a card id from the set-up list in its constructor,
 * and SetupCard builds the matching older driver from it. SetupCard therefore has to come before
 * CreateNetObjects, GetNetObject and SetRecallFilter, which reach the hosted driver and do nothing
 * or return null without one.
 */
#include "QVTCommon/PortBAdapter.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MADIOptionCardDriver.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ZELOptionCardDriver.h"

cPortBAdapter::cPortBAdapter(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress, UBYTE slotNumber,
                             const QStringList &setup)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
{
    AddDriver(CARD_SERVICE_ORDER, 0);
    USBStart();
    // The surface's list starts again at 0, so slot 4 reads entry 1 while slot 2 reads entry 2 of
    // the rack's list.
    const int entry = slotNumber < FIRST_SURFACE_SLOT ? slotNumber : slotNumber - FIRST_SURFACE_SLOT;
    // Entries are hexadecimal text: "12" gives 18. Text that does not parse gives 0, and a slot
    // past the end of the list leaves the id at its initial 0.
    if (entry < setup.size())
        mHostedCardId = UBYTE(setup.at(entry).toUInt(nullptr, 16) & 0xFF);
}

cPortBAdapter::~cPortBAdapter()
{
    mHostedDriver.reset();
    RemoveDriver();
}

void cPortBAdapter::SetupCard()
{
    using namespace OptionCardProtocol;
    switch (mHostedCardId)
    {
    case CARD_ID_ETHERSOUND:
    case CARD_ID_ETHERSOUND_8:
        mHostedDriver = std::make_unique<cEthersoundOptionCardDriver>(GetUSBManager(), GetCardAddress());
        break;
    case CARD_ID_ZEL: mHostedDriver = std::make_unique<cZELOptionCardDriver>(GetUSBManager(), GetCardAddress()); break;
    case CARD_ID_MADI:
        mHostedDriver = std::make_unique<cMADIOptionCardDriver>(GetUSBManager(), GetCardAddress());
        // Of the hosted drivers, this is the one whose own SetupCard is run here.
        mHostedDriver->SetupCard();
        break;
    case CARD_ID_MULTI_OUTPUT: ERR_TRACE("Option card NYI, mOptionCardId = 0x%X", unsigned(mHostedCardId)); break;
    case CARD_ID_DANTE_FIRST_GENERATION:
        mHostedDriver = std::make_unique<cDanteOptionCardDriver>(GetUSBManager(), GetCardAddress());
        break;
    case CARD_ID_WAVES:
    case CARD_ID_WAVES_2:
        mHostedDriver = std::make_unique<cWavesOptionCardDriver>(GetUSBManager(), GetCardAddress());
        break;
    default: break;
    }
}

void cPortBAdapter::CreateNetObjects(cNonVolatileStorageManager &storage, UBYTE slotNumber,
                                     cStrondDeviceManager *deviceManager)
{
    if (mHostedDriver)
        mHostedDriver->CreateNetObjects(storage, slotNumber, deviceManager);
}

cNetObject *cPortBAdapter::GetNetObject() const { return mHostedDriver ? mHostedDriver->GetNetObject() : nullptr; }

void cPortBAdapter::SetRecallFilter(bool filter)
{
    if (mHostedDriver)
        mHostedDriver->SetRecallFilter(filter);
}

bool cPortBAdapter::USBSetup()
{
    // The exchange tests and clears the flag in one step, so one call alone does the write and
    // returns true; later calls return false.
    if (!mProgramRegisterPending.exchange(false))
        return false;
    WriteProgramRegister(mControlAddress, PROGRAM_REGISTER_VALUE);
    return true;
}

cPortBPlusWaves3::cPortBPlusWaves3(cUSBManager *manager, UBYTE controlAddress, UBYTE cardAddress)
    : cOptionCardDriverBase(manager, cardAddress)
    , mControlAddress(controlAddress)
{
    AddDriver(CARD_SERVICE_ORDER, 0);
    USBStart();
}

cPortBPlusWaves3::~cPortBPlusWaves3() { RemoveDriver(); }

bool cPortBPlusWaves3::USBSetup()
{
    if (!mProgramRegisterPending.exchange(false))
        return false;
    WriteProgramRegister(mControlAddress, PROGRAM_REGISTER_VALUE);
    return true;
}
