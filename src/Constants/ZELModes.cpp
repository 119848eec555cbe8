#include "Constants/ZELModes.h"

const sZELModeInfo ZEL_MODE_INFO[NUMBER_OF_ZEL_MODES] = {
    {ZEL_MODE_REDUNDANT, true, ZEL_INPUTS_1_TO_64_ON_LINK_1, QStringLiteral("1- Redundancy On"),
     QStringLiteral("Used for two cable redundant backup\nAuto switches between 1&2 on cable error\n\nLink 1&2 (inputs "
                    "1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)")},
    {ZEL_MODE_LINK1_INPUTS, false, ZEL_INPUTS_1_TO_64_ON_LINK_1, QStringLiteral("2- Redundancy Off: In1-64 from Link1"),
     QStringLiteral("Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\nLink 2 (no inputs) "
                    "Example:\n- Daisy chain 64 outputs to another ZEL card")},
    {ZEL_MODE_SPLIT_INPUTS, false, ZEL_INPUTS_SPLIT_OVER_LINKS,
     QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"),
     QStringLiteral("Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output channels\n\nLink 2 (inputs 33-64):\n- "
                    "32 input channels\nPlus 64 output channels (same as Link 1)")},
};

const char *const ZEL_MODE_NAMES_CONTEXT = "Zel Mode Names";

bool FindZELMode(bool enableRedundant, eZelInputRoutingMode routing, eZELMode &mode)
{
    for (const sZELModeInfo &info : ZEL_MODE_INFO)
    {
        if (info.mEnableRedundant == enableRedundant && info.meInputRoutingMode == routing)
        {
            mode = info.meMode;
            return true;
        }
    }
    return false;
}
