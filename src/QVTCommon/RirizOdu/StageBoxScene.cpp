/*
 * Adds the rack's recall filter to a scene, clearing it on Reset and streaming it to and from a
 * device.
 */
#include "QVTCommon/RirizOdu/StageBoxScene.h"

#include <QIODevice>

cStageBoxScene::~cStageBoxScene() = default;

void cStageBoxScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

bool cStageBoxScene::StoreRecallFilters(QIODevice &device)
{
    const qint64 before = device.pos();
    device << mRecallFilter;
    // QIODevice::pos() stays 0 on a sequential device, so the byte count is checked only on a
    // random-access one.
    return device.isSequential() || device.pos() - before ==
                                        1 + 13 + cStageBoxSceneSafesOrRecallFilter::GetStreamBlockLength(
                                                     cStageBoxSceneSafesOrRecallFilter::STREAM_VERSION);
}

bool cStageBoxScene::RestoreRecallFilters(QIODevice &device)
{
    return ReadStageBoxSceneSafesOrRecallFilter(device, mRecallFilter);
}
