/*
 * Keeps a fixed table of scene states, copying one in or out under that scene's own mutex, so
 * readers never see it half written.
 */
#include "QVTCommon/SceneManager/SceneHeaderStates.h"

#include <QMutexLocker>

void cSceneHeaderStates::SetSceneState(UWORD index, const sSceneState &state)
{
    if (index >= SCENE_COUNT)
        return;
    QMutexLocker lock(&mLocks[index]);
    mScenes[index] = state;
}

cSceneHeaderStates::sSceneState cSceneHeaderStates::Get(UWORD index) const
{
    if (index >= SCENE_COUNT)
        return sSceneState();
    QMutexLocker lock(&mLocks[index]);
    return mScenes[index];
}
