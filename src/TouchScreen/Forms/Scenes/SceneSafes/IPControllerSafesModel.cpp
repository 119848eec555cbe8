/*
 * Builds the fixed grid of the controller safes. CreateColumns works from the leaves up: the
 * numbered GPIO leaves, then their "In" and "Out" groups, then the top level with the rack's nodes
 * before the surface's. CreateRows adds sixteen numbered rows of a single type. Neither looks at
 * the channel proxies or the surface.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafesModel.h"

template <>
QString cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::ModelName()
{
    return QStringLiteral("Controllers");
}

// The rule sees types without indices, so it cannot express that GPIO cells stop at the eighth
// row; that limit has to be applied elsewhere.
template <>
bool cSafesModelImpl<eIPControllerSafeColumnType, eIPControllerSafeRowType>::StaticExists(eIPControllerSafeColumnType, eIPControllerSafeRowType)
{
    return true;
}

// "In" and "Out" under each side's GPIO group share their captions; their
// keys, made of their leaves', tell the rack's from the surface's.
cIPControllerSafesModel::tColumnHeader *cIPControllerSafesModel::CreateColumns(const cChannelProxyManager &,
                                                                               const cSurfaceHardwareDiscoveryBase &)
{
    NodeList rackIn;
    NodeList rackOut;
    NodeList surfaceIn;
    NodeList surfaceOut;
    for (int n = 0; n < 8; ++n)
    {
        // Captions count from 1 and column indices from 0: n = 7 gives the leaf "8" with index 7.
        // The eight leaves of a list share one column type, and the index alone tells them apart.
        const QString caption = QString::number(n + 1);
        rackIn.append(Column(caption, IPCONTROLLER_COL_VODAZUV_GPIO_IN, UBYTE(n)));
        rackOut.append(Column(caption, IPCONTROLLER_COL_VODAZUV_GPIO_OUT, UBYTE(n)));
        surfaceIn.append(Column(caption, IPCONTROLLER_COL_SURFACE_GPIO_IN, UBYTE(n)));
        surfaceOut.append(Column(caption, IPCONTROLLER_COL_SURFACE_GPIO_OUT, UBYTE(n)));
    }
    // The leaf lists must be complete by now, because a group's key is made from its leaves.
    const NodeList rackGPIO{ColumnGroup(QStringLiteral("In"), rackIn), ColumnGroup(QStringLiteral("Out"), rackOut)};
    const NodeList surfaceGPIO{ColumnGroup(QStringLiteral("In"), surfaceIn),
                               ColumnGroup(QStringLiteral("Out"), surfaceOut)};
    // From here on the nodes follow the enum values, 0 to 4 for the rack and 5 to 9 for the
    // surface.
    NodeList top{Column(QStringLiteral("VodAzuv NR2"), IPCONTROLLER_COL_VODAZUV_NR2),
                 Column(QStringLiteral("VodAzuv NR5"), IPCONTROLLER_COL_VODAZUV_NR5),
                 Column(QStringLiteral("VodAzuv NR9"), IPCONTROLLER_COL_VODAZUV_NR9)};
    top.append(ColumnGroup(QStringLiteral("VodAzuv GPIO"), rackGPIO));
    top += NodeList{Column(QStringLiteral("Surface NR2"), IPCONTROLLER_COL_SURFACE_NR2),
                    Column(QStringLiteral("Surface NR5"), IPCONTROLLER_COL_SURFACE_NR5),
                    Column(QStringLiteral("Surface NR9"), IPCONTROLLER_COL_SURFACE_NR9)};
    top.append(ColumnGroup(QStringLiteral("Surface GPIO"), surfaceGPIO));
    return ColumnGroup(QStringLiteral("All Columns"), top);
}

cIPControllerSafesModel::tRowHeader *cIPControllerSafesModel::CreateRows(const cChannelProxyManager &,
                                                                         const cSurfaceHardwareDiscoveryBase &)
{
    // One row serves a controller and a GPIO unit of the same number: row "3", index 2, is
    // controller 3 and GPIO unit 3.
    return RowGroup(QStringLiteral("All Rows"), NumberedRows(QStringLiteral("%1"), IPCONTROLLER_ROW_CONTROLLER, 16));
}
