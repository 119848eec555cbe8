#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafesModel.h"

template <>
QString cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::ModelName()
{
    return QStringLiteral("Mixes");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::StaticExists(eMixSafeColumnType, eMixSafeRowType)
{
    return true;
}
