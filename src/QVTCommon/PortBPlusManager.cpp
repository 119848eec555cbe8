#include "QVTCommon/PortBPlusManager.h"

#include "JTNet/Core/Trace.h"

#include <cstddef>

cPortBPlusManager::cPortBPlusManager(int numberOfSlots) : mSlots(std::size_t(numberOfSlots > 0 ? numberOfSlots : 0), nullptr)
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
