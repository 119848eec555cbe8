#include "QVTCommon/SceneManager/SceneManagerIntermediateData.h"

#include <QMutexLocker>

void cSceneManagerIntermediateData::SetSceneState(UWORD index, const sSceneState &state)
{
    if (index >= SCENE_COUNT)
        return;
    QMutexLocker lock(&mLocks[index]);
    mScenes[index] = state;
}

cSceneManagerIntermediateData::sSceneState cSceneManagerIntermediateData::Get(UWORD index) const
{
    if (index >= SCENE_COUNT)
        return sSceneState();
    QMutexLocker lock(&mLocks[index]);
    return mScenes[index];
}
