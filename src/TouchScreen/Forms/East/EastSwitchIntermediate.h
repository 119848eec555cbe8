// Stands between a gate's or compressor's in/out state and the surface's In
// key of one soft-rotary row: it follows the processor's state (and shows
// it on the key's light through its listeners) and turns each press of the
// key into a toggle sent back to the processor.
//
// Create and delete under the dispatch lock; messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cEastSwitchIntermediate : public cNetObject
{
public:
    explicit cEastSwitchIntermediate(const char *name);
    ~cEastSwitchIntermediate() override;

    void ToggleSwitch();
    bool GetState() const { return mState; }

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceParameter) override;

private:
    bool mState = false;
};
