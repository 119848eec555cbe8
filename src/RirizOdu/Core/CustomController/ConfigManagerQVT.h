// The rack's custom controller configuration service: the service bound to
// this mixing system's user profiles and scene names. It follows the rack
// scene manager's last recalled scenes and header changes through links it
// asks for at construction. Control paths do not translate yet: every path
// answers status 1 with one empty pair.
//
// Made by the rack root only, under the dispatch lock, after the user
// profile manager; owned through tNetObjectPtr.
#pragma once

#include "CustomController/Global/ConfigManager.h"

class cQVTStageBoxSceneManager;
class cUserProfileManager;

namespace CustomController
{
class cConfigManagerQVT : public cConfigManager
{
public:
    static constexpr UWORD NUMBER_OF_USER_PROFILES = 10;

    // `configPath`: the configuration file ("CustomControllerConfig.xml" in
    // the data folder).
    cConfigManagerQVT(cUserProfileManager *userProfileManager, cQVTStageBoxSceneManager *sceneManager,
                      const QString &configPath);
    ~cConfigManagerQVT() override;
    cConfigManagerQVT(const cConfigManagerQVT &) = delete;
    cConfigManagerQVT &operator=(const cConfigManagerQVT &) = delete;

    void GetNetObjectNameAndParameter(const std::string &path, UWORD &status, tNameParamPairs &result) override;
    std::string UserName(UWORD profile) override;
    // The stored password value as plain decimal text.
    std::string UserPassword(UWORD profile) override;
    bool UserHasPassword(UWORD profile) override;
    bool UserIsActive(UWORD profile) override;
    UWORD NumberOfUserProfiles() const override { return NUMBER_OF_USER_PROFILES; }
    std::string GetSceneName(UWORD scene) const override;

private:
    cUserProfileManager *mUserProfileManager;
    cQVTStageBoxSceneManager *mSceneManager;
};
} // namespace CustomController
