// The editor's own rack and surface for a test that has neither: no scene
// manager follows a unit and none has scenes to synchronise, no show file
// manager hears a completed show, no option card sits in a slot, there are
// no bank switchers and no last show, and suppression and IP controller
// inhibits reach nothing. Test stand-ins record what they need on top.
#pragma once

#include "QVTEditor/RemoteConnection/RemoteConnectionLocalSystem.h"

class cLocalSystemStandIn : public cRemoteConnectionLocalSystem
{
public:
    void ClearRemoteSceneManagers() override {}
    void SetRemoteSurfaceSceneManagers(const std::string &, const std::string &, bool) override {}
    void SetRemoteRackSceneManager(const std::string &, bool) override {}
    UWORD GetRackScenesRemainingToSync() override { return 0; }
    UWORD GetSurfaceScenesRemainingToSync() override { return 0; }
    void SendShowCompleteMessage(const std::string &) override {}
    int GetLocalOptionCardType(int) override { return NO_OPTION_CARD; }
    std::vector<std::string> GetLocalSurfaceBankSwitcherNames() override { return {}; }
    std::string GetLastShowRecalledName() override { return std::string(); }
    void SetRackSuppressEditorLocalDependencies(bool, bool) override {}
    void SetSurfaceSuppressEditorLocalDependencies(bool) override {}
    void PostRackInhibitIPControllerConnections(bool) override {}
    void PostSurfaceInhibitIPControllerConnections(bool) override {}
};
