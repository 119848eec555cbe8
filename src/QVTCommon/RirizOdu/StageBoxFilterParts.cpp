/*
 * Routes a part number from 1 to 8 to the filter method that writes or reads that area of the rack
 * filter as a message. Write and Read switch over the same numbers, so a part must be read under
 * the number it was written with. Each part fills a message of its own from offset 0. A new part
 * needs a case in both switches.
 */
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"

#include "JTNet/Core/JTNetMessage.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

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
        // This writer takes an offset and sets the message length only when asked, hence the 0 and
        // the true.
        filter.AddOtherSceneSafesOrRecallFilterToJTNetMessage(message, 0, true);
        break;
    case MIXER_CONFIGURATION_PART:
        filter.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(message);
        break;
    // An unknown number leaves the message as it came, length and content included.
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
        return filter.GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case 6:
        return filter.GetDCASceneSafesOrRecallFilterFromJTNetMessage(message, 0);
    case OTHER_PART:
        // This reader returns an offset instead of a bool: 801 after a full area read from 0, -1
        // for a short one.
        return filter.GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0) >= 0;
    case MIXER_CONFIGURATION_PART:
        return filter.GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(message, 0);
    default:
        return false;
    }
}
