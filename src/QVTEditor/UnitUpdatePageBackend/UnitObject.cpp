#include "QVTEditor/UnitUpdatePageBackend/UnitObject.h"

cUnitObject::cUnitObject(const sUnit &unit, QObject *parent)
    : QObject(parent)
    , mUnit(unit)
{
}

cUnitObject::~cUnitObject() { SetSelected(false); }

QString cUnitObject::hostAddress() const
{
    if (mUnit.mHostAddress.isNull())
        return QString();
    return mUnit.mHostAddress.toString().remove(QStringLiteral("::ffff:"));
}

void cUnitObject::SetSelected(bool selected)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    emit selectedChanged();
}
