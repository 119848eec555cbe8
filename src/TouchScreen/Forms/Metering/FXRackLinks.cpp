/*
 * Describes the links between the rack's mixer blocks and the controls of the FX screens as lists
 * of commands, and passes such lists to the system builder. The Append methods choose the rack
 * object and parameters from the type of source or target and just extend the list; nothing is
 * linked until MakeLinks. RemoveLinks works from the same commands, so the caller has to keep the
 * list for as long as its links exist. Strips that the configuration does not have add no
 * commands.
 */
#include "TouchScreen/Forms/Metering/FXRackLinks.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/DirectOutputProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXRackScreenProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InsertProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MixerBlocksProtocol.h"

#include <cstdio>

namespace FXRackLinksDetail
{
constexpr UWORD VALUE = FXRackScreenProtocol::P_VALUE; // a driver's own value
constexpr UBYTE REMOVE = 0xFF;

// The number is formatted into a bounded buffer, which cuts off a longer name. The prefix is added
// afterwards and does not count towards that limit.
std::string Numbered(const std::string &prefix, const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return prefix + name;
}

// The mix channel of a strip the configuration has, or -1.
int MixChannel(const cFXRackLinks::sContext &context, const sChannelStripKey &key)
{
    // Existence is checked before the number is asked for. A missing mixer also gives -1, and the
    // callers then add no link.
    if (context.mMixer == nullptr || !context.mMixer->DoesMixChannelExist(key))
        return -1;
    return context.mMixer->GetNumberOfMixChannel(key);
}

// Links up to three controls to one rack object, synced and both ways. A control with an empty
// name is left out, so a panel without a mute, say, gets two links.
void AppendPanel(cFXRackLinks::tCommands &list, const std::string &object, UWORD fader, UWORD pafl, UWORD mute,
                 const cFXRackLinks::sControls &controls)
{
    const std::pair<const std::string *, UWORD> links[] = {
        {&controls.mFader, fader}, {&controls.mPAFL, pafl}, {&controls.mMute, mute}};
    for (const auto &[control, parameter] : links)
        if (!control->empty())
            list.append(cFXRackLinks::Command(object, parameter, *control, VALUE, true, true));
}

// Compares a range, so it depends on the order of the enumerators: a type inserted between these
// two would count as a mix output.
bool IsMixOutput(eAudioSourceType type) { return type >= SOURCE_MONO_GROUP && type <= SOURCE_STEREO_MATRIX; }

// A stereo strip is matched by its left input alone, which stands for the whole strip.
bool IsMixInput(eAudioTargetType type)
{
    return type == TARGET_MONO_GROUP_EXTERNAL_INPUT || type == TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT ||
           type == TARGET_MONO_AUX_EXTERNAL_INPUT || type == TARGET_STEREO_AUX_EXTERNAL_INPUT_LEFT ||
           type == TARGET_MAIN_EXTERNAL_INPUT || type == TARGET_MONO_MATRIX_EXTERNAL_INPUT ||
           type == TARGET_STEREO_MATRIX_EXTERNAL_INPUT_LEFT;
}

bool IsInputChannel(eAudioTargetType type)
{
    // Source A is compared separately, so it need not be next to B in the enumeration; B to D have
    // to be consecutive.
    return type == TARGET_INPUT_SOURCE_A || (type >= TARGET_INPUT_SOURCE_B && type <= TARGET_INPUT_SOURCE_D);
}
} // namespace FXRackLinksDetail

sParameterLinkingCommand cFXRackLinks::Command(const std::string &source, UWORD sourceParameter,
                                               const std::string &destination, UWORD destinationParameter, bool sync,
                                               bool bidirectional)
{
    sParameterLinkingCommand command;
    if (!command.SetSourcePath(source.c_str()) || !command.SetDestinationPath(destination.c_str()))
        ERR_TRACE("FX screen link \"%s\" to \"%s\" does not fit", source.c_str(), destination.c_str());
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync ? 1 : 0;
    command.mBidirectional = bidirectional ? 1 : 0;
    // The callback is empty: nothing is done here when an end of the link cannot be found.
    command.mNotFoundCallBack = [](sParameterLinkingCommand *) {};
    return command;
}

// Types other than mix outputs, FX sends and input direct outs add nothing.
void cFXRackLinks::AppendSendLinks(tCommands &list, const sContext &context, int unit, eAudioSourceType type,
                                   const sChannelStripKey &key, const sControls &controls)
{
    using namespace FXRackLinksDetail;
    namespace B = MixerBlocksProtocol;
    if (IsMixOutput(type))
    {
        const int m = MixChannel(context, key);
        if (m < 0)
            return;
        AppendPanel(list, context.mRackPrefix + MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MixGain(m),
                    MixMixerProtocol::PAFLState(m, context.mPAFL), MixMixerProtocol::MixMute(m), controls);
        return;
    }
    if (type == SOURCE_FX_SEND)
    {
        AppendPanel(list, context.mRackPrefix + FXSendMixerProtocol::OBJECT_NAME, FXSendMixerProtocol::Gain(unit),
                    FXSendMixerProtocol::PAFLState(unit, context.mPAFL), FXSendMixerProtocol::Mute(unit), controls);
        return;
    }
    // A direct out has its trim linked and nothing else, so without a fader there is nothing to
    // do.
    if (type != SOURCE_INPUT_DIRECT_OUT || controls.mFader.empty())
        return;
    const int input = key.mChannelStripNumber;
    // Inputs count from 0 and pairs are neighbours: inputs 4 and 5 both belong to pair 2.
    const bool stereo = context.mPairLinked && context.mPairLinked(input / 2);
    if (!stereo)
    {
        list.append(Command(Numbered(context.mRackPrefix, DirectOutputProtocol::UNIT_NAME, input + 1),
                            DirectOutputProtocol::P_TRIM, controls.mFader, VALUE, true, true));
        return;
    }
    // The left output follows the fader both ways; the fader also drives the
    // right one, which has nothing to tell it back.
    const int left = input | 1; // the 1-based number of the pair's left input
    // Either input of a pair leads to the same two outputs: 4 | 1 and 5 | 1 both give 5, so the
    // fader is linked with outputs 5 and 6.
    list.append(Command(Numbered(context.mRackPrefix, DirectOutputProtocol::UNIT_NAME, left),
                        DirectOutputProtocol::P_TRIM, controls.mFader, VALUE, true, true));
    list.append(Command(controls.mFader, VALUE, Numbered(context.mRackPrefix, DirectOutputProtocol::UNIT_NAME, left + 1),
                        DirectOutputProtocol::P_TRIM, false, false));
}

void cFXRackLinks::AppendReturnLinks(tCommands &list, const sContext &context, int unit, eAudioTargetType type,
                                     const sChannelStripKey &key, UWORD targetNumber, const sControls &controls)
{
    using namespace FXRackLinksDetail;
    if (IsMixInput(type))
    {
        const int m = MixChannel(context, key);
        if (m < 0)
            return;
        AppendPanel(list, context.mRackPrefix + MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MixGain(m),
                    MixMixerProtocol::PAFLState(m, context.mPAFL), MixMixerProtocol::MixMute(m), controls);
        return;
    }
    if (IsInputChannel(type))
    {
        // Keeps the low byte of the target number: 0x0105 gives channel 5.
        const int c = UBYTE(targetNumber);
        namespace I = InputMixerProtocol;
        // Gain and mute are indexed by the channel as it stands, but PAFL by the channel modulo
        // NUMBER_OF_INPUTS, so channels that far apart share one PAFL state.
        AppendPanel(list, context.mRackPrefix + I::OBJECT_NAME, UWORD(I::MAIN_GAIN + c),
                    MixerBlocksProtocol::PerChannelAndPAFL(I::PAFL_STATE, c % I::NUMBER_OF_INPUTS, context.mPAFL),
                    UWORD(I::MAIN_MUTE + c), controls);
        return;
    }
    if (type == TARGET_FX_RETURN_INPUT)
    {
        namespace R = FXReturnMixerProtocol;
        const int input = 2 * unit; // the left input of the unit's return
        // Each unit takes two return inputs: unit 3 has 6 and 7, and the controls are linked to 6.
        AppendPanel(list, context.mRackPrefix + R::OBJECT_NAME, UWORD(R::MAIN_GAIN + input),
                    MixerBlocksProtocol::PerChannelAndPAFL(R::PAFL_STATE, input, context.mPAFL),
                    UWORD(R::MAIN_MUTE + input), controls);
    }
}

// Links one level control to the send from the target's strip to the current mix. Input channels,
// groups and FX returns have such a link here; other targets add nothing.
void cFXRackLinks::AppendCurrentMixLinks(tCommands &list, const sContext &context, int unit, eAudioTargetType type,
                                         const sChannelStripKey &key, UWORD targetNumber,
                                         const sChannelStripKey &currentMix, const std::string &level)
{
    using namespace FXRackLinksDetail;
    if (context.mMixer == nullptr || level.empty())
        return;
    const int bus = context.mMixer->GetBusNumberForMix(currentMix);
    namespace B = MixerBlocksProtocol;
    if (IsInputChannel(type))
    {
        list.append(Command(context.mRackPrefix + InputMixerProtocol::OBJECT_NAME,
                            B::PerChannelAndMix(InputMixerProtocol::SEND_GAIN, UBYTE(targetNumber), bus), level, VALUE,
                            true, true));
        return;
    }
    if (type == TARGET_MONO_GROUP_EXTERNAL_INPUT || type == TARGET_STEREO_GROUP_EXTERNAL_INPUT_LEFT)
    {
        // The rack numbers a mix's sends by the mix they go to.
        const int m = MixChannel(context, key);
        // The destination is therefore a mix channel number, not the bus number used for inputs
        // and FX returns. Both strips have to exist.
        const int destination = MixChannel(context, currentMix);
        if (m < 0 || destination < 0)
            return;
        list.append(Command(context.mRackPrefix + MixMixerProtocol::OBJECT_NAME,
                            MixMixerProtocol::SendGain(m, destination), level, VALUE, true, true));
        return;
    }
    if (type == TARGET_FX_RETURN_INPUT)
        list.append(Command(context.mRackPrefix + FXReturnMixerProtocol::OBJECT_NAME,
                            B::PerChannelAndMix(FXReturnMixerProtocol::SEND_GAIN, 2 * unit, bus), level, VALUE, true,
                            true));
}

// Gives an empty string where there is no insert relay to link to.
std::string cFXRackLinks::InsertIntermediateName(const sContext &context, eAudioSourceType type,
                                                 const sChannelStripKey &key, bool ignorePairs)
{
    using namespace FXRackLinksDetail;
    if (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND)
    {
        if (context.mMixer == nullptr)
            return {};
        // Main strips are checked by their own number test, the other mixes by
        // DoesMixChannelExist. Either way this comes before the channel number is asked for.
        const bool exists = key.mChannelStripType == MAIN_CHANNEL
                                ? context.mMixer->IsMainChannelStripNumberValid(key.mChannelStripNumber)
                                : context.mMixer->DoesMixChannelExist(key);
        if (!exists)
            return {};
        return Numbered(context.mRackPrefix, InsertProtocol::MIX_INTERMEDIATE_NAME,
                        context.mMixer->GetNumberOfMixChannel(key) + 1);
    }
    if (type != SOURCE_INPUT_INSERT_SEND_1 && type != SOURCE_INPUT_INSERT_SEND_2)
        return {};
    const int input = key.mChannelStripNumber;
    // In a linked pair the odd input gets no name of its own: with pair 2 linked, input 5 gives an
    // empty string and input 4 its relay, numbered 5. With ignorePairs both get a name.
    if (!ignorePairs && (input & 1) != 0 && context.mPairLinked && context.mPairLinked(input / 2))
        return {};
    return Numbered(context.mRackPrefix,
                    type == SOURCE_INPUT_INSERT_SEND_1 ? InsertProtocol::INPUT_1_INTERMEDIATE_NAME
                                                       : InsertProtocol::INPUT_2_INTERMEDIATE_NAME,
                    input + 1);
}

sParameterLinkingCommand cFXRackLinks::InsertLinkingCommand(const std::string &intermediate,
                                                            const std::string &inSwitch)
{
    return Command(intermediate, InsertProtocol::P_BYPASS, inSwitch, FXRackLinksDetail::VALUE, true, true);
}

void cFXRackLinks::MakeLinks(const tCommands &list)
{
    if (gSystemBuilder == nullptr)
        return;
    // Held over the whole list, so that the set of links is queued as one. The list itself is not
    // changed and can go to RemoveLinks later.
    cSyscallPollLocker lock;
    for (const sParameterLinkingCommand &command : list)
        gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

void cFXRackLinks::RemoveLinks(tCommands &list)
{
    cSyscallPollLocker lock;
    while (!list.isEmpty())
    {
        // Sends the same command again, marked as a removal, in the order the links were made. The
        // list ends up empty even without a system builder, so a second call does nothing.
        sParameterLinkingCommand command = list.takeFirst();
        command.mRemove = FXRackLinksDetail::REMOVE;
        if (gSystemBuilder != nullptr)
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirectional != 0);
    }
}
