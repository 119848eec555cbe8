/*
 * Ties the surface's recall filter to the scene's reset, store and restore calls, using the
 * filter's own stream form.
 */
#include "QVTCommon/Surface/SurfaceScene.h"

#include <QIODevice>

cSurfaceScene::~cSurfaceScene() = default;

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

bool cSurfaceScene::StoreRecallFilters(QIODevice &device)
{
    const qint64 before = device.pos();
    device << mRecallFilter;
    // Version 9 takes 1 + 577 = 578 bytes; a sequential device has no position to compare.
    return device.isSequential() ||
           device.pos() - before == 1 + cSurfaceSceneSafesOrRecallFilter::GetStreamBlockLength(
                                            cSurfaceSceneSafesOrRecallFilter::STREAM_VERSION);
}

bool cSurfaceScene::RestoreRecallFilters(QIODevice &device)
{
    return ReadSurfaceSceneSafesOrRecallFilter(device, mRecallFilter);
}
