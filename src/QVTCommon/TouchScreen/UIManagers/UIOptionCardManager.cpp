#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "QVTCommon/TouchScreen/UIManagers/OptionCard.h"

cUIOptionCardManager::cUIOptionCardManager() = default;
cUIOptionCardManager::~cUIOptionCardManager() = default;

const cOptionCard *cUIOptionCardManager::GetOptionCard(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_SLOTS ? mCards[size_t(slot)].get() : nullptr;
}

void cUIOptionCardManager::SetOptionCard(int slot, std::unique_ptr<cOptionCard> card)
{
    if (slot >= 0 && slot < NUMBER_OF_SLOTS)
        mCards[size_t(slot)] = std::move(card);
}
