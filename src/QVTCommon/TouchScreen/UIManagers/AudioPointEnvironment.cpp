/*
 * Supplies the environment that audio points ask for words and configuration, with a built-in
 * plain one as the fallback. Install swaps a single atomic pointer and Get follows it, so callers
 * need neither a lock nor a null check. The fallback has no state and answers with constants,
 * which lets any thread share it.
 */
#include "QVTCommon/TouchScreen/UIManagers/AudioPointEnvironment.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"

#include <atomic>

namespace AudioPointEnvironmentDetail
{
// Untranslated words, no strips and an all-mono default configuration.
class cPlainAudioPointEnvironment : public cAudioPointEnvironment
{
public:
    QString GetChannelTypeFullName(eChannelStripType, bool) const override { return QString(); }
    QString GetChannelTypeShortName(eChannelStripType, bool) const override { return QString(); }
    QString GetChannelTypeShortStereoPrefix() const override { return QStringLiteral("St"); }
    // Stereo and left with a leading blank gives " Left"; mono gives an empty text without the
    // blank, so a caller can append the result as it is.
    QString GetStereoSideSuffix(bool isStereo, bool isLeft, bool withLeadingBlank) const override
    {
        if (!isStereo)
            return QString();
        return QString::fromLatin1(withLeadingBlank ? " " : "") + QString::fromLatin1(isLeft ? "Left" : "Right");
    }
    QString GetStereoSideShortSuffix(bool isStereo, bool isLeft) const override
    {
        return isStereo ? QString::fromLatin1(isLeft ? "L" : "R") : QString();
    }
    QString GetMainChannelAudioDescription(UBYTE) const override { return QString(); }
    QString GetMainChannelTypeDescription(UBYTE) const override { return QString(); }
    sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource &) const override
    {
        // With this key a point registers for no name changes.
        return UNUSED_CHANNEL_KEY;
    }
    sChannelStripKey GetChannelStripKeyForAudioTarget(const sAudioTarget &) const override
    {
        return UNUSED_CHANNEL_KEY;
    }
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        return sMixerConfigurationSettings::Default();
    }
    bool IsInputPairStereo(int) const override { return false; }
};

const cPlainAudioPointEnvironment PLAIN_ENVIRONMENT;
std::atomic<const cAudioPointEnvironment *> gInstalledEnvironment{nullptr};
} // namespace AudioPointEnvironmentDetail

const cAudioPointEnvironment &cAudioPointEnvironment::Get()
{
    // Loaded once into a local, so an Install on another thread cannot change the pointer between
    // the test and its use.
    const cAudioPointEnvironment *installed = AudioPointEnvironmentDetail::gInstalledEnvironment.load();
    return installed != nullptr ? *installed : AudioPointEnvironmentDetail::PLAIN_ENVIRONMENT;
}

void cAudioPointEnvironment::Install(const cAudioPointEnvironment *environment)
{
    // Only the pointer is kept; ownership stays with the caller.
    AudioPointEnvironmentDetail::gInstalledEnvironment.store(environment);
}
