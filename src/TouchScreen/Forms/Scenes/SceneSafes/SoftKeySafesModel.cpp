#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafesModel.h"

template <>
QString cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::ModelName()
{
    return QStringLiteral("SoftKeys");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::StaticExists(eSoftKeySafeColumnType, eSoftKeySafeRowType)
{
    return true;
}
