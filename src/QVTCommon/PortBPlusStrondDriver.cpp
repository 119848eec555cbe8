/*
 * Decides when the remote I/O link may use an option card's bus, and reports the two links of a
 * Zorvane card. Both answers come from the card's driver, looked up through the port manager at
 * each call, so they are false until SetPortBPlusManager has been called.
 */
#include "QVTCommon/PortBPlusStrondDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

cPortBPlusStrondDriver::cPortBPlusStrondDriver(cUSBManager *manager, const char *name,
                                               cNonVolatileStorageManager &storage, UBYTE cardAddress,
                                               UBYTE slotIndex, UWORD firstRegister, UWORD secondRegister,
                                               bool isZorvaneCard, cPortBSocketType *socketTypes)
    : cStrondDriverBase(manager, name, storage, slotIndex, firstRegister, secondRegister, isZorvaneCard,
                        socketTypes)
    , mCardAddress(cardAddress)
    , mSlotIndex(slotIndex)
{
    // The card has set up the link's headers itself.
    StartLinkStateMachineAt(isZorvaneCard ? USB_MESSAGES : USB_READ, 0);
}

cPortBPlusStrondDriver::~cPortBPlusStrondDriver() { RemoveDriver(); }

// Kept out of the constructor so that the link is not serviced before its creator has finished
// setting it up.
void cPortBPlusStrondDriver::Initialised() { AddDriver(SERVICE_ORDER, KICK_EVERY_TICK); }

bool cPortBPlusStrondDriver::IsTransactionAllowed() const
{
    if (mPortBPlusManager == nullptr)
        return false;
    const cOptionCardDriverBase *card = mPortBPlusManager->GetCardDriver(mSlotIndex);
    if (card == nullptr || !card->IsExternalSPITransactionAllowed())
        return false;
    const UBYTE id = mPortBPlusManager->GetCardID(mSlotIndex);
    // The card id alone does not prove the driver's type, so the cast is checked; a mismatch
    // refuses the transaction. Other cards need only their own permission, given above.
    if (id == OptionCardProtocol::CARD_ID_ZORVANE || id == OptionCardProtocol::CARD_ID_OSTRENA)
    {
        const auto *zorvane = dynamic_cast<const cPortBPlusZorvane *>(card);
        return zorvane != nullptr && zorvane->GetCurrentTxFormat() == ZORVANE_TX_FORMAT_STROND;
    }
    return true;
}

bool cPortBPlusStrondDriver::IsZorvaneLinkUp(UBYTE link) const
{
    if (!IsZorvaneCard() || mPortBPlusManager == nullptr)
        return false;
    const auto *zorvane = dynamic_cast<const cPortBPlusZorvane *>(mPortBPlusManager->GetCardDriver(mSlotIndex));
    if (link > 1)
    {
        ERR_TRACE("Invalid LinkNumber %d", int(link));
        return false;
    }
    // A clear bit means the link is up: with clock control 0x02, link 0 is up and link 1 is down.
    // The range check above keeps the shift to bits 0 and 1.
    return zorvane != nullptr && (zorvane->GetClockControl() & (1u << link)) == 0;
}
