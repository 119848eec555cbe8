#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"

namespace CustomController
{
cConfigManagerQVT::cConfigManagerQVT(cUserProfileManager *userProfileManager,
                                     cQVTStageBoxSceneManager *sceneManager, const QString &configPath)
    : cConfigManager(CustomControllerProtocol::CONFIG_MANAGER_NAME, SceneManagerProtocol::NO_SCENE, configPath)
    , mUserProfileManager(userProfileManager)
    , mSceneManager(sceneManager)
{
    for (UBYTE role = 0; role < SceneManagerProtocol::NUMBER_OF_ROLES; ++role)
        RequestParameterLink(SceneManagerProtocol::RACK_OBJECT_NAME,
                             UWORD(SceneManagerProtocol::P_LAST_RECALLED_ROLE_0 + role),
                             CustomControllerProtocol::CONFIG_MANAGER_NAME, CustomControllerProtocol::P_CURRENT_SCENE,
                             true, false);
    RequestParameterLink(SceneManagerProtocol::RACK_OBJECT_NAME, SceneManagerProtocol::P_HEADER_CHANGED,
                         CustomControllerProtocol::CONFIG_MANAGER_NAME,
                         CustomControllerProtocol::P_SCENE_HEADER_CHANGED, false, false);
}

cConfigManagerQVT::~cConfigManagerQVT() = default;

void cConfigManagerQVT::GetNetObjectNameAndParameter(const std::string &, UWORD &status, tNameParamPairs &result)
{
    result.clear();
    result.emplace_back(std::string(), 0);
    status = CustomControllerProtocol::NAME_PARAM_UNRESOLVED;
}

std::string cConfigManagerQVT::UserName(UWORD profile)
{
    return mUserProfileManager ? mUserProfileManager->GetUserProfile(profile).GetNameBytes() : std::string();
}

std::string cConfigManagerQVT::UserPassword(UWORD profile)
{
    if (!mUserProfileManager)
        return std::string();
    return std::to_string(static_cast<unsigned long>(mUserProfileManager->GetUserProfile(profile).GetPasswordValue()));
}

bool cConfigManagerQVT::UserHasPassword(UWORD profile)
{
    return mUserProfileManager && mUserProfileManager->GetUserProfile(profile).GetPasswordValue() != EMPTY_PASSWORD_HASH;
}

bool cConfigManagerQVT::UserIsActive(UWORD profile)
{
    return mUserProfileManager && mUserProfileManager->GetUserProfile(profile).IsActive();
}

std::string cConfigManagerQVT::GetSceneName(UWORD scene) const
{
    return mSceneManager ? mSceneManager->GetSceneName(scene) : std::string();
}
} // namespace CustomController
