// What the audio send and receive points need to know of the user
// interface's words and of the rack's current configuration: the strip
// type names and stereo suffixes, the main mixes' descriptions, the strip
// a source or target belongs to, and the mixer and input configuration.
// The layer that holds those texts installs one environment at start; until
// then the points fall back on plain texts and no strip keys.
// Any thread; the installed environment outlives every point.
#pragma once

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QString>

struct sAudioSource;
struct sAudioTarget;

class cAudioPointEnvironment
{
public:
    virtual ~cAudioPointEnvironment() = default;

    virtual QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const = 0;
    virtual QString GetChannelTypeShortName(eChannelStripType type, bool withStereoPrefix) const = 0;
    virtual QString GetChannelTypeShortStereoPrefix() const = 0;
    virtual QString GetStereoSideSuffix(bool isStereo, bool isLeft, bool withLeadingBlank) const = 0;
    virtual QString GetStereoSideShortSuffix(bool isStereo, bool isLeft) const = 0;
    virtual QString GetMainChannelAudioDescription(UBYTE mainNumber) const = 0;
    virtual QString GetMainChannelTypeDescription(UBYTE mainNumber) const = 0;
    virtual sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource &source) const = 0;
    virtual sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget &target) const = 0;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual bool IsInputPairStereo(int pair) const = 0;

    // The installed environment, never null (the plain fallback until one
    // is installed). Install(nullptr) restores the fallback.
    static const cAudioPointEnvironment &Get();
    static void Install(const cAudioPointEnvironment *environment);
};
