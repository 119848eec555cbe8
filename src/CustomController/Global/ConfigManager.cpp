#include "CustomController/Global/ConfigManager.h"

#include "CustomController/Global/ReplyWorkerThread.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"

#include <QCryptographicHash>

namespace ConfigManagerDetail
{
// The length of the NUL-terminated text at `offset`, or -1 when it does not
// end inside the payload.
int TextLength(const cJTNetMessage &message, int offset)
{
    if (offset >= message.GetLength())
        return -1;
    const int length = message.GetDataBufferStringLength(offset);
    return offset + length < message.GetLength() ? length : -1;
}

QByteArray Credential(const std::string &text)
{
    return QCryptographicHash::hash(QByteArray(text.data(), int(text.size())), QCryptographicHash::Keccak_512)
        .toBase64();
}

// The size of a name/parameter list as it goes on the wire.
long long PairsLength(const CustomController::tNameParamPairs &pairs)
{
    long long length = 0;
    for (const auto &pair : pairs)
        length += (long long)pair.first.size() + CustomControllerProtocol::NAME_PARAM_PAIR_EXTRA;
    return length;
}

// Writes the status, the count and the pairs from `offset`; the offset after them.
int WritePairs(cJTNetMessage &message, int offset, UWORD status, const CustomController::tNameParamPairs &pairs)
{
    message.SetDataBufferUWORD(status, offset);
    message.SetDataBufferUWORD(UWORD(pairs.size()), offset + 2);
    offset += 4;
    for (const auto &pair : pairs)
    {
        message.SetDataBufferString(pair.first.c_str(), offset);
        offset += int(pair.first.size()) + 1;
        message.SetDataBufferUWORD(pair.second, offset);
        offset += 2;
    }
    return offset;
}
} // namespace ConfigManagerDetail

namespace CustomController
{
using namespace ConfigManagerDetail;
namespace Protocol = CustomControllerProtocol;

cConfigManager::cConfigManager(const char *name, UWORD scene, const QString &configPath)
    : cNetObject(name, Protocol::NUMBER_OF_PARAMETERS, true, false)
    , mCurrentScene(scene)
    , mWorker(std::make_unique<cReplyWorkerThread>(scene, configPath))
    , mConfigPath(configPath)
{
    mWorker->start();
}

// Its owner holds it through tNetObjectPtr, which takes it out of the router
// first: no request reaches it while its worker stops.
cConfigManager::~cConfigManager()
{
    mWorker.reset();
    if (mTempFile.isOpen())
        EndUpload(true);
}

cJTNetMessage cConfigManager::ReplyFor(const cJTNetMessage &message) const
{
    cJTNetMessage reply(0);
    reply.SetLength(0);
    reply.mConnectionId = message.mConnectionId;
    reply.mDestination = message.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    return reply;
}

void cConfigManager::SendToClient(UWORD connectionId, UWORD handle, UWORD method)
{
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, method);
}

void cConfigManager::SendStatus(UWORD connectionId, UWORD handle, UWORD status)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(status, 0);
    SendToClient(connectionId, handle, Protocol::CLIENT_M_STATUS);
}

void cConfigManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case Protocol::M_GET_RUNNER_CONFIG:
        return ReplyToGetRunnerConfig(message);
    case Protocol::M_GET_FULL_CONFIG:
        return ReplyToGetFullConfig(message);
    case Protocol::M_STORE_CONFIG:
        return StoreConfig(message);
    case Protocol::M_REQUEST_NAME_PARAM:
        return ReplyToRequestNameParam(message);
    case Protocol::M_AUTHENTICATE:
        return Authenticate(message);
    case Protocol::M_FORGET_NAME_PARAM:
        return ForgetNameParam(message);
    case Protocol::M_ADD_SYNC_CLIENT:
        return AddSyncClientToInformList(message);
    case Protocol::P_CURRENT_SCENE:
        return SceneNumberChanged(message);
    case Protocol::P_SCENE_HEADER_CHANGED:
        return SceneHeaderChanged(message);
    default:
        cNetObject::EntrypointMessage(message);
    }
}

bool cConfigManager::Authenticated(UWORD connectionId, UWORD handle) const
{
    return mAuthenticationLookup.count({connectionId, handle}) != 0;
}

void cConfigManager::Authenticate(const cJTNetMessage &message)
{
    const tClientKey client{message.mConnectionId, message.mSource};
    sLoginAttempts &attempts = mLoginAttempts[message.mConnectionId];
    const auto now = std::chrono::steady_clock::now();
    const int userLength = TextLength(message, 0);
    const int passwordLength = userLength < 0 ? -1 : TextLength(message, userLength + 1);
    bool accepted = false;
    if (now < attempts.mLockedUntil)
        TRACE("Login refused: too many attempts on connection %d", message.mConnectionId);
    else if (passwordLength < 0)
        TRACE("Login of %d bytes refused", message.GetLength());
    else
    {
        const QByteArray user(message.GetDataBufferString(0), userLength);
        const QByteArray password(message.GetDataBufferString(userLength + 1), passwordLength);
        for (UWORD profile = 0; profile < NumberOfUserProfiles() && !accepted; ++profile)
        {
            if (!UserIsActive(profile) || Credential(UserName(profile)) != user ||
                Credential(UserPassword(profile)) != password)
                continue;
            mAuthenticationLookup[client] = profile;
            accepted = true;
        }
    }
    if (accepted)
        attempts = sLoginAttempts();
    else if (now >= attempts.mLockedUntil && ++attempts.mRefused >= MAX_REFUSED_LOGINS)
    {
        attempts.mRefused = 0;
        attempts.mLockedUntil = now + std::chrono::milliseconds(LOGIN_LOCK_OUT_MS);
    }
    mMessage.SetLength(0);
    SendToClient(message.mConnectionId, message.mSource, accepted ? M_REPLY_OK : M_REPLY_FAIL);
}

void cConfigManager::ReplyToGetRunnerConfig(const cJTNetMessage &message)
{
    const auto login = mAuthenticationLookup.find({message.mConnectionId, message.mSource});
    bool queued = false;
    if (login != mAuthenticationLookup.end())
    {
        const int count = message.GetLength() >= Protocol::RUNNER_REQUEST_MIN ? message.GetDataBufferUWORD(1) : -1;
        if (message.GetLength() <= 2 || message.GetLength() != Protocol::RUNNER_REQUEST_MIN + 2 * count)
            ERR_TRACE("Unexpected message size");
        else
        {
            const UBYTE target = message.GetDataBufferUBYTE(0);
            std::set<int> held;
            for (int i = 0; i < count; ++i)
                held.insert(message.GetDataBufferUWORD(Protocol::RUNNER_REQUEST_MIN + 2 * i));
            const std::string user = UserName(login->second);
            queued = mWorker->AddRunnerReplyToQueue(ReplyFor(message), target, user, held);
            const tClientKey client{message.mConnectionId, message.mSource};
            bool listed = false;
            for (const sRunnerInformItem &runner : mRunnerInformList)
                listed = listed || runner.Key() == client;
            if (queued && !listed)
                mRunnerInformList.push_back({message.mConnectionId, message.mSource, target, user});
        }
    }
    if (!queued)
    {
        mMessage.SetLength(0);
        SendToClient(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    }
}

void cConfigManager::ReplyToGetFullConfig(const cJTNetMessage &message)
{
    bool queued = false;
    if (Authenticated(message.mConnectionId, message.mSource))
    {
        if (message.GetLength() != 0)
            ERR_TRACE("Unexpected message size");
        else
            queued = mWorker->AddFullReplyToQueue(ReplyFor(message));
    }
    if (!queued)
    {
        mMessage.SetLength(0);
        SendToClient(message.mConnectionId, message.mSource, M_REPLY_FAIL);
    }
}

void cConfigManager::ReplyToRequestNameParam(const cJTNetMessage &message)
{
    const int length = message.GetLength();
    if (length <= Protocol::NAME_PARAM_HEADER_SIZE + 1)
    {
        ERR_TRACE("Unexpected message size");
        return;
    }
    const int pathLength = TextLength(message, Protocol::NAME_PARAM_HEADER_SIZE);
    const int expected = (pathLength < 0 ? length - Protocol::NAME_PARAM_HEADER_SIZE : pathLength) +
                         Protocol::NAME_PARAM_HEADER_SIZE + 1;
    if (pathLength < 0 || length != expected)
    {
        ERR_TRACE("Unexpected message size %d %d", length, expected);
        return;
    }
    const std::string path(message.GetDataBufferString(Protocol::NAME_PARAM_HEADER_SIZE), size_t(pathLength));
    const bool authenticated = Authenticated(message.mConnectionId, message.mSource);
    UWORD status = Protocol::NAME_PARAM_UNRESOLVED;
    tNameParamPairs pairs{{std::string(), 0}};
    if (authenticated)
        GetNetObjectNameAndParameter(path, status, pairs);

    const long long replyLength = Protocol::NAME_PARAM_REPLY_FIXED + PairsLength(pairs);
    if (replyLength > 0xFFFF)
    {
        ERR_TRACE("Message length error");
        return;
    }
    mMessage.SetLength(UWORD(replyLength));
    mMessage.SetDataBufferULONG(message.GetDataBufferULONG(0), 0);
    if (WritePairs(mMessage, 4, status, pairs) != replyLength)
    {
        ERR_TRACE("Message length error");
        return;
    }
    if (authenticated)
        mParamChangeInformList.insert({message.mConnectionId, message.mSource, path});
    SendToClient(message.mConnectionId, message.mSource, Protocol::CLIENT_M_NAME_PARAM_REPLY);
}

void cConfigManager::SendNameParamChangeMessage(const sParamChangeInformItem &item, UWORD status,
                                                const tNameParamPairs &pairs)
{
    const long long length = (long long)item.mPath.size() + Protocol::NAME_PARAM_CHANGE_FIXED + PairsLength(pairs);
    if (length > 0xFFFF)
    {
        ERR_TRACE("Invalid length");
        return;
    }
    mMessage.SetLength(UWORD(length));
    mMessage.SetDataBufferString(item.mPath.c_str(), 0);
    if (WritePairs(mMessage, int(item.mPath.size()) + 1, status, pairs) != length)
    {
        ERR_TRACE("Invalid length");
        return;
    }
    SendToClient(item.mConnectionId, item.mHandle, Protocol::CLIENT_M_NAME_PARAM_CHANGED);
}

void cConfigManager::ForgetNameParam(const cJTNetMessage &message)
{
    const int pathLength = TextLength(message, 0);
    if (pathLength < 0)
        return;
    mParamChangeInformList.erase(
        {message.mConnectionId, message.mSource, std::string(message.GetDataBufferString(0), size_t(pathLength))});
}

void cConfigManager::AddSyncClientToInformList(const cJTNetMessage &message)
{
    const tClientKey client{message.mConnectionId, message.mSource};
    if (!Authenticated(client.first, client.second))
        return;
    for (const tClientKey &listed : mSyncClientInformList)
        if (listed == client)
            return;
    mSyncClientInformList.push_back(client);
}

void cConfigManager::SceneNumberChanged(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene == mCurrentScene)
        return;
    mCurrentScene = scene;
    mSceneChangePending = true;
    mSceneChangeTicks = 0;
    WakeTicks();
}

void cConfigManager::SceneHeaderChanged(const cJTNetMessage &message)
{
    if (message.GetLength() < 2 || message.GetDataBufferUWORD(0) != mCurrentScene)
        return;
    const std::string name = GetSceneName(mCurrentScene);
    if (name == mStoredSceneName)
        return;
    mStoredSceneName = name;
    mWorker->SetCurrentSceneNumberAndName(mCurrentScene, mStoredSceneName, mRunnerInformList, GetHandle());
}

void cConfigManager::HandSceneToWorker()
{
    mStoredSceneName = GetSceneName(mCurrentScene);
    mWorker->SetCurrentSceneNumberAndName(mCurrentScene, mStoredSceneName, mRunnerInformList, GetHandle());
}

void cConfigManager::ActionTick()
{
    if (!mSceneChangePending)
    {
        RestFromTicks();
        return;
    }
    if (mSceneChangeTicks >= SCENE_CHANGE_TICKS)
    {
        HandSceneToWorker();
        mSceneChangePending = false;
        mSceneChangeTicks = 0;
        return;
    }
    ++mSceneChangeTicks;
}

void cConfigManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != Protocol::P_CONFIG_FILE_EXISTS)
    {
        ERR_TRACE("No matching method at this level.");
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(HasConfigFile() ? 1 : 0, 0);
    SendToClient(connectionId, handle, destinationMethod);
}

void cConfigManager::RemoveRunnerFromInformList(UWORD connectionId)
{
    mRunnerInformList.remove_if([connectionId](const sRunnerInformItem &r) { return r.mConnectionId == connectionId; });
}

void cConfigManager::RemoveSyncClientFromInformList(UWORD connectionId)
{
    mSyncClientInformList.remove_if([connectionId](const tClientKey &c) { return c.first == connectionId; });
}

void cConfigManager::RemoveConnectionFromAuthenticationLookup(UWORD connectionId)
{
    for (auto it = mAuthenticationLookup.begin(); it != mAuthenticationLookup.end();)
        it = it->first.first == connectionId ? mAuthenticationLookup.erase(it) : std::next(it);
}

void cConfigManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    RemoveRunnerFromInformList(connectionId);
    RemoveSyncClientFromInformList(connectionId);
    RemoveConnectionFromAuthenticationLookup(connectionId);
    mLoginAttempts.erase(connectionId);
    for (auto it = mParamChangeInformList.begin(); it != mParamChangeInformList.end();)
        it = it->mConnectionId == connectionId ? mParamChangeInformList.erase(it) : std::next(it);
    if (mUploadingConnection == connectionId)
        EndUpload(true);
    cNetObject::ConnectionTerminated(connectionId, lost);
}
} // namespace CustomController
