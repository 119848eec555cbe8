// The copy/paste/reset and listen highlights' managers as the processing
// pages' tests meet them: the model's own two UI managers (asked for as
// extras of the touch-screen model), a permission profile, and stand-ins for
// the surface's and the rack's ends of the managers' links. Make it after the
// model and drop it, after the page, before the model goes.
#pragma once

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <memory>
#include <vector>

struct sHighlightManagersStandIn
{
    // What the touch-screen model must hold besides its own.
    static std::vector<cTouchScreenModel::tExtra> Extras()
    {
        return {{cUIManagerHolder::HELD_UI_COPY_PASTE_RESET_MANAGER, {}}, {cUIManagerHolder::HELD_UI_LISTEN_MANAGER, {}}};
    }
    // True once the links that waited for the stand-ins are made.
    bool Make()
    {
        {
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
            mInterpreter = std::make_unique<cSurfaceStandIn>(CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME, 0x40);
            mCopyManager = std::make_unique<cSurfaceStandIn>(CopyPasteResetProtocol::MANAGER_NAME, 0x20);
            mMonitor = std::make_unique<cSurfaceStandIn>(MonitorManagerProtocol::OBJECT_NAME, 0x20);
        }
        return WaitFor([] {
            cSyscallPollLocker lock;
            SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
            return !gSystemBuilder->IsBusy();
        });
    }
    void Drop()
    {
        mProfiles.reset();
        cSyscallPollLocker lock;
        mMonitor.reset();
        mCopyManager.reset();
        mInterpreter.reset();
    }
    // The managers' modes as their links bring them; the caller settles.
    static void SetTask(eCopyPasteResetTask task)
    {
        cSyscallPollLocker lock;
        cTouchScreenModel::Holder()->GetCopyPasteResetManager()->PendingTaskChanged(UBYTE(task));
    }
    static void SetListen(bool on)
    {
        cSyscallPollLocker lock;
        cTouchScreenModel::Holder()->GetUIListenManager()->ListenSwitchStateChanged(on);
    }

    std::unique_ptr<cPermissionProfiles> mProfiles;
    std::unique_ptr<cSurfaceStandIn> mInterpreter;
    std::unique_ptr<cSurfaceStandIn> mCopyManager;
    std::unique_ptr<cSurfaceStandIn> mMonitor;
};
