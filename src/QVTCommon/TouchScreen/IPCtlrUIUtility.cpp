/*
 * Turns a function and the strip keys it applies to into controller settings, and answers whether
 * the channels named by a setting exist at present. The forms without a configuration argument
 * take a snapshot through CurrentConfiguration and pass it to the explicit forms, which hold the
 * rules. The visibility tests for both kinds of setting come down to ChannelIsVisible, one strip
 * key at a time. For a rotary, GetChannelLevelFunctionType yields a level function that
 * GetCCShiftFunctionType can take to find the matching shift function. Combinations that make no
 * sense give an unused setting or function instead of an error.
 */
#include "QVTCommon/TouchScreen/IPCtlrUIUtility.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace IPCtlrUIUtilityDetail
{
// Null stands for "no such channel": no channel list, no strip type, or whatever GetChannel does
// not find. Both callers turn it into an unused result.
const cChannel *UIChannel(const sChannelStripKey &key, const sIPCtlrUIConfiguration &configuration)
{
    if (configuration.mChannels == nullptr || key.mChannelStripType == NO_CHANNEL_STRIP)
        return nullptr;
    return configuration.mChannels->GetChannel(key.mChannelStripType, key.mChannelStripNumber, configuration.mMixer);
}

// The key's type is widened to SLONG to match the list's elements. An empty list matches nothing.
bool IsType(const sChannelStripKey &key, std::initializer_list<SLONG> types)
{
    for (SLONG type : types)
        if (SLONG(key.mChannelStripType) == type)
            return true;
    return false;
}

// Allocates a new object on each call because the caller of CreateSoftSetting owns the result; a
// shared instance could be deleted more than once.
cSoftSetting *Unused()
{
    return new cUnusedSoftSetting(RGB_LED_OFF);
}
} // namespace IPCtlrUIUtilityDetail

sIPCtlrUIConfiguration cIPCtlrUIUtility::CurrentConfiguration()
{
    sIPCtlrUIConfiguration configuration;
    // Without a discovery object the mixer and input parts keep their default values, but the
    // channel list is still filled in below.
    if (const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject())
    {
        configuration.mMixer = rack->GetMixerConfiguration();
        const auto &pairs = rack->GetInputConfiguration();
        // Bounded by both the pair constant and the size of the source, so a shorter source leaves
        // the remaining pairs at their defaults.
        for (int pair = 0; pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS && pair < int(pairs.size()); ++pair)
            configuration.mInput.mStereo[pair] = pairs[size_t(pair)];
    }
    configuration.mChannels = cUIManagerHolder::Instance()->GetChannelManager();
    return configuration;
}

cSoftSetting *cIPCtlrUIUtility::CreateSoftSetting(eSoftFunction function, const sChannelStripKey &channel,
                                                  const sChannelStripKey &mix, UBYTE paflNumber)
{
    return CreateSoftSetting(function, channel, mix, paflNumber, CurrentConfiguration());
}

cSoftSetting *cIPCtlrUIUtility::CreateSoftSetting(eSoftFunction function, const sChannelStripKey &channel,
                                                  const sChannelStripKey &mix, UBYTE paflNumber,
                                                  const sIPCtlrUIConfiguration &configuration)
{
    using namespace IPCtlrUIUtilityDetail;
    // Tested ahead of the switch, so it also covers functions that make no use of the channel:
    // solo in place without a channel strip becomes an unused setting.
    if (channel.mChannelStripType == NO_CHANNEL_STRIP)
        return Unused();
    switch (function)
    {
    case SOFT_FUNCTION_UNUSED:
        return Unused();
    case SOFT_FUNCTION_MUTE:
    case SOFT_FUNCTION_FADER_ON_OFF:
    case SOFT_FUNCTION_FADER_START:
        return new cChannelBasedSoftSetting(function, channel, RGB_LED_RED);
    case SOFT_FUNCTION_SEL:
        return new cChannelBasedSoftSetting(function, channel, RGB_LED_GREEN);
    case SOFT_FUNCTION_MIX:
        return new cChannelBasedSoftSetting(function, channel, RGB_LED_BLUE);
    case SOFT_FUNCTION_PAFL:
        // Wedge and IEM strips get no PAFL key, whatever paflNumber is.
        if (IsType(channel, {MONO_WEDGE_CHANNEL, STEREO_IEM_CHANNEL}))
            return Unused();
        return new cPAFLSoftSetting(channel, paflNumber, false, RGB_LED_YELLOW);
    case SOFT_FUNCTION_LEVEL_UP:
    case SOFT_FUNCTION_LEVEL_DOWN:
        return new cLevelSoftSetting(function, channel, LEVEL_KEY_MINIMUM, LEVEL_KEY_MAXIMUM, RGB_LED_GREEN);
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
        // A send level needs a real destination. No mix and the main mix are both refused here,
        // unlike in the send assign case below, where a missing mix means main.
        if (IsType(mix, {NO_CHANNEL_STRIP, MAIN_CHANNEL}))
            return Unused();
        return new cSendLevelSoftSetting(function, channel, mix, LEVEL_KEY_MINIMUM, LEVEL_KEY_MAXIMUM, RGB_LED_GREEN);
    case SOFT_FUNCTION_TALKBACK_ASSIGN:
    {
        // Talkback is the one function here that consults the UI channel list, so a configuration
        // with null mChannels gives an unused setting. FX sends, wedges and IEMs are refused even
        // when the channel reports itself as a mix output.
        const cChannel *ui = UIChannel(channel, configuration);
        if (ui == nullptr || !ui->IsMixOutput() ||
            IsType(channel, {MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL, MONO_WEDGE_CHANNEL, STEREO_IEM_CHANNEL}))
            return Unused();
        return new cChannelBasedSoftSetting(function, channel, RGB_LED_GREEN);
    }
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
        // A missing mix is replaced by main strip 0, so an input dropped without a mix gets a key
        // that toggles its assignment to main. Any other mix is passed on as it is.
        return new cSendToggleSoftSetting(function, channel,
                                          mix.mChannelStripType == NO_CHANNEL_STRIP
                                              ? sChannelStripKey{MAIN_CHANNEL, 0}
                                              : mix,
                                          RGB_LED_BLUE);
    case SOFT_FUNCTION_SOLO_IN_PLACE:
        return new cSoloInPlaceSoftSetting(RGB_LED_CYAN);
    // The four ABCD settings start from fixed arguments. The dropped channel only has to pass the
    // strip check at the top; its number does not reach them.
    case SOFT_FUNCTION_ABCD_SET_ALL:
        return new cABCDSetAllActiveSoftSetting(1, RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
        return new cABCDSetChannelSoftSetting(0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_RANGE:
        return new cABCDSetRangeSoftSetting(0, 0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
        return new cABCDSetForDCASoftSetting(0, 0, RGB_LED_GREEN);
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
        return new cChannelProcessingSoftSetting(0, channel, RGB_LED_GREEN);
    case SOFT_FUNCTION_VIRTUAL_SOUND_CHECK:
        return new cVirtualSoundCheckSoftSetting(0, RGB_LED_GREEN);
    // An unlisted function is traced but still yields an object, which keeps the promise that the
    // result is never null.
    default:
        ERR_TRACE("Invalid channel based soft key function: %d", int(function));
        return Unused();
    }
}

// The mix decides first, and the channel is looked at only when there is no mix. An input channel
// alone gives IPCTLR_CC_INPUT_LEVEL; the same channel with a mono aux as mix gives
// IPCTLR_CC_AUX_SEND_LEVEL.
eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetChannelLevelFunctionType(const sChannelStripKey &channel,
                                                                                 const sChannelStripKey &mix)
{
    switch (SLONG(mix.mChannelStripType))
    {
    case NO_CHANNEL_STRIP:
        switch (SLONG(channel.mChannelStripType))
        {
        // Neither key names a strip: a normal empty state, so it is not traced, unlike an unknown
        // type.
        case NO_CHANNEL_STRIP:
            return IPCTLR_CC_UNUSED;
        case INPUT_CHANNEL:
        case FX_RETURN_CHANNEL:
            return IPCTLR_CC_INPUT_LEVEL;
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL:
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL:
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
        case MAIN_CHANNEL:
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL:
        case MONO_WEDGE_CHANNEL:
        case STEREO_IEM_CHANNEL:
            return IPCTLR_CC_MIX_LEVEL;
        case DCA_CHANNEL:
            return IPCTLR_CC_DCA_LEVEL;
        default:
            ERR_TRACE("Invalid Channel Level Type");
            return IPCTLR_CC_UNUSED;
        }
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        return IPCTLR_CC_AUX_SEND_LEVEL;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        return IPCTLR_CC_FX_SEND_LEVEL;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return IPCTLR_CC_MATRIX_SEND_LEVEL;
    // Strip types that are no send destination here, such as groups, main and DCA, are traced and
    // leave the rotary unused.
    default:
        ERR_TRACE("Invalid Mix Type: %d", int(mix.mChannelStripType));
        return IPCTLR_CC_UNUSED;
    }
}

eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetCCShiftFunctionType(const sChannelStripKey &channel,
                                                                            eIPCtlrContinuousControllerFunction level,
                                                                            eIPControllerCCShiftFunction shift)
{
    return GetCCShiftFunctionType(channel, level, shift, CurrentConfiguration());
}

// Finds the pan that belongs to a level function. The checks run from the shift type through the
// channel's existence to the level, and the channel's type then decides whether that level has a
// pan.
eIPCtlrContinuousControllerFunction cIPCtlrUIUtility::GetCCShiftFunctionType(
    const sChannelStripKey &channel, eIPCtlrContinuousControllerFunction level, eIPControllerCCShiftFunction shift,
    const sIPCtlrUIConfiguration &configuration)
{
    using namespace IPCtlrUIUtilityDetail;
    // Returns before the pan test, so that an unused shift is not traced as an invalid one.
    if (shift == IPCTLR_CC_SHIFT_UNUSED)
        return IPCTLR_CC_UNUSED;
    if (shift != IPCTLR_CC_SHIFT_PAN)
    {
        ERR_TRACE("Invalid Selected CC Shift Function Type: %d", int(shift));
        return IPCTLR_CC_UNUSED;
    }
    // A channel absent from the UI list has no shift function, so null mChannels makes every
    // result unused.
    if (UIChannel(channel, configuration) == nullptr)
        return IPCTLR_CC_UNUSED;
    switch (level)
    {
    // These levels have no pan to go with them, which is an expected answer and not traced.
    case IPCTLR_CC_UNUSED:
    case IPCTLR_CC_DCA_LEVEL:
    case IPCTLR_CC_GAIN:
        return IPCTLR_CC_UNUSED;
    case IPCTLR_CC_INPUT_LEVEL:
        return IPCTLR_CC_PAN;
    // Of all the strips that share the mix level, only groups have a pan. A mono aux therefore
    // gets IPCTLR_CC_UNUSED.
    case IPCTLR_CC_MIX_LEVEL:
        return IsType(channel, {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL}) ? IPCTLR_CC_PAN : IPCTLR_CC_UNUSED;
    case IPCTLR_CC_AUX_SEND_LEVEL:
        return IsType(channel, {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL})
                   ? IPCTLR_CC_AUX_SEND_PAN
                   : IPCTLR_CC_UNUSED;
    case IPCTLR_CC_FX_SEND_LEVEL:
        return IsType(channel, {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, FX_RETURN_CHANNEL})
                   ? IPCTLR_CC_FX_SEND_PAN
                   : IPCTLR_CC_UNUSED;
    // Matrix sends accept more sources than aux and FX sends: auxes and main are added. A stereo
    // aux with a matrix send level gets IPCTLR_CC_MATRIX_SEND_PAN, but with an aux send level it
    // gets unused.
    case IPCTLR_CC_MATRIX_SEND_LEVEL:
        return IsType(channel, {INPUT_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                STEREO_AUX_CHANNEL, MAIN_CHANNEL, FX_RETURN_CHANNEL})
                   ? IPCTLR_CC_MATRIX_SEND_PAN
                   : IPCTLR_CC_UNUSED;
    // Here the pan shift stands for choosing the source, and the channel's type does not matter.
    case IPCTLR_CC_SOURCE_SELECTOR_LEVEL:
        return IPCTLR_CC_SOURCE_SELECTOR_SOURCE;
    default:
        ERR_TRACE("Invalid Channel level type");
        return IPCTLR_CC_UNUSED;
    }
}

QString cIPCtlrUIUtility::GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function)
{
    // The leading :: is needed. Without it the member of the same name hides the free function,
    // and an int does not convert to the member's enum parameter.
    return ::GetContinuousControllerFunctionName(int(function));
}

QString cIPCtlrUIUtility::GetCCShiftFunctionName(eIPControllerCCShiftFunction function)
{
    switch (function)
    {
    case IPCTLR_CC_SHIFT_UNUSED:
        return QStringLiteral("Unused");
    case IPCTLR_CC_SHIFT_PAN:
        return QStringLiteral("Pan");
    default:
        ERR_TRACE("Invalid eIPControllerCCShiftFunction type: %d", int(function));
        return QString();
    }
}

// Softer screen shades take the place of pure LED colours. Any colour without a case, RGB_LED_OFF
// among them, becomes a dark grey.
QColor cIPCtlrUIUtility::GetQColour(eRGBLEDColours colour)
{
    switch (colour)
    {
    case RGB_LED_RED: return QColor(255, 69, 74);
    case RGB_LED_GREEN: return QColor(46, 204, 113);
    case RGB_LED_YELLOW: return QColor(245, 215, 110);
    case RGB_LED_BLUE: return QColor(68, 108, 179);
    case RGB_LED_MAGENTA: return QColor(200, 80, 200);
    case RGB_LED_CYAN: return QColor(78, 205, 196);
    case RGB_LED_WHITE: return QColor(225, 225, 225);
    default: return QColor(30, 30, 30);
    }
}

bool cIPCtlrUIUtility::ChannelIsVisible(const sChannelStripKey &key)
{
    return ChannelIsVisible(key, CurrentConfiguration());
}

// Strip numbers count from 0. Inputs, mixes and main depend on the configuration, while the other
// types have fixed ranges.
bool cIPCtlrUIUtility::ChannelIsVisible(const sChannelStripKey &key, const sIPCtlrUIConfiguration &configuration)
{
    const int number = key.mChannelStripNumber;
    switch (SLONG(key.mChannelStripType))
    {
    case INPUT_CHANNEL:
        // This check has to come first because number / 2 indexes the stereo flags below. Input 5
        // belongs to pair 2: with mStereo[2] set it is hidden, while input 4 stays visible.
        if (number >= cChannelManager::NUMBER_OF_INPUTS)
            return false;
        // The second input of a stereo pair has no strip of its own.
        return number % 2 == 0 || configuration.mInput.mStereo[number / 2] == 0;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return configuration.mMixer.DoesMixChannelExist(key);
    case MAIN_CHANNEL:
        return configuration.mMixer.IsMainChannelStripNumberValid(key.mChannelStripNumber);
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
        // Numbers 0 to 31, whatever the configuration.
        return number < 32;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return number < 2;
    // NO_CHANNEL_STRIP ends here too, so an empty key is never visible.
    default:
        return false;
    }
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(const cSoftSetting *setting)
{
    return ChannelsAreVisibleInSoftSetting(setting, CurrentConfiguration());
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInSoftSetting(const cSoftSetting *setting,
                                                       const sIPCtlrUIConfiguration &configuration)
{
    if (setting == nullptr)
        return true;
    // Both helpers capture by reference, which is fine only because they are not kept beyond this
    // call.
    const auto visible = [&configuration](const sChannelStripKey &key) { return ChannelIsVisible(key, configuration); };
    const auto input = [&visible](UBYTE number) { return visible(sChannelStripKey{INPUT_CHANNEL, number}); };
    // A setting of another family than its function's names no channel.
    switch (setting->GetFunction())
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
        const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(setting);
        return channel == nullptr || visible(channel->GetChannelStripKey());
    }
    case SOFT_FUNCTION_SEND_LEVEL_UP:
    case SOFT_FUNCTION_SEND_LEVEL_DOWN:
    {
        const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(setting);
        // Source and destination must both exist: a send from a visible input to an aux the mixer
        // configuration lacks counts as not visible.
        return send == nullptr || (visible(send->GetChannelStripKey()) && visible(send->GetDestination()));
    }
    case SOFT_FUNCTION_SEND_ASSIGN_ON_OFF:
    case SOFT_FUNCTION_SEND_ASSIGN_OFF:
    {
        const auto *toggle = dynamic_cast<const cSendToggleSoftSetting *>(setting);
        return toggle == nullptr || (visible(toggle->GetChannelStripKey()) && visible(toggle->GetDestination()));
    }
    case SOFT_FUNCTION_ABCD_SET_CHANNEL:
    {
        const auto *abcd = dynamic_cast<const cABCDSetChannelSoftSetting *>(setting);
        return abcd == nullptr || input(abcd->GetChannel());
    }
    case SOFT_FUNCTION_ABCD_SET_RANGE:
    {
        const auto *range = dynamic_cast<const cABCDSetRangeSoftSetting *>(setting);
        // Only the two ends are tested. A range from input 0 to input 4 counts as visible even if
        // input 3 is the hidden half of a stereo pair.
        return range == nullptr || (input(range->GetFirstChannel()) && input(range->GetLastChannel()));
    }
    case SOFT_FUNCTION_ABCD_SET_FOR_DCA:
    {
        const auto *dca = dynamic_cast<const cABCDSetForDCASoftSetting *>(setting);
        // The setting holds a bare DCA number, so a key is built for it and numbers from 32 up are
        // not visible.
        return dca == nullptr || visible(sChannelStripKey{DCA_CHANNEL, dca->GetDCA()});
    }
    case SOFT_FUNCTION_CHANNEL_PROCESSING:
    {
        const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(setting);
        return processing == nullptr || visible(processing->GetChannelStripKey());
    }
    // Functions without a case, such as solo in place, are not tied to a channel's existence and
    // count as visible.
    default:
        return true;
    }
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting *setting)
{
    return ChannelsAreVisibleInCCSetting(setting, CurrentConfiguration());
}

bool cIPCtlrUIUtility::ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting *setting,
                                                     const sIPCtlrUIConfiguration &configuration)
{
    if (setting == nullptr)
        return true;
    if (!ChannelIsVisible(setting->GetFirstKey(), configuration))
        return false;
    // Only the second key may be UNUSED_CHANNEL_KEY, for a setting that needs just one channel.
    // Otherwise both must be visible.
    return setting->GetSecondKey() == UNUSED_CHANNEL_KEY || ChannelIsVisible(setting->GetSecondKey(), configuration);
}
