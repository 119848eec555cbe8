#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafesModel.h"

template <>
QString cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::ModelName()
{
    return QStringLiteral("Other");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::StaticExists(eOtherSafeColumnType, eOtherSafeRowType)
{
    return true;
}
