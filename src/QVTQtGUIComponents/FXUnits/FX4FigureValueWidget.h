// The value box of the FX panels that shows a four-figure number (a delay
// in milliseconds, a tempo) over the panel's screen artwork, both texts in
// the one font. GUI thread, except the position (any thread).
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

class cFX4FigureValueWidget : public cValueWidget
{
    Q_OBJECT
public:
    // The images are not owned.
    cFX4FigureValueWidget(const sFontStyle &style, const sValueWidgetImages *images,
                          cControlData::ExternalControlFlags flags, QWidget *parent);
};
