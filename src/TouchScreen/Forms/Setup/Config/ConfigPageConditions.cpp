/*
 * Reads the busy state and the scene modes afresh from the shared clients at each call and keeps
 * no state of its own.
 */
#include "TouchScreen/Forms/Setup/Config/ConfigPageConditions.h"

bool cConfigPageConditions::SystemBusy()
{
    const cSystemBusyStatusClient *busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
    return busy != nullptr && busy->IsSystemBusy();
}

void cConfigPageConditions::ReadSceneFlags(bool &autoUpdate, bool &preview)
{
    // Cleared before the client check, so the early return still leaves both of the caller's
    // variables set.
    autoUpdate = false;
    preview = false;
    const cSceneManagerIntermediateClient *scenes = cUIManagerHolder::Instance()->GetSceneManagerClient();
    if (scenes == nullptr)
        return;
    // Either scene data target updating automatically counts.
    const int automatic = cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC;
    autoUpdate = scenes->GetLocalSceneUpdateState() == automatic || scenes->GetRemoteSceneUpdateState() == automatic;
    preview = scenes->GetPreviewMode();
}
