/*
 * Keeps the id-to-name table of the general-information fields and serves it whole or by single
 * name, both from the same map.
 */
#include "QVTCommon/Surface/SouthConfig/SouthViewChoices.h"

const QMap<int, QString> cGeneralInfoConfigChoices::mAvailableFieldsMap = {
    {0, QStringLiteral("Clock")},
    {1, QStringLiteral("Firmware Description")},
    {2, QStringLiteral("Current User")},
    {3, QStringLiteral("Last Show")},
    {4, QStringLiteral("Last Scene")},
    {5, QStringLiteral("Last Scene Description")},
    {6, QStringLiteral("Spacer")},
    {7, QStringLiteral("Selected Scene")},
    {8, QStringLiteral("Next Scene")},
    {9, QStringLiteral("Selected Scene Description")},
    {10, QStringLiteral("Next Scene Description")},
};

QVector<QPair<int, QString>> cGeneralInfoConfigChoices::GetAvailableFields()
{
    QVector<QPair<int, QString>> fields;
    // QMap iterates by ascending key, so the order comes from the ids, 0 to 10, and not from the
    // order of the entries above.
    for (auto it = mAvailableFieldsMap.cbegin(); it != mAvailableFieldsMap.cend(); ++it)
        fields.append(qMakePair(it.key(), it.value()));
    return fields;
}

// value() does not insert a missing id.
QString cGeneralInfoConfigChoices::GetFieldName(int id) { return mAvailableFieldsMap.value(id); }
