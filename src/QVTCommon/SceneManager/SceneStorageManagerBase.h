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
    // As SaveScene, where the store may skip a scene it already holds as
    // it is: for scenes received from a unit, most of which are.
    virtual bool SaveSceneIfChanged(UWORD scene, cScene &sceneObject) { return SaveScene(scene, sceneObject); }
    // False (and the object reset) when the scene is not stored.
    virtual bool LoadScene(UWORD scene, cScene &sceneObject) = 0;
    virtual bool LoadSceneHeader(UWORD scene, cSceneHeader &header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};
