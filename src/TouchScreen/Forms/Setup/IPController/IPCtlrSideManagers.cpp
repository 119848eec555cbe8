/*
 * Gathers both sides' managers from the UI manager holder and asks both status managers about a
 * name, treating a missing manager as one that uses no name.
 */
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSideManagers.h"

#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

sIPCtlrSideManagers sIPCtlrSideManagers::FromHolder()
{
    // Without a holder the members keep their null defaults, so callers must test each pointer
    // before use.
    sIPCtlrSideManagers managers;
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        managers.mRackStatus = holder->GetVodAzuvIPCtlrStatusManager();
        managers.mSurfaceStatus = holder->GetSurfaceIPCtlrStatusManager();
        managers.mRackUI = holder->GetVodAzuvIPCtlrUIManager();
        managers.mSurfaceUI = holder->GetSurfaceIPCtlrUIManager();
    }
    return managers;
}

bool sIPCtlrSideManagers::IsNameInUse(const QString &name) const
{
    for (const cIPCtlrStatusManager *status : {mRackStatus, mSurfaceStatus})
        if (status != nullptr && status->IsIPControllerNameCurrentlyInUse(name))
            return true;
    return false;
}
