#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafesModel.h"

template <>
QString cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::ModelName()
{
    return QStringLiteral("Inputs");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eInputSafeColumnType, eInputSafeRowType>::StaticExists(eInputSafeColumnType, eInputSafeRowType)
{
    return true;
}
