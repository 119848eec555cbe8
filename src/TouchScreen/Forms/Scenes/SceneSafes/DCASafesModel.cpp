#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafesModel.h"

template <>
QString cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::ModelName()
{
    return QStringLiteral("DCAs");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::StaticExists(eDCASafeColumnType, eDCASafeRowType)
{
    return true;
}
