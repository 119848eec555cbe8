#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafesModel.h"

template <>
QString cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::ModelName()
{
    return QStringLiteral("Controllers");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::StaticExists(eIPControllerSafeColumnType, eIPControllerSafeRowType)
{
    return true;
}
