#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"

const QMap<QString, int> cGeneralInfoConfigChoices::mAvailableFieldsMap = {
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

QVector<QPair<int, QString>> cGeneralInfoConfigChoices::GetAvailableFields()
{
    QVector<QPair<int, QString>> fields;
    for (auto it = mAvailableFieldsMap.cbegin(); it != mAvailableFieldsMap.cend(); ++it)
        fields.append(qMakePair(it.value(), it.key()));
    return fields;
}

QString cGeneralInfoConfigChoices::GetFieldName(int id)
{
    for (auto it = mAvailableFieldsMap.cbegin(); it != mAvailableFieldsMap.cend(); ++it)
        if (it.value() == id)
            return it.key();
    return QString();
}
