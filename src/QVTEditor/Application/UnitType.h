// The models a unit can report itself as, and the list entry that offers one
// model to QML.
#pragma once

#include <QObject>
#include <QString>

enum eUnitType : int
{
    UNIT_TYPE_UNKNOWN = 0,
    UNIT_TYPE_HV20 = 1,
    UNIT_TYPE_HV30 = 2,
    UNIT_TYPE_HV40 = 3,
    UNIT_TYPE_KHV20 = 4,
    UNIT_TYPE_KHV30 = 5,
    UNIT_TYPE_KHV40 = 6,
    UNIT_TYPE_HV0 = 7,
    UNIT_TYPE_UNKNOWN_RACK = 8,
    UNIT_TYPE_V4200 = 9,
    UNIT_TYPE_V6200 = 10,
    UNIT_TYPE_V8200 = 11,
    UNIT_TYPE_L1800 = 12,
    UNIT_TYPE_L2800 = 13,
    UNIT_TYPE_L3800 = 14,
    UNIT_TYPE_UNKNOWN_SURFACE = 15
};

// The model's name as units and screens show it; empty for the unknown ones.
QString UnitTypeName(int type);
bool IsCompactRack(int type);
bool IsCompactSurface(int type);

class cUnitType : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
public:
    cUnitType(eUnitType type, QObject *parent);

    int type() const { return mType; }
    QString name() const { return UnitTypeName(mType); }

    const eUnitType mType;
};
