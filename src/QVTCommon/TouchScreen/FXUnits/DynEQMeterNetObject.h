// The FX dynamic-EQ graph's band gains: "<panel> DynEQ <unit> Meter
// Netobject", no parameters of its own, fed by the metering repeater one
// message per band (methods 0x100 + band, an s16 in 1/256 dB that the graph
// takes 4608 higher, so -4608 is 0 dB). A refresh cycle is complete after as
// many messages as the graph has bands, whichever bands they come from; the
// first 100 cycles after construction only count down, and until then every
// band reads 0 (flat). After that a cycle in which a value changed asks for
// one repaint (RepaintWanted, emitted on the dispatch thread: connect it
// directly to something that only queues). A message shorter than its level
// is traced and not counted. No reply, no inform list.
//
// Values are written on the dispatch thread and read while painting, so all
// of them are atomic. Owned by its graph through tNetObjectPtr, created and
// deleted under the dispatch lock; it unregisters itself before anything of
// it goes.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsDynEQMeterNetObject.h"

class cDynEQWidget;

class cDynEQMeterNetObject : public cDynamicsDynEQMeterNetObject
{
    Q_OBJECT
public:
    static constexpr int HOLD_OFF_CYCLES = 100;

    // `numberOfBands` from 1 to 4 (others traced and taken as 4): the
    // messages of one refresh cycle. The graph is not owned; it is the one
    // whose repaint RepaintWanted asks for.
    cDynEQMeterNetObject(const char *name, UBYTE numberOfBands, cDynEQWidget *widget);

    // A band gain too short for its level is traced (not as an error: the
    // peer's fault, not ours) and dropped uncounted; the rest is the band
    // meters' bounded reading.
    void EntrypointMessage(cJTNetMessage &message) override;
    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    cDynEQWidget *GetWidget() const { return mWidget; }
    bool IsHoldingOff() const { return GetHoldOff() > 0; }
    // 0 while holding off, else the band's level + 4608 (16 bits); 0 before
    // the first message and beyond the last band.
    SWORD GetMeterValue(UBYTE band) const;

private:
    const UBYTE mNumberOfBands;
    cDynEQWidget *const mWidget;
};
