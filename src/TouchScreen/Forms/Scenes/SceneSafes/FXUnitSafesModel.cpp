/*
 * Builds the fixed grid of the FX unit safes, two columns by one row per unit, from constants
 * alone; the channel proxies and the surface passed to it are ignored.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafesModel.h"

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"

template <>
QString cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::ModelName()
{
    return QStringLiteral("FX Units");
}

template <>
bool cSafesModelImpl<eFXUnitSafeColumnType, eFXUnitSafeRowType>::StaticExists(eFXUnitSafeColumnType, eFXUnitSafeRowType)
{
    return true;
}

cFXUnitSafesModel::tColumnHeader *cFXUnitSafesModel::CreateColumns(const cChannelProxyManager &,
                                                                   const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"),
                       {Column(QStringLiteral("Unit"), FXUNIT_COL_UNIT), Column(QStringLiteral("FX PEQ"), FXUNIT_COL_FX_PEQ)});
}

cFXUnitSafesModel::tRowHeader *cFXUnitSafesModel::CreateRows(const cChannelProxyManager &,
                                                             const cSurfaceHardwareDiscoveryBase &)
{
    // The count is the constant that also bounds the walk over mFXUnits in the filter converters,
    // so rows and records stay in step. Row index 0, shown as "FX 1", is record 0.
    return RowGroup(QStringLiteral("All Rows"), NumberedRows(QStringLiteral("FX %1"), FXUNIT_ROW_FX, cStageBoxSceneSafesOrRecallFilter::NUMBER_OF_FX_UNITS));
}
