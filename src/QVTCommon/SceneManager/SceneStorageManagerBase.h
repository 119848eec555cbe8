// Where the scene managers keep the scenes they do not hold in memory.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class cScene;
class cSceneHeader;

class cSceneStorageManagerBase
{
public:
    virtual ~cSceneStorageManagerBase() = default;
    // Dispatch thread; blocks on the file system.
    virtual bool SaveScene(UWORD scene, cScene &sceneObject) = 0;
    // False (and the object reset) when the scene is not stored.
    virtual bool LoadScene(UWORD scene, cScene &sceneObject) = 0;
    virtual bool LoadSceneHeader(UWORD scene, cSceneHeader &header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};
