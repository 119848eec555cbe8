#include "QVTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <cstring>

namespace QuickNameManagerClientDetail
{
// The name of a parameter message: the bytes from 0 up to the NUL or the
// end of the payload, at most 8 (a name from another unit may lack its
// NUL).
QString NameOf(const cJTNetMessage &message)
{
    const UWORD length = message.GetLength();
    const UBYTE *data = message.GetDataBuffer();
    int size = 0;
    while (size < int(length) && size < QuickNameProtocol::NAME_FIELD_SIZE - 1 && data[size] != 0)
        ++size;
    return QString::fromUtf8(reinterpret_cast<const char *>(data), size);
}
} // namespace QuickNameManagerClientDetail

cQuickNameManagerClient::cQuickNameManagerClient(const std::string &surfacePrefix)
    : QObject(nullptr), cSeekObject(QuickNameProtocol::CLIENT_NAME, QuickNameProtocol::NUMBER_OF_QUICK_NAMES, false, 0),
      mManagerName(surfacePrefix + QuickNameProtocol::MANAGER_NAME)
{
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cQuickNameManagerClient::PrivateQuickNameSet, this, &cQuickNameManagerClient::NewQuickNameSet,
            Qt::QueuedConnection);
    cSyscallPollLocker lock;
    CreateAssignments();
}

cQuickNameManagerClient::~cQuickNameManagerClient() = default;

void cQuickNameManagerClient::CreateAssignments()
{
    SeekObject(mManagerName.c_str());
    for (UWORD slot = 0; slot < QuickNameProtocol::NUMBER_OF_QUICK_NAMES; ++slot)
        RequestParameterLink(mManagerName, UWORD(QuickNameProtocol::P_FIRST_NAME + slot), GetName(),
                             UWORD(QuickNameProtocol::P_FIRST_NAME + slot), true, false);
}

QList<QString> cQuickNameManagerClient::GetQuickNames(eQuickNameType type) const
{
    QList<QString> names;
    if (type != QUICK_NAME_TYPE_CHANNEL)
        return names;
    for (const QString &name : mNames)
        names.append(name);
    return names;
}

void cQuickNameManagerClient::SetQuickNameAtIndex(eQuickNameType type, const QString &name, UBYTE index)
{
    if (index >= QuickNameProtocol::NUMBER_OF_QUICK_NAMES)
    {
        ERR_TRACE("Invalid quick name index: %d", int(index));
        return;
    }
    if (mNames[index] == name)
        return;
    mNames[index] = name;
    emit QuickNamesChanged(type);
    cSyscallPollLocker lock;
    // Only the latest edit of a slot matters.
    mPending[index] = true;
    mPendingNames[index] = name;
    if (IsManagerFound())
        SendPendingQuickNames();
    else
        SeekObject(mManagerName.c_str()); // the edit goes once the manager is found
}

void cQuickNameManagerClient::SendQuickName(UBYTE index)
{
    const std::array<char, 9> field = cUINameColourManager::EncodeName(mPendingNames[index]);
    cJTNetMessage message(QuickNameProtocol::SET_QUICK_NAME_LENGTH);
    message.mConnectionId = mConnection.load();
    message.mDestination = mHandle.load();
    message.mSource = GetHandle();
    message.mMethod = QuickNameProtocol::M_SET_QUICK_NAME;
    message.SetLength(QuickNameProtocol::SET_QUICK_NAME_LENGTH);
    message.SetDataBufferUBYTE(UBYTE(QUICK_NAME_TYPE_CHANNEL), 0);
    message.SetDataBufferUBYTE(index, 1);
    std::memcpy(message.GetDataBuffer() + 2, field.data(), field.size());
    SyscallSendMessage(message);
}

void cQuickNameManagerClient::SendPendingQuickNames()
{
    for (UBYTE index = 0; index < QuickNameProtocol::NUMBER_OF_QUICK_NAMES; ++index)
    {
        if (!mPending[index])
            continue;
        mPending[index] = false;
        SendQuickName(index);
        mPendingNames[index].clear();
    }
}

void cQuickNameManagerClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    if (connectionId == NOT_FOUND || handle == NOT_FOUND)
        return;
    mConnection.store(connectionId);
    mHandle.store(handle);
    SendPendingQuickNames();
}

void cQuickNameManagerClient::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (IsManagerFound() && connectionId == mConnection.load())
    {
        mConnection.store(NOT_FOUND);
        mHandle.store(NOT_FOUND);
    }
    cSeekObject::ConnectionTerminated(connectionId, lost);
}

void cQuickNameManagerClient::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod >= QuickNameProtocol::P_FIRST_NAME && message.mMethod <= QuickNameProtocol::P_LAST_NAME)
    {
        emit PrivateQuickNameSet(QUICK_NAME_TYPE_CHANNEL,
                                 UBYTE((message.mMethod & 0xFF) % QuickNameProtocol::NUMBER_OF_QUICK_NAMES),
                                 QuickNameManagerClientDetail::NameOf(message));
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cQuickNameManagerClient::NewQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name)
{
    if (Index >= QuickNameProtocol::NUMBER_OF_QUICK_NAMES)
    {
        ERR_TRACE("Invalid quick name index: %d", int(Index));
        return;
    }
    if (mNames[Index] == Name)
        return;
    mNames[Index] = Name;
    emit QuickNamesChanged(Type);
}
