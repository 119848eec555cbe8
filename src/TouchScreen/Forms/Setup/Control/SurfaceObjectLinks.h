// What the surface control pages share to reach the surface's objects: the
// name of one of them under the surface discovery object's prefix, and the
// surface's hardware description. Without a discovery object there is no
// surface to link to. GUI thread.
#pragma once

#include <string>

class cSurfaceHardwareDiscoveryBase;

namespace SurfaceObjectLinks
{
// False, with a trace naming `page`, while there is no surface discovery
// object; `name` is then left empty.
bool SurfaceObjectName(const char *object, const char *page, std::string &name);
// Null while there is no surface discovery object.
const cSurfaceHardwareDiscoveryBase *SurfaceHardware();
} // namespace SurfaceObjectLinks
