// What a unit tells of the option cards in its I/O-port slots: the rack's
// "Stagebox Option Card Discovery" (slots 0 to 2) and the surface's "Surface
// Option Card Discovery" (slots 3 and 4). Its one parameter is read-only; a
// new listener is sent the number of slots, then one pair {system-wide slot
// number, card id} per slot. The ids are those of the unit's set-up: a
// first-generation card fitted through an adapter reports its own id.
//
// Dispatch thread; create and delete under the dispatch lock, through
// tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QStringList>

#include <vector>

class cOptionCardDiscoveryNetObject : public cNetObject
{
public:
    cOptionCardDiscoveryNetObject(const char *name, UBYTE numberOfSlots, UBYTE firstSlotNumber, const UBYTE *cardIds);
    ~cOptionCardDiscoveryNetObject() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The ids of a set-up list (one text a slot, each a card id in base 16)
    // for `numberOfSlots` slots; a slot the list does not reach holds 0.
    static std::vector<UBYTE> CardIdsOfSetup(const QStringList &setup, int numberOfSlots);

private:
    UBYTE mFirstSlotNumber;
    std::vector<UBYTE> mCardIds;
};
