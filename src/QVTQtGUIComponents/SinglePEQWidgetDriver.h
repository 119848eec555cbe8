// The net object of a single-band PEQ widget, named as the widget: it feeds
// the values it receives into the widget's curve and, every tick, sends the
// curve's values that changed since it last sent or received them.
//
// Parameters: 0x1000 whole-EQ bypass (received), 0x1003 gain (offset word),
// 0x1004 frequency, 0x1005 width, 0x1006 type, 0x1007 Q type (traced only),
// 0x1008 band bypass, 0x1009 frequency range (minimum, maximum; received,
// and sent by ReSend only).
//
// Threads: made, re-sent and destroyed under the dispatch lock; tick and
// messages on the dispatch thread.
#pragma once

#include "JTNet/Core/NetObject.h"

class cSinglePEQWidget;

class cSinglePEQWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD M_BYPASS = 0x1000;
    static constexpr UWORD M_GAIN = 0x1003;
    static constexpr UWORD M_FREQ = 0x1004;
    static constexpr UWORD M_WIDTH = 0x1005;
    static constexpr UWORD M_TYPE = 0x1006;
    static constexpr UWORD M_Q_TYPE = 0x1007;
    static constexpr UWORD M_BAND_BYPASS = 0x1008;
    static constexpr UWORD M_FREQ_RANGE = 0x1009;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 10;

    cSinglePEQWidgetDriver(const char *name, cSinglePEQWidget *widget);
    ~cSinglePEQWidgetDriver() override;

    void ActionTick() override;
    void EntrypointMessage(cJTNetMessage &message) override;

    // Gain, frequency, width and frequency range.
    void ReSend();
    void SendGainMessage();
    void SendFreqMessage();
    void SendQMessage();
    void SendEQTypeMessage();
    void SendBandBypassMessage();
    void SendFreqRangeMessage();

private:
    void SendParameter(UWORD parameter, const UBYTE *payload, UWORD length);
    void SendWord(UWORD parameter, UWORD word);

    cSinglePEQWidget *mWidget;
    GAIN mGain;
    UWORD mFreq;
    UWORD mWidth;
    UBYTE mType;
    UBYTE mBandBypass;
    UWORD mFreqRangeMin;
    UWORD mFreqRangeMax;
};
