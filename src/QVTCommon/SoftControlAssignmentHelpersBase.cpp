/*
 * Translates a channel strip key, or a source and destination pair, into the net object name and
 * the parameter number of a control such as a mute, gain, pan, PAFL or send. A parameter is the
 * start of a block plus an offset worked out from the current mixer and input configuration, so a
 * result has to be asked for again when the configuration changes. The name and the number of a
 * control come from separate methods that must agree on the object. An empty name or a parameter
 * of 0 means that there is no such control.
 */
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "QVTCommon/SoftSettings/SendPairRules.h"

#include <cstdio>

// The helper's traces are kept from a quiet helper.
#define HELPER_TRACE(...)                                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!mQuiet)                                                                                                   \
            ERR_TRACE(__VA_ARGS__);                                                                                    \
    } while (0)
// A key that names no strip (a key set to a function before its channel is
// chosen) is a strip that does not exist: nothing, and quietly.
#define UNSUPPORTED_TYPE_TRACE(key)                                                                                    \
    do                                                                                                                 \
    {                                                                                                                  \
        if ((key).mChannelStripType != NO_CHANNEL_STRIP)                                                               \
            HELPER_TRACE("Unsupported channel type");                                                                  \
    } while (0)

namespace SoftControlAssignmentHelpersBaseDetail
{
constexpr UBYTE NUMBER_OF_DCA_STRIPS = 32;
constexpr UBYTE NUMBER_OF_MONITORS = 2;
// A strip's mute, gain, pan and PAFL blocks (0: none).
struct sStripBlocks
{
    UWORD mMute, mGain, mPan, mPAFL;
};
// Gives false for a type without blocks and leaves the output as it was, which is why the callers
// start from a zeroed struct.
bool BlocksOf(SLONG type, sStripBlocks &blocks)
{
    switch (type)
    {
    case INPUT_CHANNEL:
        blocks = {InputMixerProtocol::MAIN_MUTE, InputMixerProtocol::MAIN_GAIN, InputMixerProtocol::IMAGE_CONTROL_1,
                  InputMixerProtocol::PAFL_STATE};
        return true;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        blocks = {MixMixerProtocol::MIX_MUTE, MixMixerProtocol::MIX_GAIN, MixMixerProtocol::IMAGE_CONTROL_1,
                  MixMixerProtocol::PAFL_STATE};
        return true;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        // These types use the same mix object as the groups but have no pan block, so
        // GetPanParameter answers 0 for them.
        blocks = {MixMixerProtocol::MIX_MUTE, MixMixerProtocol::MIX_GAIN, 0, MixMixerProtocol::PAFL_STATE};
        return true;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        blocks = {FXSendMixerProtocol::MUTE, FXSendMixerProtocol::GAIN, 0, FXSendMixerProtocol::PAFL_STATE};
        return true;
    case FX_RETURN_CHANNEL:
        blocks = {FXReturnMixerProtocol::MAIN_MUTE, FXReturnMixerProtocol::MAIN_GAIN,
                  FXReturnMixerProtocol::IMAGE_CONTROL_1, FXReturnMixerProtocol::PAFL_STATE};
        return true;
    case DCA_CHANNEL:
        blocks = {DCALevelsAndMutesProtocol::MUTE, DCALevelsAndMutesProtocol::GAIN, 0,
                  DCALevelsAndMutesProtocol::PAFL_STATE};
        return true;
    case MONO_WEDGE_CHANNEL:
        blocks = {MonitorMixerProtocol::P_WEDGE_MUTE, MonitorMixerProtocol::P_WEDGE_GAIN, 0, 0};
        return true;
    case STEREO_IEM_CHANNEL:
        blocks = {MonitorMixerProtocol::P_IEM_MUTE, MonitorMixerProtocol::P_IEM_GAIN, 0, 0};
        return true;
    default: return false;
    }
}
bool IsIn(SLONG type, std::initializer_list<SLONG> types)
{
    for (SLONG t : types)
        if (t == type)
            return true;
    return false;
}
bool IsGroup(SLONG type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
bool IsFXSend(SLONG type) { return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL; }
// Depends on the order of the enum: the aux and FX send types must stay next to each other, with
// no other type between the two ends.
bool IsAuxOrFXSend(SLONG type) { return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL; }
bool IsMatrix(SLONG type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }
} // namespace SoftControlAssignmentHelpersBaseDetail

// A prefix longer than 63 characters is cut without notice, and the cut prefix then starts each
// object name built here.
cSoftControlAssignmentHelpersBase::cSoftControlAssignmentHelpersBase(const sMixerConfigurationSettings &mixer,
                                                                     const sInputConfigurationSettings &input,
                                                                     const std::string &prefix, bool quiet)
    : mMixerConfiguration(mixer), mInputConfiguration(input), mPrefix(prefix.substr(0, 63)), mQuiet(quiet)
{
    // Reads mMixerConfiguration, so it can run only after that member has been set.
    AssignDefaultMixChannel();
}

// The default mix depends on the number of main channels and is worked out again after the new
// configuration is stored. Names and parameters handed out earlier are not updated.
void cSoftControlAssignmentHelpersBase::MixerConfigurationChanged(const sMixerConfigurationSettings &mixer)
{
    mMixerConfiguration = mixer;
    AssignDefaultMixChannel();
}

void cSoftControlAssignmentHelpersBase::AssignDefaultMixChannel()
{
    // Without a main channel there is no mix to fall back on, and the default is the unused key.
    mDefaultMixChannel = mMixerConfiguration.GetNumberOfMainMixChannels() > 0
                             ? sChannelStripKey{MAIN_CHANNEL, 0}
                             : UNUSED_CHANNEL_KEY;
}

bool cSoftControlAssignmentHelpersBase::IsStereoInput(UBYTE input) const
{
    // Inputs 2k and 2k + 1 share entry k, so 6 and 7 both read entry 3. An input beyond the last
    // pair counts as mono instead of reading past the array.
    const int pair = input / 2;
    return pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS && mInputConfiguration.mStereo[pair] != 0;
}

bool cSoftControlAssignmentHelpersBase::ChannelExists(const sChannelStripKey &key) const
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    const UBYTE number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    // The right half of a stereo pair is not a strip of its own. If entry 3 is stereo, input 6
    // exists and input 7 does not; if it is mono, both exist.
    case INPUT_CHANNEL: return number < NUMBER_OF_INPUTS && !(number % 2 == 1 && IsStereoInput(number));
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return mMixerConfiguration.DoesMixChannelExist(key);
    case MAIN_CHANNEL: return mMixerConfiguration.IsMainChannelStripNumberValid(number);
    case FX_RETURN_CHANNEL: return number < NUMBER_OF_FX_UNITS;
    case DCA_CHANNEL: return number < NUMBER_OF_DCA_STRIPS;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return number < NUMBER_OF_MONITORS;
    default: return false;
    }
}

// Wider than ChannelExists: the right half of a stereo pair is first turned into the left one, so
// input 7 of a stereo pair is reachable through input 6. The name and parameter getters use this
// test so that a key on either half still finds its control.
bool cSoftControlAssignmentHelpersBase::Reachable(const sChannelStripKey &key) const
{
    return ChannelExists(AdjustChannelStripKey(key));
}

bool cSoftControlAssignmentHelpersBase::IsMixChannel(const sChannelStripKey &key)
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    // The types are written as raw enum values, so this list has to be changed by hand if the enum
    // is renumbered.
    return IsIn(key.mChannelStripType, {2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15});
}

bool cSoftControlAssignmentHelpersBase::IsValidTalkbackAssignChannel(const sChannelStripKey &key) const
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    // Narrower than IsMixChannel: types 6 and 7 are left out, and the strip must exist in the
    // current configuration as well.
    return IsIn(key.mChannelStripType, {2, 3, 4, 5, 8, 10, 11, 14, 15}) && ChannelExists(key);
}

// Gives the position of a strip within a block that has one parameter per channel. A failure gives
// 0, which is also the offset of the first strip, so callers must check that the strip is
// reachable before they add the result to a block.
UWORD cSoftControlAssignmentHelpersBase::GetChannelParameterOffset(const sChannelStripKey &key) const
{
    const UBYTE number = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL: return AdjustInputNumber(number);
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        // A mix number means something only for a strip of the current configuration, so existence
        // is checked before the number is looked up.
        if (!ChannelExists(key))
        {
            HELPER_TRACE("Channel is not in current mixer config");
            return 0;
        }
        return mMixerConfiguration.GetNumberOfMixChannel(key);
    case MONO_FX_SEND_CHANNEL:
    case DCA_CHANNEL: return number;
    // The stereo sends follow the mono ones in the block: with four mono sends, stereo send 1 has
    // offset 5.
    case STEREO_FX_SEND_CHANNEL: return UWORD(number + mMixerConfiguration.mNumberOfMonoFXSends);
    // Each FX return takes two places, so return 3 has offset 6.
    case FX_RETURN_CHANNEL: return UWORD(number * 2);
    // The strip number is not used: the monitor blocks are addressed by their first parameter
    // alone.
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return 0;
    default: UNSUPPORTED_TYPE_TRACE(key); return 0;
    }
}

// Groups, auxes, FX sends and mains answer with their bus number, but matrices with their mix
// number. Nothing is checked or traced here, so the key should name an existing strip.
UWORD cSoftControlAssignmentHelpersBase::GetMixChannelNumber(const sChannelStripKey &key) const
{
    switch (key.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL: return mMixerConfiguration.GetBusNumberForMix(key);
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return mMixerConfiguration.GetNumberOfMixChannel(key);
    case FX_RETURN_CHANNEL: return UWORD(key.mChannelStripNumber * 2);
    default: return key.mChannelStripNumber;
    }
}

UBYTE cSoftControlAssignmentHelpersBase::AdjustInputNumber(UBYTE input) const
{
    // Both halves of a stereo pair address the left channel.
    return input % 2 == 1 && IsStereoInput(input) ? UBYTE(input - 1) : input;
}

sChannelStripKey cSoftControlAssignmentHelpersBase::AdjustChannelStripKey(const sChannelStripKey &key) const
{
    // Only inputs can be halves of a stereo pair; other keys pass through unchanged.
    if (key.mChannelStripType != INPUT_CHANNEL)
        return key;
    return {INPUT_CHANNEL, AdjustInputNumber(key.mChannelStripNumber)};
}

// The toMatrixProxy flag matters for inputs only, whose matrix sends live in a separate object.
std::string cSoftControlAssignmentHelpersBase::GetNetObjectName(const sChannelStripKey &key, bool toMatrixProxy) const
{
    const char *object = nullptr;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        object = toMatrixProxy ? InputToMatrixProxyProtocol::OBJECT_NAME : InputMixerProtocol::OBJECT_NAME;
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: object = MixMixerProtocol::OBJECT_NAME; break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL: object = FXSendMixerProtocol::OBJECT_NAME; break;
    case FX_RETURN_CHANNEL: object = FXReturnMixerProtocol::OBJECT_NAME; break;
    case DCA_CHANNEL: object = DCALevelsAndMutesProtocol::OBJECT_NAME; break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: object = MonitorMixerProtocol::OBJECT_NAME; break;
    default: UNSUPPORTED_TYPE_TRACE(key); return std::string();
    }
    // An unsupported type has been traced by now, while a strip that is merely absent from the
    // configuration gives an empty name without a trace.
    return Reachable(key) ? mPrefix + object : std::string();
}

std::string cSoftControlAssignmentHelpersBase::GetSendGainNetObjectName(const sChannelStripKey &source,
                                                                        const sChannelStripKey &destination) const
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    if (!IsSendGainConfigurationValid(source, destination))
        return std::string();
    // The proxy is chosen for an input feeding a matrix, the same case in which
    // GetSendGainParameter and GetSendPanParameter use the proxy's blocks. If the two choices came
    // apart, the number would be sent to the wrong object.
    return GetNetObjectName(source,
                            source.mChannelStripType == INPUT_CHANNEL && IsMatrix(destination.mChannelStripType));
}

std::string cSoftControlAssignmentHelpersBase::GetSendOnNetObjectName(const sChannelStripKey &source,
                                                                      const sChannelStripKey &destination) const
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    // Uses the assign rules, not the gain rules, as GetSendOnParameter does, so name and parameter
    // are refused for the same pairs.
    if (!IsSendAssignConfigurationValid(source, destination))
        return std::string();
    return GetNetObjectName(source,
                            source.mChannelStripType == INPUT_CHANNEL && IsMatrix(destination.mChannelStripType));
}

// The switch belongs to the channel mapper, not to the strip's own object. A name alone does not
// prove that there is a switch: GetTalkbackAssignParameter also limits the mix number and may
// still give 0.
std::string cSoftControlAssignmentHelpersBase::GetTalkbackAssignNetObjectName(const sChannelStripKey &key) const
{
    return IsValidTalkbackAssignChannel(key) ? mPrefix + ChannelMapperProtocol::OBJECT_NAME : std::string();
}

std::string cSoftControlAssignmentHelpersBase::GetTalkbackGroupNetObjectName() const
{
    return mPrefix + ChannelMapperProtocol::OBJECT_NAME;
}

std::string cSoftControlAssignmentHelpersBase::GetFXUnitNetObjectName(UBYTE unit) const
{
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        HELPER_TRACE("FXUnit %d is not valid", int(unit));
        return std::string();
    }
    char name[64];
    // Units count from 0 here and from 1 in the name, so unit 0 is written as 1. A name that did
    // not fit the buffer would be cut, not overrun it.
    std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit + 1);
    return mPrefix + name;
}

std::string cSoftControlAssignmentHelpersBase::GetZerodBNetObjectName() const
{
    return mPrefix + ZerodBInputProtocol::OBJECT_NAME;
}

bool cSoftControlAssignmentHelpersBase::IsSendGainConfigurationValid(const sChannelStripKey &source,
                                                                     const sChannelStripKey &destination) const
{
    // Configuration comes first and fails quietly, since a strip may come and go with it. Only a
    // pair of types that the rules forbid is traced.
    if (!Reachable(source) || !Reachable(destination))
        return false;
    // A null mFormat means that the pair is allowed; otherwise it is the trace text, with the
    // offending type as its argument.
    const SendPairRules::sFault fault = SendPairRules::Gain(source.mChannelStripType, destination.mChannelStripType);
    if (fault.mFormat != nullptr)
        HELPER_TRACE(fault.mFormat, int(fault.mType));
    return fault.mFormat == nullptr;
}

bool cSoftControlAssignmentHelpersBase::IsSendAssignConfigurationValid(const sChannelStripKey &source,
                                                                       const sChannelStripKey &destination) const
{
    if (!Reachable(source) || !Reachable(destination))
        return false;
    // Same order as for the gain, but with the rules for switches, which are kept apart from those
    // for levels.
    const SendPairRules::sFault fault = SendPairRules::Assign(source.mChannelStripType, destination.mChannelStripType);
    if (fault.mFormat != nullptr)
        HELPER_TRACE(fault.mFormat, int(fault.mType));
    return fault.mFormat == nullptr;
}

// Adds the strip's offset to the mute block of its type: FX return 3 gives the block's start plus
// 6. The gain, pan and PAFL getters follow the same pattern.
UWORD cSoftControlAssignmentHelpersBase::GetMuteParameter(const sChannelStripKey &key) const
{
    SoftControlAssignmentHelpersBaseDetail::sStripBlocks blocks{};
    if (!SoftControlAssignmentHelpersBaseDetail::BlocksOf(key.mChannelStripType, blocks))
    {
        UNSUPPORTED_TYPE_TRACE(key);
        return 0;
    }
    // Without this test a missing strip would get offset 0 and so address the mute of the first
    // strip.
    return Reachable(key) ? UWORD(blocks.mMute + GetChannelParameterOffset(key)) : UWORD(0);
}

UWORD cSoftControlAssignmentHelpersBase::GetGainParameter(const sChannelStripKey &key) const
{
    SoftControlAssignmentHelpersBaseDetail::sStripBlocks blocks{};
    if (!SoftControlAssignmentHelpersBaseDetail::BlocksOf(key.mChannelStripType, blocks))
    {
        UNSUPPORTED_TYPE_TRACE(key);
        return 0;
    }
    // Both halves of a stereo input pair lead to one gain: if inputs 6 and 7 are a pair, each
    // gives the block's start plus 6.
    return Reachable(key) ? UWORD(blocks.mGain + GetChannelParameterOffset(key)) : UWORD(0);
}

UWORD cSoftControlAssignmentHelpersBase::GetPanParameter(const sChannelStripKey &key) const
{
    SoftControlAssignmentHelpersBaseDetail::sStripBlocks blocks{};
    if (!SoftControlAssignmentHelpersBaseDetail::BlocksOf(key.mChannelStripType, blocks))
    {
        UNSUPPORTED_TYPE_TRACE(key);
        return 0;
    }
    // Having no pan is normal for many strip types, so this case is not traced, unlike a missing
    // PAFL block.
    if (blocks.mPan == 0 || !Reachable(key))
        return 0;
    return UWORD(blocks.mPan + GetChannelParameterOffset(key));
}

UWORD cSoftControlAssignmentHelpersBase::GetPAFLParameter(const sChannelStripKey &key, UBYTE paflIndex) const
{
    SoftControlAssignmentHelpersBaseDetail::sStripBlocks blocks{};
    if (!SoftControlAssignmentHelpersBaseDetail::BlocksOf(key.mChannelStripType, blocks))
    {
        UNSUPPORTED_TYPE_TRACE(key);
        return 0;
    }
    // Tested before anything is added: with a block of 0, the sum would be a small number that
    // looks like a real parameter.
    if (blocks.mPAFL == 0)
    {
        HELPER_TRACE("Cannot PAFL a monitor channel");
        return 0;
    }
    // A strip has ten PAFL switches; a higher index would reach the next
    // strip's.
    if (paflIndex >= MixerBlocksProtocol::NUMBER_OF_PAFLS)
    {
        HELPER_TRACE("PAFL %d out of range", int(paflIndex));
        return 0;
    }
    if (!Reachable(key))
        return 0;
    return MixerBlocksProtocol::PerChannelAndPAFL(blocks.mPAFL, GetChannelParameterOffset(key), paflIndex);
}

UWORD cSoftControlAssignmentHelpersBase::GetTalkbackAssignParameter(const sChannelStripKey &key) const
{
    if (!IsValidTalkbackAssignChannel(key))
        return 0;
    // Wedges and IEMs have no mix number (255): no assign parameter either,
    // rather than one past the mapper's last.
    const UBYTE mix = mMixerConfiguration.GetNumberOfMixChannel(key);
    if (mix >= ChannelMapperProtocol::NUMBER_OF_TALKBACK_MIX_ASSIGNS)
        return 0;
    return UWORD(ChannelMapperProtocol::P_FIRST_TALKBACK_MIX_ASSIGN + mix);
}

// There are two numberings for a destination. Mix is used where the source is itself a mix and in
// the matrix blocks; Bus is used where an input or FX return feeds a group, aux or FX send.
// Swapping them would address a different send.
UWORD cSoftControlAssignmentHelpersBase::Mix(const sChannelStripKey &key) const
{
    return mMixerConfiguration.GetNumberOfMixChannel(key);
}

UWORD cSoftControlAssignmentHelpersBase::Bus(const sChannelStripKey &key) const
{
    return mMixerConfiguration.GetBusNumberForMix(key);
}

// Gives 1 only for main strip 2 in the LR plus M mode, and 0 for left and right, which share one
// switch. The result counts whole blocks, so the caller multiplies it by the length of a block.
UWORD cSoftControlAssignmentHelpersBase::CentreOffset(const sChannelStripKey &destination) const
{
    return mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_LR_M && destination.mChannelStripNumber == 2 ? 1 : 0;
}

// Send blocks are tables with one row per source and NUMBER_OF_MIXES places per row. The
// destination type picks the block, the source type picks the object, and both strips give the
// position.
UWORD cSoftControlAssignmentHelpersBase::GetSendGainParameter(const sChannelStripKey &source,
                                                              const sChannelStripKey &destination) const
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    using MixerBlocksProtocol::NUMBER_OF_MIXES;
    if (!IsSendGainConfigurationValid(source, destination))
        return 0;
    const SLONG from = source.mChannelStripType;
    const UWORD n = source.mChannelStripNumber;
    const UWORD in = AdjustInputNumber(source.mChannelStripNumber);
    // An FX return takes two rows, matching its doubled channel offset: return 3 starts 6 *
    // NUMBER_OF_MIXES into the block.
    const UWORD returnBlock = 2 * NUMBER_OF_MIXES;
    if (IsAuxOrFXSend(destination.mChannelStripType))
    {
        // Both halves of a stereo pair use the left row. Input 7 of a stereo pair, sent to a
        // destination on bus 4, gives SEND_GAIN + 6 * NUMBER_OF_MIXES + 4.
        if (from == INPUT_CHANNEL)
            return UWORD(InputMixerProtocol::SEND_GAIN + in * NUMBER_OF_MIXES + Bus(destination));
        if (from == FX_RETURN_CHANNEL)
            return UWORD(FXReturnMixerProtocol::SEND_GAIN + n * returnBlock + Bus(destination));
        // Whatever is neither an input nor an FX return is treated as a mix here, so the gain
        // rules must have refused other sources.
        return UWORD(MixMixerProtocol::SEND_GAIN + Mix(source) * NUMBER_OF_MIXES + Mix(destination));
    }
    // From here on the destination is taken to be a matrix without a test. If the gain rules ever
    // let another type through, it would end up in the matrix blocks.
    if (from == INPUT_CHANNEL)
        return UWORD(InputToMatrixProxyProtocol::MATRIX_GAIN + n * NUMBER_OF_MIXES + Mix(destination));
    if (from == FX_RETURN_CHANNEL)
        return UWORD(FXReturnMixerProtocol::MATRIX_GAIN + n * returnBlock + Mix(destination));
    return UWORD(MixMixerProtocol::MATRIX_GAIN + Mix(source) * NUMBER_OF_MIXES + Mix(destination));
}

UWORD cSoftControlAssignmentHelpersBase::GetSendPanParameter(const sChannelStripKey &source,
                                                             const sChannelStripKey &destination) const
{
    using MixerBlocksProtocol::NUMBER_OF_MIXES;
    // A send pan has no rules of its own; it is offered only where the send has a gain.
    if (!IsSendGainConfigurationValid(source, destination))
        return 0;
    const SLONG to = destination.mChannelStripType;
    // A mono destination has nothing to pan between, so the answer is 0 even though the send
    // itself is valid.
    if (to != STEREO_AUX_CHANNEL && to != STEREO_FX_SEND_CHANNEL && to != STEREO_MATRIX_CHANNEL)
        return 0;
    const SLONG from = source.mChannelStripType;
    const UWORD n = source.mChannelStripNumber;
    const UWORD in = AdjustInputNumber(source.mChannelStripNumber);
    const UWORD returnBlock = 2 * NUMBER_OF_MIXES;
    // Only the three stereo types are left, so this branch means a stereo aux or FX send. A pan
    // lies as far into its block as the gain of the same send lies into the gain block; a change
    // to one layout must be made in both methods.
    if (to != STEREO_MATRIX_CHANNEL)
    {
        if (from == INPUT_CHANNEL)
            return UWORD(InputMixerProtocol::SEND_PAN + in * NUMBER_OF_MIXES + Bus(destination));
        if (from == FX_RETURN_CHANNEL)
            return UWORD(FXReturnMixerProtocol::SEND_PAN + n * returnBlock + Bus(destination));
        return UWORD(MixMixerProtocol::SEND_PAN + Mix(source) * NUMBER_OF_MIXES + Mix(destination));
    }
    if (from == INPUT_CHANNEL)
        return UWORD(InputToMatrixProxyProtocol::MATRIX_PAN + n * NUMBER_OF_MIXES + Mix(destination));
    if (from == FX_RETURN_CHANNEL)
        return UWORD(FXReturnMixerProtocol::MATRIX_PAN + n * returnBlock + Mix(destination));
    return UWORD(MixMixerProtocol::MATRIX_PAN + Mix(source) * NUMBER_OF_MIXES + Mix(destination));
}

// Covers more destinations than the gain: groups, mains, DCAs and monitors too. The destination
// type is tested step by step, and the last case is reached by elimination, so a new type needs
// its own branch before the end.
UWORD cSoftControlAssignmentHelpersBase::GetSendOnParameter(const sChannelStripKey &source,
                                                            const sChannelStripKey &destination) const
{
    using namespace SoftControlAssignmentHelpersBaseDetail;
    using MixerBlocksProtocol::NUMBER_OF_MIXES;
    if (!IsSendAssignConfigurationValid(source, destination))
        return 0;
    const SLONG from = source.mChannelStripType;
    const SLONG to = destination.mChannelStripType;
    const UWORD n = source.mChannelStripNumber;
    const UWORD m = destination.mChannelStripNumber;
    const UWORD in = AdjustInputNumber(source.mChannelStripNumber);
    const UWORD returnBlock = 2 * NUMBER_OF_MIXES;
    const bool input = from == INPUT_CHANNEL;
    const bool fxReturn = from == FX_RETURN_CHANNEL;
    // A source that is not an input is taken for an FX return, which relies on the assign rules to
    // refuse mixes feeding a group.
    if (IsGroup(to))
        return input ? UWORD(InputMixerProtocol::GROUP_ON + in * NUMBER_OF_MIXES + Bus(destination))
                     : UWORD(FXReturnMixerProtocol::GROUP_ON + n * returnBlock + Bus(destination));
    if (IsAuxOrFXSend(to))
    {
        if (input)
            return UWORD(InputMixerProtocol::SEND_ON + in * NUMBER_OF_MIXES + Bus(destination));
        if (fxReturn)
            return UWORD(FXReturnMixerProtocol::SEND_ON + n * returnBlock + Bus(destination));
        return UWORD(MixMixerProtocol::SEND_ON + Mix(source) * NUMBER_OF_MIXES + Mix(destination));
    }
    if (to == MAIN_CHANNEL)
    {
        // The main switches are not a table of sources by mixes but one run of sources for
        // left/right, followed by another for the centre. Input 5 gives MAIN_ON + 5 for the left
        // and MAIN_ON + NUMBER_OF_INPUTS + 5 for the centre.
        const UWORD c = CentreOffset(destination);
        if (input)
            return UWORD(InputMixerProtocol::MAIN_ON + c * InputMixerProtocol::NUMBER_OF_INPUTS + in);
        // Doubled because a return takes two places in the run: return 3 sits at 6.
        if (fxReturn)
            return UWORD(FXReturnMixerProtocol::MAIN_ON + c * FXReturnMixerProtocol::NUMBER_OF_INPUTS + n * 2);
        return UWORD(MixMixerProtocol::MAIN_ON + c * NUMBER_OF_MIXES + Mix(source));
    }
    if (IsMatrix(to))
    {
        if (input)
            return UWORD(InputToMatrixProxyProtocol::MATRIX_ON + n * NUMBER_OF_MIXES + Mix(destination));
        if (fxReturn)
            return UWORD(FXReturnMixerProtocol::MATRIX_ON + n * returnBlock + Mix(destination));
        return UWORD(MixMixerProtocol::MATRIX_ON + Mix(source) * NUMBER_OF_MIXES + Mix(destination));
    }
    const bool fxSend = IsFXSend(from);
    if (to == DCA_CHANNEL)
    {
        // For inputs and FX returns the table has one row per channel, with a place for each DCA.
        // GetChannelParameterOffset gives the row, so a right input uses the left one's row and
        // return 3 uses row 6.
        const UWORD dcas = MixerBlocksProtocol::NUMBER_OF_DCAS;
        if (input)
            return UWORD(InputMixerProtocol::IN_DCA_GROUP + GetChannelParameterOffset(source) * dcas + m);
        if (fxReturn)
            return UWORD(FXReturnMixerProtocol::IN_DCA_GROUP + GetChannelParameterOffset(source) * dcas + m);
        // FX sends are found by their FX number, not their mix number, and the protocol's own
        // function works out the place.
        if (fxSend)
            return FXSendMixerProtocol::InDCAGroup(mMixerConfiguration.GetFXNumberFromChannelStripKey(source), m);
        // The table is turned round for mixes, with one row per DCA: mix 4 in DCA 2 gives
        // IN_DCA_GROUP + 2 * NUMBER_OF_MIXES + 4.
        return UWORD(MixMixerProtocol::IN_DCA_GROUP + m * NUMBER_OF_MIXES + Mix(source));
    }
    // By now the destination can only be a wedge or an IEM, as far as the assign rules allow; what
    // is not a wedge is treated as an IEM. The destination's number plays no part, so the
    // parameter depends on the source and the kind of monitor alone.
    const bool wedge = to == MONO_WEDGE_CHANNEL;
    if (input)
        return UWORD((wedge ? InputMixerProtocol::WEDGE : InputMixerProtocol::IEM) + in);
    if (fxReturn)
        return UWORD((wedge ? FXReturnMixerProtocol::WEDGE : FXReturnMixerProtocol::IEM) + n * 2);
    // As with the DCAs, an FX send must be caught before the final line, which would look it up by
    // mix number in the mix object.
    if (fxSend)
        return UWORD((wedge ? FXSendMixerProtocol::WEDGE : FXSendMixerProtocol::IEM) +
                     mMixerConfiguration.GetFXNumberFromChannelStripKey(source));
    return UWORD((wedge ? MixMixerProtocol::WEDGE : MixMixerProtocol::IEM) + Mix(source));
}

#undef UNSUPPORTED_TYPE_TRACE
#undef HELPER_TRACE
