// The expander graph's net object: four parameters (gate in, upper
// threshold, depth, lower threshold; GateExpanderPanelsProtocol). What it
// receives goes to the graph; on ticks it sends what the user dragged and
// it does not yet hold, depth first, then the upper and the lower
// threshold. A received value is stored, so it is never sent back.
//
// Threads: made and deleted under the dispatch lock; messages and ticks on
// the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cExpanderGraphWidget;

class cExpanderGraphDriver : public cNetObject
{
public:
    cExpanderGraphDriver(const char *name, cExpanderGraphWidget *widget);
    ~cExpanderGraphDriver() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;

    // Shows the stored depth (held to its range) and thresholds again.
    void FlushGraphDataToDisplayWin();

    // The last values received or sent, as gains (1/256 dB).
    GAIN GetUpperThreshold() const { return mUpper; }
    GAIN GetDepth() const { return mDepth; }
    GAIN GetLowerThreshold() const { return mLower; }

private:
    void SendIfChanged(bool dragged, float dB, GAIN &stored, UWORD parameter);

    cExpanderGraphWidget *mWidget;
    GAIN mUpper = 0;
    GAIN mDepth = 0;
    GAIN mLower = 0;
};
