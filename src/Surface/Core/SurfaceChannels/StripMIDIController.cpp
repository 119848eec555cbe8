// The MIDI strip's settings: construction and links, its store region,
// the scene status and the messages it takes.
#include "Surface/Core/SurfaceChannels/StripMIDIController.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/ChannelNameColourProtocol.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/MIDIStripMatcherProtocol.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"

#include <algorithm>
#include <cstring>

namespace StripMIDIControllerDetail
{
namespace P = MIDIStripProtocol;
// The length put in place of one above the maximum, both in held settings and in a status being
// read.
constexpr UBYTE MENDED_LENGTH = 3;
// Flags are indexed from 0 and the keys' controls from here, so adding FIRST_KEY to a flag index
// gives the control number.
constexpr int FIRST_KEY = P::CONTROL_MUTE_KEY;
constexpr UWORD FlagParameter(int key) { return UWORD(P::P_MUTE_IS_LOCAL + key); }
} // namespace StripMIDIControllerDetail

cStripMIDIController::cStripMIDIController(const char *name, UBYTE strip)
    : cChannelStripControl(name, MIDI_PARAMETERS, sStripConfig{MIDI_STRIP_CHANNEL, strip}, true)
{
    SetRackChannel(strip);
    // The defaults must be in place before the value text is made, because that text reads the
    // fader's last value from mMessages. The fader value is doubled wherever it leaves the strip,
    // so 127 becomes 254.
    InitialiseDefaultSettings();
    MIDIToString(UWORD(mMessages[MIDIStripProtocol::CONTROL_FADER].mLastValue * 2), mValueText, sizeof mValueText);
    CreateAssignments();
    CreateMIDIStripMatcherAssignments();
}

cStripMIDIController::~cStripMIDIController() = default;

// Builds a status in the layout GetStatus uses, without needing a strip object. Each control takes
// four bytes, a length and three message bytes, so the total is 1 + 4 * NUMBER_OF_CONTROLS +
// NUMBER_OF_LOCAL_FLAGS.
std::vector<UBYTE> cStripMIDIController::DefaultStatus(UBYTE strip)
{
    using namespace MIDIStripProtocol;
    std::vector<UBYTE> status = {STATUS_VERSION};
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        const sDefaultMessage message = DefaultMessage(control, strip);
        status.insert(status.end(), {UBYTE(DEFAULT_MESSAGE_LENGTH), message.mStatus, message.mNumber, VALUE_PLACEHOLDER});
    }
    status.insert(status.end(), NUMBER_OF_LOCAL_FLAGS, 0);
    return status;
}

// Writes through mMessages and mFlags, so once the store is taken this overwrites the stored
// settings too. It informs nobody; a caller that needs others to know must publish the change
// itself.
void cStripMIDIController::InitialiseDefaultSettings()
{
    using namespace MIDIStripProtocol;
    const UBYTE strip = GetConfig().mNumber;
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        sCustomMIDIMessage &message = mMessages[control];
        // Clears the last value along with the message, so each control restarts from 0.
        std::memset(&message, 0, sizeof message);
        const sDefaultMessage defaults = DefaultMessage(control, strip);
        message.mLength = UBYTE(DEFAULT_MESSAGE_LENGTH);
        message.mBytes[0] = defaults.mStatus;
        message.mBytes[1] = defaults.mNumber;
        message.mBytes[2] = VALUE_PLACEHOLDER;
    }
    std::memset(mFlags, 0, NUMBER_OF_FLAGS);
}

void cStripMIDIController::CreateAssignments()
{
    namespace N = ChannelNameColourProtocol;
    namespace S = SurfaceSceneSafeManagerProtocol;
    const int strip = GetConfig().mNumber;
    QueueLinkToStrip(N::MIDI_STRIP_OBJECT, N::NameParameter(strip), P_NAME, true, false, 0);
    QueueLinkToStrip(N::MIDI_STRIP_OBJECT, N::ColourParameter(N::MIDI_STRIP_COUNT, strip), P_COLOUR, true, false, 0);
    QueueLinkToStrip(S::OBJECT_NAME, UWORD(S::P_MIDI_STRIP_ALL_SAFE + strip), P_MAIN_SCENE_SAFE, true, true, 0);
    QueueLink(GetName(), MIDIStripProtocol::P_MIDI_OUT, MIDIManagerProtocol::SURFACE_OBJECT_NAME,
              MIDIManagerProtocol::P_SURFACE_MIDI, false, false, 0);
}

// Ties each control to the matcher in both directions: the control's setting goes out as the
// pattern to look for, and the matched value comes back as a received value, which
// EntrypointMessage hands to ReceivedValue. Both links use the same identifier, made from control
// and strip.
void cStripMIDIController::CreateMIDIStripMatcherAssignments()
{
    namespace M = MIDIStripMatcherProtocol;
    const int strip = GetConfig().mNumber;
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        const int identifier = M::Identifier(control, strip);
        QueueLink(GetName(), MIDIStripProtocol::SettingParameter(control), M::OBJECT_NAME,
                  M::PatternParameter(identifier), true, false, 0);
        QueueLinkToStrip(M::OBJECT_NAME, M::ValueParameter(identifier),
                         MIDIStripProtocol::ReceivedValueParameter(control), false, false, 0);
    }
}

// ---- The store -------------------------------------------------------------

void cStripMIDIController::TakeStore(cNonVolatileStorageManager &storage)
{
    // Moves the settings from the local arrays to battery-backed memory. A second call is refused
    // because it would allocate another region.
    if (mStoreTaken)
    {
        ERR_TRACE("%s: its store is taken once only", GetName());
        return;
    }
    // Set before the allocations, so an attempt that finds no room counts as well and is not
    // repeated.
    mStoreTaken = true;
    auto *beginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    auto *messages = static_cast<sCustomMIDIMessage *>(storage.AllocateBBSRAM(sizeof mLocalMessages));
    auto *flags = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof mLocalFlags));
    auto *end = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // On failure mMessages and mFlags are left as they were, so the strip goes on working with the
    // settings it has, and they are lost at power-off.
    if (beginning == nullptr || messages == nullptr || flags == nullptr || end == nullptr)
    {
        ERR_TRACE("%s: no room in the store: its settings are not kept", GetName());
        return;
    }
    // The two markers enclose the settings and vouch for them. If either is wrong the contents
    // cannot be used, and they are written only once both blocks have been filled.
    if (!storage.AreSentinelsCorrect(beginning, SENTINEL_BEGINNING, end, SENTINEL_END, GetName()))
    {
        // What the strip holds (its defaults at start-up) becomes the stored state.
        std::memcpy(messages, mLocalMessages, sizeof mLocalMessages);
        std::memcpy(flags, mLocalFlags, sizeof mLocalFlags);
        *beginning = SENTINEL_BEGINNING;
        *end = SENTINEL_END;
        mMessages = messages;
        mFlags = flags;
        return;
    }
    // The pointers move before the comparison because LengthOf works through mMessages; a damaged
    // length in the store is thereby mended before it sizes the memcmp.
    mMessages = messages;
    mFlags = flags;
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        const sCustomMIDIMessage &held = mLocalMessages[control];
        const UBYTE length = LengthOf(control);
        // Only settings that differ from those held until now are published. Bytes beyond the
        // length are not compared, as they are not part of the message.
        if (length != held.mLength || std::memcmp(mMessages[control].mBytes, held.mBytes, length) != 0)
            InformOthersOfNewSetting(control);
    }
    for (int key = 0; key < NUMBER_OF_FLAGS; ++key)
        if ((mFlags[key] != 0) != (mLocalFlags[key] != 0))
            InformOthersOfNewSwitchLocal(key);
    // A stored last value may be out of range, so it is limited to 127 before doubling: 200 is
    // shown as 254, not 400.
    MIDIToString(UWORD(std::min<int>(mMessages[MIDIStripProtocol::CONTROL_FADER].mLastValue, 127) * 2), mValueText,
                 sizeof mValueText);
    // A bank may show the strip already: its physical strips show the stored values.
    const std::vector<cChannelListener *> showing = GetListeners();
    // The loop runs over a copy of the listener list, so a change that Connect makes to the
    // strip's own list cannot upset it.
    for (cChannelListener *listener : showing)
        Connect(listener);
}

// Returns a control's message length and mends it in place if it exceeds the maximum, so a held
// 200 becomes 3 for good. Code that copies or compares held bytes takes its length from here,
// which keeps it inside mBytes.
UBYTE cStripMIDIController::LengthOf(int control)
{
    sCustomMIDIMessage &message = mMessages[control];
    if (message.mLength > MIDIStripProtocol::MAXIMUM_MESSAGE_BYTES)
    {
        ERR_TRACE("Corrupt CustomMIDI Message");
        message.mLength = StripMIDIControllerDetail::MENDED_LENGTH;
    }
    return message.mLength;
}

// ---- The status ------------------------------------------------------------

std::vector<UBYTE> cStripMIDIController::GetStatus()
{
    // The status is the version, then a length and that many bytes for each control, then one byte
    // per flag. Its size varies, since an empty message takes one byte and a message of three
    // takes four.
    std::vector<UBYTE> status = {STRIP_MIDI_CONTROLLER_VERSION1};
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
        AddSettingToMessage(control, status);
    for (int key = 0; key < NUMBER_OF_FLAGS; ++key)
        status.push_back(mFlags[key] != 0 ? 1 : 0);
    return status;
}

void cStripMIDIController::AddSettingToMessage(int control, std::vector<UBYTE> &status)
{
    const UBYTE length = LengthOf(control);
    status.push_back(length);
    status.insert(status.end(), mMessages[control].mBytes, mMessages[control].mBytes + length);
}

void cStripMIDIController::GetStatus(const cJTNetMessage &request) { Reply(request, M_REPLY_OK, GetStatus()); }

// Takes a whole status in two passes, first reading and checking, then storing and publishing.
// Another version is refused outright.
void cStripMIDIController::SetStatus(const cJTNetMessage &message)
{
    const int size = message.GetLength();
    if (size < 1 || message.GetDataBufferUBYTE(0) != STRIP_MIDI_CONTROLLER_VERSION1)
    {
        ERR_TRACE("Mismatch version numbers");
        return;
    }
    // The whole status is read before any of it is taken: one that ends
    // early changes nothing.
    sCustomMIDIMessage read[NUMBER_OF_CONTROLS] = {};
    int position = 1;
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        if (position >= size)
        {
            ERR_TRACE("%s: status of %d bytes ends in message %d", GetName(), size, control);
            return;
        }
        UBYTE length = message.GetDataBufferUBYTE(position++);
        // A length above the maximum does not end the reading: it counts as 3 and the next three
        // bytes are taken as the message, with the following control read from there.
        if (length > MIDIStripProtocol::MAXIMUM_MESSAGE_BYTES)
        {
            ERR_TRACE("Corrupt CustomMIDI Message");
            length = StripMIDIControllerDetail::MENDED_LENGTH;
        }
        // The message must fit in what is left: at position 8 of 10 bytes, a length of 3 would
        // need 11 and is refused.
        if (position + length > size)
        {
            ERR_TRACE("%s: status of %d bytes ends in message %d", GetName(), size, control);
            return;
        }
        read[control].mLength = length;
        for (int n = 0; n < length; ++n)
            read[control].mBytes[n] = message.GetDataBufferUBYTE(position++);
    }
    if (position + NUMBER_OF_FLAGS > size)
    {
        ERR_TRACE("%s: status of %d bytes ends before its flags", GetName(), size);
        return;
    }
    for (int control = 0; control < NUMBER_OF_CONTROLS; ++control)
    {
        sCustomMIDIMessage &held = mMessages[control];
        const UBYTE length = LengthOf(control);
        // An unchanged setting is neither written nor published. For a changed one only the length
        // and bytes are replaced, so the control's last value survives.
        if (length == read[control].mLength && std::memcmp(held.mBytes, read[control].mBytes, length) == 0)
            continue;
        held.mLength = read[control].mLength;
        // The whole array is copied, and as the read buffer started out zeroed, bytes beyond the
        // new length become 0.
        std::memcpy(held.mBytes, read[control].mBytes, sizeof held.mBytes);
        InformOthersOfNewSetting(control);
    }
    for (int key = 0; key < NUMBER_OF_FLAGS; ++key)
    {
        mFlags[key] = message.GetDataBufferUBYTE(position++) != 0 ? 1 : 0;
        // Unlike the settings, each flag is published whether or not it changed.
        InformOthersOfNewSwitchLocal(key);
    }
    mChanged = true;
}

// Switches tracking on or off, an empty message meaning off. Either way mChanged is cleared, so
// changes count from this moment.
void cStripMIDIController::SetTrackingChanges(const cJTNetMessage &message)
{
    mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
    mChanged = false;
}

// Replies with an empty failure only when tracking is on and nothing has changed since it was set;
// otherwise the full status is sent. mChanged is not cleared here, so repeated requests keep
// getting the status.
void cStripMIDIController::UpdateCurrentStore(const cJTNetMessage &request)
{
    if (mTrackingChanges && !mChanged)
        Reply(request, M_REPLY_FAIL, {});
    else
        GetStatus(request);
}

void cStripMIDIController::Reply(const cJTNetMessage &request, UWORD method, const std::vector<UBYTE> &payload) const
{
    cJTNetMessage reply(UWORD(payload.size()));
    reply.SetLength(UWORD(payload.size()));
    // An empty vector may give a null data pointer, which memcpy must not be handed even for zero
    // bytes.
    if (!payload.empty())
        std::memcpy(reply.GetDataBuffer(), payload.data(), payload.size());
    // The reply goes back over the request's connection to the object that sent it, with this
    // strip as the source.
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = method;
    SyscallSendMessage(reply);
}

// ---- Settings --------------------------------------------------------------

bool cStripMIDIController::StripMIDISetting(int control, const cJTNetMessage &message)
{
    // Takes a setting sent as a length byte followed by the message bytes. An empty message yields
    // -1 and is refused, as is a length of 3 in a message of 3 bytes, which would need 4. An
    // excessive length is refused here, not mended as in SetStatus.
    const int size = message.GetLength();
    const int length = size >= 1 ? message.GetDataBufferUBYTE(0) : -1;
    if (length < 0 || length > MIDIStripProtocol::MAXIMUM_MESSAGE_BYTES || 1 + length > size)
    {
        ERR_TRACE("%s: setting 0x%04X of %d bytes, length %d, refused", GetName(), int(message.mMethod), size, length);
        return false;
    }
    sCustomMIDIMessage &held = mMessages[control];
    held.mLength = UBYTE(length);
    std::memset(held.mBytes, 0, sizeof held.mBytes);
    for (int n = 0; n < length; ++n)
        held.mBytes[n] = message.GetDataBufferUBYTE(1 + n);
    mChanged = true;
    return true;
}

// Publishes a control's setting in the form StripMIDISetting accepts, length first. LengthOf keeps
// the copy within the local buffer.
void cStripMIDIController::InformOthersOfNewSetting(int control)
{
    const sCustomMIDIMessage &held = mMessages[control];
    UBYTE bytes[1 + MIDIStripProtocol::MAXIMUM_MESSAGE_BYTES];
    const UBYTE length = LengthOf(control);
    bytes[0] = length;
    std::memcpy(bytes + 1, held.mBytes, length);
    ParameterInform::Put(mInformMessage, bytes, 1 + length);
    Publish(MIDIStripProtocol::SettingParameter(control), mInformMessage);
}

void cStripMIDIController::InformOthersOfNewSwitchLocal(int key)
{
    InformByte(StripMIDIControllerDetail::FlagParameter(key), mFlags[key] != 0 ? 1 : 0);
}

// ---- Messages --------------------------------------------------------------

void cStripMIDIController::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MIDIStripProtocol;
    using namespace StripMIDIControllerDetail;
    // Store requests are handled first, then parameters outside the strip's own range go to the
    // base. The range tests that follow build on one another, each relying on the earlier ones
    // having returned, so their order matters.
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(message); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: InitialiseDefaultValues(); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    default: break;
    }
    if (method < P_FADER_MESSAGE || method > P_MIX_PRESSED)
    {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    // Received values end here and are not passed on to other objects, unlike the parameters
    // accepted below.
    if (method >= P_FIRST_RECEIVED_VALUE && method < P_FADER_VALUE)
    {
        ReceivedValue(method - P_FIRST_RECEIVED_VALUE, message);
        return;
    }
    if (method < P_MUTE_IS_LOCAL)
    {
        // A refused setting is not passed on, so other objects never hear of a value the strip did
        // not take.
        if (StripMIDISetting(method - P_FADER_MESSAGE, message))
            InformOtherObjects(message);
        return;
    }
    // Fader and rotary values are words and need two bytes, flags and key parameters one. This
    // check has to come before any data is read.
    const int needed = method >= P_FADER_VALUE && method <= P_LAST_ROTARY_VALUE ? 2 : 1;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(method),
                  int(message.GetLength()), needed);
        return;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (method <= P_MIX_IS_LOCAL)
    {
        const int key = method - P_MUTE_IS_LOCAL;
        mFlags[key] = on ? 1 : 0;
        mChanged = true;
        if (key + FIRST_KEY == CONTROL_MUTE_KEY)
            UpdateListenersMute(nullptr, false);
        else if (key + FIRST_KEY == CONTROL_PAFL_KEY)
            UpdateListenersPAFL(nullptr, 0);
        else
            UpdateListenersMix(nullptr, false);
    }
    else if (method == P_FADER_VALUE)
        SetFaderRawValue(message.GetDataBufferUWORD(0), nullptr);
    else if (method <= P_LAST_ROTARY_VALUE)
        SetRotaryValue(CONTROL_GAIN_ROTARY + (method - P_GAIN_ROTARY_VALUE), message.GetDataBufferUWORD(0), nullptr);
    else
    {
        // Each key has two neighbouring parameters, its state and then its press. Offset 3 from
        // P_MUTE_STATE gives 3 / 2 = 1, the second key, and being odd it is a press.
        const int control = FIRST_KEY + (method - P_MUTE_STATE) / 2;
        if ((method - P_MUTE_STATE) % 2 == 0)
            SetKeyState(control, on, nullptr);
        else
            SurfaceKeyPressed(control, nullptr, on);
    }
    InformOtherObjects(message);
}

// Answers an object that asks for a parameter's present value. The fader goes out doubled, so 100
// is sent as 200, while rotaries are sent as held. Flags and key states are sent as 0 or 1, and
// key presses, having no lasting value, are left to the base.
void cStripMIDIController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceParameter)
{
    using namespace MIDIStripProtocol;
    if (sourceParameter >= P_FADER_MESSAGE && sourceParameter < P_MUTE_IS_LOCAL)
    {
        const int control = sourceParameter - P_FADER_MESSAGE;
        const UBYTE length = LengthOf(control);
        UBYTE bytes[1 + MAXIMUM_MESSAGE_BYTES];
        bytes[0] = length;
        std::memcpy(bytes + 1, mMessages[control].mBytes, length);
        ParameterInform::Put(mMessage, bytes, 1 + length);
    }
    else if (sourceParameter >= P_MUTE_IS_LOCAL && sourceParameter <= P_MIX_IS_LOCAL)
        ParameterInform::PutByte(mMessage, mFlags[sourceParameter - P_MUTE_IS_LOCAL] != 0 ? 1 : 0);
    else if (sourceParameter == P_FADER_VALUE)
        ParameterInform::PutWord(mMessage, UWORD(mMessages[CONTROL_FADER].mLastValue * 2));
    else if (sourceParameter > P_FADER_VALUE && sourceParameter <= P_LAST_ROTARY_VALUE)
        ParameterInform::PutWord(mMessage, mMessages[CONTROL_GAIN_ROTARY + (sourceParameter - P_GAIN_ROTARY_VALUE)].mLastValue);
    else if (sourceParameter == P_MUTE_STATE || sourceParameter == P_PAFL_STATE || sourceParameter == P_MIX_STATE)
        ParameterInform::PutByte(mMessage, KeyState(CONTROL_MUTE_KEY + (sourceParameter - P_MUTE_STATE) / 2) ? 1 : 0);
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceParameter);
        // Returning here keeps SendReply from sending an mMessage that was not filled for this
        // parameter.
        return;
    }
    SendReply(connectionId, handle, method);
}
