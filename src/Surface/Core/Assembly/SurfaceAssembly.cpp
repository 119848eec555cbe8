#include "Surface/Core/Assembly/SurfaceAssembly.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"

namespace SurfaceAssemblyDetail
{
// Each role of the surface keeps its own scene safes.
std::unique_ptr<cSurface> MakeSurface(const sSurfaceAssemblyPaths &paths)
{
    cSurfaceRoleManager::SetSceneSafeManagerFactory([](const char *name, cNonVolatileStorageManager &storage) {
        return tNetObjectPtr<cNetObject>(MakeNetObject<cSurfaceSceneSafeManager>(name, storage));
    });
    return std::make_unique<cSurface>(paths);
}
} // namespace SurfaceAssemblyDetail

cSurfaceAssembly::cSurfaceAssembly(const sSurfaceAssemblyPaths &paths)
    : mSurface(SurfaceAssemblyDetail::MakeSurface(paths))
{
    // Discovery reads the boot status from the identification: the code of
    // the board that failed, 0 when the surface was built completely.
    if (cSurfaceIdentification *identification = mSurface->GetIdentification())
        identification->SetBootStatus(mSurface->GetHardwareFailureCode());
}

cSurfaceAssembly::~cSurfaceAssembly() = default;
