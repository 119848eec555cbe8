// The surface scene manager's records of what was recalled and stored: the
// last recalled scene, the undo of a recall, the undo backup of a store that
// it shares with the other surfaces through the rack, and preview mode.
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneManagerOwner.h"

// ---------------------------------------------------------------------------
// Last scene recalled

cLastSceneInfo cQVTSurfaceSceneManager::GetLastSceneRecalledInfo(UBYTE) const
{
    return cLastSceneInfo(mLastRecalled, 0, false);
}

void cQVTSurfaceSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool)
{
    if (!RoleCanRecallScene(role))
        return;
    mPreviousLastRecalled = mLastRecalled;
    mLastRecalled = scene;
    InformOthersLastSceneNumberTime(role, GetLastSceneRecalledInfo(0));
}

void cQVTSurfaceSceneManager::StoreLastSceneNumberRecalled(cJTNetMessage &message)
{
    mLastRecalled = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQVTSurfaceSceneManager::SetLastEmbeddedSceneNumberRecalled(UBYTE, UWORD scene)
{
    mLastEmbeddedRecalled = scene;
}

void cQVTSurfaceSceneManager::InformAllRoles()
{
    for (UBYTE role = 0; role < NUMBER_OF_ROLES; ++role)
        InformOthersLastSceneNumberTime(role, GetLastSceneRecalledInfo(0));
}

void cQVTSurfaceSceneManager::SetOwnerPreviewMode(bool on)
{
    if (mOwner)
        mOwner->SetScenePreviewMode(on);
}

void cQVTSurfaceSceneManager::RestoreLastRecalledAfterPreview(UWORD scene)
{
    mLastRecalled = scene;
    InformAllRoles();
}

void cQVTSurfaceSceneManager::LoadUndoStoreScene(UBYTE, cSurfaceScene &into)
{
    // The backup's content whatever its state and role.
    if (mUndoBackup.mSceneNumber < SceneManagerProtocol::NUMBER_OF_USER_SCENES)
        CopySceneInto(mUndoBackup.mScene, into);
}

void cQVTSurfaceSceneManager::UndoSceneRecall(cJTNetMessage &message)
{
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (role >= NUMBER_OF_ROLES)
    {
        ERR_TRACE("Invalid Role %d", int(role));
        return;
    }
    SceneRecall(SceneManagerProtocol::UNDO_SCENE, 0);
    mLastRecalled = mPreviousLastRecalled;
    InformOthersLastSceneNumberTime(role, GetLastSceneRecalledInfo(0));
}

void cQVTSurfaceSceneManager::ResetUndoSceneNumber(cJTNetMessage &) { mPreviousLastRecalled = 0xFFFF; }

// ---------------------------------------------------------------------------
// The undo backup of a store

cQVTSurfaceSceneManager::sUndoBackupInfo cQVTSurfaceSceneManager::GetUndoBackup() const
{
    return {mUndoBackup.mRole, mUndoBackup.mSceneNumber, mUndoBackup.mState, mUndoBackup.mScene.mHeader.mHasData};
}

void cQVTSurfaceSceneManager::CreateUndoStoreScene(UBYTE role, UWORD scene)
{
    if (role >= NUMBER_OF_ROLES)
    {
        ERR_TRACE("Invalid Role ID:%d", int(role));
        return;
    }
    if (scene >= SceneManagerProtocol::NUMBER_OF_USER_SCENES)
    {
        ERR_TRACE("Invalid SceneNumber:%d", int(scene));
        return;
    }
    mUndoBackup.mState = 1;
    mUndoBackup.mRole = role;
    mUndoBackup.mSceneNumber = scene;
    CopySceneInto(mScene, mUndoBackup.mScene);
}

void cQVTSurfaceSceneManager::ResetUndoBackup()
{
    mUndoBackup.mState = 0;
    mUndoBackup.mSceneNumber = SceneManagerProtocol::NO_SCENE;
    mUndoBackup.mRole = NO_ROLE;
    mUndoBackup.mScene.mHeader.mHasData = false;
    cJTNetMessage dropped(0);
    Publish(SceneManagerProtocol::P_UNDO_BACKUP_DROPPED, dropped);
}

void cQVTSurfaceSceneManager::ResetUndoStoreSceneNumber(cJTNetMessage &) { ResetUndoBackup(); }

void cQVTSurfaceSceneManager::RemoveSurfaceUndoBackup(UBYTE role)
{
    if (mUndoBackup.mRole == role)
        ResetUndoBackup();
}

void cQVTSurfaceSceneManager::SendRemoveSurfaceUndoBackup(UWORD handle, UWORD connection, UBYTE role)
{
    // A store that nobody asked for over the net (handle 0xFFFF) has no
    // other surfaces to tell.
    if (handle == 0xFFFF)
        return;
    if (handle == 0 || connection == 0xFFFF)
    {
        ERR_TRACE("SendRemoveSurfaceUndoBackup - invalid Originating Surface Source or ConnectionId");
        return;
    }
    if (role >= NUMBER_OF_ROLES)
    {
        ERR_TRACE("Invalid RoleID = %d", int(role));
        return;
    }
    // Every listener but the requester: through the rack, the other surfaces.
    cJTNetMessage drop(0);
    drop.mConnectionId = connection;
    drop.mSource = handle;
    drop.mDestination = 0xFFFF;
    drop.mMethod = UWORD(SceneManagerProtocol::P_DROP_UNDO_BACKUP_ROLE_0 + role);
    InformOtherObjects(drop);
}

UWORD cQVTSurfaceSceneManager::UndoSceneStore(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    const UBYTE role = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : NO_ROLE;
    const UWORD scene = mUndoBackup.mSceneNumber;
    bool allowed = true;
    if (role >= NUMBER_OF_ROLES)
    {
        ERR_TRACE("UndoSceneStore : Invalid Role ID:%d", int(role));
        allowed = false;
    }
    else if (mUndoBackup.mState != 1 || scene >= NUMBER_OF_USER_SCENES ||
             (mOwner != nullptr && !mOwner->IsSceneInRoleRange(scene)))
    {
        allowed = false;
    }
    if (!allowed)
    {
        if (mOwner)
            mOwner->SceneControlBlocked();
        return NO_SCENE;
    }
    UpdatemScene(UNDO_STORE_SCENE, 0);
    mSceneSceneNumber = scene;
    SavemScene();
    ResetUndoBackup();
    return scene;
}

void cQVTSurfaceSceneManager::GetUndoBackupInfo(cJTNetMessage &message)
{
    SendUndoBackupInfo(message.mConnectionId, message.mSource);
}

void cQVTSurfaceSceneManager::SendUndoBackupInfo(UWORD connection, UWORD handle)
{
    mMessage.SetLength(SceneManagerProtocol::UNDO_BACKUP_INFO_LENGTH);
    mMessage.SetDataBufferUBYTE(mUndoBackup.mRole, 0);
    mMessage.SetDataBufferUWORD(mUndoBackup.mSceneNumber, 1);
    mMessage.SetDataBufferUWORD(UWORD(mUndoBackup.mState & 0xFFFF), 3);
    mMessage.SetDataBufferUBYTE(mUndoBackup.mScene.mHeader.mHasData ? 1 : 0, 5);
    cNetObject::SendReply(connection, handle, M_REPLY_OK);
}

// ---------------------------------------------------------------------------
// Preview

