// The program's answers to the application's requests: the rack and surface
// discovery singletons, reporting to the application of the pass, and the
// touch-screen dialog. GUI thread.
#pragma once

#include "QVTEditor/Application/ApplicationUnitHooks.h"

class cProgramUnitHooks : public cApplicationUnitHooks
{
public:
    // At start-up the rack's channel selector is asked for too.
    bool ConnectStageBoxDiscovery(const std::string &hostName, bool atStart) override;
    bool ConnectSurfaceDiscovery(const std::string &hostName) override;
    // The rack the surface reports as its target.
    void ConnectStageBoxDiscoveryToSurfaceTarget() override;
    // The touch screen's own dialog, with its control data and global layers.
    QWidget *CreateTouchScreenDialog(int touchScreenType, int controlFlags, QWidget *parent) override;
    // The dialog's connection screens and its screen transitions.
    void ShowCancelConnectionScreen() override;
    void ShowConnectingToVodAzuvScreen() override;
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) override;
    void ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost) override;
    void RestartPass() override;
    void DisableScreenTransition(bool disable) override;
    // The dialog's user interface and its tab keys.
    void DialogInitialEnquiryComplete() override;
    void FollowDialog(QObject *context, std::function<void()> tab, std::function<void()> backtab,
                      std::function<void()> topLevelFocus) override;
    // Nothing of the program's own follows the surface's show file manager
    // or its application state: the surface and its identification tell
    // their listeners.
    void CreateShowFileManager() override {}
    void SurfaceApplicationStateChanged(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    // The UI manager holder's managers: the objects of the higher layers
    // and the editor's remote connection are handed to it first.
    void BuildUserInterface() override;
};
