/*
 * Each class codes its parent's part first, then its own version byte and fields, and stops at the
 * first part that fails.
 */
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

bool cLevelSoftSetting::CodeLevel(cSoftSettingCodec &codec)
{
    // Six channel-based bytes, one version byte and two gain words make the 11 of SIZE.
    if (!CodeChannelBased(codec) || !CodeFamilyVersion(codec))
        return false;
    codec.Word(mMinimumGain);
    codec.Word(mMaximumGain);
    return true;
}

bool cLevelSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *level = dynamic_cast<const cLevelSoftSetting *>(&other);
    return level != nullptr && cChannelBasedSoftSetting::operator==(other) && level->mMinimumGain == mMinimumGain &&
           level->mMaximumGain == mMaximumGain;
}

void cSendLevelSoftSetting::Code(cSoftSettingCodec &codec)
{
    // Adds a version byte and a two-byte key to those 11, giving 14.
    if (!CodeLevel(codec) || !CodeFamilyVersion(codec))
        return;
    CodeKey(codec, mDestination);
}

bool cSendLevelSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&other);
    return send != nullptr && cLevelSoftSetting::operator==(other) && send->mDestination == mDestination;
}
