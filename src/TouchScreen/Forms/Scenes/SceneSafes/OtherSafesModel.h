// The "Other" safes area: the rack's and the surface's global settings,
// one row each (or one per source selector, soft-rotary page and talkback
// group), in the one column "Column 1". The strip-assign rows follow the
// surface's number of banks and the soft-rotary pages whether its soft
// rotaries are split; all else is fixed. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>::StaticExists(eOtherSafeColumnType column, eOtherSafeRowType row);

class cOtherSafesModel : public cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType>
{
    typedef cSafesModelImpl<eOtherSafeColumnType, eOtherSafeRowType> tBase;

public:
    using tBase::tBase;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
