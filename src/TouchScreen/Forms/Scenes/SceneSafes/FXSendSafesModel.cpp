#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafesModel.h"

template <>
QString cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::ModelName()
{
    return QStringLiteral("FX Sends");
}

// Every cell of the stand-in trees exists.
template <>
bool cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::StaticExists(eFXSendSafeColumnType, eFXSendSafeRowType)
{
    return true;
}
