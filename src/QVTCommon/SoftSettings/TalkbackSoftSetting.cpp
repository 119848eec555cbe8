/*
 * Carries a talkback key through one field walk for both directions and both forms, and compares
 * two keys.
 */
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cTalkbackSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    UBYTE version = VERSION;
    if (!CodeFamilyVersion(codec, VERSION, 1, version))
        return;
    codec.Byte(mGroup);
    // A version 1 record stops after the group, so asking the codec for a flag would run past its
    // last field.
    if (version >= 2)
        codec.Bool(mLatching, true);
    else
        mLatching = true;
    CheckFunction(codec, SOFT_FUNCTION_TALKBACK_GROUP);
}

bool cTalkbackSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *talkback = dynamic_cast<const cTalkbackSoftSetting *>(&other);
    return talkback != nullptr && cSoftSetting::operator==(other) && talkback->mGroup == mGroup &&
           talkback->mLatching == mLatching;
}
