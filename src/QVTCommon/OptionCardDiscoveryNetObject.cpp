/*
 * Announces a unit's fitted option cards to each new listener of the card-id parameter. The ids
 * are copied in at construction, so the caller's array need not outlive the object. Messages and
 * listeners for other parameters go on to cNetObject.
 */
#include "QVTCommon/OptionCardDiscoveryNetObject.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

cOptionCardDiscoveryNetObject::cOptionCardDiscoveryNetObject(const char *name, UBYTE numberOfSlots,
                                                             UBYTE firstSlotNumber, const UBYTE *cardIds)
    : cNetObject(name, 1)
    , mFirstSlotNumber(firstSlotNumber)
    , mCardIds(cardIds, cardIds + numberOfSlots)
{
}

cOptionCardDiscoveryNetObject::~cOptionCardDiscoveryNetObject() = default;

std::vector<UBYTE> cOptionCardDiscoveryNetObject::CardIdsOfSetup(const QStringList &setup, int numberOfSlots)
{
    std::vector<UBYTE> ids(size_t(qMax(0, numberOfSlots)), 0);
    // Text that is not base 16 yields 0, the same as an empty slot, and only the low byte is kept:
    // "1A" gives 26 and "11A" also gives 26. Entries beyond numberOfSlots are ignored.
    for (int slot = 0; slot < numberOfSlots && slot < setup.size(); ++slot)
        ids[size_t(slot)] = UBYTE(setup.at(slot).toUInt(nullptr, 16) & 0xFF);
    return ids;
}

void cOptionCardDiscoveryNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == OptionCardProtocol::P_CARD_IDS)
    {
        ERR_TRACE("Option Card ID cannot be set");
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cOptionCardDiscoveryNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != OptionCardProtocol::P_CARD_IDS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // {count, then slot and id per slot}
    const UWORD length = UWORD(1 + 2 * mCardIds.size());
    // Two slots starting at number 3 make 5 bytes: 2, 3, first id, 4, second id.
    mMessage.SetLength(length);
    mMessage.SetDataBufferUBYTE(UBYTE(mCardIds.size()), 0);
    for (size_t i = 0; i < mCardIds.size(); ++i)
    {
        mMessage.SetDataBufferUBYTE(UBYTE(mFirstSlotNumber + i), int(1 + 2 * i));
        mMessage.SetDataBufferUBYTE(mCardIds[i], int(2 + 2 * i));
    }
    SendReply(connectionId, handle, destinationMethod);
}
