// The drop-down selector of the analyser panels: a black body with rounded
// left corners and a dark grey button area with a grey down-pointing
// triangle at its right end, the same whether enabled or not. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ListSelectionWidget.h"

class cRTAListSelectionWidget : public cListSelectionWidget
{
    Q_OBJECT
public:
    // Unscaled: the corners' radius, the button area's width and the
    // triangle's size.
    static constexpr double CORNER_RADIUS = 6.0;
    static constexpr double BUTTON_WIDTH = 30.0;

    cRTAListSelectionWidget(const cControlData &controlData, QWidget *parent);

    void CreatePixmaps() override;
};
