// What the application object asks of the parts of the program that find
// units and show the touch screen: the discovery objects, the touch-screen
// dialog and its screens, the show file manager and the user-interface
// builders. Every request is the program's to answer (cProgramUnitHooks); an
// application made without hooks answers as a program that has none of
// these parts, tracing "not wired: <request>" once each: no discovery object
// takes a connect request (the application then answers for its own local
// units), and no dialog or screen is shown. Called on the GUI thread.
#pragma once

#include "QVTEditor/Application/ApplicationStates.h"

#include <functional>
#include <string>

class QObject;
class QWidget;

class cApplicationUnitHooks
{
public:
    virtual ~cApplicationUnitHooks() = default;

    // Discovery. Each connect returns true when a discovery object took the
    // request and will report through the application's call-backs. An empty
    // host name means the unit in this process.
    virtual bool ConnectStageBoxDiscovery(const std::string &hostName, bool atStart) = 0;
    virtual bool ConnectSurfaceDiscovery(const std::string &hostName) = 0;
    // Connects the rack discovery to the rack the surface targets.
    virtual void ConnectStageBoxDiscoveryToSurfaceTarget() = 0;

    // The touch-screen dialog. The default dialog is a plain widget of the
    // right size; CreateTouchScreenDialog returns null to take it.
    virtual QWidget *CreateTouchScreenDialog(int touchScreenType, int controlFlags, QWidget *parent) = 0;
    virtual void ShowCancelConnectionScreen() = 0;
    virtual void ShowConnectingToVodAzuvScreen() = 0;
    virtual void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) = 0;
    virtual void ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost) = 0;
    // Holds back (true) or allows (false) the dialog's screen transitions.
    virtual void DisableScreenTransition(bool disable) = 0;
    // The units have answered: the dialog builds its user interface.
    virtual void DialogInitialEnquiryComplete() = 0;
    // Calls tab or backtab as the dialog's tab or back-tab key is pressed,
    // and topLevelFocus as the dialog gives the keyboard back, while context
    // lives. The dialog of the moment: the application asks again for each
    // dialog it makes.
    virtual void FollowDialog(QObject *context, std::function<void()> tab, std::function<void()> backtab,
                              std::function<void()> topLevelFocus) = 0;

    // The surface is connected: the application has had it make its show
    // file manager; what else of the program follows it.
    virtual void CreateShowFileManager() = 0;
    // The surface's application state changed (its identification has told
    // its own listeners already).
    virtual void SurfaceApplicationStateChanged(eSurfaceApplicationState state,
                                                eSurfaceConnectionFailedSubTypes reason) = 0;

    // The user-interface managers and the QML back end.
    virtual void BuildUserInterface() = 0;
    // The pass has stopped its units for a restart: end it so that the
    // next pass starts (and reads the new targets).
    virtual void RestartPass() = 0;
};
