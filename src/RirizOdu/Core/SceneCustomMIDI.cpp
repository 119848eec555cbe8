#include "RirizOdu/Core/SceneCustomMIDI.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"

#include <cstring>

namespace SceneCustomMIDIDetail
{
constexpr int STATUS_STRING_OFFSET = 1; // after the version: {n, n bytes}
constexpr int SET_STRING_OFFSET = 0;
} // namespace SceneCustomMIDIDetail

cSceneCustomMIDI::cSceneCustomMIDI(const char *name, const char *midiManagerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
    , mMIDIManagerName(midiManagerName != nullptr ? midiManagerName : "")
{
    mMIDIString.reserve(size_t(MAX_LENGTH));
    if (!mMIDIManagerName.empty())
        CreateAssignments(mMIDIManagerName.c_str());
}

cSceneCustomMIDI::~cSceneCustomMIDI() = default;

void cSceneCustomMIDI::CreateAssignments(const char *destination)
{
    RequestParameterLink(GetName(), P_MIDI, destination, MIDIManagerProtocol::P_MIDI, false, false);
}

void cSceneCustomMIDI::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_SET_STRING:
        // Anything after the string (the scenes screen adds its scene) is
        // not the object's.
        UnpackMessageData(message, SceneCustomMIDIDetail::SET_STRING_OFFSET);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

bool cSceneCustomMIDI::UnpackMessageData(const cJTNetMessage &message, int offset)
{
    const int available = int(message.GetLength()) - offset - 1;
    if (offset < 0 || available < 0)
    {
        ERR_TRACE("%s: MIDI string without its length refused", GetName());
        return false;
    }
    const int length = message.GetDataBufferUBYTE(offset);
    if (length > MAX_LENGTH)
    {
        ERR_TRACE("Length %d greater max allowed MIDI string length", length);
        return false;
    }
    if (length > available)
    {
        ERR_TRACE("%s: MIDI string of %d bytes holds only %d", GetName(), length, available);
        return false;
    }
    const UBYTE *bytes = message.GetDataBuffer() + offset + 1;
    mMIDIString.assign(bytes, bytes + length);
    return true;
}

void cSceneCustomMIDI::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: empty status refused", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        ERR_TRACE("Mismatched version numbers: %d", int(version));
        return;
    }
    if (UnpackMessageData(message, SceneCustomMIDIDetail::STATUS_STRING_OFFSET))
        SendMIDIStringMessage();
}

void cSceneCustomMIDI::GetStatus(const cJTNetMessage &request)
{
    const UWORD length = UWORD(2 + mMIDIString.size());
    mMessage.SetLength(length);
    mMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mMIDIString.size()), 1);
    if (!mMIDIString.empty())
        std::memcpy(mMessage.GetDataBuffer() + 2, mMIDIString.data(), mMIDIString.size());
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cSceneCustomMIDI::SendMIDIStringMessage()
{
    if (mMIDIString.empty())
        return;
    cJTNetMessage out(UWORD(mMIDIString.size()));
    out.SetLength(UWORD(mMIDIString.size()));
    std::memcpy(out.GetDataBuffer(), mMIDIString.data(), mMIDIString.size());
    Publish(P_MIDI, out);
}
