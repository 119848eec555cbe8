/*
 * Answers requests for scene names from a cache and keeps that cache in step with the scene
 * manager. A request enters through UpdateNewObject, which replies to that one listener; a header
 * change enters through EntrypointMessage and is published only if a cached name really differs.
 * Both paths build their text in the inherited mMessage with PutName, so nothing may reuse that
 * buffer between PutName and the send.
 */
#include "RirizOdu/Core/CustomController/SceneNames.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

#include <algorithm>

namespace CustomController
{
namespace SceneNamesDetail
{
namespace CC = CustomControllerProtocol;
// Longer names are cut: a parameter message holds far more than a scene name.
constexpr size_t MAX_NAME_BYTES = 255;

bool IsNameParameter(UWORD method)
{
    return method >= CC::SCENE_NAMES_P_FIRST_NAME &&
           method < CC::SCENE_NAMES_P_FIRST_NAME + CC::SCENE_NAMES_NUMBER_OF_SCENES;
}
} // namespace SceneNamesDetail

cSceneNames::cSceneNames(cQVTStageBoxSceneManager *sceneManager)
    : cNetObject(CustomControllerProtocol::SCENE_NAMES_NAME, CustomControllerProtocol::SCENE_NAMES_NUMBER_OF_PARAMETERS)
    , mSceneManager(sceneManager)
{
}

cSceneNames::~cSceneNames() = default;

void cSceneNames::ConnectToSceneManager()
{
    RequestParameterLink(SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::P_HEADER_CHANGED, GetName(),
                         CustomControllerProtocol::SCENE_NAMES_P_HEADER_CHANGED, false, false);
}

void cSceneNames::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == CustomControllerProtocol::SCENE_NAMES_P_HEADER_CHANGED)
        SceneHeaderChanged(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cSceneNames::SceneHeaderChanged(const cJTNetMessage &message)
{
    if (message.GetLength() != CustomControllerProtocol::SCENE_NUMBER_LENGTH)
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    const auto cached = mNameCache.find(scene);
    // Nothing is lost for a scene missing from the cache: the first request for it reads the
    // current name.
    if (cached == mNameCache.end())
        return;
    const std::string name = ReadName(scene);
    if (name == cached->second)
        return;
    cached->second = name;
    PutName(name);
    Publish(CustomControllerProtocol::SceneNameParameter(scene), mMessage);
}

void cSceneNames::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!SceneNamesDetail::IsNameParameter(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const int scene = sourceMethod - CustomControllerProtocol::SCENE_NAMES_P_FIRST_NAME;
    auto cached = mNameCache.find(scene);
    // An empty name is cached as well, so later requests for that scene do not ask the scene
    // manager again.
    if (cached == mNameCache.end())
        cached = mNameCache.emplace(scene, ReadName(UWORD(scene))).first;
    PutName(cached->second);
    SendReply(connectionId, handle, destinationMethod);
}

std::string cSceneNames::ReadName(UWORD scene) const
{
    if (!mSceneManager)
        return std::string();
    std::string name = mSceneManager->GetSceneName(scene);
    // find gives npos when there is no NUL, and the minimum then picks the byte limit: 300 bytes
    // without a NUL shrink to 255, while a NUL at index 5 leaves 5.
    const size_t end = std::min(name.find('\0'), SceneNamesDetail::MAX_NAME_BYTES);
    if (end < name.size())
        name.resize(end);
    return name;
}

void cSceneNames::PutName(const std::string &name)
{
    // The extra byte is the NUL, so an empty name still sends one byte and the longest sends 256.
    mMessage.SetLength(UWORD(name.size() + 1));
    mMessage.SetDataBufferString(name.c_str(), 0);
}
} // namespace CustomController
