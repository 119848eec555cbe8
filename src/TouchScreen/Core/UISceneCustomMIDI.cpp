/*
 * Fetches and stores a scene's MIDI string through two remote objects. The public calls pack their
 * arguments into a message to the object itself, and EntrypointMessage passes it to Request or
 * Store, which send to the remote handles. mState runs through the two lookups to idle, and to
 * waiting while a request is out. The reply, good or failed, returns it to idle and emits the
 * string.
 */
#include "TouchScreen/Core/UISceneCustomMIDI.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <cstring>

namespace UISceneCustomMIDIDetail
{
constexpr UWORD NOT_FOUND = 0xFFFF;
// The object's name as the scene manager stores it, without its NUL.
constexpr int ENTRY_NAME_LENGTH = int(sizeof(SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME)) - 1;
// u16 scene, the name with its NUL, two zero bytes.
constexpr UWORD ADD_TO_SCENE_LENGTH = UWORD(2 + ENTRY_NAME_LENGTH + 1 + 2);
} // namespace UISceneCustomMIDIDetail

cUISceneCustomMIDI::cUISceneCustomMIDI(const char *name, const std::string &rackPrefix)
    : QObject(nullptr), cSeekObject(name, NUMBER_OF_PARAMETERS, false, 0),
      mSceneCustomMIDIName(rackPrefix + SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME),
      mSceneManagerName(rackPrefix + SceneManagerProtocol::RACK_OBJECT_NAME)
{
    // A queued connection copies the signal's argument by its registered type name, so the name
    // must match the one in the signal's declaration.
    qRegisterMetaType<std::vector<unsigned char>>("std::vector<unsigned char>");
    cSyscallPollLocker lock;
    // mState already starts as STATE_FINDING_SCENE_CUSTOM_MIDI, so FoundObject takes the result as
    // the first of the two objects.
    SeekObject(mSceneCustomMIDIName.c_str());
}

cUISceneCustomMIDI::~cUISceneCustomMIDI() = default;

void cUISceneCustomMIDI::PostToSelf(UWORD method, const std::vector<UBYTE> &payload)
{
    cJTNetMessage message(UWORD(payload.size()));
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(UWORD(payload.size()));
    if (!payload.empty())
        std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    // Taken only for the send; the message is filled before, outside the dispatch lock.
    cSyscallPollLocker lock;
    SyscallSendMessage(message);
}

void cUISceneCustomMIDI::RequestMIDIString(UWORD scene)
{
    using namespace UISceneCustomMIDIDetail;
    // Scene number high byte first, name length, then the name without its NUL. Scene 300 gives
    // the bytes 1 and 44. Request forwards this payload unchanged, so its layout must stay the one
    // the manager reads.
    std::vector<UBYTE> payload{UBYTE(scene >> 8), UBYTE(scene), UBYTE(ENTRY_NAME_LENGTH)};
    payload.insert(payload.end(), SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME,
                   SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME + ENTRY_NAME_LENGTH);
    PostToSelf(M_REQUEST, payload);
}

void cUISceneCustomMIDI::SetMIDIString(UWORD scene, const std::vector<unsigned char> &bytes)
{
    // The rack keeps no more than this; a longer string would be dropped
    // there without a word.
    if (bytes.size() > size_t(MAX_STORED_LENGTH))
    {
        ERR_TRACE("Length %d greater max allowed MIDI string length", int(bytes.size()));
        return;
    }
    // Count, string, then the scene, high byte first. Three bytes for scene 5 give 3, the three
    // bytes, 0, 5. Store finds the scene in the last two bytes.
    std::vector<UBYTE> payload{UBYTE(bytes.size())};
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    payload.push_back(UBYTE(scene >> 8));
    payload.push_back(UBYTE(scene));
    PostToSelf(M_STORE, payload);
}

void cUISceneCustomMIDI::FindSceneCustomMIDISyscall()
{
    if (mState != STATE_DEFAULT)
    {
        ERR_TRACE("cUISceneCustomMIDI::FindSceneCustomMIDI(..) - mState != DEFAULT - Unexpected State");
        return;
    }
    mState = STATE_FINDING_SCENE_CUSTOM_MIDI;
    SeekObject(mSceneCustomMIDIName.c_str());
}

void cUISceneCustomMIDI::FindStageboxManagerSyscall()
{
    // The state is set before the lookup starts, because FoundObject relies on it to know whose
    // address has arrived. It is not checked first, since callers come here from several states.
    mState = STATE_FINDING_SCENE_MANAGER;
    SeekObject(mSceneManagerName.c_str());
}

void cUISceneCustomMIDI::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    using namespace UISceneCustomMIDIDetail;
    // Not found: stay in the state; the next request looks again.
    if (handle == NOT_FOUND)
        return;
    // The name is not looked at; the state alone tells which lookup this result answers. The
    // manager is sought only after the MIDI object is found, and a result in another state is
    // ignored.
    switch (mState)
    {
    case STATE_FINDING_SCENE_CUSTOM_MIDI:
        mSceneCustomMIDIConnectionId = connectionId;
        mSceneCustomMIDIHandle = handle;
        mSceneCustomMIDIFound = true;
        FindStageboxManagerSyscall();
        break;
    case STATE_FINDING_SCENE_MANAGER:
        mSceneManagerConnectionId = connectionId;
        mSceneManagerHandle = handle;
        mSceneManagerFound = true;
        mState = STATE_DEFAULT;
        break;
    default:
        break;
    }
}

void cUISceneCustomMIDI::ConnectionTerminated(UWORD connectionId, bool lost)
{
    // A reply the lost link will never bring must not hold the object busy:
    // look the manager up again.
    const bool managerLost = mSceneManagerFound && connectionId == mSceneManagerConnectionId;
    cSeekObject::ConnectionTerminated(connectionId, lost);
    if (!managerLost)
        return;
    mSceneManagerFound = false;
    mSceneManagerConnectionId = UISceneCustomMIDIDetail::NOT_FOUND;
    mSceneManagerHandle = UISceneCustomMIDIDetail::NOT_FOUND;
    // In the other two states a lookup is already in progress, and finding the MIDI object leads
    // on to the manager by itself.
    if (mState == STATE_DEFAULT || mState == STATE_WAITING_FOR_REPLY)
        FindStageboxManagerSyscall();
}

// Unlike PostToSelf this takes no lock: Request and Store call it while handling a message on the
// dispatch thread.
void cUISceneCustomMIDI::SendTo(UWORD connectionId, UWORD handle, UWORD method, const UBYTE *payload, UWORD length)
{
    cJTNetMessage message(length);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetLength(length);
    if (length > 0)
        std::memcpy(message.GetDataBuffer(), payload, length);
    SyscallSendMessage(message);
}

void cUISceneCustomMIDI::Request(cJTNetMessage &message)
{
    // The request is dropped, not kept for later, so the caller has to ask again once the manager
    // is found.
    if (!mSceneManagerFound)
    {
        ERR_TRACE("cUISceneCustomMIDI::RequestMIDIString(..) - Missing Connection with SceneManager");
        // A lookup that found nothing is started again.
        if (!IsSeeking())
        {
            if (mState == STATE_FINDING_SCENE_CUSTOM_MIDI)
                SeekObject(mSceneCustomMIDIName.c_str());
            else if (mState == STATE_FINDING_SCENE_MANAGER)
                SeekObject(mSceneManagerName.c_str());
        }
        return;
    }
    // One request at a time: SetStatus finds no scene number in a reply, so two outstanding
    // answers could not be told apart.
    if (mState != STATE_DEFAULT)
    {
        ERR_TRACE("cUISceneCustomMIDI::RequestMIDIString(..) - mState != DEFAULT - Unexpectedly Busy");
        return;
    }
    // Set before sending, because EntrypointMessage accepts a reply only in this state.
    mState = STATE_WAITING_FOR_REPLY;
    SendTo(mSceneManagerConnectionId, mSceneManagerHandle, M_GET_OBJECT_STATUS, message.GetDataBuffer(),
           message.GetLength());
}

void cUISceneCustomMIDI::Store(cJTNetMessage &message)
{
    using namespace UISceneCustomMIDIDetail;
    const UWORD length = message.GetLength();
    // The length must be exactly the count plus 3, one count byte and two scene bytes. A count of
    // 3 needs 6 bytes, and an empty string needs 3. With any other length the last two bytes might
    // not be the scene.
    if (length < 3 || UWORD(message.GetDataBufferUBYTE(0)) + 3 != length)
    {
        ERR_TRACE("Scene custom MIDI store of %d bytes does not hold its string", int(length));
        return;
    }
    // Both addresses are needed before the first send, or the string could reach the MIDI object
    // with no scene updated to hold it. mState is not checked, so a store may pass while a request
    // waits for its reply.
    if (!mSceneCustomMIDIFound || !mSceneManagerFound)
    {
        ERR_TRACE("cUISceneCustomMIDI::SetMIDIString(..) - Missing Connection with SceneManager");
        return;
    }
    // The string goes out before the manager is told, as the manager could otherwise act on the
    // previous string.
    SendTo(mSceneCustomMIDIConnectionId, mSceneCustomMIDIHandle, M_SET_STATUS, message.GetDataBuffer(), length);
    // Zeroed at the start, which supplies the two closing zero bytes; the copy below brings the
    // name's own NUL along.
    UBYTE add[ADD_TO_SCENE_LENGTH] = {};
    add[0] = message.GetDataBufferUBYTE(length - 2);
    add[1] = message.GetDataBufferUBYTE(length - 1);
    std::memcpy(add + 2, SceneManagerProtocol::SCENE_CUSTOM_MIDI_OBJECT_NAME, size_t(ENTRY_NAME_LENGTH) + 1);
    SendTo(mSceneManagerConnectionId, mSceneManagerHandle, SceneManagerProtocol::M_ADD_OBJECT_TO_SCENE, add,
           ADD_TO_SCENE_LENGTH);
}

void cUISceneCustomMIDI::SetStatus(const cJTNetMessage &message)
{
    // Cleared first, so a reply rejected below leaves an empty string, which EntrypointMessage
    // still emits.
    mMIDIString.clear();
    const UWORD length = message.GetLength();
    if (length < 2)
    {
        ERR_TRACE("cUISceneCustomMIDI::SetStatus() - Entry of %d bytes too short", int(length));
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != Version)
    {
        ERR_TRACE("cUISceneCustomMIDI::SetStatus() - Mismatched version numbers: %d", int(version));
        return;
    }
    const int count = message.GetDataBufferUBYTE(1);
    if (count > MAX_ENTRY_LENGTH)
    {
        ERR_TRACE("Length %d greater max allowed MIDI string length", count);
        return;
    }
    // The count must fit behind the two header bytes. In a 12-byte entry 10 is accepted and 11
    // refused; without this the copy would read past the payload.
    if (count > int(length) - 2)
    {
        ERR_TRACE("cUISceneCustomMIDI::SetStatus() - Length %d beyond the %d bytes of the entry", count, int(length));
        return;
    }
    mMIDIString.assign(message.GetDataBuffer() + 2, message.GetDataBuffer() + 2 + count);
}

void cUISceneCustomMIDI::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_REQUEST:
        Request(message);
        return;
    case M_STORE:
        Store(message);
        return;
    case M_REPLY_OK:
        // A reply nobody is waiting for falls through to the base class.
        if (mState == STATE_WAITING_FOR_REPLY)
        {
            SetStatus(message);
            // Back to idle before the signal, so a new request made in answer to it is not refused
            // as busy.
            mState = STATE_DEFAULT;
            emit MIDIStringSetFromScene(mMIDIString);
            return;
        }
        break;
    case M_REPLY_FAIL:
        if (mState == STATE_WAITING_FOR_REPLY)
        {
            mMIDIString.clear();
            mState = STATE_DEFAULT;
            // A failure is reported as an empty string, so the receiver gets an answer but cannot
            // tell it from a scene whose string is empty.
            emit MIDIStringSetFromScene(std::vector<unsigned char>());
            return;
        }
        break;
    default:
        break;
    }
    cSeekObject::EntrypointMessage(message);
}
