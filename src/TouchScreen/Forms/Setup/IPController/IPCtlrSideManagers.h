// The user-interface managers of both sides that the IP controller set-up
// forms consult: the slot status mirrors of the mix rack and of the
// surface (a unit or name may be in use on either), and each side's
// controller mirror. Any may be null.
#pragma once

class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class QString;

struct sIPCtlrSideManagers
{
    cIPCtlrStatusManager *mRackStatus = nullptr;
    cIPCtlrStatusManager *mSurfaceStatus = nullptr;
    cIPCtlrUIManager *mRackUI = nullptr;
    cIPCtlrUIManager *mSurfaceUI = nullptr;

    // GUI thread: the UI manager holder's.
    static sIPCtlrSideManagers FromHolder();
    cIPCtlrStatusManager *Status(bool vodAzuv) const { return vodAzuv ? mRackStatus : mSurfaceStatus; }
    cIPCtlrUIManager *UI(bool vodAzuv) const { return vodAzuv ? mRackUI : mSurfaceUI; }
    // True when a slot of either side has the name as its target or
    // reported unit name.
    bool IsNameInUse(const QString &name) const;
};
