// The names of the unit models, and the list entry that offers one model to
// QML.
#pragma once

#include "QVTCommon/Surface/UnitTypes.h"

#include <QObject>
#include <QString>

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
