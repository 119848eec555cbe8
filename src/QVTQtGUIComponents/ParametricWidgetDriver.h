// The net object that binds an EQ graph widget's PEQ bands to a PEQ unit:
// messages set the widget through its driver interface, and every tick
// sends the values the user changed on the graph since they were last sent
// or received. A value received is stored before the widget is set, so it
// is never echoed. Layout of the 7 n + 3 parameters: PEQGraphWidgetProtocol.
//
// Threads: made, re-sent and destroyed under the dispatch lock; tick and
// messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <vector>

class cParametricWidgetDriverInterface;

class cParametricWidgetDriver : public cNetObject
{
public:
    cParametricWidgetDriver(const char *name, UBYTE bands, cParametricWidgetDriverInterface *widget);
    ~cParametricWidgetDriver() override;

    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;

    // Per band the gain, frequency, width and frequency range, then the
    // band-pass frequency: every listener starts with the widget's values.
    void ReSend();
    UBYTE GetNumberOfBands() const { return mBands; }

protected:
    // A driver whose band blocks start at `firstBandParameter`, with
    // `parameters` in all; the parameters below the bands past the first
    // three are the subclass's.
    cParametricWidgetDriver(const char *name, UBYTE bands, cParametricWidgetDriverInterface *widget,
                            UWORD firstBandParameter, UWORD parameters);

private:
    struct sBandCopy
    {
        GAIN mGain = 0;
        UWORD mFreq = 0;
        UWORD mWidth = 0;
        UBYTE mType = 0;
        UWORD mRangeMin = 0;
        UWORD mRangeMax = 0;
        UBYTE mBypass = 0;
    };
    // The payload of `parameter` from the copies; 0 bytes for one not kept.
    UWORD FillPayload(UWORD parameter, cJTNetMessage &message) const;
    void Send(UWORD parameter);
    // Block `block` (gain, frequency, width, type, Q type, bypass, range) of `band`.
    UWORD BandParameter(UWORD block, UBYTE band) const;
    // The band and block of a band parameter; false for the first three.
    bool BandOf(UWORD parameter, UBYTE &band, UWORD &block) const;

    cParametricWidgetDriverInterface *mWidget;
    const UBYTE mBands;
    const UWORD mFirstBand;
    std::vector<sBandCopy> mCopies;
    UWORD mBandPassFreq = 0;
};
