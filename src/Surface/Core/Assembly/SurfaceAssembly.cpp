#include "Surface/Core/Assembly/SurfaceAssembly.h"

cSurfaceAssembly::cSurfaceAssembly(const sSurfaceAssemblyPaths &paths)
    : mSurface(std::make_unique<cSurface>(paths))
{
    // Discovery reads the boot status from the identification: the code of
    // the board that failed, 0 when the surface was built completely.
    if (cSurfaceIdentification *identification = mSurface->GetIdentification())
        identification->SetBootStatus(mSurface->GetHardwareFailureCode());
}

cSurfaceAssembly::~cSurfaceAssembly() = default;
