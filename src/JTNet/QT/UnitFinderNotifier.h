// Where the application's unit finder tells the layers below it that a unit
// started or stopped answering. Those layers read the found units through
// the unit-address resolver and hear of changes here; the finder emits
// through the one notifier, so no second finder is needed to listen.
#pragma once

#include "JTNet/QT/UnitAddressResolver.h"

#include <QMetaType>
#include <QObject>

Q_DECLARE_METATYPE(cUnitAddressResolver::sFoundUnit)

class cUnitFinderNotifier : public QObject
{
    Q_OBJECT
public:
    // GUI thread: the one notifier, made on first use.
    static cUnitFinderNotifier *Instance();

    // GUI thread: emits the matching signal.
    void NotifyFound(const cUnitAddressResolver::sFoundUnit &unit) { emit UnitFound(unit); }
    void NotifyLost(const cUnitAddressResolver::sFoundUnit &unit) { emit UnitLost(unit); }

signals:
    void UnitFound(const cUnitAddressResolver::sFoundUnit &unit);
    void UnitLost(const cUnitAddressResolver::sFoundUnit &unit);

private:
    cUnitFinderNotifier();
};
