// The IP controller advanced page's key editor, per side: its three function
// lists' drivers and the names its parameter sub-forms register their
// drivers under (each sub-form adds its own suffixes, such as
// SoftkeySetupScreenProtocol::CHANNEL_SELECT_DRIVER). The screen's
// touch-screen prefix comes before each name.
#pragma once

#include "QVTCommon/Protocol/SoftkeySetupScreenProtocol.h"

#include <string>

namespace IPCtlrAdvancedSetupProtocol
{
inline constexpr char RACK_SWITCH_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI Switch Function Select Adv Form";
inline constexpr char RACK_GPI_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI GPI Function Select Adv Form";
inline constexpr char RACK_GPO_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI GPO Function Select Adv Form";
inline constexpr char SURFACE_SWITCH_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI Switch Function Select Adv Form";
inline constexpr char SURFACE_GPI_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI GPI Function Select Adv Form";
inline constexpr char SURFACE_GPO_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI GPO Function Select Adv Form";

// The fader and rotary editor's function list, per side.
inline constexpr char RACK_CC_FUNCTION_SELECT_NAME[] = "IPCtlr RirizOdu UI CC Function Select Adv Form";
inline constexpr char SURFACE_CC_FUNCTION_SELECT_NAME[] = "IPCtlr Surface UI CC Function Select Adv Form";

// The side's sub-form prefix and the sub-forms' own parts.
inline constexpr char RACK_SUB_FORM_PREFIX[] = "IP Ctlr RirizOdu "; // contract-part: a side word
inline constexpr char SURFACE_SUB_FORM_PREFIX[] = "IP Ctlr Surface "; // contract-part: a side word
inline constexpr char CHANNEL_SUFFIX[] = "AdvForm Chan";
inline constexpr char CHANNEL_WITH_MUTE_GROUPS_SUFFIX[] = "AdvForm Chan w MGrp ";
inline constexpr char PAFL_CHANNEL_SUFFIX[] = "AdvForm PAFL Chan";
inline constexpr char SEND_SUFFIX[] = "AdvForm Send";
inline constexpr char RECEIVE_SUFFIX[] = "AdvForm Receive";
inline constexpr char ASSIGN_SEND_SUFFIX[] = "AdvForm AsgnSnd";
inline constexpr char ASSIGN_RECEIVE_SUFFIX[] = "AdvForm AsgnRx";
inline constexpr char FX_UNIT_SUFFIX[] = "AdvForm FX Unit";
inline constexpr char SCENE_CONTROL_SUFFIX[] = "AdvForm NextGoPrev";
inline constexpr char MUTE_GROUP_SUFFIX[] = "AdvForm MuteGroup";
inline constexpr char AMM_SUFFIX[] = "AdvForm AMM";
inline constexpr char TALKBACK_SUFFIX[] = "AdvForm Talkback";
inline constexpr char ABCD_CHANNEL_SUFFIX[] = "AdvForm Chl";
inline constexpr char ABCD_SET_ALL_SUFFIX[] = "AdvForm SetAll";
inline constexpr char ABCD_RANGE_CHANNEL_SUFFIX[] = "AdvForm ABCDRnChl";
inline constexpr char ABCD_RANGE_SOURCE_SUFFIX[] = "AdvForm ABCDRnIp";
// The fader and rotary editor's channel pickers.
inline constexpr char CC_CHANNEL_SUFFIX[] = "CCAdvForm Chan";
inline constexpr char CC_SEND_SUFFIX[] = "CCAdvForm Send";
inline constexpr char CC_RECEIVE_SUFFIX[] = "CCAdvForm Receive";
// Its value drivers, after the side's prefix without its trailing blank, so
// that the two sides' editors never register the same name.
inline constexpr char SOURCE_SELECTOR_NUMBER_DRIVER[] = " SourceSelectorNumberDriver";
inline constexpr char SCENE_START_NUMBER_DRIVER[] = " SceneStartNumberDriver";
inline constexpr char SCENE_END_NUMBER_DRIVER[] = " SceneEndNumberDriver";
inline constexpr char CC_RANGE_MINIMUM_DRIVER[] = " CC Range Minimum Name";
inline constexpr char CC_RANGE_MAXIMUM_DRIVER[] = " CC Range Maximum Name";
inline constexpr char PROCESSING_SUFFIX[] = "AdvForm"; // contract-part: the processing forms' shared word

constexpr const char *SwitchFunctionSelectName(bool rack)
{
    return rack ? RACK_SWITCH_FUNCTION_SELECT_NAME : SURFACE_SWITCH_FUNCTION_SELECT_NAME;
}
constexpr const char *GPIFunctionSelectName(bool rack)
{
    return rack ? RACK_GPI_FUNCTION_SELECT_NAME : SURFACE_GPI_FUNCTION_SELECT_NAME;
}
constexpr const char *GPOFunctionSelectName(bool rack)
{
    return rack ? RACK_GPO_FUNCTION_SELECT_NAME : SURFACE_GPO_FUNCTION_SELECT_NAME;
}
constexpr const char *CCFunctionSelectName(bool rack)
{
    return rack ? RACK_CC_FUNCTION_SELECT_NAME : SURFACE_CC_FUNCTION_SELECT_NAME;
}
// A sub-form's name: the side's prefix and the sub-form's suffix.
inline std::string SubFormName(bool rack, const char *suffix)
{
    return std::string(rack ? RACK_SUB_FORM_PREFIX : SURFACE_SUB_FORM_PREFIX) + suffix;
}
// A value driver's name: the side's prefix without its blank and the
// driver's part.
inline std::string CCDriverName(bool rack, const char *driver)
{
    const std::string prefix(rack ? RACK_SUB_FORM_PREFIX : SURFACE_SUB_FORM_PREFIX);
    return prefix.substr(0, prefix.size() - 1) + driver;
}
} // namespace IPCtlrAdvancedSetupProtocol
