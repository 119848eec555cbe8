/*
 * Screens a soft setting before an object keeps it, and never alters the setting. Accept runs its
 * checks in a fixed order: the function, the strip keys, the remaining fields, and last the pair
 * of strips a send joins. The first failure is traced under the object's name and ends the check.
 * The helpers tell families apart by dynamic_cast, so a new family with values to limit needs a
 * branch of its own here. The only state kept between calls is a text buffer, one per thread, that
 * carries a send fault from BadSendPair to the trace.
 */
#include "QVTCommon/SoftSettings/SoftSettingCheck.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/SoftControls/ChannelProcessingSoftControl.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/IPCtlrSoftSettings.h"
#include "QVTCommon/SoftSettings/LevelSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "QVTCommon/SoftSettings/SendToggleSoftSetting.h"
#include "QVTCommon/SoftSettings/SendPairRules.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"
#include "QVTCommon/SoftSettings/TalkbackSoftSetting.h"
#include "QVTCommon/SoftSettings/TapTempoSoftSetting.h"

#include <cstdio>
#include <optional>

bool SoftSettingCheck::IsStripType(SLONG type)
{
    // Leans on the order of the enumeration: a type added between the two bounds is accepted
    // without a change here.
    return type >= NO_CHANNEL_STRIP && type <= STEREO_IEM_CHANNEL && type != 9;
}

bool SoftSettingCheck::IsStripKey(const sChannelStripKey &key)
{
    // Tested first, so the switch below meets accepted types only and its default can stand for
    // all the rest of them.
    if (!IsStripType(key.mChannelStripType))
        return false;
    // The most of each kind any configuration has; which of them exist is
    // the configuration's to say when the key is used.
    const int number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    // With no strip chosen, the key passes whatever its number is.
    case NO_CHANNEL_STRIP: return true;
    case INPUT_CHANNEL: return number < 128;
    // Numbers 0 to 31 pass. The DCA type carries the mute groups as well, so this range covers
    // both and BadField narrows it by function.
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL: return number < 32;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return number < 2;
    // Accepted types without a case of their own share the mix limit, and so would a newly added
    // one.
    default: return number < int(sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES);
    }
}

namespace SoftSettingCheckDetail
{
// The first key of `setting` that names no strip there can be, if any.
std::optional<sChannelStripKey> BadKey(const cSoftSetting &setting)
{
    // Gives back a copy of the key, so the caller can trace it freely. The optional is spelled out
    // because both arms of the conditional need a common type.
    auto bad = [](const sChannelStripKey &key) {
        return SoftSettingCheck::IsStripKey(key) ? std::nullopt : std::optional<sChannelStripKey>(key);
    };
    if (const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&setting))
    {
        // The setting's own strip is tested before the destination of a send: when both are bad,
        // the trace names the first.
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
    // The other families get no key check; their numbers are left to BadField.
    return std::nullopt;
}

// What is wrong with the strips a send setting joins, or null: a pair no
// configuration can send, once both strips are chosen.
const char *BadSendPair(const cSoftSetting &setting)
{
    using tFault = SendPairRules::sFault;
    // These stay null unless one of the casts below matches. The two strips and the rule are set
    // together, so testing the rule alone tells whether the strips may be read.
    const sChannelStripKey *source = nullptr;
    const sChannelStripKey *destination = nullptr;
    tFault (*rule)(SLONG, SLONG) = nullptr;
    if (const auto *send = dynamic_cast<const cSendLevelSoftSetting *>(&setting))
    {
        source = &send->GetChannelStripKey();
        destination = &send->GetDestination();
        // A send level is judged by the Gain rule and a send toggle by the Assign rule, so the
        // same two strips can pass for one and fail for the other.
        rule = &SendPairRules::Gain;
    }
    else if (const auto *toggle = dynamic_cast<const cSendToggleSoftSetting *>(&setting))
    {
        source = &toggle->GetChannelStripKey();
        destination = &toggle->GetDestination();
        rule = &SendPairRules::Assign;
    }
    // The rule has to be tested first: when it is null the strip pointers are null too, and the
    // short circuit keeps them from being read. A send with either strip still unchosen passes.
    if (rule == nullptr || source->mChannelStripType == NO_CHANNEL_STRIP ||
        destination->mChannelStripType == NO_CHANNEL_STRIP)
        return nullptr;
    // Static so that the returned pointer stays valid after the return, and one per thread so that
    // threads do not overwrite each other. The next fault on the same thread replaces the text, so
    // it must be used before asking again.
    static thread_local char text[96];
    const tFault fault = rule(source->mChannelStripType, destination->mChannelStripType);
    if (fault.mFormat == nullptr)
        return nullptr;
    // The rule's format is given one int, so it may hold at most one conversion, and that for an
    // int. Text beyond 95 characters is cut off.
    std::snprintf(text, sizeof text, fault.mFormat, int(fault.mType));
    return text;
}

// A field that holds more than its key can do, and the value held.
struct sBadField
{
    // Not owned: the code below puts string literals here, which outlive the trace.
    const char *mField;
    int mValue;
};

// The first field of `setting` beyond what its key can act on, if any: the
// numbers past the last bus, group, unit or mode would be kept and fail
// where the key is built, at every boot after.
std::optional<sBadField> BadField(const cSoftSetting &setting)
{
    using tBad = std::optional<sBadField>;
    // The count is the first value refused. With a count of 2, the values 0 and 1 give nothing,
    // and 2 gives back the field's name with 2.
    const auto past = [](const char *field, int value, int count) {
        return value >= count ? tBad(sBadField{field, value}) : std::nullopt;
    };
    // Tested before the families because every setting has a colour and a matching family returns
    // at once. Adding 1 turns the last accepted enumerator into a count, as it does for the input
    // sources and modes below.
    if (const tBad colour = past("LED colour", setting.GetLEDColour(), RGB_LED_WHITE + 1))
        return colour;
    constexpr int PAFL_BUSES = DCALevelsAndMutesProtocol::NUMBER_OF_PAFLS;
    constexpr int SOURCES = ACTIVE_INPUT_SOURCE_D + 1;
    constexpr int INPUTS = AutoMicMixerProtocol::NUMBER_OF_INPUTS;
    constexpr int DCAS = MCAActivationProtocol::NUMBER_OF_DCAS;
    if (const auto *pafl = dynamic_cast<const cPAFLSoftSetting *>(&setting))
        return past("PAFL bus", pafl->GetPAFLNumber(), PAFL_BUSES);
    if (const auto *clear = dynamic_cast<const cPAFLClearSoftSetting *>(&setting))
        return past("PAFL bus", clear->GetPAFLNumber(), PAFL_BUSES);
    if (const auto *surface = dynamic_cast<const cSurfacePAFLNumberSoftSetting *>(&setting))
        return past("PAFL bus", surface->GetPAFLNumber(), PAFL_BUSES);
    if (const auto *combo = dynamic_cast<const cPAFLComboSoftSetting *>(&setting))
    {
        // Sel Mix PAFL, Mix PAFL, Sel PAFL.
        if (const tBad type = past("combination", combo->GetComboType(), 3))
            return type;
        const UWORD scene = combo->GetSceneNumber();
        // NO_SCENE passes whatever number it has. Any other scene must be within the list, which
        // is stricter than for the recall key further down.
        if (scene != cPAFLComboSoftSetting::NO_SCENE && scene >= cSceneRecallSoftSetting::NUMBER_OF_SCENES)
            return sBadField{"scene", scene};
        return past("PAFL bus", combo->GetPAFLNumber(), PAFL_BUSES);
    }
    if (const auto *channel = dynamic_cast<const cChannelBasedSoftSetting *>(&setting))
    {
        const sChannelStripKey &key = channel->GetChannelStripKey();
        // One class serves several functions here, so the function picks the rule. Accept has
        // already run BadKey, so the strip type and number are within the general limits by now.
        switch (setting.GetFunction())
        {
        case SOFT_FUNCTION_MUTE_GROUP:
        case SOFT_FUNCTION_MUTE_GROUP_ON:
            // The type is tested before the number, as a number only means a mute group on a DCA
            // strip. Both ends of the mute group range are accepted.
            if (key.mChannelStripType != DCA_CHANNEL)
                return sBadField{"mute group of strip type", int(key.mChannelStripType)};
            if (key.mChannelStripNumber < cChannelBasedSoftSetting::FIRST_MUTE_GROUP ||
                key.mChannelStripNumber > cChannelBasedSoftSetting::LAST_MUTE_GROUP)
                return sBadField{"mute group on DCA strip", key.mChannelStripNumber};
            return std::nullopt;
        case SOFT_FUNCTION_MCA_CHANNEL_ON:
            if (key.mChannelStripType != NO_CHANNEL_STRIP && key.mChannelStripType != DCA_CHANNEL)
                return sBadField{"MCA of strip type", int(key.mChannelStripType)};
            // A key without a strip gets here too, so its number must also be below the DCA count.
            return past("MCA of DCA", key.mChannelStripNumber, DCAS);
        // Only the DCA type needs a tighter limit; for other strips the number was bounded by
        // IsStripKey.
        case SOFT_FUNCTION_MIX:
            // The mute groups above the DCAs have no mix.
            return key.mChannelStripType == DCA_CHANNEL ? past("mix of DCA", key.mChannelStripNumber, DCAS)
                                                        : std::nullopt;
        default: return std::nullopt;
        }
    }
    if (const auto *talkback = dynamic_cast<const cTalkbackSoftSetting *>(&setting))
        return past("talkback group", talkback->GetGroup(), ChannelMapperProtocol::NUMBER_OF_TALKBACK_GROUPS);
    if (const auto *tap = dynamic_cast<const cTapTempoSoftSetting *>(&setting))
        return past("FX unit", tap->GetFXUnit(), ChannelMapperProtocol::NUMBER_OF_FX_UNITS);
    // A recall key keeps any scene number and sends it: the scene manager
    // decides what one past the list means (the loop-back test scene, the
    // clipboard, undo).
    if (const auto *control = dynamic_cast<const cSceneControlSoftSetting *>(&setting))
        return past("scene control mode", control->GetMode(), cSceneControlSoftSetting::MODE_PREVIOUS + 1);
    if (const auto *layer = dynamic_cast<const cIPCtlrLayerSoftSetting *>(&setting))
        return past("layer", layer->GetLayer(), IPControllerHolderProtocol::MAXIMUM_LAYERS);
    if (const auto *amm = dynamic_cast<const cAMMSoftSetting *>(&setting))
    {
        // In or out of one mixer, or one input's membership.
        if (const tBad mode = past("AMM mode", amm->GetMode(), 2))
            return mode;
        if (const tBad mixer = past("AMM", amm->GetAMMNumber(), AutoMicMixerProtocol::MAX_AMMS))
            return mixer;
        // The mode is not consulted, so a key for a whole mixer must hold an existing input number
        // as well.
        return past("AMM input", amm->GetInputNumber(), INPUTS);
    }
    if (const auto *all = dynamic_cast<const cABCDSetAllActiveSoftSetting *>(&setting))
        return past("input source", all->GetActiveInputSource(), SOURCES);
    if (const auto *one = dynamic_cast<const cABCDSetChannelSoftSetting *>(&setting))
    {
        if (const tBad input = past("input", one->GetChannel(), INPUTS))
            return input;
        return past("input source", one->GetActiveInputSource(), SOURCES);
    }
    if (const auto *range = dynamic_cast<const cABCDSetRangeSoftSetting *>(&setting))
    {
        // Each end of the range is held to the number of inputs by itself; the two are not
        // compared.
        if (const tBad first = past("first input", range->GetFirstChannel(), INPUTS))
            return first;
        if (const tBad last = past("last input", range->GetLastChannel(), INPUTS))
            return last;
        return past("input source", range->GetActiveInputSource(), SOURCES);
    }
    if (const auto *dca = dynamic_cast<const cABCDSetForDCASoftSetting *>(&setting))
    {
        if (const tBad number = past("DCA", dca->GetDCA(), DCAS))
            return number;
        return past("input source", dca->GetActiveInputSource(), SOURCES);
    }
    if (const auto *processing = dynamic_cast<const cChannelProcessingSoftSetting *>(&setting))
        return past("processing mode", processing->GetMode(), cChannelProcessingSoftControl::MODE_NEQ + 1);
    // Stop, play/pause, record, rewind, fast forward, previous and next track.
    if (const auto *usb = dynamic_cast<const cUSBMediaTransportSoftSetting *>(&setting))
        return past("transport control", usb->GetTransportControl(), 7);
    // Inactive, record send, virtual sound check.
    if (const auto *check = dynamic_cast<const cVirtualSoundCheckSoftSetting *>(&setting))
        return past("sound check mode", check->GetMode(), 3);
    if (const auto *bookmark = dynamic_cast<const cBookmarkSoftSetting *>(&setting))
        return past("apply selection", bookmark->GetApplySelection(), 2);
    return std::nullopt;
}
} // namespace SoftSettingCheckDetail

bool SoftSettingCheck::IsUnknownFunction(const cSoftSetting &setting)
{
    // Both halves are needed: a key that is really unused has the same class and differs only in
    // its function.
    return setting.GetFunction() != SOFT_FUNCTION_UNUSED && dynamic_cast<const cUnusedSoftSetting *>(&setting) != nullptr;
}

bool SoftSettingCheck::Accept(const cSoftSetting &setting, const char *object)
{
    // Has to come first. The helpers below have no branch for the unused family, so they would
    // find no strip or number to object to.
    if (IsUnknownFunction(setting))
    {
        ERR_TRACE("%s: soft setting of function %d refused", object, int(setting.GetFunction()));
        return false;
    }
    // Runs before the field and pair checks, which take the strip types as known ones.
    if (const std::optional<sChannelStripKey> key = SoftSettingCheckDetail::BadKey(setting))
    {
        // A bad type is traced alone, since the limit on a number depends on the type. For input
        // strip 128 the type is good and the number is not, so both are traced.
        if (!IsStripType(key->mChannelStripType))
            ERR_TRACE("%s: soft setting on strip type %ld refused", object, long(key->mChannelStripType));
        else
            ERR_TRACE("%s: soft setting on strip %ld %d refused", object, long(key->mChannelStripType),
                      int(key->mChannelStripNumber));
        return false;
    }
    if (const std::optional<SoftSettingCheckDetail::sBadField> field = SoftSettingCheckDetail::BadField(setting))
    {
        ERR_TRACE("%s: soft setting of function %d refused: %s %d", object, int(setting.GetFunction()),
                  field->mField, field->mValue);
        return false;
    }
    // Comes last because the pair rules are asked about strip types that have passed BadKey.
    if (const char *pair = SoftSettingCheckDetail::BadSendPair(setting))
    {
        // Uses the text at once, before another call on this thread can overwrite it.
        ERR_TRACE("%s: soft setting refused: %s", object, pair);
        return false;
    }
    return true;
}
