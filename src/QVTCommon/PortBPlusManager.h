// The option-card ports of a unit: a table of slots (three on the rack, two
// on the surface), each empty or holding a card. A card names the net object
// that carries its settings in a scene, or none. The unit's audio side fills
// the slots from its set-up; everyone else only asks.
//
// Not locked: fill and ask on the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <vector>

class cPortBPlusCard
{
public:
    virtual ~cPortBPlusCard() = default;
    // The net object a scene stores for this card; null when it has none.
    virtual const char *GetSceneObjectName() const = 0;
};

class cPortBPlusManager
{
public:
    static constexpr int NUMBER_OF_RACK_SLOTS = 3;
    static constexpr int NUMBER_OF_SURFACE_SLOTS = 2;

    explicit cPortBPlusManager(int numberOfSlots);

    int GetNumberOfSlots() const { return int(mSlots.size()); }
    // Slots are numbered from 1. The card is not owned; null empties the
    // slot. A slot outside the table is traced and left alone.
    void SetCard(int slot, cPortBPlusCard *card);
    // Null for an empty slot or one outside the table.
    cPortBPlusCard *GetCard(int slot) const;

    // The id of the card in a slot, by slot index from 0 (the rack's 0 to
    // 2, the surface's ports 0 and 1): 0 for none. Ids 29, 30 and 31 are
    // AES cards with 1, 2 and 3 input pairs. An index outside the table is
    // traced and answers 0 (or is left alone).
    UBYTE GetCardID(UBYTE slotIndex) const;
    void SetCardID(UBYTE slotIndex, UBYTE id);
    // Whether the remote I/O boxes behind a slot's card run their links in
    // redundant pairs, as the card reports it; false until a card does.
    bool GetPxRedundantMode(UBYTE slotIndex) const
    {
        return slotIndex < mRedundantModes.size() && mRedundantModes[slotIndex];
    }
    void SetPxRedundantMode(UBYTE slotIndex, bool redundant)
    {
        if (slotIndex < mRedundantModes.size())
            mRedundantModes[slotIndex] = redundant;
    }

private:
    std::vector<cPortBPlusCard *> mSlots;
    std::vector<UBYTE> mCardIds;
    std::vector<bool> mRedundantModes;
};
