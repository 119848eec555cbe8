// Meter points and the display names of the pick-off points of channel
// processing.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

struct sMeterPoint
{
    SLONG mMeterType; // an eMeterType
    UBYTE mNumber;    // which channel or bus of that type

    bool operator==(const sMeterPoint &other) const
    {
        return mMeterType == other.mMeterType && mNumber == other.mNumber;
    }
    bool operator!=(const sMeterPoint &other) const { return !(*this == other); }

    // Whether the meter has a right-hand partner: the next number of the
    // same type for the channel, mix and dynamics meters, the right type
    // of the same number for the stereo FX, IEM and PAFL meters.
    bool HasRHSMeterPoint() const;
    // The partner; type 0, traced, for a meter that has none.
    sMeterPoint GetRHSMeterPoint() const;
};

struct sPickOffPointName
{
    SLONG mId;
    QString mName; // English source text; translated where shown
};

// What a channel without a meter of the requested kind answers.
extern const sMeterPoint NO_METER_POINT;

constexpr int NUMBER_OF_INPUT_PICKOFF_NAMES = 8;
constexpr int NUMBER_OF_INPUT_METER_SOURCE_NAMES = 7;
constexpr int NUMBER_OF_MIX_METER_SOURCE_NAMES = 8;
extern const sPickOffPointName INPUT_PICKOFF_NAMES[NUMBER_OF_INPUT_PICKOFF_NAMES];
extern const sPickOffPointName INPUT_METER_SOURCE_NAMES[NUMBER_OF_INPUT_METER_SOURCE_NAMES];
extern const sPickOffPointName MIX_METER_SOURCE_NAMES[NUMBER_OF_MIX_METER_SOURCE_NAMES];

// The choices the metering source menu (inputs, mixes), the direct output
// source menu and an input's aux sends (the input pick-off points 0, 3, 4
// and 7) offer, in list order; copied from the tables above.
constexpr int NUMBER_OF_INPUT_METER_SOURCE_CHOICES = 4;
constexpr int NUMBER_OF_MIX_METER_SOURCE_CHOICES = 6;
constexpr int NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES = 8;
constexpr int NUMBER_OF_AUX_SEND_SOURCE_CHOICES = 4;
extern const sPickOffPointName INPUT_METER_SOURCE_CHOICES[NUMBER_OF_INPUT_METER_SOURCE_CHOICES];
extern const sPickOffPointName MIX_METER_SOURCE_CHOICES[NUMBER_OF_MIX_METER_SOURCE_CHOICES];
extern const sPickOffPointName DIRECT_OUT_SOURCE_CHOICES[NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES];
extern const sPickOffPointName AUX_SEND_SOURCE_CHOICES[NUMBER_OF_AUX_SEND_SOURCE_CHOICES];

// Translation contexts of the names.
extern const char *const METERING_SOURCE_POINTS_CONTEXT; // "Metering Source Points"
extern const char *const AUDIO_SOURCE_POINTS_CONTEXT;    // "Audio Source Points"

// Translated name of meter type 1-7 (input) or 10-17 (mix); empty for
// types without a name.
QString GetMeterSourceDescription(int meterType);
