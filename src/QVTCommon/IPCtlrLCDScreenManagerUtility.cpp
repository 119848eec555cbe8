/*
 * Turns a soft setting into what a key's screen shows: a short or long caption, a data text naming
 * what the key works, and a picture for its LED colour. Captions come from constant tables indexed
 * by the setting's function number, except for two functions whose caption depends on a mode held
 * in the setting's own class. Data texts are built by casting the setting to the class that holds
 * the wanted number or strip key, and a setting of another class gives an empty text. Nothing is
 * kept between calls.
 */
#include "QVTCommon/IPCtlrLCDScreenManagerUtility.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrUtility.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"

namespace IPCtlrLCDScreenManagerUtilityDetail
{
// The short and long texts are either both set or both null, because the lookup tests only mShort
// to decide whether a row has a caption.
struct sKeyTexts
{
    const char *mShort;
    const char *mLong;
};

// By function; null where a function has no key text.
constexpr sKeyTexts KEY_TEXTS[] = {
    {"", ""},                 // 0 unused
    {"On", "On"},             // 1
    {"Mute", "Mute"},         // 2
    {"Sel", "Sel"},           // 3
    {"Mix", "Mix"},           // 4
    {"PAFL", "PAFL"},         // 5
    {"P Cmb", "PL Combo"},    // 6
    {"+", "Level +"},         // 7
    {"-", "Level -"},         // 8
    {"SL +", "Send L +"},     // 9
    {"SL -", "Send L -"},     // 10
    {"Tlk A", "Talkback"},    // 11
    {"Tap T", "T Tempo"},     // 12
    {"Scene", "Scene"},       // 13
    {"MIDI", "MIDI"},         // 14
    {"P Clr", "PL Clear"},    // 15
    {"Go", "Go"},             // 16
    {nullptr, nullptr},       // 17 by scene control mode
    {"PSC", "PS Combo"},      // 18
    {"Layer", "Layer"},       // 19
    {"View", "View"},         // 20
    {"M Grp", "Mute Grp"},    // 21
    {"On", "MG On"},          // 22
    {nullptr, nullptr},       // 23
    {"AMM", "AMM"},           // 24
    {"OnOff", "F On-Off"},    // 25
    {"Start", "F Start"},     // 26
    {"LED", "LED"},           // 27
    {"PkRst", "Pk!Reset"},    // 28
    {"SndOn", "Send On"},     // 29
    {"SIP", "SIP"},           // 30
    {"TlkGp", "Talk Grp"},    // 31
    {nullptr, nullptr},       // 32
    {nullptr, nullptr},       // 33
    {nullptr, nullptr},       // 34
    {"SdOff", "Send Off"},    // 35
    {"ABCD", "ABCD All"},     // 36
    {"ABCD", "ABCD Chl"},     // 37
    {nullptr, nullptr},       // 38
    {nullptr, nullptr},       // 39
    {"ABCD", "ABCD Rng"},     // 40
    {"ABCD", "ABCD DCA"},     // 41
    {nullptr, nullptr},       // 42 by processing block
    {"VSC", "VSndChk"},       // 43
    {nullptr, nullptr},       // 44
    {"TlkAd", "Talk Add"},    // 45
};
// Rows are found by position, so a new function's row has to sit at its own number. The count
// follows the array: with rows 0 to 45 it is 46, and 46 is the first number refused.
constexpr int NUMBER_OF_KEY_TEXTS = int(sizeof(KEY_TEXTS) / sizeof(KEY_TEXTS[0]));

// Scene control modes 0 store, 1 new, 2 update, 3 next, 4 previous.
constexpr sKeyTexts SCENE_CONTROL_TEXTS[] = {
    {"Store", "Store"}, {"New", "New"}, {"Updt", "Update"}, {"Next", "Next"}, {"Prev", "Prev"}};
// Caption for a scene control setting whose mode is outside the table or whose class does not hold
// a mode.
constexpr sKeyTexts OTHER_SCENE_CONTROL = {"S Ctl", "S Ctrl"};

// Processing blocks from 1.
constexpr sKeyTexts PROCESSING_TEXTS[] = {
    {"PMIn", "PreModIn"}, {"LPFIn", "LPF In"},   {"HPFIn", "HPF In"}, {"GteIn", "Gate In"}, {"Ins A", "Ins A In"},
    {"Ins B", "Ins B In"}, {"CmpIn", "Comp In"},
    {"PEQIn", "PEQ In"}, // contract-literal: a key caption
    {"NEQIn", "NEQ In"}};
// Caption for a channel processing setting whose block is outside the table or can't be read.
constexpr sKeyTexts OTHER_PROCESSING = {"ChlPr", "Chl Proc"};

// Finds the caption pair for a setting. The result points into the constant tables, so the caller
// never frees it and it stays valid, but it is null when the function has no caption.
const sKeyTexts *KeyTexts(const cSoftSetting &setting, bool trace = true)
{
    const int function = int(setting.GetFunction());
    // The two functions with a caption per mode are handled before the general table, whose rows
    // for them are null and would end in the trace.
    if (function == SOFT_FUNCTION_SCENE_CONTROL)
    {
        const auto *control = dynamic_cast<const cSceneControlSoftSetting *>(&setting);
        // A setting of another class gives mode -1, which fails the range test and so takes the
        // general scene control caption.
        const int mode = control != nullptr ? int(control->GetMode()) : -1;
        // Mode 2 gives "Updt" and "Update"; mode 5 is past the end and gives "S Ctl" and "S Ctrl".
        return mode >= 0 && mode < int(sizeof(SCENE_CONTROL_TEXTS) / sizeof(SCENE_CONTROL_TEXTS[0]))
                   ? &SCENE_CONTROL_TEXTS[mode]
                   : &OTHER_SCENE_CONTROL;
    }
    if (function == SOFT_FUNCTION_CHANNEL_PROCESSING)
    {
        const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(&setting);
        const int block = processing != nullptr ? int(processing->GetMode()) : 0;
        // Blocks count from 1 while the array counts from 0: block 8 reads entry 7, "PEQIn". Block
        // 0, also used when the cast fails, and block 10 both give "ChlPr".
        return block >= 1 && block <= int(sizeof(PROCESSING_TEXTS) / sizeof(PROCESSING_TEXTS[0]))
                   ? &PROCESSING_TEXTS[block - 1]
                   : &OTHER_PROCESSING;
    }
    // The range is tested before the row is read. Function 0 has empty but non-null texts, so an
    // unused key passes here without a trace, while function 23 does not.
    if (function >= 0 && function < NUMBER_OF_KEY_TEXTS && KEY_TEXTS[function].mShort != nullptr)
        return &KEY_TEXTS[function];
    if (trace)
        TRACE("Unknown Soft Function Type");
    return nullptr;
}

// Gives the type and number of the strip a channel based setting names, or an empty text for a
// setting of another class.
QString StripLabel(const cSoftSetting &setting)
{
    const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&setting);
    return channel != nullptr ? cIPCtlrUtility::ChannelStripTypeAndNumberString(channel->GetChannelStripKey())
                              : QString();
}
} // namespace IPCtlrLCDScreenManagerUtilityDetail

using namespace IPCtlrLCDScreenManagerUtilityDetail;

QString cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(const cSoftSetting &setting)
{
    const sKeyTexts *texts = KeyTexts(setting);
    // A missing caption gives a null QString and an unused key an empty one; isEmpty() is true for
    // both, isNull() only for the first.
    return texts != nullptr ? QString::fromLatin1(texts->mShort) : QString();
}

QString cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(const cSoftSetting &setting)
{
    const sKeyTexts *texts = KeyTexts(setting);
    return texts != nullptr ? QString::fromLatin1(texts->mLong) : QString();
}

QString cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(const cSoftControl &control)
{
    return GetSoftFunctionDataText(control.GetSetting());
}

// Mute group and channel processing functions answer false here, although their data text is also
// a strip label; GetSoftFunctionDataText handles them itself. Adding a function to this list
// therefore also changes its data text.
bool cIPCtlrLCDScreenManagerUtility::IsChannelStripFunction(int function)
{
    switch (function)
    {
    case SOFT_FUNCTION_ON:
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_SEL:
    case SOFT_FUNCTION_MIX:
    case SOFT_FUNCTION_PAFL:
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
    case SOFT_FUNCTION_SEND_ASSIGN_OFF: return true;
    default: return false;
    }
}

QString cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(const cSoftSetting &setting)
{
    // A mute group's key shows its group's strip as well.
    const int function = int(setting.GetFunction());
    // Functions caught here never reach the switch below, so a case added there for one of them
    // would have no effect.
    if (IsChannelStripFunction(function) || function == SOFT_FUNCTION_MUTE_GROUP ||
        function == SOFT_FUNCTION_MUTE_GROUP_ON)
        return StripLabel(setting);
    switch (function)
    {
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
    {
        // The strip key is read through the processing class itself, not through StripLabel.
        const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(&setting);
        return processing != nullptr
                   ? cIPCtlrUtility::ChannelStripTypeAndNumberString(processing->GetChannelStripKey())
                   : QString();
    }
    case SOFT_FUNCTION_TAP_TEMPO:
    {
        const auto *tap = dynamic_cast<const cTapTempoSoftSetting *>(&setting);
        // FX unit 3 reads "FX 3".
        return tap != nullptr ? QStringLiteral("FX ") + QString::number(tap->GetFXUnit()) : QString();
    }
    case SOFT_FUNCTION_SCENE_RECALL:
    case SOFT_FUNCTION_SCENE_CONTROL:
    {
        // Only a recall key carries a scene number.
        const auto *recall = dynamic_cast<const cSceneRecallSoftSetting *>(&setting);
        return recall != nullptr ? QStringLiteral("No. ") + QString::number(recall->GetSceneNumber()) : QString();
    }
    case SOFT_FUNCTION_PAFL_CLEAR:
    {
        const auto *clear = dynamic_cast<const cPAFLClearSoftSetting *>(&setting);
        return clear != nullptr ? QStringLiteral("No. ") + QString::number(clear->GetPAFLNumber()) : QString();
    }
    case SOFT_FUNCTION_TALKBACK_GROUP:
    {
        const auto *talkback = dynamic_cast<const cTalkbackSoftSetting *>(&setting);
        return talkback != nullptr ? QStringLiteral("Grp ") + QString::number(talkback->GetGroup()) : QString();
    }
    case SOFT_FUNCTION_IP_CTLR_LAYER:
    {
        const auto *layer = dynamic_cast<const cIPCtlrLayerSoftSetting *>(&setting);
        // Layers are held from 0 and shown from 1, so layer 0 reads "1". The cast to int comes
        // first so that the addition and the number conversion work on a plain integer.
        return layer != nullptr ? QString::number(int(layer->GetLayer()) + 1) : QString();
    }
    case SOFT_FUNCTION_STATIC_OUTPUT:
        // Only off is told apart; every other colour reads "LEDOn".
        return setting.GetLEDColour() == RGB_LED_OFF ? QStringLiteral("LEDOff") : QStringLiteral("LEDOn");
    // These functions are traced as well as left empty, unlike those that fall to the default and
    // stay silent.
    case SOFT_FUNCTION_SPILLS:
    case SOFT_FUNCTION_AMM:
    case SOFT_FUNCTION_MCA_GLOBAL_ALLOW:
    case SOFT_FUNCTION_MCA_FORCE_ON_MIX:
    case SOFT_FUNCTION_MCA_CHANNEL_ON:
    case SOFT_FUNCTION_PAFL_SURFACE_NUMBER:
    case SOFT_FUNCTION_BOOKMARK:
    case SOFT_FUNCTION_USB_MEDIA_TRANSPORT:
        TRACE("Unknown Soft Function Type");
        return QString();
    default: break;
    }
    // Reached by functions without a case above. A number inside the known range simply has no
    // data text; a negative one or one past the last function is traced too.
    if (int(setting.GetFunction()) > SOFT_FUNCTION_TALKBACK_ADDITIVE_GROUPS || int(setting.GetFunction()) < 0)
        TRACE("Unknown Soft Function Type");
    return QString();
}

// Eight colours share five pictures, so a picture can't be turned back into its colour. The
// argument is a plain byte, so values outside the colour list can arrive and need the fallback at
// the end.
eLCDButtonImages cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(UBYTE colour)
{
    switch (colour)
    {
    case RGB_LED_OFF: return LCD_BUTTON_IMAGE_OFF;
    case RGB_LED_RED: return LCD_BUTTON_IMAGE_RED;
    case RGB_LED_GREEN:
    case RGB_LED_MAGENTA:
    case RGB_LED_CYAN:
    case RGB_LED_WHITE: return LCD_BUTTON_IMAGE_GREEN;
    case RGB_LED_YELLOW: return LCD_BUTTON_IMAGE_YELLOW;
    case RGB_LED_BLUE: return LCD_BUTTON_IMAGE_BLUE;
    default: break;
    }
    ERR_TRACE("Unknown eRGBLEDColours value");
    return LCD_BUTTON_IMAGE_OFF;
}
