#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafesModel.h"

template <>
QString cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::ModelName()
{
    return QStringLiteral("FX Units");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::StaticExists(eFXUnitSafeColumnType, eFXUnitSafeRowType)
{
    return true;
}
