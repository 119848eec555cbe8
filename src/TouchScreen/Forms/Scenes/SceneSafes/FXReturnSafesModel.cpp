#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafesModel.h"

template <>
QString cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::ModelName()
{
    return QStringLiteral("FX Returns");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::StaticExists(eFXReturnSafeColumnType, eFXReturnSafeRowType)
{
    return true;
}
