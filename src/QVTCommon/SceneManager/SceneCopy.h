// What the rack's and the surface's scene managers do alike with their own
// kind of scene (a scene with its recall filter): copy one into another,
// load a stored one and save one, tracing a failed save.
#pragma once

#include "JTNet/Core/Trace.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"

#include <memory>

namespace SceneCopy
{
// Header, data and recall filter.
template <typename tScene> void CopySceneInto(const tScene &from, tScene &to)
{
    if (&from == &to)
        return;
    to.mHeader = from.mHeader;
    to.mData.Copy(from.mData);
    to.mRecallFilter = from.mRecallFilter;
}

// A stored scene; a reset one when it is not stored.
template <typename tScene> std::unique_ptr<tScene> LoadStored(cSceneStorageManagerBase &storage, UWORD scene)
{
    auto held = std::make_unique<tScene>();
    storage.LoadScene(scene, *held);
    return held;
}

template <typename tScene> void SaveStored(cSceneStorageManagerBase &storage, UWORD scene, tScene &held)
{
    if (!storage.SaveScene(scene, held))
        ERR_TRACE("Scene %d could not be saved", int(scene));
}
} // namespace SceneCopy
