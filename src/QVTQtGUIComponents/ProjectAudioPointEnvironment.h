// The audio points' view of the user interface's words and of the rack's
// current configuration, read through cProjectUIUtility and
// sRackConfiguration. Install() makes it the points' environment.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"

class cProjectAudioPointEnvironment : public cAudioPointEnvironment
{
public:
    QString GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const override;
    QString GetChannelTypeShortName(eChannelStripType type, bool withStereoPrefix) const override;
    QString GetChannelTypeShortStereoPrefix() const override;
    QString GetStereoSideSuffix(bool isStereo, bool isLeft, bool withLeadingBlank) const override;
    QString GetStereoSideShortSuffix(bool isStereo, bool isLeft) const override;
    QString GetMainChannelAudioDescription(UBYTE mainNumber) const override;
    QString GetMainChannelTypeDescription(UBYTE mainNumber) const override;
    sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource &source) const override;
    sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget &target) const override;
    sMixerConfigurationSettings GetMixerConfiguration() const override;
    bool IsInputPairStereo(int pair) const override;

    // Installs the one instance, which lives as long as the program.
    static void Install();
};
