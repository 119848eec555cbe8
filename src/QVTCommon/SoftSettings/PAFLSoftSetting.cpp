/*
 * Reads and writes the records of two kinds of key through one Code method each, and compares such
 * keys. Code walks the parent's data first, then a family version, then the number and the
 * follow-surface flag, so the order of calls is the byte order of the record.
 */
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cPAFLSoftSetting::Code(cSoftSettingCodec &codec)
{
    if (!CodeChannelBased(codec))
        return;
    UBYTE version = VERSION;
    if (!CodeFamilyVersion(codec, VERSION, 1, version))
        return;
    codec.Byte(mPAFLNumber);
    // Storage has no version byte, so version stays 2 there and the flag is coded; only a version
    // 1 message takes the other branch.
    if (version >= 2)
        codec.Bool(mFollowSurface);
    else
        mFollowSurface = false;
}

bool cPAFLSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *pafl = dynamic_cast<const cPAFLSoftSetting *>(&other);
    return pafl != nullptr && pafl->mFunction == SOFT_FUNCTION_PAFL && pafl->mKey == mKey &&
           pafl->mPAFLNumber == mPAFLNumber && pafl->mFollowSurface == mFollowSurface;
}

void cPAFLClearSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    UBYTE version = VERSION;
    if (!CodeFamilyVersion(codec, VERSION, 1, version))
        return;
    codec.Byte(mPAFLNumber);
    if (version >= 2)
        codec.Bool(mFollowSurface);
    else
        mFollowSurface = false;
    CheckFunction(codec, SOFT_FUNCTION_PAFL_CLEAR);
}

bool cPAFLClearSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *clear = dynamic_cast<const cPAFLClearSoftSetting *>(&other);
    return clear != nullptr && cSoftSetting::operator==(other) && clear->mPAFLNumber == mPAFLNumber &&
           clear->mFollowSurface == mFollowSurface;
}
