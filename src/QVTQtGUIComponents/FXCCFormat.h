// The value formats of FX parameters: one shared format object per FX
// parameter format (0 to 30). Formats that show their values in a general
// way are the standard formats; the others are FX rules of their own.
#pragma once

#include "QVTCommon/FX/FXProgramDefine.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"

class sFXCCFormat : public cJTCCFormat
{
    Q_OBJECT
public:
    // The FX rules, numbered as FXFormat holds them.
    enum eFXFormat : SLONG
    {
        NULL_TEXT = 0,
        MILLISECONDS = 1,
        FOUR_DIGITS = 2,
        SIXTEENTHS = 3,
        SIXTEENTHS_MS = 4,
        SIGNED_SIXTEENTHS = 5,
        SIGNED_OFFSET = 6,
        HALF_DB = 7,
        TENTHS_DB = 8,
        EIGHTHS = 9,
        TIME_SECONDS = 10,
        TIME_MS_OR_SECONDS = 11,
        FREQ_OFF_BELOW_15HZ = 12,
        FREQ_OFF_BELOW_20HZ = 13,
        FREQ_OFF_ABOVE_20KHZ = 14,
        FREQ_KILOHERTZ = 15,
        GAIN_OFF_AT_MINUS_40 = 16,
        INVERTED_GAIN_OFF_AT_PLUS_20 = 17,
        SQUARED_FRACTION = 18,
        SAMPLES_MS = 19,
        SAMPLES_MS_NO_UNITS = 20,
        TAP_TEMPO = 21,
        BPM_NO_UNITS = 22,
        BPM = 23,
        DECIMAL_SECONDS = 24,
        NUMBER_OF_FX_FORMATS = 25
    };

    sFXCCFormat(SLONG fxFormat, eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits);
    ~sFXCCFormat() override;

    // The value and units texts by the FX rule; the exponent is unused.
    std::unique_ptr<cValueUnitStrings> InterpretValue(UWORD value, double exponent) const override;

    SLONG GetFXFormat() const { return mFXFormat; }

    // The format of an FX parameter format; anything above 30 (compared
    // unsigned) gets CC_FORMAT_NO_UNITS. Any thread.
    static const cJTCCFormat *GetJTCCFormat(eIFXDSPParamFormat format);

    static constexpr int NUMBER_OF_FORMATS = IFX_FORMAT_LAST + 1;

private:
    SLONG mFXFormat;
};

// The 26 FX rule objects, in the order they are built. The bucket-brigade
// and stereo beat delays' controls also use rows 23, 25 and 26 (1-based)
// directly.
constexpr int NUMBER_OF_FX_CC_FORMATS = 26;
extern const sFXCCFormat FX_CC_FORMATS[NUMBER_OF_FX_CC_FORMATS];

// Indexed by FX parameter format, 0 to 30.
extern const cJTCCFormat *const FX_PARAM_FORMAT_TABLE[sFXCCFormat::NUMBER_OF_FORMATS];
