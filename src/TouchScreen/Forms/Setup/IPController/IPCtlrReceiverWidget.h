// The strips of the IP controller being edited on the quick set-up page:
// one layer widget per layer, one above the other, of which only the layer
// being edited is shown. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QMap>
#include <QWidget>

class cLayerWidget;
class QVBoxLayout;

class cIPCtlrReceiverWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 120;
    static constexpr int MARGIN = 11;

    explicit cIPCtlrReceiverWidget(QWidget *parent);

    // Replaces an earlier layer of the index in the map (not in the layout).
    void AddLayer(UBYTE index, cLayerWidget *widget);
    // Null when absent.
    cLayerWidget *GetLayerWidget(UBYTE index) const;
    UBYTE GetSelectedLayer() const { return mSelectedLayer; }
    const QMap<UBYTE, cLayerWidget *> &GetLayers() const { return mLayers; }

public slots:
    // Shows the layer of the index, hiding all others.
    void LayerSelectionChanged(UBYTE index);

private:
    QVBoxLayout *mLayout;
    QMap<UBYTE, cLayerWidget *> mLayers;
    UBYTE mSelectedLayer = 0;
};
