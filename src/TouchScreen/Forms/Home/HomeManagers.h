// The managers the home screen's forms read, as the UI manager holder has
// them; each is null while the holder or the manager is missing.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

class cNotificationWidgetState;
class cSceneManagerIntermediateClient;
class cUIUserProfileManager;

namespace HomeManagers
{
inline cUIUserProfileManager *Users()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUserProfileManager() : nullptr;
}

inline cSceneManagerIntermediateClient *Scenes()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSceneManagerClient() : nullptr;
}

inline cNotificationWidgetState *Notifications()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNotificationWidgetState() : nullptr;
}
} // namespace HomeManagers
