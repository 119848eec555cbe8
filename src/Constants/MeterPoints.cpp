#include "Constants/MeterPoints.h"

#include "JTNet/Core/Trace.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

const sMeterPoint NO_METER_POINT = {0, 0};

namespace MeterPointsDetail
{
// The type of the right-hand partner of a meter type; 0 for none, and the
// same type when the partner is the next number.
SLONG RHSType(SLONG type)
{
    if ((type >= 1 && type <= 5) || (type >= 10 && type <= 16) || type == 59 || type == 60)
        return type;
    switch (type)
    {
    case 19: return 20;
    case 24:
    case 26: return 25;
    case 27: return 28;
    case 29: return 30;
    case 31: return 32;
    case 61: return 62;
    default: return 0;
    }
}
} // namespace MeterPointsDetail

bool sMeterPoint::HasRHSMeterPoint() const
{
    return MeterPointsDetail::RHSType(mMeterType) != 0;
}

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    const SLONG type = MeterPointsDetail::RHSType(mMeterType);
    if (type == 0)
    {
        ERR_TRACE("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", int(mMeterType), int(mNumber));
        return NO_METER_POINT;
    }
    return {type, UBYTE(type == mMeterType ? mNumber + 1 : mNumber)};
}

const sPickOffPointName INPUT_PICKOFF_NAMES[NUMBER_OF_INPUT_PICKOFF_NAMES] = {
    {0, QStringLiteral("Post Preamp")},    {1, QStringLiteral("Post LPF")},  {2, QStringLiteral("Post Gate")},
    {3, QStringLiteral("Post Ins A Ret")}, {4, QStringLiteral("Post PEQ")},  {5, QStringLiteral("Post Comp")},
    {6, QStringLiteral("Post Ins B Ret")}, {7, QStringLiteral("Post Delay")},
};

const sPickOffPointName INPUT_METER_SOURCE_NAMES[NUMBER_OF_INPUT_METER_SOURCE_NAMES] = {
    {1, QStringLiteral("Post Digital Attenuation")},
    {2, QStringLiteral("Post Preamp")},
    {3, QStringLiteral("Post Gate/PEQ")},
    {4, QStringLiteral("Post Compressor")},
    {5, QStringLiteral("Post Delay")},
    {6, QStringLiteral("Post Gate Sidechain")},
    {7, QStringLiteral("Post Compressor Sidechain")},
};

const sPickOffPointName MIX_METER_SOURCE_NAMES[NUMBER_OF_MIX_METER_SOURCE_NAMES] = {
    {10, QStringLiteral("Post Preamp")},       {11, QStringLiteral("Post Mix Matrix")},
    {12, QStringLiteral("Post PEQ")},          {13, QStringLiteral("Post NEQ")},
    {14, QStringLiteral("Post Compressor")},   {15, QStringLiteral("Post Fader")},
    {16, QStringLiteral("Post Insert Return")}, {17, QStringLiteral("Post Compressor Sidechain")},
};

namespace MeterPointsDetail
{
// A row of a name table by id; the tables are defined above in this file,
// so they are built before the lists that copy them.
template <int N> sPickOffPointName Row(const sPickOffPointName (&table)[N], SLONG id)
{
    for (const sPickOffPointName &row : table)
        if (row.mId == id)
            return row;
    return {id, QString()};
}
} // namespace MeterPointsDetail

const sPickOffPointName INPUT_METER_SOURCE_CHOICES[NUMBER_OF_INPUT_METER_SOURCE_CHOICES] = {
    MeterPointsDetail::Row(INPUT_METER_SOURCE_NAMES, 2), MeterPointsDetail::Row(INPUT_METER_SOURCE_NAMES, 3),
    MeterPointsDetail::Row(INPUT_METER_SOURCE_NAMES, 4), MeterPointsDetail::Row(INPUT_METER_SOURCE_NAMES, 5)};
const sPickOffPointName MIX_METER_SOURCE_CHOICES[NUMBER_OF_MIX_METER_SOURCE_CHOICES] = {
    MeterPointsDetail::Row(MIX_METER_SOURCE_NAMES, 10), MeterPointsDetail::Row(MIX_METER_SOURCE_NAMES, 16),
    MeterPointsDetail::Row(MIX_METER_SOURCE_NAMES, 12), MeterPointsDetail::Row(MIX_METER_SOURCE_NAMES, 13),
    MeterPointsDetail::Row(MIX_METER_SOURCE_NAMES, 14), MeterPointsDetail::Row(MIX_METER_SOURCE_NAMES, 15)};
const sPickOffPointName DIRECT_OUT_SOURCE_CHOICES[NUMBER_OF_DIRECT_OUT_SOURCE_CHOICES] = {
    INPUT_PICKOFF_NAMES[0], INPUT_PICKOFF_NAMES[1], INPUT_PICKOFF_NAMES[2], INPUT_PICKOFF_NAMES[3],
    INPUT_PICKOFF_NAMES[4], INPUT_PICKOFF_NAMES[5], INPUT_PICKOFF_NAMES[6], INPUT_PICKOFF_NAMES[7]};
const sPickOffPointName AUX_SEND_SOURCE_CHOICES[NUMBER_OF_AUX_SEND_SOURCE_CHOICES] = {
    INPUT_PICKOFF_NAMES[0], INPUT_PICKOFF_NAMES[3], INPUT_PICKOFF_NAMES[4], INPUT_PICKOFF_NAMES[7]};

const char *const METERING_SOURCE_POINTS_CONTEXT = "Metering Source Points";
const char *const AUDIO_SOURCE_POINTS_CONTEXT = "Audio Source Points";

QString GetMeterSourceDescription(int meterType)
{
    for (const auto &table : {std::make_pair(INPUT_METER_SOURCE_NAMES, NUMBER_OF_INPUT_METER_SOURCE_NAMES),
                              std::make_pair(MIX_METER_SOURCE_NAMES, NUMBER_OF_MIX_METER_SOURCE_NAMES)})
    {
        for (int i = 0; i < table.second; ++i)
        {
            if (table.first[i].mId == meterType)
                return QCoreApplication::translate(METERING_SOURCE_POINTS_CONTEXT,
                                                   table.first[i].mName.toLocal8Bit().constData());
        }
    }
    return QString();
}
