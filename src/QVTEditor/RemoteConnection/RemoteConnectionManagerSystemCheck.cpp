// Checking the unit against the local system: its option cards, the
// system each side has, and the reconfiguration through a stored show and
// a restart of the local system that the user may permit.
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/Application/CardIdentHandler.h"
#include "QVTEditor/Application/IOPortCardType.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/RemoteConnection/RemoteOptionCardManager.h"

sShowKey cRemoteConnectionManager::ReconfigurationShowKey()
{
    return sShowKey(QString::fromLatin1(cRemoteConnectionManager::RECONFIGURATION_SHOW), SHOW_LOCATION_INTERNAL, 0,
                    QString());
}

cShowManagerClient *cRemoteConnectionManager::ShowManagerClient()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetShowManagerClient() : nullptr;
}

// ------------------------------------------------------------ option cards and system check

void cRemoteConnectionManager::Connecting_GettingIOPortCardsStateEntered()
{
    QString reportedName;
    {
        cSyscallPollLocker lock;
        const cDiscoveryObjectBase *unit = nullptr;
        if (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY)
            unit = mStageBoxDiscovery;
        else if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
            unit = mSurfaceDiscovery;
        if (unit != nullptr)
            reportedName = QString::fromStdString(unit->GetUnitName());
    }
    if (reportedName != mUnitName)
    {
        mUnitName = reportedName;
        emit UnitNameChanged(mUnitName);
    }

    {
        cSyscallPollLocker lock;
        delete mOptionCardManager;
        mOptionCardManager = new cRemoteOptionCardManager(mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY, this);
    }
    // Queued, as from the dispatch thread: the state machine must never act
    // inside the manager's own message handler.
    connect(mOptionCardManager, &cRemoteOptionCardManager::OptionCardsReceived, this,
            &cRemoteConnectionManager::OptionCardsReceivedSignal, Qt::QueuedConnection);
    if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        mOptionCardManager->CreateConnection(mSurfaceHost.toStdString() + "/", SURFACE_OPTION_CARD_DISCOVERY, 0);
    if (mConnectionType == CONNECTION_TYPE_STAGEBOX_ONLY || mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        mOptionCardManager->CreateConnection(mStageBoxHost.toStdString() + "/", STAGEBOX_OPTION_CARD_DISCOVERY, 0);
}

void cRemoteConnectionManager::Connecting_CheckingSystemSetupStateEntered()
{
    delete mOfflineSystemManager;
    mOfflineSystemManager = new cOfflineSystemManager(this);
    mStageBoxTypeToSet = eUnitType(mOfflineSystemManager->mVodAzuvUnitType);
    mSurfaceTypeToSet = eUnitType(mOfflineSystemManager->mSurfaceUnitType);
    mOptionCardIdents = mOfflineSystemManager->GetIOPortCardIdents();
    while (mOptionCardIdents.size() < ALL_OPTION_CARD_SLOTS)
        mOptionCardIdents.append(0);

    bool correct = true;
    int slotsToCheck = RACK_OPTION_CARD_SLOTS;
    {
        cSyscallPollLocker lock;
        if (mStageBoxDiscovery != nullptr && mStageBoxDiscovery->GetUnitType() != mStageBoxTypeToSet)
        {
            mStageBoxTypeToSet = mStageBoxDiscovery->GetUnitType();
            correct = false;
        }
        if (mConnectionType == CONNECTION_TYPE_SURFACE_AND_STAGEBOX)
        {
            slotsToCheck = ALL_OPTION_CARD_SLOTS;
            if (mSurfaceDiscovery != nullptr && mSurfaceDiscovery->GetUnitType() != mSurfaceTypeToSet)
            {
                mSurfaceTypeToSet = mSurfaceDiscovery->GetUnitType();
                correct = false;
            }
        }
    }

    const cCardIdentHandler *cards = mOfflineSystemManager->mCardIdentHandler;
    for (int slot = 0; slot < slotsToCheck; ++slot)
    {
        UBYTE ident = mOptionCardManager != nullptr ? mOptionCardManager->OptionCardId(UBYTE(slot)) : 0;
        int index = -1;
        if (cards != nullptr && cards->GetPortCardTypeIndexForIdent(ident, index))
            if (const cIOPortCardType *type = cards->GetPortCardType(index))
                ident = UBYTE(type->ident());
        if (ident != mOptionCardIdents[slot])
        {
            mOptionCardIdents[slot] = ident;
            correct = false;
        }
    }

    if (correct)
    {
        mOfflineSystemManager->deleteLater();
        mOfflineSystemManager = nullptr;
        emit SystemSetupCorrectSignal();
    }
    else
    {
        emit RequestingPermissionToReconfigureSignal();
    }
}

void cRemoteConnectionManager::Connecting_StoringShowStateEntered()
{
    cShowManagerClient *client = ShowManagerClient();
    if (client == nullptr)
    {
        ERR_TRACE("No show manager client: the set-up is not changed without storing the show first");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    connect(client, &cShowManagerClient::ShowArchived, this, &cRemoteConnectionManager::ShowStoredSlot,
            Qt::UniqueConnection);
    mAwaitedShowResult = SHOW_RESULT_STORE;
    client->CreateShow(ReconfigurationShowKey());
}

void cRemoteConnectionManager::ShowStoredSlot(eShowArchiveCompleteResult result)
{
    if (mAwaitedShowResult != SHOW_RESULT_STORE)
        return; // a show stored for another reason
    mAwaitedShowResult = SHOW_RESULT_NONE;
    if (result != SHOW_ARCHIVE_COMPLETE_OK)
    {
        // Restarting now would lose the offline settings for good.
        ERR_TRACE("Storing \"%s\" failed (%d): the set-up is not changed", RECONFIGURATION_SHOW, int(result));
        emit ConnectionAttemptFailedSignal();
        return;
    }
    emit ShowStoredSignal();
}

void cRemoteConnectionManager::Connecting_ApplicationRestartingStateEntered()
{
    if (mOfflineSystemManager == nullptr)
    {
        ERR_TRACE("No offline system manager to hand the new set-up to");
        emit ConnectionAttemptFailedSignal();
        return;
    }
    cOfflineSystemManager *offline = mOfflineSystemManager;
    mOfflineSystemManager = nullptr;
    offline->setOfflineSetup(mStageBoxTypeToSet, mSurfaceTypeToSet, mOptionCardIdents);
    offline->deleteLater();
}

void cRemoteConnectionManager::Connecting_ApplicationRestartedStateEntered()
{
    emit RecallShowNowSignal();
}

void cRemoteConnectionManager::Connecting_RecallingShowStateEntered()
{
    RecallReconfigurationShow();
}

void cRemoteConnectionManager::RecallReconfigurationShow()
{
    cShowManagerClient *client = ShowManagerClient();
    if (client == nullptr)
    {
        ERR_TRACE("No show manager client to recall \"%s\"", RECONFIGURATION_SHOW);
        emit ConnectionAttemptFailedSignal();
        return;
    }
    connect(client, &cShowManagerClient::ShowRecallComplete, this, &cRemoteConnectionManager::ShowRecalledSlot,
            Qt::UniqueConnection);
    if (DeferWhileBuilderBusy(mRecallTimer))
        return;
    mAwaitedShowResult = SHOW_RESULT_RECALL;
    client->RecallShow(ReconfigurationShowKey(), false, false);
}

void cRemoteConnectionManager::ShowRecalledSlot(eShowRecallCompleteResult result)
{
    if (mAwaitedShowResult != SHOW_RESULT_RECALL)
        return;
    mAwaitedShowResult = SHOW_RESULT_NONE;
    if (result != SHOW_RECALL_COMPLETE_OK)
        ERR_TRACE("Recalling \"%s\" failed (%d)", RECONFIGURATION_SHOW, int(result));
    emit ShowRecalledSignal();
}

void cRemoteConnectionManager::Connecting_DeletingShowStateEntered()
{
    cShowManagerClient *client = ShowManagerClient();
    if (client == nullptr)
    {
        ERR_TRACE("No show manager client to delete \"%s\"", RECONFIGURATION_SHOW);
        emit ShowDeletedSignal();
        return;
    }
    connect(client, &cShowManagerClient::ShowDeleteResultRecieved, this, &cRemoteConnectionManager::ShowDeletedSlot,
            Qt::UniqueConnection);
    mAwaitedShowResult = SHOW_RESULT_DELETE;
    client->DeleteShow(ReconfigurationShowKey());
}

void cRemoteConnectionManager::ShowDeletedSlot(eShowDeleteResult result)
{
    if (mAwaitedShowResult != SHOW_RESULT_DELETE)
        return;
    mAwaitedShowResult = SHOW_RESULT_NONE;
    if (result != SHOW_DELETE_OK)
        ERR_TRACE("Deleting \"%s\" failed (%d)", RECONFIGURATION_SHOW, int(result));
    emit ShowDeletedSignal();
}

void cRemoteConnectionManager::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered()
{
    switch (mConnectionType)
    {
    case CONNECTION_TYPE_STAGEBOX_ONLY: emit SurfaceDiscoveryObjectNotRequiredSignal(); break;
    case CONNECTION_TYPE_SURFACE_AND_STAGEBOX: ConnectToSurface(); break;
    default: ERR_TRACE("Unexpected connection type"); break;
    }
}

void cRemoteConnectionManager::Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered()
{
    ConnectToStageBox();
}
