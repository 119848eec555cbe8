// The status object of a Zorvane link endpoint (5 parameters, ticked with
// nothing to do): 0x1000 and 0x1001 whether clock-control bits 0 and 1 are
// clear, 0x1002 the link register's top two bits, 0x1003 the far end's id
// and 0x1004 the transmit format, one byte each. It copies the endpoint's
// values once; afterwards only messages change them. A changed far end or
// format is handed to the endpoint; every value message is passed on.
//
// Dispatch thread; created and deleted by its endpoint.
#pragma once

#include "JTNet/Core/NetObject.h"

class cZorvaneBase;

class cZorvaneStatus : public cNetObject
{
public:
    cZorvaneStatus(const char *name, cZorvaneBase *endpoint);

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    bool GetClockBit0Clear() const { return mClockBit0Clear; }
    bool GetClockBit1Clear() const { return mClockBit1Clear; }
    UBYTE GetLinkRegister() const { return mLinkRegister; }
    int GetFarEnd() const { return mFarEnd; }
    int GetTxFormat() const { return mTxFormat; }

private:
    // The published byte of a parameter.
    UBYTE ValueOf(UWORD parameter) const;

    cZorvaneBase *mEndpoint;
    bool mClockBit0Clear;
    bool mClockBit1Clear;
    UBYTE mLinkRegister;
    int mFarEnd;
    int mTxFormat;
};
