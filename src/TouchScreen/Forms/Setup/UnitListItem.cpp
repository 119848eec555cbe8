#include "TouchScreen/Forms/Setup/UnitListItem.h"

cUnitListItem::cUnitListItem(const cUnitAddressResolver::sFoundUnit &unit, QObject *parent)
    : cAbstractListItem(parent), mName(QString::fromStdString(unit.mUnitName)),
      mFindString(QString::fromStdString(unit.mFindText)), mAddress(QString::fromStdString(unit.mAddress))
{
}
