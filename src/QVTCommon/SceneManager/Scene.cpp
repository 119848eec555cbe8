/*
 * Resets only the parts that the base class itself holds.
 */
#include "QVTCommon/SceneManager/Scene.h"

cScene::~cScene() = default;

void cScene::Reset()
{
    mHeader.Reset();
    mData.Reset();
}
