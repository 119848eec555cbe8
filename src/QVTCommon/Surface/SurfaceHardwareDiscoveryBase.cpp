#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"

#include "JTNet/Core/Trace.h"

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType type)
{
    mUnitType = type;
    mBanks.clear();
    if (IsSurfaceUnitType(type))
        mBanks = {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT};
}

std::string cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    switch (bank)
    {
    case BANK_LEFT: return "Channel Left Bank Switcher";
    case BANK_MIDDLE: return "Channel Middle Bank Switcher";
    case BANK_RIGHT: return "Channel Right Bank Switcher";
    }
    ERR_TRACE("Unknown Bank %d", int(bank));
    return std::string();
}
