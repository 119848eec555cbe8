// The remote I/O link behind an option card: a PX Link card, or a Zorvane
// or Ostrena card carrying boxes over its high-capacity link. The link may
// use the card's bus only while the card allows it (a Zorvane or Ostrena
// card only while it sends in the remote I/O format), and on a Zorvane card
// it reports the card's two links from the card's clock-control bits.
//
// The creator hands it the unit's option-card port manager after
// construction and calls Initialised() once the slot's input and output
// drivers exist. Dispatch thread and the bus poll; the card's state is read
// without a lock.
#pragma once

#include "QVTCommon/StrondDriverBase.h"

class cPortBPlusManager;

class cPortBPlusStrondDriver : public cStrondDriverBase
{
public:
    static constexpr UBYTE SERVICE_ORDER = 33;
    static constexpr UBYTE KICK_EVERY_TICK = 1;
    // The card's link registers: a Zorvane or Ostrena card's, a PX Link
    // card's.
    static constexpr UWORD ZORVANE_FIRST_REGISTER = 0x0900;
    static constexpr UWORD ZORVANE_SECOND_REGISTER = 0x0A00;
    static constexpr UWORD PX_LINK_FIRST_REGISTER = 0x0700;
    static constexpr UWORD PX_LINK_SECOND_REGISTER = 0x0800;

    // `slotIndex`: the slot within the port manager (0 up). The two words
    // are the card's link registers.
    cPortBPlusStrondDriver(cUSBManager *manager, const char *name, cNonVolatileStorageManager &storage,
                           UBYTE cardAddress, UBYTE slotIndex, UWORD firstRegister, UWORD secondRegister,
                           bool isZorvaneCard, cPortBSocketType *socketTypes);
    ~cPortBPlusStrondDriver() override;

    // Joins the bus service.
    void Initialised();
    void SetPortBPlusManager(cPortBPlusManager *manager) { mPortBPlusManager = manager; }

    UBYTE GetSlotIndex() const { return mSlotIndex; }
    UBYTE GetCardAddress() const { return mCardAddress; }

    // Link 0 or 1 of a Zorvane or Ostrena card; another number is traced
    // and false.
    bool IsZorvaneLinkUp(UBYTE link) const override;
    bool IsTransactionAllowed() const override;

private:
    UBYTE mCardAddress;
    UBYTE mSlotIndex;
    cPortBPlusManager *mPortBPlusManager = nullptr;
};
