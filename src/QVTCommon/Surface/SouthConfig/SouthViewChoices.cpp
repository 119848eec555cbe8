#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"

const QMap<QString, int> cGeneralInfoConfig::mAvailableFieldsMap = {
    {QStringLiteral("Clock"), 0},
    {QStringLiteral("Firmware Description"), 1},
    {QStringLiteral("Current User"), 2},
    {QStringLiteral("Last Show"), 3},
    {QStringLiteral("Last Scene"), 4},
    {QStringLiteral("Last Scene Description"), 5},
    {QStringLiteral("Spacer"), 6},
    {QStringLiteral("Selected Scene"), 7},
    {QStringLiteral("Next Scene"), 8},
    {QStringLiteral("Selected Scene Description"), 9},
    {QStringLiteral("Next Scene Description"), 10},
};

QVector<QPair<int, QString>> cGeneralInfoConfig::GetAvailableFields()
{
    QVector<QPair<int, QString>> fields;
    for (auto it = mAvailableFieldsMap.cbegin(); it != mAvailableFieldsMap.cend(); ++it)
        fields.append(qMakePair(it.value(), it.key()));
    return fields;
}

QString cGeneralInfoConfig::GetFieldName(int id)
{
    for (auto it = mAvailableFieldsMap.cbegin(); it != mAvailableFieldsMap.cend(); ++it)
        if (it.value() == id)
            return it.key();
    return QString();
}

// The same ids and names as the shared pick-off table (a test holds them
// equal); written out, since the order of start-up of the two tables is not
// fixed.
const sPickOffPointName cSouthMeterConfig::INPUT_SOURCE_POINTS[NUMBER_OF_INPUT_SOURCE_POINTS] = {
    {2, QStringLiteral("Post Preamp")},
    {3, QStringLiteral("Post Gate/PEQ")},
    {4, QStringLiteral("Post Compressor")},
    {5, QStringLiteral("Post Delay")},
};
const sPickOffPointName cSouthMeterConfig::MIX_SOURCE_POINTS[NUMBER_OF_MIX_SOURCE_POINTS] = {
    {10, QStringLiteral("Post Preamp")},     {16, QStringLiteral("Post Insert Return")},
    {12, QStringLiteral("Post PEQ")},        {13, QStringLiteral("Post NEQ")},
    {14, QStringLiteral("Post Compressor")}, {15, QStringLiteral("Post Fader")},
};
