// The rack scene manager's per-role records: the last scene recalled (in
// the store), its undo, the undo of a store, the last embedded recall, the
// power-up scene, the editor's recall report and preview mode.
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/StageBoxSceneManagerOwner.h"

#include <QDateTime>

namespace StageBoxSceneRolesDetail
{
// This is wall-clock time counted in UTC, so it can jump when the system clock is set. It tells
// when a recall took place and is not meant for measuring spans.
qint64 NowInMilliseconds() { return QDateTime::currentMSecsSinceEpoch(); }
} // namespace StageBoxSceneRolesDetail

// ---------------------------------------------------------------------------
// Last scene recalled

void cQVTStageBoxSceneManager::StoreLastRecalled(UBYTE role, const cLastSceneInfo &info)
{
    // Role 0 may recall for everyone: its record stands for all five.
    if (role == 0)
        for (int r = 0; r < NUMBER_OF_ROLES; ++r)
            mStoredLastRecalled[r] = info;
    else
        mStoredLastRecalled[role] = info;
}

void cQVTStageBoxSceneManager::InformRole(UBYTE role, const cLastSceneInfo &info)
{
    InformOthersLastSceneNumberTime(role, info);
}

// This reads the records where a recall by role 0 replaces all entries. After role 0 recalls scene
// 7, role 2 gets scene 7 here but still its own last scene from GetLastSceneRecalledInfo. A role
// out of range gets a default record.
cLastSceneInfo cQVTStageBoxSceneManager::GetStoredLastSceneRecalled(UBYTE role) const
{
    return role < NUMBER_OF_ROLES ? mStoredLastRecalled[role] : cLastSceneInfo();
}

cLastSceneInfo cQVTStageBoxSceneManager::GetLastSceneRecalledInfo(UBYTE role) const
{
    return role < NUMBER_OF_ROLES ? mLastRecalled[role] : cLastSceneInfo();
}

// This is the full form: it keeps the old record for an undo, stores the new one and informs the
// others. The Internal forms below leave out the undo record, the note of the role and the
// messages.
void cQVTStageBoxSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene, bool flag)
{
    if (!ValidRole(role, "Invalid Role %d"))
        return;
    // The old record must be kept before the new one is written, because UndoSceneRecall puts this
    // copy back.
    mPreviousLastRecalled[role] = mLastRecalled[role];
    mLastRecalled[role] = cLastSceneInfo(scene, StageBoxSceneRolesDetail::NowInMilliseconds(), flag);
    StoreLastRecalled(role, mLastRecalled[role]);
    *mLastRecalledRole = role;
    // A recall by role 0 is announced once for each role, with the record of role 0 each time. The
    // entries of the other roles in mLastRecalled stay as they were.
    if (role == 0)
        for (UBYTE r = 0; r < NUMBER_OF_ROLES; ++r)
            InformRole(r, mLastRecalled[0]);
    else
        InformRole(role, mLastRecalled[role]);
}

void cQVTStageBoxSceneManager::SetLastSceneNumberRecalledInternal(UBYTE role, const cLastSceneInfo &info)
{
    if (!ValidRole(role, "Invalid Role %d"))
        return;
    mLastRecalled[role] = info;
    StoreLastRecalled(role, info);
}

void cQVTStageBoxSceneManager::SetLastSceneNumberRecalledInternal(UWORD scene, UBYTE role, bool flag)
{
    SetLastSceneNumberRecalledInternal(role,
                                       cLastSceneInfo(scene, StageBoxSceneRolesDetail::NowInMilliseconds(), flag));
}

void cQVTStageBoxSceneManager::SetOwnerPreviewMode(bool on)
{
    // The owner is optional, and without one the request is dropped.
    if (mOwner)
        mOwner->SetScenePreviewMode(on);
}

void cQVTStageBoxSceneManager::RestoreLastRecalledAfterPreview(UWORD scene)
{
    // The scene gets a new time and, through role 0, all stored records. The Internal form informs
    // nobody, hence the loop after it, and it leaves the undo record alone, so the end of a
    // preview does not use up an undo.
    SetLastSceneNumberRecalledInternal(scene, 0, false);
    for (UBYTE r = 0; r < NUMBER_OF_ROLES; ++r)
        InformRole(r, mLastRecalled[0]);
}

void cQVTStageBoxSceneManager::StoreLastSceneNumberRecalled(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    // The role is the distance from the method of role 0. Through the cast to UBYTE a method one
    // below that wraps to 255, which the range test refuses just like a number past the last role.
    const UBYTE role = UBYTE(message.mMethod - P_LAST_RECALLED_ROLE_0);
    if (role >= NUMBER_OF_ROLES || !Holds(message, cLastSceneInfo::GetMessageSize(), "Last recalled scene"))
        return;
    mLastRecalled[role] = cLastSceneInfo(message, 0);
    StoreLastRecalled(role, mLastRecalled[role]);
    if (role != 0)
    {
        InformOtherObjects(message);
        return;
    }
    // The same message goes out once under each role's method. It then gets its own method back,
    // because it came by reference and the caller may still read it.
    const UWORD method = message.mMethod;
    for (UBYTE r = 0; r < NUMBER_OF_ROLES; ++r)
    {
        message.mMethod = UWORD(P_LAST_RECALLED_ROLE_0 + r);
        InformOtherObjects(message);
    }
    message.mMethod = method;
}

void cQVTStageBoxSceneManager::EditorRecalledScene(const cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    if (!Holds(message, 3, "Editor recalled scene"))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UBYTE role = message.GetDataBufferUBYTE(2);
    if (!ValidRole(role, "Invalid Role %d"))
        return;
    // Everyone but the editor hears of the recall as if it were asked here.
    cJTNetMessage report;
    // The report has the form of a recall request, with the scene in the data and the role in the
    // method. The editor's connection and handle are entered as the sender, which is how it is
    // left out.
    report.SetLength(2);
    report.SetDataBufferUWORD(scene, 0);
    report.mConnectionId = message.mConnectionId;
    report.mSource = message.mSource;
    report.mMethod = UWORD(P_RECALL_ROLE_0 + role);
    InformOtherObjects(report);
    // The editor has done the recall already, so just the record is renewed here.
    SetLastSceneNumberRecalledInternal(scene, role, false);
}

void cQVTStageBoxSceneManager::SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (!ValidRole(role, "Invalid Role %d"))
        return;
    mLastEmbeddedRecalled[role] = cLastSceneInfo(scene, StageBoxSceneRolesDetail::NowInMilliseconds(), false);
    // This marks whose record is the latest. Both getters follow the mark and do not compare
    // times.
    mLastEmbeddedRole = role;
}

UWORD cQVTStageBoxSceneManager::GetLastEmbeddedSceneNumberRecalled() const
{
    return mLastEmbeddedRecalled[mLastEmbeddedRole].mSceneNumber;
}

qint64 cQVTStageBoxSceneManager::GetLastEmbeddedSceneRecalledTime() const
{
    return mLastEmbeddedRecalled[mLastEmbeddedRole].mTime;
}

void cQVTStageBoxSceneManager::UndoSceneRecall(cJTNetMessage &message)
{
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (!ValidRole(role, "Invalid Role %d"))
        return;
    // The undo scene of this role has to be in place before UNDO_SCENE is recalled. The old record
    // is put back after the recall, so that it is what stands at the end.
    SetUndoScene(role);
    SceneRecall(SceneManagerProtocol::UNDO_SCENE, role);
    mLastRecalled[role] = mPreviousLastRecalled[role];
    StoreLastRecalled(role, mLastRecalled[role]);
    InformRole(role, mLastRecalled[role]);
}

void cQVTStageBoxSceneManager::ResetUndoSceneNumber(cJTNetMessage &message)
{
    const UBYTE role = message.GetDataBufferUBYTE(0);
    if (ValidRole(role, "Invalid Role %d"))
        mPreviousLastRecalled[role] = cLastSceneInfo();
}

// ---------------------------------------------------------------------------
// Undo of a store

void cQVTStageBoxSceneManager::CreateUndoStoreScene(UBYTE role, UWORD scene)
{
    if (!ValidRole(role, "Invalid Role ID:%d"))
        return;
    if (scene >= SceneManagerProtocol::NUMBER_OF_USER_SCENES)
    {
        ERR_TRACE("Invalid SceneNumber:%d", int(scene));
        return;
    }
    sUndoStoreSlot &slot = mUndoStoreSlots[role];
    // Each role has one slot, so a second store replaces the first and just one step can be
    // undone. State 1 marks the slot as usable until UndoSceneStore sets it to 0.
    slot.mState = 1;
    slot.mSceneNumber = scene;
    // The copy is taken from mScene as it is at this moment, so the call has to come while mScene
    // still has the contents that an undo should bring back.
    CopySceneInto(mScene, slot.mScene);
}

UWORD cQVTStageBoxSceneManager::UndoSceneStore(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    const UBYTE role = message.GetLength() >= 3 ? message.GetDataBufferUBYTE(2) : NO_ROLE;
    if (!ValidRole(role, "UndoSceneStore : Invalid Role ID:%d"))
        return NO_SCENE;
    sUndoStoreSlot &slot = mUndoStoreSlots[role];
    // A slot that was used up or reset gives NO_SCENE, and neither mScene nor storage is touched.
    if (slot.mState != 1 || slot.mSceneNumber >= NUMBER_OF_USER_SCENES)
        return NO_SCENE;
    const UWORD scene = slot.mSceneNumber;
    UpdatemScene(UNDO_STORE_SCENE, role);
    // The contents come from the undo slot but belong under their old number, so the number is set
    // after the load and before the save.
    mSceneSceneNumber = scene;
    SavemScene();
    slot.mState = 0;
    return scene;
}

void cQVTStageBoxSceneManager::ResetUndoStoreSceneNumber(cJTNetMessage &message)
{
    const UBYTE role = message.GetDataBufferUBYTE(0);
    // The slot is switched off through its number alone. Its state and the copied scene stay as
    // they are.
    if (ValidRole(role, "Invalid Role %d"))
        mUndoStoreSlots[role].mSceneNumber = SceneManagerProtocol::NO_SCENE;
}

// ---------------------------------------------------------------------------
// Power-up scene

void cQVTStageBoxSceneManager::SetPowerUpScene(cJTNetMessage &message)
{
    if (!Holds(message, 2, "Power-up scene"))
        return;
    *mPowerUpScene = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQVTStageBoxSceneManager::RecallPowerUpScene()
{
    const UWORD scene = *mPowerUpScene;
    if (scene == SceneManagerProtocol::NO_SCENE)
        return;
    // The recall runs as role 0, so its record is stored for all roles. SceneSetLocked writes the
    // lock into the stored header, so the scene stays locked afterwards.
    SceneRecall(scene, 0);
    SceneSetLocked(scene, true);
    SetLastSceneNumberRecalledInternal(scene, 0, false);
}

// ---------------------------------------------------------------------------
// Preview

