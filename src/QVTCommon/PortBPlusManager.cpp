#include "QVTCommon/PortBPlusManager.h"

#include "JTNet/Core/Trace.h"

#include <cstddef>

cPortBPlusManager::cPortBPlusManager(int numberOfSlots)
    : mSlots(std::size_t(numberOfSlots > 0 ? numberOfSlots : 0), nullptr), mCardIds(mSlots.size(), 0), mRedundantModes(mSlots.size(), false)
{
}

void cPortBPlusManager::SetCard(int slot, cPortBPlusCard *card)
{
    if (slot < 1 || slot > GetNumberOfSlots())
    {
        ERR_TRACE("Option card slot %d out of range", slot);
        return;
    }
    mSlots[std::size_t(slot - 1)] = card;
}

cPortBPlusCard *cPortBPlusManager::GetCard(int slot) const
{
    return slot >= 1 && slot <= GetNumberOfSlots() ? mSlots[std::size_t(slot - 1)] : nullptr;
}

UBYTE cPortBPlusManager::GetCardID(UBYTE slotIndex) const
{
    if (slotIndex >= mCardIds.size())
    {
        ERR_TRACE("Invalid SlotNumber");
        return 0;
    }
    return mCardIds[slotIndex];
}

void cPortBPlusManager::SetCardID(UBYTE slotIndex, UBYTE id)
{
    if (slotIndex >= mCardIds.size())
    {
        ERR_TRACE("Invalid SlotNumber");
        return;
    }
    mCardIds[slotIndex] = id;
}
