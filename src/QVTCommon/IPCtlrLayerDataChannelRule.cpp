/*
 * Decides whether a soft setting can be used by switching on its function code. Each case that
 * needs more than the code casts the setting to the class holding the fields, then asks the
 * helpers about the strips named there, or the AMM control about the whole setting. A failed cast
 * gives false, and so does a missing helper wherever a strip is looked up. The GPIO unit's
 * exclusions are applied before the switch, whose default accepts whatever has no case.
 */
#include "QVTCommon/IPCtlrLayerDataChannelRule.h"

#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/AMMSoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

namespace IPCtlrLayerDataChannelRuleDetail
{
// The functions a GPIO unit's keys and outputs cannot run.
bool NotForGPIOUnit(int function)
{
    switch (function)
    {
    case SOFT_FUNCTION_IP_CTLR_LAYER:
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW:
    case SOFT_FUNCTION_SPILLS:
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW:
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX:
    case SOFT_FUNCTION_MCA_CHANNEL_ON:
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER:
    case SOFT_FUNCTION_BOOKMARK:
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT: return true;
    // A code outside the range 0 to NUMBER_OF_SOFT_FUNCTIONS - 1 counts as one the unit cannot
    // run.
    default: return function < 0 || function >= NUMBER_OF_SOFT_FUNCTIONS;
    }
}
} // namespace IPCtlrLayerDataChannelRuleDetail

namespace IPCtlrLayerDataChannelRule
{
bool SoftSettingChannelsAreValid(const cSoftSetting &setting, const cSoftControlAssignmentHelpers *helpers,
                                 eRuleOf rule)
{
    const int function = setting.GetFunction();
    // This has to come before the switch: an excluded or out-of-range function has no case there
    // and would reach the default, which accepts it. An IP controller skips this test, so for it
    // such a function is valid.
    if (rule == RULE_OF_GPIO_UNIT && IPCtlrLayerDataChannelRuleDetail::NotForGPIOUnit(function))
        return false;
    // Both lambdas test the helper pointer first, so the cases below can ask about a strip without
    // checking it themselves.
    const auto visible = [helpers](const sChannelStripKey &key) {
        return helpers != nullptr && helpers->ChannelIsNotHidden(key);
    };
    const auto exists = [helpers](const sChannelStripKey &key) {
        return helpers != nullptr && helpers->ChannelExists(key);
    };
    switch (function)
    {
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_PAFL:
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
    {
        // The function code and the setting's class are separate facts. The pointer cast gives
        // null when they disagree, so the strip key is not read from an object that has none.
        const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&setting);
        return channel != nullptr && visible(channel->GetChannelStripKey());
    }
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
    {
        // A send has two ends, and a hidden source or a hidden destination alone is enough to
        // refuse it.
        const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&setting);
        return send != nullptr && visible(send->GetChannelStripKey()) && visible(send->GetDestination());
    }
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
    case SOFT_FUNCTION_SEND_ASSIGN_OFF:
    {
        const auto *toggle = dynamic_cast<const cSendToggleSoftSetting *>(&setting);
        return toggle != nullptr && visible(toggle->GetChannelStripKey()) && visible(toggle->GetDestination());
    }
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
    {
        const auto *channel = dynamic_cast<const cABCDSetChannelSoftSetting *>(&setting);
        if (channel == nullptr)
            return false;
        const sChannelStripKey input{INPUT_CHANNEL, channel->GetChannel()};
        // For an input that is configured but hidden, this gives true for a GPIO unit and false
        // for an IP controller.
        return rule == RULE_OF_GPIO_UNIT ? exists(input) : visible(input);
    }
    case SOFT_FUNCTION_ABCD_SET_RANGE:
    {
        const auto *range = dynamic_cast<const cABCDSetRangeSoftSetting *>(&setting);
        // The two ends are looked up by existence, so a hidden first or last channel is accepted
        // for both kinds of unit.
        return range != nullptr && exists(sChannelStripKey{INPUT_CHANNEL, range->GetFirstChannel()}) &&
               exists(sChannelStripKey{INPUT_CHANNEL, range->GetLastChannel()});
    }
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
    {
        const auto *dca = dynamic_cast<const cABCDSetForDCASoftSetting *>(&setting);
        return dca != nullptr && exists(sChannelStripKey{DCA_CHANNEL, dca->GetDCA()});
    }
    // A key of an unknown mode, input or AMM follows nothing: it makes no
    // control (a setting a peer sent that way is kept, not acted on).
    case SOFT_FUNCTION_AMM:
    {
        const auto *amm = dynamic_cast<const cAMMSoftSetting *>(&setting);
        // The AMM control class judges its own settings, and no strip is looked up, so the result
        // does not depend on the helpers.
        return amm != nullptr && cAMMSoftControl::SettingIsValid(*amm);
    }
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
    {
        const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(&setting);
        return processing != nullptr && visible(processing->GetChannelStripKey());
    }
    // Functions without a case name no strip to check here, so they are valid even without
    // helpers.
    default: return true;
    }
}
} // namespace IPCtlrLayerDataChannelRule
