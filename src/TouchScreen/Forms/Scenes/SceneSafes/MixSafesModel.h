// The "Mixes" safes area: one row per mix of the mixer configuration,
// grouped by kind (or "No Mixes" without any), and one column per setting of
// a mix that a scene can keep safe. Its routing columns stand for every
// channel and mix that can send to a mix or receive from one, so a send
// between two mixes shows in the rows of both. Which cells exist is fixed
// per column type and row kind. Built from the channel proxies on every
// rebuild; the headers of strips follow the strips' renames. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelImpl.h"

template <>
QString cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::ModelName();
template <>
bool cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::StaticExists(eMixSafeColumnType column, eMixSafeRowType row);

class cMixSafesModel : public cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>
{
    typedef cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType> tBase;

public:
    using tBase::tBase;

    // The channel column of one source or destination under "Routing":
    // "Sends", "On" and, but for the mono FX sends and matrices, "Pan".
    typedef cSendsAndPanColumn<MIX_COL_INPUT_SENDS, MIX_COL_INPUT_ON, MIX_COL_INPUT_PAN> cInputColumn;
    typedef cSendsAndPanColumn<MIX_COL_FX_RETURN_SENDS, MIX_COL_FX_RETURN_ON, MIX_COL_FX_RETURN_PAN> cFXRetColumn;
    typedef cSendsAndPanColumn<MIX_COL_GROUP_SENDS, MIX_COL_GROUP_ON, MIX_COL_GROUP_PAN> cGroupColumn;
    typedef cSendsAndPanColumn<MIX_COL_STEREO_GROUP_SENDS, MIX_COL_STEREO_GROUP_ON, MIX_COL_STEREO_GROUP_PAN>
        cStereoGroupColumn;
    typedef cSendsAndPanColumn<MIX_COL_AUX_SENDS, MIX_COL_AUX_ON, MIX_COL_AUX_PAN> cAuxColumn;
    typedef cSendsAndPanColumn<MIX_COL_STEREO_AUX_SENDS, MIX_COL_STEREO_AUX_ON, MIX_COL_STEREO_AUX_PAN>
        cStereoAuxColumn;
    typedef cSendsColumn<MIX_COL_FX_SEND_SENDS, MIX_COL_FX_SEND_ON> cFXSendColumn;
    typedef cSendsAndPanColumn<MIX_COL_STEREO_FX_SEND_SENDS, MIX_COL_STEREO_FX_SEND_ON, MIX_COL_STEREO_FX_SEND_PAN>
        cStereoFXSendColumn;
    typedef cSendsColumn<MIX_COL_MATRIX_SENDS, MIX_COL_MATRIX_ON> cMatrixColumn;
    typedef cSendsAndPanColumn<MIX_COL_STEREO_MATRIX_SENDS, MIX_COL_STEREO_MATRIX_ON, MIX_COL_STEREO_MATRIX_PAN>
        cStereoMatrixColumn;
    // The leaf of one DCA (or one mute group) under "DCAs & Mute Grps".
    typedef cStripColumn<MIX_COL_DCA> cDCAColumn;
    typedef cMuteGroupLeafColumn<MIX_COL_MUTE_GROUP> cMuteGroupColumn;
    // The row of one mix, by kind.
    typedef cStripRow<MIX_ROW_GROUP> cGroupRow;
    typedef cStripRow<MIX_ROW_STEREO_GROUP> cStereoGroupRow;
    typedef cStripRow<MIX_ROW_AUX> cAuxRow;
    typedef cStripRow<MIX_ROW_STEREO_AUX> cStereoAuxRow;
    typedef cStripRow<MIX_ROW_MATRIX> cMatrixRow;
    typedef cStripRow<MIX_ROW_STEREO_MATRIX> cStereoMatrixRow;
    typedef cStripRow<MIX_ROW_MAIN> cMainRow;

protected:
    tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                 const cSurfaceHardwareDiscoveryBase &surface) override;
    tRowHeader *CreateRows(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override;
};
