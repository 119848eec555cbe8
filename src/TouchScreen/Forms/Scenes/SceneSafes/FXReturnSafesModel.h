// The "FX Returns" safes area: one row per FX return (always sixteen, in
// blocks of twelve) and one column per setting of a return that a scene
// can keep safe, its sends to the mixes of the current configuration
// among them. Built from the channel proxies on every rebuild; the headers
// of strips follow the strips' renames. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>::StaticExists(eFXReturnSafeColumnType column,
                                                                                     eFXReturnSafeRowType row);

class cFXReturnSafesModel : public cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType>
{
    typedef cSafesModelImpl<eFXReturnSafeColumnType, eFXReturnSafeRowType> tBase;

public:
    using tBase::tBase;

    // The node of one destination strip under "Routing", of one DCA or
    // mute group under "DCAs & Mute Grps", and of one return's row.
    typedef cStripColumn<FXRETURN_COL_GROUP> cGroupColumn;
    typedef cStripColumn<FXRETURN_COL_STEREO_GROUP> cStereoGroupColumn;
    typedef cSendsColumn<FXRETURN_COL_AUX_SENDS, FXRETURN_COL_AUX_ON> cAuxColumn;
    typedef cSendsAndPanColumn<FXRETURN_COL_STEREO_AUX_SENDS, FXRETURN_COL_STEREO_AUX_ON, FXRETURN_COL_STEREO_AUX_PAN>
        cStereoAuxColumn;
    typedef cSendsColumn<FXRETURN_COL_FX_SEND_SENDS, FXRETURN_COL_FX_SEND_ON> cFXSendColumn;
    typedef cSendsAndPanColumn<FXRETURN_COL_STEREO_FX_SEND_SENDS, FXRETURN_COL_STEREO_FX_SEND_ON,
                               FXRETURN_COL_STEREO_FX_SEND_PAN>
        cStereoFXSendColumn;
    typedef cSendsColumn<FXRETURN_COL_MATRIX_SENDS, FXRETURN_COL_MATRIX_ON> cMatrixColumn;
    typedef cSendsAndPanColumn<FXRETURN_COL_STEREO_MATRIX_SENDS, FXRETURN_COL_STEREO_MATRIX_ON,
                               FXRETURN_COL_STEREO_MATRIX_PAN>
        cStereoMatrixColumn;
    typedef cStripColumn<FXRETURN_COL_DCA> cDCAColumn;
    typedef cMuteGroupLeafColumn<FXRETURN_COL_MUTE_GROUP> cMuteGroupColumn;
    typedef cStripRow<FXRETURN_ROW_FX_RETURN> cFXReturnRow;

    // The sends to every group, aux, FX send and matrix, in that order,
    // each kind in its blocks of twelve; empty without any.
    NodeList CreateRouting(const cChannelProxyManager &channels);

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
