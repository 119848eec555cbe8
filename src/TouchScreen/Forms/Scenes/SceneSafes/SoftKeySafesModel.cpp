/*
 * Supplies the name, the one column and the fixed rows of the soft-key safes area. Neither tree
 * builder looks at the channel or surface arguments, so the result is the same for any
 * configuration.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafesModel.h"

#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

template <>
QString cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::ModelName()
{
    return QStringLiteral("SoftKeys");
}

// Both arguments are ignored: there is one column type and one row type, and their pairing is
// valid for each key.
template <>
bool cSafesModelImpl<eSoftKeySafeColumnType, eSoftKeySafeRowType>::StaticExists(eSoftKeySafeColumnType, eSoftKeySafeRowType)
{
    return true;
}

cSoftKeySafesModel::tColumnHeader *cSoftKeySafesModel::CreateColumns(const cChannelProxyManager &,
                                                                     const cSurfaceHardwareDiscoveryBase &)
{
    return ColumnGroup(QStringLiteral("All Columns"), {Column(QStringLiteral("SoftKeys"), SOFTKEY_COL_SOFTKEYS)});
}

// Twenty-six, as the surface has them: not a bank's worth.
cSoftKeySafesModel::tRowHeader *cSoftKeySafesModel::CreateRows(const cChannelProxyManager &,
                                                               const cSurfaceHardwareDiscoveryBase &)
{
    // The count comes from the surface's filter record, which keeps the rows in step with its
    // soft-key flags.
    return RowGroup(QStringLiteral("All Rows"), NumberedRows(QStringLiteral("Soft %1"), SOFTKEY_ROW_SOFT_KEY,
                                                                   cSurfaceSceneSafesOrRecallFilter::NUMBER_OF_SOFT_KEYS));
}
