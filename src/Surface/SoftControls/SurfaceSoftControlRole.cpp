/*
 * Holds one replaceable callback and asks it for the role on every call, so the answer is not
 * cached.
 */
#include "Surface/SoftControls/SurfaceSoftControlRole.h"

#include "JTNet/Core/Trace.h"

#include <utility>

namespace
{
std::function<UBYTE()> &Source()
{
    static std::function<UBYTE()> source;
    return source;
}
} // namespace

void SurfaceSoftControlRole::SetSource(std::function<UBYTE()> source) { Source() = std::move(source); }

UBYTE SurfaceSoftControlRole::Current()
{
    // Calling an empty std::function would throw, so it is tested first.
    if (Source())
        return Source()();
    static bool told = false;
    if (!told)
        TRACE("not wired: the surface role of the soft controls; role 0 is used");
    told = true;
    return 0;
}
