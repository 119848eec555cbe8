// The "FX Units" safes area: one row per FX unit, "FX 1" to "FX 16", and
// the columns "Unit" and "FX PEQ". The trees never change, so a rebuild
// finds every header and cell again. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::StaticExists(eFXUnitSafeColumnType column, eFXUnitSafeRowType row);

class cFXUnitSafesModel : public cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>
{
    typedef cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType> tBase;

public:
    using tBase::tBase;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
