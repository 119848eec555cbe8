// The surface's services as far as this program's surface carries them:
// each is a net object under the name the protocol gives it, with its
// parameter count, holding no state and taking no room in the surface's
// store; and the board drivers whose banks and buses the surface's model
// decides, registered on their links with nothing to send.
//
// Create and delete under the dispatch lock, from the surface root only.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/USBManager.h"

// A service object that is, so far, its name and its parameters.
class cSurfaceServiceObject : public cNetObject
{
public:
    cSurfaceServiceObject(const char *name, UWORD numberOfParameters);
    ~cSurfaceServiceObject() override;
    // It holds no values, so a new listener has nothing to catch up on.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// The strip displays of one display bus, four strips each.
class cDisplayADriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_ORDER = 32;
    static constexpr UBYTE USB_PERIOD = 1;
    cDisplayADriver(cUSBManager *link, UBYTE bus);
    ~cDisplayADriver() override;
    bool USBSetup() override { return false; }
    UBYTE GetBus() const { return mBus; }

private:
    UBYTE mBus;
};
