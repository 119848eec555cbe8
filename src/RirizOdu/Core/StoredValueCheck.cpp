/*
 * Writes the traces for stored values: one for each value Accept refuses, and one per repaired
 * object, which cRepair's destructor requests after all its checks.
 */
#include "RirizOdu/Core/StoredValueCheck.h"

#include "JTNet/Core/Trace.h"

bool StoredValueCheck::Accept(bool legal, const char *object, const char *setting, long value)
{
    if (!legal)
        ERR_TRACE("%s: %s %ld out of range, refused", object, setting, value);
    return legal;
}

void StoredValueCheck::TraceRepaired(const char *object, const char *setting, int count)
{
    // Nothing failed: the unit starts with its defaults instead.
    NOTIF_TRACE("%s: %d stored value(s) out of range (first a %s), set to the default", object, count, setting);
}
