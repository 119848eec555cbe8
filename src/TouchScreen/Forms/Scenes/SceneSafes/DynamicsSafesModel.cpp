/*
 * Describes a fixed grid of one column and a numbered row per dynamics unit; channels and surface
 * are both ignored, so the trees come out the same on each rebuild.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafesModel.h"

#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"

template <>
QString cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::ModelName()
{
    return QStringLiteral("Kiv6");
}

template <>
bool cSafesModelImpl<eDynamicsSafeColumnType, eDynamicsSafeRowType>::StaticExists(eDynamicsSafeColumnType, eDynamicsSafeRowType)
{
    // With a single column that applies to each unit, no crossing has to be left out.
    return true;
}

cDynamicsSafesModel::tColumnHeader *cDynamicsSafesModel::CreateColumns(const cChannelProxyManager &,
                                                                       const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"), {Column(QStringLiteral("Dynamics"), DYNAMICS_COL_DYNAMICS)});
}

cDynamicsSafesModel::tRowHeader *cDynamicsSafesModel::CreateRows(const cChannelProxyManager &,
                                                                 const cSurfaceHardwareDiscoveryBase &)
{
    // The count comes from the filter record, which keeps rows and stored units in step. Labels
    // start at 1 while row indexes start at 0: index 63 reads "Kiv6 64".
    return RowGroup(QStringLiteral("All Rows"), NumberedRows(QStringLiteral("Kiv6 %1"), DYNAMICS_ROW_KIV6,
                                                                   sDynamicsProcessorsSceneSafeRecallFilter::NUMBER_OF_UNITS));
}
