#include "Surface/Core/BankSwitcher/SpillManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

cSpillManager::cSpillManager(const sSettings &settings) : mSettings(settings) {}

bool cSpillManager::ReadByte(const cJTNetMessage &message, UBYTE &value) const
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Message length problem");
        return false;
    }
    value = message.GetDataBufferUBYTE(0);
    return true;
}

bool cSpillManager::StoreFlag(const cJTNetMessage &message, UBYTE &slot) const
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return false;
    slot = value != 0 ? 1 : 0;
    return true;
}

bool cSpillManager::SetSpillModeActive(const cJTNetMessage &message) { return StoreFlag(message, *mSettings.mModeActive); }

bool cSpillManager::StoreChoice(const cJTNetMessage &message, SLONG &slot, SLONG count, const char *what) const
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return false;
    if (value >= count)
    {
        ERR_TRACE("Unknown spill %s", what);
        return false;
    }
    slot = value;
    return true;
}

bool cSpillManager::SetSpillOrder(const cJTNetMessage &message)
{
    return StoreChoice(message, *mSettings.mOrder, NUMBER_OF_ORDERS, "order");
}

bool cSpillManager::SetSpillLayout(const cJTNetMessage &message)
{
    return StoreChoice(message, *mSettings.mLayout, NUMBER_OF_LAYOUTS, "layout");
}

bool cSpillManager::SetSpillBank(const cJTNetMessage &message, UWORD firstBankMethod)
{
    const int bank = int(message.mMethod) - int(firstBankMethod);
    if (bank < 0 || bank >= NUMBER_OF_BANKS)
    {
        ERR_TRACE("Bank out of range");
        return false;
    }
    return StoreFlag(message, mSettings.mBanks[bank]);
}

bool cSpillManager::SetSpillDirection(const cJTNetMessage &message) { return StoreFlag(message, *mSettings.mDirection); }

bool cSpillManager::SetSpillKeepFrozenChannels(const cJTNetMessage &message) { return StoreFlag(message, *mSettings.mKeepFrozen); }

bool cSpillManager::SetSpillPlaceSoftkeyActivatedDCAOnSurface(const cJTNetMessage &message) { return StoreFlag(message, *mSettings.mPlaceSoftkeyDCA); }

void cSpillManager::SetPreviousSpillEligibleMixSource(eBank, UBYTE, UBYTE, UBYTE type, UBYTE number)
{
    mPreviousType = type;
    mPreviousNumber = number;
}

void cSpillManager::ToggleSpill(eBank, UBYTE, UBYTE, UBYTE, UBYTE) {}

void cSpillManager::Unspill() {}
