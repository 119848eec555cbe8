/*
 * Holds the strip key and the coding steps that derived settings build on. A derived class calls
 * CodeChannelBased first, goes on to its own fields only if that returns true, and can use CodeKey
 * for a second strip.
 */
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

cChannelBasedSoftSetting::cChannelBasedSoftSetting(eSoftFunction function, const sChannelStripKey &key,
                                                   eRGBLEDColours colour)
    : cSoftSetting(function, colour), mKey(key)
{
    if (function != SOFT_FUNCTION_MUTE_GROUP && function != SOFT_FUNCTION_MUTE_GROUP_ON)
        return;
    if (key.mChannelStripType != DCA_CHANNEL)
        ERR_TRACE("Cannot create mute group soft setting on a non-DCA Channel type");
    // Number 23 is the last DCA and 32 is past the last mute group, so both are traced.
    if (key.mChannelStripNumber < FIRST_MUTE_GROUP || key.mChannelStripNumber > LAST_MUTE_GROUP)
        ERR_TRACE("Cannot create mute group soft setting on a non-mute group channel");
}

void cChannelBasedSoftSetting::CodeKey(cSoftSettingCodec &codec, sChannelStripKey &key)
{
    codec.LowByte(key.mChannelStripType);
    // Only a message's 9 is translated; a 9 from storage stays as it is.
    if (codec.IsReading() && codec.IsMessage() && SLONG(key.mChannelStripType) == 9)
        key.mChannelStripType = MAIN_CHANNEL;
    codec.Byte(key.mChannelStripNumber);
}

bool cChannelBasedSoftSetting::CodeChannelBased(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    // After a version it cannot read, the layout of what follows is unknown, so the key keeps its
    // earlier value and the caller must stop too.
    if (!CodeFamilyVersion(codec))
        return false;
    CodeKey(codec, mKey);
    return true;
}

bool cChannelBasedSoftSetting::SameKey(const cSoftSetting &other) const
{
    // The cast also accepts derived classes, so those compare their own type and fields in
    // addition.
    const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&other);
    return channel != nullptr && channel->mKey == mKey;
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting &other) const
{
    return cSoftSetting::operator==(other) && SameKey(other);
}
