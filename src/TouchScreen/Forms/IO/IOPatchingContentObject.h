// Tells the pinch-zoom item of a patching matrix how large its content is:
// the matrix's implicit size plus its header bands, counted in cells, at
// the zoom factor. It follows the matrix's implicit size. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ZoomedContentObject.h"

#include <QPointer>

class cQuickMatrix;

class cIOPatchingContentObject : public cZoomedContentObject
{
    Q_OBJECT
    Q_PROPERTY(cQuickMatrix *contentMatrix READ contentMatrix WRITE setContentMatrix NOTIFY contentMatrixChanged)
    Q_PROPERTY(int columnHeaderHeight READ columnHeaderHeight WRITE setColumnHeaderHeight NOTIFY
                   columnHeaderHeightChanged)
    Q_PROPERTY(int rowHeaderWidth READ rowHeaderWidth WRITE setRowHeaderWidth NOTIFY rowHeaderWidthChanged)
public:
    explicit cIOPatchingContentObject(QObject *parent = nullptr);

    cQuickMatrix *contentMatrix() const { return mMatrix; }
    int columnHeaderHeight() const { return mColumnHeaderHeight; }
    int rowHeaderWidth() const { return mRowHeaderWidth; }
    void setContentMatrix(cQuickMatrix *matrix);
    void setColumnHeaderHeight(int cells);
    void setRowHeaderWidth(int cells);

    // Without a matrix the content is its header bands alone.
    double contentWidth(double zoom) const override;
    double contentHeight(double zoom) const override;

signals:
    void contentMatrixChanged(cQuickMatrix *matrix);
    void columnHeaderHeightChanged(int cells);
    void rowHeaderWidthChanged(int cells);

private:
    QPointer<cQuickMatrix> mMatrix;
    int mColumnHeaderHeight = 0;
    int mRowHeaderWidth = 0;
};
