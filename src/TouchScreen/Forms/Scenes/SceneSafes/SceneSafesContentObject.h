// Tells the pinch-zoom item how large an area's matrix is: four unscaled
// cells of header strip, then one scaled cell per grid line plus a spare
// one, from the spans of the root column and root row headers. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ZoomedContentObject.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QPointer>

class cSceneSafesContentObject : public cZoomedContentObject
{
    Q_OBJECT
    Q_PROPERTY(cSceneSafeHeader *rootColumn READ rootColumn WRITE setRootColumn NOTIFY rootColumnChanged)
    Q_PROPERTY(cSceneSafeHeader *rootRow READ rootRow WRITE setRootRow NOTIFY rootRowChanged)

public:
    explicit cSceneSafesContentObject(QObject *parent = nullptr);

    cSceneSafeHeader *rootColumn() const { return mRootColumn; }
    cSceneSafeHeader *rootRow() const { return mRootRow; }
    void setRootColumn(cSceneSafeHeader *root);
    void setRootRow(cSceneSafeHeader *root);

    // Without a root header the matrix is its header strip alone.
    double contentWidth(double zoom) const override;
    double contentHeight(double zoom) const override;

signals:
    void rootColumnChanged(cSceneSafeHeader *rootColumn);
    void rootRowChanged(cSceneSafeHeader *rootRow);

private:
    static double Extent(const cSceneSafeHeader *root, double zoom);

    QPointer<cSceneSafeHeader> mRootColumn;
    QPointer<cSceneSafeHeader> mRootRow;
};
