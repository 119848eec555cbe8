/*
 * Codes the source strip first, then the family version and the destination; if either earlier
 * step fails, the destination keeps its value. Equality covers both strips.
 */
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"

#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cSendToggleSoftSetting::Code(cSoftSettingCodec &codec)
{
    if (!CodeChannelBased(codec) || !CodeFamilyVersion(codec, VERSION_MISMATCH_ONE_BLANK))
        return;
    CodeKey(codec, mDestination);
}

bool cSendToggleSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *send = dynamic_cast<const cSendToggleSoftSetting *>(&other);
    return send != nullptr && cChannelBasedSoftSetting::operator==(other) && send->mDestination == mDestination;
}
