#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

bool SoftSettingCheck::IsStripType(SLONG type)
{
    return type >= NO_CHANNEL_STRIP && type <= STEREO_IEM_CHANNEL && type != 9;
}

namespace SoftSettingCheckDetail
{
// The type of the first key of `setting` that names no strip type, or -1.
long BadStripType(const cSoftSetting &setting)
{
    auto bad = [](const sChannelStripKey &key) { return !SoftSettingCheck::IsStripType(key.mChannelStripType); };
    if (const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&setting))
    {
        if (bad(channel->GetChannelStripKey()))
            return long(channel->GetChannelStripKey().mChannelStripType);
        if (const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&setting))
            if (bad(send->GetDestination()))
                return long(send->GetDestination().mChannelStripType);
        if (const auto *toggle = dynamic_cast<const cSendToggleSoftSetting *>(&setting))
            if (bad(toggle->GetDestination()))
                return long(toggle->GetDestination().mChannelStripType);
        return -1;
    }
    if (const auto *bookmark = dynamic_cast<const cBookmarkSoftSetting *>(&setting))
        return bad(bookmark->GetChannelStripKey()) ? long(bookmark->GetChannelStripKey().mChannelStripType) : -1;
    if (const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(&setting))
        return bad(processing->GetChannelStripKey()) ? long(processing->GetChannelStripKey().mChannelStripType) : -1;
    return -1;
}
} // namespace SoftSettingCheckDetail

bool SoftSettingCheck::Accept(const cSoftSetting &setting, const char *object)
{
    // An unused setting carrying another function is what the factory
    // makes of a function it does not know.
    if (setting.GetFunction() != SOFT_FUNCTION_UNUSED && dynamic_cast<const cUnusedSoftSetting *>(&setting) != nullptr)
    {
        ERR_TRACE("%s: soft setting of function %d refused", object, int(setting.GetFunction()));
        return false;
    }
    const long type = SoftSettingCheckDetail::BadStripType(setting);
    if (type >= 0)
    {
        ERR_TRACE("%s: soft setting on strip type %ld refused", object, type);
        return false;
    }
    return true;
}
