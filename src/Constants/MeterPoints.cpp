#include "Constants/MeterPoints.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

const sMeterPoint NO_METER_POINT = {0, 0};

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
