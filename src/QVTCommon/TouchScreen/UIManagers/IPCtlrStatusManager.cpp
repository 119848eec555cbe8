/*
 * Turns a holder's status messages into slot records, and slot assignments into messages back to
 * the holder. The method number of a status selects kind and slot; StoreStatus parses the payload
 * without the lock, writes the record under it and then signals. The first status also supplies
 * the address AssignUnitToSlot sends to, so nothing can be assigned before one has come. An
 * assignment leaves the records here alone; they change when a status arrives.
 */
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/IPCtlrUIStatusProtocol.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <cstring>

namespace IPCtlrStatusManagerDetail
{
namespace S = IPCtlrUIStatusProtocol;
namespace IPH = IPControllerHolderProtocol;

// A host name or dotted address, as the holder keeps it.
constexpr int MAXIMUM_HOST_LENGTH = 255;

bool KnownKind(int kind)
{
    return kind >= 0 && kind < IPH::NUMBER_OF_MANAGER_TYPES;
}

// The text at `offset`, within the payload: up to its NUL or the end.
QString TextAt(const cJTNetMessage &message, int offset, int &next)
{
    const int length = message.GetDataBufferStringLength(offset);
    // Set before the early return, so the caller can read on after an empty text: 4 characters at
    // offset 2 give 7, none give 3.
    next = offset + length + 1;
    if (length == 0)
        return QString();
    return QString::fromLatin1(message.GetDataBufferString(offset), length);
}
} // namespace IPCtlrStatusManagerDetail

cIPCtlrStatusManager::cIPCtlrStatusManager(const char *name, const char *holderName)
    : QObject(nullptr), cNetObject(name, IPCtlrUIStatusProtocol::NUMBER_OF_PARAMETERS)
{
    // Registered by name so that IPCtlrStatusChanged can also be delivered through a queued
    // connection.
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    qRegisterMetaType<UWORD>("UWORD");
    CreateAssignments(holderName);
}

// The holder, and every test, deletes it through the net-object deleter,
// which takes it out of the router before this runs.
cIPCtlrStatusManager::~cIPCtlrStatusManager() = default;

void cIPCtlrStatusManager::CreateAssignments(const char *holderName)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s - no system builder, not linked to %s", GetName(), holderName);
        return;
    }
    for (UWORD n = 0; n < IPCtlrUIStatusProtocol::NUMBER_OF_PARAMETERS; ++n)
    {
        sParameterLinkingCommand command;
        // One refused path ends the loop, since the same two names serve for each parameter.
        if (!command.SetSourcePath(holderName) || !command.SetDestinationPath(GetName()))
            return;
        command.mSourceParam = UWORD(PARAMETER_BASE + n);
        command.mDestParam = UWORD(PARAMETER_BASE + n);
        command.mSync = 1;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

sIPStatus *cIPCtlrStatusManager::Record(int kind, int slot)
{
    return const_cast<sIPStatus *>(static_cast<const cIPCtlrStatusManager *>(this)->Record(kind, slot));
}

// Takes no lock itself: callers hold mStatusLock for as long as they use the pointer. The default
// case stands for GPIO, which relies on KnownKind having turned unknown numbers away first.
const sIPStatus *cIPCtlrStatusManager::Record(int kind, int slot) const
{
    if (!IPCtlrStatusManagerDetail::KnownKind(kind))
    {
        ERR_TRACE("Unhandled eIPControllerManagerType %d", kind);
        return nullptr;
    }
    if (slot < 0 || slot >= IPControllerHolderProtocol::SlotsOfType(kind))
    {
        ERR_TRACE("Slot %d of manager type %d does not exist", slot, kind);
        return nullptr;
    }
    switch (kind)
    {
    case 0: return &mNR5[size_t(slot)];
    case 1: return &mNR9[size_t(slot)];
    case 2: return &mNR2[size_t(slot)];
    default: return &mGPIO[size_t(slot)];
    }
}

sIPStatus cIPCtlrStatusManager::GetIPStatus(int kind, int slot) const
{
    QReadLocker lock(&mStatusLock);
    const sIPStatus *record = Record(kind, slot);
    // The copy is made before the lock is released, so the caller never holds a pointer into the
    // records.
    return record != nullptr ? *record : sIPStatus();
}

int cIPCtlrStatusManager::GetIndexOfIPControllerName(int kind, const QString &name) const
{
    if (!IPCtlrStatusManagerDetail::KnownKind(kind))
    {
        ERR_TRACE("Unhandled eIPControllerManagerType %d", kind);
        return -1;
    }
    QReadLocker lock(&mStatusLock);
    for (int slot = 0; slot < IPControllerHolderProtocol::SlotsOfType(kind); ++slot)
    {
        // Not null here: the kind was checked above and the slot stays below SlotsOfType.
        const sIPStatus *record = Record(kind, slot);
        // An empty name asks for a free slot: one without a target host,
        // whatever name a unit there last reported.
        if (name.isEmpty() ? record->mTargetHost.isEmpty() : record->mTargetHost == name || record->mUnitName == name)
            return slot;
    }
    return -1;
}

bool cIPCtlrStatusManager::IsIPControllerNameCurrentlyInUse(const QString &name) const
{
    for (int kind = 0; kind < IPControllerHolderProtocol::NUMBER_OF_MANAGER_TYPES; ++kind)
        if (GetIndexOfIPControllerName(kind, name) >= 0)
            return true;
    return false;
}

void cIPCtlrStatusManager::AssignUnitToSlot(int kind, int slot, const QString &name)
{
    UWORD connection = 0xFFFF;
    UWORD handle = 0xFFFF;
    {
        // The address is copied out under the lock, and the message is built and sent after its
        // release.
        QReadLocker lock(&mStatusLock);
        if (!mHolderKnown)
        {
            ERR_TRACE("AssignUnitToSlot Called Before Target IPCtlrManager Found");
            return;
        }
        if (Record(kind, slot) == nullptr)
            return;
        connection = mHolderConnectionId;
        handle = mHolderHandle;
    }
    const QByteArray host = name.toLocal8Bit();
    if (host.size() > IPCtlrStatusManagerDetail::MAXIMUM_HOST_LENGTH)
    {
        ERR_TRACE("Host name of %d bytes refused", int(host.size()));
        return;
    }
    // Layout is kind, slot, host bytes and a NUL. A host of 9 bytes makes 12 in all, with the text
    // at 2 to 10 and the NUL at 11; an empty name makes 3.
    cJTNetMessage message(UWORD(host.size() + 3));
    message.SetLength(UWORD(host.size() + 3));
    message.mConnectionId = connection;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = IPControllerHolderProtocol::M_SET_TARGET_HOST;
    message.SetDataBufferUBYTE(UBYTE(kind), 0);
    message.SetDataBufferUBYTE(UBYTE(slot), 1);
    std::memcpy(message.GetDataBuffer() + 2, host.constData(), size_t(host.size()));
    message.SetDataBufferUBYTE(0, host.size() + 2);
    SyscallSendMessage(message);
}

void cIPCtlrStatusManager::EntrypointMessage(cJTNetMessage &message)
{
    namespace S = IPCtlrUIStatusProtocol;
    const UWORD method = message.mMethod;
    // Clearing the low four bits leaves the block's first number, and the difference is the slot:
    // P_NR9_STATUS + 5 is slot 5. This needs block starts with those bits clear. The GPIO block is
    // matched on three bits, giving slots 0 to 7.
    const UWORD sixteen = UWORD(method & ~0x000F);
    if (sixteen == S::P_NR2_STATUS)
        StoreStatus(2, method - S::P_NR2_STATUS, message);
    else if (sixteen == S::P_NR9_STATUS)
        StoreStatus(1, method - S::P_NR9_STATUS, message);
    else if (sixteen == S::P_NR5_STATUS)
        StoreStatus(0, method - S::P_NR5_STATUS, message);
    else if (UWORD(method & ~0x0007) == S::P_GPIO_STATUS)
        StoreStatus(3, method - S::P_GPIO_STATUS, message);
    else
        cNetObject::EntrypointMessage(message);
}

void cIPCtlrStatusManager::StoreStatus(int kind, int slot, const cJTNetMessage &message)
{
    if (message.GetLength() < IPCtlrUIStatusProtocol::STATUS_HEADER_SIZE)
    {
        ERR_TRACE("%s: status of %d bytes for slot %d of type %d refused", GetName(), int(message.GetLength()), slot,
                  kind);
        return;
    }
    sIPStatus status;
    status.mConnectionState = message.GetDataBufferUBYTE(0);
    status.mErrorState = UBYTEToBool(message.GetDataBufferUBYTE(1));
    int next = 0;
    status.mTargetHost = IPCtlrStatusManagerDetail::TextAt(message, 2, next);
    status.mUnitName = IPCtlrStatusManagerDetail::TextAt(message, next, next);
    {
        QWriteLocker lock(&mStatusLock);
        // The flag and both numbers change under one write lock, so a reader never sees the flag
        // without the address.
        if (!mHolderKnown)
        {
            mHolderConnectionId = message.mConnectionId;
            mHolderHandle = message.mSource;
            mHolderKnown = true;
        }
        sIPStatus *record = Record(kind, slot);
        if (record == nullptr)
            return;
        *record = status;
    }
    // Emitted after the lock is released, since a directly connected slot may call GetIPStatus,
    // which would wait for this very write lock.
    emit IPCtlrStatusChanged(eIPControllerManagerType(kind), UWORD(slot));
}
