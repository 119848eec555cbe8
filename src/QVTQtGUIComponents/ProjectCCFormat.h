// The console's own value formats: a decibel value with an offset, delays
// given in samples at 96 kHz shown as milliseconds, feet or metres, a meter
// release time derived from a gain word and a peak-hold time in 20 ms steps.
#pragma once

#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"

class sProjectCCFormat : public cJTCCFormat
{
    Q_OBJECT
public:
    enum eProjectType : SLONG
    {
        DB_OFFSET = 0,
        DELAY_MS = 1,
        DELAY_DISTANCE_FT = 2,
        DELAY_DISTANCE_M = 3,
        DECAY_MS = 4,
        PEAK_HOLD = 5
    };

    sProjectCCFormat(eJTCCTypeDecimalPlaces decimalPlaces, bool compressUnits, SLONG projectType);
    ~sProjectCCFormat() override;

    // `scale` is the speed of sound in metres per second for the distance
    // types and unused otherwise. Never gives an infinite or NaN text.
    std::unique_ptr<cValueUnitStrings> InterpretValue(UWORD value, double scale) const override;

    SLONG GetProjectType() const { return mProjectType; }

private:
    SLONG mProjectType;
};

extern const sProjectCCFormat PROJECT_CC_FORMAT_DB_OFFSET;
extern const sProjectCCFormat PROJECT_CC_FORMAT_DELAY_MS;
extern const sProjectCCFormat PROJECT_CC_FORMAT_DELAY_DISTANCE_FT;
extern const sProjectCCFormat PROJECT_CC_FORMAT_DELAY_DISTANCE_M;
extern const sProjectCCFormat PROJECT_CC_FORMAT_DECAY_MS;
extern const sProjectCCFormat PROJECT_CC_FORMAT_PEAK_HOLD;

// One delay display unit: its name and the one format object that shows a
// delay in it (readers tell the distance units by the format's address).
struct sDelayUnitInfo
{
    QString mName;
    const cJTCCFormat *mFormat;
};

// Indexed by the delay display units value, 0-3: milliseconds, metres,
// feet, samples.
constexpr int NUMBER_OF_DELAY_UNITS = 4;
extern const sDelayUnitInfo DELAY_UNITS[NUMBER_OF_DELAY_UNITS];

// Whether a delay shown in this format is a distance, which the air
// temperature changes.
inline bool IsDelayDistanceFormat(const cJTCCFormat *format)
{
    return format == &PROJECT_CC_FORMAT_DELAY_DISTANCE_M || format == &PROJECT_CC_FORMAT_DELAY_DISTANCE_FT;
}
