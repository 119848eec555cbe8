/*
 * Stores and recalls the SIP status of one mixer, with the constructor's target choosing the mixer
 * object, the file and the names. A store sends one request and finishes when EntrypointMessage()
 * sees the mixer's answer; mArchiveComplete is false in between. A recall reads the file and sends
 * its bytes in one message, without touching mState or waiting for the answer. Both need the seek
 * begun in the constructor to have succeeded.
 */
#include "Surface/Core/ShowManagement/SIPSettingsArchiverRestorer.h"

#include "Surface/Core/ShowManagement/StatusTextArchiverRestorer.h"

#include "Constants/SetupScreenTables.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/MixerSIPProtocol.h"

cSIPSettingsArchiverRestorer::cSIPSettingsArchiverRestorer(eSIPArchiverRestorerTarget target,
                                                           const std::string &rackPrefix)
    : cArchiverRestorerSeekObjectBase(GetOurNetObjectName(target))
    , mTarget(target)
{
    SeekObject((rackPrefix + GetTargetNetObjectName(target)).c_str());
}

const char *cSIPSettingsArchiverRestorer::GetOurNetObjectName(int target)
{
    switch (target)
    {
    case SIP_TARGET_INPUT: return "Input SIP Archiver Restorer";
    case SIP_TARGET_MIX: return "Mix SIP Archiver Restorer";
    case SIP_TARGET_FX_RETURN: return "FX Return SIP Archiver Restorer";
    default: ERR_TRACE("Unhandled target! %d", target); return "Invalid";
    }
}

// An unknown target yields "Invalid", so with the prefix "host/" the constructor would seek
// "host/Invalid".
const char *cSIPSettingsArchiverRestorer::GetTargetNetObjectName(int target)
{
    switch (target)
    {
    case SIP_TARGET_INPUT: return InputMixerProtocol::OBJECT_NAME;
    case SIP_TARGET_MIX: return MixMixerProtocol::OBJECT_NAME;
    case SIP_TARGET_FX_RETURN: return FXReturnMixerProtocol::OBJECT_NAME;
    default: ERR_TRACE("Unhandled target! %d", target); return "Invalid";
    }
}

UWORD cSIPSettingsArchiverRestorer::GetStatusParam(int target)
{
    // All three mixers take the same method; what tells them apart is the object found by the
    // seek. The range test relies on the mix target's value lying between the other two.
    if (target >= SIP_TARGET_INPUT && target <= SIP_TARGET_FX_RETURN)
        return MixerSIPProtocol::M_GET_SIP_STATUS;
    ERR_TRACE("Unhandled target! %d", target);
    return 0;
}

UWORD cSIPSettingsArchiverRestorer::SetStatusParam(int target)
{
    if (target >= SIP_TARGET_INPUT && target <= SIP_TARGET_FX_RETURN)
        return MixerSIPProtocol::M_SET_SIP_STATUS;
    ERR_TRACE("Unhandled target! %d", target);
    return 0;
}

// Store and recall both get the name here, so they agree on the file. Changing a name would leave
// the files in existing shows unread.
QString cSIPSettingsArchiverRestorer::GetFileName(int target)
{
    switch (target)
    {
    case SIP_TARGET_INPUT: return QStringLiteral("InputSIPSettings.dat");
    case SIP_TARGET_MIX: return QStringLiteral("MixSIPSettings.dat");
    case SIP_TARGET_FX_RETURN: return QStringLiteral("FXSIPSettings.dat");
    default: ERR_TRACE("Unhandled target! %d", target); return QStringLiteral("Invalid");
    }
}

void cSIPSettingsArchiverRestorer::Archive(QDir showFolder)
{
    mArchiveComplete = false;
    if (!mFound)
    {
        ERR_TRACE("cSIPSettingsArchiverRestorer::Seek Failed / Incomplete.");
        // With no mixer to answer, no reply would ever end the store, so it is marked complete at
        // once.
        mArchiveComplete = true;
        return;
    }
    mShowFolder = showFolder;
    mState = STATE_ARCHIVING;
    SendToFound(GetStatusParam(mTarget), QByteArray());
}

void cSIPSettingsArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    // Connection and handle must both match, so a reply from another object can't be written to
    // the file as this mixer's status.
    const bool fromMixer = mFound && message.mConnectionId == mFoundConnectionId && message.mSource == mFoundHandle;
    if (message.mMethod == M_REPLY_OK && mState == STATE_ARCHIVING && fromMixer)
    {
        StoreStatus(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL && mState == STATE_ARCHIVING && fromMixer)
    {
        ERR_TRACE("Archive Failure");
        mState = STATE_IDLE;
        // A refused store counts as complete too, but no file is written for it.
        mArchiveComplete = true;
        return;
    }
    // Reached when no store is under way, for instance when the mixer refuses the status sent by
    // Restore(). mArchiveComplete is left as it was.
    if (message.mMethod == M_REPLY_FAIL && fromMixer)
    {
        ERR_TRACE("M_REPLY_FAIL, in State %d", int(mState));
        mState = STATE_IDLE;
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cSIPSettingsArchiverRestorer::StoreStatus(const cJTNetMessage &reply)
{
    cStatusTextArchiverRestorer::WriteStatusFile(
        mShowFolder.absolutePath() + QLatin1Char('/') + SIP_SETTINGS_SUBDIRECTORY, GetFileName(mTarget),
        cStatusTextArchiverRestorer::FormatStatusLine(reply.GetDataBuffer(), reply.GetLength()));
    // Going idle makes any further OK reply from the mixer fall through to cSeekObject instead of
    // writing the file again.
    mState = STATE_IDLE;
    mArchiveComplete = true;
}

void cSIPSettingsArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QByteArray bytes;
    const QString path = showFolder.absolutePath() + QLatin1Char('/') + SIP_SETTINGS_SUBDIRECTORY + QLatin1Char('/') +
                         GetFileName(mTarget);
    // The file is read before the seek is checked, so an unreadable file ends the recall first and
    // the mixer keeps its present settings.
    if (!cStatusTextArchiverRestorer::ReadStatusFile(path, "Could not open file %s", bytes))
        return;
    if (!mFound)
    {
        ERR_TRACE("cSIPSettingsArchiverRestorer::Seek Failed / Incomplete.");
        return;
    }
    SendToFound(SetStatusParam(mTarget), bytes);
}
