// Net-object base of the rack's processing units.
//
// Besides the inform switch (a unit may fall silent towards its listeners;
// every unit here keeps it on) it answers the store methods of scenes and
// shows the same way for every unit:
//   10 set the status, 14 the same unless the unit is recall-safe,
//   11 reply M_REPLY_OK with the status, 12 load the defaults,
//   18 start or stop tracking changes (and forget earlier ones),
//   15 while tracking and unchanged an empty M_REPLY_FAIL, else the status.
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cAudioObject : public cNetObject
{
public:
    cAudioObject(const char *name, UWORD numberOfParameters, bool receiveTicks);
    ~cAudioObject() override;

    // Passes a change on to the listeners while the switch is on.
    virtual void InformOtherObjects(const cJTNetMessage &message);
    void SetInformSwitch(bool on) { mInformSwitch = on; }
    bool GetInformSwitch() const { return mInformSwitch; }

    // Scene safe: while set, method 14 is ignored.
    void SetRecallFilter(bool safe) { mRecallSafe = safe; }
    bool GetRecallFilter() const { return mRecallSafe; }
    bool IsTrackingChanges() const { return mTracking; }
    // A unit whose changes are counted elsewhere (in an object it wraps)
    // answers these two from there.
    virtual bool HasChangedSinceTracking() const { return mChanged; }
    virtual void ClearChanged() { mChanged = false; }

protected:
    // True when the method was one of the store methods and is handled.
    bool HandleStoreMethod(cJTNetMessage &message);

    // The unit's versioned status, set from a scene or show.
    virtual void SetStatus(const cJTNetMessage &message) = 0;
    // Fills mMessage with the status (its payload only).
    virtual void PackageStatus() = 0;
    virtual void CopyDefaultToCurrentStore() = 0;

    // Replies the status to the asker.
    void GetStatus(UWORD connectionId, UWORD handle);
    // Informs every listener of `method` with mMessage's payload.
    void InformAll(UWORD method);
    void MarkChanged() { mChanged = true; }
    void SetChanged(bool changed) { mChanged = changed; }

private:
    bool mInformSwitch = true;
    bool mRecallSafe = false;
    bool mTracking = false;
    bool mChanged = true;
};
