/*
 * Stores and recalls the status of two role managers through one seek object, with mState naming
 * the manager being dealt with. A store is a chain of messages: ask the rack, write its reply, ask
 * the surface, write its reply, go idle. A recall runs straight through in one call and waits for
 * no reply. Both targets have to be found before a store will start, whereas a recall sends to
 * whichever has been found.
 */
#include "Surface/Core/ShowManagement/RoleManagerArchiverRestorer.h"

#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"

cRoleManagerArchiverRestorer::cRoleManagerArchiverRestorer(const bool &partialRecall, const std::string &rackPrefix)
    : cArchiverRestorerSeekObjectBase("Role Manager Archiver Restorer")
    , mPartialRecall(partialRecall)
{
    SeekObject((rackPrefix + RoleManagerProtocol::RACK_OBJECT_NAME).c_str());
}

void cRoleManagerArchiverRestorer::FoundObject(const char *name, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF)
    {
        ERR_TRACE("FoundObject %s Failed", name);
        return;
    }
    // Results are told apart by order, not by name: the first success fills mRack, the second
    // mSurface, and later ones are dropped.
    sTarget &target = !mRack.mFound ? mRack : mSurface;
    if (target.mFound)
        return;
    target = {true, connectionId, handle};
    mFound = mRack.mFound && mSurface.mFound;
    // The surface is sought only after the rack is found, so a failed rack seek leaves both
    // targets unfound and Archive() refuses to start.
    if (&target == &mRack)
        SeekObject(RoleManagerProtocol::SURFACE_OBJECT_NAME);
}

void cRoleManagerArchiverRestorer::Archive(QDir showFolder)
{
    mShowFolder = showFolder;
    if (!mRack.mFound || !mSurface.mFound)
    {
        ERR_TRACE("Seek Failed / Incomplete.");
        // GetArchiveComplete() is true only in STATE_IDLE, so every path that ends a store has to
        // return to it, failures included.
        mState = STATE_IDLE;
        return;
    }
    mState = STATE_GET_RACK;
    GetStatus();
}

void cRoleManagerArchiverRestorer::SendTo(const sTarget &target, UWORD method, const QByteArray &payload)
{
    SendPayload(target.mConnectionId, target.mHandle, method, payload);
}

void cRoleManagerArchiverRestorer::GetStatus()
{
    if (mState == STATE_GET_RACK)
        SendTo(mRack, M_ALL_GET_CURRENT_STORE, QByteArray());
    else if (mState == STATE_GET_SURFACE)
        SendTo(mSurface, M_ALL_GET_CURRENT_STORE, QByteArray());
    else
    {
        ERR_TRACE("Invalid State %d", int(mState));
        mState = STATE_IDLE;
    }
}

void cRoleManagerArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    // Outside the two GET states nobody has been asked, so asked is null and the message goes on
    // to cSeekObject.
    const sTarget *asked = mState == STATE_GET_RACK ? &mRack : mState == STATE_GET_SURFACE ? &mSurface : nullptr;
    const bool fromAsked =
        asked != nullptr && message.mConnectionId == asked->mConnectionId && message.mSource == asked->mHandle;
    if (message.mMethod == M_REPLY_OK && fromAsked)
    {
        if (mState == STATE_GET_RACK)
        {
            ArchiveStatus(message, STAGEBOX_ROLE_MANAGER_FILE_NAME);
            // The state has to move on before GetStatus(), which picks its target from it;
            // otherwise the rack would be asked again.
            mState = STATE_GET_SURFACE;
            GetStatus();
        }
        else
        {
            ArchiveStatus(message, SURFACE_ROLE_MANAGER_FILE_NAME);
            mState = STATE_IDLE;
        }
        return;
    }
    if (message.mMethod == M_REPLY_FAIL && fromAsked)
    {
        ERR_TRACE("M_REPLY_FAIL, in State %d", int(mState));
        // A refusal ends the whole store: if the rack refuses, the surface is not asked and its
        // file is not written.
        mState = STATE_IDLE;
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cRoleManagerArchiverRestorer::ArchiveStatus(const cJTNetMessage &message, const QString &fileName)
{
    cStatusTextArchiverRestorer::WriteStatusFile(
        mShowFolder.absolutePath() + QLatin1Char('/') + SHOW_SUBFOLDER_ROLE_MANAGER, fileName,
        cStatusTextArchiverRestorer::FormatStatusLine(message.GetDataBuffer(), message.GetLength()));
}

void cRoleManagerArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    mShowFolder = showFolder;
    // RestoreStatus() takes both target and file from mState, so the state is set before each
    // call.
    mState = STATE_RESTORE_SURFACE;
    RestoreStatus();
    if (!mPartialRecall)
    {
        mState = STATE_RESTORE_RACK;
        RestoreStatus();
    }
    mState = STATE_IDLE;
}

void cRoleManagerArchiverRestorer::RestoreStatus()
{
    const sTarget *target = nullptr;
    QString fileName;
    if (mState == STATE_RESTORE_SURFACE)
    {
        target = &mSurface;
        fileName = SURFACE_ROLE_MANAGER_FILE_NAME;
    }
    else if (mState == STATE_RESTORE_RACK)
    {
        target = &mRack;
        fileName = STAGEBOX_ROLE_MANAGER_FILE_NAME;
    }
    else
    {
        ERR_TRACE("RestoreStatus in Incorrect State %d", int(mState));
        return;
    }
    QByteArray bytes;
    if (!cStatusTextArchiverRestorer::ReadStatusFile(mShowFolder.absolutePath() + QLatin1Char('/') +
                                                         SHOW_SUBFOLDER_ROLE_MANAGER + QLatin1Char('/') + fileName,
                                                     nullptr, bytes))
        return;
    // A target that was not found is passed over here, so one missing manager does not keep the
    // other from being recalled.
    if (target->mFound)
        SendTo(*target, M_ALL_SET_CURRENT_STORE, bytes);
}
