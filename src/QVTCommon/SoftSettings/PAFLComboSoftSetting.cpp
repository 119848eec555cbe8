/*
 * Codes the combination key in two lengths, chosen by function, and reads two family versions.
 */
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cPAFLComboSoftSetting::Code(cSoftSettingCodec &codec)
{
    if (!CodeChannelBased(codec))
        return;
    UBYTE version = VERSION;
    // Writing uses version 2; reading puts the version found into the variable, which decides
    // whether a follow-surface byte comes next.
    if (!CodeFamilyVersion(codec, VERSION, 1, version))
        return;
    codec.Byte(mComboType);
    codec.Byte(mPAFLNumber);
    if (version >= 2)
        codec.Bool(mFollowSurface);
    else
        mFollowSurface = false;
    // Relies on the function already set by the base data: 10 bytes without the scene, 12 with it.
    if (mFunction == SOFT_FUNCTION_PAFL_COMBO_SCENE)
        codec.Word(mScene);
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *combo = dynamic_cast<const cPAFLComboSoftSetting *>(&other);
    return combo != nullptr &&
           (combo->mFunction == SOFT_FUNCTION_PAFL_COMBO || combo->mFunction == SOFT_FUNCTION_PAFL_COMBO_SCENE) &&
           combo->mKey == mKey && combo->mComboType == mComboType && combo->mPAFLNumber == mPAFLNumber &&
           combo->mFollowSurface == mFollowSurface && combo->mScene == mScene;
}
