// What a meter display driver sees of a meter widget: new level and peak
// values and the display-state toggle, both handed over on the
// message-dispatch thread, and whether the widget wants raw values rather
// than values through the meter's ballistics.
#pragma once

class cMeterDriverBase
{
public:
    virtual ~cMeterDriverBase() = default;

    // Dispatch thread. Gains in 1/256 dB, -32767 = off.
    virtual void NewMeterValueLog(short level, short peak) = 0;
    // Dispatch thread. False selects the alternative (grey) look.
    virtual void SetDisplayStateToggle(bool) {}
    // GUI thread.
    virtual void SetName(const char *name) = 0;
    virtual bool UseDisplayValueNoBallistics() = 0;
};
