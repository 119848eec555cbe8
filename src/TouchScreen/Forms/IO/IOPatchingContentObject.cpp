/*
 * Computes how large a zoomable patching matrix is, header bands included. The setters store and
 * emit only on a real change, which keeps bound properties from notifying in circles, while the
 * size itself is worked out afresh on each call.
 */
#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"

#include "TouchScreen/Forms/IO/IOScreenCellSize.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"

cIOPatchingContentObject::cIOPatchingContentObject(QObject *parent) : cZoomedContentObject(parent) {}

void cIOPatchingContentObject::setContentMatrix(cQuickMatrix *matrix)
{
    if (matrix == mMatrix)
        return;
    // The old matrix may live on and must stop reporting its size here; if it was destroyed, the
    // QPointer is already null.
    if (mMatrix)
        disconnect(mMatrix, nullptr, this, nullptr);
    mMatrix = matrix;
    if (matrix)
    {
        connect(matrix, &QQuickItem::implicitWidthChanged, this, &cZoomedContentObject::contentWidthChanged);
        connect(matrix, &QQuickItem::implicitHeightChanged, this, &cZoomedContentObject::contentHeightChanged);
    }
    emit contentMatrixChanged(matrix);
}

void cIOPatchingContentObject::setColumnHeaderHeight(int cells)
{
    if (cells == mColumnHeaderHeight)
        return;
    mColumnHeaderHeight = cells;
    emit columnHeaderHeightChanged(cells);
}

void cIOPatchingContentObject::setRowHeaderWidth(int cells)
{
    if (cells == mRowHeaderWidth)
        return;
    mRowHeaderWidth = cells;
    emit rowHeaderWidthChanged(cells);
}

double cIOPatchingContentObject::contentWidth(double zoom) const
{
    const double implicit = mMatrix ? mMatrix->implicitWidth() : 0.0;
    // An implicit width of 1000, cells of 50, a header 3 cells wide and a zoom of 0.5 give (1000 +
    // 150) * 0.5 = 575.
    return (implicit + double(cIOScreenCellSize::mIOScreenCellSize) * mRowHeaderWidth) * zoom;
}

double cIOPatchingContentObject::contentHeight(double zoom) const
{
    const double implicit = mMatrix ? mMatrix->implicitHeight() : 0.0;
    return (implicit + double(cIOScreenCellSize::mIOScreenCellSize) * mColumnHeaderHeight) * zoom;
}
