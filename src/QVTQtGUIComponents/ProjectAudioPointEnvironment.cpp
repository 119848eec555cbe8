/*
 * Answers questions about names, channel keys and the rack's set-up by forwarding each one. The
 * naming and key methods hand their arguments unchanged to cProjectUIUtility, while the two
 * configuration methods ask sRackConfiguration::Current() at the moment of the call. The class
 * adds no state of its own, so one constant instance can serve every caller once Install has
 * registered it.
 */
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"

#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"

QString cProjectAudioPointEnvironment::GetChannelTypeFullName(eChannelStripType type, bool withPrefix) const
{
    return cProjectUIUtility::GetChannelTypeFullName(type, withPrefix);
}

QString cProjectAudioPointEnvironment::GetChannelTypeShortName(eChannelStripType type, bool withStereoPrefix) const
{
    return cProjectUIUtility::GetChannelTypeShortName(type, withStereoPrefix);
}

QString cProjectAudioPointEnvironment::GetChannelTypeShortStereoPrefix() const
{
    return cProjectUIUtility::GetChannelTypeShortStereoPrefix();
}

QString cProjectAudioPointEnvironment::GetStereoSideSuffix(bool isStereo, bool isLeft, bool withLeadingBlank) const
{
    return cProjectUIUtility::GetStereoSideSuffix(isStereo, isLeft, withLeadingBlank);
}

QString cProjectAudioPointEnvironment::GetStereoSideShortSuffix(bool isStereo, bool isLeft) const
{
    return cProjectUIUtility::GetStereoSideShortSuffix(isStereo, isLeft);
}

QString cProjectAudioPointEnvironment::GetMainChannelAudioDescription(UBYTE mainNumber) const
{
    return cProjectUIUtility::GetMainChannelAudioDescription(mainNumber);
}

QString cProjectAudioPointEnvironment::GetMainChannelTypeDescription(UBYTE mainNumber) const
{
    return cProjectUIUtility::GetMainChannelTypeDescription(mainNumber);
}

sChannelStripKey cProjectAudioPointEnvironment::GetChannelStripKeyForAudioSource(const sAudioSource &source) const
{
    return cProjectUIUtility::GetChannelStripKeyForAudioSource(source);
}

sChannelStripKey cProjectAudioPointEnvironment::GetChannelStripKeyForAudioTarget(const sAudioTarget &target) const
{
    return cProjectUIUtility::GetChannelStripKeyForAudioTarget(target);
}

sMixerConfigurationSettings cProjectAudioPointEnvironment::GetMixerConfiguration() const
{
    // Returned by value: the caller holds the settings as they were at this call and has to ask
    // again to see a later configuration.
    return sRackConfiguration::Current().mMixerConfiguration;
}

bool cProjectAudioPointEnvironment::IsInputPairStereo(int pair) const
{
    return sRackConfiguration::Current().IsInputPairStereo(pair);
}

void cProjectAudioPointEnvironment::Install()
{
    // Only the address is handed over, so the object must outlive this call; a function static
    // does, and a repeated Install passes the same address.
    static const cProjectAudioPointEnvironment environment;
    cAudioPointEnvironment::Install(&environment);
}
