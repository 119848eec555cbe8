// The channel rule of a key or LED soft setting on an IP controller or a
// GPIO unit: whether the strips the setting works on are there for the
// user ("visible": the strip exists and is not hidden; "exists": the strip
// is in the configuration), by the setting's function. A setting whose
// class does not carry the fields its function needs (a damaged record)
// has no channels to use.
//
// A GPIO unit takes the same rule with three differences: the functions a
// GPIO unit cannot run (layer change, LCD view, spills, the MCA keys, PAFL
// surface number, bookmark, USB transport) and functions beyond the known
// ones are never valid, and ABCD Set Channel needs its input to exist
// rather than to be visible.
#pragma once

class cSoftControlAssignmentHelpers;
class cSoftSetting;

namespace IPCtlrLayerDataChannelRule
{
enum eRuleOf
{
    RULE_OF_IP_CONTROLLER,
    RULE_OF_GPIO_UNIT
};

// Without a helper no strip is there: a setting that needs one is not valid.
bool SoftSettingChannelsAreValid(const cSoftSetting &setting, const cSoftControlAssignmentHelpers *helpers,
                                 eRuleOf rule);
} // namespace IPCtlrLayerDataChannelRule
