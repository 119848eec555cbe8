// The FX multiband compressor graph's gain reductions: "<panel> <unit>
// Meter Netobject", no parameters of its own, fed by the metering repeater
// one message per band (methods 0x100 + band, an s16 in 1/256 dB, 0 for no
// reduction). A refresh cycle is complete after as many messages as the
// graph has bands, whichever bands they come from; the first 100 cycles
// after construction only count down, and until then every band's gain is
// unity, so the metered curve starts on the static one. After that a cycle
// in which a value changed asks for one repaint (RepaintWanted, emitted on
// the dispatch thread: connect it directly to something that only marks
// and queues). A message shorter than its level is traced as a plain line
// (a peer's short message is no fault of this program) and not counted.
// Values are written on the dispatch thread and read while painting, so all
// of them are atomic. Owned by the graph's gain view through tNetObjectPtr;
// it unregisters itself before anything of it goes.
#pragma once

#include "Constants/MultiBandCompConstants.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsMultiBCompMeterNetObject.h"

class cMultiBCompMeterNetObject : public cDynamicsMultiBCompMeterNetObject
{
    Q_OBJECT
public:
    static constexpr double ZERO_GAIN = MultiBandCompConstants::ZERO_GAIN;
    static constexpr int HOLD_OFF_CYCLES = 100;

    // `bands` is 3 or 4: the messages of one refresh cycle.
    cMultiBCompMeterNetObject(const char *name, UBYTE bands);

    void EntrypointMessage(cJTNetMessage &message) override;

    UBYTE GetBandCount() const { return mBandCount; }
    // The band's last gain reduction, 1/256 dB; 0 before the first and
    // beyond the last band.
    SWORD GetGainReduction(UBYTE band) const;
    // ZERO_GAIN while holding off, else 10^(v / 5120) of the band's value.
    double GetMeterGain(UBYTE band) const;
    bool IsHoldingOff() const { return GetHoldOff() > 0; }

private:
    const UBYTE mBandCount;
};
