/*
 * Turns the spans of two root headers into the width and height of the zoomed matrix. Setting a
 * root moves the signal connection to the new header, so a later change of its span announces a
 * new extent, and both extents come from the same formula.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesContentObject.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

namespace SceneSafesContentObject
{
constexpr double HEADER_CELLS = 4.0;
constexpr double SPARE_CELLS = 1.0;
} // namespace SceneSafesContentObject

cSceneSafesContentObject::cSceneSafesContentObject(QObject *parent) : cZoomedContentObject(parent) {}

void cSceneSafesContentObject::setRootColumn(cSceneSafeHeader *root)
{
    if (root == mRootColumn)
        return;
    // Without this a replaced header that lives on would keep announcing size changes for a matrix
    // it no longer spans.
    if (mRootColumn)
        disconnect(mRootColumn, nullptr, this, nullptr);
    mRootColumn = root;
    if (root)
        connect(root, &cSceneSafeHeader::rowCountChanged, this, &cZoomedContentObject::contentWidthChanged);
    emit rootColumnChanged(root);
    emit contentWidthChanged();
}

void cSceneSafesContentObject::setRootRow(cSceneSafeHeader *root)
{
    if (root == mRootRow)
        return;
    if (mRootRow)
        disconnect(mRootRow, nullptr, this, nullptr);
    mRootRow = root;
    if (root)
        connect(root, &cSceneSafeHeader::rowCountChanged, this, &cZoomedContentObject::contentHeightChanged);
    emit rootRowChanged(root);
    emit contentHeightChanged();
}

double cSceneSafesContentObject::Extent(const cSceneSafeHeader *root, double zoom)
{
    const double cell = cIOScreenCellSize::mIOScreenCellSize;
    // rowCount serves as the span on both axes. With 10 lines at zoom 0.5 the extent is 4 + 0.5 *
    // 11 = 9.5 cells.
    const double lines = root ? root->rowCount() + SceneSafesContentObject::SPARE_CELLS : 0.0;
    return cell * (SceneSafesContentObject::HEADER_CELLS + zoom * lines);
}

double cSceneSafesContentObject::contentWidth(double zoom) const
{
    return Extent(mRootColumn, zoom);
}

double cSceneSafesContentObject::contentHeight(double zoom) const
{
    return Extent(mRootRow, zoom);
}
