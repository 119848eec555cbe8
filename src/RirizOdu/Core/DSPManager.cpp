#include "RirizOdu/Core/DSPManager.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/DSPM5637x.h"

cDSPManager::cDSPManager(cUSBManager *manager) : cUSBDriverBase(manager)
{
    for (auto &dsp : mDSPs)
        dsp = std::make_unique<cDSPM5637x>();
}

cDSPManager::~cDSPManager() = default;

cDSPM5637x *cDSPManager::GetFxDSP(UBYTE number) const
{
    if (number >= NUMBER_OF_FX_DSPS)
    {
        ERR_TRACE("DSPNumber = %d, out of range!", number);
        return nullptr;
    }
    return mDSPs[number].get();
}
