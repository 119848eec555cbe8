/*
 * Makes the one notifier on first use and registers its payload type for queued connections.
 */
#include "JTNet/QT/UnitFinderNotifier.h"

cUnitFinderNotifier::cUnitFinderNotifier()
{
    qRegisterMetaType<cUnitAddressResolver::sFoundUnit>("cUnitAddressResolver::sFoundUnit");
}

cUnitFinderNotifier *cUnitFinderNotifier::Instance()
{
    static cUnitFinderNotifier notifier;
    return &notifier;
}
