// What the south area's views offer to choose from: the fields of the
// general-information view and the meter pick-off points of the meter view.
// Built at load, read-only afterwards (GUI thread). The set-up screen's
// configuration objects of those two views (cGeneralInfoConfig,
// cSouthMeterConfig) take the tables by deriving from these classes.
#pragma once

#include "Constants/MeterPoints.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

class cGeneralInfoConfigChoices
{
public:
    // Field id to the name the settings lists show, walked in id order.
    static const QMap<int, QString> mAvailableFieldsMap;

    // (id, name) of every field, in ascending id order.
    static QVector<QPair<int, QString>> GetAvailableFields();
    // The name of field `id`; empty for an id that names no field.
    static QString GetFieldName(int id);
};

class cSouthMeterConfigChoices
{
public:
    // The choices in list order, those of the metering source menu; a meter
    // view starts on the last of each.
    static constexpr int NUMBER_OF_INPUT_SOURCE_POINTS = NUMBER_OF_INPUT_METER_SOURCE_CHOICES;
    static constexpr int NUMBER_OF_MIX_SOURCE_POINTS = NUMBER_OF_MIX_METER_SOURCE_CHOICES;
    static constexpr const sPickOffPointName (&INPUT_SOURCE_POINTS)[NUMBER_OF_INPUT_SOURCE_POINTS] =
        INPUT_METER_SOURCE_CHOICES;
    static constexpr const sPickOffPointName (&MIX_SOURCE_POINTS)[NUMBER_OF_MIX_SOURCE_POINTS] =
        MIX_METER_SOURCE_CHOICES;
};
