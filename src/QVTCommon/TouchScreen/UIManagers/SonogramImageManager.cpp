#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RTASonogramMeterData.h"

cSonogramImageManager::cSonogramImageManager(QObject *parent) : QObject(parent)
{
    for (std::atomic<int> &frames : mFramesTaken)
        frames.store(0);
}

cSonogramImageManager::~cSonogramImageManager() = default;

void cSonogramImageManager::UpdateFrameData(const bool *paused, const cJTNetMessage &message)
{
    if (message.GetLength() < sRTASonogramCombinedMeterData::SIZE_OF_DATA)
    {
        ERR_TRACE("Sonogram frame of %d bytes dropped", int(message.GetLength()));
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 0)
    {
        ERR_TRACE("Unhandled RTASonogramCombinedMeterData Version: %d", int(version));
        return;
    }
    for (int rta = 0; rta < sRTASonogramCombinedMeterData::NUMBER_OF_RTAS; ++rta)
        if (paused == nullptr || !paused[rta])
            mFramesTaken[rta].fetch_add(1);
    emit FrameTaken();
}

int cSonogramImageManager::GetFramesTaken(UBYTE rta) const
{
    return rta < 2 ? mFramesTaken[rta].load() : 0;
}
