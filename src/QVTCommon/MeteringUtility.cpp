#include "QVTCommon/MeteringUtility.h"

#include <atomic>

namespace MeteringUtilityDetail
{
std::atomic<cMeteringUtility::ParameterLookup> gLookup{nullptr};
} // namespace MeteringUtilityDetail

void cMeteringUtility::SetParameterLookup(ParameterLookup lookup)
{
    MeteringUtilityDetail::gLookup.store(lookup);
}

UWORD cMeteringUtility::GetParamPoint(SLONG meterType, UBYTE number)
{
    const ParameterLookup lookup = MeteringUtilityDetail::gLookup.load();
    if (lookup == nullptr || meterType == 0)
        return 0;
    return lookup(meterType, number);
}
