/*
 * Relays parameter messages between the rack selector and the surface, and requests or removes the
 * links of the surface's preamps. Incoming messages pass through EntrypointMessage, which updates
 * the selection state, refreshes the visible controls, stores the message and sends it on. Preamp
 * work runs from the public notifications through CreateStageBoxPreAmpAssignments, which finds the
 * channel's socket, to LinkSurfacePreAmp, which turns the socket into object names, and ends in
 * QueueLink. A removal works out its names afresh from the current patch, stereo settings, far end
 * and cards, so it has to run before any of these change.
 */
#include "Surface/Core/ChannelSelectorLite/ChannelSelectorLite.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixAttenuatorName.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/StrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/ProcessingSurfaceVisibility/ProcessingSurfaceVisibilityManager.h"

#include <cstdio>

namespace ChannelSelectorLiteDetail
{
namespace P = ChannelSelectorProtocol;

// Sync byte of the two-way links; the one-way links pass 0 instead.
constexpr UBYTE SYNC = 0xFF;
constexpr UWORD PREAMP_GAIN = AnalogueInputProtocol::P_GAIN;
constexpr UWORD PREAMP_48V = AnalogueInputProtocol::P_PHANTOM_POWER;
constexpr UWORD PREAMP_PAD = AnalogueInputProtocol::P_PAD;
constexpr UWORD PREAMP_GAIN_COMPENSATION = AnalogueInputProtocol::P_GAIN_DELTA;
constexpr UWORD ATTENUATOR_COMPENSATION_METHOD = 0x0100;
constexpr UWORD DIGITAL_INPUT_SRC = DigitalIOProtocol::P_VALUE;
constexpr UBYTE NUMBER_OF_INPUTS = 128;
constexpr UBYTE NUMBER_OF_MIXES = 64;

// The rack selector's preamp blocks: gain, 48V, pad, sample-rate-converter
// bypass.
struct sPreampBases
{
    UWORD mGain, mPhantom, mPad, mSRC;
};
constexpr sPreampBases INPUT_BASES = {P::INPUT_PREAMP_GAIN_BLOCK, P::INPUT_PREAMP_48V_BLOCK, P::INPUT_PREAMP_PAD_BLOCK,
                                      P::INPUT_SRC_BYPASS_BLOCK};
constexpr sPreampBases MIX_BASES = {P::MIX_PREAMP_GAIN_BLOCK, P::MIX_PREAMP_48V_BLOCK, P::MIX_PREAMP_PAD_BLOCK,
                                    P::MIX_SRC_BYPASS_BLOCK};

// The format must take exactly one int. A result longer than the buffer is cut to OBJECT_PATH_SIZE
// - 1 characters.
std::string Numbered(const char *format, int number)
{
    char name[OBJECT_PATH_SIZE];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The tests run in order and the first match wins; a strip that none of them claims gives
// CHANNEL_TYPE_NONE, which matches neither the input nor the mix checks further down.
UBYTE ChannelTypeOfStrip(UBYTE strip)
{
    if (strip == INPUT_CHANNEL)
        return P::CHANNEL_TYPE_INPUT;
    if (IsMixProcessorStripType(strip))
        return P::CHANNEL_TYPE_MIX;
    if (strip == FX_RETURN_CHANNEL)
        return P::CHANNEL_TYPE_FX_RETURN;
    if (strip == MONO_WEDGE_CHANNEL || strip == STEREO_IEM_CHANNEL)
        return P::CHANNEL_TYPE_MONITOR;
    return P::CHANNEL_TYPE_NONE;
}

// Surface sockets are linked only when the link's far end carries them.
bool FarEndCarries(const sAudioSource &source, int connection)
{
    // FarEnd gives -1 when no far end can be asked for. No case accepts -1, so nothing is linked
    // or removed then. An I/O module 2 source, for example, passes only with connection 3.
    switch (source.mSourceType)
    {
    case SOURCE_ZORVANE_INPUT: return connection == 0 || connection == 1;
    case SOURCE_IO_MODULE_1_INPUT: return connection == 2;
    case SOURCE_IO_MODULE_2_INPUT: return connection == 3;
    case SOURCE_IO_MODULE_3_INPUT: return connection == 4;
    default: return false;
    }
}

bool IsAESCard(UBYTE id) { return OptionCardProtocol::AESInputPairs(id) > 0; }
} // namespace ChannelSelectorLiteDetail

// The members are built in the order the class declares them: the visibility manager takes the
// actuator's raw pointer, so the actuator has to be declared first, which also makes it outlive
// the manager. The dynamic_cast hands the manager null when the mapper is null or of another
// class. mLastMessages starts with one empty entry per parameter, meaning no message yet.
cChannelSelectorLite::cChannelSelectorLite(const char *name, const sChannelSelectorLiteSetup &setup)
    : cNetObject(name, ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS), mSetup(setup),
      mVisibilityActuator(MakeNetObject<cProcessingSurfaceVisibilityActuator>(setup.mSwitches, setup.mRotaries)),
      mVisibilityManager(std::make_unique<cProcessingSurfaceVisibilityManager>(
          mVisibilityActuator.get(), dynamic_cast<cChannelMapperDiscovery *>(setup.mChannelMapper),
          setup.mPreampOptions)),
      mInputStereo(setup.mInputStereo), mMixerConfiguration(setup.mMixerConfiguration),
      mLastMessages(ChannelSelectorProtocol::NUMBER_OF_SURFACE_PARAMETERS)
{
    // The name must be complete before the links are requested, as they use it as their source.
    // Selector number 0 gives the rack object numbered 1.
    mRackSelectorName =
        mSetup.mRackPrefix +
        ChannelSelectorLiteDetail::Numbered(ChannelSelectorProtocol::SELECTOR_NAME_FORMAT, mSetup.mSelectorNumber + 1);
    CreateChannelSelectorAssignments();
}

cChannelSelectorLite::~cChannelSelectorLite() = default;

void cChannelSelectorLite::CreateChannelSelectorAssignments()
{
    namespace P = ChannelSelectorProtocol;
    for (UWORD n = P::FIRST_SURFACE_PARAMETER; n <= P::LAST_SURFACE_PARAMETER; ++n)
        QueueLink(mRackSelectorName, n, GetName(), n, ChannelSelectorLiteDetail::SYNC, true, 0);
}

// The link requests of this class all end here. Any nonzero remove byte means removal, so the 1
// and the 0xFF that callers pass have the same effect, and 0 creates the link.
void cChannelSelectorLite::QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                     UWORD destinationParameter, UBYTE sync, bool bidirectional, UBYTE remove)
{
    RequestOptionalParameterLink(source, sourceParameter, destination, destinationParameter, sync, bidirectional,
                                 remove != 0);
}

// A message that is too short returns early and is neither stored nor relayed, so objects that
// link later still get the last complete value. Accepted messages update the local state first,
// then replace the stored copy, then go out.
void cChannelSelectorLite::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = ChannelSelectorProtocol;
    const UWORD method = message.mMethod;
    if (method < P::FIRST_SURFACE_PARAMETER || method > P::LAST_SURFACE_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method)
    {
    case P::PARAM_PEQ_BAND_1_TYPE:
    case P::PARAM_PEQ_BAND_4_TYPE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: EQ band type without a value", GetName());
            return;
        }
        (method == P::PARAM_PEQ_BAND_1_TYPE ? mBand1Type : mBand4Type) = message.GetDataBufferUBYTE(0);
        Refresh();
        break;
    // These types are not kept, as Refresh passes just the two parametric band types; the message
    // merely prompts a new look at the controls.
    case P::PARAM_GEQ12_BAND_1_TYPE:
    case P::PARAM_GEQ12_BAND_12_TYPE: Refresh(); break;
    case P::PARAM_CHANNEL_SELECT:
        // The handler reads bytes 0 and 2 without a check of its own and relies on this one.
        if (message.GetLength() < P::CHANNEL_SELECT_LENGTH)
        {
            ERR_TRACE("%s: channel select too short (%d bytes)", GetName(), int(message.GetLength()));
            return;
        }
        KX6200ChannelSelectSwitchPressed(message);
        break;
    // The other parameters have no local effect and go straight on to be stored and relayed.
    default: break;
    }
    // The range check at the top keeps this index inside the vector. The first message of a
    // parameter allocates its entry and later ones overwrite it.
    std::unique_ptr<cJTNetMessage> &last = mLastMessages[method - P::FIRST_SURFACE_PARAMETER];
    if (last)
        *last = message;
    else
        last = std::make_unique<cJTNetMessage>(message);
    InformOtherObjects(message);
}

void cChannelSelectorLite::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    namespace P = ChannelSelectorProtocol;
    if (sourceMethod < P::FIRST_SURFACE_PARAMETER || sourceMethod > P::LAST_SURFACE_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const std::unique_ptr<cJTNetMessage> &last = mLastMessages[sourceMethod - P::FIRST_SURFACE_PARAMETER];
    // A parameter that has had no message yet has no value to give, so the new object gets no
    // reply until one arrives.
    if (!last)
        return;
    // The reply is a readdressed copy, which leaves the routing fields of the stored message as
    // they were received.
    cJTNetMessage reply(*last);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mMethod = destinationMethod;
    reply.mSource = GetHandle();
    SyscallSendMessage(reply);
}

// Byte 0 is the strip type and byte 2 the engine channel; the caller has already checked the
// length. The three selection fields are set together before Refresh, which reads them all.
void cChannelSelectorLite::KX6200ChannelSelectSwitchPressed(const cJTNetMessage &message)
{
    const UBYTE strip = message.GetDataBufferUBYTE(0);
    mSelectedStripType = strip;
    mSelectedChannel = message.GetDataBufferUBYTE(2);
    // Without an engine channel the type becomes CHANNEL_TYPE_NONE whatever the strip, so later
    // input and mix notifications do not take the number for a real channel.
    mSelectedChannelType = mSelectedChannel == ChannelSelectorProtocol::NO_ENGINE_CHANNEL
                               ? ChannelSelectorProtocol::CHANNEL_TYPE_NONE
                               : ChannelSelectorLiteDetail::ChannelTypeOfStrip(strip);
    Refresh();
}

// Works from the stored selection and band types alone, so a caller has to update these fields
// before it calls.
void cChannelSelectorLite::Refresh()
{
    mVisibilityManager->UpdateSurfaceControls(mSelectedChannelType, mSelectedStripType, mSelectedChannel, mBand1Type,
                                              mBand4Type);
}

void cChannelSelectorLite::UpdateKX6200ControlSurfaceControls() { Refresh(); }
void cChannelSelectorLite::UpdateInputPreAmp() { Refresh(); }
void cChannelSelectorLite::NewUserPermissions() { Refresh(); }
void cChannelSelectorLite::PortBInputSocketTypeChanged() { Refresh(); }

// Both type and number have to match, since input 5 and mix 5 carry the same channel number.
bool cChannelSelectorLite::IsSelectedInput(UBYTE input) const
{
    return mSelectedChannelType == ChannelSelectorProtocol::CHANNEL_TYPE_INPUT && mSelectedChannel == input;
}

void cChannelSelectorLite::UpdateInputPreAmp(UBYTE input)
{
    if (IsSelectedInput(input))
        Refresh();
}

void cChannelSelectorLite::NewInputPreAmpOption(UBYTE input)
{
    if (IsSelectedInput(input))
        Refresh();
}

// The mix number is ignored: whichever mix is selected, the controls are refreshed.
void cChannelSelectorLite::UpdateMixPreAmp(UBYTE)
{
    if (mSelectedChannelType == ChannelSelectorProtocol::CHANNEL_TYPE_MIX)
        Refresh();
}

int cChannelSelectorLite::FarEnd() const
{
    return mSetup.mFarEnd ? mSetup.mFarEnd() : -1;
}

// Any type other than input is looked up as a mix number, so CreateStageBoxPreAmpAssignments turns
// away other types before it asks. Without a mapper the answer is NO_AUDIO_SOURCE.
sAudioSource cChannelSelectorLite::ChannelSource(UBYTE type, UBYTE channel) const
{
    if (mSetup.mChannelMapper == nullptr)
        return NO_AUDIO_SOURCE;
    if (type == ChannelSelectorProtocol::CHANNEL_TYPE_INPUT)
        return mSetup.mChannelMapper->GetActiveInputChannelSource(channel);
    return mSetup.mChannelMapper->GetExternalAudioSourceFromMixNumber(channel);
}

// Uses the connection the caller names rather than asking FarEnd, so links can be removed for a
// connection that is no longer the current one.
void cChannelSelectorLite::LinkInputPreAmp(UBYTE input, int connection, bool remove)
{
    if (input >= ChannelSelectorLiteDetail::NUMBER_OF_INPUTS)
        return;
    if (!remove && IsSelectedInput(input))
        Refresh();
    // An odd input counts as the right side only in a stereo pair: input 5 is right when pair 4/5
    // is stereo, and an ordinary mono channel otherwise.
    const bool stereo = IsInputStereo(input);
    CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_INPUT, input, stereo,
                                    stereo && (input & 1) != 0, remove ? 0xFF : 0, connection, false);
}

void cChannelSelectorLite::LinkMixPreAmp(UBYTE mix, int connection, bool remove)
{
    if (mix >= ChannelSelectorLiteDetail::NUMBER_OF_MIXES)
        return;
    if (!remove && mSelectedChannelType == ChannelSelectorProtocol::CHANNEL_TYPE_MIX)
        Refresh();
    // The right flag is set for an odd mono mix too; it does no harm, as the steps below test it
    // together with stereo.
    CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_MIX, mix,
                                    mMixerConfiguration.IsMixChannelStereo(mix), (mix & 1) != 0, remove ? 0xFF : 0,
                                    connection, false);
}

void cChannelSelectorLite::LinkSurfacePreAmps(int connection, bool remove)
{
    for (UBYTE input = 0; input < ChannelSelectorLiteDetail::NUMBER_OF_INPUTS; ++input)
    {
        const sAudioSource source = ChannelSource(ChannelSelectorProtocol::CHANNEL_TYPE_INPUT, input);
        // Depends on the surface and the three I/O module source types being consecutive in the
        // enum. FarEndCarries then narrows them down to the ones that fit the connection.
        if (source.mSourceType < SOURCE_ZORVANE_INPUT || source.mSourceType > SOURCE_IO_MODULE_3_INPUT)
            continue;
        const bool stereo = IsInputStereo(input);
        CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_INPUT, input, stereo,
                                        stereo && (input & 1) != 0, remove ? 0xFF : 0, connection, false);
        if (!remove && IsSelectedInput(input))
            Refresh();
    }
}

void cChannelSelectorLite::CreateInputAssignments(UBYTE remove)
{
    const int connection = FarEnd();
    // A stereo pair is handled in one step, left then right, and a mono input alone. IsInputStereo
    // answers the same for both inputs of a pair, so a stereo pair is met at its even number: with
    // pair 4/5 stereo, i = 4 links 4 as left and 5 as right and moves on to 6.
    for (int i = 0; i < ChannelSelectorLiteDetail::NUMBER_OF_INPUTS;)
    {
        const UBYTE input = UBYTE(i);
        if (IsInputStereo(input))
        {
            CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_INPUT, input, true, false, remove,
                                            connection, false);
            CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_INPUT, UBYTE(input + 1), true, true,
                                            remove, connection, false);
            i += 2;
        }
        else
        {
            CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_INPUT, input, false, false, remove,
                                            connection, false);
            ++i;
        }
    }
}

void cChannelSelectorLite::CreateExternalInAssignments(UBYTE remove, bool skipAttenuator)
{
    const int connection = FarEnd();
    // The configuration's count is capped at 64, which also keeps the narrowing of mix to UBYTE
    // lossless.
    const UWORD mixes = std::min<UWORD>(mMixerConfiguration.GetNumberOfMixes(), ChannelSelectorLiteDetail::NUMBER_OF_MIXES);
    for (UWORD mix = 0; mix < mixes; ++mix)
        CreateStageBoxPreAmpAssignments(ChannelSelectorProtocol::CHANNEL_TYPE_MIX, UBYTE(mix),
                                        mMixerConfiguration.IsMixChannelStereo(UBYTE(mix)), (mix & 1) != 0, remove,
                                        connection, skipAttenuator);
}

void cChannelSelectorLite::NewInputStereoConfiguration()
{
    // The old links go while mInputStereo still holds the pairing they were made with. If input 5
    // turns from stereo to mono, its old links run one way from slot 4 and its new ones both ways
    // to slot 5; removing after the update would ask for the wrong ones.
    CreateInputAssignments(0xFF);
    if (mSetup.mRackInputStereo)
        mInputStereo = mSetup.mRackInputStereo();
    CreateInputAssignments(0);
}

void cChannelSelectorLite::MixerConfigurationChanging()
{
    // skipAttenuator leaves the gain compensation links out of this removal.
    CreateExternalInAssignments(1, true);
}

void cChannelSelectorLite::NewMixerConfiguration()
{
    // The new configuration has to be in place before linking, because both the stereo flag and
    // the attenuator's name are taken from it. Without a callback the present copy is used again.
    if (mSetup.mRackMixerConfiguration)
        mMixerConfiguration = mSetup.mRackMixerConfiguration();
    CreateExternalInAssignments(0, false);
}

void cChannelSelectorLite::StrondDeviceStatusChanging(int location)
{
    // Just locations 4 to 6 have links to remove here; StrondDeviceStatusChanged requests them
    // again and merely refreshes the controls for other locations.
    if (location >= 4 && location <= 6)
        CreateStrondAssignments(location, 0xFF);
}

void cChannelSelectorLite::StrondDeviceStatusChanged(int location)
{
    if (location >= 4 && location <= 6)
        CreateStrondAssignments(location, 0);
    else
        Refresh();
}

// Touches just the channels whose present source comes from the given location.
void cChannelSelectorLite::CreateStrondAssignments(int location, UBYTE remove)
{
    namespace P = ChannelSelectorProtocol;
    const int connection = FarEnd();
    for (UBYTE input = 0; input < ChannelSelectorLiteDetail::NUMBER_OF_INPUTS; ++input)
    {
        if (!cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, ChannelSource(P::CHANNEL_TYPE_INPUT, input)))
            continue;
        if (remove == 0 && IsSelectedInput(input))
            Refresh();
        const bool stereo = IsInputStereo(input);
        CreateStageBoxPreAmpAssignments(P::CHANNEL_TYPE_INPUT, input, stereo, stereo && (input & 1) != 0, remove,
                                        connection, false);
    }
    // Goes through all 64 mix numbers rather than the configured count, and leaves it to the
    // source test to drop those that do not apply.
    for (UBYTE mix = 0; mix < ChannelSelectorLiteDetail::NUMBER_OF_MIXES; ++mix)
    {
        if (!cStrondStatusManager::IsAudioSourcedFromStrondLocation(location, ChannelSource(P::CHANNEL_TYPE_MIX, mix)))
            continue;
        if (remove == 0 && mSelectedChannelType == P::CHANNEL_TYPE_MIX)
            Refresh();
        CreateStageBoxPreAmpAssignments(P::CHANNEL_TYPE_MIX, mix, mMixerConfiguration.IsMixChannelStereo(mix),
                                        (mix & 1) != 0, remove, connection, false);
    }
}

void cChannelSelectorLite::CreateStageBoxPreAmpAssignments(UBYTE type, UBYTE channel, bool stereo, bool right,
                                                           UBYTE remove, int connection, bool skipAttenuator)
{
    namespace P = ChannelSelectorProtocol;
    if (type != P::CHANNEL_TYPE_INPUT && type != P::CHANNEL_TYPE_MIX)
    {
        ERR_TRACE("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    // The source is looked up at the time of the call, for removals as well, so a removal has to
    // come while the patch still names the socket that was linked.
    const sAudioSource source = ChannelSource(type, channel);
    if (!ChannelSelectorLiteDetail::FarEndCarries(source, connection))
        return;
    // A stereo mix's external source names its left socket; a mono mix has
    // only the one socket, whatever its number.
    const UWORD socket = UWORD(source.mSourceNumber + ((type == P::CHANNEL_TYPE_MIX && stereo && right) ? 1 : 0));
    // Both sides of a stereo pair use the left side's parameters. A stereo mix 7 with external
    // source 20 links socket 21 to slot 6; an input pair adds nothing to the socket, because each
    // input has a source of its own.
    const UBYTE slot = stereo ? UBYTE(channel & ~1) : channel;
    LinkSurfacePreAmp(type, slot, socket, stereo, right, remove, skipAttenuator);
}

void cChannelSelectorLite::LinkSurfacePreAmp(UBYTE type, UBYTE channel, UWORD socket, bool stereo, bool right,
                                             UBYTE remove, bool skipAttenuator)
{
    using namespace ChannelSelectorLiteDetail;
    namespace Names = IOObjectNames;
    if (type != P::CHANNEL_TYPE_INPUT && type != P::CHANNEL_TYPE_MIX)
    {
        ERR_TRACE("Bad channel type in CreateStageBoxPreAmpAssignments");
        return;
    }
    // Inputs and mixes have separate parameter blocks in the rack selector; the slot number is
    // added to the block's base.
    const sPreampBases &bases = type == P::CHANNEL_TYPE_INPUT ? INPUT_BASES : MIX_BASES;
    auto micPre = [&](const std::string &name) {
        LinkAnalogueMicPre(remove, name, stereo, right, UWORD(bases.mGain + channel), UWORD(bases.mPhantom + channel),
                           UWORD(bases.mPad + channel));
        // The compensation link is made once per channel, from the left or mono preamp, and not
        // again for the right side.
        if (!(stereo && right) && !skipAttenuator)
            LinkDigitalAttenuator(remove, name, type, channel);
    };
    // One digital input object covers two sockets, so the two sides of a stereo pair on sockets 8
    // and 9 name the same object and the same slot.
    auto digital = [&](const std::string &name) {
        LinkDigitalInput(remove, name, UWORD(bases.mSRC + channel), DIGITAL_INPUT_SRC);
    };
    // The card in the port decides the naming. An AES card is one object with a parameter per
    // pair, while other cards, or no known card, get requests for both the analogue and the
    // digital object. Socket 50 in port 0, which starts at 44, is AES pair 3, or analogue input 7
    // and digital input 4.
    auto port = [&](UBYTE index, UWORD first) {
        const UBYTE id = mSetup.mPorts != nullptr ? mSetup.mPorts->GetCardID(index) : UBYTE(0);
        if (IsAESCard(id))
        {
            LinkIOPortDigitalInput(index, UBYTE((socket - first) / 2), remove, bases.mSRC, channel);
            return;
        }
        micPre(Numbered(Names::SURFACE_PORT_ANALOGUE_INPUT[index], socket - first + 1));
        digital(Numbered(Names::SURFACE_PORT_DIGITAL_INPUT[index], (socket - first) / 2 + 1));
    };
    // The socket number alone selects the hardware: 0-7 local analogue, 8-11 local digital, 12-43
    // remote I/O, 44-171 the first port and 172-299 the second. A higher number links nothing.
    if (socket <= 7)
    {
        micPre(Numbered(Names::SURFACE_LOCAL_ANALOGUE_INPUT, socket + 1));
    }
    else if (socket <= 11)
    {
        // Sockets 8 and 9 give digital input 1, 10 and 11 give 2.
        digital(Numbered(Names::SURFACE_LOCAL_DIGITAL_INPUT, (socket - 8) / 2 + 1));
    }
    else if (socket <= 43)
    {
        // The number does not tell whether the socket is analogue or digital, so both objects are
        // requested. Socket 12 gives analogue 1 and digital 1, socket 43 analogue 32 and digital
        // 16.
        micPre(Numbered(Names::SURFACE_STROND_ANALOGUE_INPUT, socket - 11));
        digital(Numbered(Names::SURFACE_STROND_DIGITAL_INPUT, (socket - 12) / 2 + 1));
    }
    else if (socket <= 171)
    {
        port(0, 44);
    }
    else if (socket <= 299)
    {
        port(1, 172);
    }
}

void cChannelSelectorLite::LinkAnalogueMicPre(UBYTE remove, const std::string &preamp, bool stereo, bool right,
                                              UWORD gain, UWORD phantom, UWORD pad)
{
    using namespace ChannelSelectorLiteDetail;
    const std::pair<UWORD, UWORD> links[] = {{PREAMP_GAIN, gain}, {PREAMP_48V, phantom}, {PREAMP_PAD, pad}};
    for (const auto &link : links)
    {
        // A left or mono preamp is the source of a two-way link with the selector's parameter. The
        // right preamp only receives: the selector is the source and the link runs one way, so a
        // pair is set by one shared value and the right side cannot drive it.
        if (stereo && right)
            QueueLink(mRackSelectorName, link.second, preamp, link.first, 0, false, remove);
        else
            QueueLink(preamp, link.first, mRackSelectorName, link.second, SYNC, true, remove);
    }
}

void cChannelSelectorLite::LinkDigitalAttenuator(UBYTE remove, const std::string &preamp, UBYTE type, UBYTE channel)
{
    using namespace ChannelSelectorLiteDetail;
    std::string attenuator;
    // When no attenuator name is found for the channel, no link is requested. The link carries the
    // preamp's gain compensation one way to the attenuator.
    if (GetPreampAttenuatorName(mMixerConfiguration, type, channel, mSetup.mRackPrefix, attenuator))
        QueueLink(preamp, PREAMP_GAIN_COMPENSATION, attenuator, ATTENUATOR_COMPENSATION_METHOD, 0, false, remove);
}

void cChannelSelectorLite::LinkDigitalInput(UBYTE remove, const std::string &input, UWORD destination, UWORD source)
{
    QueueLink(input, source, mRackSelectorName, destination, ChannelSelectorLiteDetail::SYNC, true, remove);
}

void cChannelSelectorLite::LinkIOPortDigitalInput(UBYTE slot, UBYTE pair, UBYTE remove, UWORD base, UBYTE channel)
{
    using namespace ChannelSelectorLiteDetail;
    const UBYTE id = mSetup.mPorts != nullptr ? mSetup.mPorts->GetCardID(slot) : UBYTE(0);
    // The pair counts from 0, so a card with 4 pairs accepts 0 to 3 and a higher pair is dropped
    // without a trace. Without a port manager the card ID is taken as 0.
    if (pair >= OptionCardProtocol::AESInputPairs(id))
        return;
    // Ports are numbered from 0 here but their card objects from 4, so port 1 is card 5.
    LinkDigitalInput(remove, Numbered(IOObjectNames::AES_OPTION_CARD, slot + 4), UWORD(base + channel),
                     DigitalIOProtocol::AESCardInputPair(pair));
}
