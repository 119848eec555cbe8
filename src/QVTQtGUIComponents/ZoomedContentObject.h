// What tells the pinch-zoom item how large its content is at a zoom
// factor. Screens with zoomable content derive from it; the base has no
// content (0.0 both ways) and never emits its change signals.
#pragma once

#include <QObject>

class cZoomedContentObject : public QObject
{
    Q_OBJECT
public:
    explicit cZoomedContentObject(QObject *parent = nullptr);

    // GUI thread. The content's size at the zoom factor.
    virtual double contentWidth(double zoom) const;
    virtual double contentHeight(double zoom) const;

signals:
    void contentWidthChanged();
    void contentHeightChanged();
};
