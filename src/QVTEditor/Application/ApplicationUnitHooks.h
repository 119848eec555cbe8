// The application object's calls into subsystems that arrive later: the
// discovery objects, the touch-screen dialog, the surface root object and
// the user interface builders. Each call does nothing until a subsystem
// overrides it, so the state machines and the pass already run and can be
// watched. Called on the GUI thread unless noted.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTEditor/Application/ApplicationStates.h"

#include <string>

class QWidget;
class cNonVolatileStorageManager;

class cApplicationUnitHooks
{
public:
    virtual ~cApplicationUnitHooks() = default;

    // Start-up: the local rack and surface, their discovery objects.
    virtual void CreateLocalUnits() {}
    virtual void DeleteLocalUnits() {}
    virtual void ConnectSurfaceDiscovery(const std::string & /*hostName*/) {}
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

    // The surface root object.
    virtual void CreateShowFileManager() {}
    virtual void SurfaceApplicationStateChanged(eSurfaceApplicationState /*state*/,
                                                eSurfaceConnectionFailedSubTypes /*reason*/)
    {
    }
    // Dispatch thread: the rack answered; the surface builds what needs it.
    virtual void StageBoxInitialEnquiryComplete() {}
    // The storage the metering repeater keeps its settings in; null: none.
    virtual cNonVolatileStorageManager *SurfaceStorage() { return nullptr; }

    // The user interface managers and the QML back end.
    virtual void BuildUserInterface() {}
};
