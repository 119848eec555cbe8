/*
 * Passes the application's requests on to the discovery singletons, the touch-screen dialog and
 * the UI manager holder. No state is kept here: code that needs cApplication looks it up afresh,
 * since the launcher makes a new one for each pass. A discovery request without an application, or
 * a call for a dialog that is not there, does nothing beyond a trace. CreateTouchScreenDialog
 * fills in the dialog class's static settings before it builds the dialog. BuildUserInterface
 * registers object factories, hands over the remote connection and only then starts the holder.
 */
#include "QVTEditor/Application/ProgramUnitHooks.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ProgramEntry.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QVTQtGUIComponents/FPSWidget.h"
#include "QVTQtGUIComponents/MultiChannelDCADriverHolder.h"
#include "QVTQtGUIComponents/ProjectAudioPointEnvironment.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceForm.h"
#include "TouchScreen/Forms/Ganging/GangingManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include <utility>

// True means that the request reached the discovery singleton, not that a rack answered. Without
// an application there is nobody to report to, so no connection is tried.
bool cProgramUnitHooks::ConnectStageBoxDiscovery(const std::string &hostName, bool atStart)
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr)
        return false;
    cDiscovery::Instance()->Connect(hostName, application, atStart);
    return true;
}

bool cProgramUnitHooks::ConnectSurfaceDiscovery(const std::string &hostName)
{
    cApplication *application = cApplication::Instance();
    if (application == nullptr)
        return false;
    cSurfaceDiscovery::Instance()->Connect(hostName, application);
    return true;
}

void cProgramUnitHooks::ConnectStageBoxDiscoveryToSurfaceTarget()
{
    // The name is copied out while the poll lock is held, so the surface object is not touched
    // after the lock goes. The connection itself is made outside the lock.
    std::string host;
    {
        cSyscallPollLocker lock;
        const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (surface == nullptr)
        {
            ERR_TRACE("No surface discovery to take the rack's host name from");
            return;
        }
        host = surface->GetStageBoxHostName();
    }
    ConnectStageBoxDiscovery(host, false);
}

namespace ProgramUnitHooksDetail
{
// Null when there is no application, when it has no dialog yet, or when its dialog is of another
// class, since qobject_cast gives null for the last two. Callers must test the result and should
// not keep it beyond the call, as the next pass has its own application.
cUserInterfaceDialog *Dialog()
{
    cApplication *application = cApplication::Instance();
    return application != nullptr ? qobject_cast<cUserInterfaceDialog *>(application->GetUserInterfaceDialog())
                                  : nullptr;
}
} // namespace ProgramUnitHooksDetail

QWidget *cProgramUnitHooks::CreateTouchScreenDialog(int touchScreenType, int controlFlags, QWidget *parent)
{
    // These settings belong to the class, not to one dialog, so they are set before the
    // construction below and are already in place when the constructor runs.
    cUserInterfaceDialog::SetRestartHandler(&cApplicationLauncher::RequestApplicationRestart);
    // Both hooks capture nothing and ask for the application each time they run. They therefore
    // stay valid when a later pass replaces the application, and between passes they read an empty
    // name and ignore a write.
    cSelectTargetSurfaceForm::SetTargetSurfaceHooks(
        {[] {
             const cApplication *application = cApplication::Instance();
             return application != nullptr ? QString::fromLatin1(application->GetTargetSurfaceHostName()) : QString();
         },
         [](const QByteArray &name) {
             if (cApplication *application = cApplication::Instance())
                 application->SetTargetSurfaceHostName(name.constData());
         }});
    cUserInterfaceDialog::SetApplicationStartTime(gApplicationStartTime);
    cUserInterfaceDialog::SetFirmwareUpdateRequestFilePath(cFileLocations::FirmwareUpdateRequestFilePath());
    // The two integers are cast to their enum and flag types without a range check, so the caller
    // must pass values that came from those types.
    return new cUserInterfaceDialog(eTouchScreenType(touchScreenType), ExternalControlFlags(controlFlags), parent);
}

void cProgramUnitHooks::DialogInitialEnquiryComplete()
{
    if (cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog())
        dialog->InitialEnquiryComplete();
    else
        TRACE("No touch-screen dialog to build its user interface");
}

void cProgramUnitHooks::FollowDialog(QObject *context, std::function<void()> tab, std::function<void()> backtab,
                                     std::function<void()> topLevelFocus)
{
    cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog();
    if (dialog == nullptr)
    {
        TRACE("No touch-screen dialog for the tab keys");
        return;
    }
    // Each connection ends when either the dialog or the context object is destroyed, so the
    // callbacks may use what the context owns. Every call adds a further set: following the same
    // dialog twice would run each callback twice per key press. The callbacks must not be empty,
    // since calling an empty std::function throws.
    QObject::connect(dialog, &cUserInterfaceDialog::TabPressed, context, std::move(tab));
    QObject::connect(dialog, &cUserInterfaceDialog::BacktabPressed, context, std::move(backtab));
    QObject::connect(dialog, &cUserInterfaceDialog::TopLevelFocusRequested, context, std::move(topLevelFocus));
}

void cProgramUnitHooks::ShowCancelConnectionScreen()
{
    if (cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog())
        dialog->ShowCancelConnectionScreen();
}

void cProgramUnitHooks::ShowConnectingToVodAzuvScreen()
{
    if (cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog())
        dialog->ShowConnectingToVodAzuvScreen();
}

void cProgramUnitHooks::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    // The sub-type crosses to the dialog as a plain int, so both sides must agree on the
    // numbering.
    if (cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog())
        dialog->ShowConnectionFailedScreen(int(subType));
}

void cProgramUnitHooks::ShowLostCommsScreen(bool surfaceReported, bool surfaceLost, bool rackLost)
{
    if (cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog())
        dialog->ShowLostCommsScreen(surfaceReported, surfaceLost, rackLost);
}

void cProgramUnitHooks::RestartPass()
{
    // This only raises the restart flag and asks the event loop to quit. The call returns to its
    // caller, and the pass is torn down later, once the loop has ended.
    cApplicationLauncher::RequestApplicationRestart();
}

void cProgramUnitHooks::DisableScreenTransition(bool disable)
{
    if (cUserInterfaceDialog *dialog = ProgramUnitHooksDetail::Dialog())
        dialog->DisableScreenTransition(disable, true);
}

void cProgramUnitHooks::BuildUserInterface()
{
    cUIManagerHolder::SetFPSWidgetFactory(
        []() -> QObject * { return new cFPSWidget(cUIManagerHolder::FPS_WIDGET_NAME, true); });
    // The patch-bay points name themselves in the user interface's words.
    cProjectAudioPointEnvironment::Install();
    cUIManagerHolder::SetHeldObjectFactory(
        cUIManagerHolder::HELD_GANGING_MANAGER, [](const cUIManagerHolder::sHeldObjectContext &context) -> QObject * {
            // The lock is held for the whole construction and released when the factory returns.
            cSyscallPollLocker lock;
            return new cGangingManager(cUIManagerHolder::GANGING_NAME_FORMAT, context.mRackPrefix);
        });
    // The overview's DCA members are switch drivers of the widget layer.
    cUIManagerHolder::SetHeldObjectFactory(
        cUIManagerHolder::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER,
        [](const cUIManagerHolder::sHeldObjectContext &) -> QObject * { return new cMultiChannelDCADriverHolder; });
    // The Libraries switch relay of the touch screens, a child of the holder.
    cUIManagerHolder::SetHeldObjectFactory(
        cUIManagerHolder::HELD_LIBRARY_FORM_INTERMEDIATE,
        [](const cUIManagerHolder::sHeldObjectContext &context) -> QObject * {
            cSyscallPollLocker lock;
            return new cLibraryFormIntermediate(context.mHolder, context.mSurfacePrefix);
        });
    // The one safes tree that every safes page edits.
    cUIManagerHolder::SetHeldObjectFactory(
        cUIManagerHolder::HELD_SAFES_MODEL_MANAGER,
        [](const cUIManagerHolder::sHeldObjectContext &context) -> QObject * {
            return new cSafesModelManager(context.mHolder);
        });
    cApplication *application = cApplication::Instance();
    auto *remote = application != nullptr
                       ? qobject_cast<cRemoteConnectionManager *>(application->remoteConnectionManager())
                       : nullptr;
    // Stays default-made when there is no application or its manager is of another class. It is
    // handed over even then, so the holder is told that there is no connection.
    cUIManagerHolder::sRemoteConnection connection;
    if (remote != nullptr)
    {
        // The manager outlives every pass of the application.
        connection.mManager = remote;
        connection.mState = remote;
        // The callbacks hold the manager, not the unit, and ask again at each call, so a change of
        // rack or surface is seen without handing over a new connection.
        connection.mRack = [remote]() -> const cDiscoveryObjectBase * { return remote->GetStageBoxDiscoveryObject(); };
        connection.mSurface = [remote]() -> const cDiscoveryObjectBase * {
            return remote->GetSurfaceDiscoveryObject();
        };
        connection.mSurfaceTarget = [remote] {
            return remote->GetConnectionType() == cRemoteConnectionManager::CONNECTION_TYPE_SURFACE_AND_STAGEBOX;
        };
        // The same rack and surface objects as above, but open to change by the holder's users.
        connection.mRackUnit = [remote]() -> cDiscoveryObjectBase * { return remote->GetStageBoxDiscoveryObject(); };
        connection.mSurfaceUnit = [remote]() -> cSurfaceDiscoveryObjectBase * {
            return remote->GetSurfaceDiscoveryObject();
        };
    }
    cUIManagerHolder::SetRemoteConnection(connection);
    // Must stay last: the factories and the connection above have to be in place before the holder
    // acts on the completed enquiry.
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
}
