// What the application object asks of the parts of the program that find
// units and show the touch screen: the discovery objects, the touch-screen
// dialog and its screens, the show file manager and the user-interface
// builders. The base class answers for a program that has none of them: no
// discovery object takes a connect request (the application then answers
// for its own local units), and no dialog or screen is shown. Called on the
// GUI thread.
#pragma once

#include "QVTEditor/Application/ApplicationStates.h"

#include <string>

class QWidget;

class cApplicationUnitHooks
{
public:
    virtual ~cApplicationUnitHooks() = default;

    // Discovery. Each connect returns true when a discovery object took the
    // request and will report through the application's call-backs. An empty
    // host name means the unit in this process.
    virtual bool ConnectStageBoxDiscovery(const std::string & /*hostName*/, bool /*atStart*/) { return false; }
    virtual bool ConnectSurfaceDiscovery(const std::string & /*hostName*/) { return false; }
    // Connects the rack discovery to the rack the surface targets.
    virtual void ConnectStageBoxDiscoveryToSurfaceTarget() {}

    // The touch-screen dialog. The default dialog is a plain widget of the
    // right size; CreateTouchScreenDialog returns null to take it.
    virtual QWidget *CreateTouchScreenDialog(int /*touchScreenType*/, int /*controlFlags*/, QWidget * /*parent*/)
    {
        return nullptr;
    }
    virtual void ShowCancelConnectionScreen() {}
    virtual void ShowConnectingToVodAzuvScreen() {}
    virtual void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes /*subType*/) {}
    virtual void ShowLostCommsScreen(bool /*surfaceReported*/, bool /*surfaceLost*/, bool /*rackLost*/) {}
    // Holds back (true) or allows (false) the dialog's screen transitions.
    virtual void DisableScreenTransition(bool /*disable*/) {}

    // The surface's show file manager, once the surface is connected.
    virtual void CreateShowFileManager() {}
    virtual void SurfaceApplicationStateChanged(eSurfaceApplicationState /*state*/,
                                                eSurfaceConnectionFailedSubTypes /*reason*/)
    {
    }

    // The user-interface managers and the QML back end.
    virtual void BuildUserInterface() {}
    // The rack's input stereo configuration changed: the histograms and the
    // user-interface managers follow it.
    virtual void NewInputConfiguration() {}
};
