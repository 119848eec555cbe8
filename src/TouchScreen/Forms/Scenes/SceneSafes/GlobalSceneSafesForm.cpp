/*
 * Sets up the page for the global scene safes. CreateUI makes the net object on the shared
 * scene-safe manager, hands it to the base page, builds the editor, and last queues the links to
 * the rack's and the surface's global managers.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesPages.h"

#include <string>

cGlobalSceneSafesForm::cGlobalSceneSafesForm(const cControlData &controlData, QWidget *parent)
    : cSceneSafesPageForm(controlData, parent)
{
    SetHelpTag(QStringLiteral("GlobalSceneSafes"));
    setObjectName(QStringLiteral("cGlobalSceneSafesForm"));
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 560));
    CreateUI();
}

cGlobalSceneSafesForm::~cGlobalSceneSafesForm() = default;

void cGlobalSceneSafesForm::CreateUI()
{
    namespace P = UISceneSafeProtocol;
    {
        // The inner block releases the poll lock as soon as the net object is made, before any of
        // the editor is built.
        cSyscallPollLocker lock;
        mNetObject = MakeNetObject<cUISceneSafeNetObject<GlobalSafes>>(
            ApplyPrefix(GetTouchScreenType(), P::GLOBAL_SAFES_OBJECT_NAME), SceneSafesPages::SceneSafeManager());
    }
    // The page base gets a plain pointer; mNetObject keeps the ownership.
    SetNetObject(mNetObject.get());
    CreateEditor(cSceneSafeNode::GlobalSafe, tr("Global Scene Safes"), tr("Unsaved Changes"),
                 tr("There are modifications to the global safes\nwhich have not been applied.\n\n"
                    "What would you like to do?"));
    // The pointers passed to CreateAssignments are valid only until these two strings go out of
    // scope at the end of CreateUI.
    const std::string rack = cDiscovery::NamePrefix() + P::RACK_GLOBAL_MANAGER;
    const std::string surface = cSurfaceDiscovery::NamePrefix() + P::SURFACE_GLOBAL_MANAGER;
    mNetObject->CreateAssignments(false, rack.c_str(), surface.c_str());
}
