// The application's hooks for a test program that has none of the parts
// they reach: no discovery object takes a connect request (the application
// answers for its own local units), no dialog is made (the application's
// plain widget stands in) and no screen, show file manager, user interface
// or histogram follows. Test stand-ins record what they need on top.
#pragma once

#include "QVTEditor/Application/ApplicationUnitHooks.h"

class cUnitHooksStandIn : public cApplicationUnitHooks
{
public:
    bool ConnectStageBoxDiscovery(const std::string &, bool) override { return false; }
    bool ConnectSurfaceDiscovery(const std::string &) override { return false; }
    void ConnectStageBoxDiscoveryToSurfaceTarget() override {}
    QWidget *CreateTouchScreenDialog(int, int, QWidget *) override { return nullptr; }
    void ShowCancelConnectionScreen() override {}
    void ShowConnectingToVodAzuvScreen() override {}
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes) override {}
    void ShowLostCommsScreen(bool, bool, bool) override {}
    void DisableScreenTransition(bool) override {}
    void DialogInitialEnquiryComplete() override {}
    void FollowDialog(QObject *, std::function<void()>, std::function<void()>, std::function<void()>) override {}
    void CreateShowFileManager() override {}
    void SurfaceApplicationStateChanged(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void BuildUserInterface() override {}
    void RestartPass() override {}
};
