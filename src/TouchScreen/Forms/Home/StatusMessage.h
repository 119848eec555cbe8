// A message of the home screen's system tree: a status whose A side is the
// message's severity and whose name is its text, owned by the status that
// posts it. Acknowledging a reset-on-dismiss message resets its side of the
// owner to unknown. GUI thread.
#pragma once

#include "TouchScreen/Forms/Home/Status.h"

class cStatusMessage : public cStatus
{
    Q_OBJECT
public:
    cStatusMessage(const QString &text, eDeviceStatus status, eScreenState state, cStatus *owner, bool sideB,
                   bool resetOnDismiss);

    cStatus *GetOwner() const { return mOwner; }
    bool IsSideB() const { return mSideB; }
    bool ResetsOnDismiss() const { return mResetOnDismiss; }
    // Resets the owner's side (a side-B message of a status whose side B is
    // fine resets nothing: side A is not this message's).
    void dismiss();

private:
    cStatus *mOwner;
    bool mSideB;
    bool mResetOnDismiss;
};
