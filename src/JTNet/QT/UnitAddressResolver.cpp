/*
 * Holds one process-wide resolver pointer; the release store pairs with the acquire load, so
 * readers see a fully built object.
 */
#include "JTNet/QT/UnitAddressResolver.h"

#include <atomic>

namespace
{
std::atomic<cUnitAddressResolver *> gUnitAddressResolver{nullptr};
}

void SetUnitAddressResolver(cUnitAddressResolver *resolver)
{
    gUnitAddressResolver.store(resolver, std::memory_order_release);
}

cUnitAddressResolver *GetUnitAddressResolver()
{
    return gUnitAddressResolver.load(std::memory_order_acquire);
}
