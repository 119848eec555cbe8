// What the mix rack's configuration pages share before they may apply: the
// system busy state, and the scene auto-update and preview modes, either of
// which holds an apply back. A page reads the scene flags once and then
// follows the busy client's and the scene client's signals through its own
// slots of the same names.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

class cConfigPageConditions
{
public:
    cConfigPageConditions() = delete;

    // GUI thread, all of them. False without a busy client.
    static bool SystemBusy();
    // Both false without a scene client.
    static void ReadSceneFlags(bool &autoUpdate, bool &preview);

    // Connects the busy client's SystemBusyChanged(bool) and the scene
    // client's two mode signals to the page's SystemBusyNotification,
    // SceneAutoUpdateStatusChangedSlot and ScenePreviewModeStatusChangedSlot.
    template <class tPage> static void Follow(tPage *page)
    {
        cUIManagerHolder *holder = cUIManagerHolder::Instance();
        if (cSystemBusyStatusClient *busy = holder->GetSystemBusyStatusClient())
            QObject::connect(busy, &cSystemBusyStatusClient::SystemBusyChanged, page, &tPage::SystemBusyNotification);
        if (cSceneManagerIntermediateClient *scenes = holder->GetSceneManagerClient())
        {
            QObject::connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, page,
                             &tPage::SceneAutoUpdateStatusChangedSlot);
            QObject::connect(scenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, page,
                             &tPage::ScenePreviewModeStatusChangedSlot);
        }
    }
};
