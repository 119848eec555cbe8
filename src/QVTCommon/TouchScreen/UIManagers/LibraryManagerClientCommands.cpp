// The store and recall command queue of cLibraryManagerClient: each command
// looks its object up by name, then asks it for its status (store) or sends
// it a stored block (recall), and the next command follows.
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"

#include <QMutexLocker>

namespace LibraryManagerClientCommandsDetail
{
// The numbers in the second column of the FSM table are these values, written there as plain
// integers: the 2 in its first row is ACTION_SEND_GET_STATUS. Renumbering one without the other
// makes ProcessEvent run the wrong action.
enum eAction : int
{
    ACTION_NONE = 0,
    ACTION_NOT_FOUND = 1,
    ACTION_SEND_GET_STATUS = 2,
    ACTION_STORE_STATUS = 3,
    ACTION_GET_STATUS_FAILED = 4,
    ACTION_SEND_SET_STATUS = 5,
    ACTION_SET_STATUS_FAILED = 6
};

// The limit counts UTF-8 bytes, not characters: 127 ASCII letters pass whole, while 64 two-byte
// characters make 128 bytes and are cut.
QByteArray CutName(const QString &name)
{
    return name.toUtf8().left(cLibraryManagerClient::MAX_OBJECT_NAME_BYTES);
}
} // namespace LibraryManagerClientCommandsDetail

// Indexed by state, then event (success, failure).
const cLibraryManagerClient::sTransition cLibraryManagerClient::FSM[5][2] = {
    {{STATE_WAITING_FOR_STATUS, 2}, {STATE_IDLE, 1}},
    {{STATE_IDLE, 3}, {STATE_IDLE, 4}},
    {{STATE_IDLE, 5}, {STATE_IDLE, 6}},
    {{STATE_IDLE, 0}, {STATE_IDLE, 0}},
    {{STATE_IDLE, 0}, {STATE_IDLE, 0}},
};

// Includes the command being worked on, since the head leaves the queue only in
// ProcessNextCommand.
int cLibraryManagerClient::QueuedCommandCount() const
{
    QMutexLocker lock(&mMutex);
    return mCommands.size();
}

int cLibraryManagerClient::GetState() const
{
    QMutexLocker lock(&mMutex);
    return mState;
}

void cLibraryManagerClient::CreateLibrary(const sLibraryKey &key, const QList<QString> &objectNames,
                                          const QList<bool> &flags)
{
    // Lock order: the dispatch lock before the client's mutex, as on the
    // dispatch thread.
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mMutex);
    auto *library = new cLibraryData(key);
    if (!AddLibrary(library))
    {
        delete library;
        ERR_TRACE("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%d\"", key.mName.toLatin1().constData(),
                  int(key.mLocation), int(key.mType));
        return;
    }
    // The library has to be listed before its commands run, because StoreStatus finds it again by
    // key when each answer arrives.
    AddObjects(key, objectNames, flags);
}

void cLibraryManagerClient::UpdateLibrary(const sLibraryKey &key, const QList<QString> &objectNames,
                                          const QList<bool> &flags)
{
    // Lock order: the dispatch lock before the client's mutex, as on the
    // dispatch thread.
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mMutex);
    cLibraryData *library = Find(key);
    if (library == nullptr)
    {
        TraceNotFound(key);
        return;
    }
    library->ResetData();
    AddObjects(key, objectNames, flags);
}

// Pairs names with the key's blocks by position and queues one store command per named block. With
// three blocks and the names "A", "" and "C", two commands are queued, for objects[0] and
// objects[2].
void cLibraryManagerClient::AddObjects(const sLibraryKey &key, const QList<QString> &objectNames,
                                       const QList<bool> &flags)
{
    // Lock order: the dispatch lock before the client's mutex, as on the
    // dispatch thread.
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mMutex);
    const QList<eLibraryObject> objects = key.GetLibraryObjects();
    // Pairing by position needs equal counts, so a mismatch queues nothing at all.
    if (objectNames.size() != objects.size())
    {
        ERR_TRACE("Unexpected data sizes, %d != %d", int(objectNames.size()), int(objects.size()));
        return;
    }
    // Must be read before the appends. A queue that already held something has a command in
    // progress, and ProcessNextCommand will reach the new ones; starting a look-up here would
    // overwrite the state of the running command.
    const bool wasEmpty = mCommands.isEmpty();
    for (int i = 0; i < objects.size(); ++i)
        if (!objectNames[i].isEmpty())
            mCommands.append(new sLibraryStoreCommand(key, objects[i], objectNames[i], flags));
    if (wasEmpty && !mCommands.isEmpty())
    {
        mState = STATE_STORE_LOOKUP;
        StartCommandLookUp();
    }
}

// Refuses early when the library is unknown or holds no data for the block. The queued command
// carries only the key and object, not the bytes: SendSetStatus reads the block again when the
// object has been found, so it sends what the library holds by then.
void cLibraryManagerClient::RecallObjectFromLibrary(const sLibraryKey &key, eLibraryObject object,
                                                    const QString &objectName, const QList<bool> &flags)
{
    // Lock order: the dispatch lock before the client's mutex, as on the
    // dispatch thread.
    cSyscallPollLocker dispatch;
    QMutexLocker lock(&mMutex);
    const cLibraryData *library = Find(key);
    if (library == nullptr)
    {
        TraceNotFound(key);
        return;
    }
    const QList<QList<UBYTE>> blocks = library->GetAllLibraryData();
    const int index = key.GetLibraryObjectIndex(object);
    if (index >= blocks.size() || blocks[index].isEmpty())
        return;
    const bool wasEmpty = mCommands.isEmpty();
    mCommands.append(new sLibraryRecallCommand(key, object, objectName, flags));
    if (wasEmpty)
    {
        // The state is set before the look-up starts, because it selects the FSM row that handles
        // the outcome.
        mState = STATE_RECALL_LOOKUP;
        StartCommandLookUp();
    }
}

void cLibraryManagerClient::StartCommandLookUp()
{
    // The seek object runs one look-up at a time: while the manager's own is
    // out, the command's waits for the tick after its answer.
    cSyscallPollLocker lock;
    QMutexLocker locker(&mMutex);
    // Each command gets the whole timeout for its look-up: 100 ticks in 2 s, or 20 ms a tick.
    mTicksInState = 0;
    if (mCommands.isEmpty())
    {
        mCommandLookUpDeferred = false;
        return;
    }
    if (mSeekingManager || IsSeeking())
    {
        mCommandLookUpDeferred = true;
        return;
    }
    mCommandLookUpDeferred = false;
    SeekObject(LibraryManagerClientCommandsDetail::CutName(mCommands.first()->mObjectName).constData());
}

// Ends the head command, whatever its outcome, and starts the next. The command is deleted here,
// so references to mCommands.first() taken earlier are dead after this call.
void cLibraryManagerClient::ProcessNextCommand()
{
    QMutexLocker lock(&mMutex);
    if (!mCommands.isEmpty())
        delete mCommands.takeFirst();
    // Forget the finished command's object, so that the next command cannot be addressed to it.
    mObjectHandle = INVALID_HANDLE;
    mObjectConnection = INVALID_CONNECTION_ID;
    if (mCommands.isEmpty())
    {
        mState = STATE_IDLE;
        return;
    }
    // The command's class alone tells store from recall; the cast works because the base has a
    // virtual destructor.
    mState = dynamic_cast<sLibraryStoreCommand *>(mCommands.first()) != nullptr ? STATE_STORE_LOOKUP
                                                                                : STATE_RECALL_LOOKUP;
    StartCommandLookUp();
}

// Runs one step of the state machine. A store goes from STATE_STORE_LOOKUP through SendGetStatus
// to STATE_WAITING_FOR_STATUS, then through StoreStatus to the next command. A recall goes
// straight from its look-up to SendSetStatus and waits for no reply.
void cLibraryManagerClient::ProcessEvent(eEvent event, const cJTNetMessage *message)
{
    namespace D = LibraryManagerClientCommandsDetail;
    QMutexLocker lock(&mMutex);
    const sTransition &transition = FSM[mState][event];
    // Written before the action runs, since ProcessNextCommand, called by most actions, replaces
    // it with the next command's look-up state.
    mState = transition.mNext;
    mTicksInState = 0;
    // Every action past this point may read mCommands.first(), which needs a non-empty queue.
    if (mCommands.isEmpty() && transition.mAction != D::ACTION_NONE)
    {
        mState = STATE_IDLE;
        return;
    }
    switch (transition.mAction)
    {
    case D::ACTION_NONE: break;
    // A store whose look-up fails leaves its library listed; a failed status request, below,
    // removes it.
    case D::ACTION_NOT_FOUND:
        ERR_TRACE("Could Not Find Object Handle in Library Manager");
        ProcessNextCommand();
        break;
    case D::ACTION_SEND_GET_STATUS: SendGetStatus(); break;
    case D::ACTION_STORE_STATUS:
        if (message != nullptr)
            StoreStatus(*message);
        ProcessNextCommand();
        break;
    case D::ACTION_GET_STATUS_FAILED:
        GetStatusFailed();
        ProcessNextCommand();
        break;
    case D::ACTION_SEND_SET_STATUS:
        SendSetStatus();
        ProcessNextCommand();
        break;
    case D::ACTION_SET_STATUS_FAILED:
        // Traced before ProcessNextCommand, which deletes the command that holds the name.
        ERR_TRACE("Object Could not be Found by Library Manager %s during SetStatus",
                  mCommands.first()->mObjectName.toLatin1().constData());
        ProcessNextCommand();
        break;
    default: ERR_TRACE("Unhandled Action in Library Manager"); break;
    }
}

void cLibraryManagerClient::AddressToObject(cJTNetMessage &message, UWORD method)
{
    message.mConnectionId = mObjectConnection;
    message.mDestination = mObjectHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
}

// Sends one byte per flag, so {true, false} goes out as 1, 0. Without flags the message is empty
// and uses the plain get method.
void cLibraryManagerClient::SendGetStatus()
{
    const sLibraryCommand &command = *mCommands.first();
    mMessage.SetLength(UWORD(command.mFlags.size()));
    for (int i = 0; i < command.mFlags.size(); ++i)
        mMessage.SetDataBufferUBYTE(command.mFlags[i] ? 1 : 0, i);
    AddressToObject(mMessage, command.mFlags.isEmpty() ? UWORD(M_ALL_GET_CURRENT_STORE)
                                                       : LibraryFileManagerProtocol::M_GET_STATUS_WITH_FLAGS);
    // Raised before the send, so it already holds if the answer comes at once.
    mAwaitingStatus = true;
    SyscallSendMessage(mMessage);
}

void cLibraryManagerClient::StoreStatus(const cJTNetMessage &message)
{
    mAwaitingStatus = false;
    const sLibraryCommand &command = *mCommands.first();
    QList<UBYTE> block;
    block.reserve(message.GetLength());
    for (int i = 0; i < message.GetLength(); ++i)
        block.append(message.GetDataBufferUBYTE(i));
    // The library can have been deleted while the request was out; its block is then dropped.
    cLibraryData *library = Find(command.mKey);
    if (library == nullptr)
    {
        TraceNotFound(command.mKey);
        return;
    }
    // Must be worked out before the new block goes in. With two of three blocks held it is false
    // and the change is signalled; refreshing a library whose blocks were all held signals
    // nothing.
    bool allSetBefore = true;
    for (const QList<UBYTE> &held : library->GetAllLibraryData())
        allSetBefore = allSetBefore && !held.isEmpty();
    library->AddLibraryData(block, command.mLibraryObject);
    const eLibraryLocation location = library->GetKey().mLocation;
    // Runs for each block stored, so a user library with three named blocks asks for three add
    // messages.
    if (location == LIBRARY_LOCATION_USER || location == LIBRARY_LOCATION_USB)
        SendAddLibraryMessage(library->GetKey());
    if (!allSetBefore)
        emit LibraryChangedSignal(location);
}

// One unreadable block removes the whole library, including blocks already stored. Commands still
// queued for the same key find no library and only trace.
void cLibraryManagerClient::GetStatusFailed()
{
    const sLibraryCommand &command = *mCommands.first();
    const QByteArray name = command.mObjectName.toLatin1();
    ERR_TRACE("Object Could not be Found by Library Manager %s during GetStatus", name.constData());
    mAwaitingStatus = false;
    if (Find(command.mKey) == nullptr)
    {
        ERR_TRACE("Error removing Library for unfound object from List %s ", name.constData());
        TraceNotFound(command.mKey);
        return;
    }
    const eLibraryLocation location = command.mKey.mLocation;
    Remove(command.mKey);
    emit LibraryChangedSignal(location);
}

// Sends the flags first, one byte each, then the stored block: 2 flags and 300 bytes make a
// message of 302. An early return sends nothing, yet ProcessEvent still moves on to the next
// command.
void cLibraryManagerClient::SendSetStatus()
{
    const sLibraryCommand &command = *mCommands.first();
    const QList<QList<UBYTE>> blocks = GetCopyOfLibraryDataList(command.mKey);
    const int index = command.GetLibraryDataIndex();
    if (index >= blocks.size())
    {
        ERR_TRACE("Library Data Index does not exist in library!");
        return;
    }
    const QList<UBYTE> &block = blocks[index];
    if (block.isEmpty())
    {
        ERR_TRACE("Library Data does not exist in library!");
        return;
    }
    // Summed as an int because the message length is 16 bits: 2 flags and 65,534 bytes make
    // 65,536, which would wrap to 0.
    const int length = command.mFlags.size() + block.size();
    if (length > 0xFFFF)
    {
        ERR_TRACE("Library block too large to send: %d bytes", length);
        return;
    }
    mMessage.SetLength(UWORD(length));
    int offset = 0;
    for (bool flag : command.mFlags)
        mMessage.SetDataBufferUBYTE(flag ? 1 : 0, offset++);
    for (UBYTE byte : block)
        mMessage.SetDataBufferUBYTE(byte, offset++);
    AddressToObject(mMessage, command.mFlags.isEmpty() ? UWORD(M_ALL_SET_CURRENT_STORE)
                                                       : LibraryFileManagerProtocol::M_SET_STATUS_WITH_FLAGS);
    SyscallSendMessage(mMessage);
}
