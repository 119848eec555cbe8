// Where the surface's soft controls learn the surface's current role (the
// scene recall keys follow the scene manager's parameter of that role).
// The surface installs its role manager as the source when it makes its
// soft controls; without one the role is 0, traced once.
//
// Dispatch thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <functional>

namespace SurfaceSoftControlRole
{
void SetSource(std::function<UBYTE()> source);
UBYTE Current();
} // namespace SurfaceSoftControlRole
