/*
 * Maps unit type numbers to model names and sorts out the compact models; cUnitType wraps one type
 * for QML and takes its name from the same table.
 */
#include "QVTEditor/Application/UnitType.h"

QString UnitTypeName(int type)
{
    switch (type)
    {
    case UNIT_TYPE_HV20: return QStringLiteral("HV20");
    case UNIT_TYPE_HV30: return QStringLiteral("HV30");
    case UNIT_TYPE_HV40: return QStringLiteral("HV40");
    case UNIT_TYPE_KHV20: return QStringLiteral("KHV20");
    case UNIT_TYPE_KHV30: return QStringLiteral("KHV30");
    case UNIT_TYPE_KHV40: return QStringLiteral("KHV40");
    case UNIT_TYPE_HV0: return QStringLiteral("HV0");
    case UNIT_TYPE_V4200: return QStringLiteral("V4200");
    case UNIT_TYPE_V6200: return QStringLiteral("V6200");
    case UNIT_TYPE_V8200: return QStringLiteral("V8200");
    case UNIT_TYPE_L1800: return QStringLiteral("L1800");
    case UNIT_TYPE_L2800: return QStringLiteral("L2800");
    case UNIT_TYPE_L3800: return QStringLiteral("L3800");
    default: return QString();
    }
}

// A range test that leans on the enum's order: any value placed between the two ends counts as
// compact. The same holds for IsCompactSurface.
bool IsCompactRack(int type)
{
    return type >= UNIT_TYPE_KHV20 && type <= UNIT_TYPE_KHV40;
}

bool IsCompactSurface(int type)
{
    return type >= UNIT_TYPE_L1800 && type <= UNIT_TYPE_L3800;
}

// The type is const, which is what lets both properties be declared CONSTANT.
cUnitType::cUnitType(eUnitType type, QObject *parent)
    : QObject(parent)
    , mType(type)
{
}
