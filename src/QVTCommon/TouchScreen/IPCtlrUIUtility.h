// What the user-interface side of the IP controllers shares: the soft
// setting of a strip key and the functions of a strip's rotary and shift
// rotary for a dropped channel, the display names of controller functions,
// the screen colour of an LED colour, and whether the channels a setting
// names exist in the mix rack's current configuration.
//
// Static functions, no state. Each answer that depends on the configuration
// comes in two forms: one that reads the mix rack's configuration (its
// discovery object) and the UI channels (the UI manager holder) as they are
// now, and one given them explicitly. GUI thread, or any thread holding the
// dispatch lock while the holder's channels are not rebuilt.
#pragma once

#include "Constants/SoftKeyNames.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/RGBLEDColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QString>

class cChannelManager;
class cIPCtlrContinuousControllerSetting;
class cSoftSetting;

// The second function a strip's shift rotary takes in quick set-up.
enum eIPControllerCCShiftFunction : SLONG
{
    IPCTLR_CC_SHIFT_UNUSED = 0,
    IPCTLR_CC_SHIFT_PAN = 1,
    IPCTLR_CC_SHIFT_LAST = IPCTLR_CC_SHIFT_PAN
};

// The mix rack's configuration and the UI channels the answers are read
// against. Without channels no UI channel exists.
struct sIPCtlrUIConfiguration
{
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    const cChannelManager *mChannels = nullptr;
};

class cIPCtlrUIUtility
{
public:
    cIPCtlrUIUtility() = delete;

    // The strip keys' range of level settings.
    static constexpr UWORD LEVEL_KEY_MINIMUM = 0;
    static constexpr UWORD LEVEL_KEY_MAXIMUM = 0x8A00;

    // The mix rack's configuration (its discovery object; the default one
    // when there is none) and the holder's UI channels, now.
    static sIPCtlrUIConfiguration CurrentConfiguration();

    // A new setting the caller owns, never null.
    static cSoftSetting *CreateSoftSetting(eSoftFunction function, const sChannelStripKey &channel,
                                           const sChannelStripKey &mix, UBYTE paflNumber);
    static cSoftSetting *CreateSoftSetting(eSoftFunction function, const sChannelStripKey &channel,
                                           const sChannelStripKey &mix, UBYTE paflNumber,
                                           const sIPCtlrUIConfiguration &configuration);

    static eIPCtlrContinuousControllerFunction GetChannelLevelFunctionType(const sChannelStripKey &channel,
                                                                          const sChannelStripKey &mix);
    static eIPCtlrContinuousControllerFunction GetCCShiftFunctionType(const sChannelStripKey &channel,
                                                                     eIPCtlrContinuousControllerFunction level,
                                                                     eIPControllerCCShiftFunction shift);
    static eIPCtlrContinuousControllerFunction GetCCShiftFunctionType(const sChannelStripKey &channel,
                                                                     eIPCtlrContinuousControllerFunction level,
                                                                     eIPControllerCCShiftFunction shift,
                                                                     const sIPCtlrUIConfiguration &configuration);

    // Not translated; an unknown value gives "" with a trace.
    static QString GetContinuousControllerFunctionName(eIPCtlrContinuousControllerFunction function);
    static QString GetCCShiftFunctionName(eIPControllerCCShiftFunction function);
    static QColor GetQColour(eRGBLEDColours colour);

    static bool ChannelIsVisible(const sChannelStripKey &key);
    static bool ChannelIsVisible(const sChannelStripKey &key, const sIPCtlrUIConfiguration &configuration);
    // Null is visible: it names no channel.
    static bool ChannelsAreVisibleInSoftSetting(const cSoftSetting *setting);
    static bool ChannelsAreVisibleInSoftSetting(const cSoftSetting *setting,
                                                const sIPCtlrUIConfiguration &configuration);
    static bool ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting *setting);
    static bool ChannelsAreVisibleInCCSetting(const cIPCtlrContinuousControllerSetting *setting,
                                              const sIPCtlrUIConfiguration &configuration);
};
