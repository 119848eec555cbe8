// The IP controller quick set-up page's drivers, per side: the number of
// layers selector, the quick set-up options' default key and rotary shift
// function selectors, the rack side's PAFL number edit and the mix channel
// picker (whose drivers add their own suffixes). The screen's touch-screen
// prefix comes before each name.
#pragma once

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"

namespace IPCtlrQuickSetupProtocol
{
inline constexpr char RACK_NUM_LAYERS_SELECT_NAME[] = "IPCtlr RirizOdu UI Num Layers Select";
inline constexpr char SURFACE_NUM_LAYERS_SELECT_NAME[] = "IPCtlr Surface UI Num Layers Select";

inline constexpr char RACK_UPPER_KEY_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI Upper Key Function Select";
inline constexpr char RACK_LOWER_KEY_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI Lower Key Function Select";
inline constexpr char RACK_CC_SHIFT_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI CC Shift Function Select";
inline constexpr char SURFACE_UPPER_KEY_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI Upper Key Function Select";
inline constexpr char SURFACE_LOWER_KEY_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI Lower Key Function Select";
inline constexpr char SURFACE_CC_SHIFT_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI CC Shift Function Select";

// The mix rack's side only.
inline constexpr char PAFL_EDIT_NAME[] = "IPCtlr SoftKey Form PAFL Edit";

// The mix channel picker's name; its drivers add the channel picker's
// suffixes (SoftkeySetupScreenProtocol::TYPE_SELECT_DRIVER and
// CHANNEL_NUMBER_DRIVER).
inline constexpr char RACK_MIX_CHANNEL_FORM_NAME[] = "IPCtlr RirizOdu UI Mix Chan Form";
inline constexpr char SURFACE_MIX_CHANNEL_FORM_NAME[] = "IPCtlr Surface UI Mix Chan Form";

constexpr const char *NumLayersSelectName(bool rack)
{
    return rack ? RACK_NUM_LAYERS_SELECT_NAME : SURFACE_NUM_LAYERS_SELECT_NAME;
}
constexpr const char *UpperKeyFunctionSelectName(bool rack)
{
    return rack ? RACK_UPPER_KEY_FUNCTION_SELECT_NAME : SURFACE_UPPER_KEY_FUNCTION_SELECT_NAME;
}
constexpr const char *LowerKeyFunctionSelectName(bool rack)
{
    return rack ? RACK_LOWER_KEY_FUNCTION_SELECT_NAME : SURFACE_LOWER_KEY_FUNCTION_SELECT_NAME;
}
constexpr const char *CCShiftFunctionSelectName(bool rack)
{
    return rack ? RACK_CC_SHIFT_FUNCTION_SELECT_NAME : SURFACE_CC_SHIFT_FUNCTION_SELECT_NAME;
}
constexpr const char *MixChannelFormName(bool rack)
{
    return rack ? RACK_MIX_CHANNEL_FORM_NAME : SURFACE_MIX_CHANNEL_FORM_NAME;
}
} // namespace IPCtlrQuickSetupProtocol
