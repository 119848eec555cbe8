// The "Kiv6" safes area: one row per multiband dynamics processor of the
// rack, "Kiv6 1" to "Kiv6 64", and the one column "Dynamics". The trees
// never change, so a rebuild finds every header and cell again.
// GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::StaticExists(eDynamicsSafeColumnType column, eDynamicsSafeRowType row);

class cDynamicsSafesModel : public cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>
{
    typedef cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType> tBase;

public:
    using tBase::tBase;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
