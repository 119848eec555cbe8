/*
 * Finds the scene import manager by its prefixed name, sends it two kinds of request and turns the
 * parameters it publishes into stored headers and signals. The constructor starts the look-up and
 * queues one link per parameter; FoundObject then records the address that Send needs. Requests
 * leave through Send under the poll lock, while answers come back separately through
 * EntrypointMessage, so neither request waits for its result. The header array is shared between
 * threads and guarded by mHeaderMutex; the look-up state is held in atomics. ActionTick repeats a
 * failed look-up.
 */
#include "QVTCommon/TouchScreen/UIManagers/SceneImportManagerClient.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QMetaType>
#include <QMutexLocker>

namespace SceneImportManagerClientDetail
{
namespace SIMP = SceneImportManagerProtocol;
constexpr UWORD FIRST_PARAMETER = SIMP::P_LOAD_SHOW_RESULT;
// Inclusive end of the range: with 500 scenes it is the first header's parameter plus 499.
constexpr UWORD LAST_HEADER = UWORD(SIMP::P_FIRST_SCENE_HEADER + SIMP::NUMBER_OF_SCENES - 1);
} // namespace SceneImportManagerClientDetail

cSceneImportManagerClient::cSceneImportManagerClient(const std::string &surfacePrefix, QObject *parent)
    : QObject(parent)
    , cSeekObject(SceneImportManagerProtocol::CLIENT_OBJECT_NAME,
                  SceneImportManagerProtocol::CLIENT_NUMBER_OF_PARAMETERS, true, 0)
    , mManagerName(surfacePrefix + SceneImportManagerProtocol::OBJECT_NAME)
{
    qRegisterMetaType<SceneImportManagerProtocol::eLoadShowResult>("eLoadShowResult");
    qRegisterMetaType<SceneImportManagerProtocol::eImportSceneResult>("eImportSceneResult");
    CreateAssignments();
}

// The holder, and every test, deletes it through the net-object deleter,
// which takes it out of the router before this runs.
cSceneImportManagerClient::~cSceneImportManagerClient() = default;

void cSceneImportManagerClient::CreateAssignments()
{
    namespace D = SceneImportManagerClientDetail;
    SeekObject(mManagerName.c_str());
    // Each parameter keeps its number on this side, which lets EntrypointMessage compare mMethod
    // with the manager's own constants.
    for (UWORD parameter = D::FIRST_PARAMETER; parameter <= D::LAST_HEADER; ++parameter)
        RequestParameterLink(mManagerName, parameter, GetName(), parameter, false, false);
}

void cSceneImportManagerClient::Send(cJTNetMessage &message, UWORD method)
{
    cSyscallPollLocker lock;
    // A request made before the manager is found is dropped and traced; it is not kept for later,
    // and the caller gets no signal.
    if (!mLookUpAnswered || !IsManagerFound())
    {
        ERR_TRACE("Scene import request %u dropped: \"%s\" is not known yet", unsigned(method),
                  mManagerName.c_str());
        return;
    }
    message.mConnectionId = mManagerConnection;
    message.mDestination = mManagerHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cSceneImportManagerClient::LoadShow(const sShowKey &key)
{
    cJTNetMessage message;
    key.PutShowKeyInMessage(message, SceneImportManagerProtocol::M_LOAD_SHOW);
    Send(message, SceneImportManagerProtocol::M_LOAD_SHOW);
}

void cSceneImportManagerClient::ImportScene(unsigned short sourceScene, unsigned short destinationScene)
{
    cJTNetMessage message;
    message.SetLength(SceneImportManagerProtocol::IMPORT_SCENE_LENGTH);
    // The source takes bytes 0 and 1, the destination bytes 2 and 3.
    message.SetDataBufferUWORD(sourceScene, 0);
    message.SetDataBufferUWORD(destinationScene, 2);
    Send(message, SceneImportManagerProtocol::M_IMPORT_SCENE);
}

cSceneHeader cSceneImportManagerClient::GetSceneHeader(int scene) const
{
    QMutexLocker lock(&mHeaderMutex);
    if (scene < 0 || scene >= int(mSceneHeaders.size()))
        return cSceneHeader();
    return mSceneHeaders[size_t(scene)];
}

void cSceneImportManagerClient::EntrypointMessage(cJTNetMessage &message)
{
    namespace D = SceneImportManagerClientDetail;
    namespace SIMP = SceneImportManagerProtocol;
    const UWORD method = message.mMethod;
    if (method >= SIMP::P_FIRST_SCENE_HEADER && method <= D::LAST_HEADER)
    {
        cSceneHeader header;
        // Unpacked into a local first, so a message that fails to unpack leaves the stored header
        // as it was, and the mutex is held only for the assignment.
        if (!header.UnpackJTNetMessage(message))
            return;
        QMutexLocker lock(&mHeaderMutex);
        mSceneHeaders[size_t(method - SIMP::P_FIRST_SCENE_HEADER)] = header;
        return;
    }
    switch (method)
    {
    case SIMP::P_LOAD_SHOW_RESULT:
    case SIMP::P_IMPORT_SCENE_RESULT:
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Scene import result without its byte");
            return;
        }
        const UBYTE result = message.GetDataBufferUBYTE(0);
        TRACE("Scene import result %u on %u", unsigned(result), unsigned(method));
        if (method == SIMP::P_LOAD_SHOW_RESULT)
            emit LoadShowResultReceived(SIMP::eLoadShowResult(result));
        else
            emit ImportSceneResultReceived(SIMP::eImportSceneResult(result));
        break;
    }
    default: cSeekObject::EntrypointMessage(message); break;
    }
}

void cSceneImportManagerClient::ActionTick()
{
    if (IsManagerFound())
    {
        RestFromTicks();
        return;
    }
    // Waits until the first look-up has been answered and none is running before mRetry is asked
    // whether another is due.
    if (mLookUpAnswered && !IsSeeking() && mRetry.Due())
        SeekObject(mManagerName.c_str());
}

void cSceneImportManagerClient::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    // The connection is stored before the handle because IsManagerFound tests only the handle: a
    // thread that sees a valid handle must find its connection in place.
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    mLookUpAnswered = true;
    if (handle == INVALID_HANDLE)
        mRetry.Failed();
}
