// How many column types and row types each safes area has, for code that is
// written once over an area's two enumerations. Only the areas'
// enumerations have a count: any other type fails to link.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafeTypes.h"

#include <QtGlobal>

template <typename Type>
class cSafeTypes
{
public:
    static qint32 GetNumberOfTypes();
};

// The counts are those the stored filters and grids are laid out for, not
// always one past an enumeration's last value: a trailing "none" value
// (mix rows, socket rows) stands for no line and is not counted.
template <> inline qint32 cSafeTypes<eInputSafeColumnType>::GetNumberOfTypes() { return 38; }
template <> inline qint32 cSafeTypes<eInputSafeRowType>::GetNumberOfTypes() { return 11; }
template <> inline qint32 cSafeTypes<eMixSafeColumnType>::GetNumberOfTypes() { return 45; }
template <> inline qint32 cSafeTypes<eMixSafeRowType>::GetNumberOfTypes() { return 8; }
template <> inline qint32 cSafeTypes<eFXUnitSafeColumnType>::GetNumberOfTypes() { return 2; }
template <> inline qint32 cSafeTypes<eFXUnitSafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eFXSendSafeColumnType>::GetNumberOfTypes() { return 19; }
template <> inline qint32 cSafeTypes<eFXSendSafeRowType>::GetNumberOfTypes() { return 2; }
template <> inline qint32 cSafeTypes<eFXReturnSafeColumnType>::GetNumberOfTypes() { return 25; }
template <> inline qint32 cSafeTypes<eFXReturnSafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eDCASafeColumnType>::GetNumberOfTypes() { return 14; }
template <> inline qint32 cSafeTypes<eDCASafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eMuteGroupSafeColumnType>::GetNumberOfTypes() { return 12; }
template <> inline qint32 cSafeTypes<eMuteGroupSafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eSoftKeySafeColumnType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eSoftKeySafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eMIDISafeColumnType>::GetNumberOfTypes() { return 2; }
template <> inline qint32 cSafeTypes<eMIDISafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eIPControllerSafeColumnType>::GetNumberOfTypes() { return 8; }
template <> inline qint32 cSafeTypes<eIPControllerSafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eDynamicsSafeColumnType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eDynamicsSafeRowType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eSocketSafeColumnType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eSocketSafeRowType>::GetNumberOfTypes() { return 19; }
template <> inline qint32 cSafeTypes<eOtherSafeColumnType>::GetNumberOfTypes() { return 1; }
template <> inline qint32 cSafeTypes<eOtherSafeRowType>::GetNumberOfTypes() { return 33; }
