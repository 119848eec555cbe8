#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cPlainSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec, mMismatch))
        return;
    CheckFunction(codec, mOwnFunction);
}

void cByteFieldsSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    for (int field = 0; field < mCount; ++field)
        codec.Byte(mFields[field]);
    CheckFunction(codec, mOwnFunction);
}

bool cByteFieldsSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *same = dynamic_cast<const cByteFieldsSoftSetting *>(&other);
    if (same == nullptr || !cSoftSetting::operator==(other) || same->mCount != mCount)
        return false;
    for (int field = 0; field < mCount; ++field)
        if (same->mFields[field] != mFields[field])
            return false;
    return true;
}
