// The "DCAs" safes area: one row per DCA (always 24, in blocks of twelve),
// the DCA's own level, mute and name, and under "Members" one column per
// strip of the current configuration that a DCA can hold. A member's
// column is the same safe as the DCA column of the member's own area; the
// scene-safe manager ties the two. Built from the channel proxies on every
// rebuild; the headers of strips follow the strips' renames. GUI thread
// only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>::StaticExists(eDCASafeColumnType column, eDCASafeRowType row);

class cDCASafesModel : public cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType>
{
    typedef cSafesModelImpl<eDCASafeColumnType, eDCASafeRowType> tBase;

public:
    using tBase::tBase;

    // The membership column of one strip, by kind, and one DCA's row.
    typedef cStripColumn<DCA_COL_INPUT> cInputColumn;
    typedef cStripColumn<DCA_COL_FX_RETURN> cFXReturnColumn;
    typedef cStripColumn<DCA_COL_GROUP> cGroupColumn;
    typedef cStripColumn<DCA_COL_STEREO_GROUP> cStereoGroupColumn;
    typedef cStripColumn<DCA_COL_AUX> cAuxColumn;
    typedef cStripColumn<DCA_COL_STEREO_AUX> cStereoAuxColumn;
    typedef cStripColumn<DCA_COL_FX_SEND> cFXSendColumn;
    typedef cStripColumn<DCA_COL_STEREO_FX_SEND> cStereoFXSendColumn;
    typedef cStripColumn<DCA_COL_MAIN> cMainColumn;
    typedef cStripColumn<DCA_COL_MATRIX> cMatrixColumn;
    typedef cStripColumn<DCA_COL_STEREO_MATRIX> cStereoMatrixColumn;
    typedef cStripRow<DCA_ROW_DCA> cDCARow;

    // "Members", made even when it holds nothing.
    tColumnHeader *CreateDCAMembership(const cChannelProxyManager &channels);

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
