#include "QVTCommon/VodAzuvSceneHeaderGetter.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"

#include <QMutexLocker>

cVodAzuvSceneHeaderGetter::cVodAzuvSceneHeaderGetter(const char *name, const char *prefix)
    : cSeekObject(name, 1, false, 0)
    , mRackManagerName(std::string(prefix != nullptr ? prefix : "") + SceneManagerProtocol::RACK_OBJECT_NAME)
    , mHeaders(NUMBER_OF_SCENES)
{
    SeekObject(mRackManagerName.c_str());
}

cVodAzuvSceneHeaderGetter::~cVodAzuvSceneHeaderGetter() = default;

bool cVodAzuvSceneHeaderGetter::GetSceneHeader(UWORD scene, cSceneHeader &header) const
{
    if (scene >= NUMBER_OF_SCENES)
        return false;
    QMutexLocker locker(&mHeadersMutex);
    header = mHeaders[scene];
    return true;
}

void cVodAzuvSceneHeaderGetter::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    mRackConnection = connectionId;
    mRackHandle = handle;
    // A failed look-up leaves every header empty; there is no retry.
    if (connectionId == 0xFFFF)
        return;
    RequestSceneHeader(mNextScene);
    mLookingUp = false;
}

void cVodAzuvSceneHeaderGetter::RequestSceneHeader(UWORD scene)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendReply(mRackConnection, mRackHandle, SceneManagerProtocol::M_GET_SCENE_HEADER);
}

void cVodAzuvSceneHeaderGetter::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == M_HEADER_CHANGED)
        SceneHeaderChanged(message);
    else if (message.mMethod == M_REPLY_OK && !mLookingUp)
        StoreSceneHeader(message);
    else
        cSeekObject::EntrypointMessage(message);
}

void cVodAzuvSceneHeaderGetter::StoreSceneHeader(const cJTNetMessage &reply)
{
    if (!mPending.empty())
    {
        const UWORD scene = mPending.front();
        {
            QMutexLocker locker(&mHeadersMutex);
            mHeaders[scene].UnpackJTNetMessage(reply);
        }
        mPending.pop_front();
        if (!mPending.empty())
            RequestSceneHeader(mPending.front());
        return;
    }
    if (mSweepComplete)
    {
        ERR_TRACE("Scene header reply with no scene outstanding dropped");
        return;
    }
    {
        QMutexLocker locker(&mHeadersMutex);
        mHeaders[mNextScene].UnpackJTNetMessage(reply);
    }
    ++mNextScene;
    if (mNextScene < NUMBER_OF_SCENES)
    {
        RequestSceneHeader(mNextScene);
        return;
    }
    mSweepComplete = true;
    RequestParameterLink(mRackManagerName, SceneManagerProtocol::P_HEADER_CHANGED, GetName(), M_HEADER_CHANGED, false,
                         false);
}

void cVodAzuvSceneHeaderGetter::SceneHeaderChanged(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("SceneHeaderChanged without its scene");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= NUMBER_OF_SCENES)
    {
        ERR_TRACE("SceneHeaderChanged invalid Scene: %d", int(scene));
        return;
    }
    const bool wasEmpty = mPending.empty();
    mPending.push_back(scene);
    if (wasEmpty)
        RequestSceneHeader(scene);
}
