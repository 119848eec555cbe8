// The two short lines a picture's control shows for its setting.
#include "TouchScreen/Forms/Setup/IPController/IPCtlrAdvancedSetupWidget.h"

#include "Constants/SoftKeyNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrLCDScreenManagerUtility.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"

namespace IPCtlrAdvancedSetupWidgetTextDetail
{
// The first mute group's DCA strip number.
constexpr UBYTE FIRST_MUTE_GROUP_STRIP = 24;

// A checked downcast: the result is null when the setting is of another class or is itself null,
// so the callers test the pointer and show an empty line rather than read a wrong object.
template <class T> const T *As(const cSoftSetting *setting)
{
    return dynamic_cast<const T *>(setting);
}

// These are free functions with no tr of their own, so the text is looked up in the widget class's
// translation context. A text with no translation comes back unchanged.
QString Tr(const char *text)
{
    return cIPCtlrAdvancedSetupWidget::tr(text);
}

// A function the picture has no words for gives an empty line. One the
// system knows is an ordinary setting (a GPIO input may hold a function only
// the surface runs), so it is traced without an error; a number past the
// functions is not.
QString Unlabelled(eSoftFunction function, bool secondLine)
{
    // Compared as int, so a negative or too large number fails the test whatever the enum's
    // underlying type. After that, secondLine merely picks the wording: the second line's message
    // has a colon after "function", which tells in the log which line asked.
    const bool known = int(function) >= 0 && int(function) < NUMBER_OF_SOFT_FUNCTIONS;
    if (known && secondLine)
        TRACE("Invalid soft setting function: %d", int(function));
    else if (known)
        TRACE("Invalid soft setting function %d", int(function));
    else if (secondLine)
        ERR_TRACE("Invalid soft setting function: %d", int(function));
    else
        ERR_TRACE("Invalid soft setting function %d", int(function));
    return QString();
}

// The first line depends on the function alone; KeyLine2 adds what tells two such keys apart.
// Scene recall, go and control all read "Scene" here, and their second line is then the scene
// number, "Go" or the select mode.
QString KeyLine1(eSoftFunction function)
{
    switch (function)
    {
    // Listed by name so that they give an empty line without the trace the default case would
    // write on every refresh.
    case SOFT_FUNCTION_UNUSED:
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE: return QString();
    case SOFT_FUNCTION_ON: return Tr("On");
    case SOFT_FUNCTION_MUTE: return Tr("Mute");
    case SOFT_FUNCTION_SEL: return Tr("Sel");
    case SOFT_FUNCTION_MIX: return Tr("Mix");
    case SOFT_FUNCTION_PAFL: return Tr("PAFL");
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_UP: return Tr("Level +");
    case SOFT_FUNCTION_LEVEL_DOWN:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN: return Tr("Level -");
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    case SOFT_FUNCTION_TALKBACK_GROUP: return Tr("Talk");
    case SOFT_FUNCTION_TAP_TEMPO: return Tr("T. Tempo");
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_GO:
    case SOFT_FUNCTION_SCENE_CONTROL: return Tr("Scene");
    case SOFT_FUNCTION_CUSTOM_MIDI: return Tr("MIDI");
    case SOFT_FUNCTION_PAFL_CLEAR: return Tr("PAFL Clr");
    case SOFT_FUNCTION_IP_CTLR_LAYER: return Tr("Layer");
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW: return Tr("View");
    case SOFT_FUNCTION_MUTE_GROUP: return Tr("Mute Grp");
    case SOFT_FUNCTION_MUTE_GROUP_ON: return Tr("MG On");
    case SOFT_FUNCTION_AMM: return Tr("AMM");
    case SOFT_FUNCTION_FADER_ON_OFF: return Tr("Fd OnOff");
    case SOFT_FUNCTION_FADER_START: return Tr("Fd Start");
    case SOFT_FUNCTION_STATIC_OUTPUT: return Tr("Static Out");
    case SOFT_FUNCTION_PEAK_HOLD_RESET: return Tr("Pk! Reset");
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF: return Tr("Send On");
    case SOFT_FUNCTION_SOLO_IN_PLACE: return Tr("SIP On");
    case SOFT_FUNCTION_SEND_ASSIGN_OFF: return Tr("Send Off");
    case SOFT_FUNCTION_ABCD_SET_ALL: return Tr("ABCD All");
    case SOFT_FUNCTION_ABCD_SET_CHANNEL: return Tr("ABCD Chl");
    case SOFT_FUNCTION_ABCD_SET_RANGE: return Tr("ABCD Rng");
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA: return Tr("ABCD DCA");
    case SOFT_FUNCTION_CHANNEL_PROCESSING: return Tr("Chl Proc");
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK: return Tr("VSndChk");
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: return Tr("Talk Add");
    default: return Unlabelled(function, false);
    }
}

QString SceneSelectLine(UBYTE mode)
{
    // A mode is an index into this table, so the order of the words is part of the code: mode 3
    // reads "Next". The mode is unsigned, which leaves the upper bound as the one check needed; a
    // new word needs the 5 below raised with it.
    static const char *const MODES[] = {"Store", "New", "Update", "Next", "Prev"};
    if (mode < 5)
        return Tr(MODES[mode]);
    ERR_TRACE("Invalid eSceneSelectMode type");
    return QString();
}

QString ProcessingLine(UBYTE mode)
{
    // Modes count from 1 here, so mode 4 takes entry 3, "Gate In". Mode 0 and modes above 9 fall
    // back to the general "Chl Proc", the same words as the first line, without a trace.
    static const char *const MODES[] = {"PreModIn", "LPF In", "HPF In", "Gate In", "Ins A In",
                                        "Ins B In", "Comp In", "PEQ In", "NEQ In"}; // contract-literal: the line the user reads
    return mode >= 1 && mode <= 9 ? Tr(MODES[mode - 1]) : Tr("Chl Proc");
}

QString VirtualSoundCheckLine(UBYTE mode)
{
    // Modes count from 0: 0 is "Off", 1 "Record" and 2 "On". A mode of 3 or more gives an empty
    // line and no trace.
    static const char *const MODES[] = {"Off", "Record", "On"};
    return mode < 3 ? Tr(MODES[mode]) : QString();
}

// The second line of a key that works on a strip: the strip's short name, or an empty line when
// the setting's class holds no strip key.
QString ChannelLine(const cSoftSetting *setting)
{
    const auto *channel = As<cChannelBasedSoftSetting>(setting);
    return channel != nullptr ? cIPCtlrAdvancedSetupWidget::ChannelName(channel->GetChannelStripKey()) : QString();
}

QString KeyLine2(const cSoftSetting *setting)
{
    // The setting is read without a null test; BuildSwitchDescriptionText2 makes that test before
    // it calls.
    const eSoftFunction function = setting->GetFunction();
    // A mute group's key shows its group's number instead.
    if (cIPCtlrLCDScreenManagerUtility::IsChannelStripFunction(int(function)))
        return ChannelLine(setting);
    // Functions such as SOFT_FUNCTION_ON and SOFT_FUNCTION_MUTE have no case below. They count on
    // the strip test above to claim them; one it does not claim ends in the default and is traced
    // as having no words.
    switch (function)
    {
    case SOFT_FUNCTION_TAP_TEMPO:
    {
        // A global tap tempo belongs to no single FX unit and shows nothing; otherwise the unit
        // counts from 0 and is shown from 1, so unit 0 reads "FX: 1".
        const auto *tap = As<cTapTempoSoftSetting>(setting);
        return tap != nullptr && !tap->GetGlobal() ? Tr("FX: ") + QString::number(tap->GetFXUnit() + 1) : QString();
    }
    case SOFT_FUNCTION_SCENE_RECALL:
    {
        // Scene numbers are held from 0 and shown from 1: scene 41 reads "42".
        const auto *recall = As<cSceneRecallSoftSetting>(setting);
        return recall != nullptr ? QString::number(recall->GetSceneNumber() + 1) : QString();
    }
    case SOFT_FUNCTION_SCENE_GO: return Tr("Go");
    case SOFT_FUNCTION_SCENE_CONTROL:
    {
        const auto *control = As<cSceneControlSoftSetting>(setting);
        return control != nullptr ? SceneSelectLine(control->GetMode()) : QString();
    }
    case SOFT_FUNCTION_IP_CTLR_LAYER:
    {
        const auto *layer = As<cIPCtlrLayerSoftSetting>(setting);
        return layer != nullptr ? QString::number(layer->GetLayer() + 1) : QString();
    }
    case SOFT_FUNCTION_MUTE_GROUP:
    case SOFT_FUNCTION_MUTE_GROUP_ON:
    {
        // Mute groups are DCA strips from 24 on, so subtracting 23 numbers them from 1: strip 24
        // is group 1 and strip 26 is group 3.
        const auto *group = As<cChannelBasedSoftSetting>(setting);
        return group != nullptr ? QString::number(int(group->GetChannelStripKey().mChannelStripNumber) -
                                                  int(FIRST_MUTE_GROUP_STRIP - 1))
                                : QString();
    }
    case SOFT_FUNCTION_AMM:
    {
        // The mode decides which number counts: 1 shows the input and 0 the AMM itself, each
        // raised by one. Another mode gives an empty line.
        const auto *amm = As<cAMMSoftSetting>(setting);
        if (amm == nullptr)
            return QString();
        if (amm->GetMode() == 1)
            return Tr("In %1").arg(amm->GetInputNumber() + 1);
        if (amm->GetMode() == 0)
            return Tr("AMM %1").arg(amm->GetAMMNumber() + 1);
        return QString();
    }
    // There is no cast here: the state is read from the LED colour that the base setting carries,
    // and a colour other than off counts as active.
    case SOFT_FUNCTION_STATIC_OUTPUT: return setting->GetLEDColour() != RGB_LED_OFF ? Tr("Active") : Tr("Inactive");
    case SOFT_FUNCTION_TALKBACK_GROUP:
    {
        const auto *talkback = As<cTalkbackSoftSetting>(setting);
        return talkback != nullptr ? Tr("Group %1").arg(talkback->GetGroup() + 1) : QString();
    }
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
    {
        const auto *processing = As<cChannelProcessingSoftSetting>(setting);
        return processing != nullptr ? ProcessingLine(processing->GetMode()) : QString();
    }
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK:
    {
        const auto *check = As<cVirtualSoundCheckSoftSetting>(setting);
        return check != nullptr ? VirtualSoundCheckLine(check->GetMode()) : QString();
    }
    // Known functions with nothing to add on a second line. Without these cases they would fall to
    // the default and be traced.
    case SOFT_FUNCTION_UNUSED:
    case SOFT_FUNCTION_PAFL_COMBO:
    case SOFT_FUNCTION_CUSTOM_MIDI:
    case SOFT_FUNCTION_PAFL_CLEAR:
    case SOFT_FUNCTION_PAFL_COMBO_SCENE:
    case SOFT_FUNCTION_IP_CTLR_LCD_VIEW:
    case SOFT_FUNCTION_PEAK_HOLD_RESET:
    case SOFT_FUNCTION_SOLO_IN_PLACE:
    case SOFT_FUNCTION_ABCD_SET_ALL:
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
    case SOFT_FUNCTION_ABCD_SET_RANGE:
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
    case SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS: return QString();
    default: return Unlabelled(function, true);
    }
}
} // namespace IPCtlrAdvancedSetupWidgetTextDetail

// Strip numbers are held from 0 and shown from 1. DCA strip 23 is still a DCA and ends in "24",
// while strip 24 becomes "Mute Grp 1", so the mute group test has to come before the general name.
QString cIPCtlrAdvancedSetupWidget::ChannelName(const sChannelStripKey &key)
{
    using namespace IPCtlrAdvancedSetupWidgetTextDetail;
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripNumber >= FIRST_MUTE_GROUP_STRIP)
        return Tr("Mute Grp ") + QString::number(int(key.mChannelStripNumber) - int(FIRST_MUTE_GROUP_STRIP - 1));
    // Wedges and IEMs carry no number, so two wedge strips read the same.
    if (key.mChannelStripType == MONO_WEDGE_CHANNEL)
        return Tr("Wedge");
    if (key.mChannelStripType == STEREO_IEM_CHANNEL)
        return Tr("St IEM");
    return cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true) + QLatin1Char(' ') +
           QString::number(key.mChannelStripNumber + 1);
}

QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText1(const cSoftSetting *setting)
{
    return setting != nullptr ? IPCtlrAdvancedSetupWidgetTextDetail::KeyLine1(setting->GetFunction()) : QString();
}

QString cIPCtlrAdvancedSetupWidget::BuildSwitchDescriptionText2(const cSoftSetting *setting)
{
    return setting != nullptr ? IPCtlrAdvancedSetupWidgetTextDetail::KeyLine2(setting) : QString();
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText1(const cIPCtlrContinuousControllerSetting *setting)
{
    using namespace IPCtlrAdvancedSetupWidgetTextDetail;
    if (setting == nullptr)
        return QString();
    const int function = int(setting->GetFunction());
    // An unused controller is an ordinary state, so it leaves before the error trace at the end.
    if (function == IPCTLR_CC_UNUSED)
        return QString();
    // A range test that leans on the order of the enum: a function placed between these two is
    // labelled with its first key's strip, so it must have one.
    if (function >= IPCTLR_CC_INPUT_LEVEL && function <= IPCTLR_CC_GAIN)
    {
        const sChannelStripKey &key = setting->GetFirstKey();
        return cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true) + QLatin1Char(' ') +
               QString::number(key.mChannelStripNumber + 1);
    }
    if (function == IPCTLR_CC_SOURCE_SELECTOR_LEVEL || function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE)
        return Tr("SS %1").arg(setting->GetSourceSelectorNumber() + 1);
    if (function == IPCTLR_CC_SCENE_SELECT)
        return Tr("Scene");
    ERR_TRACE("Invalid CC function: %d", function);
    return QString();
}

QString cIPCtlrAdvancedSetupWidget::BuildCCDescriptionText2(const cIPCtlrContinuousControllerSetting *setting)
{
    using namespace IPCtlrAdvancedSetupWidgetTextDetail;
    if (setting == nullptr)
        return QString();
    // Kept as an int because the tests below compare ranges, and a value outside the enum has to
    // reach the trace.
    const int function = int(setting->GetFunction());
    // Pan and gain are tested before the wide range below, which would otherwise blank those that
    // lie inside it. The leading space belongs to the text and to its translation key.
    if (function >= IPCTLR_CC_PAN && function <= IPCTLR_CC_MATRIX_SEND_PAN)
        return Tr(" Pan");
    if (function == IPCTLR_CC_GAIN)
        return Tr(" Gain");
    // The remaining known functions have no second line; a number outside this span is an error
    // and is traced.
    if (function >= IPCTLR_CC_UNUSED && function <= IPCTLR_CC_LAST_FUNCTION)
        return QString();
    ERR_TRACE("Invalid CC function: %d", function);
    return QString();
}
