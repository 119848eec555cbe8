#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SendPairRules.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <cstdio>
#include <optional>

bool SoftSettingCheck::IsStripType(SLONG type)
{
    return type >= NO_CHANNEL_STRIP && type <= STEREO_IEM_CHANNEL && type != 9;
}

bool SoftSettingCheck::IsStripKey(const sChannelStripKey &key)
{
    if (!IsStripType(key.mChannelStripType))
        return false;
    // The most of each kind any configuration has; which of them exist is
    // the configuration's to say when the key is used.
    const int number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case NO_CHANNEL_STRIP: return true;
    case INPUT_CHANNEL: return number < 128;
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL: return number < 32;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return number < 2;
    default: return number < int(sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES);
    }
}

namespace SoftSettingCheckDetail
{
// The first key of `setting` that names no strip there can be, if any.
std::optional<sChannelStripKey> BadKey(const cSoftSetting &setting)
{
    auto bad = [](const sChannelStripKey &key) {
        return SoftSettingCheck::IsStripKey(key) ? std::nullopt : std::optional<sChannelStripKey>(key);
    };
    if (const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&setting))
    {
        if (const std::optional<sChannelStripKey> key = bad(channel->GetChannelStripKey()))
            return key;
        if (const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&setting))
            return bad(send->GetDestination());
        if (const auto *toggle = dynamic_cast<const cSendToggleSoftSetting *>(&setting))
            return bad(toggle->GetDestination());
        return std::nullopt;
    }
    if (const auto *bookmark = dynamic_cast<const cBookmarkSoftSetting *>(&setting))
        return bad(bookmark->GetChannelStripKey());
    if (const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(&setting))
        return bad(processing->GetChannelStripKey());
    return std::nullopt;
}

// What is wrong with the strips a send setting joins, or null: a pair no
// configuration can send, once both strips are chosen.
const char *BadSendPair(const cSoftSetting &setting)
{
    using tFault = SendPairRules::sFault;
    const sChannelStripKey *source = nullptr;
    const sChannelStripKey *destination = nullptr;
    tFault (*rule)(SLONG, SLONG) = nullptr;
    if (const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&setting))
    {
        source = &send->GetChannelStripKey();
        destination = &send->GetDestination();
        rule = &SendPairRules::Gain;
    }
    else if (const auto *toggle = dynamic_cast<const cSendToggleSoftSetting *>(&setting))
    {
        source = &toggle->GetChannelStripKey();
        destination = &toggle->GetDestination();
        rule = &SendPairRules::Assign;
    }
    if (rule == nullptr || source->mChannelStripType == NO_CHANNEL_STRIP ||
        destination->mChannelStripType == NO_CHANNEL_STRIP)
        return nullptr;
    static thread_local char text[96];
    const tFault fault = rule(source->mChannelStripType, destination->mChannelStripType);
    if (fault.mFormat == nullptr)
        return nullptr;
    std::snprintf(text, sizeof text, fault.mFormat, int(fault.mType));
    return text;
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
    if (const std::optional<sChannelStripKey> key = SoftSettingCheckDetail::BadKey(setting))
    {
        if (!IsStripType(key->mChannelStripType))
            ERR_TRACE("%s: soft setting on strip type %ld refused", object, long(key->mChannelStripType));
        else
            ERR_TRACE("%s: soft setting on strip %ld %d refused", object, long(key->mChannelStripType),
                      int(key->mChannelStripNumber));
        return false;
    }
    if (const char *pair = SoftSettingCheckDetail::BadSendPair(setting))
    {
        ERR_TRACE("%s: soft setting refused: %s", object, pair);
        return false;
    }
    return true;
}
