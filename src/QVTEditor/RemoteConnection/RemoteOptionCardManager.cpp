#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTEditor/RemoteConnection/RemoteLinkCommand.h"

const char *const EDITOR_OPTION_CARD_MANAGER_NAME = "Editor Option Card Manager";

cRemoteOptionCardManager::cRemoteOptionCardManager(bool rackOnly, QObject *parent)
    : QObject(parent)
    , cNetObject(EDITOR_OPTION_CARD_MANAGER_NAME, 1)
    , mRackOnly(rackOnly)
{
}

cRemoteOptionCardManager::~cRemoteOptionCardManager() = default;

void cRemoteOptionCardManager::CreateConnection(const std::string &remotePrefix, const std::string &remoteObjectName,
                                                UBYTE remove)
{
    sRemoteLink link;
    link.mSource = remotePrefix + remoteObjectName;
    link.mSourceParameter = P_CARD_IDENTS;
    link.mDestination = EDITOR_OPTION_CARD_MANAGER_NAME;
    link.mDestinationParameter = P_CARD_IDENTS;
    link.mSync = 1;
    link.mRemove = remove;
    QueueRemoteLink(link, false);
}

void cRemoteOptionCardManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_CARD_IDENTS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (StoreCardIdents(message))
        emit OptionCardsReceived();
}

bool cRemoteOptionCardManager::StoreCardIdents(const cJTNetMessage &message)
{
    const int length = message.GetLength();
    if (length < 1)
    {
        ERR_TRACE("Option card report without a count");
        return false;
    }
    const int count = message.GetDataBufferUBYTE(0);
    if (length < 1 + 2 * count)
    {
        ERR_TRACE("Option card report of %d bytes is too short for %d slots", length, count);
        return false;
    }
    QMutexLocker lock(&mMutex);
    for (int i = 0; i < count; ++i)
        mCardIdents[message.GetDataBufferUBYTE(1 + 2 * i)] = message.GetDataBufferUBYTE(2 + 2 * i);
    return mRackOnly || mCardIdents.size() == FULL_SLOT_COUNT;
}

UBYTE cRemoteOptionCardManager::OptionCardId(UBYTE slot) const
{
    QMutexLocker lock(&mMutex);
    const auto found = mCardIdents.find(slot);
    return found != mCardIdents.end() ? found->second : 0;
}
