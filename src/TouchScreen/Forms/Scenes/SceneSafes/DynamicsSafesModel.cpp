#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafesModel.h"

template <>
QString cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::ModelName()
{
    return QStringLiteral("Kiv6");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::StaticExists(eDynamicsSafeColumnType, eDynamicsSafeRowType)
{
    return true;
}
