#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace StageBoxFilterPartsDetail
{
// The FX return part, refused whole when a return's halves would belong to
// different DCAs or mute groups: kept, such a filter is found apart at every
// later reading.
bool ReadFXReturns(cStageBoxSceneSafesOrRecallFilter &filter, const cJTNetMessage &message)
{
    const std::vector<sFXReturnSceneSafeRecallFilter> before(std::begin(filter.mFXReturns),
                                                             std::end(filter.mFXReturns));
    if (!filter.GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(message, 0))
        return false;
    const int apart = filter.FirstFXReturnWithHalvesApart();
    if (apart < 0)
        return true;
    std::copy(before.begin(), before.end(), std::begin(filter.mFXReturns));
    ERR_TRACE("FX return safes refused: the halves of FX return %d differ in DCAs or mute groups", apart + 1);
    return false;
}
} // namespace StageBoxFilterPartsDetail

void StageBoxFilterParts::Write(const cStageBoxSceneSafesOrRecallFilter &filter, int part, cJTNetMessage &message)
{
    switch (part)
    {
    case 1:
        filter.AddInputSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case 2:
        filter.AddMixSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case 3:
        filter.AddFXSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case 4:
        filter.AddFXSendSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case FX_RETURN_PART:
        filter.AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case 6:
        filter.AddDCASceneSafesOrRecallFilterToJTNetMessage(message);
        break;
    case OTHER_PART:
        filter.AddOtherSceneSafesOrRecallFilterToJTNetMessage(message, 0, true);
        break;
    case MIXER_CONFIGURATION_PART:
        filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(message);
        break;
    default:
        break;
    }
}

bool StageBoxFilterParts::Read(cStageBoxSceneSafesOrRecallFilter &filter, int part, const cJTNetMessage &message)
{
    switch (part)
    {
    case 1:
        return filter.GetInputSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case 2:
        return filter.GetMixSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case 3:
        return filter.GetFXSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case 4:
        return filter.GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case FX_RETURN_PART:
        return StageBoxFilterPartsDetail::ReadFXReturns(filter, message);
    case 6:
        return filter.GetDCASceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case OTHER_PART:
        return filter.GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0) >= 0;
    case MIXER_CONFIGURATION_PART:
        return filter.GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(message, 0);
    default:
        return false;
    }
}

bool StageBoxFilterParts::ReadJoiningFXReturnHalves(cStageBoxSceneSafesOrRecallFilter &filter, int part,
                                                    const cJTNetMessage &message)
{
    if (part != FX_RETURN_PART)
        return Read(filter, part, message);
    if (!filter.GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(message, 0))
        return false;
    const int apart = filter.FirstFXReturnWithHalvesApart();
    if (apart >= 0)
    {
        ERR_TRACE("FX return filter halves apart from FX return %d: each right half takes its left half's DCAs and "
                  "mute groups",
                  apart + 1);
        filter.JoinFXReturnHalves();
    }
    return true;
}
