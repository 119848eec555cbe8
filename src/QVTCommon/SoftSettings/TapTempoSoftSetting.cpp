/*
 * Carries a tap tempo key through one field walk and compares two keys.
 */
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cTapTempoSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    // The order of these calls is the record's layout, for reading and writing alike.
    codec.Bool(mGlobal, true);
    codec.Byte(mFXUnit);
    codec.Bool(mLeftSide, true);
    CheckFunction(codec, SOFT_FUNCTION_TAP_TEMPO);
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *tap = dynamic_cast<const cTapTempoSoftSetting *>(&other);
    // Every field counts, so two global keys that hold different FX units are unequal.
    return tap != nullptr && cSoftSetting::operator==(other) && tap->mGlobal == mGlobal && tap->mFXUnit == mFXUnit &&
           tap->mLeftSide == mLeftSide;
}
