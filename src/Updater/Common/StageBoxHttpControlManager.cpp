#include "Updater/Common/StageBoxHttpControlManager.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/HttpControlProtocol.h"
#include "Updater/Common/UpdateFileHelpers.h"
#include "Updater/Common/UpdaterEndpoint.h"

#include <QFile>
#include <QFileSystemWatcher>

cStageBoxHttpControlManager::cStageBoxHttpControlManager(const char *name, bool serverControlDisabled,
                                                         tAdminProfileLookup adminProfile)
    : cNetObject(name, HttpControlProtocol::NUMBER_OF_PARAMETERS)
    , mServerControlDisabled(serverControlDisabled)
    , mAdminProfile(std::move(adminProfile))
    , mWatcher(std::make_unique<QFileSystemWatcher>())
{
    mServerRunning = IsHttpServerRunning();
    connect(mWatcher.get(), &QFileSystemWatcher::directoryChanged, this, &cStageBoxHttpControlManager::FolderChanged);
    connect(mWatcher.get(), &QFileSystemWatcher::fileChanged, this, &cStageBoxHttpControlManager::FileChanged);
    if (!mServerControlDisabled)
        mWatcher->addPath(cUpdaterEndpoint::HomeFolder());
}

// Its owner holds it through tNetObjectPtr, which takes it out of the
// router before this runs.
cStageBoxHttpControlManager::~cStageBoxHttpControlManager() = default;

QString cStageBoxHttpControlManager::StartFile()
{
    return cUpdaterEndpoint::HomePath(HttpControlProtocol::START_MARKER);
}
QString cStageBoxHttpControlManager::StopFile() { return cUpdaterEndpoint::HomePath(HttpControlProtocol::STOP_MARKER); }
QString cStageBoxHttpControlManager::EnabledFile()
{
    return cUpdaterEndpoint::HomePath(HttpControlProtocol::ENABLED_MARKER);
}

bool cStageBoxHttpControlManager::IsHttpServerRunning()
{
    return PerformCommand({QStringLiteral("pidof"), QStringLiteral("httpd")}, true);
}

bool cStageBoxHttpControlManager::Touch(const QString &path) { return ::Touch(path); }

void cStageBoxHttpControlManager::StartHttpServer()
{
    if (!mServerControlDisabled)
        Touch(StartFile());
}

void cStageBoxHttpControlManager::StopHttpServer()
{
    if (!mServerControlDisabled)
        Touch(StopFile());
}

void cStageBoxHttpControlManager::ServerEnableTimeout() { StopHttpServer(); }

void cStageBoxHttpControlManager::FolderChanged(const QString &) { EvaluateServerState(); }
void cStageBoxHttpControlManager::FileChanged(const QString &) { EvaluateServerState(); }

void cStageBoxHttpControlManager::EvaluateServerState()
{
    if (mServerControlDisabled)
        return;
    const bool running = QFile::exists(EnabledFile());
    cSyscallPollLocker lock;
    if (running == mServerRunning)
        return;
    mServerRunning = running;
    cJTNetMessage payload(HttpControlProtocol::STATE_PAYLOAD_SIZE);
    payload.SetLength(HttpControlProtocol::STATE_PAYLOAD_SIZE);
    payload.SetDataBufferUBYTE(running ? 1 : 0, 0);
    Publish(HttpControlProtocol::P_SERVER_RUNNING, payload);
}

void cStageBoxHttpControlManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case HttpControlProtocol::M_AUTHENTICATE:
        Authenticate(message);
        return;
    case HttpControlProtocol::M_STOP_SERVER:
        if (IsAuthenticated(message))
            StopHttpServer();
        return;
    case HttpControlProtocol::M_START_SERVER:
        if (IsAuthenticated(message))
            StartHttpServer();
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

bool cStageBoxHttpControlManager::IsAuthenticated(const cJTNetMessage &message) const
{
    return mAuthenticated.count({message.mConnectionId, message.mSource}) != 0;
}

void cStageBoxHttpControlManager::Authenticate(cJTNetMessage &message)
{
    const tSender sender{message.mConnectionId, message.mSource};
    sAttempts &attempts = mAttempts[message.mConnectionId];
    const auto now = std::chrono::steady_clock::now();
    bool accepted = false;
    if (now < attempts.mLockedUntil)
        TRACE("Authentication refused: too many attempts on connection %d", message.mConnectionId);
    else if (message.GetLength() < HttpControlProtocol::AUTHENTICATE_PAYLOAD_SIZE)
        TRACE("Authentication of %d bytes refused", message.GetLength());
    else if (!mAdminProfile)
        TRACE("not wired: administrator profile lookup of \"%s\"", GetName());
    else
    {
        const sAdminProfileValue admin = mAdminProfile();
        accepted = message.GetDataBufferUBYTE(0) == HttpControlProtocol::ADMINISTRATOR_USER_ID && admin.mActive &&
                   message.GetDataBufferULONG(1) == admin.mPasswordValue;
    }

    if (accepted)
    {
        mAuthenticated.insert(sender);
        attempts = sAttempts();
    }
    else
    {
        mAuthenticated.erase(sender);
        if (now >= attempts.mLockedUntil && ++attempts.mRefused >= MAX_REFUSED_ATTEMPTS)
        {
            attempts.mRefused = 0;
            attempts.mLockedUntil = now + std::chrono::milliseconds(LOCK_OUT_MS);
        }
    }
    mMessage.SetLength(0);
    mMessage.mSource = GetHandle();
    SendReply(message.mConnectionId, message.mSource, accepted ? M_REPLY_OK : M_REPLY_FAIL);
}

void cStageBoxHttpControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    if (sourceMethod != HttpControlProtocol::P_SERVER_CONTROL_DISABLED &&
        sourceMethod != HttpControlProtocol::P_SERVER_RUNNING)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const bool value = sourceMethod == HttpControlProtocol::P_SERVER_RUNNING ? mServerRunning : mServerControlDisabled;
    mMessage.SetLength(HttpControlProtocol::STATE_PAYLOAD_SIZE);
    mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

void cStageBoxHttpControlManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    for (auto it = mAuthenticated.begin(); it != mAuthenticated.end();)
        it = it->first == connectionId ? mAuthenticated.erase(it) : std::next(it);
    mAttempts.erase(connectionId);
    cNetObject::ConnectionTerminated(connectionId, lost);
}
