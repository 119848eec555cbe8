// A list row for one unit the unit finder found: it shows the unit's name
// and keeps a copy of the finder's record, which the screen that owns the
// row reads back when the row is chosen.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QHostAddress>

class cUnitListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    // GUI thread.
    cUnitListItem(const cUnitAddressResolver::sFoundUnit &unit, QObject *parent);

    QString GetDescription() const override { return mName; }

    const QString &GetName() const { return mName; }
    const QString &GetFindString() const { return mFindString; }
    // Null when the finder's address text is not an address.
    const QHostAddress &GetAddress() const { return mAddress; }

private:
    QString mName;
    QString mFindString;
    QHostAddress mAddress;
};
