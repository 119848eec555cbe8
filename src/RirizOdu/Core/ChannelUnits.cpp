/*
 * Slots indexed by unit number pair an owner with a function that finds its audio object, so
 * GetName goes through Get and both yield nothing once Release has emptied the slot.
 */
#include "RirizOdu/Core/ChannelUnits.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/AudioObject.h"

cChannelUnits::cChannelUnits(int count) : mSlots(size_t(count > 0 ? count : 0)) {}

cChannelUnits::~cChannelUnits() = default;

void cChannelUnits::Hold(int unit, std::unique_ptr<sHolderBase> owner, std::function<cAudioObject *()> unitOf)
{
    if (unit < 0 || size_t(unit) >= mSlots.size())
    {
        ERR_TRACE("No unit %d in a channel of %d", unit, int(mSlots.size()));
        return;
    }
    mSlots[size_t(unit)].mOwner = std::move(owner);
    mSlots[size_t(unit)].mUnitOf = std::move(unitOf);
}

cAudioObject *cChannelUnits::Get(int unit) const
{
    if (unit < 0 || size_t(unit) >= mSlots.size())
        return nullptr;
    const sSlot &slot = mSlots[size_t(unit)];
    return slot.mOwner && slot.mUnitOf ? slot.mUnitOf() : nullptr;
}

const char *cChannelUnits::GetName(int unit) const
{
    cAudioObject *object = Get(unit);
    return object ? object->GetName() : "";
}

void cChannelUnits::Release(int unit)
{
    if (unit < 0 || size_t(unit) >= mSlots.size())
        return;
    sSlot &slot = mSlots[size_t(unit)];
    // The function holds a raw pointer into the driver, so it is of no use once the owner is gone;
    // Get tests the owner first.
    slot.mOwner.reset();
    slot.mUnitOf = nullptr;
}
