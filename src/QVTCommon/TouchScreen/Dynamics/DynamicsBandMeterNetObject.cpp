#include "QVTCommon/TouchScreen/Dynamics/DynamicsBandMeterNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

cDynamicsBandMeterNetObject::cDynamicsBandMeterNetObject(const char *name)
    : QObject(nullptr), cNetObject(name, DynamicsFormProtocol::BAND_METER_PARAMETERS)
{
    setObjectName(QString::fromLatin1(name));
    for (auto &level : mLevels)
        level.store(NO_SIGNAL);
}

void cDynamicsBandMeterNetObject::EntrypointMessage(cJTNetMessage &message)
{
    const int band = int(message.mMethod) - int(DynamicsFormProtocol::M_BAND_METER);
    if (band < 0 || band >= DynamicsFormProtocol::BANDS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s: band meter %d of %d bytes dropped", GetName(), band, int(message.GetLength()));
        return;
    }
    mLevels[size_t(band)].store(message.GetDataBufferSWORD(0));
    emit LevelsChanged();
}

SWORD cDynamicsBandMeterNetObject::GetLevel(int band) const
{
    if (band < 0 || band >= DynamicsFormProtocol::BANDS)
        return NO_SIGNAL;
    return mLevels[size_t(band)].load();
}
