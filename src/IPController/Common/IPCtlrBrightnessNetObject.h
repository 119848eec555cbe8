// The backlight of an IP controller as the program builds it for its
// on-screen simulator: the unit's "IP Controller Brightness Object" (one
// parameter, three big-endian words, each the brightness level x 256) and
// the driver base that presents it. The driver owns the net object; the
// object calls back into the driver on the dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"

class cIPCtlrBrightnessNetObject;

class cIPCtlrBrightnessDriverBase
{
public:
    // Any thread. No object for a null or empty name.
    explicit cIPCtlrBrightnessDriverBase(const char *name);
    virtual ~cIPCtlrBrightnessDriverBase();
    cIPCtlrBrightnessDriverBase(const cIPCtlrBrightnessDriverBase &) = delete;
    cIPCtlrBrightnessDriverBase &operator=(const cIPCtlrBrightnessDriverBase &) = delete;

    // Dispatch thread: the three words of a brightness message.
    virtual void SetBrightnessValue(UWORD first, UWORD second, UWORD third) = 0;

    // Any thread; blocks for the dispatch lock. Deletes the net object, so
    // that no message (even one already queued) reaches the driver again.
    // A derived driver calls it first thing in its destructor.
    void DestroyDriver();
    cIPCtlrBrightnessNetObject *GetNetObject() const { return mNetObject.get(); }

private:
    tNetObjectPtr<cIPCtlrBrightnessNetObject> mNetObject;
};

class cIPCtlrBrightnessNetObject : public cNetObject
{
public:
    cIPCtlrBrightnessNetObject(const char *name, cIPCtlrBrightnessDriverBase *driver);
    ~cIPCtlrBrightnessNetObject() override;
    cIPCtlrBrightnessNetObject(const cIPCtlrBrightnessNetObject &) = delete;
    cIPCtlrBrightnessNetObject &operator=(const cIPCtlrBrightnessNetObject &) = delete;

    // Dispatch thread. A brightness message shorter than its three words is
    // traced and ignored.
    void EntrypointMessage(cJTNetMessage &message) override;
    void SetBrightnessValue(UWORD first, UWORD second, UWORD third);

private:
    cIPCtlrBrightnessDriverBase *mDriver;
};
