/*
 * Turns a soft setting into the net object that works its key or its LED, choosing the control
 * class by the setting's dynamic type and, for channel-based settings, by its function as well.
 * FromSoftSetting checks the pointers, makes the object's name and hands over to FromNamedSetting.
 * That takes a short cut for settings of exactly the plain channel-based class and otherwise tries
 * one family after another, the first match deciding. A setting that no family claims ends in
 * UnusedControl, so its key still has an object. Nothing is remembered between calls: the choice
 * rests on the arguments alone.
 */
#include "QVTCommon/SoftControlFactory.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/ABCDSoftControls.h"
#include "QVTCommon/SoftControls/AMMSoftControl.h"
#include "QVTCommon/SoftControls/CustomMIDISoftControl.h"
#include "QVTCommon/SoftControls/FaderIndicatorSoftControl.h"
#include "QVTCommon/SoftControls/StaticLEDSoftControl.h"
#include "QVTCommon/SoftControls/TalkbackAssignSoftControl.h"
#include "QVTCommon/SoftControls/TapTempoSoftControl.h"
#include "QVTCommon/SoftSettings/CustomMIDISoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "QVTCommon/SoftControls/LevelSoftControl.h"
#include "QVTCommon/SoftControls/MuteSoftControl.h"
#include "QVTCommon/SoftControls/PAFLSoftControl.h"
#include "QVTCommon/SoftControls/SendToggleSoftControl.h"
#include "QVTCommon/SoftControls/SoloInPlaceSoftControl.h"
#include "QVTCommon/SoftControls/TalkbackSoftControls.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftControls/ChannelProcessingSoftControl.h"
#include "QVTCommon/SoftControls/SceneRecallSoftControl.h"
#include "QVTCommon/SoftControls/VirtualSoundCheckSoftControl.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <typeinfo>

namespace SoftControlFactoryDetail
{
// An unassigned key gets its unused control quietly. Any other function
// that comes here has no control in this table: one only another owner's
// factory builds (the surface's own keys, the IP controllers' layers and
// views), a value no function has, or a setting not of its function's
// family. Its key stays unused, traced; only a value no function has is a
// fault of whatever stored it, the others are settings a key of another
// owner would act on.
tNetObjectPtr<cSoftControl> UnusedControl(const cSoftSetting &setting, const char *name, UWORD index, bool ledRole,
                                          cSoftLEDCallback *callback)
{
    // Taken as an int so that both ends of the range can be tested: a stored value below 0, or
    // from NUMBER_OF_SOFT_FUNCTIONS up, counts as no function at all.
    const int function = int(setting.GetFunction());
    if (function < 0 || function >= NUMBER_OF_SOFT_FUNCTIONS)
        ERR_TRACE("Unhandled soft funtion: %d", function);
    else if (function != SOFT_FUNCTION_UNUSED)
        NOTIF_TRACE("Unhandled soft funtion: %d", function);
    // Reached after either trace as well: a function without a control costs the key its action,
    // not its object, which still carries the name and index the caller asked for.
    return MakeNetObject<cUnusedSoftControl>(name, setting, index, ledRole, callback);
}

// What the table below gives a setting of exactly the plain channel-based
// class, without asking for each family it is not.
tNetObjectPtr<cSoftControl> FromPlainChannelSetting(const cChannelBasedSoftSetting &strip, const char *name,
                                                    UWORD index, bool ledRole, cSoftLEDCallback *callback,
                                                    cSoftControlAssignmentHelpers *helpers)
{
    // Must agree with the channel-based branches in FromNamedSetting. A setting of a class derived
    // from the plain one never comes here but is judged by those branches, so a function added
    // only to this switch would work for the plain class and leave a derived setting unused.
    switch (strip.GetFunction())
    {
    // Mutes, ons and their group forms share one class, which is handed the whole setting and can
    // read from its function which of the four it serves.
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
        return MakeNetObject<cMuteSoftControl>(name, strip, index, ledRole, callback, helpers);
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
        return MakeNetObject<cTalkbackAssignSoftControl>(name, strip, index, ledRole, callback, helpers);
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
        return MakeNetObject<cFaderIndicatorSoftControl>(name, strip, index, ledRole, callback, helpers);
    // Built without the helpers, as it is at the end of FromNamedSetting, where the same function
    // is accepted from a setting of any class.
    case SOFT_FUNCTION_STATIC_OUTPUT:
        return MakeNetObject<cStaticLEDSoftControl>(name, strip, index, ledRole, callback);
    // This answer is final, as the caller does not go on to the family casts. A derived factory
    // with a control of its own for such a function must therefore take the setting before it
    // calls FromNamedSetting.
    default:
        return UnusedControl(strip, name, index, ledRole, callback);
    }
}
} // namespace SoftControlFactoryDetail

// Compares the dynamic type for equality, so a class derived from the plain one gives null here
// although a cast to the plain class would succeed. Without that strictness a derived setting
// would go to the plain table and never meet its own family's cast. The result points at the
// caller's setting and lives no longer than it.
const cChannelBasedSoftSetting *cSoftControlFactoryBase::AsPlainChannelSetting(const cSoftSetting &setting)
{
    // cChannelBasedSoftSetting derives from cSoftSetting alone, so for an
    // object of exactly that class every other family's cast fails.
    return typeid(setting) == typeid(cChannelBasedSoftSetting) ? static_cast<const cChannelBasedSoftSetting *>(&setting)
                                                                : nullptr;
}

// Tests the setting first, so when both pointers are null only the setting is traced. The callback
// is not looked at here: a null one is passed on to the control as it is.
bool cSoftControlFactoryBase::CanBuild(const cSoftSetting *setting, const cSoftControlAssignmentHelpers *helpers)
{
    if (setting == nullptr)
    {
        ERR_TRACE("SoftSetting cannot be NULL");
        return false;
    }
    if (helpers == nullptr)
    {
        ERR_TRACE("SoftControlAssignmentHelpers cannot be NULL");
        return false;
    }
    return true;
}

tNetObjectPtr<cSoftControl> cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting *setting, UWORD index,
                                                                     bool ledRole, cSoftLEDCallback *callback,
                                                                     const char *prefix,
                                                                     cSoftControlAssignmentHelpers *helpers) const
{
    // Has to come before the name is made, because the setting's function is part of what MakeName
    // is given and a null setting would be dereferenced there.
    if (!CanBuild(setting, helpers))
        return nullptr;
    // The buffer belongs to this call, so the name pointer handed down is good only until the
    // return.
    char name[cSoftControl::NAME_SIZE];
    cSoftControl::MakeName(name, prefix, ledRole, index, setting->GetFunction());
    return FromNamedSetting(*setting, name, index, ledRole, callback, helpers);
}

// The order of the tests is part of the result: where one setting class derives from another, the
// derived one must be asked for first, or its settings would be built as the base's control. A new
// family therefore belongs above any base class it has in this chain. The setting comes as a
// reference, so null must have been ruled out by the caller.
tNetObjectPtr<cSoftControl> cSoftControlFactoryBase::FromNamedSetting(const cSoftSetting &settingRef,
                                                                      const char *name, UWORD index, bool ledRole,
                                                                      cSoftLEDCallback *callback,
                                                                      cSoftControlAssignmentHelpers *helpers)
{
    // Spares the most common settings the whole chain of casts: a plain setting with
    // SOFT_FUNCTION_MUTE reaches cMuteSoftControl after one type comparison and one switch.
    if (const cChannelBasedSoftSetting *plain = AsPlainChannelSetting(settingRef))
        return SoftControlFactoryDetail::FromPlainChannelSetting(*plain, name, index, ledRole, callback, helpers);
    // A pointer from here on, since a dynamic_cast to a pointer gives null on a mismatch, where
    // one to a reference would throw.
    const cSoftSetting *setting = &settingRef;
    // Scene recall, channel processing and virtual sound check keys.
    if (const auto *scene = dynamic_cast<const cSceneRecallSoftSetting *>(setting))
        return MakeNetObject<cSceneRecallSoftControl>(name, *scene, index, ledRole, callback, helpers, UBYTE(0));
    if (const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(setting))
        return MakeNetObject<cChannelProcessingSoftControl>(name, *processing, index, ledRole, callback, helpers);
    if (const auto *check = dynamic_cast<const cVirtualSoundCheckSoftSetting *>(setting))
        return MakeNetObject<cVirtualSoundCheckSoftControl>(name, *check, index, ledRole, callback, helpers);
    // Channel keys: mute and on, PAFL and PAFL clear, level and send level
    // (the derived settings before the plain channel-based one).
    if (const auto *pafl = dynamic_cast<const cPAFLSoftSetting *>(setting))
        return MakeNetObject<cPAFLSoftControl>(name, *pafl, index, ledRole, callback, helpers);
    if (const auto *clear = dynamic_cast<const cPAFLClearSoftSetting *>(setting))
        return MakeNetObject<cPAFLClearSoftControl>(name, *clear, index, ledRole, callback, helpers);
    // Two families share cLevelSoftControl. Each setting is passed as the type it was cast to, so
    // the control's constructor sees a send level as a send level and not as a plain level.
    if (const auto *sendLevel = dynamic_cast<const cSendLevelSoftSetting *>(setting))
        return MakeNetObject<cLevelSoftControl>(name, *sendLevel, index, ledRole, callback, helpers);
    if (const auto *level = dynamic_cast<const cLevelSoftSetting *>(setting))
        return MakeNetObject<cLevelSoftControl>(name, *level, index, ledRole, callback, helpers);
    // Send, solo-in-place and talkback keys.
    if (const auto *send = dynamic_cast<const cSendToggleSoftSetting *>(setting))
        return MakeNetObject<cSendToggleSoftControl>(name, *send, index, ledRole, callback, helpers);
    // Only a class derived from the plain one can match here, since the plain class itself
    // returned at the top. Other functions drop out of the block and go on down the chain: one
    // with SOFT_FUNCTION_TALKBACK_ASSIGN, if no family in between claims it, is caught by the
    // second channel-based block.
    if (const auto *strip = dynamic_cast<const cChannelBasedSoftSetting *>(setting))
    {
        const int function = strip->GetFunction();
        if (function == SOFT_FUNCTION_ON || function == SOFT_FUNCTION_MUTE || function == SOFT_FUNCTION_MUTE_GROUP ||
            function == SOFT_FUNCTION_MUTE_GROUP_ON)
            return MakeNetObject<cMuteSoftControl>(name, *strip, index, ledRole, callback, helpers);
    }
    if (const auto *sip = dynamic_cast<const cSoloInPlaceSoftSetting *>(setting))
        return MakeNetObject<cSoloInPlaceSoftControl>(name, *sip, index, ledRole, callback, helpers);
    if (const auto *talkback = dynamic_cast<const cTalkbackSoftSetting *>(setting))
        return MakeNetObject<cTalkbackGroupSoftControl>(name, *talkback, index, ledRole, callback, helpers);
    if (const auto *additive = dynamic_cast<const cTalkbackAdditiveSoftSetting *>(setting))
        return MakeNetObject<cTalkbackAdditiveGroupsSoftControl>(name, *additive, index, ledRole, callback, helpers);
    // Active input source (A-D) keys.
    if (const auto *all = dynamic_cast<const cABCDSetAllActiveSoftSetting *>(setting))
        return MakeNetObject<cABCDSetAllActiveSoftControl>(name, *all, index, ledRole, callback, helpers);
    if (const auto *channel = dynamic_cast<const cABCDSetChannelSoftSetting *>(setting))
        return MakeNetObject<cABCDSetChannelSoftControl>(name, *channel, index, ledRole, callback, helpers);
    if (const auto *range = dynamic_cast<const cABCDSetRangeSoftSetting *>(setting))
        return MakeNetObject<cABCDSetRangeSoftControl>(name, *range, index, ledRole, callback, helpers);
    if (const auto *dca = dynamic_cast<const cABCDSetForDCASoftSetting *>(setting))
        return MakeNetObject<cABCDSetForDCASoftControl>(name, *dca, index, ledRole, callback, helpers);
    // Automatic mic mixer, custom MIDI, tap tempo, talkback assign, fader
    // indicator and static output keys.
    if (const auto *amm = dynamic_cast<const cAMMSoftSetting *>(setting))
        return MakeNetObject<cAMMSoftControl>(name, *amm, index, ledRole, callback, helpers);
    if (const auto *midi = dynamic_cast<const cCustomMIDISoftSetting *>(setting))
        return MakeNetObject<cCustomMIDISoftControl>(name, *midi, index, ledRole, callback, helpers);
    if (const auto *tap = dynamic_cast<const cTapTempoSoftSetting *>(setting))
        return MakeNetObject<cTapTempoSoftControl>(name, *tap, index, ledRole, callback, helpers);
    // Stands after the A-D, automatic mixer, MIDI and tap tempo families, so a setting of one of
    // those gets its own control even if its class is channel-based and its function is one of
    // these.
    if (const auto *strip = dynamic_cast<const cChannelBasedSoftSetting *>(setting))
    {
        const int function = strip->GetFunction();
        if (function == SOFT_FUNCTION_TALKBACK_ASSIGN)
            return MakeNetObject<cTalkbackAssignSoftControl>(name, *strip, index, ledRole, callback, helpers);
        if (function == SOFT_FUNCTION_FADER_ON_OFF || function == SOFT_FUNCTION_FADER_START)
            return MakeNetObject<cFaderIndicatorSoftControl>(name, *strip, index, ledRole, callback, helpers);
    }
    // Goes by the function alone, with no cast, so a static output may be stored in a setting of
    // any class that has come this far.
    if (setting->GetFunction() == SOFT_FUNCTION_STATIC_OUTPUT)
        return MakeNetObject<cStaticLEDSoftControl>(name, *setting, index, ledRole, callback);
    // A known function can end here too when its setting has the wrong class: one that says
    // SOFT_FUNCTION_MUTE but is not channel-based fails both strip casts and becomes an unused
    // control.
    return SoftControlFactoryDetail::UnusedControl(*setting, name, index, ledRole, callback);
}
