#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"

#include "JTNet/Core/Trace.h"

#include <utility>

cIPCtlrUIManager::cIPCtlrUIManager(int numberOfLayers, int stripsPerLayer, QObject *parent)
    : QObject(parent), mNumberOfLayers(numberOfLayers > 0 ? numberOfLayers : 0), mStripsPerLayer(stripsPerLayer > 0 ? stripsPerLayer : 0),
      mStrips(size_t(mNumberOfLayers), std::vector<sStripAssignment>(size_t(mStripsPerLayer)))
{
}

void cIPCtlrUIManager::SelectUnit(int unit, eIPControllerManagerType type)
{
    {
        QMutexLocker lock(&mSelectionMutex);
        mSelectedUnit = unit;
        mManagerType = type;
    }
    emit SelectedUnitChanged();
}

int cIPCtlrUIManager::GetSelectedUnit() const
{
    QMutexLocker lock(&mSelectionMutex);
    return mSelectedUnit;
}

eIPControllerManagerType cIPCtlrUIManager::GetManagerType() const
{
    QMutexLocker lock(&mSelectionMutex);
    return mManagerType;
}

bool cIPCtlrUIManager::CheckLayer(UBYTE layer) const
{
    if (layer < mNumberOfLayers)
        return true;
    ERR_TRACE("LayerIndex %d out of range. mNumberOfLayers = %d", int(layer), mNumberOfLayers);
    return false;
}

void cIPCtlrUIManager::ChannelStripAssigned(UBYTE layer, UWORD strip, const sChannelStripKey &channel,
                                            const sChannelStripKey &mix)
{
    if (!CheckLayer(layer))
        return;
    if (strip >= mStripsPerLayer)
    {
        ERR_TRACE("Strip %d out of range", int(strip));
        return;
    }
    mStrips[layer][strip] = sStripAssignment{channel, mix};
}

void cIPCtlrUIManager::ChannelStripsSwapped(UBYTE layer, UWORD strip, UWORD otherStrip)
{
    if (!CheckLayer(layer))
        return;
    if (strip >= mStripsPerLayer || otherStrip >= mStripsPerLayer)
    {
        ERR_TRACE("Strip %d or %d out of range", int(strip), int(otherStrip));
        return;
    }
    std::swap(mStrips[layer][strip], mStrips[layer][otherStrip]);
}

cIPCtlrUIManager::sStripAssignment cIPCtlrUIManager::GetAssignment(UBYTE layer, UWORD strip) const
{
    if (layer >= mNumberOfLayers || strip >= mStripsPerLayer)
        return {};
    return mStrips[layer][strip];
}
